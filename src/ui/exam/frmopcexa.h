/*
 * Declares the exam-options dialog: it is built over a folder, fills its widgets from that folder,
 * and hands back what they hold as a ConfigExamen. Mostrar is the usual way to show it; the
 * accessors expose its widgets directly.
 */
#pragma once

#include "examen.h"

#include <QDialog>
#include <functional>

class Dialogos;
class QCheckBox;
class QDoubleSpinBox;
class PanelModelo;
class QListWidget;
class QSpinBox;

// The next exam's configuration and the model it is scored by.
class FrmOpcExa : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog; tells the user when there is no Test to choose.
    static void Mostrar(Dialogos &dialogos, const QString &carpeta, QWidget *padre,
                        const std::function<void(int)> &ayuda);

    // The list and boxes are filled here, so HayTests can be checked before running the dialog.
    FrmOpcExa(Dialogos &dialogos, const QString &carpeta, QWidget *padre);
    bool HayTests() const;
    // Reads the widgets at call time; selected Tests come in list order.
    ConfigExamen Configuracion() const;

    // The boxes are declared with their Qt base types, so callers see only QSpinBox and
    // QDoubleSpinBox behaviour.
    QSpinBox *Preguntas() const { return Vsc1_; }
    QSpinBox *Minutos() const { return Vsc2_; }
    QDoubleSpinBox *Puntos() const { return Vsc3_; }
    QDoubleSpinBox *Resta() const { return VScroll1_; }
    QCheckBox *Restar() const { return ChkRes_; }
    QListWidget *Lista() const { return FleTem_; }
    PanelModelo *Modelo() const { return modelo_; }

signals:
    void PedirAyuda(int contexto);

private:
    void Aceptar();
    void PonerUltimaConfiguracion();

    Dialogos &dialogos_;
    QString carpeta_;
    QSpinBox *Vsc1_;
    QSpinBox *Vsc2_;
    QDoubleSpinBox *Vsc3_;
    QDoubleSpinBox *VScroll1_;
    QCheckBox *ChkRes_;
    QListWidget *FleTem_;
    PanelModelo *modelo_;
};
