/*
 * Runs practice on the question area, moving between the Inactivo, Practica and RepasoFallos
 * states. Menu and panel commands pick a Test and call EmpezarPractica or EmpezarRepaso. These
 * reset the per-run fields and ask SesionPractica for the first question. Each answer goes through
 * Responder, and CmdSiguienteP fetches the next question until the session reports the end. Counts
 * and failed questions live in the shared Variables, while each answer is also kept in respuestas_
 * for RegistrarEjecucion or RegistrarRepaso. Ending a run returns the area to Inactivo first, then
 * records it and calls the AlTerminar callback; a practice with no answered question is neither
 * recorded nor notified.
 */
#include "practicaenarea.h"

#include "archivos.h"
#include "archivotest.h"
#include "areapregunta.h"
#include "catalogo.h"
#include "dialogos.h"
#include "frmcuates.h"
#include "frmexp.h"
#include "frmhis.h"
#include "frmrejilla.h"
#include "resultados.h"
#include "rutas.h"
#include "variables.h"

#include <QColor>
#include <QDateTime>
#include <QFont>

PracticaEnArea::PracticaEnArea(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, AreaPregunta &area,
                               QObject *padre)
    : v_(v), dialogos_(dialogos), area_(area), sesion_(v, azar), sonido_(padre)
{
}

QString PracticaEnArea::LineaPregunta(int textoInicial, const QString &archivo)
{
    // Drops the last four characters, the extension: "Historia.prg" gives "Historia"; a name
    // shorter than four characters gives an empty name rather than a negative count.
    return CargarTexto(textoInicial) + QStringLiteral("    ") + CargarTexto(82) + QLatin1Char(' ') +
           archivo.left(std::max<qsizetype>(0, archivo.size() - 4));
}

void PracticaEnArea::MostrarEstado()
{
    const QString n = QString::number(v_.NumPregActual);
    // Only the two running states write a line; in Inactivo the status line keeps what
    // VolverAInactivo put there. Practice names TestActual and the review names UltimoTest, each
    // followed by the current number and the session's total.
    if (estado_ == Practica)
        area_.PonerLineaEstado(LineaPregunta(79, v_.TestActual) + QStringLiteral("   ") + CargarTexto(67) + n +
                               CargarTexto(TextoDeTotal) + QString::number(sesion_.TotalPreguntas()));
    else if (estado_ == RepasoFallos)
        area_.PonerLineaEstado(LineaPregunta(80, v_.UltimoTest) + QStringLiteral("   ") + CargarTexto(67) + n +
                               CargarTexto(TextoDeTotal) + QString::number(sesion_.TotalPreguntas()));
}

void PracticaEnArea::MenSes()
{
    // Both names are cleared before the chooser opens, so a cancelled choice leaves no Test
    // selected and no earlier review name behind.
    v_.UltimoTest.clear();
    v_.TestActual.clear();
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, area_.Ventana(), CargarTexto(79), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (!v_.TestActual.isEmpty())
        EmpezarPractica(0);
}

void PracticaEnArea::MenConSes()
{
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, area_.Ventana(), CargarTexto(40), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (!v_.TestActual.isEmpty())
        Continuar(v_.TestActual);
}

void PracticaEnArea::Practicar(const QString &test)
{
    v_.UltimoTest.clear();
    v_.TestActual = test;
    EmpezarPractica(0);
}

void PracticaEnArea::Continuar(const QString &test)
{
    v_.TestActual = test;
    // The question count bounds the stored mark; a negative count from the Test file is passed as
    // 0.
    const int n = ArchivoTest(sesion_.RutaTest(test)).NumPreguntas();
    EmpezarPractica(LeerMarcaContinuar(v_.CarpetaDatos, test, std::max(0, n)) - 1);
}

void PracticaEnArea::EmpezarPractica(int desde)
{
    area_.AspectoPractica();
    sesion_.Empezar(desde);
    // Answers, review flag, review index and answered flag are reset so nothing of an earlier run
    // or review reaches this one's record.
    respuestas_.clear();
    repasoFalladas_ = false;
    indiceRepaso_ = 0;
    respondida_ = false;
    area_.PonerLineaEstado(LineaPregunta(79, v_.TestActual));
    // Set before SacarNuevaPreg, whose MostrarEstado call reads it to build the status line.
    estado_ = Practica;
    SacarNuevaPreg();
}

