#pragma once

#include <QString>
#include <vector>

// The variables the whole program shares, owned by the application and handed to the
// windows that use them. Nothing else mutable is global.
struct Variables {
    QString CarpetaDatos;           // where every data file lives

    QString TestActual;             // chooser and name-dialog result; empty = cancelled
    QString UltimoTest;             // Test of the last run or review
    int NumPregActual = 0;          // record on screen, from 1; 0 when none
    int PosCorrecta = 0;            // 1..4 = A..D
    int NumContestadas = 0;
    int NumFalladas = 0;
    std::vector<int> Falladas;      // failed questions counted from 0, in the order failed
    QString ExplicacionActual;

    int ColorFondo = 65535;
    QString RutaProcesador;
    QString AjusteImpresion = QString(10, QLatin1Char(' '));
    QString CalendarioAlInicio = QStringLiteral("False");

    bool ModoProfesor = true;
    bool EsquemasAbierto = false;
    bool GraficoDeRejilla = false;
    bool SonidoDesactivado = false; // the tick of "Deshabilitar sonido"; never stored
    bool AtajosHabituales = false;  // today's keys instead of the program's own; stored
};
