// The rules of a practice run apart from the window: arrangement, positions, counting.
#include "aleatorio.h"
#include "regpregunta.h"
#include "sesionpractica.h"
#include "variables.h"

#include <QDir>
#include <QFile>
#include <QQueue>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Scripted draws: Siguiente hands out the queued values in order and 0.0 once the queue is empty,
// and Sembrar does nothing, so a test decides where each right answer lands.
class AzarFijo : public FuenteAleatoria {
public:
    void Sembrar() override {}
    double Siguiente() override { return valores.isEmpty() ? 0.0 : valores.dequeue(); }
    QQueue<double> valores;
};

// Record n has blanks on both sides of the question and the explanation and before Falsa3, so the
// tests can see which ends the session trims.
RegPregunta Reg(int n)
{
    RegPregunta r;
    r.Pregunta = QStringLiteral("  P%1  ").arg(n);
    r.Verdadera = QStringLiteral("V");
    r.Falsa1 = QStringLiteral("F1");
    r.Falsa2 = QStringLiteral("F2");
    r.Falsa3 = QStringLiteral("  F3");
    r.Explicacion = QStringLiteral("  E%1").arg(n);
    return r;
}

// Writes `preguntas` records back to back, then `sobrante` filler bytes that form a record cut
// short at the end of the file.
void EscribirTest(const QString &ruta, int preguntas, int sobrante = 0)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= preguntas; ++i)
        f.write(Reg(i).ABytes());
    f.write(QByteArray(sobrante, 'x'));
}

}  // namespace

class TstSesionPractica : public QObject {
    Q_OBJECT
private slots:
    void disposicion_data();
    void disposicion();
    void posicionDesdeAzar_data();
    void posicionDesdeAzar();
    void recorreElTestYTermina();
    void registroParcialNoEsPregunta();
    void muchasPreguntasFalladas();
    void testDesaparecido();
};

// The normal and review arrangements agree except at position 3, where review puts F3 before F1;
// in every row V sits at index pos - 1.
void TstSesionPractica::disposicion_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("repaso");
    QTest::addColumn<QString>("letras");
    QTest::newRow("1") << 1 << false << "V F1 F2 F3";
    QTest::newRow("2") << 2 << false << "F1 V F3 F2";
    QTest::newRow("3") << 3 << false << "F1 F3 V F2";
    QTest::newRow("4") << 4 << false << "F2 F1 F3 V";
    QTest::newRow("repaso 1") << 1 << true << "V F1 F2 F3";
    QTest::newRow("repaso 2") << 2 << true << "F1 V F3 F2";
    QTest::newRow("repaso 3") << 3 << true << "F3 F1 V F2";
    QTest::newRow("repaso 4") << 4 << true << "F2 F1 F3 V";
}

void TstSesionPractica::disposicion()
{
    QFETCH(int, pos);
    QFETCH(bool, repaso);
    QFETCH(QString, letras);
    const auto r = Disponer(Reg(1), pos, repaso);
    QCOMPARE(QStringList(r.begin(), r.end()).join(QLatin1Char(' ')), letras);
    QCOMPARE(r[size_t(pos - 1)], QStringLiteral("V"));

    // Only blanks are trimmed: a tab or a line break at an end is part of the answer.
    RegPregunta t = Reg(1);
    t.Verdadera = QStringLiteral("  \tV\n  ");
    // The two leading and the two trailing blanks both go, so the result starts with the tab and
    // ends with the line break.
    QCOMPARE(Disponer(t, pos, repaso)[size_t(pos - 1)], QStringLiteral("\tV\n"));
}

// The draw in [0, 1) is cut into quarters: below 0.25 gives 1, and 0.25, 0.5 and 0.75 each start
// the next position, so a draw just under 1 still gives 4.
void TstSesionPractica::posicionDesdeAzar_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("pos");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("0.2499") << 0.2499 << 1;
    QTest::newRow("0.25") << 0.25 << 2;
    QTest::newRow("0.5") << 0.5 << 3;
    QTest::newRow("0.75") << 0.75 << 4;
    QTest::newRow("casi 1") << 0.999999 << 4;
}

void TstSesionPractica::posicionDesdeAzar()
{
    QFETCH(double, r);
    QFETCH(int, pos);
    QCOMPARE(PosicionDesdeAzar(r), pos);

    // The real generator puts the right answer under every letter, about equally often.
    AleatorioSistema azar;
    int veces[4] = {};
    // 4000 draws give about 1000 per position; the bounds 800 and 1200 allow 20 % either way.
    for (int i = 0; i < 4000; ++i)
        ++veces[PosicionDesdeAzar(azar.Siguiente()) - 1];
    for (int v : veces)
        QVERIFY2(v > 800 && v < 1200, qPrintable(QString::number(v)));
}

