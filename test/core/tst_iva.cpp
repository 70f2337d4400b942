// The VAT calculator's arithmetic: reading typed amounts, adding the percentage to four
// decimals, showing the result the Spanish way, and the "Iva" setting.
#include "carpetaprueba.h"
#include "configuracion.h"
#include "iva.h"

#include <QSettings>
#include <QTest>

#include <limits>
#include <optional>
#include <sys/stat.h>

// Registers the optional amount type with Qt's meta-type system, so it can be a data-table column
// through addColumn and be read back with QFETCH.
Q_DECLARE_METATYPE(std::optional<Moneda>)

namespace {

// Builds an expected amount from a raw count of ten-thousandths. For example, 2000000 stands for
// 200 and 125000 for 12,5.
std::optional<Moneda> Diezmilesimas(qint64 v)
{
    return v;
}

// Returns the inode number of the file at the path, or 0 when stat fails. Comparing inodes before
// and after a save shows whether the file was replaced by a new one or left in place.
ino_t Inodo(const QString &ruta)
{
    struct stat s {};
    return ::stat(QFile::encodeName(ruta).constData(), &s) == 0 ? s.st_ino : 0;
}

} // namespace

// The private base supplies NuevaCarpeta, Ruta and Entradas. The tests use these to set up a
// folder, to build paths inside it, and to list what is in it.
class TstIva : public QObject, private CarpetaPrueba {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function. A failed NuevaCarpeta therefore fails that test
    // before it touches any settings file.
    void init() { QVERIFY(NuevaCarpeta()); }

    void leerCantidad_data();
    void leerCantidad();
    void conIva_data();
    void conIva();
    void texto_data();
    void texto();
    void porcentajeGuardado_data();
    void porcentajeGuardado();
    void ajuste();
};

