#pragma once

class QLayout;
class QWidget;

// A small window must not cut its own caption: the window manager writes it in bold beside
// the icon and the frame buttons and drops what does not fit. Adds to `capa` an empty item as
// wide as the caption needs; a layout item, because some windows (message boxes) set their
// own size again each time they are shown.
void ReservarAnchoDelTitulo(QWidget *ventana, QLayout *capa);
