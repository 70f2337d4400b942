#pragma once

#include "configuracion.h"

#include <QDialog>

class Dialogos;
class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Font of the question and answer boxes: name, size up to 12, four styles and the colour.
class FrmFuente : public QDialog {
    Q_OBJECT
public:
    FrmFuente(Dialogos &dialogos, const Apariencia &inicial, QWidget *padre);
    Apariencia Resultado() const;

private:
    void ActualizarMuestra();

    Dialogos &dialogos_;
    QFontComboBox *cboFuente_;
    QSpinBox *spnTamano_;
    QCheckBox *chkNegrita_;
    QCheckBox *chkCursiva_;
    QCheckBox *chkSubrayado_;
    QCheckBox *chkTachado_;
    QPushButton *cmdColor_;
    QLabel *lblMuestra_;
    int color_;
    QString fuenteInicial_;
    QString fuenteMostrada_;
};
