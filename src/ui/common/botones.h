#pragma once

#include <QDialogButtonBox>
#include <QString>

class QPushButton;

// A button of the catalogue's text `texto` added to a dialog's row, named for the tests and
// the key filters that find it.
QPushButton *AnadirBoton(QDialogButtonBox *fila, int texto, QDialogButtonBox::ButtonRole rol, const char *nombre);

// A menu caption as a window title: no access mark, no "...".
QString TituloDeOrden(int texto);

// Where file choosers open: the user's documents folder, or home when there is none.
QString CarpetaDocumentos();
