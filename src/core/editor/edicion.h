#pragma once

#include "nombretest.h"

#include "macros.h"
#include "regpregunta.h"

#include <QString>
#include <optional>

// The Test editor's work on the files, apart from any window. Every write either completes
// or leaves the Test as it was: never shorter, longer or shifted.

constexpr int MaxPreguntasTest = 250;

// What the screen holds compared with the stored record: each stored field right-trimmed
// against the screen text taken as it is (trailing blanks typed count as a change).
bool PreguntaCambiada(const RegPregunta &guardada, const RegPregunta &pantalla);
// A double quote in any field: the explanation too, which other ways than its own window
// (the spell-check's replacement) can change.
bool TieneComillas(const RegPregunta &pantalla);
// The record as the screen shows it: every field right-trimmed.
RegPregunta ParaPantalla(const RegPregunta &guardada);

struct ErrorEdicion {
    int error = 0;       // program error number
    QString archivo;     // the file that failed
};

// Writes record k (1..count), or appends it when k is count + 1, by replacing the whole Test
// atomically: a failure or a crash leaves the Test as it was, never a torn record. An appended
// question starts without history in N.pst (written in the same step).
std::optional<ErrorEdicion> GuardarPregunta(const QString &rutaTest, int k, const RegPregunta &reg);

// Removes question n (1..count) by one atomic rewrite of the Test; the question history N.pst
// loses its entry and the later ones move down, in the same step. Count 1 is refused by the
// caller; here it is an error 52 and nothing changes.
std::optional<ErrorEdicion> SuprimirPregunta(const QString &rutaTest, int n);

// Before a Test is edited: the bytes of an append cut short are cut back to whole records, and
// a Test without questions gets one blank question, as a new Test has.
std::optional<ErrorEdicion> PrepararTestParaEditar(const QString &rutaTest);

// After the question numbers of Test `test` ("Historia.prg") changed: deletes N.dio, N.doc
// and N.con (the continue marker would point at the wrong question) and removes the Test's
// rows from the results table. A missing table is error 53 on "Rejilla.dio".
std::optional<ErrorEdicion> OlvidarResultados(const QString &carpeta, const QString &test);

// A new Test N.prg holding one blank question; refuses to replace an existing file. A stray
// N.pst of an earlier Test of that name is deleted first.
std::optional<ErrorEdicion> CrearTest(const QString &carpeta, const QString &nombre);

// Deletes the Test file and N.dio, N.doc, N.loo, N.con, N.pst, then the Test's rows in the table.
std::optional<ErrorEdicion> BorrarTest(const QString &carpeta, const QString &test);


// Writes the nine macros, one quoted line each, atomically.
std::optional<ErrorEdicion> GuardarMacros(const QString &carpeta, const TextosMacros &macros);
