/*
 * Opens the calendar dialog over the main window on the date `hoy_` returns, wiring its help
 * requests to the help callback, on demand or once at start-up.
 */
#include "ordenescalendario.h"

#include "dialogos.h"
#include "frmcalend.h"
#include "variables.h"

OrdenesCalendario::OrdenesCalendario(Variables &v, Dialogos &dialogos, std::function<void(int)> ayuda,
                                     QWidget *ventana)
    : v_(v), dialogos_(dialogos), ayuda_(std::move(ayuda)), ventana_(ventana), hoy_([] { return QDate::currentDate(); })
{
}

void OrdenesCalendario::MenCalend()
{
    FrmCalend dlg(dialogos_, v_.CarpetaDatos, hoy_(), ventana_);
    if (ayuda_)
        QObject::connect(&dlg, &FrmCalend::PedirAyuda, &dlg, ayuda_);
    dialogos_.Ejecutar(&dlg);
}

bool OrdenesCalendario::AbrirAlInicio()
{
    // The setting is matched as text: any value containing "True" opens the calendar.
    if (!v_.CalendarioAlInicio.contains(QLatin1String("True")))
        return false;
    MenCalend();
    return true;
}
