/*
 * Works out the month grid: leap years, month lengths, and the mapping between days and the 42
 * Monday-first cells.
 */
#include "calendario.h"

#include <algorithm>

bool Bisiesto(int ano)
{
    // 2000 is leap, 1900 is not.
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int DiasDelMes(int ano, int mes)
{
    switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return Bisiesto(ano) ? 29 : 28;
    default:
        return 31;
    }
}

int PrimeraCelda(int ano, int mes)
{
    // QDate counts Monday as 1, as the grid does from 0.
    return QDate(ano, mes, 1).dayOfWeek() - 1;
}

int CeldaDelDia(int ano, int mes, int dia)
{
    if (mes < 1 || mes > 12 || dia < 1 || dia > DiasDelMes(ano, mes))
        return -1;
    // If the 1st is a Wednesday (first cell 2), day 10 lands in cell 11.
    return PrimeraCelda(ano, mes) + dia - 1;
}

int DiaDeLaCelda(int ano, int mes, int celda)
{
    const int dia = celda - PrimeraCelda(ano, mes) + 1;
    // Cells before the 1st or past the last day give 0.
    return (dia >= 1 && dia <= DiasDelMes(ano, mes)) ? dia : 0;
}

RangoAnos AnosDelCalendario(const QDate &hoy)
{
    // An invalid date counts as 2000; year 2150 stretches the span to 1900–2150.
    const int actual = hoy.isValid() ? hoy.year() : 2000;
    return {std::min(1900, actual), std::max(2100, actual)};
}
