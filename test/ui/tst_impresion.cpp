// Printing played through the dialog seam: every job rendered to PDF and read back with
// pdftotext, the right margin, page breaks of a full Test, words wider than a line, Cancel in
// the middle of a job, the margin dialog, and what happens without a printer.
#include "catalogo.h"
#include "clsprt.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "errores.h"
#include "examen.h"
#include "exportacion.h"
#include "frmimppau.h"
#include "frmimppre.h"
#include "imprimir.h"
#include "textoimpresion.h"
#include "trabajoimpresion.h"
#include "variables.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {

// ---- Reading the PDFs back -------------------------------------------------------------

QString Pdftotext(const QStringList &argumentos)
{
    // Runs the pdftotext program found on the path and waits for it to finish.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumentos);
    // Waits at most 60 s. A missing program, a crash or a nonzero exit all give an empty string
    // and a warning, so the checks fail on the content instead of hanging.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("pdftotext falló: %s", p.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF (each ends in a form feed) as its lines in the order they were printed,
// blanks squeezed and empty lines left out. The layout mode guesses blanks from the page and
// runs short items together ("1A,2B"); the printing order keeps them.
QList<QStringList> Paginas(const QString &pdf)
{
    // -raw keeps the printing order, -enc UTF-8 matches fromUtf8, and "-" sends the text to
    // standard output.
    QStringList paginas = Pdftotext({QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                     pdf, QStringLiteral("-")})
                              .split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty piece, which is dropped. Empty output
    // becomes a single empty piece, so it yields no pages at all.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    QList<QStringList> r;
    for (const QString &p : paginas) {
        QStringList lineas;
        for (const QString &l : p.split(QLatin1Char('\n'))) {
            // simplified trims each line and squeezes runs of blanks into one.
            const QString s = l.simplified();
            if (!s.isEmpty())
                lineas << s;
        }
        r << lineas;
    }
    return r;
}

// Joins the lines of all pages in order, so a check can ignore where the page breaks fall.
QStringList Todas(const QList<QStringList> &paginas)
{
    QStringList r;
    for (const QStringList &p : paginas)
        r += p;
    return r;
}

struct Palabra {
    int pagina;
    QString texto;
    // Points, as -bbox gives them. The checks below compare y1 with the page height less the
    // margin, so y grows down the page.
    double x0, y0, x1, y1;
};
struct Cajas {
    double ancho = 0, alto = 0;   // of a page, in points
    QList<Palabra> palabras;
};

// Every word of a PDF with its box, in the order it was printed.
Cajas PalabrasConCaja(const QString &pdf)
{
    // -bbox writes HTML with one page tag per page and one word tag per line.
    const QString html = Pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression rePagina(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression rePalabra(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    Cajas c;
    // Starts at -1, so the first page tag makes it 0.
    int pagina = -1;
    for (const QString &l : html.split(QLatin1Char('\n'))) {
        if (const auto m = rePagina.match(l); m.hasMatch()) {
            ++pagina;
            // Each page tag overwrites the size, so the result keeps the last page's size.
            c.ancho = m.captured(1).toDouble();
            c.alto = m.captured(2).toDouble();
        } else if (const auto w = rePalabra.match(l); w.hasMatch()) {
            QString t = w.captured(5);
            // &amp; is decoded last, so an escaped "&amp;lt;" ends up as "&lt;" and not "<".
            t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            c.palabras.append({pagina, t, w.captured(1).toDouble(), w.captured(2).toDouble(),
                               w.captured(3).toDouble(), w.captured(4).toDouble()});
        }
    }
    return c;
}

// The PDF page: A4 with 15 mm margins all round.
constexpr double kMargen = 15 / 25.4 * 72;

// ---- Data ---------------------------------------------------------------------------------

// A field as long as the Test allows: `marca` first, then ordinary words.
QString Campo(const QString &marca)
{
    static const QString relleno =
        QStringLiteral(" La capital de la provincia es una ciudad antigua con murallas y un puente romano.");
    // Repeats the filler until the text reaches LongCampo, cuts it there, then trims. If the cut
    // falls on a blank, the field comes out shorter.
    QString t = marca;
    while (t.size() < RegPregunta::LongCampo)
        t += relleno;
    t.truncate(RegPregunta::LongCampo);
    return t.trimmed();
}

RegPregunta Llena(int k)
{
    // All six fields are full, and each starts with its name and number, so a printed line shows
    // which field and question it came from.
    const QString n = QString::number(k);
    RegPregunta r;
    r.Pregunta = Campo(QStringLiteral("Pregunta ") + n);
    r.Verdadera = Campo(QStringLiteral("Verdadera ") + n);
    r.Falsa1 = Campo(QStringLiteral("Falsa uno ") + n);
    r.Falsa2 = Campo(QStringLiteral("Falsa dos ") + n);
    r.Falsa3 = Campo(QStringLiteral("Falsa tres ") + n);
    r.Explicacion = Campo(QStringLiteral("Explicación ") + n);
    return r;
}

// The page of short questions with their answers, and the answer sheet, for the arrangements
// `ks` (the letter of the right answer, 1 = A). `preguntas`: which questions, when they print
// with other numbers.
QList<QStringList> Esperado(const QString &titulo, const QList<int> &numeros, const QList<int> &ks,
                            QList<int> preguntas = {})
{
    // Indexed 0 to 3; the values in ks run from 1 to 4.
    static const char *const letras[] = {"A", "B", "C", "D"};
    // By default, each question prints under its own number.
    if (preguntas.isEmpty())
        preguntas = numeros;
    QStringList texto{titulo};
    QString hoja;
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        const QString n = QString::number(numeros.at(i));
        // The content comes from the question's own number; the printed number comes from numeros.
        const RegPregunta p = EntornoPrueba::Pregunta(preguntas.at(i));
        texto << n + QStringLiteral("-. ") + p.Pregunta;
        // The four answers are arranged with the right one at ks and print as A) to D).
        const auto r = DisponerParaImprimir(p, ks.at(i));
        for (int l = 0; l < 4; ++l)
            texto << QLatin1String(letras[l]) + QStringLiteral(") ") + r[size_t(l)];
        // For example, numeros {1,2,3} and ks {1,2,4} give "1 A , 2 B , 3 D , ". trimmed then
        // drops only the final blank.
        hoja += n + QLatin1Char(' ') + QLatin1String(letras[ks.at(i) - 1]) + QStringLiteral(" , ");
    }
    // Two pages: the questions, then the sheet, with text 150, the title and the line of answers.
    return {texto, {CargarTexto(150).trimmed(), titulo, hoja.trimmed()}};
}

// Draws that give the right answer under letter k.
double Sorteo(int k)
{
    // k = 1, 2, 3, 4 gives 0.1, 0.35, 0.6, 0.85: each value lies 0.1 into the k-th quarter of [0,
    // 1).
    return (k - 1) / 4.0 + 0.1;
}

// ---- The bench: the print commands with no printer, answered through the seam ----------

struct Banco {
    // Declared first; ordenes comes last, so everything it is given already exists when it is
    // built.
    EntornoPrueba entorno;
    Variables v;
    DialogosGuion dialogos;
    AleatorioFijo azar;
    QWidget ventana;
    QStringList impresoras;
    OrdenesImprimir ordenes;

    Banco()
        : ordenes(v, dialogos, azar, &ventana, [this](const QString &test, bool exportar) {
              return std::make_unique<FrmImpPre>(dialogos, v.CarpetaDatos, test, exportar, QFont(), Qt::black,
                                                 Qt::white, &ventana);
          })
    {
        v.CarpetaDatos = entorno.Carpeta();
        // Asked at print time, so a test may set impresoras after construction, as destino does.
        ordenes.PonerImpresoras([this] { return impresoras; });
    }
    void Sortear(const QList<int> &ks)
    {
        // One queued value per draw, used in order.
        for (const int k : ks)
            azar.valores.enqueue(Sorteo(k));
    }
    // "Imprimir a PDF" in the box that follows the printer check, and the file's name.
    QString APdf(const QString &nombre)
    {
        // The PDF button's index in the printer box: 0 without a printer, 2 with one, as in
        // destino_data.
        dialogos.pulsados.enqueue(impresoras.isEmpty() ? 0 : 2);
        // Answers the save dialog that follows.
        dialogos.archivos.enqueue(entorno.Ruta(nombre));
        return entorno.Ruta(nombre);
    }
    void Elegir(const QString &test) { dialogos.ElegirEnSelector(test); }
    // The progress window runs its job as on screen.
    void DejarImprimir()
    {
        // exec runs the job in its window until it closes. Tests that must act in the middle queue
        // their own handler instead.
        dialogos.ventanas.enqueue([](QDialog *d) { return d->exec(); });
    }
    int Vistas(const QString &tipo, const QString &texto = QString()) const
    {
        int n = 0;
        // An empty texto counts every entry of that type; the bool adds 0 or 1.
        for (const auto &visto : dialogos.vistos)
            n += visto.tipo == tipo && (texto.isEmpty() || visto.texto == texto);
        return n;
    }
};

}  // namespace

class TstImpresion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void trabajos_data();
    void trabajos();
    void elegidas_data();
    void elegidas();
    void margenDerecho();
    void palabraMasAnchaQueLaLinea();
    void testLlenoEnVariasPaginas();
    void cancelarAMitad();
    void ajuste_data();
    void ajuste();
    void ajusteConElRaton();
    void ajusteAyuda();
    void destino_data();
    void destino();
    void vistaPrevia();
    void faltaElArchivo();
    void pdfQueNoSePuedeGuardar();
};

