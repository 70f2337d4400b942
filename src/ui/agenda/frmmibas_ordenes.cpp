// The agenda window's commands: cards, moving, search, the list, copy, print and help.
#include "frmmibas.h"

#include "archivoagenda.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "errores.h"
#include "frmbuscartexto.h"
#include "frmini.h"
#include "frmrejage.h"
#include "relojdearena.h"
#include "temasayuda.h"
#include "variables.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

namespace {

const QString kClaveBusqueda = QStringLiteral("CadABusEnMiBas");

}  // namespace

// The change check comes first so that unsaved edits are settled before anything is added. A blank
// card is appended, its number comes back through `numero`, and that card is shown with the name
// box focused. If the append fails, the user is told and the current card stays on screen.
void FrmMiBas::MenNue()
{
    // Any result other than Siguen stops the command.
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    int numero = 0;
    if (const int e = AnadirFicha(v_.CarpetaDatos, RegFicha(), &numero)) {
        AvisarEscritura(TextoFichaNoGuardada, e);
        return;
    }
    if (!MostrarFicha(numero))
        return;
    dialogos_.Mensaje(this, CargarTexto(296));
    EnfocarNombre();
}

// With no card shown (NumFichaActual_ is 0) there is nothing to save, so text 298 appears instead.
// Otherwise the boxes are saved with warnings on.
void FrmMiBas::MenGua()
{
    if (NumFichaActual_ == 0) {
        dialogos_.Mensaje(this, CargarTexto(298));
        return;
    }
    GuardarActual(true);
}

