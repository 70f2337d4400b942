/*
 * Edit mode over a Test file: EditorTest reads and writes one question at a time through
 * ArchivoTest and the save and delete helpers, and shows it in the five boxes that AreaPregunta
 * lends. Its state is shared through Variables: TestActual names the file inside CarpetaDatos,
 * NumPregActual is the question on screen counted from 1, and ExplicacionActual holds that
 * question's explanation, which has no box of its own. Editing starts in Editar, reached from
 * MenModPre, EditarTest or MenCT. Editar sets activo_ and the editing look, and Salir undoes both.
 * The moving commands check activo_ and that the file is still there, then offer the screen for
 * saving through GuardarSiCambiada before NumPregActual changes. The Edit menu, the macros and the
 * spell check act on whichever box holds the focus.
 */
#include "editortest.h"

#include "archivos.h"
#include "archivotest.h"
#include "areapregunta.h"
#include "catalogo.h"
#include "teclas.h"
#include "dialogos.h"
#include "edicion.h"
#include "errores.h"
#include "frmcuates.h"
#include "frmexp.h"
#include "frmimpbox.h"
#include "frmmac.h"
#include "ortografia.h"
#include "resultados.h"
#include "rutas.h"
#include "textolimitado.h"
#include "variables.h"
#include "verificacion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

// Menu items that HabilitarEdicion switches on and off together; MenRepBus is not among them and
// is only ever switched off, when editing ends.
const char *const kItemsEdicion[] = {"MenEdnDes", "MenEdnCia", "MenEdnCor", "MenEdnPar", "MenEdnEar",
                                     "MenEdnStd", "MenBusTex", "MenRee",    "MenSupPreEnEdi",
                                     "MenSalPre", "MenIns",    "MenVerOrt"};

// Status line of edit mode: text 157, four spaces, text 82 and the file name with its last four
// characters cut, so "Historia.prg" shows as "Historia"; a name shorter than four characters shows
// nothing, since the length is clamped at 0.
QString LineaEdicion(const QString &archivo)
{
    return CargarTexto(157) + QStringLiteral("    ") + CargarTexto(82) + QLatin1Char(' ') +
           archivo.left(std::max<qsizetype>(0, archivo.size() - 4));
}

}  // namespace

EditorTest::EditorTest(Variables &v, Dialogos &dialogos, AreaPregunta &area, QObject *padre)
    : QObject(padre), v_(v), dialogos_(dialogos), area_(area)
{
}

EditorTest::~EditorTest() = default;

// Adds text 67 and the question number to the edit line, so question 3 of "Historia.prg" ends in
// "Historia", three spaces, text 67 and "3".
QString EditorTest::TextoEstado() const
{
    return LineaEdicion(v_.TestActual) + QStringLiteral("   ") + CargarTexto(67) + QString::number(v_.NumPregActual);
}

QString EditorTest::RutaTestActual() const
{
    return RutaEnCarpeta(v_.CarpetaDatos, v_.TestActual);
}

// Field i of the record takes box i in the order of Cajas (question, then A to D); the explanation
// comes from ExplicacionActual because no box shows it.
RegPregunta EditorTest::Pantalla() const
{
    const auto cajas = area_.Cajas();
    RegPregunta r;
    for (int i = 0; i < 5; ++i)
        r.Campo(i) = cajas[size_t(i)]->toPlainText();
    r.Explicacion = v_.ExplicacionActual;
    return r;
}

// Inverse of Pantalla; it also replaces ExplicacionActual, so a later CmdExp edits the explanation
// of the question just shown.
void EditorTest::PonerPantalla(const RegPregunta &r)
{
    const auto cajas = area_.Cajas();
    for (int i = 0; i < 5; ++i)
        cajas[size_t(i)]->setPlainText(r.Campo(i));
    v_.ExplicacionActual = r.Explicacion;
}

