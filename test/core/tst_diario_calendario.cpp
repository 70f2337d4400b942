// The month grid of the calendar (Monday first, six weeks) and the years it offers.
#include "calendario.h"

#include <QTest>

// Tests the month-grid helpers from calendario.h against QDate: the first cell of each month, the
// month's length, the mapping between cells and days in both directions, and the span of years
// offered for a given today.
class TstDiarioCalendario : public QObject {
    Q_OBJECT
private slots:
    void mes_data();
    void mes();
    void diasDelMes_data();
    void diasDelMes();
    void anos_data();
    void anos();
};

void TstDiarioCalendario::mes_data()
{
    // primera is the cell of day 1 with Monday as 0, so March 2000, which starts on a Wednesday,
    // gives 2.
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("primera");
    QTest::addColumn<int>("dias");

    // One month beginning on each weekday, Monday = cell 0.
    QTest::newRow("lunes: mayo 2000") << 2000 << 5 << 0 << 31;
    QTest::newRow("martes: febrero 2000") << 2000 << 2 << 1 << 29;
    QTest::newRow("miércoles: marzo 2000") << 2000 << 3 << 2 << 31;
    QTest::newRow("jueves: junio 2000") << 2000 << 6 << 3 << 30;
    QTest::newRow("viernes: septiembre 2000") << 2000 << 9 << 4 << 30;
    QTest::newRow("sábado: enero 2000") << 2000 << 1 << 5 << 31;
    QTest::newRow("domingo: octubre 2000") << 2000 << 10 << 6 << 31;
    // Four whole weeks, from Monday: the shortest grid there is.
    QTest::newRow("febrero 2021") << 2021 << 2 << 0 << 28;
    // February 2004 starts on a Sunday and is a leap month, so it runs from cell 6 to cell 6 + 29
    // − 1 = 34.
    QTest::newRow("febrero 2004") << 2004 << 2 << 6 << 29;
    QTest::newRow("enero 1900") << 1900 << 1 << 0 << 31;
    QTest::newRow("diciembre 2100") << 2100 << 12 << 2 << 31;
}

void TstDiarioCalendario::mes()
{
    QFETCH(int, ano);
    QFETCH(int, mes);
    QFETCH(int, primera);
    QFETCH(int, dias);
    QCOMPARE(PrimeraCelda(ano, mes), primera);
    QCOMPARE(DiasDelMes(ano, mes), dias);
    for (int c = 0; c < CeldasCalendario; ++c) {
        const int d = DiaDeLaCelda(ano, mes, c);
        // Inside the month, cell c holds day c − primera + 1 and elsewhere 0: for March 2000, cell
        // 2 is day 1, cell 32 is day 31, and cell 33 is empty.
        const int esperado = (c >= primera && c < primera + dias) ? c - primera + 1 : 0;
        QCOMPARE(d, esperado);
        if (d > 0)
            QCOMPARE(CeldaDelDia(ano, mes, d), c);
    }
    // Day 0 and the day after the last have no cell and give -1.
    QCOMPARE(CeldaDelDia(ano, mes, 0), -1);
    QCOMPARE(CeldaDelDia(ano, mes, dias + 1), -1);
    // Even a 31-day month starting on a Sunday, which needs 6 + 31 = 37 cells, must fit in the
    // grid.
    QVERIFY(primera + dias <= CeldasCalendario);
}

void TstDiarioCalendario::diasDelMes_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("dias");

    QTest::newRow("febrero 2000, divisible por 400") << 2000 << 2 << 29;
    QTest::newRow("febrero 1900, divisible por 100") << 1900 << 2 << 28;
    QTest::newRow("febrero 2100") << 2100 << 2 << 28;
    QTest::newRow("febrero 2004") << 2004 << 2 << 29;
    QTest::newRow("febrero 2001") << 2001 << 2 << 28;
    QTest::newRow("febrero 2024") << 2024 << 2 << 29;
    QTest::newRow("abril") << 2001 << 4 << 30;
    QTest::newRow("noviembre") << 2001 << 11 << 30;
    QTest::newRow("julio") << 2001 << 7 << 31;
    QTest::newRow("agosto") << 2001 << 8 << 31;
    QTest::newRow("diciembre") << 2001 << 12 << 31;
}

void TstDiarioCalendario::diasDelMes()
{
    QFETCH(int, ano);
    QFETCH(int, mes);
    QFETCH(int, dias);
    QCOMPARE(DiasDelMes(ano, mes), dias);
    // Also compared with QDate, so every row is checked against Qt's own calendar.
    QCOMPARE(DiasDelMes(ano, mes), QDate(ano, mes, 1).daysInMonth());
}

void TstDiarioCalendario::anos_data()
{
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<int>("primero");
    QTest::addColumn<int>("ultimo");

    // The span is 1900 to 2100 unless today falls outside it; then it stretches to today's year,
    // as the 2150 and 1850 rows show.
    QTest::newRow("hoy") << QDate(2026, 5, 14) << 1900 << 2100;
    QTest::newRow("fuera del antiguo 2000-2020") << QDate(2021, 1, 1) << 1900 << 2100;
    QTest::newRow("reloj adelantado") << QDate(2150, 6, 1) << 1900 << 2150;
    QTest::newRow("reloj atrasado") << QDate(1850, 6, 1) << 1850 << 2100;
}

void TstDiarioCalendario::anos()
{
    QFETCH(QDate, hoy);
    QFETCH(int, primero);
    QFETCH(int, ultimo);
    const RangoAnos r = AnosDelCalendario(hoy);
    QCOMPARE(r.primero, primero);
    QCOMPARE(r.ultimo, ultimo);
}

QTEST_APPLESS_MAIN(TstDiarioCalendario)
#include "tst_diario_calendario.moc"
