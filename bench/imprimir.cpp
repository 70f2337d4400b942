// Printing a whole Test at its largest (250 questions, every field full) with its answer sheet
// to PDF, beside Qt's own rich-text printing of the same plain text to PDF on the same page
// and font. Target: at most 1.5 times the reference.
#include "mediana.h"
#include "aleatorio.h"
#include "clsprt.h"
#include "textoimpresion.h"
#include "trabajoimpresion.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace {

// Only 5 runs, since each one prints the full Test and its sheet to PDF.
constexpr int kRepeticiones = 5;
constexpr int kPreguntas = 250;

// The mark is padded by appending the sentence until it reaches LongCampo, then cut to exactly
// that length. Every field therefore ends up the same size whatever the mark's length.
QString Campo(const QString &marca)
{
    static const QString relleno =
        QStringLiteral(" La capital de la provincia es una ciudad antigua con murallas y un puente romano.");
    QString t = marca;
    while (t.size() < RegPregunta::LongCampo)
        t += relleno;
    t.truncate(RegPregunta::LongCampo);
    return t;
}

// The source is deterministic and Sembrar does nothing. Siguiente cycles 0, 0.25, 0.5, 0.75 and
// repeats, so the job comes out the same on every run.
class Sorteo : public FuenteAleatoria {
public:
    void Sembrar() override {}
    double Siguiente() override { return (n_++ % 4) / 4.0; }

private:
    int n_ = 0;
};

}  // namespace

int main(int argc, char *argv[])
{
    // Selects the offscreen platform unless one is already set, so QApplication can start without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
        return 1;
    }
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= kPreguntas; ++k) {
        const QString n = QString::number(k);
        RegPregunta r;
        r.Pregunta = Campo(QStringLiteral("Pregunta ") + n);
        r.Verdadera = Campo(QStringLiteral("Verdadera ") + n);
        r.Falsa1 = Campo(QStringLiteral("Falsa uno ") + n);
        r.Falsa2 = Campo(QStringLiteral("Falsa dos ") + n);
        r.Falsa3 = Campo(QStringLiteral("Falsa tres ") + n);
        preguntas << r;
    }
    Sorteo azar;
    // The job text is built once, outside any timing, so both measurements print the same text and
    // sheet.
    const TextoTrabajo t = ConstruirTrabajo(Trabajo::TestEntero, QStringLiteral("Lleno.prg"), Numeradas(preguntas), azar);
    const QString pdf = tmp.filePath(QStringLiteral("programa.pdf"));
    const QString ref = tmp.filePath(QStringLiteral("referencia.pdf"));

    int paginas = 0;
    // Only a return of clsPrt::Fin::Hecho counts as a successful run.
    const double programa = MedianaMs(kRepeticiones, nullptr, [&] {
        return ImprimirPdf(pdf, QStringLiteral("Lleno.prg"), t, 10, {}, nullptr) == clsPrt::Fin::Hecho;
    });
    {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(tmp.filePath(QStringLiteral("cuenta.pdf")));
        PrepararPagina(p);
        clsPrt prt(p, 10);
        prt.funImpCad(t.texto, false);
        prt.funImpCad(t.hoja, true);
        paginas = prt.Paginas();
    }
    // The reference joins the text and the sheet with a blank line into one plain-text
    // QTextDocument. It uses clsPrt's print font and the same page preparation. Its run always
    // reports success.
    const double referencia = MedianaMs(kRepeticiones, nullptr, [&] {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ref);
        PrepararPagina(p);
        QTextDocument doc;
        doc.setDefaultFont(clsPrt::LetraImpresion());
        doc.setPlainText(t.texto + QStringLiteral("\n\n") + t.hoja);
        doc.print(&p);
        return true;
    });
    if (programa < 0 || referencia < 0) {
        std::fprintf(stderr, "falló una impresión de la medida\n");
        return 1;
    }
    std::printf("Test de %d preguntas con todos los campos llenos: %d páginas con la hoja de respuestas\n",
                kPreguntas, paginas);
    std::printf("imprimir a PDF (programa): %.1f ms\n", programa);
    std::printf("QTextDocument::print del mismo texto a PDF: %.1f ms\n", referencia);
    // The program's median over the reference's median; the goal is 1.5 or less.
    std::printf("razón: %.2f (objetivo: como mucho 1,5)\n", programa / referencia);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
