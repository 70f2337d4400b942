/*
 * Carries out the export commands of the Tools menu. Each picks a Test (or uses the exam file),
 * asks before overwriting a document of the same name in the data folder, reads the source,
 * composes the document bytes and writes them, then tells the user where the document went or why
 * it failed. ExportarTest shares that path between whole-Test and correct-answer exports through a
 * Componer callback. Export of chosen questions goes through the selection dialog, whose Exportar
 * button calls back into ExportarElegidas. Documents and backup copies are opened with the stored
 * word processor, and a processor that does not start leads to choosing another one, which is
 * saved to the settings at once.
 */
#include "exportar.h"

#include "carpetacopias.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "errores.h"
#include "examen.h"
#include "exportacion.h"
#include "frmcuates.h"
#include "procesador.h"
#include "relojdearena.h"
#include "resultados.h"
#include "rutas.h"
#include "variables.h"

#include <QDate>
#include <QSettings>

#include <optional>

OrdenesExportar::OrdenesExportar(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen,
                                 QWidget *ventana, CrearSeleccion crearSeleccion)
    : v_(v), dialogos_(dialogos), azar_(azar), almacen_(almacen), ventana_(ventana),
      crearSeleccion_(std::move(crearSeleccion))
{
}

// True at once when no document of that name exists yet; otherwise the user is asked, and only
// Aceptar allows the overwrite.
bool OrdenesExportar::PuedeEscribir(const QString &documento)
{
    if (!ExisteEnCarpeta(v_.CarpetaDatos, documento))
        return true;
    const QString pregunta = CargarTexto(125) + QStringLiteral(": ") + documento;
    return dialogos_.Preguntar(ventana_, pregunta, Dialogos::Botones::AceptarCancelar,
                               Dialogos::Icono::Informacion) == Dialogos::Respuesta::Aceptar;
}

void OrdenesExportar::AvisarFallo(const FalloExportacion &f, const QString &test)
{
    // A missing Test gets the not-found text with its name stripped of the extension; the answer
    // to that question is not used, since the method returns either way.
    if (f.error == ErrorArchivo::NoEncontrado) {
        dialogos_.Preguntar(ventana_, CargarTexto(33) + QLatin1Char(' ') + NombreSinExtension(test),
                            Dialogos::Botones::AceptarCancelar, Dialogos::Icono::Informacion);
        return;
    }
    // The file and the reason: "Falta el archivo" would be untrue of a full disk.
    dialogos_.Mensaje(ventana_, DescripcionError(f.error) + QStringLiteral(": ") + f.archivo + QLatin1Char('\r') +
                                    CargarTexto(43));
}

bool OrdenesExportar::Escribir(const QString &documento, const QByteArray &contenido, const QString &test)
{
    // EscribirDocumento gives a failure only when writing went wrong, so a filled optional means
    // the document was not written.
    if (const auto f = EscribirDocumento(v_.CarpetaDatos, documento, contenido)) {
        AvisarFallo(*f, test);
        return false;
    }
    // Where it went: the document is opened from elsewhere (Abrir DOC exportado, a file manager).
    dialogos_.Mensaje(ventana_, CargarTexto(TextoDocumentoExportado) + QLatin1Char('\r') +
                                    RutaEnCarpeta(v_.CarpetaDatos, documento));
    return true;
}

QString OrdenesExportar::ElegirTestADocumento(int titulo)
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(titulo), QStringLiteral("*.prg"), v_.CarpetaDatos);
    // An empty name comes from a cancelled chooser or a refused overwrite, so callers need a
    // single emptiness check for both.
    if (v_.TestActual.isEmpty() || !PuedeEscribir(NombreDocumento(v_.TestActual)))
        return QString();
    return v_.TestActual;
}

void OrdenesExportar::ExportarTest(int titulo, const Componer &componer)
{
    const QString test = ElegirTestADocumento(titulo);
    if (test.isEmpty())
        return;
    // reloj lives until the method returns, so it spans the reading, the composing and the
    // writing.
    RelojDeArena reloj;
    FalloExportacion f;
    // componer fills f only when it returns no document, so f is read only on that path.
    const auto documento = componer(test, &f);
    if (!documento) {
        AvisarFallo(f, test);
        return;
    }
    Escribir(NombreDocumento(test), *documento, test);
}