void TstImpresion::initTestCase()
{
    // Stops the run at the start, since every PDF check reads its file with pdftotext.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "hace falta pdftotext (poppler-utils)");
}

void TstImpresion::trabajos_data()
{
    // The switch in trabajos maps 1 to MenImpCorr, 3 to MenImpExa and anything else to MenImpTem.
    QTest::addColumn<int>("orden");
    QTest::addColumn<QList<QStringList>>("esperado");
    const QList<int> ks{1, 2, 4};
    // Right answers only: a single page with no answer sheet.
    QTest::newRow("correctas, sin hoja ni página nueva")
        << 1
        << QList<QStringList>{{QStringLiteral("Historia ESO"), QStringLiteral("1-. Pregunta 1"),
                               QStringLiteral("Verdadera 1"), QStringLiteral("2-. Pregunta 2"),
                               QStringLiteral("Verdadera 2"), QStringLiteral("3-. Pregunta 3"),
                               QStringLiteral("Verdadera 3")}};
    QTest::newRow("test entero, hoja en su página") << 4 << Esperado(QStringLiteral("Historia ESO"), {1, 2, 3}, ks);
    QTest::newRow("último examen") << 3 << Esperado(QStringLiteral("Examen"), {1, 2, 3}, ks);
}

void TstImpresion::trabajos()
{
    QFETCH(int, orden);
    QFETCH(QList<QStringList>, esperado);
    Banco b;
    // The heading shows the name in the case the file holds, without its extension.
    b.entorno.CrearTest(QStringLiteral("Historia ESO.prg"), 3);
    QByteArray exa;
    // Three exam records built from questions 1 to 3 and written under ArchivoExamen's name.
    for (int k = 1; k <= 3; ++k)
        exa += RegPregExamen{EntornoPrueba::Pregunta(k), 'B', 'A', 'C', 'D', 'A'}.ABytes();
    b.entorno.Escribir(ArchivoExamen(), exa);
    // Right answers under A, B and D, matching ks in trabajos_data.
    b.Sortear({1, 2, 4});
    const QString pdf = b.APdf(QStringLiteral("salida.pdf"));
    // The last exam prints its own file, so no Test is chosen.
    if (orden != 3)
        b.Elegir(QStringLiteral("Historia ESO"));
    b.DejarImprimir();
    switch (orden) {
    case 1:
        b.ordenes.MenImpCorr();
        break;
    case 3:
        b.ordenes.MenImpExa();
        break;
    default:
        b.ordenes.MenImpTem();
        break;
    }
    // No printer: the message says so and offers the PDF.
    QVERIFY(b.dialogos.vistos.first().texto.startsWith(CargarTexto(267)));
    QCOMPARE(b.Vistas(QStringLiteral("ventana"), QStringLiteral("frmImpPau")), 1);
    // Message 507 appears only for the exam.
    QCOMPARE(b.dialogos.Mensajes(), orden == 3 ? QStringList{CargarTexto(507)} : QStringList());
    // Comparing every page's lines checks the content, its order and where the pages split.
    QCOMPARE(Paginas(pdf), esperado);
}