bool EditorTest::TestPresente()
{
    if (ExisteEnCarpeta(v_.CarpetaDatos, v_.TestActual))
        return true;
    // Removed by another program while it is edited: the user keeps what is typed on screen
    // (it can still be copied) instead of the program ending under it.
    dialogos_.Mensaje(area_.Ventana(), CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
    // The question box gets the focus back, so the user can go on copying what is on screen.
    area_.Cajas()[0]->setFocus();
    return false;
}

// Shows text 41, a line break and the description of the error code, then returns the focus to the
// question box.
void EditorTest::AvisarFalloEscritura(int error)
{
    dialogos_.Mensaje(area_.Ventana(), CargarTexto(41) + QLatin1Char('\r') + DescripcionError(error));
    area_.Cajas()[0]->setFocus();
}

// Reads question NumPregActual and puts it on screen; the status line is left to the callers.
// Example: a new Test with 0 questions fails the read, NumPreguntas gives 0 and a blank record is
// shown instead of an error.
bool EditorTest::MostrarPreguntaEditada()
{
    ArchivoTest test(RutaTestActual());
    const auto reg = test.Leer(v_.NumPregActual);
    // A Test without questions shows one empty question, stored when it is saved.
    if (!reg && test.NumPreguntas() != 0) {
        // On a failed read the boxes keep what they had.
        AvisarFalloEscritura(test.Error());
        return false;
    }
    PonerPantalla(reg ? ParaPantalla(*reg) : RegPregunta());
    return true;
}

// NumPregActual moves to n before the read, so it stays at n and the status line shows n even when
// the read fails.
bool EditorTest::MostrarPregunta(int n)
{
    v_.NumPregActual = n;
    const bool hecho = MostrarPreguntaEditada();
    area_.PonerLineaEstado(TextoEstado());
    return hecho;
}

// Returns true when the caller may move on: nothing changed, the user declined to save (the
// changes are dropped), or the save worked. A question that cannot be read compares as an empty
// record, so a blank screen over it counts as unchanged.
bool EditorTest::GuardarSiCambiada(const QString &pregunta)
{
    ArchivoTest test(RutaTestActual());
    const RegPregunta guardada = test.Leer(v_.NumPregActual).value_or(RegPregunta());
    const RegPregunta pantalla = Pantalla();
    if (!PreguntaCambiada(guardada, pantalla))
        return true;
    // A double quote in any box blocks both the save and the move until the user removes it.
    if (TieneComillas(pantalla)) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(153));
        area_.Cajas()[0]->setFocus();
        return false;
    }
    // With no question given, the question asked is "¿", text 46 and "?".
    const QString texto = pregunta.isEmpty() ? QStringLiteral("¿") + CargarTexto(46) + QLatin1Char('?') : pregunta;
    // Any answer but Sí drops the changes and still lets the move happen.
    if (dialogos_.Preguntar(area_.Ventana(), texto, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return true;
    if (const auto fallo = GuardarPregunta(RutaTestActual(), v_.NumPregActual, pantalla)) {
        AvisarFalloEscritura(fallo->error);
        return false;
    }
    return true;
}

// With si false the five boxes also become read-only, so nothing can be typed outside edit mode.
void EditorTest::HabilitarEdicion(bool si)
{
    for (const char *n : kItemsEdicion)
        area_.Accion(QString::fromLatin1(n))->setEnabled(si);
    if (!si)
        area_.Accion(QStringLiteral("MenRepBus"))->setEnabled(false);
    for (TextoLimitado *t : area_.Cajas())
        t->setReadOnly(!si);
}

void EditorTest::MenModPre()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, area_.Ventana(), CargarTexto(157), QStringLiteral("*.prg"),
                                      v_.CarpetaDatos);
    // An empty name means no Test was chosen: editing does not start and TestActual stays empty.
    if (v_.TestActual.isEmpty())
        return;
    Editar();
}

void EditorTest::EditarTest(const QString &test)
{
    v_.TestActual = test;
    Editar();
}

