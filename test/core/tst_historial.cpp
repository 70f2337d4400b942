// The memory each question keeps in N.pst: the weakness rule and the order as tables, the
// file byte for byte, damaged and too long files, a run recorded whole or not at all, and
// every operation that renumbers, removes or changes questions.
#include "aleatorio.h"
#include "carpetaprueba.h"
#include "copias.h"
#include "edicion.h"
#include "falsas.h"
#include "historialpreguntas.h"
#include "limitearchivo.h"
#include "resultados.h"
#include "traslado.h"

#include <QTest>

namespace {

// Byte length of one question record, used to cut whole questions out of a Test's bytes.
constexpr int kLong = RegPregunta::LongRegistro;

// Year and month are fixed; only day and hour vary, so rows can order moments by day.
QDateTime Momento(int dia, int hora = 10)
{
    return QDateTime(QDate(2026, 3, dia), QTime(hora, 0));
}

// Question k of Test `t`, every field full.
QByteArray Registro(char t, int k)
{
    // The Test letter, question number, a space and a non-ASCII byte, padded with 'x' to one
    // field; each field then ends in its own index digit, so every field, question and Test
    // differ. For t = 'h', k = 3 the record starts with h3.
    QByteArray r = QByteArray(1, t) + QByteArray::number(k) + " \xF1";
    r = r.leftJustified(RegPregunta::LongCampo, 'x');
    QByteArray todo;
    for (int c = 0; c < RegPregunta::NumCampos; ++c)
        todo += r.left(RegPregunta::LongCampo - 1) + char('0' + c);
    return todo;
}

QByteArray TestDe(char t, int preguntas)
{
    // Records for questions 1 to preguntas, back to back, the way a .prg holds them.
    QByteArray d;
    for (int k = 1; k <= preguntas; ++k)
        d += Registro(t, k);
    return d;
}

// A history from answer strings, one per question ("" = never asked), all given on `dia`
// one after the other so the order of the strings is the order of the answers.
HistorialPreguntas Historia(const QList<QByteArray> &respuestas, int dia = 5)
{
    HistorialPreguntas h;
    // Each character is one answer to question q, 0-based: 'A' is a hit, any other character a
    // miss.
    for (qsizetype q = 0; q < respuestas.size(); ++q) {
        for (const char c : respuestas[q])
            AnotarRespuesta(h, {int(q), c == 'A'}, Momento(dia));
    }
    // Resizing gives one entry per string even when the last strings are empty, so trailing
    // never-asked questions can still be indexed.
    h.resize(size_t(respuestas.size()));
    return h;
}

// Which questions (from 1) have a history, and how often each was asked.
QString Resumen(const HistorialPreguntas &h)
{
    QStringList l;
    // Entries print 1-based as number:failed/asked and empty ones are skipped; index 1 failed once
    // in three answers shows as 2:1/3.
    for (size_t i = 0; i < h.size(); ++i) {
        if (!h[i].Vacia())
            l.append(QStringLiteral("%1:%2/%3").arg(i + 1).arg(h[i].fallada).arg(h[i].preguntada));
    }
    return l.join(QLatin1Char(' '));
}

// Sembrar does nothing and every draw is 0.0, so repeated runs draw the same values.
class SinAzar : public FuenteAleatoria {
public:
    void Sembrar() override {}
    double Siguiente() override { return 0.0; }
};

} // namespace

class TstHistorial : public QObject, private CarpetaPrueba {
    Q_OBJECT

    // Seeds Test `nombre` with `preguntas` questions and a history from `respuestas`.
    void Preparar(const QString &nombre, char t, int preguntas, const QList<QByteArray> &respuestas)
    {
        QVERIFY(Escribir(nombre + QStringLiteral(".prg"), TestDe(t, preguntas)));
        // An empty list writes no .pst, leaving a Test with no history at all.
        if (!respuestas.isEmpty())
            QVERIFY(Escribir(nombre + QStringLiteral(".pst"), EscribirHistorialPreguntas(Historia(respuestas))));
    }
    QString Leido(const QString &nombre, int preguntas)
    {
        // The history is read for the number of questions given and shown through Resumen.
        return Resumen(LeerHistorialPreguntas(dir_, nombre + QStringLiteral(".prg"), preguntas));
    }

private slots:
    void init() { QVERIFY(NuevaCarpeta()); }

