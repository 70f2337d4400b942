// The practice run in the question area of the main window.
#include "frmpr.h"

#include "catalogo.h"
#include "colores.h"
#include "dialogos.h"
#include "editortest.h"
#include "archivos.h"
#include "frmcuates.h"
#include "archivotest.h"
#include "frmexp.h"
#include "frmhis.h"
#include "frmrejilla.h"
#include "resultados.h"
#include "rutas.h"
#include "textolimitado.h"
#include "variables.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

void FrmPr::MenSes()
{
    // A new run starts with no last Test; a cancelled choice leaves TestActual empty and starts
    // nothing.
    v_.UltimoTest.clear();
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, this, CargarTexto(79), QStringLiteral("*.prg"),
                                      v_.CarpetaDatos);
    if (!v_.TestActual.isEmpty())
        EmpezarPractica(0);
}

void FrmPr::MenConSes()
{
    v_.TestActual = frmCuaTes::Elegir(dialogos_, this, CargarTexto(40), QStringLiteral("*.prg"),
                                      v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    // A negative question count is taken as 0 before the stored mark is read.
    const int n = ArchivoTest(sesion_.RutaTest(v_.TestActual)).NumPreguntas();
    // The run starts from one less than the stored mark, where a fresh run starts from 0.
    EmpezarPractica(LeerMarcaContinuar(v_.CarpetaDatos, v_.TestActual, std::max(0, n)) - 1);
}

void FrmPr::MostrarBotonesRespuesta()
{
    MostrarCuadros();
    for (QPushButton *b : cmdabcd_) {
        b->show();
        b->setEnabled(true);
    }
}

void FrmPr::EmpezarPractica(int desde)
{
    MostrarBotonesRespuesta();
    // The per-run fields are reset next; estado_ is set before the first question, because
    // Responder ignores answers while the state is idle.
    sesion_.Empezar(desde);
    respuestas_.clear();
    repasoFalladas_ = false;
    indiceRepaso_ = 0;
    respondida_ = false;
    StbBarMen_->setText(LineaPregunta(79, v_.TestActual));
    estado_ = Practica;
    SacarNuevaPreg();
}

void FrmPr::PonerPregunta()
{
    const auto &p = sesion_.pantalla();
    TxbPe_->setPlainText(p.pregunta);
    // Exactly four answer boxes are filled from the session's screen, in button order.
    for (size_t i = 0; i < 4; ++i)
        TxbRe_[i]->setPlainText(p.respuestas[i]);
}

void FrmPr::SacarNuevaPreg()
{
    // The weakest-first run takes its own path through SacarPregDebil, which hides the same
    // buttons itself.
    if (practicaDebiles_) {
        SacarPregDebil();
        return;
    }
    // The Next and explanation buttons stay hidden until the question has been answered.
    CmdSiguienteP_->setEnabled(false);
    CmdSiguienteP_->hide();
    cmdExp_->setEnabled(false);
    cmdExp_->hide();

    switch (sesion_.SacarNuevaPreg()) {
    case SesionPractica::Paso::Pregunta:
        MostrarEstado();
        PonerPregunta();
        break;
    case SesionPractica::Paso::FinDelTest:
        // The summary is added only when something was answered, so an empty run gets the bare end
        // text.
        dialogos_.Mensaje(this, v_.NumContestadas > 0 ? CargarTexto(14) + QLatin1Char('\r') +
                                                            ResumenEjecucion(v_.NumContestadas, v_.NumFalladas)
                                                      : CargarTexto(14));
        TerminarPractica();
        break;
    case SesionPractica::Paso::TestDesaparecido:
        // Another program removed the Test: nothing is recorded under a name that is gone.
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
        VolverAInactivo();
        break;
    case SesionPractica::Paso::ErrorLectura:
        // A read error ends the program through the dialog helper rather than going back to idle.
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(sesion_.error(), v_.TestActual));
        break;
    }
}

