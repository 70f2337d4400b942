#pragma once

#include <QString>

class Dialogos;
class QSettings;
class QWidget;

// The backup folder as the commands meet it: asked for the first time, remembered, and
// changed when the user wants another (the Tools menu, or the button of the message that
// says it is missing).
class CarpetaCopias {
public:
    CarpetaCopias(Dialogos &dialogos, QSettings &almacen, QWidget *ventana);

    // The folder to use. The first time the user chooses it. A stored folder that is not
    // there (the stick is not plugged in) is text `textoFalta` with the folder, and a button
    // to choose another. Empty when there is none to use; the user has been told why.
    QString ParaUsar(int textoFalta);
    // The folder dialog, proposing the stored folder or the removable media; what is chosen
    // is kept at once. Empty when cancelled.
    QString Cambiar();
    // Says that `carpeta` is not there (text `textoFalta` and the folder) and offers to choose
    // another: the one chosen, or empty.
    QString Falta(const QString &carpeta, int textoFalta);

private:
    Dialogos &dialogos_;
    QSettings &almacen_;
    QWidget *ventana_;
};