void TstIva::leerCantidad_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<Moneda>>("cantidad");

    // An empty optional is the expected result for every text that must be rejected.
    const std::optional<Moneda> mal;
    QTest::newRow("vacía es cero") << QString() << Diezmilesimas(0);
    QTest::newRow("entera") << QStringLiteral("200") << Diezmilesimas(2000000);
    QTest::newRow("coma decimal") << QStringLiteral("12,5") << Diezmilesimas(125000);
    QTest::newRow("forma española") << QStringLiteral("1.234,56") << Diezmilesimas(12345600);
    QTest::newRow("millones") << QStringLiteral("1.234.567,8") << Diezmilesimas(12345678000);
    QTest::newRow("millares sin decimales") << QStringLiteral("1.234") << Diezmilesimas(12340000);
    QTest::newRow("solo decimales") << QStringLiteral(",5") << Diezmilesimas(5000);
    // A comma with no digits on either side still reads as zero, not as an error.
    QTest::newRow("coma sola") << QStringLiteral(",") << Diezmilesimas(0);
    // The old form, with the full stop as decimal point.
    QTest::newRow("punto decimal") << QStringLiteral("1234.56") << Diezmilesimas(12345600);
    // "1.234" reads as thousands, but "0.125" and "10.99" read as decimals. A single full stop is
    // therefore taken as a decimal point here, not as a thousands point.
    QTest::newRow("10.99") << QStringLiteral("10.99") << Diezmilesimas(109900);
    QTest::newRow("0.125 no son millares") << QStringLiteral("0.125") << Diezmilesimas(1250);
    // Reading stops at the second full stop, so "1.2.3" gives 1,2. A trailing full stop adds
    // nothing.
    QTest::newRow("segundo punto acaba") << QStringLiteral("1.2.3") << Diezmilesimas(12000);
    QTest::newRow("punto al final") << QStringLiteral("12.") << Diezmilesimas(120000);
    // Nine integer digits is the largest accepted length. The "diez cifras" row shows that a tenth
    // digit is rejected.
    QTest::newRow("nueve cifras") << QStringLiteral("999999999") << Diezmilesimas(9999999990000);
    QTest::newRow("nueve cifras agrupadas") << QStringLiteral("999.999.999,99") << Diezmilesimas(9999999999900);
    // This row has ten characters but is accepted, so leading zeros do not count against the
    // nine-digit limit.
    QTest::newRow("ceros delante") << QStringLiteral("0000000012") << Diezmilesimas(120000);
    // Taken to four decimals, an exact half to the even digit.
    QTest::newRow("quinto decimal abajo") << QStringLiteral("0,00004") << Diezmilesimas(0);
    // 0,00025 is 2,5 ten-thousandths, which rounds to the even 2. 0,00015 is 1,5, which also
    // rounds to 2.
    QTest::newRow("medio a par abajo") << QStringLiteral("0,00025") << Diezmilesimas(2);
    QTest::newRow("medio a par arriba") << QStringLiteral("0,00015") << Diezmilesimas(2);
    // Anything past the half rounds up: 2,50001 becomes 3.
    QTest::newRow("más de medio") << QStringLiteral("0,000250001") << Diezmilesimas(3);
    // 9,99995 is 99999,5 ten-thousandths. It rounds to the even 100000, carrying into the integer
    // part to give exactly 10.
    QTest::newRow("arrastre") << QStringLiteral("9,99995") << Diezmilesimas(100000);
    QTest::newRow("blancos alrededor") << QStringLiteral(" 7 ") << Diezmilesimas(70000);

    QTest::newRow("letras") << QStringLiteral("abc") << mal;
    QTest::newRow("cifras y letras") << QStringLiteral("12a") << mal;
    QTest::newRow("negativa") << QStringLiteral("-5") << mal;
    QTest::newRow("signo más") << QStringLiteral("+5") << mal;
    QTest::newRow("dos comas") << QStringLiteral("1,2,3") << mal;
    // Once a comma has appeared, a full stop is no longer allowed. Groups after a thousands point
    // must have three digits, so "12.34,5" fails.
    QTest::newRow("punto tras la coma") << QStringLiteral("1,234.5") << mal;
    QTest::newRow("millares mal puestos") << QStringLiteral("12.34,5") << mal;
    QTest::newRow("diez cifras") << QStringLiteral("1234567890") << mal;
    // Only ASCII digits are accepted. Arabic-Indic digits are rejected, not converted.
    QTest::newRow("cifras árabes") << QString::fromUtf8("١٢") << mal;
}

void TstIva::leerCantidad()
{
    QFETCH(QString, texto);
    QFETCH(std::optional<Moneda>, cantidad);
    // Comparing optionals checks both that a value is present and what that value is.
    QCOMPARE(LeerCantidad(texto), cantidad);
}

