/*
 * Hands agenda texts to ImpresionLineas, passing the title twice and the length of AjusteImpresion
 * as the right margin.
 */
#include "impresionagenda.h"

#include "variables.h"

ImpresionAgenda::ImpresionAgenda(Variables &v, Dialogos &dialogos) : v_(v), lineas_(dialogos) {}

void ImpresionAgenda::Imprimir(const QString &titulo, const QString &texto, QWidget *padre)
{
    lineas_.Imprimir(texto, titulo, titulo, int(v_.AjusteImpresion.size()), padre);
}
