// The study panel's summary of weak counts: written and read back the same, anything else read
// as no summary at all, in one pass over hostile input.
#include "resumenpanel.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

class TstResumenPanel : public QObject {
    Q_OBJECT

private slots:
    void idaYVuelta();
    void danados_data();
    void danados();
    void hostilEnUnaPasada();
};

void TstResumenPanel::idaYVuelta()
{
    ResumenPanel r;
    r.insert(QStringLiteral("historia del arte 2º bach"), {1765000000, 123456789, 4096, 250, 17});
    r.insert(QStringLiteral("mini"), {1, 0, 10, 4, 0});
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    EscribirResumenPanel(tmp.path(), r);
    QCOMPARE(LeerResumenPanel(tmp.path()), r);
    // Sorted by name, so the same counts give the same bytes.
    QCOMPARE(ResumenPanelABytes(r), QByteArray("SABELOTIN-PAN 1 2\r\n"
                                               "1765000000 123456789 4096 250 17 historia del arte 2\xC2\xBA bach\r\n"
                                               "1 0 10 4 0 mini\r\n"));
    QVERIFY(LeerResumenPanel(tmp.filePath(QStringLiteral("no-existe"))).isEmpty());
}

void TstResumenPanel::danados_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::newRow("vacío") << QByteArray();
    QTest::newRow("otra firma") << QByteArray("SABELOTIN-PAN 2 0\r\n");
    QTest::newRow("cuenta de más") << QByteArray("SABELOTIN-PAN 1 2\r\n1 0 10 4 0 mini\r\n");
    QTest::newRow("cuenta de menos") << QByteArray("SABELOTIN-PAN 1 0\r\n1 0 10 4 0 mini\r\n");
    QTest::newRow("sin CR LF final") << QByteArray("SABELOTIN-PAN 1 1\r\n1 0 10 4 0 mini");
    QTest::newRow("más débiles que preguntas") << QByteArray("SABELOTIN-PAN 1 1\r\n1 0 10 4 5 mini\r\n");
    QTest::newRow("número negativo") << QByteArray("SABELOTIN-PAN 1 1\r\n-1 0 10 4 0 mini\r\n");
    QTest::newRow("nanosegundos imposibles") << QByteArray("SABELOTIN-PAN 1 1\r\n1 1000000000 10 4 0 mini\r\n");
    QTest::newRow("sin nombre") << QByteArray("SABELOTIN-PAN 1 1\r\n1 0 10 4 0 \r\n");
    QTest::newRow("nombre repetido") << QByteArray("SABELOTIN-PAN 1 2\r\n1 0 10 4 0 mini\r\n1 0 10 4 0 mini\r\n");
    QTest::newRow("número enorme") << QByteArray("SABELOTIN-PAN 1 1\r\n99999999999999999999 0 10 4 0 mini\r\n");
}

void TstResumenPanel::danados()
{
    QFETCH(QByteArray, datos);
    QVERIFY(ResumenPanelDesdeBytes(datos).isEmpty());
}

void TstResumenPanel::hostilEnUnaPasada()
{
    // A million lines of one field each, and one line of a megabyte without its end.
    const QByteArray muchas = "SABELOTIN-PAN 1 200000\r\n" + QByteArray("1\r\n").repeated(1000000);
    const QByteArray larga = "SABELOTIN-PAN 1 1\r\n" + QByteArray(1 << 20, '7');
    for (const QByteArray &datos : {muchas, larga}) {
        QElapsedTimer reloj;
        reloj.start();
        QVERIFY(ResumenPanelDesdeBytes(datos).isEmpty());
        QVERIFY(reloj.elapsed() < 10000);
    }
}

QTEST_APPLESS_MAIN(TstResumenPanel)
#include "tst_resumenpanel.moc"
