#pragma once

#include <QString>

enum class Apertura {
    Abierto,
    RutaDemasiadoLarga,   // longer than the system takes
    NoSeInicia,           // the program is missing, not executable, or did not start
};

// Starts the word processor with the document as its one argument: no shell, so a name with
// blanks, quotes, "$( )" or ";" is a name and nothing else. The program does not wait for it.
Apertura AbrirConPrograma(const QString &programa, const QString &documento);

// A file the user may choose as word processor.
bool EsProgramaEjecutable(const QString &ruta);
