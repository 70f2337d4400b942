/*
 * Draws uniform doubles from a Mersenne Twister reseeded with the milliseconds since midnight.
 */
#include "aleatorio.h"

#include <QTime>

void AleatorioSistema::Sembrar()
{
    gen_.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

double AleatorioSistema::Siguiente()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}
