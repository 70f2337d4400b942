#pragma once

#include "configuracion.h"

#include <QPointer>

class Dialogos;
class PanelEstudio;
class QSettings;
class QWidget;
class ZonaPregunta;
struct Variables;

// The look the settings give the question area and the study panel (letter, colours), the
// Options commands that change it, and the settings saved when the program ends.
class AparienciaPrincipal {
public:
    AparienciaPrincipal(Variables &v, Dialogos &dialogos, QSettings &almacen, ZonaPregunta &zona, QWidget *ventana);
    void PonerPanel(PanelEstudio *panel);

    // Reads the settings into the window.
    void Cargar();
    void Guardar();
    const Apariencia &Actual() const { return apariencia_; }
    void Aplicar(const Apariencia &a);
    void AplicarColorFondo(int color);

    void MenFon();
    void MenCol();
    void MenConIni();
    void MenCalIni(bool marcado);
    void GuardarAtajos();

private:
    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    ZonaPregunta &zona_;
    QWidget *ventana_;
    QPointer<PanelEstudio> panel_;
    Apariencia apariencia_;
};
