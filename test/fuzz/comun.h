#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "regpregunta.h"

struct LecturaMoodle;

// What every fuzz target shares: one data folder per process and a way to fail on a
// property so that libFuzzer keeps the input.

// Created once and reused by every input: a fresh folder per input would cost more
// than the reader under test. On a memory file system where there is one, so that the
// syncs of the program's saves do not set the pace.
const QString &CarpetaFuzz();

// Empties the folder and leaves `datos` in it as `nombre`.
void PonerArchivo(const QString &nombre, QByteArrayView datos);
// The bytes of a file of the folder; empty when it is missing.
QByteArray BytesDe(const QString &nombre);

// A property that does not hold: says which on stderr and aborts, so libFuzzer saves the input.
[[noreturn]] void Incumplida(const char *propiedad, const QString &detalle = QString());

inline void Exigir(bool cumple, const char *propiedad)
{
    if (!cumple)
        Incumplida(propiedad);
}

// Rows as text for a failure message: each field quoted, one row a line.
QString Describir(const QList<QStringList> &filas);
QString Describir(const QStringList &campos);

// A foreign file may hold lone line feeds, which the program stores as CR LF: such a field
// can need more than its 600 bytes, and the writer cuts it.
bool CabeEnDisco(const RegPregunta &r);
// Every field of an imported question as a Test can hold it: within its 600 bytes on disk,
// and in Windows-1252. Fails the input otherwise.
void ExigirCamposImportables(const RegPregunta &r);
// The records of what an import took: never more than a full Test, each as a Test holds it.
QList<RegPregunta> RegistrosImportables(const LecturaMoodle &l);
// The first field in which two records differ, for a failure message.
QString Diferencia(const RegPregunta &a, const RegPregunta &b);
