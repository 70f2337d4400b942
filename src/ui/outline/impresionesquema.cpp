#include "impresionesquema.h"

#include <QFileInfo>

ImpresionEsquema::ImpresionEsquema(Dialogos &dialogos, QWidget *ventana)
    : lineas_(dialogos), ventana_(ventana)
{
}

void ImpresionEsquema::Imprimir(const QStringList &lineas, const QString &titulo, int blancos)
{
    // The printer breaks lines at blanks and puts one before the first word of each: joining
    // the lines with a blank after each break gives every line that same one, so the indents
    // line up. The PDF is named after the outline without its extension.
    lineas_.Imprimir(lineas.join(QStringLiteral("\n ")), titulo, QFileInfo(titulo).completeBaseName(),
                     blancos, ventana_);
}
