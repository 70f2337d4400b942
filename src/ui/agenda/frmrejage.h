#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDialog>

class Dialogos;
class ImpresionAgenda;
class QPushButton;
class QTableView;

// The cards of a snapshot of the agenda file, one row each, nine columns (the notes are not
// listed). A cell is read from the file's bytes when the grid shows it, so a list of
// thousands of cards opens as fast as the file is read.
class ModeloAgenda : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Columnas = 9;
    using QAbstractTableModel::QAbstractTableModel;

    void Poner(QByteArray datos);
    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    int columnCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    // The printed list: its heading and one line per card.
    QString TextoImpreso() const;

private:
    QByteArray datos_;
    int filas_ = 0;
};

// The list of all cards (Ctrl+L of the agenda window). On entry `fichaElegida` holds the card
// the agenda shows; Mostrar ficha replaces it with the chosen one, Cancelar leaves it.
class FrmRejAge : public QDialog {
    Q_OBJECT
public:
    FrmRejAge(const QString &carpeta, int &fichaElegida, Dialogos &dialogos, ImpresionAgenda &impresion,
              QWidget *padre);

    // Takes the snapshot and selects the first row. False, the user told why, when there is
    // nothing to list (text 298) or the file cannot be read: the list is not shown then.
    bool Llenar();

    QTableView *Rejilla() const { return grdAge_; }
    const ModeloAgenda &Modelo() const { return modelo_; }

    void cmdIrA();
    void cmdImp();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void ElegirFila(int fila);

    QString carpeta_;
    int &fichaElegida_;
    Dialogos &dialogos_;
    ImpresionAgenda &impresion_;
    ModeloAgenda modelo_;
    QTableView *grdAge_;
    QPushButton *cmdIrA_, *cmdSal_, *cmdImp_;
};
