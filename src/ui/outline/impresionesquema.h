#pragma once

#include "impresionlineas.h"

#include <QString>
#include <QStringList>
#include <functional>

class Dialogos;
class QWidget;

// Printing an outline as plain text (the indented lines, no pictures and no tree lines) the
// way the Tests are printed: to the printer, a PDF file or the preview, with the right margin
// of "Ajuste Impresión" and the progress window.
class ImpresionEsquema {
public:
    ImpresionEsquema(Dialogos &dialogos, QWidget *ventana);

    // `titulo` names the document (the outline's file name).
    void Imprimir(const QStringList &lineas, const QString &titulo, int blancos);

    // The installed printers, by default the system's (tests give their own).
    void PonerImpresoras(std::function<QStringList()> impresoras)
    {
        lineas_.PonerImpresoras(std::move(impresoras));
    }

private:
    ImpresionLineas lineas_;
    QWidget *ventana_;
};
