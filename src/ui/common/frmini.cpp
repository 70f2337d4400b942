/*
 * Shows the product's name, version and system text as a fixed-size grey dialog that accepts, and
 * so closes, on a mouse press or key press. The dialog's own mousePressEvent and keyPressEvent
 * handle presses on its background and its keys. Each label is also filtered through this dialog,
 * so a press that lands on a label accepts at once.
 */
#include "frmini.h"

#include "catalogo.h"
#include "ventanas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

FrmIni::FrmIni(QWidget *padre)
    : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("FrmIni"));
    setWindowTitle(NombreProducto());
    setAutoFillBackground(true);
    QPalette p = palette();
    // setAutoFillBackground above is what makes this Window colour actually painted behind the
    // labels.
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    auto *nombre = new QLabel(QStringLiteral("Sabelotín<sup>®</sup>"));
    nombre->setObjectName(QStringLiteral("LblNombre"));
    nombre->setTextFormat(Qt::RichText);
    QFont fn(QStringLiteral("Times New Roman"), 36);
    fn.setBold(true);
    fn.setItalic(true);
    nombre->setFont(fn);
    nombre->setAlignment(Qt::AlignCenter);

    auto *titulo = new QLabel(NombreProducto());
    titulo->setAlignment(Qt::AlignCenter);

    auto *version = new QLabel(QStringLiteral("Versión %1").arg(QCoreApplication::applicationVersion()));
    version->setObjectName(QStringLiteral("LblVersion"));
    QFont fv(QStringLiteral("Arial"), 9);
    fv.setBold(true);
    version->setFont(fv);
    version->setStyleSheet(QStringLiteral("color: blue"));
    version->setAlignment(Qt::AlignCenter);

    auto *sistema = new QLabel(CargarTexto(TextoSistema) + QStringLiteral("®"));
    sistema->setObjectName(QStringLiteral("LblSistema"));
    sistema->setAlignment(Qt::AlignCenter);

    auto *l = new QVBoxLayout(this);
    // TamanoFijo does nothing without a layout, so it has to follow the creation of `l`; the fixed
    // size is computed when the layout runs, after the margins and labels below are set.
    TamanoFijo(this);
    l->setContentsMargins(40, 24, 40, 24);
    l->setSpacing(12);
    for (QLabel *lbl : {nombre, titulo, version, sistema}) {
        lbl->installEventFilter(this);
        l->addWidget(lbl);
    }
}

void FrmIni::mousePressEvent(QMouseEvent *)
{
    // Any mouse button counts; the event itself is not examined.
    accept();
}

void FrmIni::keyPressEvent(QKeyEvent *)
{
    accept();
}

bool FrmIni::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        accept();
        // Returning true keeps the label from also handling the press after the dialog has
        // accepted.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
