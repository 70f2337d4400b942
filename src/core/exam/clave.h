#pragma once

#include <QString>

// The examiner password in "Indice.ftl": one quoted line, scrambled with CodificarBytes.
// The line holds a salted PBKDF2 record; an older file may hold the password itself,
// which the first right check replaces with a record.

inline QString ArchivoClave() { return QStringLiteral("Indice.ftl"); }
constexpr int MaxLongClave = 20;
constexpr int IteracionesClave = 100000;

// The count new records get: IteracionesClave, unless a test lowered it to run fast.
int IteracionesEnUso();
void FijarIteracionesEnUso(int iteraciones);

enum class EstadoClave {
    Correcta,
    Incorrecta,
    SinClave,   // none was ever set: no file, or an empty one
    Ilegible,   // something is there, but not one quoted record we can check against
};

// Checks `tecleada` in constant time, moves an old clear password (or a record with fewer
// iterations than in use) to a fresh record when it matches, and stamps the file's time
// either way.
// *errorAlMejorar is the error number when that rewrite failed (the old file is kept), else 0.
EstadoClave ComprobarClave(const QString &carpeta, const QString &tecleada, int *errorAlMejorar = nullptr);

// Writes a fresh record atomically. On failure *error holds the error number.
bool GuardarClave(const QString &carpeta, const QString &nueva, int *error = nullptr);

bool HayClave(const QString &carpeta);

// Last-write time to 1998-12-26 11:35:24 UTC, the old milliseconds kept. False when the
// file is missing or the time cannot be set.
bool SellarHoraClave(const QString &carpeta);
