#pragma once

#include "archivocopia.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Backing Tests up into the backup folder and restoring them from there. Nothing is ever
// written beside the Test first: the backup is built in memory and goes straight to the
// target through a temporary there; a restore reads the backup in place.

struct FalloCopia {
    int error = 0;   // program error number
    QString archivo; // full path of the file that failed
};

// The Tests a complete backup copies: those the Test chooser lists, by the name it gives
// back ("Historia.prg"), so both backups name a Test's copy alike.
QStringList TestsParaCopiar(const QString &carpetaDatos);

// The file is in the folder, in any letter case (a USB stick ignores case anyway). False
// when the folder itself is missing.
bool ExisteArchivo(const QString &carpeta, const QString &nombre);

// Writes the backup of `test` (found in any letter case) into `carpetaCopias`, over an older
// one of any letter case: a temporary on the target, written, synced and renamed over it. A
// failure leaves the old backup whole and no temporary behind. A missing folder is 71.
std::optional<FalloCopia> CopiarTest(const QString &carpetaDatos, const QString &test,
                                     const QString &carpetaCopias);

// Temporaries that a backup killed half-way left in the folder, older than `antes`.
void LimpiarTemporalesDeCopias(const QString &carpetaCopias, const QDateTime &antes);

// Larger than this, a file is no backup of a Test (a full one takes under a megabyte).
constexpr qint64 MaxBytesCopia = qint64(64) << 20;

struct CopiaLeida {
    LecturaCopia lectura;
    std::optional<FalloCopia> fallo; // the file could not be read; lectura says nothing
};
// Reads and checks a whole backup; changes nothing.
CopiaLeida LeerArchivoCopia(const QString &ruta);

// A backup may become Test `test` ("Historia.prg"): its name keeps the rule of every new Test,
// or it is a Test already in the folder (never one of the program's own files).
bool NombreRestaurable(const QString &carpetaDatos, const QString &test);

struct Restauracion {
    bool testEscrito = false; // the Test now holds the backup
    std::optional<FalloCopia> fallo;
};
// Puts a checked backup's records in place of Test `test` (or creates it), in one atomic
// replace, then removes what described the old questions: N.con, N.dio and the Test's rows
// of the results table. N.loo, dated counts only, stays. In the question history N.pst only
// the questions that came back byte for byte keep their entries (written in the same step). A failure before the Test is
// written changes nothing; one after it leaves the Test restored and says which file is left.
Restauracion RestaurarTest(const QString &carpetaDatos, const QString &test, const QByteArray &registros);