void PracticaEnArea::PonerPregunta()
{
    const auto &p = sesion_.pantalla();
    area_.PonerPregunta(p.pregunta, p.respuestas);
}

void PracticaEnArea::SacarNuevaPreg()
{
    // A weakest-first run keeps estado_ at Practica, so CmdSiguienteP also comes through here and
    // is sent to the weakest-first list.
    if (practicaDebiles_) {
        SacarPregDebil();
        return;
    }
    // Siguiente stays hidden until the new question is answered.
    area_.MostrarSiguiente(false);
    switch (sesion_.SacarNuevaPreg()) {
    case SesionPractica::Paso::Pregunta:
        MostrarEstado();
        PonerPregunta();
        break;
    case SesionPractica::Paso::FinDelTest:
        // The summary is added only when something was answered; with no answers TerminarPractica
        // records nothing.
        dialogos_.Mensaje(area_.Ventana(), v_.NumContestadas > 0
                                               ? CargarTexto(14) + QLatin1Char('\r') +
                                                     ResumenEjecucion(v_.NumContestadas, v_.NumFalladas)
                                               : CargarTexto(14));
        TerminarPractica();
        break;
    case SesionPractica::Paso::TestDesaparecido:
        // Another program removed the Test: nothing is recorded under a name that is gone.
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
        VolverAInactivo();
        break;
    case SesionPractica::Paso::ErrorLectura:
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(sesion_.error(), v_.TestActual));
        break;
    }
}

void PracticaEnArea::Responder(int i)
{
    // Ignored while inactive, after an answer, or for an answer slot the area does not show.
    if (estado_ == Inactivo || respondida_ || !area_.RespuestaVisible(i))
        return;
    // Taken before the message box opens, so a second key press cannot answer twice.
    respondida_ = true;
    // PosCorrecta is one-based and the area's index zero-based: a PosCorrecta of 3 marks slot 2 as
    // correct.
    area_.MarcarRespuesta(i, v_.PosCorrecta - 1);

    const bool acierto = sesion_.EsCorrecta(i);
    // Review answers are kept too, with NumPregActual less one, so the questions' history sees
    // them.
    respuestas_.push_back({v_.NumPregActual - 1, acierto});
    if (!v_.SonidoDesactivado)
        sonido_.Reproducir(RutaEnCarpeta(v_.CarpetaDatos,
                                         acierto ? QStringLiteral("Sabelot1.wav") : QStringLiteral("Sabelot2.wav")));
    if (acierto) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(4));
    } else {
        // PosCorrecta from 1 to 4 picks the letter: 2 gives "B".
        static const char *const letras[] = {"A", "B", "C", "D"};
        dialogos_.Mensaje(area_.Ventana(),
                          CargarTexto(5) + QLatin1Char(' ') + QString::fromLatin1(letras[v_.PosCorrecta - 1]));
        // A review never adds to the failure and answer counters of the run it reviews; only
        // ordinary and weakest-first runs do.
        if (!repasoFalladas_)
            sesion_.AnotarFallo();
    }

    // The last one of a review too: its explanation can still be read; Siguiente ends it.
    TrasResponder();
    if (!repasoFalladas_)
        sesion_.AnotarContestada();
}

void PracticaEnArea::TrasResponder()
{
    area_.MostrarSiguiente(true);
    respondida_ = true;
}

void PracticaEnArea::CmdSiguienteP()
{
    // Acts only while Siguiente is on screen, that is after an answer; pressing it earlier does
    // nothing.
    if (!area_.SiguienteVisible())
        return;
    respondida_ = false;
    area_.BotonesVerdes();
    if (estado_ == Practica) {
        SacarNuevaPreg();
    } else if (estado_ == RepasoFallos) {
        // The review goes on while indiceRepaso_ is below the number of failures; at the end the
        // index is reset and the review recorded.
        if (indiceRepaso_ < v_.NumFalladas) {
            SacarPregFalladas();
        } else {
            dialogos_.Mensaje(area_.Ventana(), CargarTexto(14));
            indiceRepaso_ = 0;
            TerminarRepaso();
        }
    }
}

