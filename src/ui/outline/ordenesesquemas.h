#pragma once

#include "frmmain.h"

#include <QPointer>

class Dialogos;
class QSettings;
class QWidget;
struct Variables;

// The main window's way into the outline editor: one window at most, beside the main window.
class OrdenesEsquemas {
public:
    OrdenesEsquemas(Variables &v, Dialogos &dialogos, QSettings &almacen, AyudaEsquemas ayuda,
                    QWidget *ventana);
    ~OrdenesEsquemas();

    // "Editor de Vovurizi...": shows the outline window, or brings the open one to the front.
    void Menesq();
    // Closes the outline window as its close box would, asking to save a changed outline.
    // False when it stays open (the user chose Cancel, or the outline could not be saved).
    bool Cerrar();

    // The open outline window, or null.
    frmMain *Ventana() const { return ventana_; }

private:
    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    AyudaEsquemas ayuda_;
    QWidget *padre_;
    QPointer<frmMain> ventana_;
};
