// The chart's figures and the sector it draws.
#include "grafico.h"

#include <QTest>
#include <numbers>

class TstGrafico : public QObject {
    Q_OBJECT
private slots:
    void cifras_data();
    void cifras();
};

void TstGrafico::cifras_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("falladas");
    QTest::addColumn<QString>("fallos");
    QTest::addColumn<QString>("aciertos");
    QTest::addColumn<bool>("sector");
    QTest::addColumn<bool>("discoAzul");
    QTest::addColumn<double>("grados");
    // Degrees are the hit share of a full turn: 7 right out of 10 gives 0.7 × 360 = 252.
    QTest::newRow("10 con 3") << 10 << 3 << "30 %" << "70 %" << true << false << 252.0;
    // The angle uses the exact share, 7/8 × 360 = 315, not the rounded 88 %, which would give
    // 316.8; the two percentages still add up to 100.
    QTest::newRow("8 con 1") << 8 << 1 << "12 %" << "88 %" << true << false << 315.0;
    QTest::newRow("3 con 1") << 3 << 1 << "33 %" << "67 %" << true << false << 240.0;
    // With no hits there is no sector to draw and the end angle is 0.
    QTest::newRow("todo mal") << 3 << 3 << "100 %" << "0 %" << false << false << 0.0;
    // All right turns on the blue disc as well as a full 360-degree sector.
    QTest::newRow("todo bien") << 4 << 0 << "0 %" << "100 %" << true << true << 360.0;
    QTest::newRow("total cero") << 0 << 0 << "0 %" << "0 %" << false << false << 0.0;
    // More failures than questions are expected to come out the same as all wrong.
    QTest::newRow("fallos de más") << 2 << 5 << "100 %" << "0 %" << false << false << 0.0;
}

void TstGrafico::cifras()
{
    QFETCH(int, total);
    QFETCH(int, falladas);
    QFETCH(QString, fallos);
    QFETCH(QString, aciertos);
    QFETCH(bool, sector);
    QFETCH(bool, discoAzul);
    QFETCH(double, grados);
    const Grafico g = CalcularGrafico(total, falladas);
    QCOMPARE(g.pctFallos, fallos);
    QCOMPARE(g.pctAciertos, aciertos);
    QCOMPARE(g.sector, sector);
    QCOMPARE(g.discoAzul, discoAzul);
    // Every row expects the sector to start at exactly 0.01.
    QCOMPARE(g.inicio, 0.01);
    // The end angle comes in radians; it is turned into degrees and compared within 1e-9.
    QVERIFY(qAbs(g.fin * 180.0 / std::numbers::pi - grados) < 1e-9);
}

QTEST_APPLESS_MAIN(TstGrafico)
#include "tst_grafico.moc"