// Needs TestActual set. A missing file ends the program. Otherwise the order is: active flag,
// question 1, editing look, menus, status line without a number, then the question and the focus.
void EditorTest::Editar()
{
    if (ComprobarArchivo(v_, v_.TestActual) != Comprobacion::Presente) {
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFalta(v_.TestActual));
        return;
    }
    // A Test without questions is edited as a new one: one blank question to write in.
    if (const auto fallo = PrepararTestParaEditar(RutaTestActual())) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(41) + QLatin1Char('\r') + DescripcionError(fallo->error));
        return;
    }
    activo_ = true;
    v_.NumPregActual = 1;
    area_.AspectoEdicion();
    HabilitarEdicion(true);
    area_.Accion(QStringLiteral("MenEdn"))->setEnabled(true);
    area_.PonerLineaEstado(LineaEdicion(v_.TestActual));
    MostrarPreguntaEditada();
    area_.Cajas()[0]->setFocus();
}

// Example with cuenta 10: on question 4 the screen is offered for saving and question 5 is shown;
// on question 10 a new question at the end is offered if the Test is below MaxPreguntasTest, else
// text 38 is shown.
void EditorTest::CmdSeguir()
{
    if (!activo_ || !TestPresente())
        return;
    ArchivoTest test(RutaTestActual());
    const int cuenta = test.NumPreguntas();
    // A negative count means the file could not be read.
    if (cuenta < 0) {
        AvisarFalloEscritura(test.Error());
        return;
    }
    if (v_.NumPregActual < cuenta) {
        if (!GuardarSiCambiada())
            return;
        ++v_.NumPregActual;
        MostrarPreguntaEditada();
        // The number is written only while the status line still carries text 157, the edit line;
        // any other text placed there is left alone.
        if (area_.LineaEstado().contains(CargarTexto(157)))
            area_.PonerLineaEstado(TextoEstado());
        area_.Cajas()[0]->setFocus();
        return;
    }
    if (cuenta < MaxPreguntasTest)
        NuevaPreguntaAlFinal(true);
    else
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(38));
}

// The screen is offered for saving before the first-question check, so on question 1 a save can
// still happen before text 155 is shown.
void EditorTest::CmdRetroceder()
{
    if (!activo_ || !TestPresente())
        return;
    if (!GuardarSiCambiada())
        return;
    if (v_.NumPregActual > 1) {
        --v_.NumPregActual;
        MostrarPreguntaEditada();
        if (area_.LineaEstado().contains(CargarTexto(157)))
            area_.PonerLineaEstado(TextoEstado());
    } else {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(155));
    }
    area_.Cajas()[0]->setFocus();
}

void EditorTest::IrPrimeraPregunta()
{
    IrAPregunta(false);
}

void EditorTest::IrUltimaPregunta()
{
    IrAPregunta(true);
}

// The count is read before the save offer. A Test with 0 questions, or a count that fails as
// negative, makes "last" question 1 through max(1, cuenta).
void EditorTest::IrAPregunta(bool ultima)
{
    if (!activo_ || !TestPresente())
        return;
    const int cuenta = ArchivoTest(RutaTestActual()).NumPreguntas();
    if (!GuardarSiCambiada())
        return;
    MostrarPregunta(ultima ? std::max(1, cuenta) : 1);
    area_.Cajas()[0]->setFocus();
}

// A count that fails is taken as 0. A confirmation is asked (texts 241 and 242, with text 119 in
// front when reached past the last question), then the screen is offered for saving, and only then
// is a blank record written at cuenta + 1. Example: 10 questions give a new question 11, which
// becomes NumPregActual.
void EditorTest::NuevaPreguntaAlFinal(bool finDelTest)
{
    const int cuenta = std::max(0, ArchivoTest(RutaTestActual()).NumPreguntas());
    if (cuenta >= MaxPreguntasTest) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(38));
        return;
    }
    QString texto = CargarTexto(241) + QStringLiteral("\r\r") + CargarTexto(242);
    if (finDelTest)
        texto = CargarTexto(119) + QStringLiteral("\r\r") + texto;
    if (dialogos_.Preguntar(area_.Ventana(), texto, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    if (!GuardarSiCambiada())
        return;
    if (const auto fallo = GuardarPregunta(RutaTestActual(), cuenta + 1, RegPregunta())) {
        AvisarFalloEscritura(fallo->error);
        return;
    }
    // The boxes are cleared rather than reread, and the explanation is cleared with them since the
    // new record has none.
    v_.ExplicacionActual.clear();
    v_.NumPregActual = cuenta + 1;
    for (TextoLimitado *t : area_.Cajas())
        t->clear();
    area_.PonerLineaEstado(TextoEstado());
    area_.Cajas()[0]->setFocus();
}

// Saves the screen without asking and without comparing with the file, under the same double-quote
// rule as GuardarSiCambiada.
void EditorTest::MenSalPre()
{
    if (!activo_ || !TestPresente())
        return;
    const RegPregunta pantalla = Pantalla();
    if (TieneComillas(pantalla)) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(153));
        return;
    }
    if (const auto fallo = GuardarPregunta(RutaTestActual(), v_.NumPregActual, pantalla))
        AvisarFalloEscritura(fallo->error);
}

