/*
 * Carries out the study panel's requests: runs go to PracticaEnArea, editing and the exam go
 * through the Enlaces callbacks, and statistics open FrmHis. Refrescar hides the panel outside the
 * idle look and reloads it only once Empezar has set pintado_.
 */
#include "ordenespanel.h"

#include "archivotest.h"
#include "catalogo.h"
#include "dialogos.h"
#include "frmhis.h"
#include "practicaenarea.h"
#include "resultados.h"
#include "rutas.h"
#include "variables.h"

#include <QApplication>
#include <QTableView>

OrdenesPanel::OrdenesPanel(PanelEstudio &panel, PracticaEnArea &practica, Variables &v, Dialogos &dialogos,
                           Enlaces enlaces)
    : QObject(&panel), panel_(panel), practica_(practica), v_(v), dialogos_(dialogos), enlaces_(std::move(enlaces))
{
    panel_.PonerPermiso(enlaces_.permitido);
    connect(&panel_, &PanelEstudio::Pedido, this, &OrdenesPanel::Orden);
}

void OrdenesPanel::Empezar()
{
    pintado_ = true;
    Refrescar();
}

void OrdenesPanel::Refrescar()
{
    if (!enlaces_.inactivo()) {
        panel_.hide();
        return;
    }
    if (pintado_)
        panel_.Actualizar();
    panel_.show();
    panel_.raise();
    // Back from a run or a dialog, the keys act on the list again.
    const QWidget *foco = QApplication::focusWidget();
    // Focus goes to the table when nothing has it, when its holder is hidden, or when it sits in
    // this window outside the panel; focus in another window stays.
    if (!foco || !foco->isVisible() || (foco->window() == panel_.window() && !panel_.isAncestorOf(foco)))
        panel_.Tabla()->setFocus();
}

void OrdenesPanel::Orden(PanelEstudio::Orden orden, const QString &test)
{
    // A request that arrives outside the idle look is ignored.
    if (!enlaces_.inactivo())
        return;
    // The exam comes with an empty Test name, so it is handled before the file check.
    if (orden == PanelEstudio::Orden::Examen) {
        enlaces_.examen();
        Refrescar();
        return;
    }
    // Deleted while the panel showed it: a message, never a command on a missing file.
    if (!ArchivoTest(practica_.RutaTest(test)).Existe()) {
        dialogos_.Mensaje(panel_.window(), CargarTexto(33) + QLatin1Char(' ') + test);
        Refrescar();
        return;
    }
    switch (orden) {
    case PanelEstudio::Orden::Practicar:
        practica_.Practicar(test);
        break;
    case PanelEstudio::Orden::Continuar:
        practica_.Continuar(test);
        break;
    case PanelEstudio::Orden::Repasar:
        practica_.Repasar(test);
        break;
    case PanelEstudio::Orden::Debiles:
        practica_.PracticarDebiles(test);
        break;
    case PanelEstudio::Orden::Editar:
        enlaces_.editar(test);
        break;
    case PanelEstudio::Orden::Estadistica:
        // For example "Historia.prg" becomes "Historia.loo", the name Mostrar reads.
        v_.TestActual = NombreSinExtension(test) + QStringLiteral(".loo");
        FrmHis::Mostrar(v_, dialogos_, panel_.window());
        Refrescar();
        break;
    // Never reached: the exam returned above.
    case PanelEstudio::Orden::Examen:
        break;
    }
}
