#include "imprimir.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "exportacion.h"
#include "frmaju.h"
#include "frmcuates.h"
#include "frmimppau.h"
#include "relojdearena.h"
#include "resultados.h"
#include "rutas.h"
#include "trabajoimpresion.h"
#include "variables.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

QString SinAcceso(int texto)
{
    return CargarTexto(texto).remove(QLatin1Char('&'));
}

}  // namespace

OrdenesImprimir::OrdenesImprimir(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QWidget *ventana,
                                 CrearSeleccion crearSeleccion)
    : v_(v), dialogos_(dialogos), azar_(azar), ventana_(ventana), crearSeleccion_(std::move(crearSeleccion)),
      impresoras_([] { return QPrinterInfo::availablePrinterNames(); })
{
}

QString OrdenesImprimir::Impresora() const
{
    const QStringList nombres = impresoras_ ? impresoras_() : QStringList();
    const QString predeterminada = QPrinterInfo::defaultPrinterName();
    if (!predeterminada.isEmpty() && nombres.contains(predeterminada))
        return predeterminada;
    for (const QString &n : nombres) {
        if (!n.trimmed().isEmpty())
            return n;
    }
    return QString();
}

std::optional<OrdenesImprimir::Destino> OrdenesImprimir::ElegirDestino()
{
    const QString impresora = Impresora();
    if (impresora.isEmpty()) {
        // Without a printer a job can still be saved as a PDF or looked at.
        const int b = dialogos_.ElegirBoton(
            ventana_, CargarTexto(267) + QStringLiteral("\r\n\r\n") + CargarTexto(TextoSinImpresora),
            {CargarTexto(TextoImprimirPdf), CargarTexto(TextoVistaPrevia), CargarTexto(8)},
            Dialogos::Icono::Informacion);
        if (b == 0)
            return Destino::Pdf;
        if (b == 1)
            return Destino::VistaPrevia;
        return std::nullopt;
    }
    const int b = dialogos_.ElegirBoton(ventana_, CargarTexto(TextoComoImprimir).arg(impresora),
                                        {CargarTexto(225), CargarTexto(TextoVistaPrevia),
                                         CargarTexto(TextoImprimirPdf), CargarTexto(8)});
    switch (b) {
    case 0:
        return Destino::Impresora;
    case 1:
        return Destino::VistaPrevia;
    case 2:
        return Destino::Pdf;
    default:
        return std::nullopt;
    }
}

std::optional<QString> OrdenesImprimir::PedirPdf(QWidget *padre, const QString &nombre)
{
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
        carpeta = QDir::homePath();
    const auto ruta = dialogos_.ElegirArchivo(padre, SinAcceso(TextoImprimirPdf), CargarTexto(TextoFiltroPdf),
                                              QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")),
                                              Dialogos::ModoArchivo::Guardar);
    if (!ruta || ruta->isEmpty())
        return std::nullopt;
    // The dialog asked about overwriting the name as typed; the extension is added only where
    // it would replace nothing.
    if (QFileInfo(*ruta).suffix().isEmpty() && !QFileInfo::exists(*ruta + QStringLiteral(".pdf")))
        return *ruta + QStringLiteral(".pdf");
    return ruta;
}

void OrdenesImprimir::AvisarFallo(QWidget *padre, int error, const QString &nombre)
{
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
    QString pdf;
    if (destino == Destino::Pdf) {
        const auto ruta = PedirPdf(padre, trabajo == Trabajo::Examen ? titulo : NombreSinExtension(titulo));
        if (!ruta)
            return false;
        pdf = *ruta;
    }
    // Built once: the preview and what is printed from it show the same arrangements.
    const TextoTrabajo texto = ConstruirTrabajo(trabajo, titulo, preguntas, azar_);
    const int blancos = int(v_.AjusteImpresion.size());
    const QString impresora = Impresora();

    if (destino == Destino::VistaPrevia) {
        QPrinter papel(QPrinter::HighResolution);
        if (impresora.isEmpty()) {
            papel.setOutputFormat(QPrinter::PdfFormat);
            PrepararPagina(papel);
        } else {
            papel.setPrinterName(impresora);
        }
        papel.setDocName(titulo);
        QPrintPreviewDialog vista(&papel, padre);
        vista.setObjectName(QStringLiteral("VistaPrevia"));
        vista.setWindowTitle(NombreProducto() + QLatin1Char(' ') + SinAcceso(TextoVistaPrevia));
        QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&](QPrinter *p) {
            RelojDeArena reloj;
            FalloImpresion fallo;
            if (ImprimirTrabajo(*p, texto, blancos, {}, &fallo) == clsPrt::Fin::Fallido)
                dialogos_.Mensaje(&vista, MensajeFalloImpresion(fallo));
        });
        dialogos_.Ejecutar(&vista);
        return false;
    }

    FalloImpresion fallo;
    frmImpPau pau(
        [&](const clsPrt::Avance &avance) {
            if (destino == Destino::Pdf)
                return ImprimirPdf(pdf, titulo, texto, blancos, avance, &fallo);
            QPrinter papel(QPrinter::HighResolution);
            papel.setPrinterName(impresora);
            papel.setDocName(titulo);
            return ImprimirTrabajo(papel, texto, blancos, avance, &fallo);
        },
        padre);
    dialogos_.Ejecutar(&pau);
    if (pau.Fin() == clsPrt::Fin::Fallido)
        dialogos_.Mensaje(padre, MensajeFalloImpresion(fallo));
    return pau.Fin() == clsPrt::Fin::Hecho;
}

void OrdenesImprimir::ImprimirTest(Trabajo trabajo, int titulo)
{
    const auto destino = ElegirDestino();
    if (!destino)
        return;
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
    std::unique_ptr<FrmImpPre> dlg = crearSeleccion_(test, false);
    FrmImpPre *d = dlg.get();
    d->AlImprimir([this, d, test] { ImprimirElegidas(*d, test); });
    destinoSeleccion_ = destino;
    dialogos_.Ejecutar(d);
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
    const auto destino = destinoSeleccion_ ? destinoSeleccion_ : ElegirDestino();
    if (!destino)
        return;
    const auto preguntas = LeerTest(&dlg, test);
    if (!preguntas)
        return;
    QList<PreguntaImpresa> lista;
    for (const int k : elegidas) {
        // A question the Test no longer has (changed meanwhile) is left out.
        if (k >= 1 && k <= preguntas->size())
            lista.append({dlg.NumeracionReal() ? k : int(lista.size() + 1), preguntas->at(k - 1)});
    }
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
    if (dialogos_.Ejecutar(&dlg) == QDialog::Accepted)
        v_.AjusteImpresion = dlg.Ajuste();
}
