#pragma once

#include <QString>

// The folder named by --carpeta, otherwise the per-user data folder.
QString CarpetaDatosPorDefecto();

// Creates the folder when needed and adds every starter file it lacks (names compared
// without regard to case); a user's own file is never overwritten. The sample Tests are
// added only when the folder is new, so a Test the user deleted does not come back.
// The help file is the program's own and is brought up to date.
// `origen` is where the starter files are (the program's resources).
bool PrepararCarpetaDatos(const QString &carpeta, const QString &origen, QString *error);

// Why the data folder cannot be used, as a catalogue number (a file in its place, a folder that
// cannot be created, one that cannot be written), or 0. Creates nothing.
int ProblemaCarpetaDatos(const QString &carpeta);

// Deletes temporaries left by an interrupted operation.
void LimpiarTemporales(const QString &carpeta);

// Default word processor: the first desktop opener found on PATH.
QString ProcesadorPorDefecto();
