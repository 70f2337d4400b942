#pragma once

#include "esquema.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <functional>
#include <vector>

// The outline as the tree view sees it: an index is a line's id, and nothing is made per
// line, so a long outline is shown as fast as its visible rows are drawn. Every change to the
// outline goes through here, so the view hears of it the way a model must tell it.
class ModeloEsquema : public QAbstractItemModel {
    Q_OBJECT
public:
    ModeloEsquema(Esquema &esquema, std::function<QIcon(Esquema::Id)> icono,
                  std::function<void(Esquema::Id, const QString &)> cambiarTexto, QObject *padre = nullptr);

    QModelIndex Indice(Esquema::Id id) const;
    static Esquema::Id IdDe(const QModelIndex &i)
    {
        return i.isValid() ? Esquema::Id(i.internalId()) : Esquema::Ninguna;
    }

    // The outline replaced whole.
    void Poner(Esquema e);
    // A line the outline has just added at the end of its level.
    void Anadida(Esquema::Id id);
    // Removes the line with everything below it; the ids removed.
    std::vector<Esquema::Id> Eliminar(Esquema::Id id);

    QModelIndex index(int fila, int columna, const QModelIndex &padre = {}) const override;
    QModelIndex parent(const QModelIndex &i) const override;
    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    bool hasChildren(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &i, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &i, const QVariant &valor, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;

private:
    const std::vector<Esquema::Id> &Hermanas(Esquema::Id padre) const;
    void Numerar(); // each line's row among its sisters

    Esquema &esquema_;
    std::function<QIcon(Esquema::Id)> icono_;
    std::function<void(Esquema::Id, const QString &)> cambiarTexto_;
    std::vector<int> filas_; // by id
};
