#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The median of times already taken.
inline double Mediana(std::vector<double> tiempos)
{
    const auto mitad = tiempos.begin() + std::ptrdiff_t(tiempos.size() / 2);
    std::nth_element(tiempos.begin(), mitad, tiempos.end());
    return *mitad;
}

// Median time in milliseconds of `repeticiones` runs of `operacion`, each after `preparar`
// (not timed). -1 when a preparation or a run fails.
inline double MedianaMs(int repeticiones, const std::function<bool()> &preparar,
                        const std::function<bool()> &operacion)
{
    std::vector<double> tiempos;
    for (int i = 0; i < repeticiones; ++i) {
        if (preparar && !preparar())
            return -1;
        QElapsedTimer reloj;
        reloj.start();
        const bool ok = operacion();
        const double ms = double(reloj.nsecsElapsed()) / 1e6;
        if (!ok)
            return -1;
        tiempos.push_back(ms);
    }
    return Mediana(std::move(tiempos));
}

// One row of the table that scripts/medir.sh prints: what, its time, its floor's time (both in
// milliseconds) and the ratio it should stay under.
inline void FilaTabla(const char *que, double medido, double suelo, double objetivo)
{
    std::printf("TABLA\t%s\t%.3f\t%.3f\t%.2f\n", que, medido, suelo, objetivo);
}

// Medians of an operation and of its floor, run in turns so that a busy spell of a shared
// machine weighs on both alike. {-1, -1} when a run fails.
inline std::pair<double, double> MedianasAlternas(int repeticiones, const std::function<bool()> &operacion,
                                                  const std::function<bool()> &suelo)
{
    std::vector<double> a, b;
    for (int i = 0; i < repeticiones; ++i) {
        for (const auto *f : {&operacion, &suelo}) {
            QElapsedTimer reloj;
            reloj.start();
            if (!(*f)())
                return {-1, -1};
            (f == &operacion ? a : b).push_back(double(reloj.nsecsElapsed()) / 1e6);
        }
    }
    return {Mediana(std::move(a)), Mediana(std::move(b))};
}