void TstImpresion::elegidas_data()
{
    QTest::addColumn<bool>("numeracionReal");
    QTest::addColumn<QList<int>>("numeros");
    // With real numbering, questions 7 and 3 print under their own numbers; otherwise under 1 and
    // 2.
    QTest::newRow("con numeración real") << true << QList<int>{7, 3};
    QTest::newRow("numeradas en orden") << false << QList<int>{1, 2};
}

void TstImpresion::elegidas()
{
    QFETCH(bool, numeracionReal);
    QFETCH(QList<int>, numeros);
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 8);
    // C for question 7 and B for question 3, in printing order.
    b.Sortear({3, 2});
    const QString pdf = b.APdf(QStringLiteral("elegidas.pdf"));
    b.Elegir(QStringLiteral("Historia"));
    bool sinNada = false;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (!MostrarActiva(d))
            return -1;
        // Imprimir with nothing chosen only says so.
        Pulsar(Qt::Key_Return);
        sinNada = b.dialogos.Mensajes() == QStringList{CargarTexto(152)} &&
                  b.Vistas(QStringLiteral("ventana"), QStringLiteral("frmImpPau")) == 0;
        // Question 7, then question 3, from the keyboard; the list has the focus.
        for (int i = 0; i < 6; ++i)
            Pulsar(Qt::Key_Down);
        // Six Downs from the first item reach question 7; Space marks it. Four Ups then bring the
        // cursor back to question 3.
        Pulsar(Qt::Key_Space);
        for (int i = 0; i < 4; ++i)
            Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Space);
        if (numeracionReal) {
            Pulsar(Qt::Key_N, Qt::AltModifier);
            // A box ticked by its access key animates first.
            auto *chk = d->findChild<QCheckBox *>(QStringLiteral("ChkNum"));
            // Returns -1 if the box is not ticked in time, which fails the checks that follow.
            if (!QTest::qWaitFor([chk] { return chk->isChecked(); }))
                return -1;
        }
        Pulsar(Qt::Key_Return);
        // The selection stays open after printing, for another go.
        const bool abierta = d->isVisible();
        if (!MostrarActiva(d))
            return -1;
        Pulsar(Qt::Key_Escape);
        // Gives -1 unless the window was still open after printing; otherwise the Rejected result
        // of Escape.
        return abierta ? d->result() : -1;
    });
    b.DejarImprimir();
    b.ordenes.MenImpPre();
    // Only the empty first try showed a message; the one real job opened one progress window.
    QVERIFY(sinNada);
    QCOMPARE(b.Vistas(QStringLiteral("ventana"), QStringLiteral("frmImpPau")), 1);
    QCOMPARE(Paginas(pdf), Esperado(QStringLiteral("Historia"), numeros, {3, 2}, {7, 3}));
}

