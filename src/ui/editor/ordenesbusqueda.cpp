/*
 * Find, repeat-find and replace commands for the Test editor's question boxes. MenBusTex asks for
 * the text and sets the starting point in estado_. MenRepBus moves one character on, and both hand
 * over to funcionB. funcionB repeats BuscarSiguiente steps, moves to other questions and opens the
 * explanation window when the match lies there. estado_ persists between calls, so a repeat
 * continues where the last search stopped. MenRee remembers the focused box in controlActivo_ and
 * opens FrmReem with Reemplazar as its callback. That box is the target of the box scope and gets
 * the focus back afterwards.
 */
#include "ordenesbusqueda.h"

#include "areapregunta.h"
#include "catalogo.h"
#include "dialogos.h"
#include "edicion.h"
#include "editortest.h"
#include "errores.h"
#include "frmexp.h"
#include "frmreem.h"
#include "relojdearena.h"
#include "reemplazo.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTextCursor>

namespace {

// For example, {3, 7, 12} becomes "3, 7, 12".
QString ListaDeNumeros(const QList<int> &numeros)
{
    QStringList l;
    for (int n : numeros)
        l << QString::number(n);
    return l.join(QStringLiteral(", "));
}

// The box's text changed as one step of its undo history, the caret where the text allows.
void CambiarTexto(QPlainTextEdit *caja, const QString &texto)
{
    if (caja->toPlainText() == texto)
        return;
    const int caret = caja->textCursor().position();
    // Replacing the whole selection through a document cursor, rather than calling setPlainText,
    // keeps the box's undo history, which setPlainText clears.
    QTextCursor c(caja->document());
    c.select(QTextCursor::Document);
    c.insertText(texto);
    // For example, a caret at 30 in a new text of 20 characters ends up at 20.
    c.setPosition(std::min<int>(caret, int(texto.size())));
    caja->setTextCursor(c);
}

}  // namespace

OrdenesBusqueda::OrdenesBusqueda(Variables &v, Dialogos &dialogos, AreaPregunta &area, EditorTest &editor,
                                 QObject *padre)
    : QObject(padre), v_(v), dialogos_(dialogos), area_(area), editor_(editor)
{
}

CamposPregunta OrdenesBusqueda::CamposEnPantalla() const
{
    const RegPregunta r = editor_.Pantalla();
    CamposPregunta c;
    for (int i = 0; i < RegPregunta::NumCampos; ++i)
        c[size_t(i)] = r.Campo(i);
    return c;
}

void OrdenesBusqueda::PonerEnPantalla(const CamposPregunta &c)
{
    const auto cajas = area_.Cajas();
    for (size_t i = 0; i < cajas.size(); ++i)
        CambiarTexto(cajas[i], c[i]);
    // Index 5 is the explanation, which has no box here. It is kept in v_.ExplicacionActual
    // instead.
    v_.ExplicacionActual = c[5];
}

bool OrdenesBusqueda::RepetirPermitido() const
{
    // Repeat counts as allowed only while both the MenEdn and MenRepBus actions are enabled.
    return area_.Accion(QStringLiteral("MenEdn"))->isEnabled() && area_.Accion(QStringLiteral("MenRepBus"))->isEnabled();
}

void OrdenesBusqueda::RepetirHabilitado(bool si)
{
    area_.Accion(QStringLiteral("MenRepBus"))->setEnabled(si);
}

void OrdenesBusqueda::MenBusTex()
{
    if (!editor_.Activo())
        return;
    const int campo = editor_.CampoConFoco();
    // CampoConFoco counts boxes from 1. Without a focused box, the search starts in field 1 at
    // caret 0.
    const int caret = campo > 0 ? area_.Cajas()[size_t(campo - 1)]->textCursor().position() : 0;
    const auto texto = dialogos_.PedirTexto(area_.Ventana(), CargarTexto(141), CargarTexto(291), estado_.TextoBuscado);
    if (!texto || texto->isEmpty())
        return;
    estado_.TextoBuscado = *texto;
    estado_.PregBusqueda = v_.NumPregActual;
    estado_.CampoBusqueda = campo > 0 ? campo : 1;
    // PosBusqueda counts from 1, so caret 0 becomes position 1. funcionB subtracts the 1 again to
    // place the selection.
    estado_.PosBusqueda = caret + 1;
    estado_.SeguirBusqueda = false;
    funcionB();
}

