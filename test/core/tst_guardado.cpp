// The one checked way files are replaced, and the clean-up of what a killed save leaves.
#include "carpetaprueba.h"
#include "configuracion.h"
#include "errores.h"
#include "guardado.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class TstGuardado : public QObject, CarpetaPrueba {
    Q_OBJECT
private slots:
    // Runs before every slot and fails it if NuevaCarpeta does not give a new folder.
    void init() { QVERIFY(NuevaCarpeta()); }
    void reemplazaEntero();
    void falloConservaElViejo();
    void conjuntoSinMitades();
    void temporales_data();
    void temporales();
    void limpiezaSoloDeLoViejo();
    void nombreLargo();
    void enlacesNoSeSiguen_data();
    void enlacesNoSeSiguen();
    void ajustes();
};

void TstGuardado::reemplazaEntero()
{
    QVERIFY(Escribir(QStringLiteral("Macros.Vek"), "viejo, y bastante más largo\r\n"));
    // A shorter content must replace the old one entirely, with no tail of the longer old bytes;
    // GuardarArchivo returns 0 on success.
    QCOMPARE(GuardarArchivo(Ruta(QStringLiteral("Macros.Vek")), "nuevo\r\n"), 0);
    QCOMPARE(Contenido(QStringLiteral("Macros.Vek")), QByteArray("nuevo\r\n"));
    // Only the target remains, so no temporary is left in the folder.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Macros.Vek")});
}

void TstGuardado::falloConservaElViejo()
{
    // A folder where the file should be, and a folder that cannot be written.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Rejilla.dio")));
    // A folder sitting on the target path is refused with AccesoRuta and is still a folder
    // afterwards.
    QCOMPARE(GuardarArchivo(Ruta(QStringLiteral("Rejilla.dio")), "x"), ErrorArchivo::AccesoRuta);
    QVERIFY(QFileInfo(Ruta(QStringLiteral("Rejilla.dio"))).isDir());

    QVERIFY(Escribir(QStringLiteral("opciones.exa"), "viejo\r\n"));
    // Read and search rights only: the folder cannot take a new entry, so a save into it should
    // fail.
    QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const int e = GuardarArchivo(Ruta(QStringLiteral("opciones.exa")), "nuevo\r\n");
    // Write rights return right after the attempt, before any check can end the slot and leave the
    // folder locked.
    QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Under user id 0 the permission bits do not stop the write, so failure is only required for
    // other users.
    if (::geteuid() != 0)   // root writes anyway
        QVERIFY(e != 0);
    // Whatever the result, the file holds either the whole new content or the whole old one.
    QCOMPARE(Contenido(QStringLiteral("opciones.exa")), e == 0 ? QByteArray("nuevo\r\n") : QByteArray("viejo\r\n"));
    // The two entries are the Rejilla.dio folder and opciones.exa.
    QCOMPARE(Entradas().size(), 2);   // no temporary left behind
    // An empty path is reported as NombreIncorrecto.
    QCOMPARE(GuardarArchivo(QString(), "x"), ErrorArchivo::NombreIncorrecto);
}

void TstGuardado::conjuntoSinMitades()
{
    // The second file cannot be written: the first is not replaced either.
    QVERIFY(Escribir(QStringLiteral("A.dio"), "viejo A"));
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("A.loo")));
    // GuardadoConjunto gathers path and content pairs, and Guardar writes them as one set.
    GuardadoConjunto c;
    c.Anadir(Ruta(QStringLiteral("A.dio")), "nuevo A");
    c.Anadir(Ruta(QStringLiteral("A.loo")), "nuevo B");
    // A.loo is a folder, so the set fails; Fallido names the path that caused it, and A.dio still
    // holds its old bytes.
    QVERIFY(c.Guardar() != 0);
    QCOMPARE(c.Fallido(), Ruta(QStringLiteral("A.loo")));
    QCOMPARE(Contenido(QStringLiteral("A.dio")), QByteArray("viejo A"));
    // No temporary of either file remains and no new entry was created.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("A.dio"), QStringLiteral("A.loo")}));

    GuardadoConjunto bien;
    bien.Anadir(Ruta(QStringLiteral("A.dio")), "nuevo A");
    bien.Anadir(Ruta(QStringLiteral("A.con")), "3\r\n");
    // When every member can be written, all are replaced, including A.con, which did not exist
    // before.
    QCOMPARE(bien.Guardar(), 0);
    QCOMPARE(Contenido(QStringLiteral("A.dio")), QByteArray("nuevo A"));
    QCOMPARE(Contenido(QStringLiteral("A.con")), QByteArray("3\r\n"));
}

