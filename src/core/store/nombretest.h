#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The one rule for the name of a Test, whatever creates it: the name dialog, a restore, the
// conversion of an old backup, an import.

constexpr int LongMaxNombreTest = 40;

// The first forbidden character in the order the rules are checked, if any.
std::optional<QChar> CaracterProhibido(const QString &nombre);

// The name (without ".prg") is, in any letter case, one of the program's own files: a Test
// of that name would put its failed list, its marker or itself on one of them.
bool EsNombreReservado(const QString &nombre);

// The rule alone, without asking whether the Test exists: not empty, no blanks at either end,
// at most 40 characters, no forbidden character, not a reserved name.
bool NombreTestAdmisible(const QString &nombre);

// Name of a new Test, as typed.
enum class NombreTest {
    Valido,
    Vacio,          // blank after trimming
    Prohibido,      // a forbidden character, one the files cannot hold, or too long
    Existe,         // N.prg is there already (in any letters), or the name is the program's own
};
NombreTest ValidarNombreTest(const QString &carpeta, const QString &nombreRecortado);
