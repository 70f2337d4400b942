#pragma once

#include <QDialog>

class QLineEdit;

// The outline's search box: the text to look for, with a help button of its own.
class FrmBusEsq : public QDialog {
    Q_OBJECT
public:
    FrmBusEsq(const QString &propuesto, QWidget *padre);

    QString Texto() const;

signals:
    void PedirAyuda(int contexto);

private:
    QLineEdit *TxtBus_;
};
