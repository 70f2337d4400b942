// Runs recorded at their end, the review of failed questions, "Continuar Test" and the
// statistics windows, played through the dialog seam.
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmexp.h"
#include "frmgrf.h"
#include "frmhis.h"
#include "frmpr.h"
#include "frmrejilla.h"
#include "historialpreguntas.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

// Shortcuts over the main window. The answer buttons are cmdabcd_ followed by the answer's index,
// 0 being A and 2 being C.
struct Banco : BancoVentana {
    QPushButton *Boton(const QString &nombre) { return ventana->findChild<QPushButton *>(nombre); }
    void Responder(int i) { Boton(QStringLiteral("cmdabcd_%1").arg(i))->click(); }
    void Siguiente() { Boton(QStringLiteral("CmdSiguienteP"))->click(); }
    QString Pregunta() { return ventana->findChild<TextoLimitado *>(QStringLiteral("TxbPe"))->toPlainText(); }
    void CrearTest(const QString &nombre, int preguntas) { entorno.CrearTest(nombre, preguntas); }
    void ElegirEnSelector(const QString &mostrado) { dialogos.ElegirEnSelector(mostrado); }
    // The failed-question chooser picks the row of `test`.
    void ElegirEnRejilla(const QString &test)
    {
        // Queues a script for the next dialog. It looks for the test in column 0 of GrdRej,
        // selects that row and presses Aceptar, handing back the dialog's result. Rows with no
        // item there are skipped, and a test not in the table gives Rejected, as a cancel would.
        dialogos.ventanas.enqueue([test](QDialog *d) {
            auto *grd = d->findChild<QTableWidget *>(QStringLiteral("GrdRej"));
            for (int f = 0; f < grd->rowCount(); ++f) {
                if (grd->item(f, 0) && grd->item(f, 0)->text() == test) {
                    grd->setCurrentCell(f, 0);
                    d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
                    return d->result();
                }
            }
            return int(QDialog::Rejected);
        });
    }
};

// The one table line expected after finDelTestRegistra: 3 answered, 1 right (33 %) and 2 failed
// (67 %), each figure after a leading space, then date and time. It is anchored at both ends, so a
// second line fails the match.
const QRegularExpression kFila(QStringLiteral(R"re(^"Mini\.prg"," 3"," 1"," 33"," 2"," 67","\d\d/\d\d/\d{4}","\d\d:\d\d"\r\n$)re"));

}  // namespace

class TstResultadosVentanas : public QObject {
    Q_OBJECT
private slots:
    void finDelTestRegistra();
    void salirRegistraLaMarca();
    void salirSinResponderNoEscribe();
    void repasoDeFalladas();
    void repasoSinFalladasOTestBorrado();
    void continuarTest_data();
    void continuarTest();
    void estadisticaYGrafico();
    void estadisticaSinHistorial();
    void estadisticaPorPregunta();
};

void TstResultadosVentanas::finDelTestRegistra()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    // Right answer always under A: fail 1 and 3.
    b.Responder(1);
    b.Siguiente();
    b.Responder(0);
    b.Siguiente();
    b.Responder(2);
    b.Siguiente();
    // The end message gives the figures that are recorded below.
    QCOMPARE(b.dialogos.Mensajes().last(),
             CargarTexto(14) + QStringLiteral("\rAciertos: 1  Fallos: 2  (33 %)"));
    QCOMPARE(w.Estado(), 0);
    // At the end of the Test the continue marker goes back to 0.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.con")), QByteArray("0\r\n"));
    // The failed list holds zero-based positions: 0 and 2 are questions 1 and 3. The review below
    // likewise reads 3 and 7 as questions 4 and 8.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.dio")), QByteArray("0\r\n2\r\n0\r\n"));
    QVERIFY2(kFila.match(QString::fromLatin1(b.entorno.Leer(QStringLiteral("Rejilla.dio")))).hasMatch(),
             b.entorno.Leer(QStringLiteral("Rejilla.dio")).constData());
    QVERIFY(QRegularExpression(QStringLiteral(R"re(^"\d\d/\d\d/\d{4}","\d\d:\d\d"," 3"," 1"," 33"," 2"," 67"\r\n$)re"))
                .match(QString::fromLatin1(b.entorno.Leer(QStringLiteral("Mini.loo"))))
                .hasMatch());
    // No message is shown for the recording itself.
    QCOMPARE(b.dialogos.Mensajes().size(), 4);
}

