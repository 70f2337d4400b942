/*
 * Small helpers for dialogs: buttons with catalogue texts and object names, window titles made
 * from menu captions, and the starting folder for file choosers.
 */
#include "botones.h"

#include "catalogo.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

QPushButton *AnadirBoton(QDialogButtonBox *fila, int texto, QDialogButtonBox::ButtonRole rol, const char *nombre)
{
    QPushButton *b = fila->addButton(CargarTexto(texto), rol);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

QString TituloDeOrden(int texto)
{
    // Every '&' goes before the trailing dots are chopped, so "&Abrir..." becomes "Abrir".
    QString t = CargarTexto(texto).remove(QLatin1Char('&'));
    if (t.endsWith(QStringLiteral("...")))
        t.chop(3);
    return t;
}

QString CarpetaDocumentos()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir() ? carpeta : QDir::homePath();
}