// Needs at least two questions (text 227 otherwise). The screen is not offered for saving because
// it shows the question being deleted. Deleting 1 of 5 shows the new question 1 (the former 2);
// deleting 5 of 5 shows 4.
void EditorTest::MenSupPreEnEdi()
{
    if (!activo_ || !TestPresente())
        return;
    const int cuenta = ArchivoTest(RutaTestActual()).NumPreguntas();
    if (cuenta <= 1) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(227));
        return;
    }
    if (dialogos_.Preguntar(area_.Ventana(), CargarTexto(240), Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    const int n = v_.NumPregActual;
    if (const auto fallo = SuprimirPregunta(RutaTestActual(), n)) {
        AvisarFalloEscritura(fallo->error);
        return;
    }
    MostrarPregunta(n > 1 ? n - 1 : 1);
    // The question numbers changed: results that name them no longer apply.
    if (const auto fallo = OlvidarResultados(v_.CarpetaDatos, v_.TestActual))
        FinPorResultados(fallo->error, fallo->archivo);
}

// A missing Rejilla.dio gets its own message naming that file; every other error gets the general
// opening message. Both end the program.
void EditorTest::FinPorResultados(int error, const QString &archivo)
{
    if (error == ErrorArchivo::NoEncontrado && archivo.compare(QLatin1String("Rejilla.dio"), Qt::CaseInsensitive) == 0)
        dialogos_.FinDelPrograma(area_.Ventana(), CargarTexto(33) + QStringLiteral("\rRejilla.dio\r") + CargarTexto(29));
    else
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(error, archivo));
}

// The dialog uses the font of the answer A box and the area's text colour; its text is copied back
// however the dialog closes, and reaches the file only when the question is saved.
void EditorTest::CmdExp()
{
    FrmExp dlg(dialogos_, v_.CarpetaDatos, v_.ExplicacionActual, false, area_.Cajas()[1]->font(),
               area_.ColorTexto(), area_.Ventana());
    dialogos_.Ejecutar(&dlg);
    v_.ExplicacionActual = dlg.Texto();
    area_.Cajas()[0]->setFocus();
}

// When the file is gone, the user is asked whether to leave without saving; otherwise the screen
// is offered for saving. Either refusal keeps edit mode and returns false. Leaving sets the idle
// look, switches the edit items off and writes text 351.
bool EditorTest::Salir()
{
    if (!ExisteEnCarpeta(v_.CarpetaDatos, v_.TestActual)) {
        const QString texto = CargarTexto(41) + QLatin1Char('\r') + CargarTexto(33) + QLatin1Char(' ') +
                              v_.TestActual + QStringLiteral("\r\r") + CargarTexto(TextoSalirSinGuardar);
        if (dialogos_.Preguntar(area_.Ventana(), texto, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
            return false;
    } else if (!GuardarSiCambiada()) {
        return false;
    }
    activo_ = false;
    area_.AspectoInactivo();
    HabilitarEdicion(false);
    area_.PonerLineaEstado(CargarTexto(351));
    return true;
}

// Outside edit mode the window may always close. A missing file goes through Salir, which also
// leaves edit mode; otherwise only the save is offered and edit mode stays on.
bool EditorTest::PuedeCerrar()
{
    if (!activo_)
        return true;
    if (!ExisteEnCarpeta(v_.CarpetaDatos, v_.TestActual))
        return Salir();
    return GuardarSiCambiada();
}

// The dialog returns the name without extension, and ".prg" is added once the file is made;
// TestActual holds the bare name in between and is cleared if creation fails.
void EditorTest::MenCT()
{
    const QString nombre = FrmImpBox::Pedir(dialogos_, v_.CarpetaDatos, area_.Ventana());
    v_.TestActual = nombre;
    if (nombre.isEmpty())
        return;
    if (const auto fallo = CrearTest(v_.CarpetaDatos, nombre)) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(41) + QLatin1Char(' ') + MotivoError(fallo->error));
        v_.TestActual.clear();
        return;
    }
    v_.TestActual = nombre + QStringLiteral(".prg");
    Editar();
}

