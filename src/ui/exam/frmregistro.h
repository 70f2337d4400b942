#pragma once

#include "registroexamenes.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QSortFilterProxyModel>
#include <vector>

class Dialogos;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

// Why a row could not be written to the register, in words.
QString MotivoRegistro(const FalloRegistro &f, const QString &carpeta);

// The rows of the register as a table: one column per field; numbers sort as numbers.
class ModeloRegistro : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloRegistro(std::vector<FilaRegistro> filas, QObject *padre = nullptr);
    const FilaRegistro &Fila(int i) const { return filas_[size_t(i)]; }
    // What a column sorts by, beside what it shows.
    static constexpr int PapelOrden = Qt::UserRole;

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &i, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int papel = Qt::DisplayRole) const override;

private:
    std::vector<FilaRegistro> filas_;
    QStringList columnas_;
};

// Rows of one student (any part of the name, without regard to case) between two dates.
class FiltroRegistro : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void Poner(const QString &alumno, const QDate &desde, const QDate &hasta);

protected:
    bool filterAcceptsRow(int fila, const QModelIndex &padre) const override;

private:
    QString alumno_;
    QDate desde_, hasta_;
};

// "Registro de exámenes": every finished exam, sorted by any column, filtered by the
// student's name and the dates; printed and exported for a spreadsheet as they are shown.
class FrmRegistro : public QDialog {
    Q_OBJECT
public:
    // Reads the register and shows it; a damaged or unreadable one is only reported.
    static void Mostrar(Dialogos &dialogos, const QString &carpeta, int blancosImpresion, QWidget *padre);

    FrmRegistro(Dialogos &dialogos, std::vector<FilaRegistro> filas, int blancosImpresion, QWidget *padre);

    QTableView *Tabla() const { return tabla_; }
    QLineEdit *Alumno() const { return alumno_; }
    QDateEdit *Desde() const { return desde_; }
    QDateEdit *Hasta() const { return hasta_; }
    QString Cuenta() const;
    // The rows in the order and with the filter shown.
    std::vector<FilaRegistro> Mostradas() const;
    // The lines printing gives.
    QStringList LineasImpresion() const;

    void Imprimir();
    void Exportar();

private:
    void Filtrar();

    Dialogos &dialogos_;
    int blancos_;
    ModeloRegistro *modelo_;
    FiltroRegistro *filtro_;
    QTableView *tabla_;
    QLineEdit *alumno_;
    QDateEdit *desde_, *hasta_;
    QLabel *cuenta_;
};
