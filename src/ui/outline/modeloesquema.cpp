/*
 * Presents an Esquema to Qt's tree view without a node object per line. Each index carries the
 * line's id as its internal id, and filas_ caches each id's row among its sisters, so parent and
 * Indice need no search. Numerar rebuilds that cache whole, while Anadida and Eliminar patch it.
 * Each must be called in step with its change to the outline, so the cache and the view's signals
 * agree with it. Text edits are left to the cambiarTexto callback.
 */
#include "modeloesquema.h"

ModeloEsquema::ModeloEsquema(Esquema &esquema, std::function<QIcon(Esquema::Id)> icono,
                             std::function<void(Esquema::Id, const QString &)> cambiarTexto, QObject *padre)
    : QAbstractItemModel(padre), esquema_(esquema), icono_(std::move(icono)),
      cambiarTexto_(std::move(cambiarTexto))
{
    Numerar();
}

const std::vector<Esquema::Id> &ModeloEsquema::Hermanas(Esquema::Id padre) const
{
    return padre == Esquema::Ninguna ? esquema_.Principales() : esquema_.Secundarias(padre);
}

void ModeloEsquema::Numerar()
{
    // Every slot starts at -1, so a freed id keeps no row. Example: Principales {4, 1} gives
    // filas_[4] = 0 and filas_[1] = 1.
    filas_.assign(esquema_.Capacidad(), -1);
    const auto numerar = [this](const std::vector<Esquema::Id> &l) {
        for (size_t k = 0; k < l.size(); ++k)
            filas_[size_t(l[k])] = int(k);
    };
    numerar(esquema_.Principales());
    // Each existing line's children are numbered in turn, so every line is reached once whatever
    // its depth.
    for (size_t id = 0; id < esquema_.Capacidad(); ++id)
        if (esquema_.Existe(Esquema::Id(id)))
            numerar(esquema_.Secundarias(Esquema::Id(id)));
}

QModelIndex ModeloEsquema::Indice(Esquema::Id id) const
{
    if (!esquema_.Existe(id) || size_t(id) >= filas_.size())
        return {};
    return createIndex(filas_[size_t(id)], 0, quintptr(id));
}

void ModeloEsquema::Poner(Esquema e)
{
    // The reset wraps the swap so the view drops every index into the old outline; the rows are
    // renumbered before it asks again.
    beginResetModel();
    esquema_ = std::move(e);
    Numerar();
    endResetModel();
}

void ModeloEsquema::Anadida(Esquema::Id id)
{
    // Added at the end of its level: no row of the view moves, so it is told once done.
    const Esquema::Id padre = esquema_.Padre(id);
    // The line is already last among its sisters, so its row is their count minus one: a third
    // child gets row 2.
    const int fila = int(Hermanas(padre).size()) - 1;
    // The outline may have grown its capacity for the new id, so the cache grows with it, new
    // slots at -1.
    if (filas_.size() < esquema_.Capacidad())
        filas_.resize(esquema_.Capacidad(), -1);
    filas_[size_t(id)] = fila;
    const QModelIndex p = Indice(padre);
    beginInsertRows(p, fila, fila);
    endInsertRows();
    if (p.isValid())
        emit dataChanged(p, p, {Qt::DecorationRole}); // its picture may change
}

std::vector<Esquema::Id> ModeloEsquema::Eliminar(Esquema::Id id)
{
    if (!esquema_.Existe(id))
        return {};
    const Esquema::Id padre = esquema_.Padre(id);
    const QModelIndex p = Indice(padre);
    // Read before the line goes, since removal renumbers the sisters.
    const int fila = filas_[size_t(id)];
    // Qt needs the begin call before the outline changes and the end call once the cache agrees
    // with it again.
    beginRemoveRows(p, fila, fila);
    std::vector<Esquema::Id> quitadas = esquema_.Eliminar(id);
    for (const Esquema::Id q : quitadas)
        filas_[size_t(q)] = -1;
    const std::vector<Esquema::Id> &hermanas = Hermanas(padre);
    // Only the sisters after the removed one move up. Example: sisters {3, 7, 9}, removing 7 at
    // row 1 leaves 9 at row 1.
    for (size_t k = size_t(fila); k < hermanas.size(); ++k)
        filas_[size_t(hermanas[k])] = int(k);
    endRemoveRows();
    if (p.isValid())
        emit dataChanged(p, p, {Qt::DecorationRole});
    return quitadas;
}

QModelIndex ModeloEsquema::index(int fila, int columna, const QModelIndex &padre) const
{
    if (columna != 0 || fila < 0 || (padre.isValid() && padre.column() != 0))
        return {};
    // An invalid parent gives Ninguna, the top level.
    const std::vector<Esquema::Id> &l = Hermanas(IdDe(padre));
    if (size_t(fila) >= l.size())
        return {};
    return createIndex(fila, 0, quintptr(l[size_t(fila)]));
}

QModelIndex ModeloEsquema::parent(const QModelIndex &i) const
{
    const Esquema::Id id = IdDe(i);
    if (!esquema_.Existe(id))
        return {};
    return Indice(esquema_.Padre(id));
}

int ModeloEsquema::rowCount(const QModelIndex &padre) const
{
    // A stale index for a removed line reports no children.
    if (padre.isValid() && (padre.column() != 0 || !esquema_.Existe(IdDe(padre))))
        return 0;
    return int(Hermanas(IdDe(padre)).size());
}

int ModeloEsquema::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ModeloEsquema::hasChildren(const QModelIndex &padre) const
{
    return rowCount(padre) > 0;
}

QVariant ModeloEsquema::data(const QModelIndex &i, int papel) const
{
    const Esquema::Id id = IdDe(i);
    if (!esquema_.Existe(id))
        return {};
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return esquema_.Texto(id);
    case Qt::DecorationRole:
        return icono_ ? QVariant(icono_(id)) : QVariant();
    default:
        return {};
    }
}

bool ModeloEsquema::setData(const QModelIndex &i, const QVariant &valor, int papel)
{
    const Esquema::Id id = IdDe(i);
    if (papel != Qt::EditRole || !esquema_.Existe(id))
        return false;
    // The model does not write the text itself: the callback does, and the view is told afterwards
    // in either case.
    if (cambiarTexto_)
        cambiarTexto_(id, valor.toString());
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ModeloEsquema::flags(const QModelIndex &i) const
{
    if (!esquema_.Existe(IdDe(i)))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