void TstResultadosVentanas::salirRegistraLaMarca()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 6);
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    for (int i = 0; i < 4; ++i) {
        b.Responder(0);
        b.Siguiente();
    }
    // Four were answered, so question 5 is on screen when Salir is pressed.
    QCOMPARE(b.Pregunta(), QStringLiteral("Pregunta 5"));
    b.Boton(QStringLiteral("CmdSalir"))->click();
    // The marker keeps the number of the question on screen at Salir, the one Continuar Test
    // starts from, as continuarTest checks with 3.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.con")), QByteArray("5\r\n"));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.dio")), QByteArray("0\r\n"));
    // Salir still records the four answered: 4 right, 100 %, none failed.
    QVERIFY(b.entorno.Leer(QStringLiteral("Rejilla.dio")).startsWith("\"Mini.prg\",\" 4\",\" 4\",\" 100\",\" 0\",\" 0\","));

    // Practising it again leaves one row in the table and two in the history.
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    b.Responder(1);
    b.Boton(QStringLiteral("CmdSalir"))->click();
    // The table keeps one row per Test, which the newer run replaces, while the history gains a
    // line for each run.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")).count("Mini.prg"), 1);
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.loo")).count("\r\n"), 2);
    // This run began again at question 1 and left on it, so the marker is 1.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.con")), QByteArray("1\r\n"));
}

void TstResultadosVentanas::salirSinResponderNoEscribe()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 2);
    // A marker from an earlier session, which an exit with no answers must leave alone.
    b.entorno.Escribir(QStringLiteral("Mini.con"), "2\r\n");
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    b.Boton(QStringLiteral("CmdSalir"))->click();
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.con")), QByteArray("2\r\n"));
    QVERIFY(b.entorno.Leer(QStringLiteral("Rejilla.dio")).isEmpty());
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.loo"))));
}

void TstResultadosVentanas::repasoDeFalladas()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 8);
    // Two rows, so the chooser must pick Mini's. Mini's row says 4 answered, 2 right and 2 failed.
    const QByteArray rejilla = "\"Otro.prg\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n"
                               "\"Mini.prg\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\",\"02/01/2026\",\"11:00\"\r\n";
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"), rejilla);
    // Positions 3 and 7 make the review ask questions 4 and 8 of the 8.
    b.entorno.Escribir(QStringLiteral("Mini.dio"), "3\r\n7\r\n0\r\n0\r\n");
    b.azar.valores = QQueue<double>(QList<double>{0.5, 0.5});   // right answer under C
    FrmPr &w = b.Abrir();
    b.ElegirEnRejilla(QStringLiteral("Mini.prg"));
    w.Accion(QStringLiteral("MenRepFal"))->trigger();

    // State 3 is the review. It holds until Siguiente after the last question, then returns to 0.
    QCOMPARE(w.Estado(), 3);
    QCOMPARE(b.Pregunta(), QStringLiteral("Pregunta 4"));
    QCOMPARE(w.LineaEstado(), QStringLiteral("Repetir falladas en el último Test    Test: Mini   Nº pregunta en el Test:4 de 8"));
    // The review's own row for position 3: Falsa3, Falsa1, Verdadera, Falsa2.
    QCOMPARE(w.findChild<TextoLimitado *>(QStringLiteral("TxbRe_0"))->toPlainText(), QStringLiteral("Falsa tres 4"));
    b.Responder(0);   // wrong: nothing is listed
    // A wrong answer brings the message with the letter of the right one, C.
    QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(5) + QStringLiteral(" C"));
    // The counters still match Mini's row in the table, 2 failed of 4, so the wrong review answer
    // changed neither.
    QCOMPARE(b.v.NumFalladas, 2);
    QCOMPARE(b.v.NumContestadas, 4);
    b.Siguiente();
    QCOMPARE(b.Pregunta(), QStringLiteral("Pregunta 8"));
    b.Responder(2);
    // The last one's explanation can still be read; Siguiente ends the review.
    QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(4));
    QCOMPARE(w.Estado(), 3);
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("cmdExp"))->isVisible());
    QString explicacion;
    // The explanation window is scripted to capture its text and accept.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        explicacion = qobject_cast<FrmExp *>(d)->Texto();
        return int(QDialog::Accepted);
    });
    w.findChild<QPushButton *>(QStringLiteral("cmdExp"))->click();
    QCOMPARE(explicacion, QStringLiteral("Explicación 8"));
    b.Siguiente();
    QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(14));
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(w.LineaEstado(), CargarTexto(351));
    // A review is never recorded.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")), rejilla);
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.dio")), QByteArray("3\r\n7\r\n0\r\n0\r\n"));
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.con"))));
}