void PracticaEnArea::SacarPregFalladas()
{
    area_.MostrarSiguiente(false);
    switch (sesion_.SacarPregFalladas(indiceRepaso_)) {
    case SesionPractica::Paso::Pregunta:
        MostrarEstado();
        PonerPregunta();
        break;
    case SesionPractica::Paso::ErrorLectura:
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(sesion_.error(), v_.UltimoTest));
        break;
    // Any step other than a question or a read error, FinDelTest included, is taken as the Test
    // having vanished.
    default:
        // Removed by another program during the review.
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(33) + QLatin1Char(' ') + v_.UltimoTest);
        VolverAInactivo();
        break;
    }
}

void PracticaEnArea::CmdExp()
{
    // The explanation uses the area's font and text colour; focus goes back to the question
    // afterwards so the keys answer again.
    FrmExp dlg(dialogos_, v_.CarpetaDatos, v_.ExplicacionActual, true, area_.Letra(), area_.ColorTexto(),
               area_.Ventana());
    dialogos_.Ejecutar(&dlg);
    area_.FocoEnPregunta();
}

void PracticaEnArea::VolverAInactivo()
{
    // Clearing practicaDebiles_ here ends weakest-first mode on every path that calls this, a
    // vanished Test included.
    practicaDebiles_ = false;
    estado_ = Inactivo;
    respondida_ = false;
    area_.AspectoInactivo();
    area_.MostrarSiguiente(false);
    area_.PonerLineaEstado(CargarTexto(351));
}

void PracticaEnArea::Terminado()
{
    if (alTerminar_)
        alTerminar_();
}

void PracticaEnArea::TerminarPractica()
{
    // A run with no answer is not recorded and does not call the AlTerminar callback.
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
    e.respuestas = std::move(respuestas_);
    // A moved-from vector is only valid, not surely empty; clear() makes it empty for the next
    // run.
    respuestas_.clear();
    // The weakest-first run is out of order: "Continuar" keeps its place in the Test.
    e.ordinaria = !practicaDebiles_;
    practicaDebiles_ = false;
    VolverAInactivo();
    // Recorded without a word: the statistics show it.
    if (const auto fallo = RegistrarEjecucion(v_.CarpetaDatos, e))
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(fallo->error, fallo->archivo));
    Terminado();
}

void PracticaEnArea::MenRepFal()
{
    bool existe = false;
    int error = 0;
    const QList<QStringList> filas = LeerRejilla(v_.CarpetaDatos, &existe, &error);
    // A missing table is reported with code 53 and a read failure with its own code, both through
    // FinDelPrograma.
    if (error != 0 || !existe) {
        dialogos_.FinDelPrograma(area_.Ventana(),
                                 MensajeFinPorApertura(existe ? error : 53, QStringLiteral("Rejilla.dio")));
        return;
    }
    FrmRejilla dlg(filas, area_.Ventana());
    // Cancelling, or accepting with no row chosen, clears UltimoTest and starts nothing.
    if (dialogos_.Ejecutar(&dlg) != QDialog::Accepted || dlg.Elegida().isEmpty()) {
        v_.UltimoTest.clear();
        return;
    }
    EmpezarRepaso(dlg.Elegida());
}

void PracticaEnArea::Repasar(const QString &test)
{
    // The Test's own row of the table, as the failed-question chooser would hand it.
    const QList<QStringList> filas = LeerRejilla(v_.CarpetaDatos);
    // Searches from the last row, so when a Test has several rows the last one is used; names
    // match ignoring case.
    for (auto f = filas.crbegin(); f != filas.crend(); ++f) {
        if (f->first().compare(test, Qt::CaseInsensitive) == 0) {
            EmpezarRepaso(*f);
            return;
        }
    }
    // With no row for the Test, the user is told and the caller notified as if a review had ended.
    dialogos_.Mensaje(area_.Ventana(), CargarTexto(50));
    Terminado();
}

