// The one checked way files are replaced, and the clean-up of what a killed save leaves.
#include "carpetaprueba.h"
#include "configuracion.h"
#include "errores.h"
#include "guardado.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <unistd.h>

class TstGuardado : public QObject, CarpetaPrueba {
    Q_OBJECT
private slots:
    void init() { QVERIFY(NuevaCarpeta()); }
    void reemplazaEntero();
    void falloConservaElViejo();
    void conjuntoSinMitades();
    void temporales_data();
    void temporales();
    void limpiezaSoloDeLoViejo();
    void ajustes();
};

void TstGuardado::reemplazaEntero()
{
    QVERIFY(Escribir(QStringLiteral("Macros.Vek"), "viejo, y bastante más largo\r\n"));
    QCOMPARE(GuardarArchivo(Ruta(QStringLiteral("Macros.Vek")), "nuevo\r\n"), 0);
    QCOMPARE(Contenido(QStringLiteral("Macros.Vek")), QByteArray("nuevo\r\n"));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Macros.Vek")});
}

void TstGuardado::falloConservaElViejo()
{
    // A folder where the file should be, and a folder that cannot be written.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Rejilla.dio")));
    QCOMPARE(GuardarArchivo(Ruta(QStringLiteral("Rejilla.dio")), "x"), ErrorArchivo::AccesoRuta);
    QVERIFY(QFileInfo(Ruta(QStringLiteral("Rejilla.dio"))).isDir());

    QVERIFY(Escribir(QStringLiteral("opciones.exa"), "viejo\r\n"));
    QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const int e = GuardarArchivo(Ruta(QStringLiteral("opciones.exa")), "nuevo\r\n");
    QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0)   // root writes anyway
        QVERIFY(e != 0);
    QCOMPARE(Contenido(QStringLiteral("opciones.exa")), e == 0 ? QByteArray("nuevo\r\n") : QByteArray("viejo\r\n"));
    QCOMPARE(Entradas().size(), 2);   // no temporary left behind
    QCOMPARE(GuardarArchivo(QString(), "x"), ErrorArchivo::NombreIncorrecto);
}

void TstGuardado::conjuntoSinMitades()
{
    // The second file cannot be written: the first is not replaced either.
    QVERIFY(Escribir(QStringLiteral("A.dio"), "viejo A"));
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("A.loo")));
    GuardadoConjunto c;
    c.Anadir(Ruta(QStringLiteral("A.dio")), "nuevo A");
    c.Anadir(Ruta(QStringLiteral("A.loo")), "nuevo B");
    QVERIFY(c.Guardar() != 0);
    QCOMPARE(c.Fallido(), Ruta(QStringLiteral("A.loo")));
    QCOMPARE(Contenido(QStringLiteral("A.dio")), QByteArray("viejo A"));
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("A.dio"), QStringLiteral("A.loo")}));

    GuardadoConjunto bien;
    bien.Anadir(Ruta(QStringLiteral("A.dio")), "nuevo A");
    bien.Anadir(Ruta(QStringLiteral("A.con")), "3\r\n");
    QCOMPARE(bien.Guardar(), 0);
    QCOMPARE(Contenido(QStringLiteral("A.dio")), QByteArray("nuevo A"));
    QCOMPARE(Contenido(QStringLiteral("A.con")), QByteArray("3\r\n"));
}

void TstGuardado::temporales_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("temporal");
    QTest::newRow("de un Test") << QStringLiteral("Historia.prg.aB3dE9") << true;
    QTest::newRow("de la tabla") << QStringLiteral("Rejilla.dio.000000") << true;
    QTest::newRow("de la clave") << QStringLiteral("Indice.ftl.Zz9Yy8") << true;
    QTest::newRow("del diccionario personal") << QStringLiteral("Usuario.dic.q1W2e3") << true;
    QTest::newRow("de la memoria de las preguntas") << QStringLiteral("Historia.pst.Q7rT2k") << true;
    QTest::newRow("un Test") << QStringLiteral("Historia.prg") << false;
    QTest::newRow("cinco letras") << QStringLiteral("Historia.prg.aB3dE") << false;
    QTest::newRow("siete letras") << QStringLiteral("Historia.prg.aB3dE9x") << false;
    QTest::newRow("de otro programa") << QStringLiteral("notas.txt.aB3dE9") << false;
    QTest::newRow("sin nombre") << QStringLiteral(".prg.aB3dE9") << false;
    QTest::newRow("con un guion") << QStringLiteral("Historia.prg.aB-dE9") << false;
}

void TstGuardado::temporales()
{
    QFETCH(QString, nombre);
    QFETCH(bool, temporal);
    QCOMPARE(EsTemporalDeGuardado(nombre), temporal);
}

void TstGuardado::limpiezaSoloDeLoViejo()
{
    const QStringList nombres{QStringLiteral("Historia.prg.aB3dE9"), QStringLiteral("Historia.prg"),
                              QStringLiteral("notas.txt.aB3dE9"), QStringLiteral("Nuevo.loo.Qw12Er")};
    for (const QString &n : nombres)
        QVERIFY(Escribir(n, "x"));
    const QDateTime hace = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString &n : nombres.mid(0, 3)) {
        QFile f(Ruta(n));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(hace, QFileDevice::FileModificationTime));
    }
    // The newest one may belong to a save going on right now.
    LimpiarTemporalesDeGuardado(dir_, QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.prg"), QStringLiteral("Nuevo.loo.Qw12Er"),
                                      QStringLiteral("notas.txt.aB3dE9")}));
}

void TstGuardado::ajustes()
{
    const QString ruta = Ruta(QStringLiteral("SABELOTIN.ini"));
    {
        QSettings s(ruta, QSettings::IniFormat);
        QCOMPARE(GuardarAjustes(s, [](QSettings &t) {
                     t.beginGroup(GrupoConfiguracion());
                     t.setValue(QStringLiteral("Iva"), QStringLiteral("21"));
                     t.endGroup();
                 }),
                 0);
        QCOMPARE(GuardarAjustes(s, [](QSettings &t) {
                     t.beginGroup(GrupoConfiguracion());
                     t.setValue(QStringLiteral("ModoAlumno"), QStringLiteral("True"));
                     t.endGroup();
                 }),
                 0);
        // The store in use sees what was saved.
        QCOMPARE(s.value(GrupoConfiguracion() + QStringLiteral("/Iva")).toString(), QStringLiteral("21"));
    }
    QSettings leido(ruta, QSettings::IniFormat);
    QCOMPARE(leido.value(GrupoConfiguracion() + QStringLiteral("/Iva")).toString(), QStringLiteral("21"));
    QCOMPARE(leido.value(GrupoConfiguracion() + QStringLiteral("/ModoAlumno")).toString(), QStringLiteral("True"));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("SABELOTIN.ini")});

    // A store that cannot be replaced is left as it was, and the caller is told.
    const QByteArray antes = Contenido(QStringLiteral("SABELOTIN.ini"));
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("SABELOTIN.ini.guardando")));
    QSettings s(ruta, QSettings::IniFormat);
    QVERIFY(GuardarAjustes(s, [](QSettings &t) { t.setValue(QStringLiteral("x"), 1); }) != 0);
    QCOMPARE(Contenido(QStringLiteral("SABELOTIN.ini")), antes);
}

QTEST_APPLESS_MAIN(TstGuardado)
#include "tst_guardado.moc"
