/*
 * Opens a new FrmIva with the stored percentage, forwards its help requests when a callback was
 * given, and saves the bar's percentage however the dialog was closed. A failed save is shown as a
 * critical message.
 */
#include "ordenesiva.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "frmiva.h"
#include "iva.h"

OrdenesIva::OrdenesIva(Dialogos &dialogos, QSettings &almacen, std::function<void(int)> ayuda, QWidget *ventana)
    : dialogos_(dialogos), almacen_(almacen), ayuda_(std::move(ayuda)), ventana_(ventana)
{
}

void OrdenesIva::MenIva()
{
    FrmIva dlg(dialogos_, LeerIva(almacen_), ventana_);
    if (ayuda_)
        QObject::connect(&dlg, &FrmIva::PedirAyuda, &dlg, ayuda_);
    dialogos_.Ejecutar(&dlg);
    if (const int e = GuardarIva(almacen_, dlg.Porcentaje()))
        dialogos_.Mensaje(ventana_, CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(e),
                          Dialogos::Icono::Critico);
}
