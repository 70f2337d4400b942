// Edit mode: a Test changed in place, one question at a time, in the question area.
#include "frmpr.h"

#include "archivos.h"
#include "archivotest.h"
#include "catalogo.h"
#include "dialogos.h"
#include "edicion.h"
#include "errores.h"
#include "exportar.h"
#include "frmcuates.h"
#include "frmimpbox.h"
#include "frmmac.h"
#include "resultados.h"
#include "rutas.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {

const char *const kItemsEdicion[] = {"MenEdnDes", "MenEdnCia", "MenEdnCor", "MenEdnPar", "MenEdnEar",
                                     "MenEdnStd", "MenBusTex", "MenRee",    "MenSupPreEnEdi",
                                     "MenSalPre", "MenIns",    "MenVerOrt"};

}  // namespace

bool FrmPr::EnEdicion() const
{
    return estado_ == Edicion || estado_ == TestNuevo;
}

QString FrmPr::TextoEstadoEdicion() const
{
    return LineaPregunta(157, v_.TestActual) + QStringLiteral("   ") + CargarTexto(67) +
           QString::number(v_.NumPregActual);
}

QString FrmPr::RutaTestActual() const
{
    return RutaEnCarpeta(v_.CarpetaDatos, v_.TestActual);
}

RegPregunta FrmPr::Pantalla() const
{
    RegPregunta r;
    r.Pregunta = TxbPe_->toPlainText();
    r.Verdadera = TxbRe_[0]->toPlainText();
    r.Falsa1 = TxbRe_[1]->toPlainText();
    r.Falsa2 = TxbRe_[2]->toPlainText();
    r.Falsa3 = TxbRe_[3]->toPlainText();
    r.Explicacion = v_.ExplicacionActual;
    return r;
}

bool FrmPr::TestPresente()
{
    if (ExisteEnCarpeta(v_.CarpetaDatos, v_.TestActual))
        return true;
    // Removed by another program while it is edited: the user keeps what is typed on screen
    // (it can still be copied) instead of the program ending under it.
    dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
    TxbPe_->setFocus();
    return false;
}

void FrmPr::AvisarFalloEscritura(int error)
{
    dialogos_.Mensaje(this, CargarTexto(41) + QLatin1Char('\r') + DescripcionError(error));
    TxbPe_->setFocus();
}

bool FrmPr::MostrarPreguntaEditada()
{
    ArchivoTest test(RutaTestActual());
    const auto reg = test.Leer(v_.NumPregActual);
    // A Test without questions shows one empty question, stored when it is saved.
    const RegPregunta r = reg ? ParaPantalla(*reg) : RegPregunta();
    if (!reg && test.NumPreguntas() != 0) {
        AvisarFalloEscritura(test.Error());
        return false;
    }
    TxbPe_->setPlainText(r.Pregunta);
    TxbRe_[0]->setPlainText(r.Verdadera);
    TxbRe_[1]->setPlainText(r.Falsa1);
    TxbRe_[2]->setPlainText(r.Falsa2);
    TxbRe_[3]->setPlainText(r.Falsa3);
    v_.ExplicacionActual = r.Explicacion;
    return true;
}

