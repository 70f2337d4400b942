/*
 * Counts down an exam in whole seconds from a monotonic clock. Empezar marks the start, each query
 * derives the seconds from the clock, and Detener freezes the count for later queries.
 */
#include "examen.h"

#include <QElapsedTimer>

#include <algorithm>
#include <climits>

namespace {

qint64 Ahora()
{
    QElapsedTimer t;
    t.start();
    // Reading a just-started timer gives the monotonic clock's current value.
    return t.msecsSinceReference();
}

qint64 Limite(int minutos)
{
    return qint64(std::max(minutos, 0)) * 60;
}

qint64 Quedan(int minutos, int segundos)
{
    return std::max<qint64>(0, Limite(minutos) - segundos);
}

} // namespace

RelojSistema::RelojSistema() : inicio_(Ahora()) {}

qint64 RelojSistema::Milisegundos() const
{
    return Ahora() - inicio_;
}

CuentaAtras::CuentaAtras(int minutos, const RelojMonotono &reloj) : minutos_(minutos), reloj_(reloj) {}

void CuentaAtras::Empezar()
{
    inicio_ = reloj_.Milisegundos();
    detenido_ = -1;
}

int CuentaAtras::SegundosExamen() const
{
    if (detenido_ >= 0)
        return detenido_;
    // Whole seconds since the start, not ticks counted: a late tick loses nothing.
    const qint64 transcurridos = std::max<qint64>(0, reloj_.Milisegundos() - inicio_) / 1000;
    // The running second counts: at 61.5 s elapsed of 2 minutes this gives 62, so 0 minutes 58
    // seconds remain.
    return int(std::min<qint64>({1 + transcurridos, Limite(minutos_), INT_MAX}));
}

bool CuentaAtras::Terminado() const
{
    return SegundosExamen() >= Limite(minutos_);
}

int CuentaAtras::MinutosRestantes() const
{
    return int(Quedan(minutos_, SegundosExamen()) / 60);
}

int CuentaAtras::SegundosRestantes() const
{
    return int(Quedan(minutos_, SegundosExamen()) % 60);
}

void CuentaAtras::Detener()
{
    // A second call keeps the first frozen value.
    if (detenido_ < 0)
        detenido_ = SegundosExamen();
}
