#pragma once

#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmpr.h"
#include "variables.h"

#include <memory>

// What every test of the main window starts from: a fresh data folder and settings, the
// scripted dialog seam, fixed draws, and the window shown and active as a user finds it.
struct BancoVentana {
    EntornoPrueba entorno;
    Variables v;
    DialogosGuion dialogos;
    AleatorioFijo azar;
    std::unique_ptr<FrmPr> ventana;

    // With `archivosDeInicio`, the empty results table and the nine empty macros a data
    // folder is given at its first use.
    explicit BancoVentana(bool archivosDeInicio = true);
    FrmPr &Abrir();
    // The questions (yes/no, OK/cancel) shown so far, in order.
    QStringList Preguntas() const;
};