void TstImpresion::margenDerecho()
{
    TextoTrabajo t;
    for (int i = 0; i < 12; ++i)
        t.texto += QStringLiteral("Una frase de palabras cortas para llenar muchas líneas juntas. ");
    // The words read back are joined with single blanks, so they are compared with the simplified
    // text.
    const QString texto = t.texto.simplified();
    QTemporaryDir dir;
    // blancos is ImprimirPdf's fourth argument. A failure is only warned about, and the word
    // checks then fail on the empty result.
    auto imprimir = [&](int blancos) {
        const QString pdf = dir.filePath(QString::number(blancos) + QStringLiteral(".pdf"));
        FalloImpresion f;
        // Any end other than Hecho is treated as a failure.
        if (ImprimirPdf(pdf, QStringLiteral("margen"), t, blancos, {}, &f) != clsPrt::Fin::Hecho)
            qWarning("no se imprimió: %s", qPrintable(MensajeFalloImpresion(f)));
        return PalabrasConCaja(pdf);
    };
    // The right edge of the widest line.
    auto derecha = [](const Cajas &c) {
        double m = 0;
        for (const Palabra &p : c.palabras)
            m = std::max(m, p.x1);
        return m;
    };
    // Lines are counted as distinct word tops.
    auto lineas = [](const Cajas &c) {
        QSet<double> ys;
        for (const Palabra &p : c.palabras)
            ys.insert(p.y0);
        return ys.size();
    };
    auto palabras = [](const Cajas &c) {
        QStringList l;
        for (const Palabra &p : c.palabras)
            l << p.texto;
        return l.join(QLatin1Char(' '));
    };
    const Cajas uno = imprimir(1);
    const Cajas doscientos = imprimir(200);
    // One blank: lines reach the right edge of the printable area, not past it.
    const double borde = uno.ancho - kMargen;
    // kMargen is 15 / 25.4 × 72 ≈ 42.5 points. The lines must end within 60 points of the border
    // and at most 1 point past it.
    QVERIFY2(derecha(uno) > borde - 60 && derecha(uno) <= borde + 1, qPrintable(QString::number(derecha(uno))));
    // Two hundred blanks: a narrow column, every word whole and in order.
    QVERIFY(derecha(doscientos) < kMargen + (borde - kMargen) / 4);
    QVERIFY2(lineas(doscientos) > 4 * lineas(uno), qPrintable(QStringLiteral("%1 / %2").arg(lineas(doscientos)).arg(lineas(uno))));
    // Both prints keep every word whole and in order.
    QCOMPARE(palabras(uno), texto);
    QCOMPARE(palabras(doscientos), texto);
}