    void reglaDeDebilidad_data()
    {
        QTest::addColumn<QByteArray>("respuestas");
        QTest::addColumn<bool>("debil");
        QTest::addColumn<int>("racha");
        // Rows expect a question to be weak when its last answer failed or when failures are over
        // one third of its last five answers; racha counts the hits at the end. FAA is exactly one
        // third, so not weak.
        QTest::newRow("nunca preguntada") << QByteArray() << false << 0;
        QTest::newRow("un acierto") << QByteArray("A") << false << 1;
        QTest::newRow("un fallo") << QByteArray("F") << true << 0;
        QTest::newRow("ultima fallada") << QByteArray("AAAAF") << true << 0;
        QTest::newRow("un fallo de dos") << QByteArray("FA") << true << 1;
        QTest::newRow("un fallo de tres: un tercio justo") << QByteArray("FAA") << false << 2;
        QTest::newRow("dos de cinco") << QByteArray("FFAAA") << true << 3;
        QTest::newRow("dos de cinco separados") << QByteArray("FAFAA") << true << 2;
        QTest::newRow("uno de cinco") << QByteArray("AFAAA") << false << 3;
        // The last five of FFFAAAAA are all hits, so the early failures no longer count.
        QTest::newRow("los fallos viejos salen de las cinco") << QByteArray("FFFAAAAA") << false << 5;
        // The last five of AAAAFFAAA are FFAAA, two failures in five, so weak.
        QTest::newRow("dos de las cinco ultimas") << QByteArray("AAAAFFAAA") << true << 3;
    }
    void reglaDeDebilidad()
    {
        QFETCH(QByteArray, respuestas);
        QFETCH(bool, debil);
        QFETCH(int, racha);
        const HistorialPreguntas h = Historia({respuestas});
        QCOMPARE(EsDebil(h[0]), debil);
        QCOMPARE(h[0].racha, racha);
        QCOMPARE(h[0].preguntada, int(respuestas.size()));
        QCOMPARE(h[0].fallada, int(respuestas.count('F')));
        // ultimas never grows past UltimasRespuestas, even after eight or nine answers.
        QVERIFY(h[0].ultimas.size() <= UltimasRespuestas);
    }

    void ordenMasDebilesPrimero_data()
    {
        QTest::addColumn<QList<int>>("dias");        // day of the last failure, 0 = never failed
        QTest::addColumn<QList<QByteArray>>("respuestas");
        QTest::addColumn<QList<int>>("orden");        // from 1
        // Days 3, 9 and 6 give the order 2, 3, 1: the latest failure comes first.
        QTest::newRow("fallo mas reciente primero")
            << QList<int>{3, 9, 6} << QList<QByteArray>{"F", "F", "F"} << QList<int>{2, 3, 1};
        // On the same day the higher failure share wins: F (1) before AF (1/2) before AAF (1/3).
        QTest::newRow("mismo dia: mas tasa de fallos primero")
            << QList<int>{5, 5, 5} << QList<QByteArray>{"AAF", "F", "AF"} << QList<int>{2, 3, 1};
        QTest::newRow("empate total: por numero")
            << QList<int>{5, 5} << QList<QByteArray>{"AF", "AF"} << QList<int>{1, 2};
        // FAAAA and AAA are not weak and the fourth was never asked, so only question 3 is listed.
        QTest::newRow("fuertes y nunca preguntadas fuera")
            << QList<int>{5, 0, 5, 0} << QList<QByteArray>{"FAAAA", "AAA", "F", ""} << QList<int>{3};
        // FAF, two failures in three, ranks before AF, one in two.
        QTest::newRow("dos tercios antes que la mitad")
            << QList<int>{5, 5} << QList<QByteArray>{"AF", "FAF"} << QList<int>{2, 1};
    }
    void ordenMasDebilesPrimero()
    {
        QFETCH(QList<int>, dias);
        QFETCH(QList<QByteArray>, respuestas);
        QFETCH(QList<int>, orden);
        HistorialPreguntas h = Historia(respuestas);
        for (qsizetype i = 0; i < dias.size(); ++i) {
            // A day of 0 keeps the moment Historia recorded.
            if (dias[i] > 0)
                h[size_t(i)].ultimoFallo = Momento(dias[i]);
        }
        QList<int> obtenido;
        for (const int q : OrdenDebiles(h))
            obtenido.append(q + 1);
        QCOMPARE(obtenido, orden);
        // ContarDebiles must agree with the length of the order.
        QCOMPARE(ContarDebiles(h), int(orden.size()));
    }

