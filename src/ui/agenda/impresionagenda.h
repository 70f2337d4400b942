#pragma once

#include "impresionlineas.h"

#include <QString>
#include <QStringList>
#include <functional>

class Dialogos;
class QWidget;
struct Variables;

// Prints the agenda's texts (a card, the list) the way the Test menu prints, with the right
// margin of "Ajuste Impresión".
class ImpresionAgenda {
public:
    ImpresionAgenda(Variables &v, Dialogos &dialogos);

    // `texto`: lines separated by "\n". `titulo` names the document (and the PDF file).
    void Imprimir(const QString &titulo, const QString &texto, QWidget *padre);

    // The installed printers, by default the system's (tests give their own).
    void PonerImpresoras(std::function<QStringList()> impresoras)
    {
        lineas_.PonerImpresoras(std::move(impresoras));
    }

private:
    Variables &v_;
    ImpresionLineas lineas_;
};