void TstImpresion::palabraMasAnchaQueLaLinea()
{
    QString larga;
    // 40 × 10 = 400 characters with no blank.
    for (int i = 0; i < 40; ++i)
        larga += QStringLiteral("abcdefghij");
    TextoTrabajo t;
    t.texto = QStringLiteral("Antes ") + larga + QStringLiteral(" después");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("larga.pdf"));
    // 10 blanks, and nullptr for the failure record.
    QCOMPARE(ImprimirPdf(pdf, QStringLiteral("larga"), t, 10, {}, nullptr), clsPrt::Fin::Hecho);
    const Cajas c = PalabrasConCaja(pdf);
    // At least "Antes", two pieces of the long word, and "después".
    QVERIFY(c.palabras.size() >= 4);
    QCOMPARE(c.palabras.first().texto, QStringLiteral("Antes"));
    QCOMPARE(c.palabras.last().texto, QStringLiteral("después"));
    // Cut where the line ends, nothing past the edge, nothing lost, in order.
    QString trozos;
    // Skips the first and the last word, leaving only the pieces.
    for (qsizetype i = 1; i + 1 < c.palabras.size(); ++i) {
        const Palabra &p = c.palabras.at(i);
        // Half a point of tolerance for font metrics.
        QVERIFY2(p.x1 <= c.ancho - kMargen + 0.5, qPrintable(QString::number(p.x1)));
        trozos += p.texto;
    }
    QCOMPARE(trozos, larga);
    // The word moves to the next line, with no empty line before it: the gap is one line.
    const double paso = c.palabras.at(2).y0 - c.palabras.at(1).y0;
    QVERIFY(paso > 0);
    // "Antes" sits exactly one pitch above the first piece, so no empty line comes before it.
    QVERIFY(qAbs((c.palabras.at(1).y0 - c.palabras.at(0).y0) - paso) < 0.5);
}

void TstImpresion::testLlenoEnVariasPaginas()
{
    Banco b;
    QList<RegPregunta> preguntas;
    QList<int> ks;
    for (int k = 1; k <= 250; ++k) {
        preguntas << Llena(k);
        // Cycles through the letters: question 1 gets 2 (B), 2 gets C, 3 gets D, 4 gets A.
        ks << 1 + k % 4;
    }
    b.entorno.CrearTest(QStringLiteral("Lleno.prg"), preguntas);
    b.Sortear(ks);
    const QString pdf = b.APdf(QStringLiteral("lleno.pdf"));
    b.Elegir(QStringLiteral("Lleno"));
    b.DejarImprimir();
    b.ordenes.MenImpTem();
    QVERIFY(b.dialogos.Mensajes().isEmpty());

    const QList<QStringList> paginas = Paginas(pdf);
    // Full fields for 250 questions need more than 20 pages.
    QVERIFY2(paginas.size() > 20, qPrintable(QString::number(paginas.size())));
    // Every question, in order, each answer under the letter drawn for it.
    static const QRegularExpression reNumero(QStringLiteral(R"(^(\d+)-\. Pregunta (\d+)\b)"));
    static const QRegularExpression reVerdadera(QStringLiteral(R"(^([A-D])\) Verdadera (\d+)\b)"));
    QList<int> numeros;
    QString letras;
    // Every page but the last one, which holds the sheet.
    const QStringList cuerpo = Todas(paginas.mid(0, paginas.size() - 1));
    for (const QString &l : cuerpo) {
        if (const auto m = reNumero.match(l); m.hasMatch()) {
            // The printed number equals the number inside the question text.
            QCOMPARE(m.captured(1), m.captured(2));
            numeros << m.captured(1).toInt();
        }
        // The letter printed before each question's right answer.
        if (const auto m = reVerdadera.match(l); m.hasMatch())
            letras += m.captured(1);
    }
    QList<int> todos;
    QString sorteadas;
    for (int k = 1; k <= 250; ++k) {
        todos << k;
        // 'A' + k - 1 turns 1 to 4 into A to D.
        sorteadas += QLatin1Char(char('A' + ks.at(k - 1) - 1));
    }
    QCOMPARE(numeros, todos);
    QCOMPARE(letras, sorteadas);
    // The answer sheet alone on the last page, an item for each question.
    const QStringList hoja = paginas.last();
    // Text 150, then the Test name without its extension.
    QCOMPARE(hoja.mid(0, 2), (QStringList{CargarTexto(150).trimmed(), QStringLiteral("Lleno")}));
    QString esperada;
    // For example, "1 B , 2 C , 3 D , 4 A , …".
    for (int k = 1; k <= 250; ++k)
        esperada += QStringLiteral("%1 %2 , ").arg(k).arg(sorteadas.at(k - 1));
    QCOMPARE(hoja.mid(2).join(QLatin1Char(' ')), esperada.trimmed());

    // No line runs off a page and no word is lost at a page break.
    const Cajas c = PalabrasConCaja(pdf);
    // Builds the same job again with the same draws, to learn how many words it holds.
    const TextoTrabajo t = [&] {
        AleatorioFijo a;
        for (const int k : ks)
            a.valores.enqueue(Sorteo(k));
        return ConstruirTrabajo(Trabajo::TestEntero, QStringLiteral("Lleno.prg"), Numeradas(preguntas), a);
    }();
    // The text plus the sheet, with blanks squeezed and split on blanks. The same count in the PDF
    // shows no word was lost at a page break.
    const int enElTexto = int((t.texto + QLatin1Char(' ') + t.hoja).simplified().split(QLatin1Char(' ')).size());
    QCOMPARE(int(c.palabras.size()), enElTexto);
    // Bottom within half a point of the margin; the right edge is allowed 8 points.
    for (const Palabra &p : c.palabras)
        QVERIFY2(p.y1 <= c.alto - kMargen + 0.5 && p.x1 <= c.ancho - kMargen + 8, qPrintable(p.texto));
}