    void ordenPorFallos()
    {
        // Indices are 0-based, by failure share: 4 (1/1), then 2 (2/4) and 3 (1/2), both one half,
        // then 5 (1/4), then 0, asked but never failed; 1, never asked, is left out.
        const HistorialPreguntas h = Historia({"AAAA", "", "FFAA", "FA", "F", "AAFA"});
        std::vector<int> esperado{4, 2, 3, 5, 0};
        QCOMPARE(OrdenPorFallos(h), esperado);
    }

    void formatoExacto()
    {
        HistorialPreguntas h;
        AnotarRespuesta(h, {0, true}, Momento(4, 9));
        AnotarRespuesta(h, {2, false}, Momento(4, 9));
        AnotarRespuesta(h, {2, true}, Momento(5, 18));
        // The header gives the format version and the number of lines that follow; each line holds
        // the 1-based question, times asked, times failed, last answer moment, last failure moment
        // or '-', the streak and the recent answers oldest first, ended by CR LF. Index 1 was
        // never asked, so it has no line.
        const QByteArray esperado = "SABELOTIN-PST 1 2\r\n"
                                    "1,1,0,2026-03-04T09:00:00,-,1,A\r\n"
                                    "3,2,1,2026-03-05T18:00:00,2026-03-04T09:00:00,1,FA\r\n";
        QCOMPARE(EscribirHistorialPreguntas(h), esperado);
        const auto leida = InterpretarHistorialPreguntas(esperado);
        QVERIFY(leida);
        // Reading and writing again must give the very same bytes.
        QCOMPARE(EscribirHistorialPreguntas(*leida), esperado);
        QCOMPARE((*leida)[2].ultimoFallo, Momento(4, 9));
        QVERIFY((*leida)[1].Vacia());
        // An empty history is just the header with 0 lines.
        QCOMPARE(EscribirHistorialPreguntas({}), QByteArray("SABELOTIN-PST 1 0\r\n"));
    }

