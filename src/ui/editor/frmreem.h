#pragma once

#include "reemplazo.h"

#include <QDialog>
#include <functional>

class Dialogos;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The replace dialog of the Test editor. It gathers what to replace, where and how, and hands
// it to `ejecutar`, which does the work and says whether the dialog is done (after a replace in
// the whole Test) or stays open for another one.
class FrmReem : public QDialog {
    Q_OBJECT
public:
    FrmReem(Dialogos &dialogos, bool hayCuadroActivo, std::function<bool(const PeticionReemplazo &)> ejecutar,
            QWidget *padre);

    static constexpr int MaxCaracteres = 40;

signals:
    void PedirAyuda(int contexto);

private:
    void Reemplazar(bool todo);

    Dialogos &dialogos_;
    std::function<bool(const PeticionReemplazo &)> ejecutar_;
    QLineEdit *txtBus_;
    QLineEdit *txtRee_;
    QRadioButton *optcua_;
    QRadioButton *optpre_;
    QRadioButton *opttem_;
    QCheckBox *chkMayMin_;
    QPushButton *cmdRee_;
    QPushButton *cmdReeTod_;
};