void TstImpresion::cancelarAMitad()
{
    Banco b;
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= 250; ++k)
        preguntas << Llena(k);
    b.entorno.CrearTest(QStringLiteral("Lleno.prg"), preguntas);
    // Queues this path for the save dialog. The file is then written beforehand with known
    // content.
    b.APdf(QStringLiteral("anterior.pdf"));
    b.entorno.Escribir(QStringLiteral("anterior.pdf"), "el PDF de antes");
    // The folder's files before the job.
    const QStringList antes = QDir(b.entorno.Carpeta()).entryList(QDir::Files);
    b.Elegir(QStringLiteral("Lleno"));
    bool pulsado = false;
    clsPrt::Fin fin = clsPrt::Fin::Hecho;
    int resultado = -1;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *pau = qobject_cast<frmImpPau *>(d);
        // Esc while the job is under way, once the window has the focus.
        QObject::connect(pau, &frmImpPau::Avanza, pau, [&, pau] {
            if (!pulsado && pau->Corriendo() && QApplication::activeWindow() == pau) {
                pulsado = true;
                Pulsar(Qt::Key_Escape);
            }
        });
        // Runs the window here instead of DejarImprimir, so the connection above is in place
        // first.
        resultado = d->exec();
        fin = pau->Fin();
        return resultado;
    });
    b.ordenes.MenImpTem();
    QVERIFY(pulsado);
    // Escape rejects the window and ends the job as Cancelado.
    QCOMPARE(resultado, int(QDialog::Rejected));
    QCOMPARE(fin, clsPrt::Fin::Cancelado);
    // Nothing reported, the old file intact, nothing left beside it.
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    QCOMPARE(b.entorno.Leer(QStringLiteral("anterior.pdf")), QByteArray("el PDF de antes"));
    // No other file appears beside the old one.
    QCOMPARE(QDir(b.entorno.Carpeta()).entryList(QDir::Files), antes);
}

void TstImpresion::ajuste_data()
{
    QTest::addColumn<int>("inicial");
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<bool>("aceptar");
    QTest::addColumn<QString>("alAbrir");
    QTest::addColumn<QString>("antesDeCerrar");
    QTest::addColumn<int>("final");
    using L = QList<int>;
    // The setting stores the width as that many blanks. An empty setting (0) and an out-of-range
    // one (201) both open at 23 and keep 23.
    QTest::newRow("un blanco") << 1 << L{} << true << "1" << "1" << 1;
    QTest::newRow("vacío") << 0 << L{} << true << "23" << "23" << 23;
    QTest::newRow("fuera de rango") << 201 << L{} << true << "23" << "23" << 23;
    // Up adds 1 and Down takes 1; PageUp adds 10, so 10 becomes 20.
    QTest::newRow("flecha arriba sube") << 10 << L{Qt::Key_Up, Qt::Key_Up} << true << "10" << "12" << 12;
    QTest::newRow("flecha abajo baja") << 10 << L{Qt::Key_Down} << true << "10" << "9" << 9;
    QTest::newRow("página arriba") << 10 << L{Qt::Key_PageUp} << true << "10" << "20" << 20;
    // The range stops at 200 going up and at 1 going down.
    QTest::newRow("no pasa de 200") << 200 << L{Qt::Key_Up} << true << "200" << "200" << 200;
    QTest::newRow("no baja de 1") << 1 << L{Qt::Key_Down} << true << "1" << "1" << 1;
    // The box showed 12, but the setting keeps 10.
    QTest::newRow("cancelar tras cambiar") << 10 << L{Qt::Key_Up, Qt::Key_Up} << false << "10" << "12" << 10;
}