bool FrmPr::GuardarSiCambiada()
{
    ArchivoTest test(RutaTestActual());
    const RegPregunta guardada = test.Leer(v_.NumPregActual).value_or(RegPregunta());
    const RegPregunta pantalla = Pantalla();
    if (!PreguntaCambiada(guardada, pantalla))
        return true;
    if (TieneComillas(pantalla)) {
        dialogos_.Mensaje(this, CargarTexto(153));
        TxbPe_->setFocus();
        return false;
    }
    const QString pregunta = QStringLiteral("¿") + CargarTexto(46) + QLatin1Char('?');
    if (dialogos_.Preguntar(this, pregunta, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return true;
    if (const auto fallo = GuardarPregunta(RutaTestActual(), v_.NumPregActual, pantalla)) {
        AvisarFalloEscritura(fallo->error);
        return false;
    }
    return true;
}

void FrmPr::MenModPre()
{
    if (estado_ != TestNuevo) {
        v_.TestActual.clear();
        v_.TestActual = frmCuaTes::Elegir(dialogos_, this, CargarTexto(157), QStringLiteral("*.prg"),
                                          v_.CarpetaDatos);
        if (v_.TestActual.isEmpty())
            return;
    }
    if (ComprobarArchivo(v_, v_.TestActual) != Comprobacion::Presente) {
        estado_ = Inactivo;
        dialogos_.FinDelPrograma(this, MensajeFalta(v_.TestActual));
        return;
    }
    // A Test without questions is edited as a new one: one blank question to write in.
    if (const auto fallo = PrepararTestParaEditar(RutaTestActual())) {
        estado_ = Inactivo;
        dialogos_.Mensaje(this, CargarTexto(41) + QLatin1Char('\r') + DescripcionError(fallo->error));
        return;
    }
    estado_ = Edicion;
    v_.NumPregActual = 1;
    MostrarCuadros();
    for (const char *n : kItemsEdicion)
        Accion(QString::fromLatin1(n))->setEnabled(true);
    Accion(QStringLiteral("MenEdn"))->setEnabled(true);
    for (QPushButton *b : {CmdSeguir_, CmdRetroceder_, cmdExp_}) {
        b->show();
        b->setEnabled(true);
    }
    for (QPushButton *b : cmdabcd_) {
        b->hide();
        b->setEnabled(false);
    }
    for (TextoLimitado *t : {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]})
        t->setReadOnly(false);
    StbBarMen_->setText(LineaPregunta(157, v_.TestActual));
    MostrarPreguntaEditada();
    TxbPe_->setFocus();
}

void FrmPr::CmdSeguir()
{
    if (!EnEdicion() || !TestPresente())
        return;
    ArchivoTest test(RutaTestActual());
    const int cuenta = test.NumPreguntas();
    if (cuenta < 0) {
        AvisarFalloEscritura(test.Error());
        return;
    }
    if (v_.NumPregActual < cuenta) {
        if (!GuardarSiCambiada())
            return;
        ++v_.NumPregActual;
        MostrarPreguntaEditada();
        if (StbBarMen_->text().contains(CargarTexto(157)))
            StbBarMen_->setText(TextoEstadoEdicion());
        TxbPe_->setFocus();
        return;
    }
    if (cuenta < MaxPreguntasTest)
        NuevaPreguntaAlFinal(true);
    else
        dialogos_.Mensaje(this, CargarTexto(38));
}

void FrmPr::CmdRetroceder()
{
    if (!EnEdicion() || !TestPresente())
        return;
    if (!GuardarSiCambiada())
        return;
    if (v_.NumPregActual > 1) {
        --v_.NumPregActual;
        MostrarPreguntaEditada();
        if (StbBarMen_->text().contains(CargarTexto(157)))
            StbBarMen_->setText(TextoEstadoEdicion());
    } else {
        dialogos_.Mensaje(this, CargarTexto(155));
    }
    TxbPe_->setFocus();
}

void FrmPr::IrPrimeraPregunta()
{
    IrAPregunta(false);
}

void FrmPr::IrUltimaPregunta()
{
    IrAPregunta(true);
}

void FrmPr::IrAPregunta(bool ultima)
{
    if (!EnEdicion() || !TestPresente())
        return;
    const int cuenta = ArchivoTest(RutaTestActual()).NumPreguntas();
    if (!GuardarSiCambiada())
        return;
    v_.NumPregActual = ultima ? std::max(1, cuenta) : 1;
    MostrarPreguntaEditada();
    StbBarMen_->setText(TextoEstadoEdicion());
    TxbPe_->setFocus();
}

void FrmPr::NuevaPreguntaAlFinal(bool finDelTest)
{
    const int cuenta = std::max(0, ArchivoTest(RutaTestActual()).NumPreguntas());
    if (cuenta >= MaxPreguntasTest) {
        dialogos_.Mensaje(this, CargarTexto(38));
        return;
    }
    QString texto = CargarTexto(241) + QStringLiteral("\r\r") + CargarTexto(242);
    if (finDelTest)
        texto = CargarTexto(119) + QStringLiteral("\r\r") + texto;
    if (dialogos_.Preguntar(this, texto, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    if (!GuardarSiCambiada())
        return;
    if (const auto fallo = GuardarPregunta(RutaTestActual(), cuenta + 1, RegPregunta())) {
        AvisarFalloEscritura(fallo->error);
        return;
    }
    v_.ExplicacionActual.clear();
    v_.NumPregActual = cuenta + 1;
    for (TextoLimitado *t : {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]})
        t->clear();
    StbBarMen_->setText(TextoEstadoEdicion());
    TxbPe_->setFocus();
}

void FrmPr::MenSalPre()
{
    if (!EnEdicion() || !TestPresente())
        return;
    const RegPregunta pantalla = Pantalla();
    if (TieneComillas(pantalla)) {
        dialogos_.Mensaje(this, CargarTexto(153));
        return;
    }
    if (const auto fallo = GuardarPregunta(RutaTestActual(), v_.NumPregActual, pantalla))
        AvisarFalloEscritura(fallo->error);
}

void FrmPr::MenSupPreEnEdi()
{
    if (!EnEdicion() || !TestPresente())
        return;
    const int cuenta = ArchivoTest(RutaTestActual()).NumPreguntas();
    if (cuenta <= 1) {
        dialogos_.Mensaje(this, CargarTexto(227));
        return;
    }
    if (dialogos_.Preguntar(this, CargarTexto(240), Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    const int n = v_.NumPregActual;
    if (const auto fallo = SuprimirPregunta(RutaTestActual(), n)) {
        AvisarFalloEscritura(fallo->error);
        return;
    }
    v_.NumPregActual = n > 1 ? n - 1 : 1;
    MostrarPreguntaEditada();
    StbBarMen_->setText(TextoEstadoEdicion());
    // The question numbers changed: results that name them no longer apply.
    if (const auto fallo = OlvidarResultados(v_.CarpetaDatos, v_.TestActual))
        FinPorResultados(fallo->error, fallo->archivo);
}

void FrmPr::FinPorResultados(int error, const QString &archivo)
{
    if (error == ErrorArchivo::NoEncontrado && archivo.compare(QLatin1String("Rejilla.dio"), Qt::CaseInsensitive) == 0)
        dialogos_.FinDelPrograma(this, CargarTexto(33) + QStringLiteral("\rRejilla.dio\r") + CargarTexto(29));
    else
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(error, archivo));
}

bool FrmPr::SalirDeEdicion()
{
    if (!ExisteEnCarpeta(v_.CarpetaDatos, v_.TestActual)) {
        const QString texto = CargarTexto(41) + QLatin1Char('\r') + CargarTexto(33) + QLatin1Char(' ') +
                              v_.TestActual + QStringLiteral("\r\r") + CargarTexto(TextoSalirSinGuardar);
        if (dialogos_.Preguntar(this, texto, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
            return false;
    } else if (!GuardarSiCambiada()) {
        return false;
    }
    OcultarCuadros();
    for (const char *n : kItemsEdicion)
        Accion(QString::fromLatin1(n))->setEnabled(false);
    Accion(QStringLiteral("MenRepBus"))->setEnabled(false);
    for (TextoLimitado *t : {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]})
        t->setReadOnly(true);
    estado_ = Inactivo;
    StbBarMen_->setText(CargarTexto(351));
    return true;
}

void FrmPr::MenCT()
{
    const QString nombre = FrmImpBox::Pedir(dialogos_, v_.CarpetaDatos, this);
    v_.TestActual = nombre;
    if (nombre.isEmpty())
        return;
    if (const auto fallo = CrearTest(v_.CarpetaDatos, nombre)) {
        dialogos_.Mensaje(this, CargarTexto(41) + QLatin1Char(' ') + MotivoError(fallo->error));
        v_.TestActual.clear();
        return;
    }
    v_.TestActual = nombre + QStringLiteral(".prg");
    estado_ = TestNuevo;
    MenModPre();
}

void FrmPr::MenEli()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, this, CargarTexto(84), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    if (ComprobarArchivo(v_, v_.TestActual) == Comprobacion::Falta) {
        dialogos_.FinDelPrograma(this, MensajeFalta(v_.TestActual));
        return;
    }
    const QString pregunta = CargarTexto(30) + QLatin1Char(' ') + v_.TestActual + QLatin1Char('?');
    if (dialogos_.Preguntar(this, pregunta, Dialogos::Botones::AceptarCancelar) != Dialogos::Respuesta::Aceptar)
        return;
    if (const auto fallo = BorrarTest(v_.CarpetaDatos, v_.TestActual)) {
        if (fallo->archivo.compare(QLatin1String("Rejilla.dio"), Qt::CaseInsensitive) == 0)
            FinPorResultados(fallo->error, fallo->archivo);
        else
            dialogos_.FinDelPrograma(this, MotivoError(fallo->error) + QLatin1Char('\r') + v_.TestActual +
                                               QLatin1Char('\r') + CargarTexto(29));
    }
}

// Edit menu: each item acts on the box that has the focus.
QPlainTextEdit *FrmPr::CajaActiva() const
{
    return qobject_cast<QPlainTextEdit *>(focusWidget());
}

void FrmPr::HabilitarMenuEdicion()
{
    if (!EnEdicion())
        return;
    QPlainTextEdit *caja = CajaActiva();
    auto poner = [this](const char *n, bool b) { Accion(QString::fromLatin1(n))->setEnabled(b); };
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
    const bool todo = seleccion && c.selectedText().size() == caja->document()->characterCount() - 1;
    if (!todo)
        poner("MenEdnStd", true);
}

void FrmPr::EditarCaja(int orden)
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

void FrmPr::InsertarMacro(int n)
{
    QPlainTextEdit *caja = CajaActiva();
    if (!caja) {
        dialogos_.Mensaje(this, CargarTexto(247));
        return;
    }
    int error = 0;
    const auto macros = LeerMacros(v_.CarpetaDatos, &error);
    if (!macros) {
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(error, QStringLiteral("Macros.Vek")));
        return;
    }
    QGuiApplication::clipboard()->setText((*macros)[size_t(n - 1)]);
    caja->paste();
}

void FrmPr::ComandoOculto()
{
    // A student must not reach a file dialog or the word processor through it.
    if (!v_.ModoProfesor)
        return;
    const QString prompt = QStringLiteral("Abrir una copia de seguridad (*.cig)\nen el procesador de textos.\n\n") +
                           CargarTexto(238);
    const auto codigo = dialogos_.PedirTexto(this, QStringLiteral("SABELOTÍN"), prompt, QString());
    if (!codigo || *codigo != CodigoOculto())
        return;
    exportar_->AbrirCopiaEnProcesador();
}

QString FrmPr::CodigoOculto() const
{
    almacen_.beginGroup(GrupoConfiguracion());
    const QString c = almacen_.value(QStringLiteral("CodigoOculto"), QStringLiteral("K7")).toString();
    almacen_.endGroup();
    return c;
}

void FrmPr::MenMac()
{
    int error = 0;
    const auto macros = LeerMacros(v_.CarpetaDatos, &error);
    if (!macros) {
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(error, QStringLiteral("Macros.Vek")));
        return;
    }
    FrmMac dlg(dialogos_, v_.CarpetaDatos, *macros, this);
    connect(&dlg, &FrmMac::PedirAyuda, this, [this](int contexto) {
        if (AbrirAyuda())
            ayuda_->MostrarTema(contexto);
    });
    dialogos_.Ejecutar(&dlg);
}
