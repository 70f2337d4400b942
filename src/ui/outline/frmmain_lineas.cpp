// The outline window's lines, its search, the styles dialog, help and leaving.
#include "frmmain.h"

#include "arbolesquema.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "errores.h"
#include "frmbuscartexto.h"
#include "frmconesq.h"
#include "frmini.h"
#include "modeloesquema.h"
#include "temasayuda.h"

#include <QSettings>

#include <algorithm>

namespace {

QString TextoRechazo(RechazoLinea r)
{
    // DemasiadosNiveles shows text 449; any other rejection shows 448.
    return CargarTexto(r == RechazoLinea::DemasiadosNiveles ? 449 : 448);
}

} // namespace

void frmMain::LimpiarBusqueda()
{
    // F3 stays disabled until a new search.
    busActiva_ = false;
    ActualizarOrdenes();
}

void frmMain::mnuLinInsPad()
{
    arbol_->TerminarEdicion();
    // A rejected line leaves the outline and the tree unchanged; only the reason is shown.
    const auto alta = esquema_.AnadirPrincipal();
    if (alta.rechazo != RechazoLinea::Ninguno) {
        dialogos_.Mensaje(this, TextoRechazo(alta.rechazo));
        return;
    }
    // The model is told after the outline holds the line, and only then can the line's index be
    // found.
    modelo_->Anadida(alta.linea);
    const QModelIndex linea = Elemento(alta.linea);
    // Open from the start, so that the lines it will get show at once.
    arbol_->expand(linea);
    Seleccionar(alta.linea);
    Editar(linea);
    modificado_ = true;
    // The search ends because the order of the lines has changed.
    LimpiarBusqueda();
}

void frmMain::mnuLinInsHij()
{
    arbol_->TerminarEdicion();
    // A secondary line needs a selected line to hang from; with no selection nothing happens.
    const Esquema::Id padre = Seleccionada();
    if (padre == Esquema::Ninguna)
        return;
    const auto alta = esquema_.AnadirSecundaria(padre);
    if (alta.rechazo != RechazoLinea::Ninguno) {
        dialogos_.Mensaje(this, TextoRechazo(alta.rechazo));
        return;
    }
    modelo_->Anadida(alta.linea);
    const QModelIndex linea = Elemento(alta.linea);
    arbol_->expand(linea);
    Seleccionar(alta.linea);
    Editar(linea);
    modificado_ = true;
    LimpiarBusqueda();
}

void frmMain::mnuLinEli()
{
    arbol_->TerminarEdicion();
    const Esquema::Id id = Seleccionada();
    if (id == Esquema::Ninguna)
        return;
    // Asks for confirmation with text 35; any answer but Yes keeps the line.
    if (dialogos_.Preguntar(this, CargarTexto(35), Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    // The selection moves to the next line of the same level, else the one before, else the
    // line above: F9 can go on deleting.
    const Esquema::Id padre = esquema_.Padre(id);
    const std::vector<Esquema::Id> &hermanas =
        padre == Esquema::Ninguna ? esquema_.Principales() : esquema_.Secundarias(padre);
    const auto pos = std::find(hermanas.begin(), hermanas.end(), id);
    // E.g. with siblings a, b and c: deleting b selects c, deleting c selects b, and an only child
    // selects its parent. An only main line leaves nothing selected.
    Esquema::Id siguiente = padre;
    if (pos + 1 != hermanas.end())
        siguiente = *(pos + 1);
    else if (pos != hermanas.begin())
        siguiente = *(pos - 1);

    // siguiente is fixed before the model removes the line.
    modelo_->Eliminar(id);
    // Cleared first, so the removed line's index is not left as the selection.
    arbol_->clearSelection();
    if (siguiente != Esquema::Ninguna)
        Seleccionar(siguiente);
    modificado_ = true;
    LimpiarBusqueda();
}

void frmMain::mnuLinMod()
{
    // A second request while editing is ignored, so the edit under way is not restarted.
    if (arbol_->Editando())
        return;
    if (const QModelIndex linea = Elemento(Seleccionada()); linea.isValid())
        Editar(linea);
}

void frmMain::mnuEdiBus()
{
    arbol_->TerminarEdicion();
    if (esquema_.Vacio())
        return;
    FrmBuscarTexto dlg(cadBus_,
                       {.ventana = "FrmBusEsq",
                        .aceptar = "CmdAce",
                        .cancelar = "CmdCan",
                        .ayuda = "CmdAyu",
                        .tema = Tema::BuscarEsquema,
                        .letras = 45},
                       this);
    connect(&dlg, &FrmBuscarTexto::PedirAyuda, this, [this](int contexto) {
        if (ayuda_.Tema)
            ayuda_.Tema(contexto);
    });
    const int r = dialogos_.Ejecutar(&dlg);
    // The focus comes back to the outline, also when the window manager does not give it.
    activateWindow();
    if (r != QDialog::Accepted)
        return;
    const QString texto = dlg.Texto();
    // An empty text starts no search and keeps the earlier one.
    if (texto.isEmpty())
        return;
    cadBus_ = texto;
    // A failure to save the text is reported, but the search still runs.
    const int e = GuardarAjustes(almacen_, [texto](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(QStringLiteral("CadABusEnEsq"), texto);
        s.endGroup();
    });
    if (e != 0)
        dialogos_.Mensaje(this,
                          CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(e),
                          Dialogos::Icono::Critico);
    // A new search starts from the first line in outline order.
    Buscar(0, CargarTexto(145));
}

void frmMain::mnuEdiRepBus()
{
    if (!busActiva_)
        return;
    arbol_->TerminarEdicion();
    // F3 goes on from the line after the last match.
    Buscar(posBus_, CargarTexto(145) + CargarTexto(425));
}

void frmMain::Buscar(int desde, const QString &sinHallar)
{
    // Built afresh each time; every insertion or deletion has already ended a search.
    const std::vector<Esquema::Id> orden = esquema_.OrdenEsquema();
    // E.g. a match at position 4 gives posBus_ 5, where the next F3 starts; a negative result
    // means no match from desde on.
    const int i = BuscarEnOrden(esquema_, orden, desde, cadBus_);
    if (i < 0) {
        // Without a match the search ends and F3 is disabled before the message is shown.
        busActiva_ = false;
        ActualizarOrdenes();
        dialogos_.Mensaje(this, sinHallar);
        return;
    }
    Seleccionar(orden[size_t(i)]);
    posBus_ = i + 1;
    busActiva_ = true;
    ActualizarOrdenes();
}

void frmMain::mnuConf()
{
    arbol_->TerminarEdicion();
    // The dialog's Aplicar callback shows the chosen styles on this tree at once.
    frmConEsq dlg(
        dialogos_, almacen_, [this](int lineas, int esquema) { AplicarEstilos(lineas, esquema); }, this);
    connect(&dlg, &frmConEsq::PedirAyuda, this, [this](int contexto) {
        if (ayuda_.Tema)
            ayuda_.Tema(contexto);
    });
    dialogos_.Ejecutar(&dlg);
    activateWindow();
}

void frmMain::mnuHelpContents()
{
    if (ayuda_.Contenido)
        ayuda_.Contenido();
}

void frmMain::mnuHelpSearch()
{
    if (ayuda_.Buscar)
        ayuda_.Buscar();
}

void frmMain::mnuHelpAbout()
{
    FrmIni dlg(this);
    dialogos_.Ejecutar(&dlg);
}

void frmMain::mnuFileExit()
{
    // close() goes through closeEvent, so the save question is still asked.
    close();
}