void TstIva::conIva_data()
{
    QTest::addColumn<QString>("cantidad");
    QTest::addColumn<int>("porcentaje");
    QTest::addColumn<QString>("resultado");

    QTest::newRow("200 al 16") << QStringLiteral("200") << 16 << QStringLiteral("232");
    // "12.5" uses the old decimal point: 125000 × 1,16 = 145000, which shows as "14,5".
    QTest::newRow("12.5 al 16") << QStringLiteral("12.5") << 16 << QStringLiteral("14,5");
    // Four decimals, not cut to cents.
    QTest::newRow("10.99 al 16") << QStringLiteral("10.99") << 16 << QStringLiteral("12,7484");
    QTest::newRow("vacía") << QString() << 16 << QStringLiteral("0");
    // "1.2.3" reads as 1,2, and 1,2 × 1,16 = 1,392.
    QTest::newRow("1.2.3 al 16") << QStringLiteral("1.2.3") << 16 << QStringLiteral("1,392");
    QTest::newRow("al 0 la misma") << QStringLiteral("1.234,56") << 0 << QStringLiteral("1.234,56");
    QTest::newRow("al 100 el doble") << QStringLiteral("1.234,56") << 100 << QStringLiteral("2.469,12");
    QTest::newRow("1.234,56 al 21") << QStringLiteral("1.234,56") << 21 << QStringLiteral("1.493,8176");
    QTest::newRow("1234.56 al 21") << QStringLiteral("1234.56") << 21 << QStringLiteral("1.493,8176");
    QTest::newRow("100 al 21") << QStringLiteral("100") << 21 << QStringLiteral("121");
    // 999999999 × 1,21 = 1209999998,79. The largest nine-digit amount with the tax added still
    // fits and is grouped correctly.
    QTest::newRow("nueve cifras al 21") << QStringLiteral("999999999") << 21 << QStringLiteral("1.209.999.998,79");
    QTest::newRow("nueve cifras al 100") << QStringLiteral("999.999.999,9999") << 100
                                         << QStringLiteral("1.999.999.999,9998");
    // An exact half at the fifth decimal goes to the even digit.
    QTest::newRow("5,5 sube a 6") << QStringLiteral("0,0005") << 10 << QStringLiteral("0,0006");
    // 0,0015 is 15 ten-thousandths, and 15 × 1,10 = 16,5, which rounds to the even 16. The next
    // rows work the same way: 25 × 1,5 = 37,5 becomes 38, and 15 × 1,5 = 22,5 becomes 22.
    QTest::newRow("16,5 baja a 16") << QStringLiteral("0,0015") << 10 << QStringLiteral("0,0016");
    QTest::newRow("37,5 sube a 38") << QStringLiteral("0,0025") << 50 << QStringLiteral("0,0038");
    QTest::newRow("22,5 baja a 22") << QStringLiteral("0,0015") << 50 << QStringLiteral("0,0022");
    // 1000050 × 1,01 = 1010050,5. Half goes to the even 1010050, which shows as "101,005".
    QTest::newRow("por encima de 100, baja") << QStringLiteral("100,005") << 1 << QStringLiteral("101,005");
}

void TstIva::conIva()
{
    QFETCH(QString, cantidad);
    QFETCH(int, porcentaje);
    QFETCH(QString, resultado);
    const std::optional<Moneda> c = LeerCantidad(cantidad);
    // The text must parse. Otherwise the row fails here instead of dereferencing an empty
    // optional.
    QVERIFY(c);
    // Each row checks the tax arithmetic and the Spanish formatting together.
    QCOMPARE(TextoCantidad(CantidadConIva(*c, porcentaje)), resultado);
}

void TstIva::texto_data()
{
    QTest::addColumn<qint64>("cantidad");
    QTest::addColumn<QString>("texto");

    QTest::newRow("cero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("solo decimales") << qint64(5) << QStringLiteral("0,0005");
    // Trailing zeros in the decimals are dropped, and a whole amount shows no comma at all.
    QTest::newRow("sin ceros al final") << qint64(123400) << QStringLiteral("12,34");
    QTest::newRow("tres cifras") << qint64(9990000) << QStringLiteral("999");
    // The thousands point appears only from four integer digits upward.
    QTest::newRow("cuatro cifras") << qint64(10000000) << QStringLiteral("1.000");
    QTest::newRow("millones") << qint64(12345678901234) << QStringLiteral("1.234.567.890,1234");
    QTest::newRow("negativa") << qint64(-12345600) << QStringLiteral("-1.234,56");
    // The smallest qint64 must show without overflowing: -9223372036854775808 ten-thousandths is
    // -922.337.203.685.477,5808.
    QTest::newRow("la menor") << std::numeric_limits<qint64>::min()
                              << QStringLiteral("-922.337.203.685.477,5808");
}

void TstIva::texto()
{
    QFETCH(qint64, cantidad);
    QFETCH(QString, texto);
    QCOMPARE(TextoCantidad(cantidad), texto);
}

void TstIva::porcentajeGuardado_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<int>("porcentaje");

    QTest::newRow("el antiguo 16 se respeta") << QStringLiteral("16") << 16;
    QTest::newRow("7") << QStringLiteral("7") << 7;
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("100") << QStringLiteral("100") << 100;
    QTest::newRow("letras") << QStringLiteral("abc") << IvaPorDefecto;
    QTest::newRow("vacío") << QString() << IvaPorDefecto;
    // Stored percentages are clamped to the range 0 to 100.
    QTest::newRow("150 se queda en 100") << QStringLiteral("150") << 100;
    QTest::newRow("negativo se queda en 0") << QStringLiteral("-4") << 0;
    // A stored fraction, with either comma or full stop, is rounded half to even: 7,6 becomes 8,
    // 16,5 becomes 16 and 17,5 becomes 18.
    QTest::newRow("con coma") << QStringLiteral("7,6") << 8;
    QTest::newRow("medio a par") << QStringLiteral("16.5") << 16;
    QTest::newRow("medio a par arriba") << QStringLiteral("17.5") << 18;
    QTest::newRow("blancos") << QStringLiteral(" 12 ") << 12;
}