void FrmPr::Responder(int i)
{
    // Answers are ignored while editing, while idle, and once the current question already has
    // one.
    if (editor_->Activo() || estado_ == Inactivo || respondida_)
        return;
    // Only 0 to 3 with a visible button is accepted, so a stray key during another look does
    // nothing.
    if (i < 0 || i > 3 || !cmdabcd_[size_t(i)]->isVisible())
        return;
    // Taken before the message box opens, so a second key press cannot answer twice.
    respondida_ = true;
    // The chosen button turns red and the correct one blue; when they are the same, for example i
    // = 1 with PosCorrecta = 2, blue paints over red.
    ColorBoton(cmdabcd_[size_t(i)], Qt::red);
    // PosCorrecta counts from 1, so 1 is button A and 4 is button D.
    ColorBoton(cmdabcd_[size_t(v_.PosCorrecta - 1)], Qt::blue);

    const bool acierto = sesion_.EsCorrecta(i);
    // The answer is recorded against NumPregActual minus 1.
    respuestas_.push_back({v_.NumPregActual - 1, acierto});
    if (!v_.SonidoDesactivado)
        sonido_.Reproducir(RutaEnCarpeta(v_.CarpetaDatos,
                                         acierto ? QStringLiteral("Sabelot1.wav") : QStringLiteral("Sabelot2.wav")));
    if (acierto) {
        dialogos_.Mensaje(this, CargarTexto(4));
    } else {
        static const char *const letras[] = {"A", "B", "C", "D"};
        dialogos_.Mensaje(this, CargarTexto(5) + QLatin1Char(' ') +
                                    QString::fromLatin1(letras[v_.PosCorrecta - 1]));
        // During a review a wrong answer is not noted as a new failure.
        if (!repasoFalladas_)
            sesion_.AnotarFallo();
    }

    if (repasoFalladas_) {
        // The last one too: its explanation can still be read; Siguiente ends the review.
        TrasResponder();
        return;
    }
    // In a normal run the answer is counted only after the buttons are set up; in a review nothing
    // is counted.
    TrasResponder();
    sesion_.AnotarContestada();
}

void FrmPr::TrasResponder()
{
    CmdSiguienteP_->show();
    CmdSiguienteP_->setEnabled(true);
    cmdExp_->show();
    cmdExp_->setEnabled(true);
    // TrasResponder sets respondida_ again, so the guard in Responder holds however the answer
    // arrived.
    respondida_ = true;
    CmdSiguienteP_->setFocus();
}

void FrmPr::CmdSiguienteP()
{
    // A Next key pressed while the button is hidden, that is before an answer, does nothing.
    if (!CmdSiguienteP_->isVisible())
        return;
    respondida_ = false;
    BotonesVerdes();
    if (estado_ == Practica) {
        SacarNuevaPreg();
    } else if (estado_ == RepasoFallos) {
        // More questions remain while indiceRepaso_ is below the number of failures; otherwise the
        // end message is shown and the review is recorded.
        if (indiceRepaso_ < v_.NumFalladas) {
            SacarPregFalladas();
        } else {
            dialogos_.Mensaje(this, CargarTexto(14));
            indiceRepaso_ = 0;
            TerminarRepaso();
        }
    }
}

void FrmPr::SacarPregFalladas()
{
    CmdSiguienteP_->setEnabled(false);
    CmdSiguienteP_->hide();
    cmdExp_->setEnabled(false);
    cmdExp_->hide();
    switch (sesion_.SacarPregFalladas(indiceRepaso_)) {
    case SesionPractica::Paso::Pregunta:
        MostrarEstado();
        PonerPregunta();
        break;
    case SesionPractica::Paso::ErrorLectura:
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(sesion_.error(), v_.UltimoTest));
        break;
    default:
        // Removed by another program during the review.
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + v_.UltimoTest);
        VolverAInactivo();
        break;
    }
}

void FrmPr::CmdExp()
{
    // While the editor is active, the same button opens the editor's explanation instead.
    if (editor_->Activo()) {
        editor_->CmdExp();
        return;
    }
    // The explanation uses the first answer box's font and the text colour from the appearance
    // settings.
    FrmExp dlg(dialogos_, v_.CarpetaDatos, v_.ExplicacionActual, true, TxbRe_[0]->font(),
               ColorDesdeEntero(apariencia_.ColorTexto), this);
    dialogos_.Ejecutar(&dlg);
    TxbPe_->setFocus();
}

void FrmPr::VolverAInactivo()
{
    // The panel is not refreshed here; callers that want it shown call RefrescarPanel afterwards.
    practicaDebiles_ = false;
    estado_ = Inactivo;
    OcultarCuadros();
    respondida_ = false;
    CmdSiguienteP_->setEnabled(false);
    CmdSiguienteP_->hide();
    cmdExp_->setEnabled(false);
    cmdExp_->hide();
    StbBarMen_->setText(CargarTexto(351));
}

