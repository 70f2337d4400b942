// Settings: defaults on an empty store, lenient reading of stored values, and what is written.
#include "configuracion.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Tests Configuracion::Cargar and Guardar against QSettings ini files, plus the helpers
// TamanoEntero, RedondeoPar and LeerReal.
class TstConfiguracion : public QObject {
    Q_OBJECT
private slots:
    void almacenVacio();
    void valoresGuardados_data();
    void valoresGuardados();
    void idaYVuelta();
    void redondeoPar_data();
    void redondeoPar();
    void realesLeidosConComaOPunto();
};

namespace {
// Passed to Cargar and kept as RutaProcesador when the store holds none, as almacenVacio checks.
const QString kProcesador = QStringLiteral("/usr/bin/xdg-open");
}

void TstConfiguracion::almacenVacio()
{
    // A fresh temporary ini file per test keeps stored values from leaking between rows, and the
    // folder is removed when dir goes out of scope.
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("a.ini")), QSettings::IniFormat);
    const Configuracion c = Configuracion::Cargar(s, kProcesador);
    QCOMPARE(c.ColorFondo, 65535);
    QCOMPARE(c.Letra, Apariencia());
    QCOMPARE(c.Letra.Fuente, QStringLiteral("MS Sans Serif"));
    QCOMPARE(TamanoEntero(c.Letra.Tamano), 10);
    QCOMPARE(c.Letra.ColorTexto, 16711680);
    QCOMPARE(c.AjusteImpresion, QString(10, QLatin1Char(' ')));
    QCOMPARE(c.CalendarioAlInicio, QStringLiteral("False"));
    QCOMPARE(c.RutaProcesador, kProcesador);
    QVERIFY(s.allKeys().isEmpty());   // reading never writes
}

// Each row stores one raw string under one key and checks size, bold and background together, so a
// bad value must not disturb the other fields.
void TstConfiguracion::valoresGuardados_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("tamano");
    QTest::addColumn<bool>("negrita");
    QTest::addColumn<int>("fondo");

    QTest::newRow("negrita Falso") << "Bold" << "Falso" << 10 << false << 65535;
    QTest::newRow("negrita Verdadero") << "Bold" << "Verdadero" << 10 << true << 65535;
    QTest::newRow("negrita false") << "Bold" << "false" << 10 << false << 65535;
    // An empty Bold reads as true, while a missing one keeps the default false seen in the other
    // rows.
    QTest::newRow("negrita vacía") << "Bold" << "" << 10 << true << 65535;
    QTest::newRow("tamaño once") << "Size" << "11" << 11 << false << 65535;
    // Sizes with a comma or a dot are read as reals and then rounded half to even: 10.5 gives 10,
    // and 11.5 gives 12.
    QTest::newRow("tamaño coma") << "Size" << "10,5" << 10 << false << 65535;
    QTest::newRow("tamaño punto") << "Size" << "10.5" << 10 << false << 65535;
    QTest::newRow("tamaño 11,5") << "Size" << "11,5" << 12 << false << 65535;
    QTest::newRow("tamaño texto") << "Size" << "grande" << 10 << false << 65535;
    // Text that does not parse, and 975, are both rejected, and the default size 10 stays.
    QTest::newRow("tamaño enorme") << "Size" << "975" << 10 << false << 65535;
    QTest::newRow("color rojo") << "ColorFondo" << "255" << 10 << false << 255;
    // A negative or non-numeric colour keeps the default background.
    QTest::newRow("color negativo") << "ColorFondo" << "-5" << 10 << false << 65535;
    QTest::newRow("color basura") << "ColorFondo" << "amarillo" << 10 << false << 65535;
}

void TstConfiguracion::valoresGuardados()
{
    QFETCH(QString, clave);
    QFETCH(QString, valor);
    QFETCH(int, tamano);
    QFETCH(bool, negrita);
    QFETCH(int, fondo);
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("a.ini")), QSettings::IniFormat);
    // The key is written under the same Configuración group that Guardar uses, as idaYVuelta
    // shows.
    s.setValue(QStringLiteral("Configuración/") + clave, valor);
    const Configuracion c = Configuracion::Cargar(s, kProcesador);
    QCOMPARE(TamanoEntero(c.Letra.Tamano), tamano);
    QCOMPARE(c.Letra.Negrita, negrita);
    QCOMPARE(c.ColorFondo, fondo);
}

void TstConfiguracion::idaYVuelta()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("a.ini"));
    Configuracion c;
    c.ColorFondo = 12345;
    c.Letra.Fuente = QStringLiteral("DejaVu Sans");
    c.Letra.Tamano = 12;
    c.Letra.Cursiva = true;
    c.Letra.Tachado = true;
    c.CalendarioAlInicio = QStringLiteral("True");
    c.RutaProcesador = QStringLiteral("/opt/mi procesador/bin");
    {
        QSettings s(ruta, QSettings::IniFormat);
        c.Guardar(s);
        s.beginGroup(QStringLiteral("Configuración"));
        // Booleans are stored as the strings "True" and "False".
        QCOMPARE(s.value(QStringLiteral("Italic")).toString(), QStringLiteral("True"));
        QCOMPARE(s.value(QStringLiteral("Bold")).toString(), QStringLiteral("False"));
        QCOMPARE(s.value(QStringLiteral("ColorFondo")).toString(), QStringLiteral("12345"));
    }
    QSettings s(ruta, QSettings::IniFormat);
    const Configuracion l = Configuracion::Cargar(s, kProcesador);
    QCOMPARE(l.Letra, c.Letra);
    QCOMPARE(l.ColorFondo, c.ColorFondo);
    // Ten blanks survive the store, which quotes leading blanks.
    QCOMPARE(l.AjusteImpresion, QString(10, QLatin1Char(' ')));
    QCOMPARE(l.CalendarioAlInicio, QStringLiteral("True"));
    QCOMPARE(l.RutaProcesador, c.RutaProcesador);
}

void TstConfiguracion::redondeoPar_data()
{
    // Exact halves round to the even neighbour, and everything else rounds to the nearest whole
    // number.
    QTest::addColumn<double>("valor");
    QTest::addColumn<long long>("esperado");
    QTest::newRow("9.75") << 9.75 << 10LL;
    QTest::newRow("10.5") << 10.5 << 10LL;
    QTest::newRow("11.5") << 11.5 << 12LL;
    // 33.333 is not a half, so it rounds to the nearest, 33.
    QTest::newRow("33.333") << 100.0 / 3 << 33LL;
    QTest::newRow("12.5") << 12.5 << 12LL;
    QTest::newRow("87.5") << 87.5 << 88LL;
    QTest::newRow("66.67") << 200.0 / 3 << 67LL;
}

void TstConfiguracion::redondeoPar()
{
    QFETCH(double, valor);
    QFETCH(long long, esperado);
    QCOMPARE(RedondeoPar(valor), esperado);
}

void TstConfiguracion::realesLeidosConComaOPunto()
{
    // Both a comma and a dot work as the decimal separator, and surrounding blanks are ignored.
    QCOMPARE(LeerReal(QStringLiteral("0,25"), 1, 0, 10), 0.25);
    QCOMPARE(LeerReal(QStringLiteral(" 0.25 "), 1, 0, 10), 0.25);
    // A string that holds both separators is not read as thousands grouping: here it yields 1.0.
    QCOMPARE(LeerReal(QStringLiteral("1.000,5"), 1, 0, 10), 1.0);
}

QTEST_APPLESS_MAIN(TstConfiguracion)
#include "tst_configuracion.moc"
