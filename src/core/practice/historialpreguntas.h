#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The memory of each question of a Test, kept in N.pst beside N.prg (format in
// docs/historial-preguntas.md). The old files never learn of it: a folder without N.pst
// simply has no history yet.

constexpr int UltimasRespuestas = 5; // answers the weakness rule looks back on

struct HistoriaPregunta {
    int preguntada = 0;    // times asked
    int fallada = 0;       // times failed
    QDateTime ultimaVez;   // last asked
    QDateTime ultimoFallo; // last failed; invalid when never failed
    int racha = 0;         // right answers in a row up to the last one
    QString ultimas;       // the last answers, oldest first: 'A' right, 'F' failed

    bool Vacia() const { return preguntada <= 0; }
    // Failed / asked, 0 when never asked.
    double TasaFallos() const;
};

// Index = question number counted from 0; questions never asked are empty entries.
using HistorialPreguntas = std::vector<HistoriaPregunta>;

struct RespuestaPregunta {
    int pregunta = 0; // counted from 0
    bool acierto = false;
};

// Weak while its last answer was wrong or it failed more than a third of its last answers.
bool EsDebil(const HistoriaPregunta &h);

void AnotarRespuesta(HistorialPreguntas &h, const RespuestaPregunta &r, const QDateTime &momento);
// Answers to questions outside 0..numPreguntas-1 are left out.
void AnotarRespuestas(HistorialPreguntas &h, const std::vector<RespuestaPregunta> &respuestas,
                      int numPreguntas, const QDateTime &momento);
// Question `pregunta` (from 0) left the Test: the later entries move down one.
void SuprimirEntrada(HistorialPreguntas &h, int pregunta);
// Entries from `numPreguntas` on name no question and are dropped.
void RecortarHistorial(HistorialPreguntas &h, int numPreguntas);
void OlvidarEntrada(HistorialPreguntas &h, int pregunta);

// The weak questions (from 0), weakest first: latest failure first, then failure rate, then
// question number.
std::vector<int> OrdenDebiles(const HistorialPreguntas &h);
int ContarDebiles(const HistorialPreguntas &h);
// Every asked question (from 0), highest failure rate first, then most failures, then number.
std::vector<int> OrdenPorFallos(const HistorialPreguntas &h);

// The file's bytes, and back. A damaged or foreign file reads as std::nullopt as a whole:
// a half-trusted history could credit one question with another's answers.
QByteArray EscribirHistorialPreguntas(const HistorialPreguntas &h);
std::optional<HistorialPreguntas> InterpretarHistorialPreguntas(QByteArrayView datos);

// "Historia.prg" -> "Historia.pst".
QString NombreHistorialPreguntas(const QString &test);

// The history of `test` cut to its `numPreguntas` questions; empty when missing or damaged.
// *existe says whether a readable, valid file was there.
HistorialPreguntas LeerHistorialPreguntas(const QString &carpeta, const QString &test, int numPreguntas,
                                          bool *existe = nullptr);

// For the files that renumber or change questions: the new bytes of the Test's history after
// `cambio`, with its full path, or std::nullopt when the Test has no valid history to keep
// right (nothing to write).
struct HistorialReescrito {
    QString ruta;
    QByteArray datos;
};
std::optional<HistorialReescrito> ReescribirHistorial(const QString &carpeta, const QString &test,
                                                      const std::function<void(HistorialPreguntas &)> &cambio);
