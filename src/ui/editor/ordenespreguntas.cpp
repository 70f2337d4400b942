/*
 * Handles the Test menu commands that move or copy questions between Tests and that generate wrong
 * answers for one Test. Moving and copying share one FrmMovPre dialog, opened in the matching
 * mode, whose help requests go to the `ayuda` callback and whose TestsCambiados is passed on as
 * this object's own signal. Generating wrong answers asks for a .prg file in the data folder and
 * leaves the choice in the shared v_.TestActual. It then checks that the file exists and has
 * enough questions, asks for confirmation, runs GenerarRespuestasFalsas under an hourglass and
 * reports the outcome.
 */
#include "ordenespreguntas.h"

#include "archivotest.h"
#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "falsas.h"
#include "frmcuates.h"
#include "relojdearena.h"
#include "rutas.h"
#include "variables.h"

#include <QStringList>

OrdenesPreguntas::OrdenesPreguntas(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QWidget *ventana,
                                   std::function<AparienciaVista()> apariencia,
                                   std::function<void(int)> ayuda)
    : v_(v), dialogos_(dialogos), azar_(azar), ventana_(ventana), apariencia_(std::move(apariencia)),
      ayuda_(std::move(ayuda))
{
}

void OrdenesPreguntas::MenMovPre()
{
    MostrarTraslado(FrmMovPre::Modo::Mover);
}

void OrdenesPreguntas::MenCopPre()
{
    MostrarTraslado(FrmMovPre::Modo::Copiar);
}

void OrdenesPreguntas::MostrarTraslado(FrmMovPre::Modo modo)
{
    // apariencia_ is called each time a dialog opens, so the dialog takes the look of that moment;
    // without a callback a default AparienciaVista is used.
    FrmMovPre dlg(v_, dialogos_, modo, apariencia_ ? apariencia_() : AparienciaVista(), ventana_);
    // With no Test to take questions from, only text 92 is shown and the dialog never runs.
    if (!dlg.HayTests()) {
        dialogos_.Mensaje(ventana_, CargarTexto(92));
        return;
    }
    // ayuda_ is tested on each request, so an empty callback makes the dialog's help requests do
    // nothing.
    connect(&dlg, &FrmMovPre::PedirAyuda, this, [this](int contexto) {
        if (ayuda_)
            ayuda_(contexto);
    });
    connect(&dlg, &FrmMovPre::TestsCambiados, this, &OrdenesPreguntas::TestsCambiados);
    dialogos_.Ejecutar(&dlg);
}

void OrdenesPreguntas::MenGenFal()
{
    // The choice is written into the shared v_.TestActual; an empty choice ends the command here.
    v_.TestActual.clear();
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(397), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    const QString ruta = RutaEnCarpeta(v_.CarpetaDatos, v_.TestActual);
    // falta and fallo capture by reference and build the two error messages used both before and
    // after the generation; fallo adds the error description and the file name.
    auto falta = [&] { dialogos_.Mensaje(ventana_, CargarTexto(33) + QLatin1Char(' ') + v_.TestActual); };
    auto fallo = [&](int error, const QString &archivo) {
        dialogos_.Mensaje(ventana_, CargarTexto(41) + QLatin1Char('\r') + DescripcionError(error) +
                                        QStringLiteral(": ") + archivo);
    };
    if (!ExisteEnCarpeta(v_.CarpetaDatos, v_.TestActual)) {
        falta();
        return;
    }
    ArchivoTest test(ruta);
    const int cuenta = test.NumPreguntas();
    // A negative count means the file could not be read, and test.Error() gives the code shown.
    if (cuenta < 0) {
        fallo(test.Error(), v_.TestActual);
        return;
    }
    // Checked before asking, so the user is never asked to confirm for a Test that is too short;
    // the generator can still answer PocasPreguntas, which gives the same text 398.
    if (cuenta < MinPreguntasFalsas) {
        dialogos_.Mensaje(ventana_, CargarTexto(398));
        return;
    }
    if (dialogos_.Preguntar(ventana_, CargarTexto(400) + CargarTexto(399), Dialogos::Botones::SiNo) !=
        Dialogos::Respuesta::Si)
        return;

    ResultadoFalsas r;
    {
        // The hourglass lives only in this block, so it is gone before any message below opens.
        RelojDeArena reloj;
        r = GenerarRespuestasFalsas(ruta, azar_);
    }
    switch (r.caso) {
    case ResultadoFalsas::Caso::PocasPreguntas:
        dialogos_.Mensaje(ventana_, CargarTexto(398));
        return;
    case ResultadoFalsas::Caso::Fallo:
        // A file missing at generation time gives the same message as the check made before.
        if (r.error == ErrorArchivo::NoEncontrado)
            falta();
        else
            fallo(r.error, r.archivo);
        return;
    case ResultadoFalsas::Caso::Hecho:
        break;
    }
    // With not one question changed, nothing was generated and only the list is true.
    QStringList lineas;
    // Example: cambiadas 3 and two questions left unchanged give two paragraphs, the generated
    // text and the list, separated by a blank line ("\r\r").
    if (r.cambiadas > 0)
        lineas.append(CargarTexto(TextoFalsasGeneradas));
    if (!r.sinCambiar.isEmpty())
        lineas.append(CargarTexto(TextoFalsasInsuficientes).arg(ListaDePreguntas(r.sinCambiar)));
    dialogos_.Mensaje(ventana_, lineas.join(QStringLiteral("\r\r")));
    // The signal goes out only when some question was written.
    if (r.cambiadas > 0)
        emit TestsCambiados();
}
