#pragma once

#include <QDialog>
#include <array>
#include <functional>

class Dialogos;
class QRadioButton;
class QSettings;

// The outline's line style and tree style: Aplicar tries them on the tree, Aceptar keeps them
// in the settings, Cancelar gives the tree back the ones kept.
class frmConEsq : public QDialog {
    Q_OBJECT
public:
    using Aplicar = std::function<void(int estiloLineas, int estiloEsquema)>;

    frmConEsq(Dialogos &dialogos, QSettings &almacen, Aplicar aplicar, QWidget *padre);

    // The numbers last selected in each group, by the user or by the loading.
    int EstiloLineas() const { return lineas_; }
    int EstiloEsquema() const { return esquema_; }

    void cmdApl();
    void cmdAce();
    void cmdCan();

signals:
    void PedirAyuda(int contexto);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    Dialogos &dialogos_;
    QSettings &almacen_;
    Aplicar aplicar_;
    std::array<QRadioButton *, 2> Option1_{};
    std::array<QRadioButton *, 8> Option2_{};
    int lineas_ = 0;
    int esquema_ = 7;
};

// The two styles as the settings keep them ("EstiloLíneas" 0 or 1, "EstiloEsquema" 0 to 7);
// anything missing or out of range gives 0 and 7.
struct EstilosEsquema {
    int lineas = 0;
    int esquema = 7;
};
EstilosEsquema LeerEstilosEsquema(QSettings &almacen);
