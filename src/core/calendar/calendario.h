#pragma once

#include <QDate>

// The month grid of the calendar: six weeks of seven cells, Monday first, cell = 7 × row + column.
constexpr int CeldasCalendario = 42;

bool Bisiesto(int ano);
int DiasDelMes(int ano, int mes);
// Cell of day 1: its weekday counted from Monday = 0 to Sunday = 6.
int PrimeraCelda(int ano, int mes);
// Cell of `dia` in its month; -1 when the month has no such day.
int CeldaDelDia(int ano, int mes, int dia);
// Day shown in `celda`; 0 for an empty cell.
int DiaDeLaCelda(int ano, int mes, int celda);

// The years the year scroll bar offers: a wide span that always holds today's year.
struct RangoAnos {
    int primero;
    int ultimo;
};
RangoAnos AnosDelCalendario(const QDate &hoy);
