#pragma once

#include <QString>

// A folder with exactly one trailing separator.
QString UnirRuta(const QString &ruta);

// The real name of `nombre` inside `carpeta`: the exact name when it exists, otherwise the
// only entry equal to it without regard to case (the exact-case one wins among several).
// Empty when there is none. Only plain names are accepted: a name holding a separator,
// "." or ".." resolves to nothing.
QString ResolverNombre(const QString &carpeta, const QString &nombre);

// Full path of `nombre` in `carpeta`, resolved as above; when the file does not exist the
// path keeps the spelling given (so a new file takes the name the program gives it).
QString RutaEnCarpeta(const QString &carpeta, const QString &nombre);

bool ExisteEnCarpeta(const QString &carpeta, const QString &nombre);

// A name that the quoted text files can hold: no double quote, CR or LF, and every
// character in Windows-1252.
bool NombreAdmisible(const QString &nombre);
