/*
 * Carries out the Test menu's print commands. Each command first asks for the destination through
 * ImpresionLineas. It then picks the Test, or checks the exam file, reads the questions and hands
 * them to Ejecutar, which asks for the PDF name if needed, builds the job text once and runs it.
 * The chosen-questions command instead opens the selection dialog and keeps its destination in
 * destinoSeleccion_ while that dialog is open, so each press of Imprimir reuses it.
 */
#include "imprimir.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "exportacion.h"
#include "frmaju.h"
#include "frmcuates.h"
#include "resultados.h"
#include "rutas.h"
#include "trabajoimpresion.h"
#include "variables.h"

OrdenesImprimir::OrdenesImprimir(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QWidget *ventana,
                                 CrearSeleccion crearSeleccion)
    : v_(v), dialogos_(dialogos), azar_(azar), ventana_(ventana), crearSeleccion_(std::move(crearSeleccion)),
      impresion_(dialogos)
{
}

std::optional<OrdenesImprimir::Destino> OrdenesImprimir::ElegirDestino()
{
    // The printer is looked up on each call, so one added or removed between commands is noticed.
    return impresion_.ElegirDestino(impresion_.Impresora(), ventana_);
}

void OrdenesImprimir::AvisarFallo(QWidget *padre, int error, const QString &nombre)
{
    // A missing file is told with an Accept/Cancel question whose answer is ignored; every other
    // error goes out as the printing failure message with its number.
    if (error == ErrorArchivo::NoEncontrado) {
        dialogos_.Preguntar(padre, CargarTexto(33) + QLatin1Char(' ') + nombre, Dialogos::Botones::AceptarCancelar,
                            Dialogos::Icono::Informacion);
        return;
    }
    dialogos_.Mensaje(padre, MensajeFalloImpresion({error, DescripcionError(error)}));
}

std::optional<QList<RegPregunta>> OrdenesImprimir::LeerTest(QWidget *padre, const QString &test)
{
    FalloExportacion f;
    auto preguntas = LeerPreguntasTest(v_.CarpetaDatos, test, &f);
    if (!preguntas)
        AvisarFallo(padre, f.error, NombreSinExtension(test));
    return preguntas;
}

bool OrdenesImprimir::Ejecutar(Trabajo trabajo, const QString &titulo, const QList<PreguntaImpresa> &preguntas,
                               Destino destino, QWidget *padre)
{
    // A heading is for the reader: the Test's name, never its file's extension.
    const QString encabezado = trabajo == Trabajo::Examen ? titulo : NombreSinExtension(titulo);
    QString pdf;
    if (destino == Destino::Pdf) {
        const auto ruta = impresion_.PedirPdf(encabezado, padre);
        if (!ruta)
            return false;
        pdf = *ruta;
    }
    // Built once: the preview and what is printed from it show the same arrangements.
    const TextoTrabajo texto = ConstruirTrabajo(trabajo, encabezado, preguntas, azar_);
    // The margin is passed as the length of AjusteImpresion.
    return impresion_.Ejecutar(destino, impresion_.Impresora(), pdf, encabezado, texto,
                               int(v_.AjusteImpresion.size()), padre);
}

void OrdenesImprimir::ImprimirTest(Trabajo trabajo, int titulo)
{
    // The destination is asked before the Test is chosen; cancelling it ends the command before
    // the file list shows.
    const auto destino = ElegirDestino();
    if (!destino)
        return;
    // TestActual is shared state: cleared first, it is left holding the chosen Test, or empty when
    // the choice was cancelled.
    v_.TestActual.clear();
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(titulo), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    const QString test = v_.TestActual;
    const auto preguntas = LeerTest(ventana_, test);
    if (!preguntas)
        return;
    Ejecutar(trabajo, test, Numeradas(*preguntas), *destino, ventana_);
}

void OrdenesImprimir::MenImpCorr()
{
    ImprimirTest(Trabajo::Correctas, 230);
}