// Deletes the shown card after a Yes/No question. Afterwards card 1 is shown and text 294 appears.
void FrmMiBas::MenEli()
{
    if (NumFichaActual_ == 0) {
        dialogos_.Mensaje(this, CargarTexto(298));
        return;
    }
    if (dialogos_.Preguntar(this, CargarTexto(293), Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    bool ultima = false;
    const int e = BorrarFicha(v_.CarpetaDatos, NumFichaActual_, &ultima);
    // This is tested before the error code: when BorrarFicha sets `ultima`, text 292 is the only
    // outcome.
    if (ultima) {
        dialogos_.Mensaje(this, CargarTexto(292));
        return;
    }
    // The agenda is rewritten in one step: after a failure it is whole, and the card is shown still.
    if (e) {
        AvisarEscritura(TextoFichaNoBorrada, e);
        return;
    }
    if (!MostrarFicha(1))
        return;
    dialogos_.Mensaje(this, CargarTexto(294));
}

// Focus moves to the name box only when the card could be shown. A failed MostrarFicha has already
// closed the window.
void FrmMiBas::Moverse(int n)
{
    if (MostrarFicha(n))
        EnfocarNombre();
}

void FrmMiBas::mnuPri()
{
    if (ComprobarCambios(299) == Cambios::Siguen)
        Moverse(1);
}

// From card 1 this asks for card 0, a card that does not exist, so MostrarFicha shows its text
// 297.
void FrmMiBas::mnuAnt()
{
    if (ComprobarCambios(299) == Cambios::Siguen)
        Moverse(NumFichaActual_ - 1);
}

void FrmMiBas::mnuSig()
{
    if (ComprobarCambios(299) == Cambios::Siguen)
        Moverse(NumFichaActual_ + 1);
}

// The last card is found by counting the file. An empty agenda gives 0, and an unreadable file
// closes the window through FalloLectura.
void FrmMiBas::mnuUlt()
{
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    int error = 0;
    const std::optional<int> cuenta = ContarFichas(v_.CarpetaDatos, &error);
    if (!cuenta) {
        FalloLectura(error);
        return;
    }
    Moverse(*cuenta);
}

// Prints the boxes rather than the stored card, so unsaved edits are printed too. CRLF becomes LF
// because Imprimir splits lines on "\n".
void FrmMiBas::MenImp()
{
    QString texto = TextoParaCopiar(Pantalla());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    impresion_.Imprimir(CargarTexto(457), texto, this);
    activateWindow();
}

// Copies the boxes, also unsaved edits. The line endings stay as TextoParaCopiar gives them,
// unlike printing.
void FrmMiBas::MenCopFic()
{
    QClipboard *portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(TextoParaCopiar(Pantalla()));
}

void FrmMiBas::mnuSal()
{
    close();
}

// Reads the key inside the configuration group. The result is empty when no search was ever saved.
QString FrmMiBas::CadenaGuardada()
{
    almacen_.beginGroup(GrupoConfiguracion());
    const QString cadena = almacen_.value(kClaveBusqueda).toString();
    almacen_.endGroup();
    return cadena;
}

void FrmMiBas::MenBus()
{
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    FrmBuscarTexto dlg(CadenaGuardada(),
                       {.ventana = "FrmBusAge",
                        .aceptar = "CmdAceptar",
                        .cancelar = "CmdCancelar",
                        .ayuda = "CmdAyuda",
                        .tema = Tema::BuscarAgenda,
                        .letras = 40},
                       this);
    connect(&dlg, &FrmBuscarTexto::PedirAyuda, this, [this](int contexto) {
        if (ayuda_)
            ayuda_(contexto);
    });
    // A cancel and an accepted empty text both clear CadABusEnMiBas_ and disable Repeat search,
    // leaving MenRepBus nothing to repeat.
    const bool aceptado = dialogos_.Ejecutar(&dlg) == QDialog::Accepted;
    activateWindow();
    CadABusEnMiBas_ = aceptado ? dlg.Texto() : QString();
    if (CadABusEnMiBas_.isEmpty()) {
        Accion(QStringLiteral("MenRepBus"))->setEnabled(false);
        return;
    }
    const QString cadena = CadABusEnMiBas_;
    const int e = GuardarAjustes(almacen_, [&cadena](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(kClaveBusqueda, cadena);
        s.endGroup();
    });
    // The search still runs; only remembering its text failed.
    if (e)
        dialogos_.Mensaje(this, CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(e),
                          Dialogos::Icono::Critico);
    // A new search always starts from card 1.
    UltFichaHallada_ = 0;
    Buscar(cadena, 1, false);
}

void FrmMiBas::MenRepBus()
{
    // The disabled check also stops a shortcut reaching this command after a search that found
    // nothing.
    if (CadABusEnMiBas_.isEmpty() || !Accion(QStringLiteral("MenRepBus"))->isEnabled())
        return;
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    // The search resumes after the last hit. For example, a last hit on card 4 searches from card
    // 5.
    Buscar(CadABusEnMiBas_, UltFichaHallada_ + 1, true);
}

// BuscarFicha gives nullopt on a read error, 0 when no card from `desde` on matches, and otherwise
// the number of the card found. The hourglass covers only the file scan, so it is gone before any
// message.
void FrmMiBas::Buscar(const QString &texto, int desde, bool repeticion)
{
    int error = 0;
    std::optional<int> hallada;
    {
        RelojDeArena reloj;
        hallada = BuscarFicha(v_.CarpetaDatos, texto, desde, &error);
    }
    if (!hallada) {
        // Repeating keeps the window open and names the fault by its number.
        if (repeticion)
            dialogos_.Mensaje(this, QString::number(error) + QStringLiteral("  ") + DescripcionError(error));
        else
            FalloLectura(error);
        return;
    }
    QAction *repetir = Accion(QStringLiteral("MenRepBus"));
    if (*hallada == 0) {
        // Text 300 appears when a repetition runs out, and text 145 when a first search finds
        // nothing.
        dialogos_.Mensaje(this, CargarTexto(repeticion ? 300 : 145));
        repetir->setEnabled(false);
        UltFichaHallada_ = 0;
        return;
    }
    if (!MostrarFicha(*hallada))
        return;
    UltFichaHallada_ = *hallada;
    repetir->setEnabled(true);
}

// FichaElegida_ starts as the current card, so a cancelled list leaves the two equal and nothing
// moves. The list is scoped so it is destroyed before the move. A second check, with text 299,
// runs before the move itself.
void FrmMiBas::mnuLis()
{
    FichaElegida_ = NumFichaActual_;
    if (ComprobarCambios(254) != Cambios::Siguen)
        return;
    {
        FrmRejAge lista(v_.CarpetaDatos, FichaElegida_, dialogos_, impresion_, this);
        if (lista.Llenar()) {
            dialogos_.Ejecutar(&lista);
            activateWindow();
        }
    }
    if (FichaElegida_ == NumFichaActual_)
        return;
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    Moverse(FichaElegida_);
}

// AyudaContenido (0) asks for the contents page. Without a callback, nothing happens.
void FrmMiBas::mnuCont()
{
    if (ayuda_)
        ayuda_(AyudaContenido);
}

void FrmMiBas::mnuInf()
{
    if (ayuda_)
        ayuda_(Tema::Agenda);
    EnfocarNombre();
}

// Shows FrmIni modally, then gives focus back to the agenda.
void FrmMiBas::mnuAcer()
{
    FrmIni dlg(this);
    dialogos_.Ejecutar(&dlg);
    activateWindow();
}
