#include "arbolesquema.h"

#include "validadorwin1252.h"
#include "win1252.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QValidator>

#include <limits>

// Edits a line's text in a one-line box, and leaves the pictures out when the style says so.
class DelegadoLinea : public QStyledItemDelegate {
public:
    explicit DelegadoLinea(ArbolEsquema *arbol) : QStyledItemDelegate(arbol), arbol_(arbol) {}

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *caja = new QLineEdit(padre);
        caja->setObjectName(QStringLiteral("TxtLinea"));
        caja->setFrame(false);
        caja->setValidator(new ValidadorWin1252(caja));
        // A line has no length limit; the box's own would cut a long one read from a file.
        caja->setMaxLength(std::numeric_limits<int>::max());
        return caja;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        auto *caja = static_cast<QLineEdit *>(editor);
        QString t = caja->text();
        // A pasted line break would split the line in the file.
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        modelo->setData(indice, t, Qt::EditRole);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        if (!arbol_->ConIconos()) {
            opcion->features &= ~QStyleOptionViewItem::HasDecoration;
            opcion->icon = QIcon();
            opcion->decorationSize = QSize();
        }
    }

    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        // Tab ends the edit where it is; it does not go on to edit the next line.
        if (e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(e)->key();
            if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
                auto *editor = qobject_cast<QWidget *>(objeto);
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, e);
    }

private:
    ArbolEsquema *arbol_;
};

ArbolEsquema::ArbolEsquema(QWidget *padre) : QTreeView(padre), delegado_(new DelegadoLinea(this))
{
    setObjectName(QStringLiteral("TreeView1"));
    setItemDelegate(delegado_);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts only by the commands, Tab and the right mouse button.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAnimated(false);
    connect(delegado_, &QAbstractItemDelegate::closeEditor, this, [this] { emit EdicionTerminada(); });
    PonerEstilo(0, 7);
}

void ArbolEsquema::PonerEstilo(int estiloLineas, int estiloEsquema)
{
    estiloLineas_ = estiloLineas == 1 ? 1 : 0;
    estiloEsquema_ = estiloEsquema >= 0 && estiloEsquema <= 7 ? estiloEsquema : 7;
    // Root lines: the main lines are joined too, and carry their own plus/minus sign.
    setRootIsDecorated(estiloLineas_ == 1);
    // The pictures come and go without touching the lines: rows are measured again.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ArbolEsquema::EditarLinea(const QModelIndex &linea)
{
    if (!linea.isValid())
        return;
    TerminarEdicion();
    setCurrentIndex(linea);
    scrollTo(linea);
    editada_ = linea;
    edit(linea);
}

QLineEdit *ArbolEsquema::CajaEdicion() const
{
    // Closed editors linger hidden until deleted: only the one of the line being edited counts.
    return Editando() && editada_.isValid() ? qobject_cast<QLineEdit *>(indexWidget(editada_)) : nullptr;
}

void ArbolEsquema::TerminarEdicion()
{
    if (QLineEdit *caja = CajaEdicion()) {
        commitData(caja);
        closeEditor(caja, QAbstractItemDelegate::NoHint);
        emit EdicionTerminada();
    }
}

bool ArbolEsquema::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && selectionModel() &&
            selectionModel()->hasSelection()) {
            emit PidenEditar();
            return true;
        }
    }
    return QTreeView::event(e);
}

void ArbolEsquema::mousePressEvent(QMouseEvent *e)
{
    // Without plus/minus signs there is nothing to click left of a line: the click selects it.
    if (!ConSignos()) {
        const QPoint p = e->position().toPoint();
        const QModelIndex i = indexAt(p);
        if (i.isValid() && p.x() < visualRect(i).x()) {
            setCurrentIndex(i);
            e->accept();
            return;
        }
    }
    QTreeView::mousePressEvent(e);
}

void ArbolEsquema::mouseReleaseEvent(QMouseEvent *e)
{
    QTreeView::mouseReleaseEvent(e);
    if (e->button() == Qt::RightButton)
        emit PidenEditar();
}

void ArbolEsquema::drawBranches(QPainter *pintor, const QRect &zona, const QModelIndex &indice) const
{
    if (!ConLineas() && !ConSignos())
        return;
    int profundidad = 0;
    for (QModelIndex a = indice.parent(); a.isValid(); a = a.parent())
        ++profundidad;
    const int columnas = profundidad + (rootIsDecorated() ? 1 : 0);
    if (columnas == 0)
        return;
    const int ancho = indentation();
    const int derecha = zona.right() + 1;
    const auto centroX = [&](int columna) { return derecha - (columnas - columna) * ancho + ancho / 2; };
    const int medio = zona.center().y();
    const int propia = columnas - 1;

    pintor->save();
    if (ConLineas()) {
        QPen pluma(palette().color(QPalette::Dark));
        pluma.setStyle(Qt::DotLine);
        pintor->setPen(pluma);
        const bool principal = !indice.parent().isValid();
        const bool siguiente = indice.siblingAtRow(indice.row() + 1).isValid();
        // The first main line has nothing above it to join.
        const int arriba = principal && indice.row() == 0 ? medio : zona.top();
        const int x = centroX(propia);
        pintor->drawLine(x, arriba, x, siguiente ? zona.bottom() : medio);
        pintor->drawLine(x, medio, derecha - 2, medio);
        // The lines of the levels above go on down past this line while they have more below.
        int columna = propia - 1;
        for (QModelIndex a = indice.parent(); a.isValid() && columna >= 0; a = a.parent(), --columna) {
            if (a.siblingAtRow(a.row() + 1).isValid()) {
                const int xa = centroX(columna);
                pintor->drawLine(xa, zona.top(), xa, zona.bottom());
            }
        }
    }
    if (ConSignos() && model()->hasChildren(indice)) {
        const int lado = 9;
        const QRect caja(centroX(propia) - lado / 2, medio - lado / 2, lado - 1, lado - 1);
        pintor->setPen(palette().color(QPalette::Dark));
        pintor->setBrush(palette().color(QPalette::Base));
        pintor->drawRect(caja);
        pintor->setPen(palette().color(QPalette::Text));
        const QPoint c = caja.center();
        pintor->drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
        if (!isExpanded(indice))
            pintor->drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
    }
    pintor->restore();
}
