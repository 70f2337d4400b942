#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QTableWidget;

// Chooser of the Test whose failed questions are asked again: the results table as a grid.
class FrmRejilla : public QDialog {
    Q_OBJECT
public:
    FrmRejilla(const QList<QStringList> &filas, QWidget *padre);

    QTableWidget *Rejilla() const { return grd_; }
    // The chosen row's eight fields; empty when cancelled.
    const QStringList &Elegida() const { return elegida_; }

private:
    void Aceptar();

    QTableWidget *grd_;
    QStringList elegida_;
};
