// Help, calculator, About box and leaving the program.
#include "frmpr.h"

#include "editortest.h"
#include "ordenescalendario.h"

#include "catalogo.h"
#include "dialogos.h"
#include "frmayuda.h"
#include "frmini.h"
#include "panelestudio.h"
#include "rutas.h"
#include "temasayuda.h"
#include "textolimitado.h"
#include "variables.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

bool FrmPr::AbrirAyuda()
{
    // The help file is looked for in the data folder, and the same name is shown to the user when
    // loading it fails.
    const QString nombre = QStringLiteral("Sabeloti.HLP");
    // The help window is made once, with no parent so it stands as a window of its own, and later
    // calls reuse it.
    if (!ayuda_) {
        ayuda_ = new FrmAyuda(nullptr);
        ayuda_->setWindowIcon(windowIcon());
    }
    // The key set is passed on every load, so a change to the chosen shortcuts reaches the help
    // window the next time it opens.
    if (!ayuda_->Cargar(RutaEnCarpeta(v_.CarpetaDatos, nombre),
                        v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma)) {
        // On a failed load the user gets two catalogue texts and the file name, and false tells
        // the caller to show no topic.
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char('\r') + CargarTexto(94) +
                                    QStringLiteral("  ") + nombre);
        return false;
    }
    return true;
}

void FrmPr::Mencon()
{
    if (!AbrirAyuda())
        return;
    // F1 on the study panel is help on the panel; the contents stay one click away.
    const QWidget *foco = QApplication::focusWidget();
    // Focus on the panel itself or on any widget inside it counts as being on the panel; with no
    // focused widget the contents are shown.
    if (panel_ && panel_->isVisible() && foco && (foco == panel_ || panel_->isAncestorOf(foco)))
        ayuda_->MostrarTema(Tema::PanelEstudio);
    else
        ayuda_->MostrarContenido();
}

void FrmPr::MenBus()
{
    if (AbrirAyuda())
        ayuda_->MostrarBusqueda();
}

void FrmPr::CmdHlp()
{
    // A practice run and a review of failures both open the practice topic; every other state,
    // idle included, opens the editing topic.
    const int contexto = estado_ == Practica || estado_ == RepasoFallos ? Tema::Practicar : Tema::Editar;
    if (AbrirAyuda())
        ayuda_->MostrarTema(contexto);
    // While the editor is active, the question box gets the focus back after help opens.
    if (editor_->Activo())
        TxbPe_->setFocus();
}

void FrmPr::Mencal()
{
    // The first of these calculators found on the search path that starts is used; if none is
    // found or none starts, a message is shown instead.
    for (const char *p : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk",
                          "xcalc"}) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!ruta.isEmpty() && QProcess::startDetached(ruta, {}))
            return;
    }
    dialogos_.Mensaje(this, CargarTexto(71));
}

void FrmPr::MenSob()
{
    FrmIni dlg(this);
    dialogos_.Ejecutar(&dlg);
}

void FrmPr::Salir()
{
    // Settings are written before the window closes.
    GuardarConfiguracion();
    close();
}

void FrmPr::CalendarioAlInicio()
{
    OrdenesCalendario(v_, dialogos_, AyudaEnTema(), this).AbrirAlInicio();
}
