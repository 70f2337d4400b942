#pragma once

#include "busqueda.h"

#include <QList>
#include <QString>
#include <Qt>

// Replacing a text in the box being edited, in the question on screen or in the whole Test.
// Nothing here asks the user anything: the caller confirms a whole-Test replace beforehand and
// chooses the message from the result. The caller also refuses a double quote and characters
// the files cannot hold in both texts; a quote that slips through is written as an apostrophe.

struct OpcionesReemplazo {
    QString buscado;
    QString nuevo;
    bool todo = false; // every occurrence; otherwise the first one only
    Qt::CaseSensitivity mayusculas = Qt::CaseInsensitive;
};

struct PeticionReemplazo {
    enum Ambito { Cuadro, Pregunta, Test } ambito = Cuadro;
    OpcionesReemplazo opciones;
};

enum class Reemplazo {
    NoEncontrado,
    Hecho,
    DemasiadoLargo, // the result would pass 600 characters on disk: that text is left as it was
};

// One box's text. The result loses its leading and trailing blanks.
Reemplazo ReemplazarEnCuadro(QString &texto, const OpcionesReemplazo &o);

// The six texts of the question on screen, in field order. With `todo` every text is changed;
// without it, the first occurrence in the first text that holds one. Each changed text loses its
// leading and trailing blanks; the others are left exactly as they are. A text that would grow
// too long stays unchanged while the others are still changed: DemasiadoLargo then says so.
// `desdeTest` marks the part of a whole-Test replace, whose caller reports for the whole Test
// and shows nothing for this question alone; the result itself is the same.
Reemplazo ReemplazarEnPregunta(CamposPregunta &pantalla, const OpcionesReemplazo &o, bool desdeTest);

struct ResultadoReemplazoTest {
    int error = 0;                 // reading or saving the Test failed; nothing was changed
    bool reemplazado = false;      // text was replaced somewhere (on screen included)
    bool pantallaCambiada = false; // the question on screen was changed in `pantalla`
    QList<int> largas;             // questions with a field left unchanged for its length
};

// The whole Test, question by question. Question `numPantalla` is examined in its turn, in
// `pantalla` only (the editor saves it with the rest of what the user changed); the other
// questions are changed in their records and the Test is rewritten at once, in one step, when
// any of them changed. Without `todo` the first question holding the text is the only one
// changed. Stored fields are compared without their trailing blanks; the fields that do not
// change keep their bytes. On an error neither the Test nor `pantalla` is changed.
// Messages: text 146 when `reemplazado`, text 539 with the numbers of `largas` ("3, 8, 12"),
// text 145 when there is neither.
ResultadoReemplazoTest ReemplazarEnTest(const QString &rutaTest, int numPantalla, CamposPregunta &pantalla,
                                        const OpcionesReemplazo &o);
