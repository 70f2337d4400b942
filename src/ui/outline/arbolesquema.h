#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

class DelegadoLinea;
class QLineEdit;

// The outline's tree: the eight tree styles and two line styles of the settings, lines edited
// in place (only characters the outline files can hold), Tab and the right mouse button to
// start editing.
class ArbolEsquema : public QTreeView {
    Q_OBJECT
public:
    explicit ArbolEsquema(QWidget *padre = nullptr);

    // Line style 0 "Líneas de árbol" or 1 "Líneas de raíz"; tree style 0..7 combines, in
    // this order, pictures (1), plus/minus signs (2) and lines (4).
    void PonerEstilo(int estiloLineas, int estiloEsquema);
    int EstiloLineas() const { return estiloLineas_; }
    int EstiloEsquema() const { return estiloEsquema_; }
    bool ConIconos() const { return (estiloEsquema_ & 1) != 0; }
    bool ConSignos() const { return (estiloEsquema_ & 2) != 0; }
    bool ConLineas() const { return (estiloEsquema_ & 4) != 0; }

    // Starts editing the line's text in place.
    void EditarLinea(const QModelIndex &linea);
    // Takes what is being typed into the line and closes the editor; nothing when none is open.
    void TerminarEdicion();
    bool Editando() const { return state() == QAbstractItemView::EditingState; }
    // The box the line is being edited in; null when none is.
    QLineEdit *CajaEdicion() const;

signals:
    // Tab on a selected line, or the right mouse button released over the tree.
    void PidenEditar();
    // An in-place edit ended, taken or cancelled.
    void EdicionTerminada();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void drawBranches(QPainter *pintor, const QRect &zona, const QModelIndex &indice) const override;

private:
    DelegadoLinea *delegado_;
    QPersistentModelIndex editada_;
    int estiloLineas_ = 0;
    int estiloEsquema_ = 7;
};