void TstResultadosVentanas::repasoSinFalladasOTestBorrado()
{
    Banco b;
    b.CrearTest(QStringLiteral("Bien.prg"), 2);
    b.CrearTest(QStringLiteral("Corto.prg"), 2);
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"),
                       "\"Bien.prg\",\" 2\",\" 2\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n"
                       "\"Corto.prg\",\" 3\",\" 0\",\" 0\",\" 3\",\" 100\",\"01/01/2026\",\"10:00\"\r\n"
                       "\"Ido.prg\",\" 1\",\" 0\",\" 0\",\" 1\",\" 100\",\"01/01/2026\",\"10:00\"\r\n");
    // Failures past the end of a Test that has been shortened since.
    b.entorno.Escribir(QStringLiteral("Corto.dio"), "5\r\n9\r\n");
    FrmPr &w = b.Abrir();
    // Bien has no failures. Corto has 2 questions, so its failed positions 5 and 9 point past its
    // end. Both leave nothing to review and give the same message.
    for (const char *t : {"Bien.prg", "Corto.prg"}) {
        b.dialogos.Limpiar();
        b.ElegirEnRejilla(QString::fromLatin1(t));
        w.MenRepFal();
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(50)});
        QCOMPARE(w.Estado(), 0);
    }
    b.dialogos.Limpiar();
    // Ido.prg is in the table but not on disk: the not-found message names it, and the program is
    // not ended.
    b.ElegirEnRejilla(QStringLiteral("Ido.prg"));
    w.MenRepFal();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(33) + QStringLiteral(" Ido.prg")});
    QCOMPARE(w.Estado(), 0);
    QVERIFY(!b.dialogos.terminado);

    // Cancelling the chooser forgets the last Test.
    b.v.UltimoTest = QStringLiteral("Bien.prg");
    w.MenRepFal();
    QVERIFY(b.v.UltimoTest.isEmpty());
}

// A marker of 3 resumes there. A missing file, 0, 9 beyond the 4 questions or text that is not a
// number all start at question 1.
void TstResultadosVentanas::continuarTest_data()
{
    QTest::addColumn<QByteArray>("marca");
    QTest::addColumn<QString>("primera");
    QTest::newRow("marca 3") << QByteArray("3\r\n") << "Pregunta 3";
    QTest::newRow("sin marca") << QByteArray() << "Pregunta 1";
    QTest::newRow("cero") << QByteArray("0\r\n") << "Pregunta 1";
    QTest::newRow("más allá del final") << QByteArray("9\r\n") << "Pregunta 1";
    QTest::newRow("basura") << QByteArray("xx\r\n") << "Pregunta 1";
}

void TstResultadosVentanas::continuarTest()
{
    QFETCH(QByteArray, marca);
    QFETCH(QString, primera);
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 4);
    if (!marca.isEmpty())
        b.entorno.Escribir(QStringLiteral("Mini.con"), marca);
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.Accion(QStringLiteral("continuar"))->trigger();
    QCOMPARE(w.Estado(), 1);
    QCOMPARE(b.Pregunta(), primera);
    // It records like any run: the marker is rewritten.
    b.Responder(0);
    b.Boton(QStringLiteral("CmdSalir"))->click();
    // The marker becomes the number of the question answered and left on, the last character of
    // primera; that works because every case is a single digit.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.con")), primera.right(1).toLatin1() + "\r\n");
}

