#pragma once

#include <QByteArray>
#include <QString>

struct Variables;

// The existence check every command runs before it uses a data file.
enum class Comprobacion {
    Presente,
    UltimoOlvidado,   // the Test of the last run is gone: forgotten without a word
    Falta,            // the program ends with MensajeFalta()
};
Comprobacion ComprobarArchivo(Variables &v, const QString &nombre);
// Text 6, one space and the name.
QString MensajeFalta(const QString &nombre);

// The three lines that end the program when a data file cannot be opened: the reason,
// "Nombre del archivo:" and the name (never the password file's), "Fin del programa.".
QString MensajeFinPorApertura(int error, const QString &nombre);

// Deletes every spelling of `nombre` in `carpeta`: to the old system they were all one file,
// and one left behind would be taken for it. The results table is never deleted this way (a
// Test called "Rejilla" would have it as its failed list). 0, or the error number with
// *fallido the path that could not be deleted.
int BorrarTodasLasGrafias(const QString &carpeta, const QString &nombre, QString *fallido);

// Reads `nombre` from `carpeta`, in whatever spelling it has there. A file that is not there
// reads as missing (false), not as an error; for one that is there, *error says why it could
// not be read (and *datos stays empty).
bool LeerArchivo(const QString &carpeta, const QString &nombre, QByteArray *datos, int *error);
