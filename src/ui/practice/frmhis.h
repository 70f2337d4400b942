#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class Dialogos;
class QTableWidget;
struct Variables;

// History of the recorded runs of one Test, newest first; any row opens its chart.
class FrmHis : public QDialog {
    Q_OBJECT
public:
    // Shows the history of v.TestActual (a ".loo" name); tells the user when there is none.
    static void Mostrar(Variables &v, Dialogos &dialogos, QWidget *padre);

    FrmHis(Variables &v, Dialogos &dialogos, const QList<QStringList> &filas, QWidget *padre);
    QTableWidget *Rejilla() const { return grd_; }

private:
    void Aceptar();

    Variables &v_;
    Dialogos &dialogos_;
    QTableWidget *grd_;
};
