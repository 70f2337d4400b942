#include "titulovisible.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

void ReservarAnchoDelTitulo(QWidget *ventana, QLayout *capa)
{
    if (!capa)
        return;
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const QFontMetrics fm(f);
    // Room for the window's icon, its three frame buttons and the window manager's own
    // padding, which is often a larger font than ours (seen under openbox).
    const int ancho = fm.horizontalAdvance(ventana->windowTitle()) + 8 * fm.height();
    auto *espacio = new QSpacerItem(std::max(0, ancho), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto *rejilla = qobject_cast<QGridLayout *>(capa))
        rejilla->addItem(espacio, 0, 0, 1, std::max(1, rejilla->columnCount()));
    else
        capa->addItem(espacio);
}