void TstResultadosVentanas::estadisticaYGrafico()
{
    Banco b;
    // Two runs and no Mini.prg: the statistics read only the history file. The older run had 10
    // questions, 7 right and 3 failed.
    b.entorno.Escribir(QStringLiteral("Mini.loo"),
                       "\"01/01/2026\",\"10:00\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\"\r\n"
                       "\"02/01/2026\",\"11:00\",\" 8\",\" 7\",\" 88\",\" 1\",\" 12\"\r\n");
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    QStringList grafico;
    QString marco;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *grd = d->findChild<QTableWidget *>(QStringLiteral("GrdHis"));
        marco = d->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title();
        // Newest first; the second row is the older run.
        if (grd->item(0, 0)->text() != QLatin1String("02/01/2026"))
            return -1;
        // The chart dialog opens from inside this one, so its script is queued before Aceptar is
        // clicked. It reads the five labels and closes.
        b.dialogos.ventanas.enqueue([&](QDialog *g) {
            for (const char *n : {"LblTitulo", "LblPctFallos", "LblPctAciertos", "LblNumFallos", "LblNumAciertos"})
                grafico << g->findChild<QLabel *>(QString::fromLatin1(n))->text();
            return int(QDialog::Rejected);
        });
        // Row 1 is the older run of 1 January, whose 3 failed and 7 right of 10 give the chart's
        // 30 % and 70 %.
        grd->setCurrentCell(1, 3);
        d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
        return int(QDialog::Rejected);
    });
    w.Accion(QStringLiteral("MenHis"))->trigger();
    QCOMPARE(marco, QStringLiteral("Estadística en 'Test' y 'Continuar Test' del Test:  Mini"));
    QCOMPARE(grafico, (QStringList{QStringLiteral("Estadística del Test \nMini"), QStringLiteral("30 %"),
                                   QStringLiteral("70 %"), QStringLiteral("3"), QStringLiteral("7")}));
    // Choosing from the history leaves UltimoTest on the history file's name and marks the chart
    // as not coming from the table.
    QCOMPARE(b.v.UltimoTest, QStringLiteral("Mini.loo"));
    QVERIFY(!b.v.GraficoDeRejilla);
}

void TstResultadosVentanas::estadisticaSinHistorial()
{
    Banco b;
    // No Nada.loo exists in the folder, so only the not-found message with the file name appears.
    b.v.TestActual = QStringLiteral("Nada.loo");
    FrmHis::Mostrar(b.v, b.dialogos, nullptr);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(34) + QStringLiteral(" Nada.loo")});
    QCOMPARE(b.dialogos.vistos.size(), 1);   // no window
}