void OrdenesExportar::MenExpSolPR()
{
    ExportarTest(465, [this](const QString &test, FalloExportacion *f) -> std::optional<QByteArray> {
        const auto preguntas = LeerPreguntasTest(v_.CarpetaDatos, test, f);
        if (!preguntas)
            return std::nullopt;
        // The document carries today's date.
        return DocumentoCorrectas(test, *preguntas, QDate::currentDate());
    });
}

void OrdenesExportar::MenExpDoc()
{
    ExportarTest(81, [this](const QString &test, FalloExportacion *f) -> std::optional<QByteArray> {
        const auto bytes = LeerBytesTest(v_.CarpetaDatos, test, f);
        if (!bytes)
            return std::nullopt;
        // The raw Test bytes are cut into records of RegPregunta::LongRegistro bytes, and azar_ is
        // passed for the shuffled answers.
        return DocumentoDeRegistros(Trabajo::TestEntero, test, RegistrosDe(*bytes, RegPregunta::LongRegistro), azar_);
    });
}

void OrdenesExportar::MenExpExa()
{
    // Catalogue text 506 is shown before any check, so it appears even when there is no exam file
    // to export.
    dialogos_.Mensaje(ventana_, CargarTexto(506));
    if (!ExisteEnCarpeta(v_.CarpetaDatos, ArchivoExamen())) {
        dialogos_.Mensaje(ventana_, CargarTexto(33) + QLatin1Char(' ') + ArchivoExamen());
        return;
    }
    if (!PuedeEscribir(DocumentoExamen()))
        return;
    RelojDeArena reloj;
    FalloExportacion f;
    const auto bytes = LeerBytesExamen(v_.CarpetaDatos, &f);
    if (!bytes) {
        AvisarFallo(f, ArchivoExamen());
        return;
    }
    // Exam records use LongRegExamen rather than the question record length, and the document
    // title is the fixed "Examen".
    Escribir(DocumentoExamen(),
             DocumentoDeRegistros(Trabajo::Examen, QStringLiteral("Examen"), RegistrosDe(*bytes, LongRegExamen), azar_),
             ArchivoExamen());
}

void OrdenesExportar::MenExpPre()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(85), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    const QString test = v_.TestActual;
    // dlg owns the dialog until this method returns; the callback captures the raw pointer d,
    // which stays valid only while Ejecutar runs the dialog.
    std::unique_ptr<FrmImpPre> dlg = crearSeleccion_(test, true);
    FrmImpPre *d = dlg.get();
    d->AlExportar([this, d, test] { ExportarElegidas(*d, test); });
    dialogos_.Ejecutar(d);
}

void OrdenesExportar::ExportarElegidas(FrmImpPre &dlg, const QString &test)
{
    // The numbers come in the order they were added to the chosen list, so the document follows
    // that order.
    const QList<int> elegidas = dlg.Elegidas();
    if (elegidas.isEmpty()) {
        dialogos_.Mensaje(&dlg, CargarTexto(152));
        return;
    }
    const QString documento = NombreDocumento(test);
    if (!PuedeEscribir(documento))
        return;
    RelojDeArena reloj;
    FalloExportacion f;
    const auto bytes = LeerBytesTest(v_.CarpetaDatos, test, &f);
    if (!bytes) {
        AvisarFallo(f, test);
        return;
    }
    const QList<RegistroImpreso> registros = RegistrosDe(*bytes, RegPregunta::LongRegistro);
    QList<RegistroImpreso> lista;
    // Example: the numbers 5 and 2 chosen from a 4-question Test with real numbering off: 5 is
    // dropped, and 2 becomes question 1, since the count uses only the entries kept. With real
    // numbering on, 2 stays 2.
    for (const int k : elegidas) {
        // A question the Test no longer has (changed meanwhile) is left out.
        if (k >= 1 && k <= registros.size())
            lista.append({dlg.NumeracionReal() ? k : int(lista.size() + 1), registros.at(k - 1).registro});
    }
    // The dialog closes only after a successful write; on failure it stays open for another
    // attempt.
    if (Escribir(documento, DocumentoDeRegistros(Trabajo::Elegidas, test, lista, azar_), test))
        dlg.accept();
}