void TstSesionPractica::recorreElTestYTermina()
{
    QTemporaryDir dir;
    EscribirTest(dir.filePath(QStringLiteral("T.prg")), 2);
    Variables v;
    v.CarpetaDatos = dir.path();
    v.TestActual = QStringLiteral("t.PRG");   // found whatever the case
    AzarFijo azar;
    // 0.9 falls in the last quarter, so question 1 has V at 4 and the letters F2 F1 F3 V, as in
    // the disposicion row for 4; 0.1 then puts question 2's V at 1.
    azar.valores = QQueue<double>(QList<double>{0.9, 0.1});
    SesionPractica s(v, azar);
    s.Empezar();
    // UltimoTest keeps the name as the caller spelled it, not as the file is on disk.
    QCOMPARE(v.UltimoTest, QStringLiteral("t.PRG"));

    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::Pregunta);
    QCOMPARE(v.NumPregActual, 1);
    QCOMPARE(v.PosCorrecta, 4);
    // The question is trimmed at both ends: "  P1  " becomes "P1".
    QCOMPARE(s.pantalla().pregunta, QStringLiteral("P1"));
    QCOMPARE(s.pantalla().respuestas[0], QStringLiteral("F2"));
    QCOMPARE(s.pantalla().respuestas[2], QStringLiteral("F3"));
    QCOMPARE(v.ExplicacionActual, QStringLiteral("  E1"));   // only the right side is trimmed
    QVERIFY(!s.EsCorrecta(0));
    QVERIFY(s.EsCorrecta(3));
    // Falladas stores positions from zero, so failing question 1 records 0, as the check after the
    // end shows.
    s.AnotarFallo();
    s.AnotarContestada();

    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::Pregunta);
    QCOMPARE(v.NumPregActual, 2);
    s.AnotarContestada();
    // Reaching the end resets NumPregActual to 0 but keeps the counts of the run just finished.
    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::FinDelTest);
    QCOMPARE(v.NumPregActual, 0);
    QCOMPARE(v.NumContestadas, 2);
    QCOMPARE(v.Falladas, std::vector<int>{0});

    // A run that starts after question 1 shows question 2 first.
    s.Empezar(1);
    // Restarting clears the count and the failed list left by the previous run.
    QCOMPARE(v.NumContestadas, 0);
    QVERIFY(v.Falladas.empty());
    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::Pregunta);
    QCOMPARE(v.NumPregActual, 2);
}

void TstSesionPractica::registroParcialNoEsPregunta()
{
    QTemporaryDir dir;
    // One full record plus 100 bytes: the tail is shorter than a record, so the second call ends
    // the Test instead of showing a question.
    EscribirTest(dir.filePath(QStringLiteral("T.prg")), 1, 100);
    Variables v;
    v.CarpetaDatos = dir.path();
    v.TestActual = QStringLiteral("T.prg");
    AzarFijo azar;
    SesionPractica s(v, azar);
    s.Empezar();
    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::Pregunta);
    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::FinDelTest);

    // An empty Test ends at once.
    EscribirTest(dir.filePath(QStringLiteral("V.prg")), 0);
    v.TestActual = QStringLiteral("V.prg");
    s.Empezar();
    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::FinDelTest);
}

void TstSesionPractica::muchasPreguntasFalladas()
{
    // More than 259 failures (a Test of 300 questions from elsewhere) never overflow.
    QTemporaryDir dir;
    EscribirTest(dir.filePath(QStringLiteral("Largo.prg")), 300);
    Variables v;
    v.CarpetaDatos = dir.path();
    v.TestActual = QStringLiteral("Largo.prg");
    AzarFijo azar;
    // With no queued draws AzarFijo returns 0.0, so every question has V at position 1; the loop
    // fails them all, leaving Falladas with 0 to 299.
    SesionPractica s(v, azar);
    s.Empezar();
    while (s.SacarNuevaPreg() == SesionPractica::Paso::Pregunta) {
        s.AnotarFallo();
        s.AnotarContestada();
    }
    QCOMPARE(v.NumFalladas, 300);
    QCOMPARE(v.Falladas.size(), size_t(300));
    QCOMPARE(v.Falladas.back(), 299);
}

void TstSesionPractica::testDesaparecido()
{
    QTemporaryDir dir;
    Variables v;
    v.CarpetaDatos = dir.path();
    v.TestActual = QStringLiteral("Nada.prg");
    AzarFijo azar;
    SesionPractica s(v, azar);
    // Empezar on a missing file does not stop the session; the absence shows up at the first call,
    // and the file is not created.
    s.Empezar();
    QCOMPARE(s.SacarNuevaPreg(), SesionPractica::Paso::TestDesaparecido);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Nada.prg"))));
}

QTEST_APPLESS_MAIN(TstSesionPractica)
#include "tst_sesionpractica.moc"