// Only a Falta check ends the program here, unlike Editar, which needs Presente. Deletion needs
// Aceptar in the confirmation.
void EditorTest::MenEli()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, area_.Ventana(), CargarTexto(84), QStringLiteral("*.prg"),
                                      v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    if (ComprobarArchivo(v_, v_.TestActual) == Comprobacion::Falta) {
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFalta(v_.TestActual));
        return;
    }
    const QString pregunta = CargarTexto(30) + QLatin1Char(' ') + v_.TestActual + QLatin1Char('?');
    if (dialogos_.Preguntar(area_.Ventana(), pregunta, Dialogos::Botones::AceptarCancelar) !=
        Dialogos::Respuesta::Aceptar)
        return;
    if (const auto fallo = BorrarTest(v_.CarpetaDatos, v_.TestActual)) {
        // A failure on Rejilla.dio goes through FinPorResultados; any other failure ends the
        // program with the reason and the Test's name.
        if (fallo->archivo.compare(QLatin1String("Rejilla.dio"), Qt::CaseInsensitive) == 0)
            FinPorResultados(fallo->error, fallo->archivo);
        else
            dialogos_.FinDelPrograma(area_.Ventana(), MotivoError(fallo->error) + QLatin1Char('\r') +
                                                          v_.TestActual + QLatin1Char('\r') + CargarTexto(29));
    }
}

// Edit menu: each item acts on the box that has the focus.
QPlainTextEdit *EditorTest::CajaActiva() const
{
    // Any QPlainTextEdit with the focus counts, not only the five boxes; null when the focus is
    // elsewhere or nowhere.
    return qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
}

// Index in Cajas plus one: the answer B box is index 2 and gives 3.
int EditorTest::CampoConFoco() const
{
    const QWidget *foco = QApplication::focusWidget();
    const auto cajas = area_.Cajas();
    for (size_t i = 0; i < cajas.size(); ++i)
        if (foco == cajas[i])
            return int(i) + 1;
    return 0;
}

// With no box focused, the six clipboard and selection items are switched off; otherwise each
// follows what the box can do right now.
void EditorTest::HabilitarMenuEdicion()
{
    if (!activo_)
        return;
    QPlainTextEdit *caja = CajaActiva();
    auto poner = [this](const char *n, bool b) { area_.Accion(QString::fromLatin1(n))->setEnabled(b); };
    if (!caja) {
        for (const char *n : {"MenEdnDes", "MenEdnCia", "MenEdnCor", "MenEdnPar", "MenEdnEar", "MenEdnStd"})
            poner(n, false);
        return;
    }
    poner("MenEdnDes", caja->document()->isUndoAvailable());
    poner("MenEdnPar", !QGuiApplication::clipboard()->text().isEmpty());
    const QTextCursor c = caja->textCursor();
    const bool seleccion = c.hasSelection();
    poner("MenEdnCia", seleccion);
    poner("MenEdnCor", seleccion);
    poner("MenEdnEar", seleccion);
    // A QTextDocument counts one extra character for its closing paragraph, so "hola" has
    // characterCount 5 and a full selection of 4; when all is already selected, Select All is left
    // as it was, not switched off.
    const bool todo = seleccion && c.selectedText().size() == caja->document()->characterCount() - 1;
    if (!todo)
        poner("MenEdnStd", true);
}

