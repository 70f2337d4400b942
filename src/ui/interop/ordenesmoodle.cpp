/*
 * Exports a chosen Test to a GIFT, Aiken or Moodle XML file, and runs the import dialog. Export
 * reads the Test's questions, does a trial GIFT write to see whether any question can be taken at
 * all, and only then asks for the path. The format comes from that path, and a message reports how
 * many questions were written and which were left out. Import hands the work to FrmImpMoodle and
 * calls the `testCambiado_` callback afterwards.
 */
#include "ordenesmoodle.h"

#include "botones.h"
#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "exportacion.h"
#include "frmcuates.h"
#include "frmimpmoodle.h"
#include "guardado.h"
#include "listadoarchivos.h"
#include "moodle.h"
#include "relojdearena.h"
#include "variables.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The save dialog gives the path, not the filter: the extension says the format, GIFT when none.
FormatoMoodle FormatoDeRuta(QString *ruta)
{
    // The suffix is compared in lower case, so "Preguntas.XML" gives Moodle XML and "notas.TXT"
    // gives Aiken.
    const QString ext = QFileInfo(*ruta).suffix().toLower();
    if (ext == u"xml")
        return FormatoMoodle::Xml;
    if (ext == u"txt")
        return FormatoMoodle::Aiken;
    // Only a path with no extension gets ".gift", and only when no file of that name exists:
    // "Historia" becomes "Historia.gift", while "Historia.gif" stays as typed and is still written
    // as GIFT.
    if (ext.isEmpty() && !QFileInfo::exists(*ruta + QStringLiteral(".gift")))
        *ruta += QStringLiteral(".gift");
    return FormatoMoodle::Gift;
}

}  // namespace

OrdenesMoodle::OrdenesMoodle(Variables &v, Dialogos &dialogos, std::function<void(int)> ayuda, QWidget *ventana,
                             std::function<void()> testCambiado)
    : v_(v), dialogos_(dialogos), ayuda_(std::move(ayuda)), ventana_(ventana), testCambiado_(std::move(testCambiado))
{
}

void OrdenesMoodle::MenExpMoodle()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, ventana_, TituloDeOrden(TextoMenuExportarMoodle), QStringLiteral("*.prg"),
                                      v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    const QString test = v_.TestActual;
    FalloExportacion f;
    const auto preguntas = LeerPreguntasTest(v_.CarpetaDatos, test, &f);
    // On failure `f` holds the error code and the file it concerns, and both go into the message.
    if (!preguntas) {
        dialogos_.Mensaje(ventana_, DescripcionError(f.error) + QStringLiteral(": ") + f.archivo,
                          Dialogos::Icono::Exclamacion);
        return;
    }
    const QString nombre = NombreMostrado(test);
    QList<int> omitidas;
    // This GIFT text is thrown away; the call only fills `omitidas`, so a Test with no question
    // GIFT can hold stops before the save dialog.
    EscribirGift(nombre, *preguntas, &omitidas);
    if (omitidas.size() == preguntas->size()) {
        dialogos_.Mensaje(ventana_, CargarTexto(TextoNadaQueExportarMoodle));
        return;
    }
    auto ruta = dialogos_.ElegirArchivo(ventana_, TituloDeOrden(TextoMenuExportarMoodle),
                                        CargarTexto(TextoFiltroExportarMoodle),
                                        QDir(CarpetaDocumentos()).filePath(nombre + QStringLiteral(".gift")),
                                        Dialogos::ModoArchivo::Guardar);
    if (!ruta || ruta->isEmpty())
        return;
    // Takes the path by pointer because a ".gift" may be appended, so the message names the file
    // actually written.
    const FormatoMoodle formato = FormatoDeRuta(&*ruta);
    // The real write refills the list for the chosen format, which can leave out other questions
    // than the trial GIFT did.
    omitidas.clear();
    QList<int> soloOtrosFormatos;
    int error = 0;
    {
        // The block ends the hourglass before any message box appears.
        RelojDeArena reloj;
        error =
            GuardarArchivo(*ruta, EscribirMoodle(formato, nombre, *preguntas, &omitidas, &soloOtrosFormatos));
    }
    if (error) {
        dialogos_.Mensaje(ventana_,
                          DescripcionError(error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") + *ruta,
                          Dialogos::Icono::Exclamacion);
        return;
    }
    // For example, 10 questions with 2 left out and 1 only for other formats gives 7 exported.
    const qsizetype exportadas = preguntas->size() - omitidas.size() - soloOtrosFormatos.size();
    QString aviso = CargarTexto(TextoMoodleExportado).arg(exportadas) + QLatin1Char('\r') + *ruta;
    // Joins question numbers for the message, e.g. {3, 7} gives "3, 7".
    auto lista = [](const QList<int> &numeros) {
        QStringList l;
        for (const int k : numeros)
            l.append(QString::number(k));
        return l.join(QStringLiteral(", "));
    };
    if (!omitidas.isEmpty())
        aviso += QLatin1Char('\r') + CargarTexto(TextoMoodleNoExportadas).arg(lista(omitidas));
    if (!soloOtrosFormatos.isEmpty())
        aviso += QLatin1Char('\r') + CargarTexto(TextoAikenNoExportadas).arg(lista(soloOtrosFormatos));
    if (formato == FormatoMoodle::Aiken)
        aviso += QLatin1Char('\r') + CargarTexto(TextoAikenSinExplicaciones);
    dialogos_.Mensaje(ventana_, aviso);
}

void OrdenesMoodle::MenImpMoodle()
{
    FrmImpMoodle dlg(dialogos_, v_.CarpetaDatos, ventana_);
    if (ayuda_)
        QObject::connect(&dlg, &FrmImpMoodle::PedirAyuda, &dlg, ayuda_);
    // The callback runs only on Aceptar, when a Test was really written and a callback was given.
    if (dialogos_.Ejecutar(&dlg) == QDialog::Accepted && !dlg.TestEscrito().isEmpty() && testCambiado_)
        testCambiado_();
}