void TstGuardado::temporales_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("temporal");
    // Only the program's own temporaries match: the fixed prefix followed by exactly six letters
    // or digits, all digits included.
    QTest::newRow("del programa") << QStringLiteral(".sabelotin-guardado-aB3dE9") << true;
    QTest::newRow("del programa, cifras") << QStringLiteral(".sabelotin-guardado-000000") << true;
    // Names a user gives a copy of a file by hand, or that an older version of the program left:
    // nothing tells them apart from the user's own.
    QTest::newRow("copia de un Test") << QStringLiteral("Historia.prg.copia1") << false;
    QTest::newRow("documento viejo") << QStringLiteral("Notas.doc.viejo1") << false;
    QTest::newRow("como las de antes") << QStringLiteral("Historia.prg.aB3dE9") << false;
    QTest::newRow("un Test") << QStringLiteral("Historia.prg") << false;
    // Five or seven characters, a hyphen among the six, or a slightly different prefix are not
    // temporaries.
    QTest::newRow("cinco letras") << QStringLiteral(".sabelotin-guardado-aB3dE") << false;
    QTest::newRow("siete letras") << QStringLiteral(".sabelotin-guardado-aB3dE9x") << false;
    QTest::newRow("con un guion") << QStringLiteral(".sabelotin-guardado-aB-dE9") << false;
    QTest::newRow("otra marca") << QStringLiteral(".sabelotin-guardados-aB3dE9") << false;
}

void TstGuardado::temporales()
{
    QFETCH(QString, nombre);
    QFETCH(bool, temporal);
    QCOMPARE(EsTemporalDeGuardado(nombre), temporal);
}

void TstGuardado::limpiezaSoloDeLoViejo()
{
    // Six names: the first five are made an hour old below, while the sixth keeps the current
    // time.
    const QStringList nombres{QStringLiteral(".sabelotin-guardado-aB3dE9"), QStringLiteral("Historia.prg"),
                              QStringLiteral("Historia.prg.copia1"), QStringLiteral("Notas.doc.viejo1"),
                              QStringLiteral("Historia.prg.aB3dE9"), QStringLiteral(".sabelotin-guardado-Qw12Er")};
    for (const QString &n : nombres)
        QVERIFY(Escribir(n, "x"));
    const QDateTime hace = QDateTime::currentDateTime().addSecs(-3600);
    // mid(0, 5) takes the first five names; setFileTime needs the file open, hence ReadWrite.
    for (const QString &n : nombres.mid(0, 5)) {
        QFile f(Ruta(n));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(hace, QFileDevice::FileModificationTime));
    }
    // A link of that name is not the program's, and its target stays.
    QVERIFY(QFile::link(Ruta(QStringLiteral("Historia.prg")), Ruta(QStringLiteral(".sabelotin-guardado-Enl4ce"))));
    // The newest one may belong to a save going on right now.
    LimpiarTemporalesDeGuardado(dir_, QDateTime::currentDateTime().addSecs(-60));
    // Only the old temporary aB3dE9 is gone; the recent Qw12Er, the link with a temporary's name,
    // the link's target and every name that merely looks like a copy all remain.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral(".sabelotin-guardado-Enl4ce"),
                                      QStringLiteral(".sabelotin-guardado-Qw12Er"), QStringLiteral("Historia.prg"),
                                      QStringLiteral("Historia.prg.aB3dE9"), QStringLiteral("Historia.prg.copia1"),
                                      QStringLiteral("Notas.doc.viejo1")}));
}

void TstGuardado::nombreLargo()
{
    // The temporary's name does not grow with the file's: a name the file system just takes
    // can still be saved again.
    const QString largo = QString(251, QLatin1Char('a')) + QStringLiteral(".prg");
    QVERIFY(Escribir(largo, "viejo"));
    QCOMPARE(GuardarArchivo(Ruta(largo), "nuevo"), 0);
    QCOMPARE(Contenido(largo), QByteArray("nuevo"));
    QCOMPARE(Entradas(), QStringList{largo});
}

void TstGuardado::enlacesNoSeSiguen_data()
{
    QTest::addColumn<bool>("conjunto");
    QTest::newRow("un archivo") << false;
    QTest::newRow("varios archivos") << true;
}