void TstIva::porcentajeGuardado()
{
    QFETCH(QString, guardado);
    QFETCH(int, porcentaje);
    // The text parser and the settings reader must agree on every row.
    QCOMPARE(PorcentajeDeTexto(guardado), porcentaje);

    // The value is stored as text under the key "Iva" in the program's group, and then read back
    // through the same QSettings object.
    QSettings s(Ruta(QStringLiteral("ajustes.ini")), QSettings::IniFormat);
    s.beginGroup(GrupoConfiguracion());
    s.setValue(QStringLiteral("Iva"), guardado);
    s.endGroup();
    QCOMPARE(LeerIva(s), porcentaje);
}

void TstIva::ajuste()
{
    const QString ruta = Ruta(QStringLiteral("ajustes.ini"));
    {
        QSettings s(ruta, QSettings::IniFormat);
        // A fresh store: today's general rate.
        QCOMPARE(LeerIva(s), 21);
        // GuardarIva returns 0 when it succeeds. The value it saved is visible at once through the
        // same object.
        QCOMPARE(GuardarIva(s, 7), 0);
        QCOMPARE(LeerIva(s), 7);
    }
    // Kept as decimal text in the program's group, for the next opening.
    QSettings otra(ruta, QSettings::IniFormat);
    otra.beginGroup(GrupoConfiguracion());
    QCOMPARE(otra.value(QStringLiteral("Iva")).toString(), QStringLiteral("7"));
    otra.endGroup();
    QCOMPARE(LeerIva(otra), 7);

    // The same value again is no write: every save puts a new file in place, this one stays.
    const ino_t antes = Inodo(ruta);
    QCOMPARE(GuardarIva(otra, 7), 0);
    QCOMPARE(Inodo(ruta), antes);
    QCOMPARE(GuardarIva(otra, 8), 0);
    QVERIFY(Inodo(ruta) != antes);
    // After the saves, ajustes.ini is the only entry in the folder, so a save leaves no other file
    // behind.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("ajustes.ini")});

    // Other keys of the store survive. (QSettings takes a store rewritten within the same
    // millisecond at the same size for unchanged, so the value changes length here.)
    otra.beginGroup(GrupoConfiguracion());
    otra.setValue(QStringLiteral("Calendario"), QStringLiteral("True"));
    otra.endGroup();
    QCOMPARE(GuardarIva(otra, 100), 0);
    // A new QSettings object reads the store from disk, so both keys must really have been written
    // there.
    QSettings tercera(ruta, QSettings::IniFormat);
    tercera.beginGroup(GrupoConfiguracion());
    QCOMPARE(tercera.value(QStringLiteral("Calendario")).toString(), QStringLiteral("True"));
    QCOMPARE(tercera.value(QStringLiteral("Iva")).toString(), QStringLiteral("100"));
}

QTEST_APPLESS_MAIN(TstIva)
#include "tst_iva.moc"