void OrdenesBusqueda::MenRepBus()
{
    if (!editor_.Activo() || estado_.TextoBuscado.isEmpty())
        return;
    // Moving one past the current match's start keeps it from being found again.
    ++estado_.PosBusqueda;
    funcionB();
}

void OrdenesBusqueda::funcionB()
{
    // Each pass is one search step; a match in another question shows it and looks again, and
    // the explanation window can ask for the next question.
    for (int pasos = 0; pasos < 2 * MaxPreguntasTest + 10; ++pasos) {
        if (!editor_.TestPresente())
            return;
        const ResultadoBusqueda r =
            BuscarSiguiente(estado_, editor_.RutaTestActual(), v_.NumPregActual, CamposEnPantalla());
        if (r.tipo == ResultadoBusqueda::Fallo) {
            dialogos_.Mensaje(area_.Ventana(), DescripcionError(r.error), Dialogos::Icono::Exclamacion);
            return;
        }
        if (r.tipo == ResultadoBusqueda::Fin) {
            dialogos_.Mensaje(area_.Ventana(), CargarTexto(509));
            RepetirHabilitado(false);
            return;
        }
        // BuscarSiguiente moved the match to another question. That question is shown, after the
        // user may save the current one, and the next pass searches it on screen. Declining to
        // save, or a failure to show it, ends the search.
        if (estado_.PregBusqueda != v_.NumPregActual) {
            const QString pregunta = CargarTexto(218) + QString::number(estado_.PregBusqueda) + QLatin1Char(' ') +
                                     CargarTexto(219);
            if (!editor_.GuardarSiCambiada(pregunta))
                return;
            if (!editor_.MostrarPregunta(estado_.PregBusqueda))
                return;
            continue;
        }
        // Fields 1 to 5 are boxes. For example, PosBusqueda 4 and "abc" select characters 3 to 6
        // of box CampoBusqueda.
        if (estado_.CampoBusqueda <= 5) {
            TextoLimitado *caja = area_.Cajas()[size_t(estado_.CampoBusqueda - 1)];
            caja->setFocus();
            QTextCursor c = caja->textCursor();
            c.setPosition(estado_.PosBusqueda - 1);
            c.setPosition(estado_.PosBusqueda - 1 + int(estado_.TextoBuscado.size()), QTextCursor::KeepAnchor);
            caja->setTextCursor(c);
            RepetirHabilitado(true);
            return;
        }
        // The match is in the explanation: its window shows it, and F3 there goes on. The
        // repeat command is on already, or F3 would not reach the next match in the window.
        RepetirHabilitado(true);
        estado_.SeguirBusqueda = false;
        estado_.BusquedaEnExplicacion = true;
        FrmExp dlg(dialogos_, v_.CarpetaDatos, v_.ExplicacionActual, false, area_.Cajas()[1]->font(),
                   area_.ColorTexto(), area_.Ventana());
        if (dlg.BuscarAlAbrir(estado_, [this] { return RepetirPermitido(); })) {
            dialogos_.Ejecutar(&dlg);
            // Any edit made in the window is kept as the current explanation.
            v_.ExplicacionActual = dlg.Texto();
        } else {
            // When nothing is found on opening, CampoBusqueda 7 with SeguirBusqueda set makes the
            // loop run another pass instead of returning.
            estado_.CampoBusqueda = 7;
            estado_.SeguirBusqueda = true;
        }
        estado_.BusquedaEnExplicacion = false;
        area_.Cajas()[0]->setFocus();
        if (!estado_.SeguirBusqueda)
            return;
        estado_.SeguirBusqueda = false;
    }
}

