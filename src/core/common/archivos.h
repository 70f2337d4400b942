#pragma once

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
