#pragma once

#include "examen.h"
#include "modeloexamen.h"

#include <QString>
#include <optional>
#include <vector>

// Scoring an exam by its model, the mark it gets, and annulled questions with their reserves.
// Pure functions: nothing here reads or writes a file.

// Answers a question offers; a wrong one costs 1/(n - 1) of a right one under the
// Oposiciones rule.
constexpr int RespuestasPorPregunta = 4;

enum class EstadoPregunta { Acierto, Fallo, Blanco };

// As the correction counts it: blank unless A to D, right when it is the true letter.
EstadoPregunta EstadoDe(const RegPregExamen &r);
std::vector<EstadoPregunta> EstadosDe(const std::vector<RegPregExamen> &examen);

struct PreguntaPuntuada {
    int numero = 0; // in the exam (1..N), or among the reserves (1..R) when `reserva`
    bool reserva = false;
    EstadoPregunta estado = EstadoPregunta::Blanco;
    friend bool operator==(const PreguntaPuntuada &, const PreguntaPuntuada &) = default;
};

struct Anulacion {
    std::vector<PreguntaPuntuada> puntuadas; // the questions that count, in the exam's order
    std::vector<int> anuladas;               // exam numbers, increasing, each once
    int reservasUsadas = 0;
};

// Each annulled question, taken in increasing number, gives its place to the next reserve not
// yet used, or is simply removed when none is left. Numbers outside 1..N, or repeated, are
// no question of the exam and are left out. With nothing annulled the exam counts as it is
// and the reserves not at all.
Anulacion Anular(const std::vector<EstadoPregunta> &examen, const std::vector<EstadoPregunta> &reservas,
                 const std::vector<int> &numerosAnulados);

struct CuentasExamen {
    int preguntas = 0, aciertos = 0, fallos = 0, blancos = 0;
    friend bool operator==(const CuentasExamen &, const CuentasExamen &) = default;
};
CuentasExamen Contar(const std::vector<PreguntaPuntuada> &puntuadas);

struct NotaExamen {
    long long puntos = 0; // hundredths cut toward zero, negative when more is taken off than earned
    long long maximo = 0; // hundredths: every counted question right
    // The mark on 10, in hundredths (0..1000): points / maximum x 10, cut (never rounded up)
    // to the hundredth, 0 for a negative total. Only on the 0-10 scale with questions to mark.
    std::optional<int> nota;
    QString calificacion; // "Notable", "Apto"...; empty without a scale or questions
    friend bool operator==(const NotaExamen &, const NotaExamen &) = default;
};

// The points by the model's rule from the boxes of `config`, and the mark on its scale.
NotaExamen Puntuar(const CuentasExamen &c, const ConfigExamen &config, const ModeloExamen &modelo);

// The word of a mark on 10 given in hundredths.
QString PalabraNota(int notaCentesimas, bool matricula);
QString TextoApto();
QString TextoNoApto();
// A word PalabraNota, TextoApto or TextoNoApto can give.
bool EsCalificacion(const QString &texto);
