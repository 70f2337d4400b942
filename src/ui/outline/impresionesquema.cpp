#include "impresionesquema.h"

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

QString SinAcceso(int texto)
{
    return CargarTexto(texto).remove(QLatin1Char('&'));
}

// The printer breaks lines at blanks and puts one before the first word of each: joining the
// lines with a blank after each break gives every line that same one, so the indents line up.
TextoTrabajo Texto(const QStringList &lineas)
{
    return {lineas.join(QStringLiteral("\n ")), QString()};
}

} // namespace

ImpresionEsquema::ImpresionEsquema(Dialogos &dialogos, QWidget *ventana)
    : dialogos_(dialogos), ventana_(ventana),
      impresoras_([] { return QPrinterInfo::availablePrinterNames(); })
{
}

QString ImpresionEsquema::Impresora() const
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

ImpresionEsquema::Destino ImpresionEsquema::ElegirDestino(const QString &impresora)
{
    // The same choice the Tests' print commands offer.
    if (impresora.isEmpty()) {
        const int b = dialogos_.ElegirBoton(
            ventana_, CargarTexto(267) + QStringLiteral("\r\n\r\n") + CargarTexto(TextoSinImpresora),
            {CargarTexto(TextoImprimirPdf), CargarTexto(TextoVistaPrevia), CargarTexto(8)},
            Dialogos::Icono::Informacion);
        return b == 0 ? Destino::Pdf : b == 1 ? Destino::VistaPrevia : Destino::Ninguno;
    }
    const int b = dialogos_.ElegirBoton(
        ventana_, CargarTexto(TextoComoImprimir).arg(impresora),
        {CargarTexto(225), CargarTexto(TextoVistaPrevia), CargarTexto(TextoImprimirPdf), CargarTexto(8)});
    switch (b) {
    case 0:
        return Destino::Impresora;
    case 1:
        return Destino::VistaPrevia;
    case 2:
        return Destino::Pdf;
    default:
        return Destino::Ninguno;
    }
}

void ImpresionEsquema::Imprimir(const QStringList &lineas, const QString &titulo, int blancos)
{
    const QString impresora = Impresora();
    const Destino destino = ElegirDestino(impresora);
    if (destino == Destino::Ninguno)
        return;
    const TextoTrabajo texto = Texto(lineas);

    if (destino == Destino::VistaPrevia) {
        QPrinter papel(QPrinter::HighResolution);
        if (impresora.isEmpty()) {
            papel.setOutputFormat(QPrinter::PdfFormat);
            PrepararPagina(papel);
        } else {
            papel.setPrinterName(impresora);
        }
        papel.setDocName(titulo);
        QPrintPreviewDialog vista(&papel, ventana_);
        vista.setObjectName(QStringLiteral("VistaPrevia"));
        vista.setWindowTitle(NombreProducto() + QLatin1Char(' ') + SinAcceso(TextoVistaPrevia));
        QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&](QPrinter *p) {
            RelojDeArena reloj;
            FalloImpresion fallo;
            if (ImprimirTrabajo(*p, texto, blancos, {}, &fallo) == clsPrt::Fin::Fallido)
                dialogos_.Mensaje(&vista, MensajeFalloImpresion(fallo));
        });
        dialogos_.Ejecutar(&vista);
        return;
    }

    QString pdf;
    if (destino == Destino::Pdf) {
        QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
            carpeta = QDir::homePath();
        const auto ruta = dialogos_.ElegirArchivo(
            ventana_, SinAcceso(TextoImprimirPdf), CargarTexto(TextoFiltroPdf),
            QDir(carpeta).filePath(QFileInfo(titulo).completeBaseName() + QStringLiteral(".pdf")),
            Dialogos::ModoArchivo::Guardar);
        if (!ruta || ruta->isEmpty())
            return;
        pdf = *ruta;
        // The extension is added only where it would replace nothing the dialog did not ask about.
        if (QFileInfo(pdf).suffix().isEmpty() && !QFileInfo::exists(pdf + QStringLiteral(".pdf")))
            pdf += QStringLiteral(".pdf");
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
        ventana_);
    dialogos_.Ejecutar(&pau);
    if (pau.Fin() == clsPrt::Fin::Fallido)
        dialogos_.Mensaje(ventana_, MensajeFalloImpresion(fallo));
}
