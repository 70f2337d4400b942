#pragma once

#include "atajos.h"

#include <QString>

class QAction;
class QKeyEvent;

// The set of keys as widgets use them.

// The command's keys under the set, taken from its name; none when the set gives it none.
void PonerTecla(QAction *a, Teclado teclado);

// "Imprimir Test (Ctrl+I)": a tip that names the key of the command it runs, if it has one.
QString ConTecla(const QString &ayuda, const QAction *a);

// The answer a key gives in a run or an exam: A to D (with Shift or Alt too, Alt being the
// answer buttons' access key), or 1 to 4 of the number pad (0 to 3); -1 for any other key,
// and for any key with Ctrl.
int RespuestaDeTecla(const QKeyEvent *k);

// Whether the key pressed is one of the command's keys under the set (the number pad's
// keys count as the ordinary ones).
bool EsTecla(const QKeyEvent *k, const char *orden, Teclado teclado);
