/*
 * Decides where a print job goes and runs it there. Imprimir is the whole path for plain text.
 * Impresora picks the printer once, and ElegirDestino asks for printer, preview or PDF, naming
 * that printer. PedirPdf asks for the file only when PDF was chosen. Ejecutar then shows the
 * preview, or runs the job under the frmImpPau progress window. The printer list comes from
 * impresoras_, so tests can replace the system's list, and the same name travels through every
 * step.
 */
#include "impresionlineas.h"

#include "catalogo.h"
#include "dialogos.h"
#include "frmimppau.h"
#include "relojdearena.h"
#include "trabajoimpresion.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

// Loaded texts mark access keys with '&'; removing them gives a plain caption for window titles,
// where the mark would show.
QString SinAcceso(int texto)
{
    return CargarTexto(texto).remove(QLatin1Char('&'));
}

} // namespace

ImpresionLineas::ImpresionLineas(Dialogos &dialogos)
    : dialogos_(dialogos), impresoras_([] { return QPrinterInfo::availablePrinterNames(); })
{
}

QString ImpresionLineas::Impresora() const
{
    const QStringList nombres = impresoras_ ? impresoras_() : QStringList();
    const QString predeterminada = QPrinterInfo::defaultPrinterName();
    // The system default wins only when it is in impresoras_'s list, so a list given by tests
    // decides even on a machine that has a default.
    if (!predeterminada.isEmpty() && nombres.contains(predeterminada))
        return predeterminada;
    for (const QString &n : nombres) {
        // Names made only of spaces are skipped; with none left the result is empty, which
        // ElegirDestino reads as no printer.
        if (!n.trimmed().isEmpty())
            return n;
    }
    return QString();
}

std::optional<ImpresionLineas::Destino> ImpresionLineas::ElegirDestino(const QString &impresora,
                                                                       QWidget *padre)
{
    if (impresora.isEmpty()) {
        // Without a printer a job can still be saved as a PDF or looked at.
        const int b = dialogos_.ElegirBoton(
            padre, CargarTexto(267) + QStringLiteral("\r\n\r\n") + CargarTexto(TextoSinImpresora),
            {CargarTexto(TextoImprimirPdf), CargarTexto(TextoVistaPrevia), CargarTexto(8)},
            Dialogos::Icono::Informacion);
        // Indexes follow the button list: 0 is PDF, 1 the preview; the third button or closing the
        // dialog gives nothing.
        if (b == 0)
            return Destino::Pdf;
        if (b == 1)
            return Destino::VistaPrevia;
        return std::nullopt;
    }
    const int b = dialogos_.ElegirBoton(
        padre, CargarTexto(TextoComoImprimir).arg(impresora),
        {CargarTexto(225), CargarTexto(TextoVistaPrevia), CargarTexto(TextoImprimirPdf), CargarTexto(8)});
    // This list has the printer first, so the indexes differ from the no-printer case: 0 printer,
    // 1 preview, 2 PDF, anything else cancels.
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

std::optional<QString> ImpresionLineas::PedirPdf(const QString &nombre, QWidget *padre)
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

bool ImpresionLineas::Ejecutar(Destino destino, const QString &impresora, const QString &pdf,
                               const QString &titulo, const TextoTrabajo &texto, int blancos, QWidget *padre)
{
    if (destino == Destino::VistaPrevia) {
        QPrinter papel(QPrinter::HighResolution);
        // With no printer the preview is laid out as a PDF with PrepararPagina's page; with one it
        // takes that printer's settings.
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
        // The preview emits paintRequested whenever it needs its pages, possibly more than once;
        // each time the job is laid out again with no progress callback, and a failure is told
        // over the preview.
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
    // The progress window calls this with its avance callback; the printer case makes a fresh
    // QPrinter on each run, while the PDF case goes through ImprimirPdf.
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
    // Only a failure is reported; a job that was stopped ends without a message.
    if (pau.Fin() == clsPrt::Fin::Fallido)
        dialogos_.Mensaje(padre, MensajeFalloImpresion(fallo));
    return pau.Fin() == clsPrt::Fin::Hecho;
}

void ImpresionLineas::Imprimir(const QString &texto, const QString &titulo, const QString &nombrePdf,
                               int blancos, QWidget *padre)
{
    // Asked once: the printer the question names is the one that prints.
    const QString impresora = Impresora();
    const auto destino = ElegirDestino(impresora, padre);
    if (!destino)
        return;
    QString pdf;
    if (*destino == Destino::Pdf) {
        const auto ruta = PedirPdf(nombrePdf, padre);
        if (!ruta)
            return;
        pdf = *ruta;
    }
    // Plain text has no answer sheet, so the second part of TextoTrabajo is empty and no extra
    // page is printed.
    Ejecutar(*destino, impresora, pdf, titulo, {texto, QString()}, blancos, padre);
}
