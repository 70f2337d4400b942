#pragma once

#include <QString>

// What the results chart shows for a total and its failures: a red disc for the failures,
// a blue sector for the hits from 0.01 rad counter-clockwise from three o'clock.
struct Grafico {
    int total = 0;
    int falladas = 0;
    int aciertos = 0;
    QString pctFallos;       // "30 %"
    QString pctAciertos;     // "70 %"
    bool sector = false;     // some hits: a blue sector is drawn
    bool discoAzul = false;  // only hits: the blue covers the whole disc
    double inicio = 0.01;    // radians
    double fin = 0.0;        // radians, 2 pi x hits / total
};

// A total of 0 (a hand-edited history) draws no sector and shows 0 %.
Grafico CalcularGrafico(int total, int falladas);
