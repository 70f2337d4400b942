#pragma once

#include "esquema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Outline files (".Esq"): Windows-1252 text, three lines a line of the outline (parent key,
// key, text), parents before the lines below them. No header, no count, no end mark.

enum class FalloEsquema {
    Ninguno,
    NoSeLee,            // the file could not be opened or read: `error` says why
    NoEsTexto,          // a NUL byte: no text file holds one
    RegistroIncompleto, // the file ends inside a record (an empty line after the last counts)
    ClaveVacia,
    ClaveRepetida,    // compared without regard to case
    PadreDesconocido, // not among the lines before it
};

struct LecturaEsquema {
    std::optional<Esquema> esquema; // the whole outline, or nothing
    FalloEsquema fallo = FalloEsquema::Ninguno;
    int error = 0; // program error number when the file could not be read
    int linea = 0; // the file line (from 1) where a fault was found
    QString ruta;  // the file read: the name asked for, or its spelling on disk
};

// The file's bytes as an outline. Lines may end in CR LF, LF or CR; the last one needs no end.
// Nothing is taken from a file with a fault: the caller keeps what it had.
LecturaEsquema InterpretarEsquema(QByteArrayView datos);
LecturaEsquema LeerArchivoEsquema(const QString &ruta);

// The outline as a file: every line of it in tree order, a main line's first line empty,
// CR LF after each line. Reading it back gives the same tree, keys and texts.
QByteArray BytesEsquema(const Esquema &e);
// Written whole or not at all (the old file stays). 0, or the program's error number.
int GuardarEsquema(const QString &ruta, const Esquema &e);

// One line per line of the outline in tree order, four blanks more for each level below the
// first: what is exported and printed.
QStringList LineasSangradas(const Esquema &e);
// The exported document: those lines, Windows-1252, CR LF after each.
QByteArray DocumentoEsquema(const Esquema &e);
// Written whole or not at all, as the outline files. 0, or the program's error number.
int ExportarEsquema(const QString &ruta, const Esquema &e);