void OrdenesBusqueda::MenRee()
{
    if (!editor_.Activo())
        return;
    const int campo = editor_.CampoConFoco();
    // Taken before the dialog opens and takes the focus away from the box.
    controlActivo_ = campo > 0 ? area_.Cajas()[size_t(campo - 1)] : nullptr;
    // Reemplazar runs while the dialog is open. Only a confirmed, error-free whole-Test replace
    // returns true and closes it.
    FrmReem dlg(dialogos_, controlActivo_ != nullptr, [this](const PeticionReemplazo &p) { return Reemplazar(p); },
                area_.Ventana());
    connect(&dlg, &FrmReem::PedirAyuda, this, [this](int contexto) { area_.MostrarAyuda(contexto); });
    dialogos_.Ejecutar(&dlg);
    if (controlActivo_)
        controlActivo_->setFocus();
    else
        area_.Cajas()[0]->setFocus();
}

bool OrdenesBusqueda::Reemplazar(const PeticionReemplazo &p)
{
    // The messages belong to the replace dialog above the window: owned by the window, they
    // would leave neither active when the dialog closes.
    QWidget *padre = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : area_.Ventana();
    switch (p.ambito) {
    case PeticionReemplazo::Cuadro: {
        // Without a remembered box, a box-scope request does nothing.
        if (!controlActivo_)
            return false;
        QString texto = controlActivo_->toPlainText();
        const Reemplazo r = ReemplazarEnCuadro(texto, p.opciones);
        if (r == Reemplazo::NoEncontrado)
            dialogos_.Mensaje(padre, CargarTexto(145));
        else if (r == Reemplazo::DemasiadoLargo)
            dialogos_.Mensaje(padre, CargarTexto(TextoReemplazoLargo), Dialogos::Icono::Exclamacion);
        else
            CambiarTexto(controlActivo_, texto);
        // The box and question scopes always return false, so the dialog stays open for another
        // replace.
        return false;
    }
    case PeticionReemplazo::Pregunta: {
        CamposPregunta campos = CamposEnPantalla();
        const Reemplazo r = ReemplazarEnPregunta(campos, p.opciones, false);
        if (r == Reemplazo::NoEncontrado) {
            dialogos_.Mensaje(padre, CargarTexto(145));
            return false;
        }
        // Any result except NoEncontrado puts the fields back on screen, including the one that
        // also warns that a text got too long.
        PonerEnPantalla(campos);
        if (r == Reemplazo::DemasiadoLargo)
            dialogos_.Mensaje(padre, CargarTexto(TextoReemplazoLargo), Dialogos::Icono::Exclamacion);
        return false;
    }
    case PeticionReemplazo::Test:
        break;
    }
    // Any answer other than Si cancels and keeps the dialog open.
    if (dialogos_.Preguntar(padre, CargarTexto(51), Dialogos::Botones::SiNo, Dialogos::Icono::Informacion) !=
        Dialogos::Respuesta::Si)
        return false;
    if (!editor_.TestPresente())
        return false;
    // The on-screen fields go in as they are, and they are put back on screen only when
    // r.pantallaCambiada says they changed.
    CamposPregunta campos = CamposEnPantalla();
    ResultadoReemplazoTest r;
    {
        RelojDeArena reloj;
        r = ReemplazarEnTest(editor_.RutaTestActual(), v_.NumPregActual, campos, p.opciones);
    }
    if (r.error != 0) {
        dialogos_.Mensaje(padre, CargarTexto(41) + QLatin1Char('\r') + DescripcionError(r.error),
                          Dialogos::Icono::Exclamacion);
        return false;
    }
    if (r.pantallaCambiada)
        PonerEnPantalla(campos);
    // For example, with a replacement made and long fields {2, 5}, the message is text 146, a
    // blank line, then the long-fields text listing "2, 5". With nothing replaced, only the
    // long-fields text is shown.
    QString mensaje = CargarTexto(r.reemplazado ? 146 : 145);
    if (!r.largas.isEmpty())
        mensaje = (r.reemplazado ? mensaje + QStringLiteral("\r\r") : QString()) +
                  CargarTexto(TextoCamposLargosSinCambiar).arg(ListaDeNumeros(r.largas));
    dialogos_.Mensaje(padre, mensaje);
    // True, and so the dialog closes, even when nothing was found to replace.
    return true;
}