void OrdenesImprimir::MenImpTem()
{
    ImprimirTest(Trabajo::TestEntero, 158);
}

void OrdenesImprimir::MenImpExa()
{
    const auto destino = ElegirDestino();
    if (!destino)
        return;
    // The exam file is checked before reading, so its absence gets a plain message naming the
    // file.
    if (!ExisteEnCarpeta(v_.CarpetaDatos, ArchivoExamen())) {
        dialogos_.Mensaje(ventana_, CargarTexto(33) + QLatin1Char(' ') + ArchivoExamen());
        return;
    }
    dialogos_.Mensaje(ventana_, CargarTexto(507));
    FalloExportacion f;
    const auto preguntas = LeerPreguntasExamen(v_.CarpetaDatos, &f);
    if (!preguntas) {
        // The exam's own file, not a Test, is what is missing.
        AvisarFallo(ventana_, f.error, ArchivoExamen());
        return;
    }
    Ejecutar(Trabajo::Examen, QStringLiteral("Examen"), Numeradas(*preguntas), *destino, ventana_);
}

void OrdenesImprimir::MenImpPre()
{
    const auto destino = ElegirDestino();
    if (!destino)
        return;
    v_.TestActual.clear();
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(233), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    const QString test = v_.TestActual;
    // The dialog is owned here until this method returns, so the raw pointer in the Imprimir
    // callback stays valid for every press while it runs.
    std::unique_ptr<FrmImpPre> dlg = crearSeleccion_(test, false);
    FrmImpPre *d = dlg.get();
    d->AlImprimir([this, d, test] { ImprimirElegidas(*d, test); });
    destinoSeleccion_ = destino;
    dialogos_.Ejecutar(d);
    // Cleared once the dialog closes, so a later ImprimirElegidas call outside it asks for the
    // destination itself.
    destinoSeleccion_.reset();
}

void OrdenesImprimir::ImprimirElegidas(FrmImpPre &dlg, const QString &test)
{
    const QList<int> elegidas = dlg.Elegidas();
    if (elegidas.isEmpty()) {
        // Nothing to print: say so instead of a progress window with nothing to do.
        dialogos_.Mensaje(&dlg, CargarTexto(152));
        return;
    }
    // Without a stored choice the user is asked here.
    const auto destino = destinoSeleccion_ ? destinoSeleccion_ : ElegirDestino();
    if (!destino)
        return;
    // The Test is read again on each press, so what prints is what the file holds now.
    const auto preguntas = LeerTest(&dlg, test);
    if (!preguntas)
        return;
    QList<PreguntaImpresa> lista;
    // Example: choosing 5, 2, 9 from an eight-question Test drops 9; with real numbering they
    // print as 5 and 2, otherwise as 1 and 2, in the order chosen.
    for (const int k : elegidas) {
        // A question the Test no longer has (changed meanwhile) is left out.
        if (k >= 1 && k <= preguntas->size())
            lista.append({dlg.NumeracionReal() ? k : int(lista.size() + 1), preguntas->at(k - 1)});
    }
    // Every chosen number may have been out of range, leaving nothing to print.
    if (lista.isEmpty()) {
        dialogos_.Mensaje(&dlg, CargarTexto(152));
        return;
    }
    Ejecutar(Trabajo::Elegidas, test, lista, *destino, &dlg);
}

void OrdenesImprimir::menAjuImp()
{
    // The margin serves PDF files and the preview as well, so no printer is needed to set it.
    frmAju dlg(dialogos_, v_.AjusteImpresion, ventana_);
    if (ayuda_)
        QObject::connect(&dlg, &frmAju::PedirAyuda, &dlg, ayuda_);
    // The margin is stored only when the dialog is accepted; cancelling leaves AjusteImpresion as
    // it was.
    if (dialogos_.Ejecutar(&dlg) == QDialog::Accepted)
        v_.AjusteImpresion = dlg.Ajuste();
}