void TstImpresion::ajuste()
{
    QFETCH(int, inicial);
    QFETCH(QList<int>, teclas);
    QFETCH(bool, aceptar);
    QFETCH(QString, alAbrir);
    QFETCH(QString, antesDeCerrar);
    QFETCH(int, final);
    Banco b;
    // The width is written as blanks, the way the setting holds it.
    b.v.AjusteImpresion = QString(inicial, QLatin1Char(' '));
    QString visto, tras;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (!MostrarActiva(d))
            return -1;
        auto *caja = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        visto = caja->text();
        for (const int t : teclas)
            Pulsar(Qt::Key(t));
        tras = caja->text();
        Pulsar(aceptar ? Qt::Key_Return : Qt::Key_Escape);
        return d->result();
    });
    b.ordenes.menAjuImp();
    QCOMPARE(visto, alAbrir);
    QCOMPARE(tras, antesDeCerrar);
    QCOMPARE(b.v.AjusteImpresion, QString(final, QLatin1Char(' ')));
    // Message 373 appears only when the width is accepted.
    QCOMPARE(b.dialogos.Mensajes(), aceptar ? QStringList{CargarTexto(373)} : QStringList());
}

void TstImpresion::ajusteConElRaton()
{
    // The arrows as drawn: the upper one raises the width, as the Up key does.
    Banco b;
    b.v.AjusteImpresion = QString(10, QLatin1Char(' '));
    QString tras;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (!MostrarActiva(d))
            return -1;
        auto *barra = d->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
        // Two clicks on the upper arrow take 10 to 12. A failed click gives -1.
        if (!PulsarFlechaDeArriba(barra) || !PulsarFlechaDeArriba(barra))
            return -1;
        tras = d->findChild<QLineEdit *>(QStringLiteral("Text1"))->text();
        Pulsar(Qt::Key_Return);
        return d->result();
    });
    b.ordenes.menAjuImp();
    QCOMPARE(tras, QStringLiteral("12"));
    QCOMPARE(b.v.AjusteImpresion, QString(12, QLatin1Char(' ')));
}

void TstImpresion::ajusteAyuda()
{
    Banco b;
    QList<int> temas;
    // Collects each help topic asked for.
    b.ordenes.PonerAyuda([&](int t) { temas << t; });
    bool enfocada = false;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (!MostrarActiva(d))
            return -1;
        // Alt+Y presses the help button of the width dialog.
        Pulsar(Qt::Key_Y, Qt::AltModifier);
        // A button pressed by its access key animates first.
        if (!QTest::qWaitFor([&] { return !temas.isEmpty(); }))
            return -1;
        // Back on the value, where the arrows work.
        enfocada = QApplication::focusWidget() == d->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
        Pulsar(Qt::Key_Escape);
        return d->result();
    });
    b.ordenes.menAjuImp();
    // Exactly one request, for topic 45.
    QCOMPARE(temas, QList<int>{45});
    // Focus went back to VScroll1 after help.
    QVERIFY(enfocada);
}

void TstImpresion::destino_data()
{
    QTest::addColumn<QStringList>("impresoras");
    QTest::addColumn<int>("boton");
    QTest::addColumn<bool>("imprime");
    QTest::addColumn<QString>("mensaje");
    const QStringList oficina{QStringLiteral("Oficina")};
    // With a printer, the box names it; without one, it joins text 267, a blank line and the
    // no-printer text.
    const QString con = CargarTexto(TextoComoImprimir).arg(QStringLiteral("Oficina"));
    const QString sin = CargarTexto(267) + QStringLiteral("\r\n\r\n") + CargarTexto(TextoSinImpresora);
    // Button indices: with a printer, 2 is PDF and 3 is Cancel; without one, 0 is PDF and 2 is
    // Cancel; -1 is Escape.
    QTest::newRow("con impresora, a PDF") << oficina << 2 << true << con;
    QTest::newRow("con impresora, cancelar") << oficina << 3 << false << con;
    QTest::newRow("con impresora, Esc") << oficina << -1 << false << con;
    QTest::newRow("sin impresora, a PDF") << QStringList() << 0 << true << sin;
    QTest::newRow("sin impresora, cancelar") << QStringList() << 2 << false << sin;
    // A name that is only a blank counts as no printer.
    QTest::newRow("nombre en blanco no es impresora") << QStringList{QStringLiteral(" ")} << 0 << true << sin;
}

void TstImpresion::destino()
{
    QFETCH(QStringList, impresoras);
    QFETCH(int, boton);
    QFETCH(bool, imprime);
    QFETCH(QString, mensaje);
    Banco b;
    b.impresoras = impresoras;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 2);
    b.dialogos.pulsados.enqueue(boton);
    // Given without an extension.
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("salida")));
    b.Elegir(QStringLiteral("Historia"));
    b.DejarImprimir();
    b.ordenes.MenImpCorr();
    // The first box shown is the printer box, with the expected message.
    QCOMPARE(b.dialogos.vistos.first().tipo, QStringLiteral("botones"));
    QCOMPARE(b.dialogos.vistos.first().texto, mensaje);
    // Cancelled: not even the Test chooser. The PDF gets its extension.
    QCOMPARE(b.dialogos.vistos.size() > 1, imprime);
    QCOMPARE(QFile::exists(b.entorno.Ruta(QStringLiteral("salida.pdf"))), imprime);
    // Right answers of two questions fit on one page.
    if (imprime)
        QCOMPARE(Paginas(b.entorno.Ruta(QStringLiteral("salida.pdf"))).size(), 1);
}