void FrmPr::TerminarPractica()
{
    // A run with nothing answered is not recorded at all.
    if (v_.NumContestadas == 0) {
        VolverAInactivo();
        return;
    }
    Ejecucion e;
    e.test = v_.UltimoTest;
    e.numPregActual = v_.NumPregActual;
    e.contestadas = v_.NumContestadas;
    e.falladas = v_.NumFalladas;
    e.listaFalladas = v_.Falladas;
    e.momento = QDateTime::currentDateTime();
    // The answers are moved into the record, and the member is then cleared so that it is empty
    // for the next run.
    e.respuestas = std::move(respuestas_);
    respuestas_.clear();
    // The weakest-first run is out of order: "Continuar" keeps its place in the Test.
    e.ordinaria = !practicaDebiles_;
    practicaDebiles_ = false;
    VolverAInactivo();
    // Recorded without a word: the statistics show it.
    if (const auto fallo = RegistrarEjecucion(v_.CarpetaDatos, e))
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(fallo->error, fallo->archivo));
    RefrescarPanel();
}

void FrmPr::MenRepFal()
{
    bool existe = false;
    int error = 0;
    const QList<QStringList> filas = LeerRejilla(v_.CarpetaDatos, &existe, &error);
    if (error != 0 || !existe) {
        // A missing grid file is reported with the fixed code 53 rather than a read error.
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(existe ? error : 53, QStringLiteral("Rejilla.dio")));
        return;
    }
    FrmRejilla dlg(filas, this);
    // A cancelled or empty choice leaves no last Test.
    if (dialogos_.Ejecutar(&dlg) != QDialog::Accepted || dlg.Elegida().isEmpty()) {
        v_.UltimoTest.clear();
        return;
    }
    EmpezarRepaso(dlg.Elegida());
}

void FrmPr::EmpezarRepaso(const QStringList &fila)
{
    // The row must hold at least five fields: the Test name at 0, the answered count at 1 and the
    // failed count at 4.
    v_.TestActual = fila[0];
    v_.UltimoTest = v_.TestActual;
    v_.NumContestadas = NumeroDeCampo(fila[1]);
    v_.NumFalladas = NumeroDeCampo(fila[4]);
    v_.GraficoDeRejilla = true;
    v_.Falladas.clear();

    ArchivoTest test(sesion_.RutaTest(v_.TestActual));
    if (!test.Existe()) {
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
        // A Test that is gone gives a message and leaves the run state as it was, apart from the
        // fields set above.
        return;
    }
    if (v_.NumFalladas > 0) {
        // Only the failures that still name a question of the Test are asked.
        v_.Falladas = LeerFalladas(v_.CarpetaDatos, v_.TestActual, v_.NumFalladas,
                                   std::max(0, test.NumPreguntas()));
        // The count shrinks to the failures that were kept; for example, a row saying 5 with 3
        // questions still valid gives a review of 3.
        v_.NumFalladas = int(v_.Falladas.size());
    }
    if (v_.NumFalladas == 0) {
        dialogos_.Mensaje(this, CargarTexto(50));
        return;
    }
    MostrarBotonesRespuesta();
    respuestas_.clear();
    practicaDebiles_ = false;
    repasoFalladas_ = true;
    indiceRepaso_ = 0;
    respondida_ = false;
    // The state is set before the first failed question is taken, so Responder and CmdSiguienteP
    // follow the review path.
    estado_ = RepasoFallos;
    SacarPregFalladas();
}

void FrmPr::MenHis()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, this, CargarTexto(86), QStringLiteral("*.loo"),
                                      v_.CarpetaDatos);
    if (!v_.TestActual.isEmpty())
        FrmHis::Mostrar(v_, dialogos_, this);
}

void FrmPr::CmdSalir()
{
    // Estado() is used so that an active editor counts as Edicion, whatever estado_ holds.
    switch (Estado()) {
    case Inactivo:
        Salir();
        break;
    case Practica:
        TerminarPractica();
        break;
    case TestNuevo:
    case Edicion:
        editor_->Salir();
        break;
    case RepasoFallos:
        TerminarRepaso();
        break;
    // Any other state goes straight back to the idle look without recording anything.
    default:
        VolverAInactivo();
        break;
    }
}