// The second tab: the asked questions hardest first, a full question on one cut line, reached
// with the keyboard; a Test without per-question answers says so.
void TstResultadosVentanas::estadisticaPorPregunta()
{
    Banco b;
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= 4; ++k)
        preguntas.append(EntornoPrueba::Pregunta(k));
    // Question 3 gets a text that fills its field and ends in fin, long enough to be cut in its
    // cell.
    preguntas[2].Pregunta = CampoLleno(QStringLiteral("fin"));
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), preguntas);
    // One recorded run, so the window has something on its first tab.
    b.entorno.Escribir(QStringLiteral("Mini.loo"), "\"01/01/2026\",\"10:00\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\"\r\n");
    // Question 1 right twice, 3 failed once of two, 4 failed once, 2 never asked.
    HistorialPreguntas h;
    const QDateTime dia(QDate(2026, 3, 7), QTime(9, 0));
    // Question 1 is asked twice with no failure, question 3 twice with one failure, and question 4
    // once and failed; question 2 is never asked, so it gets no row.
    for (const auto &[q, bien] : std::vector<std::pair<int, bool>>{{0, true}, {0, true}, {2, false}, {2, true}, {3, false}})
        AnotarRespuesta(h, {q, bien}, dia);
    b.entorno.Escribir(QStringLiteral("Mini.pst"), EscribirHistorialPreguntas(h));
    b.v.TestActual = QStringLiteral("Mini.loo");

    QList<QStringList> filas;
    QString foco, pista;
    bool cortada = false, ultimaIgual = false, cerrada = false;
    int ensanchada = 0;
    QSize tamano;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (!MostrarActiva(d))
            return -1;
        auto *pestanas = d->findChild<QTabWidget *>(QStringLiteral("Pestanas"));
        // Ctrl+Tab moves to the second tab. A negative result marks the step where the script
        // stopped.
        Pulsar(Qt::Key_Tab, Qt::ControlModifier);
        if (pestanas->currentIndex() != 1)
            return -2;
        foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        auto *grd = d->findChild<QTableWidget *>(QStringLiteral("GrdPreguntas"));
        for (int f = 0; f < grd->rowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < grd->columnCount(); ++c)
                fila << grd->item(f, c)->text();
            filas << fila;
        }
        // A cell narrower than the text's width in the grid's font shows the question is cut, not
        // wrapped onto a second line.
        cortada = grd->visualRect(grd->model()->index(1, 1)).width() < grd->fontMetrics().horizontalAdvance(filas.value(1).value(1));
        pista = grd->item(1, 1)->toolTip();
        // A wider window goes to the question, not to the last column.
        const int antes = grd->columnWidth(1), ultimaAntes = grd->columnWidth(5);
        d->resize(d->width() + 150, d->height() + 50);
        QTest::qWait(0);
        ensanchada = grd->columnWidth(1) - antes;
        ultimaIgual = grd->columnWidth(5) == ultimaAntes;
        // Kept to compare with the size of the next opening.
        tamano = d->size();
        // Aceptar on this tab closes the window and opens no chart.
        Pulsar(Qt::Key_Return);
        cerrada = !d->isVisible();
        return d->isVisible() ? -3 : d->result();
    });
    FrmHis::Mostrar(b.v, b.dialogos, nullptr);
    QCOMPARE(b.dialogos.vistos.size(), 1);
    QCOMPARE(foco, QStringLiteral("GrdPreguntas"));
    QCOMPARE(filas.size(), 3);
    // Hardest first: question 4 failed 1 of 1 (100 %), then 3 failed 1 of 2 (50 %), then 1 failed
    // 0 of 2, its date cell empty.
    QCOMPARE(filas[0], (QStringList{QStringLiteral("4"), QStringLiteral("Pregunta 4"), QStringLiteral("1"),
                                    QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("07/03/2026")}));
    QCOMPARE(filas[1].mid(0, 1), QStringList{QStringLiteral("3")});
    QVERIFY(!filas[1][1].contains(QLatin1Char('\n')));
    QVERIFY(filas[1][1].endsWith(QLatin1String("fin")));
    QCOMPARE(filas[1].mid(2), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("50"),
                                           QStringLiteral("07/03/2026")}));
    QVERIFY(cortada);
    QCOMPARE(pista, filas[1][1]);
    // At least 140 of the extra 150 pixels must reach the question column.
    QVERIFY2(ensanchada >= 140, qPrintable(QString::number(ensanchada)));
    QVERIFY(ultimaIgual);
    QVERIFY2(cerrada, "Intro en la pestaña no cerró la ventana");
    QCOMPARE(filas[2], (QStringList{QStringLiteral("1"), QStringLiteral("Pregunta 1"), QStringLiteral("2"),
                                    QStringLiteral("0"), QStringLiteral("0"), QString()}));

    // Runs recorded before the history existed: the tab says why it is empty.
    b.entorno.Escribir(QStringLiteral("Mini.pst"), "basura");
    QString aviso;
    QSize otraVez;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (auto *l = d->findChild<QLabel *>(QStringLiteral("LblSinPreguntas")))
            aviso = l->text();
        otraVez = d->size();
        return int(QDialog::Rejected);
    });
    FrmHis::Mostrar(b.v, b.dialogos, nullptr);
    QCOMPARE(aviso, CargarTexto(TextoSinRespuestasPorPregunta));
    // The size the user gave it comes back.
    QCOMPARE(otraVez, tamano);
}

QTEST_MAIN(TstResultadosVentanas)
#include "tst_resultadosventanas.moc"
