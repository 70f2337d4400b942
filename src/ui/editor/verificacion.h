#pragma once

#include <QString>
#include <array>
#include <functional>

class Diccionario;
class Dialogos;
class QWidget;
class TextoLimitado;

// The spell-check of the question on screen, as the user sees it: the box `cajaConFoco`
// (0 the question, 1 to 4 the answers A to D) first, then the boxes after it, the
// explanation and round again. Each unknown word is selected in its box and asked about with
// FrmAgrPal; a replacement goes in place as one step of the box's undo, and the carets end
// where they were. Words replaced in the explanation change `explicacion`.
// With `cajaConFoco` outside 0..4 only text 100 is shown; without a dictionary, text 541.
// Text 66 ends a check that ran to its end; "Salir de verificar" ends it without a word.
void VerificarOrtografia(Dialogos &d, QWidget *padre, Diccionario &dic,
                         const std::array<TextoLimitado *, 5> &cajas, int cajaConFoco, QString &explicacion,
                         const std::function<void(int)> &ayuda = {});