void OrdenesExportar::MenAbrDoc()
{
    v_.TestActual.clear();
    v_.TestActual = frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(156), QStringLiteral("*.doc"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    AbrirEnProcesador(RutaEnCarpeta(v_.CarpetaDatos, v_.TestActual));
}

void OrdenesExportar::AbrirEnProcesador(const QString &ruta)
{
    // Every outcome returns. After NoSeInicia the user may choose a new processor, but the
    // document is not opened again with it.
    switch (AbrirConPrograma(v_.RutaProcesador, ruta)) {
    case Apertura::Abierto:
        return;
    case Apertura::RutaDemasiadoLarga:
        dialogos_.Mensaje(ventana_, CargarTexto(168));
        return;
    case Apertura::NoSeInicia:
        dialogos_.Mensaje(ventana_, CargarTexto(126) + QStringLiteral("\r\r") + CargarTexto(13));
        funSelDoc();
        return;
    }
}

bool OrdenesExportar::funSelDoc()
{
    // Repeats until a path passes EsProgramaEjecutable or the file dialog is cancelled; a rejected
    // path is reported and the dialog shown again.
    for (;;) {
        const auto r = dialogos_.ElegirArchivo(ventana_, QStringLiteral("Seleccionar procesador..."),
                                               QStringLiteral("Programas (*);;Todos los archivos (*)"),
                                               QStringLiteral("/usr/bin"), Dialogos::ModoArchivo::Abrir);
        if (!r)
            return false;
        if (!EsProgramaEjecutable(*r)) {
            dialogos_.Mensaje(ventana_, CargarTexto(TextoNoEsPrograma) + QLatin1Char('\r') + *r);
            continue;
        }
        // The new path is kept in memory even when saving the settings fails; that failure is only
        // reported, and true is still returned.
        v_.RutaProcesador = *r;
        // Kept at once: the choice must not wait for a tidy end of the program.
        const int e = GuardarAjustes(almacen_, [this](QSettings &s) {
            s.beginGroup(GrupoConfiguracion());
            s.setValue(QStringLiteral("RutaProcesador"), v_.RutaProcesador);
            s.endGroup();
        });
        if (e != 0)
            dialogos_.Mensaje(ventana_, CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(e),
                              Dialogos::Icono::Critico);
        return true;
    }
}

void OrdenesExportar::ComandoOculto()
{
    // A student must not reach a file dialog or the word processor through it.
    if (!v_.ModoProfesor)
        return;
    const QString prompt = QStringLiteral("Abrir una copia de seguridad (*.cig)\nen el procesador de textos.\n\n") +
                           CargarTexto(238);
    const auto codigo = dialogos_.PedirTexto(ventana_, QStringLiteral("SABELOTÍN"), prompt, QString());
    // The expected code comes from the settings, with a built-in default when none is stored; a
    // cancelled prompt and a wrong code both end without a message.
    almacen_.beginGroup(GrupoConfiguracion());
    const QString esperado = almacen_.value(QStringLiteral("CodigoOculto"), QStringLiteral("K7")).toString();
    almacen_.endGroup();
    if (!codigo || *codigo != esperado)
        return;
    AbrirCopiaEnProcesador();
}

void OrdenesExportar::AbrirCopiaEnProcesador()
{
    // An empty folder from ParaUsar means no backup folder can be used; otherwise the chosen copy
    // is opened with the same processor as exported documents.
    const QString carpeta = CarpetaCopias(dialogos_, almacen_, ventana_).ParaUsar(117);
    if (carpeta.isEmpty())
        return;
    const QString copia = frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(TextoAbrirCopia), QStringLiteral("*.cig"),
                                            carpeta);
    if (!copia.isEmpty())
        AbrirEnProcesador(RutaEnCarpeta(carpeta, copia));
}
