#pragma once

#include "historialpreguntas.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The results files kept beside the Tests: the table "Rejilla.dio" (latest result of each
// Test), and per Test N the history N.loo, the failed list N.dio and the continue marker N.con.

constexpr int CamposRejilla = 8;     // Test, answered, hits, hit %, failed, failure %, date, time
constexpr int CamposHistorial = 7;   // date, time, answered, hits, hit %, failed, failure %
constexpr int MaxFilasRejilla = 100; // kept before each append, so the table holds at most 101
constexpr int MaxFilasHistorial = 100;

// Counts and percentages in the form the files keep (" 10", " 70").
struct CifrasEjecucion {
    QString contestadas, aciertos, pctAciertos, falladas, pctFallos;
};
// Failure % = failed / answered x 100 to the nearest integer (a half to even); hit % is 100
// minus the exact failure % rounded the same way. With nothing answered both are 0.
CifrasEjecucion CalcularCifras(int contestadas, int falladas);
// "Aciertos: n  Fallos: m  (p %)": the figures of a run as they are recorded.
QString ResumenEjecucion(int contestadas, int falladas);
// Dates and times in fixed formats, whatever the locale: dd/MM/yyyy and HH:mm.
QString TextoFecha(const QDateTime &momento);
QString TextoHora(const QDateTime &momento);

// Splits fields into rows of `ancho`; an incomplete last row (an interrupted write) is dropped.
QList<QStringList> AgruparFilas(const QStringList &campos, int ancho);

// "Historia.prg" -> "Historia": a file name without its last four characters.
QString NombreSinExtension(const QString &archivo);

// What a finished practice run leaves behind.
struct Ejecucion {
    QString test;                // UltimoTest, e.g. "Historia.prg"; never empty
    int numPregActual = 0;       // the question on screen when it ended; 0 after the end
    int contestadas = 0;         // at least 1: a run without answers is not recorded
    int falladas = 0;
    std::vector<int> listaFalladas;   // failed questions counted from 0, in the order failed
    QDateTime momento;
    bool ordinaria = true;       // an ordinary run writes the continue marker
    // Each answer given, in order; with none the questions' history (N.pst) is left alone.
    std::vector<RespuestaPregunta> respuestas;
};

struct FalloEscritura {
    int error = 0;       // program error number (ErrorArchivo)
    QString archivo;     // the file that failed, as the user knows it
};

// Records a run as one safe step: every new content is prepared and written to temporary
// files first, then each replaces its file, the table last because the review trusts it.
// A failure leaves the old files whole.
std::optional<FalloEscritura> RegistrarEjecucion(const QString &carpeta, const Ejecucion &e);

// A review of failed questions is not a run, but each question it asked remembers the answer:
// N.pst alone is rewritten, safely. Nothing to do without answers.
std::optional<FalloEscritura> RegistrarRepaso(const QString &carpeta, const QString &test,
                                              const std::vector<RespuestaPregunta> &respuestas,
                                              const QDateTime &momento);

// The bytes each file receives (exposed for tests and the benchmark).
QByteArray ContenidoFalladas(const Ejecucion &e);
QByteArray FilaRejilla(const Ejecucion &e);
QByteArray FilaHistorial(const Ejecucion &e);

// The table as rows of 8 fields, in file order. *existe false when the file is missing.
QList<QStringList> LeerRejilla(const QString &carpeta, bool *existe = nullptr, int *error = nullptr);

// Removes every row of `test` (compared exactly, case counting) from the table.
// std::nullopt on success; error 53 when the table is missing (the caller ends the program).
std::optional<FalloEscritura> EliminarTemarioDeRejilla(const QString &carpeta, const QString &test);

// History of a Test, rows of 7 fields in file order. Longer than 100 rows, the file is first
// cut to its last 100 (safely). *existe false when it is missing.
QList<QStringList> LeerHistorial(const QString &carpeta, const QString &archivoLoo, bool *existe = nullptr,
                                 std::optional<FalloEscritura> *fallo = nullptr);

// The failed questions of the last run, as the review uses them: at most `numFalladas`
// numbers read from N.dio, those outside the Test's `numPreguntas` records left out.
std::vector<int> LeerFalladas(const QString &carpeta, const QString &test, int numFalladas, int numPreguntas);

// The question "Continuar Test" shows first: the one in N.con, or 1 when the marker is
// missing, 0, not a number or beyond the last question.
int LeerMarcaContinuar(const QString &carpeta, const QString &test, int numPreguntas);

// The number inside a count field (" 10" -> 10); 0 when it is not one.
int NumeroDeCampo(const QString &campo);