void TstGuardado::enlacesNoSeSiguen()
{
    QFETCH(bool, conjunto);
    // A folder outside the test folder, so any write made through a link lands there and can be
    // seen.
    QTemporaryDir fuera;
    QVERIFY(fuera.isValid());
    const QString ajeno = QDir(fuera.path()).filePath(QStringLiteral("ajeno.txt"));
    {
        QFile f(ajeno);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("del usuario");
    }
    // Indice.ftl links to an existing outside file; Nuevo.prg links to an outside path that does
    // not exist yet.
    QVERIFY(QFile::link(ajeno, Ruta(QStringLiteral("Indice.ftl"))));
    const QString noHay = QDir(fuera.path()).filePath(QStringLiteral("Nuevo.prg"));
    QVERIFY(QFile::link(noHay, Ruta(QStringLiteral("Nuevo.prg"))));

    // In the set form Otro.dio, a plain new file, comes first; the Entradas check below shows it
    // is not created when the link is refused.
    const auto guardar = [&](const QString &nombre) {
        if (!conjunto)
            return GuardarArchivo(Ruta(nombre), "del programa");
        GuardadoConjunto c;
        c.Anadir(Ruta(QStringLiteral("Otro.dio")), "otro");
        c.Anadir(Ruta(nombre), "del programa");
        return c.Guardar();
    };
    // Both links are refused with AccesoRuta, whether their target exists or not.
    QCOMPARE(guardar(QStringLiteral("Indice.ftl")), ErrorArchivo::AccesoRuta);
    QCOMPARE(guardar(QStringLiteral("Nuevo.prg")), ErrorArchivo::AccesoRuta);

    // Nothing written outside, the links left as they were, no temporary behind.
    QFile f(ajeno);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("del usuario"));
    // The dangling link did not bring its target into being.
    QVERIFY(!QFileInfo::exists(noHay));
    // Hidden entries are listed too, so a temporary with a leading dot left outside would show up
    // here.
    QCOMPARE(QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ajeno.txt")});
    QVERIFY(QFileInfo(Ruta(QStringLiteral("Indice.ftl"))).isSymLink());
    // Only the two links remain in the test folder; Otro.dio was not written in the set form
    // either.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Indice.ftl"), QStringLiteral("Nuevo.prg")}));

    // Changed in place: refused the same way.
    QFile enlace(Ruta(QStringLiteral("Indice.ftl")));
    // Opening a link for in-place change is refused the same way and leaves the QFile closed.
    QCOMPARE(AbrirParaCambiar(enlace, QIODevice::ReadWrite), ErrorArchivo::AccesoRuta);
    QVERIFY(!enlace.isOpen());
}

void TstGuardado::ajustes()
{
    const QString ruta = Ruta(QStringLiteral("SABELOTIN.ini"));
    {
        QSettings s(ruta, QSettings::IniFormat);
        // The callback makes the change on the settings; GuardarAjustes returns 0 once the result
        // is stored.
        QCOMPARE(GuardarAjustes(s, [](QSettings &t) {
                     t.beginGroup(GrupoConfiguracion());
                     t.setValue(QStringLiteral("Iva"), QStringLiteral("21"));
                     t.endGroup();
                 }),
                 0);
        // The second save touches only ModoAlumno; the read-back below shows Iva from the first
        // save kept.
        QCOMPARE(GuardarAjustes(s, [](QSettings &t) {
                     t.beginGroup(GrupoConfiguracion());
                     t.setValue(QStringLiteral("ModoAlumno"), QStringLiteral("True"));
                     t.endGroup();
                 }),
                 0);
        // The store in use sees what was saved.
        QCOMPARE(s.value(GrupoConfiguracion() + QStringLiteral("/Iva")).toString(), QStringLiteral("21"));
    }
    // A new QSettings, opened after the first one was destroyed at the end of the block, reads
    // what reached the file.
    QSettings leido(ruta, QSettings::IniFormat);
    QCOMPARE(leido.value(GrupoConfiguracion() + QStringLiteral("/Iva")).toString(), QStringLiteral("21"));
    QCOMPARE(leido.value(GrupoConfiguracion() + QStringLiteral("/ModoAlumno")).toString(), QStringLiteral("True"));
    // Only the settings file is in the folder after both saves.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("SABELOTIN.ini")});

    // A store that cannot be replaced is left as it was, and the caller is told.
    const QByteArray antes = Contenido(QStringLiteral("SABELOTIN.ini"));
    // A folder named after the settings file plus .guardando makes the save fail: a nonzero result
    // and the file's earlier bytes.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("SABELOTIN.ini.guardando")));
    QSettings s(ruta, QSettings::IniFormat);
    QVERIFY(GuardarAjustes(s, [](QSettings &t) { t.setValue(QStringLiteral("x"), 1); }) != 0);
    QCOMPARE(Contenido(QStringLiteral("SABELOTIN.ini")), antes);
}

QTEST_APPLESS_MAIN(TstGuardado)
#include "tst_guardado.moc"
