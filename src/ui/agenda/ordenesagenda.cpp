/*
 * Opens the agenda on demand. MenAge builds a new modal FrmMiBas each time, passes on any printer
 * list it was given, and runs the window only when Abrir succeeds.
 */
#include "ordenesagenda.h"

#include "dialogos.h"
#include "frmmibas.h"

OrdenesAgenda::OrdenesAgenda(Variables &v, Dialogos &dialogos, QSettings &almacen, std::function<void(int)> ayuda,
                             QWidget *ventana)
    : v_(v), dialogos_(dialogos), almacen_(almacen), ayuda_(std::move(ayuda)), ventana_(ventana)
{
}

void OrdenesAgenda::MenAge()
{
    FrmMiBas ventana(v_, dialogos_, almacen_, ayuda_, ventana_);
    if (impresoras_)
        ventana.Impresion().PonerImpresoras(impresoras_);
    if (!ventana.Abrir())
        return;
    dialogos_.Ejecutar(&ventana);
}
