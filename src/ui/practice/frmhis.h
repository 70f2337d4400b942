#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>
#include <vector>

class Dialogos;
class QTableWidget;
class QTabWidget;
struct Variables;

// One line of the per-question tab: a question of the Test with its answers so far.
struct FilaPorPregunta {
    int numero = 0;   // counted from 1
    QString texto;    // the question's text on one line
    int preguntada = 0;
    int fallada = 0;
    QString ultimoFallo; // date, empty when never failed
};

// History of the recorded runs of one Test, newest first; any row opens its chart. A second
// tab lists the Test's questions by failure rate, hardest first.
class FrmHis : public QDialog {
    Q_OBJECT
public:
    // Shows the history of v.TestActual (a ".loo" name); tells the user when there is none.
    static void Mostrar(Variables &v, Dialogos &dialogos, QWidget *padre);

    FrmHis(Variables &v, Dialogos &dialogos, const QList<QStringList> &filas,
           const std::vector<FilaPorPregunta> &porPregunta, QWidget *padre);
    QTableWidget *Rejilla() const { return grd_; }
    QTableWidget *RejillaPreguntas() const { return grdPreguntas_; }
    QTabWidget *Pestanas() const { return pestanas_; }

    void done(int r) override;

private:
    void Aceptar();
    // The size the user last gave the window in this session (invalid before the first).
    static QSize &TamanoGuardado();

    Variables &v_;
    Dialogos &dialogos_;
    QTableWidget *grd_;
    QTableWidget *grdPreguntas_;
    QTabWidget *pestanas_;
};

// The asked questions of the Test behind `loo` in `carpeta`, highest failure rate first.
std::vector<FilaPorPregunta> LeerFilasPorPregunta(const QString &carpeta, const QString &loo);