void PracticaEnArea::EmpezarRepaso(const QStringList &fila)
{
    // Column 0 is the Test name, 1 the answered count and 4 the failed count.
    v_.TestActual = fila[0];
    v_.UltimoTest = v_.TestActual;
    v_.NumContestadas = NumeroDeCampo(fila[1]);
    v_.NumFalladas = NumeroDeCampo(fila[4]);
    v_.GraficoDeRejilla = true;
    v_.Falladas.clear();

    ArchivoTest test(sesion_.RutaTest(v_.TestActual));
    // With the Test file gone the review does not start and estado_ is left as it was.
    if (!test.Existe()) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
        return;
    }
    if (v_.NumFalladas > 0) {
        // Only the failures that still name a question of the Test are asked.
        v_.Falladas = LeerFalladas(v_.CarpetaDatos, v_.TestActual, v_.NumFalladas, std::max(0, test.NumPreguntas()));
        // Recounted from the filtered list: 5 stored failures of which 2 no longer name a question
        // of the Test leave 3.
        v_.NumFalladas = int(v_.Falladas.size());
    }
    if (v_.NumFalladas == 0) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(50));
        return;
    }
    area_.AspectoPractica();
    respuestas_.clear();
    practicaDebiles_ = false;
    // repasoFalladas_ keeps Responder from counting this review's answers and failures.
    repasoFalladas_ = true;
    indiceRepaso_ = 0;
    respondida_ = false;
    estado_ = RepasoFallos;
    SacarPregFalladas();
}

void PracticaEnArea::TerminarRepaso()
{
    const QString test = v_.UltimoTest;
    std::vector<RespuestaPregunta> respuestas = std::move(respuestas_);
    // Cleared after the move so the vector is surely empty for the next run.
    respuestas_.clear();
    VolverAInactivo();
    if (const auto fallo = RegistrarRepaso(v_.CarpetaDatos, test, respuestas, QDateTime::currentDateTime()))
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(fallo->error, fallo->archivo));
    Terminado();
}

void PracticaEnArea::MenHis()
{
    v_.TestActual.clear();
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, area_.Ventana(), CargarTexto(86), QStringLiteral("*.loo"), v_.CarpetaDatos);
    // A cancelled choice leaves TestActual empty and shows no history.
    if (!v_.TestActual.isEmpty())
        FrmHis::Mostrar(v_, dialogos_, area_.Ventana());
}

void PracticaEnArea::PracticarDebiles(const QString &test)
{
    ArchivoTest archivo(sesion_.RutaTest(test));
    const int n = std::max(0, archivo.NumPreguntas());
    // ordenDebiles_ holds the questions to ask, weakest first, built from the questions' history
    // of this Test.
    ordenDebiles_ = OrdenDebiles(LeerHistorialPreguntas(v_.CarpetaDatos, test, n));
    if (ordenDebiles_.empty()) {
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(TextoSinDebiles));
        Terminado();
        return;
    }
    v_.TestActual = test;
    // Set before EmpezarPractica, whose call to SacarNuevaPreg then takes the weakest-first
    // branch.
    practicaDebiles_ = true;
    indiceDebil_ = 0;
    EmpezarPractica(0);
}

void PracticaEnArea::SacarPregDebil()
{
    area_.MostrarSiguiente(false);
    // The run ends once indiceDebil_ passes the end of the list, with the same message and
    // recording as the end of an ordinary run.
    if (indiceDebil_ >= int(ordenDebiles_.size())) {
        dialogos_.Mensaje(area_.Ventana(), v_.NumContestadas > 0
                                               ? CargarTexto(14) + QLatin1Char('\r') +
                                                     ResumenEjecucion(v_.NumContestadas, v_.NumFalladas)
                                               : CargarTexto(14));
        TerminarPractica();
        return;
    }
    // The review's walk over a list of questions, with this run's own list in its place for
    // the moment: the failures of the run keep being listed apart.
    std::vector<int> fallosDeLaEjecucion = std::move(v_.Falladas);
    v_.Falladas = ordenDebiles_;
    const SesionPractica::Paso paso = sesion_.SacarPregFalladas(indiceDebil_);
    // Restored right after the call, before any dialog, so failures counted while answering land
    // in the run's own list.
    v_.Falladas = std::move(fallosDeLaEjecucion);
    switch (paso) {
    case SesionPractica::Paso::Pregunta:
        MostrarEstado();
        PonerPregunta();
        break;
    case SesionPractica::Paso::ErrorLectura:
        dialogos_.FinDelPrograma(area_.Ventana(), MensajeFinPorApertura(sesion_.error(), v_.TestActual));
        break;
    default:
        dialogos_.Mensaje(area_.Ventana(), CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
        practicaDebiles_ = false;
        VolverAInactivo();
        break;
    }
}

void PracticaEnArea::Salir()
{
    // With nothing running it does nothing; a practice with no answers only returns to Inactivo.
    if (estado_ == Practica)
        TerminarPractica();
    else if (estado_ == RepasoFallos)
        TerminarRepaso();
}