// Codes as in the header; any value outside 0 to 4 selects all. Copy and cut clear the clipboard
// first, so with no selection the clipboard ends empty.
void EditorTest::EditarCaja(int orden)
{
    QPlainTextEdit *caja = CajaActiva();
    if (!caja)
        return;
    QClipboard *portapapeles = QGuiApplication::clipboard();
    switch (orden) {
    case 0:
        caja->undo();
        break;
    case 1:
        portapapeles->clear();
        if (caja->textCursor().hasSelection())
            caja->copy();
        break;
    case 2:
        portapapeles->clear();
        if (caja->textCursor().hasSelection())
            caja->cut();
        break;
    case 3:
        if (!portapapeles->text().isEmpty())
            caja->paste();
        break;
    // Deletes the selection without touching the clipboard; the edited cursor is set back on the
    // box.
    case 4: {
        QTextCursor c = caja->textCursor();
        c.removeSelectedText();
        caja->setTextCursor(c);
        break;
    }
    default:
        caja->selectAll();
        break;
    }
}

// n is 1 to 9, as from Tecla. The macros are read again on each call, and a failed read ends the
// program naming Macros.Vek. The macro goes in through the clipboard and a paste, so the clipboard
// keeps the macro text afterwards.
void EditorTest::InsertarMacro(int n)
{
    QPlainTextEdit *caja = CajaActiva();
    if (!caja) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(247));
        return;
    }
    int error = 0;
    const auto macros = LeerMacros(v_.CarpetaDatos, &error);
    if (!macros) {
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(error, QStringLiteral("Macros.Vek")));
        return;
    }
    QGuiApplication::clipboard()->setText((*macros)[size_t(n - 1)]);
    caja->paste();
}

// Help requests from the macro dialog are passed to the area's help.
void EditorTest::MenMac()
{
    int error = 0;
    const auto macros = LeerMacros(v_.CarpetaDatos, &error);
    if (!macros) {
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(error, QStringLiteral("Macros.Vek")));
        return;
    }
    FrmMac dlg(dialogos_, v_.CarpetaDatos, *macros, area_.Ventana());
    connect(&dlg, &FrmMac::PedirAyuda, this, [this](int contexto) { area_.MostrarAyuda(contexto); });
    dialogos_.Ejecutar(&dlg);
}

// Acts only while editing, with Ctrl or Alt held and the editor's buttons on screen; returns false
// for every other key so the window can handle it. Redo is taken even when no box has the focus.
bool EditorTest::Tecla(const QKeyEvent *k)
{
    if (!activo_ || !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !area_.BotonesEdicionVisibles())
        return false;
    const Teclado t = v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma;
    if (EsTecla(k, NavSiguiente, t)) {
        CmdSeguir();
        return true;
    }
    if (EsTecla(k, NavAnterior, t)) {
        CmdRetroceder();
        return true;
    }
    if (EsTecla(k, NavUltima, t)) {
        IrUltimaPregunta();
        return true;
    }
    if (EsTecla(k, NavPrimera, t)) {
        IrPrimeraPregunta();
        return true;
    }
    if (EsTecla(k, OrdenRehacer, t)) {
        if (QPlainTextEdit *caja = CajaActiva())
            caja->redo();
        return true;
    }
    // Needs Ctrl alone, with no other modifier. Qt::Key_1 minus Qt::Key_0 is 1, so Ctrl+1 inserts
    // macro 1.
    if (k->modifiers() == Qt::ControlModifier && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9) {
        InsertarMacro(k->key() - Qt::Key_0);
        return true;
    }
    return false;
}

// The dictionary is built on the first check and reused. The focused box goes as a zero-based
// field index, which is -1 when none of the five has the focus.
void EditorTest::MenVerOrt()
{
    if (!activo_)
        return;
    if (!diccionario_)
        diccionario_ = std::make_unique<DiccionarioEspanol>(v_.CarpetaDatos);
    VerificarOrtografia(dialogos_, area_.Ventana(), *diccionario_, area_.Cajas(), CampoConFoco() - 1,
                        v_.ExplicacionActual, [this](int contexto) { area_.MostrarAyuda(contexto); });
}
