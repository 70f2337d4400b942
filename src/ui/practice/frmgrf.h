#pragma once

#include "grafico.h"

#include <QDialog>

// The results chart: a red disc of failures with a blue sector of hits and the figures beside.
class FrmGRF : public QDialog {
    Q_OBJECT
public:
    FrmGRF(const QString &nombreTest, int total, int falladas, QWidget *padre);
    const Grafico &Datos() const { return g_; }

private:
    Grafico g_;
    QWidget *lienzo_;
};
