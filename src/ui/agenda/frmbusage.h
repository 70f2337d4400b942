#pragma once

#include <QDialog>

class QLineEdit;

// The agenda's search box: an input box with a help button, which the system's has not.
class FrmBusAge : public QDialog {
    Q_OBJECT
public:
    FrmBusAge(const QString &propuesto, QWidget *padre);
    QLineEdit *Texto() const { return TxtBus_; }

signals:
    void PedirAyuda(int contexto);

private:
    QLineEdit *TxtBus_;
};
