/*
 * Turns a total and its failures into the chart's figures: the counts kept in range, the two
 * percentages as text, and the hit sector's end angle, e.g. 7 hits of 10 ending at 2π·0.7 rad.
 */
#include "grafico.h"

#include "configuracion.h"

#include <algorithm>
#include <numbers>

Grafico CalcularGrafico(int total, int falladas)
{
    Grafico g;
    g.total = std::max(0, total);
    g.falladas = std::clamp(falladas, 0, g.total);
    g.aciertos = g.total - g.falladas;
    const double p = g.total > 0 ? 100.0 * g.falladas / g.total : 0.0;
    g.pctFallos = QString::number(RedondeoPar(p)) + QStringLiteral(" %");
    // With a total of 0 the hit percentage is forced to 0 rather than 100 − 0.
    g.pctAciertos = QString::number(g.total > 0 ? RedondeoPar(100.0 - p) : 0) + QStringLiteral(" %");
    g.sector = g.aciertos > 0;
    g.discoAzul = g.total > 0 && g.falladas == 0;
    g.fin = g.total > 0 ? 2.0 * std::numbers::pi * g.aciertos / g.total : 0.0;
    return g;
}