void TstImpresion::vistaPrevia()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 3);
    // Button 1 chooses the preview.
    b.dialogos.pulsados.enqueue(1);
    b.Elegir(QStringLiteral("Historia"));
    int paginas = -1;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *vista = d->findChild<QPrintPreviewWidget *>();
        if (!vista)
            return -1;
        // updatePreview lays the pages out before pageCount is read.
        vista->updatePreview();
        paginas = vista->pageCount();
        // Rejected closes the preview without printing.
        return int(QDialog::Rejected);
    });
    b.ordenes.MenImpTem();
    // The questions, then the answer sheet on its own page; nothing printed, no file asked for.
    QCOMPARE(paginas, 2);
    QCOMPARE(b.Vistas(QStringLiteral("ventana"), QStringLiteral("VistaPrevia")), 1);
    QCOMPARE(b.Vistas(QStringLiteral("ventana"), QStringLiteral("frmImpPau")), 0);
    QCOMPARE(b.Vistas(QStringLiteral("archivo")), 0);
}

void TstImpresion::faltaElArchivo()
{
    // The Test goes between the chooser and the job: its name, no window, no crash.
    {
        Banco b;
        b.entorno.CrearTest(QStringLiteral("Historia.prg"), 2);
        // Answers the printer box with 0, the PDF choice when no printer is listed.
        b.dialogos.pulsados.enqueue(0);
        b.dialogos.ventanas.enqueue([&](QDialog *d) {
            auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstTes"));
            const auto items = lista->findItems(QStringLiteral("Historia"), Qt::MatchExactly);
            if (items.isEmpty())
                return int(QDialog::Rejected);
            lista->setCurrentItem(items.first());
            d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
            // The file is removed after the chooser has accepted it.
            QFile::remove(b.entorno.Ruta(QStringLiteral("Historia.prg")));
            return d->result();
        });
        b.ordenes.MenImpTem();
        // The last box is of type "pregunta": text 33 followed by the Test's name.
        QCOMPARE(b.dialogos.vistos.last().tipo, QStringLiteral("pregunta"));
        QCOMPARE(b.dialogos.vistos.last().texto, CargarTexto(33) + QStringLiteral(" Historia"));
        QCOMPARE(b.Vistas(QStringLiteral("archivo")), 0);
        QCOMPARE(b.Vistas(QStringLiteral("ventana"), QStringLiteral("frmImpPau")), 0);
    }
    // The last exam names its own file.
    {
        Banco b;
        // No exam file was written.
        b.dialogos.pulsados.enqueue(0);
        b.ordenes.MenImpExa();
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(33) + QStringLiteral(" pregun.exa")});
        QCOMPARE(b.Vistas(QStringLiteral("ventana")), 0);
        QCOMPARE(b.Vistas(QStringLiteral("archivo")), 0);
    }
}

void TstImpresion::pdfQueNoSePuedeGuardar()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 2);
    b.dialogos.pulsados.enqueue(0);
    // A path inside folders that do not exist.
    const QString ruta = b.entorno.Ruta(QStringLiteral("no/existe/salida.pdf"));
    b.dialogos.archivos.enqueue(ruta);
    b.Elegir(QStringLiteral("Historia"));
    b.DejarImprimir();
    b.ordenes.MenImpCorr();
    const QStringList m = b.dialogos.Mensajes();
    QCOMPARE(m.size(), 1);
    QVERIFY2(m.first().startsWith(QStringLiteral("Error: ")), qPrintable(m.first()));
    // "Error: " is 7 characters, so mid(7) starts at the number and section stops at the first \r.
    // For example, "Error: 12\r\n\r\n…" gives 12.
    const int numero = m.first().mid(7).section(QLatin1Char('\r'), 0, 0).toInt();
    QCOMPARE(m.first(), QStringLiteral("Error: %1\r\n\r\n%2").arg(numero).arg(DescripcionError(numero)));
    QVERIFY(numero != 0);
    // A failed save leaves no file at that path.
    QVERIFY(!QFile::exists(ruta));
}

QTEST_MAIN(TstImpresion)
#include "tst_impresion.moc"
