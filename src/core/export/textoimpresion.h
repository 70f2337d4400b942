#pragma once

#include "regpregunta.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <vector>

class FuenteAleatoria;

// The texts that printing and the exported documents are made of. Line breaks are '\n'
// here; a document turns them into CR LF, the printer into new lines.

enum class Trabajo {
    Correctas = 1,    // the correct answers of a Test
    Elegidas = 2,     // chosen questions, answers shuffled, answer sheet
    Examen = 3,       // the last exam, answers shuffled, answer sheet
    TestEntero = 4,   // a whole Test, answers shuffled, answer sheet
};

struct PreguntaImpresa {
    int numero = 0;   // the number printed before it
    RegPregunta reg;
};

struct TextoTrabajo {
    QString texto;   // heading and questions
    QString hoja;    // the answer sheet (empty for the correct answers)
};

// The answers under A) to D) when the right one goes under letter k (1..4); the wrong ones
// keep their order around it.
std::array<QString, 4> DisponerParaImprimir(const RegPregunta &reg, int k);

// The text of a job. `titulo` is the Test's file name ("Historia.prg"), or "Examen" for the
// last exam. Jobs 2 to 4 draw one arrangement per question from `azar` (seeded once).
TextoTrabajo ConstruirTrabajo(Trabajo trabajo, const QString &titulo, const QList<PreguntaImpresa> &preguntas,
                              FuenteAleatoria &azar);

// A question as the Test file holds it: its 3600-byte record (an exam record's first 3600).
struct RegistroImpreso {
    int numero = 0;
    QByteArrayView registro;
};

// The same job as a document (DocumentoDeTrabajo of ConstruirTrabajo), made straight from the
// records' Windows-1252 bytes without decoding them: exporting a whole Test stays cheap.
QByteArray DocumentoDeRegistros(Trabajo trabajo, const QString &titulo, const QList<RegistroImpreso> &registros,
                                FuenteAleatoria &azar);

// Questions numbered 1, 2, 3... in the order given.
QList<PreguntaImpresa> Numeradas(const QList<RegPregunta> &preguntas);

// The correct-answers document of a Test: long date, file name, a blank line, then five lines
// a question. Windows-1252, CR LF.
QByteArray DocumentoCorrectas(const QString &test, const QList<RegPregunta> &preguntas, const QDate &hoy);

// A job as a document: its text, a blank line and the answer sheet. Windows-1252, CR LF.
QByteArray DocumentoDeTrabajo(const TextoTrabajo &t);

// "Historia.prg" -> "Historia.doc".
QString NombreDocumento(const QString &test);

// The long date of the documents, whatever the locale: "lunes, 7 de diciembre de 2026".
QString FechaLarga(const QDate &d);
