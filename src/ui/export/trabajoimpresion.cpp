/*
 * Runs a print job and the pieces around it. ImprimirTrabajo feeds the job's text and answer sheet
 * to a clsPrt on any QPrinter. ImprimirPdf writes the same job through a temporary file that is
 * checked before the chosen file is written. PrepararPagina sets the page when no physical printer
 * is involved, and MensajeFalloImpresion formats a FalloImpresion for display.
 */
#include "trabajoimpresion.h"

#include "catalogo.h"
#include "errores.h"
#include "guardado.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cerrno>

clsPrt::Fin ImprimirTrabajo(QPrinter &impresora, const TextoTrabajo &t, int blancos, const clsPrt::Avance &avance,
                            FalloImpresion *fallo)
{
    clsPrt prt(impresora, blancos);
    prt.AlAvanzar(avance);
    prt.funImpCad(t.texto, false);
    // The answer sheet is skipped when the job was already stopped while the text was laid out.
    if (!t.hoja.isEmpty() && !prt.Parado())
        prt.funImpCad(t.hoja, true);
    const clsPrt::Fin fin = prt.Imprimir(avance);
    // A failure of the job itself is always reported as the fixed printer error, whatever its
    // cause.
    if (fin == clsPrt::Fin::Fallido && fallo)
        *fallo = {ErrorImpresora, CargarTexto(TextoErrorImpresora)};
    return fin;
}

clsPrt::Fin ImprimirPdf(const QString &ruta, const QString &documento, const TextoTrabajo &t, int blancos,
                        const clsPrt::Avance &avance, FalloImpresion *fallo)
{
    auto falla = [fallo](int numero) {
        if (fallo)
            *fallo = {numero, DescripcionError(numero)};
        return clsPrt::Fin::Fallido;
    };
    // The printer writes straight into the file it is given; it works aside and the chosen
    // file is replaced in one step.
    QTemporaryFile aparte(QDir::tempPath() + QStringLiteral("/sabelotin-XXXXXX.pdf"));
    // Opening creates the temporary file and reserves its name; it is closed so the printer can
    // write to it, and it is removed when aparte goes out of scope.
    if (!aparte.open())
        return falla(NumeroErrorDesdeArchivo(aparte, errno));
    aparte.close();

    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(aparte.fileName());
    impresora.setDocName(documento);
    impresora.setCreator(NombreProducto());
    PrepararPagina(impresora);
    const clsPrt::Fin fin = ImprimirTrabajo(impresora, t, blancos, avance, fallo);
    // A stopped or failed job returns before the chosen file is touched.
    if (fin != clsPrt::Fin::Hecho)
        return fin;

    QFile leido(aparte.fileName());
    if (!leido.open(QIODevice::ReadOnly))
        return falla(NumeroErrorDesdeArchivo(leido, errno));
    const QByteArray pdf = leido.readAll();
    // The printer does not report a write that failed: a full disk leaves a PDF without its end.
    if (!pdf.trimmed().endsWith("%%EOF"))
        return falla(ErrorArchivo::DiscoLleno);
    if (const int e = GuardarArchivo(ruta, pdf))
        return falla(e);
    return clsPrt::Fin::Hecho;
}

void PrepararPagina(QPrinter &impresora)
{
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    QPageSize pagina(QPageSize::A4);
    if (!predeterminada.isNull() && predeterminada.defaultPageSize().isValid())
        pagina = predeterminada.defaultPageSize();
    // Portrait, with 15 mm margins on every side.
    impresora.setPageLayout(QPageLayout(pagina, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                        QPageLayout::Millimeter));
}

QString MensajeFalloImpresion(const FalloImpresion &f)
{
    // Example: {482, reason} gives "Error: 482", a blank line, then the reason.
    return QStringLiteral("Error: ") + QString::number(f.numero) + QStringLiteral("\r\n\r\n") + f.descripcion;
}