    void archivoDanadoOAjeno_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray buena = "1,2,1,2026-03-04T09:00:00,2026-03-04T09:00:00,1,FA\r\n";
        QTest::newRow("vacio") << QByteArray();
        // A header version other than 1.
        QTest::newRow("otra version") << "SABELOTIN-PST 2 1\r\n" + buena;
        QTest::newRow("un resultado de la rejilla") << QByteArray("\"Historia.prg\",\" 4\",\" 2\"\r\n");
        QTest::newRow("cortado a media linea") << "SABELOTIN-PST 1 1\r\n" + buena.left(30);
        QTest::newRow("sin el ultimo CR LF") << "SABELOTIN-PST 1 1\r\n" + buena.chopped(2);
        // The header announces two lines but only one follows.
        QTest::newRow("faltan lineas") << "SABELOTIN-PST 1 2\r\n" + buena;
        QTest::newRow("pregunta repetida") << "SABELOTIN-PST 1 2\r\n" + buena + buena;
        // Question numbers start at 1.
        QTest::newRow("pregunta 0") << QByteArray("SABELOTIN-PST 1 1\r\n0,1,0,2026-03-04T09:00:00,-,1,A\r\n");
        // Failures cannot outnumber answers.
        QTest::newRow("mas fallos que veces") << QByteArray("SABELOTIN-PST 1 1\r\n1,1,2,2026-03-04T09:00:00,2026-03-04T09:00:00,0,F\r\n");
        // A day that month does not have.
        QTest::newRow("fecha imposible") << QByteArray("SABELOTIN-PST 1 1\r\n1,1,0,2026-02-30T09:00:00,-,1,A\r\n");
        // One failure but no failure moment.
        QTest::newRow("fallo sin fecha") << QByteArray("SABELOTIN-PST 1 1\r\n1,1,1,2026-03-04T09:00:00,-,0,F\r\n");
        // A streak of 0 while the last recent answer is a hit.
        QTest::newRow("racha y ultimas no cuadran") << QByteArray("SABELOTIN-PST 1 1\r\n1,2,1,2026-03-04T09:00:00,2026-03-04T09:00:00,0,FA\r\n");
        // A streak of 2 while AFA ends in a single hit.
        QTest::newRow("racha mas larga que los aciertos del final") << QByteArray("SABELOTIN-PST 1 1\r\n1,3,1,2026-03-04T09:00:00,2026-03-04T09:00:00,2,AFA\r\n");
        // 7 asked with 5 failed leaves 2 hits, fewer than the streak of 3.
        QTest::newRow("racha mayor que los aciertos") << QByteArray("SABELOTIN-PST 1 1\r\n1,7,5,2026-03-04T09:00:00,2026-03-04T09:00:00,3,FFAAA\r\n");
        // 2 asked and 2 failed leaves no hits, yet the recent answers hold one.
        QTest::newRow("mas aciertos en las ultimas que en total") << QByteArray("SABELOTIN-PST 1 1\r\n1,2,2,2026-03-04T09:00:00,2026-03-04T09:00:00,0,AF\r\n");
        QTest::newRow("letra ajena") << QByteArray("SABELOTIN-PST 1 1\r\n1,1,0,2026-03-04T09:00:00,-,1,X\r\n");
        // A question number no Test can reach.
        QTest::newRow("pregunta mas alla de todo Test") << QByteArray("SABELOTIN-PST 1 1\r\n888888881,1,0,2026-03-04T09:00:00,-,1,A\r\n");
        // A number beyond the range of int.
        QTest::newRow("numero enorme") << QByteArray("SABELOTIN-PST 1 1\r\n99999999999,1,0,2026-03-04T09:00:00,-,1,A\r\n");
        // The explicit length keeps the zero byte, where the data would otherwise end.
        QTest::newRow("binario") << QByteArray("\x00\xff\r\n\x01", 5);
    }
    void archivoDanadoOAjeno()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!InterpretarHistorialPreguntas(bytes));
        Preparar(QStringLiteral("Historia"), 'h', 3, {});
        QVERIFY(Escribir(QStringLiteral("Historia.pst"), bytes));
        bool existe = true;
        // A rejected file reads as an empty history, and existe reports it as absent.
        QVERIFY(LeerHistorialPreguntas(dir_, QStringLiteral("Historia.prg"), 3, &existe).empty());
        QVERIFY(!existe);

        // The next run rebuilds it from its own answers alone.
        Ejecucion e;
        e.test = QStringLiteral("Historia.prg");
        e.contestadas = 1;
        e.falladas = 1;
        e.listaFalladas = {1};
        e.momento = Momento(6);
        e.respuestas = {{1, false}};
        QVERIFY(!RegistrarEjecucion(dir_, e));
        QCOMPARE(Leido(QStringLiteral("Historia"), 3), QStringLiteral("2:1/1"));
    }

    void historialMasLargoQueElTest()
    {
        Preparar(QStringLiteral("Historia"), 'h', 3, {"F", "A", "F", "F", "FA"});
        // Entries 4 and 5 are dropped when reading for 3 questions; questions 1 and 3, each failed
        // once, are weak.
        QCOMPARE(Leido(QStringLiteral("Historia"), 3), QStringLiteral("1:1/1 2:0/1 3:1/1"));
        QCOMPARE(ContarDebiles(LeerHistorialPreguntas(dir_, QStringLiteral("Historia.prg"), 3)), 2);
        Ejecucion e;
        e.test = QStringLiteral("Historia.prg");
        e.contestadas = 2;
        e.momento = Momento(6);
        // An answer beyond the end (a Test shortened from outside) names no question.
        e.respuestas = {{1, true}, {4, false}};
        QVERIFY(!RegistrarEjecucion(dir_, e));
        const auto h = InterpretarHistorialPreguntas(Contenido(QStringLiteral("Historia.pst")));
        QVERIFY(h);
        // Index 1 gains a hit, and the written file keeps only the Test's three entries.
        QCOMPARE(Resumen(*h), QStringLiteral("1:1/1 2:0/2 3:1/1"));
    }

    void ejecucionRegistraHistorial_data()
    {
        QTest::addColumn<bool>("ordinaria");
        QTest::newRow("ejecucion") << true;
        QTest::newRow("las mas debiles") << false;
    }
    void ejecucionRegistraHistorial()
    {
        QFETCH(bool, ordinaria);
        Preparar(QStringLiteral("Historia"), 'h', 4, {});
        QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), QByteArray()));
        Ejecucion e;
        e.test = QStringLiteral("Historia.prg");
        e.numPregActual = 0;
        e.contestadas = 3;
        e.falladas = 1;
        e.listaFalladas = {3};
        e.momento = Momento(5, 14);
        e.ordinaria = ordinaria;
        // Answers in the order given, all at one moment: index 3 failed, indices 0 and 2 right.
        e.respuestas = {{3, false}, {0, true}, {2, true}};

        // Without answers the run writes exactly what it always wrote.
        Ejecucion sin = e;
        sin.respuestas.clear();
        // The run with no answers writes the other files but no .pst; their bytes become the
        // reference.
        QVERIFY(!RegistrarEjecucion(dir_, sin));
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Historia.pst"))));
        const QStringList archivos{QStringLiteral("Rejilla.dio"), QStringLiteral("Historia.loo"), QStringLiteral("Historia.dio"), QStringLiteral("Historia.con")};
        QList<QByteArray> antes;
        for (const QString &a : archivos)
            antes.append(Contenido(a));

        // Rejilla.dio is emptied and Historia.loo removed again so the second run starts from the
        // same state; the loop then expects all four files byte for byte as in the first run.
        QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), QByteArray()));
        QFile::remove(Ruta(QStringLiteral("Historia.loo")));
        QVERIFY(!RegistrarEjecucion(dir_, e));
        for (qsizetype i = 0; i < archivos.size(); ++i)
            QCOMPARE(Contenido(archivos[i]), antes[i]);
        // Lines are sorted by question, 1-based: indices 0 and 2 with one hit, index 3 with one
        // failure; the ordinaria flag does not change them.
        QCOMPARE(Contenido(QStringLiteral("Historia.pst")),
                 QByteArray("SABELOTIN-PST 1 3\r\n"
                            "1,1,0,2026-03-05T14:00:00,-,1,A\r\n"
                            "3,1,0,2026-03-05T14:00:00,-,1,A\r\n"
                            "4,1,1,2026-03-05T14:00:00,2026-03-05T14:00:00,0,F\r\n"));
    }

    void ejecucionTodoONada()
    {
        // 250 failed questions make the history the largest file of the run.
        Preparar(QStringLiteral("Historia"), 'h', 250, {});
        const QByteArray rejilla = "\"Geo.prg\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\",\"05/03/2026\",\"14:07\"\r\n";
        QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), rejilla));
        QVERIFY(Escribir(QStringLiteral("Historia.loo"), "\"05/03/2026\",\"14:07\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\"\r\n"));
        // A small existing history whose bytes must survive the failed run.
        QVERIFY(Escribir(QStringLiteral("Historia.pst"), EscribirHistorialPreguntas(Historia({"A"}))));
        const QStringList antes = Entradas();
        const QByteArray looAntes = Contenido(QStringLiteral("Historia.loo"));
        const QByteArray pstAntes = Contenido(QStringLiteral("Historia.pst"));
        Ejecucion e;
        e.test = QStringLiteral("Historia.prg");
        e.contestadas = 250;
        e.falladas = 250;
        e.momento = Momento(5);
        for (int i = 0; i < 250; ++i) {
            e.listaFalladas.push_back(i);
            e.respuestas.push_back({i, false});
        }
        // ConLimite runs the call under a file size limit of 8000, which the .pst of 250 failures
        // exceeds; a true result from RegistrarEjecucion means failure and maps to 1.
        const int r = ConLimite(8000, [&] { return RegistrarEjecucion(dir_, e) ? 1 : 0; });
        // kSinLimite means no limit could be set, so the check cannot run here.
        if (r == kSinLimite)
            QSKIP("no file size limit here");
        QCOMPARE(r, 1);
        // Everything as before: the same entries and the same grid, log and history bytes.
        QCOMPARE(Entradas(), antes);
        QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), rejilla);
        QCOMPARE(Contenido(QStringLiteral("Historia.loo")), looAntes);
        QCOMPARE(Contenido(QStringLiteral("Historia.pst")), pstAntes);
    }

    void repasoSoloEscribeHistorial()
    {
        Preparar(QStringLiteral("Historia"), 'h', 5, {"", "F", "", "F"});
        // Review answers, index 1 right and index 3 wrong, update only the history: 2:1/2 and
        // 4:2/2, and no other file appears.
        QVERIFY(!RegistrarRepaso(dir_, QStringLiteral("Historia.prg"), {{1, true}, {3, false}}, Momento(7)));
        QCOMPARE(Leido(QStringLiteral("Historia"), 5), QStringLiteral("2:1/2 4:2/2"));
        QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.prg"), QStringLiteral("Historia.pst")}));
        // An empty review also succeeds.
        QVERIFY(!RegistrarRepaso(dir_, QStringLiteral("Historia.prg"), {}, Momento(7)));
    }

    void suprimirYAnadirPreguntas()
    {
        Preparar(QStringLiteral("Historia"), 'h', 5, {"F", "FF", "FFF", "FFFF", "FFFFF"});
        // The path in upper case must still reach the Test and its history; deleting question 2
        // drops its entry and renumbers the ones after it.
        QVERIFY(!SuprimirPregunta(Ruta(QStringLiteral("HISTORIA.PRG")), 2));
        QCOMPARE(Leido(QStringLiteral("Historia"), 4), QStringLiteral("1:1/1 2:3/3 3:4/4 4:5/5"));
        // Deleting the last question just drops its entry.
        QVERIFY(!SuprimirPregunta(Ruta(QStringLiteral("Historia.prg")), 4));
        QCOMPARE(Leido(QStringLiteral("Historia"), 3), QStringLiteral("1:1/1 2:3/3 3:4/4"));
        // The Test shrank from outside: its stale fourth entry must not fall on a new question.
        QVERIFY(Escribir(QStringLiteral("Historia.pst"),
                         EscribirHistorialPreguntas(Historia({"F", "FFF", "FFFF", "FFFFF"}))));
        // The history has a fourth entry while the Test has three; saving question 4 must not give
        // it that old entry.
        QVERIFY(!GuardarPregunta(Ruta(QStringLiteral("Historia.prg")), 4, RegPregunta()));
        QCOMPARE(Leido(QStringLiteral("Historia"), 4), QStringLiteral("1:1/1 2:3/3 3:4/4"));
        // Changing a question in place keeps its history.
        QVERIFY(!GuardarPregunta(Ruta(QStringLiteral("Historia.prg")), 2, RegPregunta()));
        QCOMPARE(Leido(QStringLiteral("Historia"), 4), QStringLiteral("1:1/1 2:3/3 3:4/4"));
    }

    void moverYCopiar()
    {
        Preparar(QStringLiteral("Historia"), 'h', 3, {"A", "FF", "FFF"});
        // Geo has two questions but three history entries.
        Preparar(QStringLiteral("Geo"), 'g', 2, {"F", "", "AAAA"}); // a stale third entry
        QCOMPARE(MoverPregunta(dir_, QStringLiteral("Historia.prg"), 2, QStringLiteral("Geo.prg")).caso,
                 ResultadoTraslado::Caso::Hecho);
        // Historia's old question 3 moves up to 2 and keeps its FFF history.
        QCOMPARE(Leido(QStringLiteral("Historia"), 2), QStringLiteral("1:0/1 2:3/3"));
        // The moved question lands in Geo as question 3 with its FF history, which takes the place
        // of the stale third entry.
        QCOMPARE(Leido(QStringLiteral("Geo"), 3), QStringLiteral("1:1/1 3:2/2"));

        // A copy is a new question: no history, and the source keeps its own.
        QCOMPARE(CopiarPregunta(dir_, QStringLiteral("Historia.prg"), 2, QStringLiteral("Geo.prg")).caso,
                 ResultadoTraslado::Caso::Hecho);
        // The copy becomes Geo's question 4 and gets no entry.
        QCOMPARE(Leido(QStringLiteral("Geo"), 4), QStringLiteral("1:1/1 3:2/2"));
        QCOMPARE(Leido(QStringLiteral("Historia"), 2), QStringLiteral("1:0/1 2:3/3"));

        // Into a Test without history the moved question brings a new file; its last question
        // takes the source Test and its history away.
        Preparar(QStringLiteral("Uno"), 'u', 1, {"FA"});
        Preparar(QStringLiteral("Nuevo"), 'n', 2, {});
        QCOMPARE(MoverPregunta(dir_, QStringLiteral("Uno.prg"), 1, QStringLiteral("Nuevo.prg")).caso,
                 ResultadoTraslado::Caso::Hecho);
        // Nuevo's new question 3 carries the FA history, and the source's history file is gone.
        QCOMPARE(Leido(QStringLiteral("Nuevo"), 3), QStringLiteral("3:1/2"));
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Uno.pst"))));
    }

    void borrarTestYRestaurar()
    {
        Preparar(QStringLiteral("Historia"), 'h', 4, {"F", "F", "F", "F"});
        QByteArray copia = TestDe('h', 4);
        // Record 3 is swapped for one with a different letter, and record 4 is cut off.
        copia.replace(2 * kLong, kLong, Registro('z', 3)); // question 3 changed
        copia.truncate(3 * kLong);                           // question 4 gone
        const Restauracion r = RestaurarTest(dir_, QStringLiteral("Historia.prg"), copia);
        QVERIFY(!r.fallo);
        // Questions 1 and 2, unchanged, keep their history; the changed third and the missing
        // fourth lose theirs.
        QCOMPARE(Leido(QStringLiteral("Historia"), 3), QStringLiteral("1:1/1 2:1/1"));
        QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), QByteArray()));
        // Deleting the Test removes its .pst.
        QVERIFY(!BorrarTest(dir_, QStringLiteral("Historia.prg")));
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Historia.pst"))));
        // A Test created under that name later starts clean even after a delete from outside.
        QVERIFY(Escribir(QStringLiteral("Historia.pst"), EscribirHistorialPreguntas(Historia({"F"}))));
        // CrearTest removes a .pst left behind under the new Test's name.
        QVERIFY(!CrearTest(dir_, QStringLiteral("Historia")));
        QVERIFY(!QFile::exists(Ruta(QStringLiteral("Historia.pst"))));
    }

    void respuestasFalsasGeneradas()
    {
        // Blank wrong answers become others' right answers: every question changed.
        QByteArray test;
        // Five questions with only the question text and the right answer set.
        for (int k = 1; k <= 5; ++k) {
            RegPregunta reg;
            reg.Pregunta = QStringLiteral("P%1").arg(k);
            reg.Verdadera = QStringLiteral("V%1").arg(k);
            test += reg.ABytes();
        }
        QVERIFY(Escribir(QStringLiteral("Historia.prg"), test));
        QVERIFY(Escribir(QStringLiteral("Historia.pst"),
                         EscribirHistorialPreguntas(Historia({"F", "F", "F", "F", "F"}))));
        // With every draw at 0.0, the second run draws exactly as the first.
        SinAzar azar;
        const ResultadoFalsas r = GenerarRespuestasFalsas(Ruta(QStringLiteral("Historia.prg")), azar);
        QCOMPARE(r.caso, ResultadoFalsas::Caso::Hecho);
        // All five questions change, so their whole history is dropped.
        QCOMPARE(r.cambiadas, 5);
        QCOMPARE(Leido(QStringLiteral("Historia"), 5), QString());
        // Run again with the same draws: nothing changes, so nothing is forgotten.
        QVERIFY(Escribir(QStringLiteral("Historia.pst"),
                         EscribirHistorialPreguntas(Historia({"F", "F", "F", "F", "F"}))));
        // The same wrong answers are drawn again, so no question changes and every entry stays.
        GenerarRespuestasFalsas(Ruta(QStringLiteral("Historia.prg")), azar);
        QCOMPARE(Leido(QStringLiteral("Historia"), 5), QStringLiteral("1:1/1 2:1/1 3:1/1 4:1/1 5:1/1"));
    }

    void carpetaAntiguaSinHistorial()
    {
        // Nothing that renumbers questions creates a history where there was none.
        Preparar(QStringLiteral("Historia"), 'h', 4, {});
        Preparar(QStringLiteral("Geo"), 'g', 2, {});
        // The folder has no .pst files: deleting, saving, moving, copying and restoring must not
        // create one.
        QVERIFY(!SuprimirPregunta(Ruta(QStringLiteral("Historia.prg")), 1));
        QVERIFY(!GuardarPregunta(Ruta(QStringLiteral("Historia.prg")), 4, RegPregunta()));
        QCOMPARE(MoverPregunta(dir_, QStringLiteral("Historia.prg"), 1, QStringLiteral("Geo.prg")).caso,
                 ResultadoTraslado::Caso::Hecho);
        QCOMPARE(CopiarPregunta(dir_, QStringLiteral("Historia.prg"), 1, QStringLiteral("Geo.prg")).caso,
                 ResultadoTraslado::Caso::Hecho);
        QVERIFY(!RestaurarTest(dir_, QStringLiteral("Historia.prg"), TestDe('z', 2)).fallo);
        // Only the two Tests remain, with no history file beside them.
        QCOMPARE(Entradas(), (QStringList{QStringLiteral("Geo.prg"), QStringLiteral("Historia.prg")}));
    }
};

QTEST_GUILESS_MAIN(TstHistorial)
#include "tst_historial.moc"
