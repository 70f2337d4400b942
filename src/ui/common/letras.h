#pragma once

#include "configuracion.h"

#include <QFont>

// The fonts the settings and windows name ("MS Sans Serif", "Arial"...) come from another
// system: each is shown with the installed font nearest to it, under its own name.
void InstalarSustitutosDeLetra();

// The letter the settings describe, in whole points.
QFont LetraDe(const Apariencia &a);
