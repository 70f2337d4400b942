/*
 * Tests the folder-name helpers: adding a trailing slash to a folder path, finding a file inside a
 * folder whatever its capitalisation, building that file's full path, and which file names are
 * accepted. Each name-resolution row builds its own temporary folder with Crear, then checks that
 * ResolverNombre, ExisteEnCarpeta and RutaEnCarpeta all agree on the same answer.
 */
#include "rutas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A name ending in '/' becomes a folder, any other an empty file.
bool Crear(const QString &carpeta, const QStringList &nombres)
{
    for (const QString &n : nombres) {
        if (n.endsWith(QLatin1Char('/'))) {
            // mkpath is relative to carpeta and also makes any missing parent folders, so "sub/"
            // followed by "sub/x" gives a file inside a new subfolder.
            if (!QDir(carpeta).mkpath(n))
                return false;
            continue;
        }
        // Opening for writing creates the file empty, and it is closed when f goes out of scope;
        // the first failure stops the loop and later names are not created.
        QFile f(carpeta + QLatin1Char('/') + n);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    // Also true for an empty list, which several rows pass to get an empty folder.
    return true;
}

} // namespace

class TstRutas : public QObject {
    Q_OBJECT

private slots:
    void unirRuta_data();
    void unirRuta();
    void resolverNombre_data();
    void resolverNombre();
    void rutaEnCarpeta();
    void nombreAdmisible_data();
    void nombreAdmisible();
};

void TstRutas::unirRuta_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("unida");

    // The slash is added only when missing, so "/datos/tests" and "/datos/tests/" both give
    // "/datos/tests/", and the root stays "/" rather than "//".
    const QString conBarra = QStringLiteral("/datos/tests/");
    QTest::newRow("sin barra") << QStringLiteral("/datos/tests") << conBarra;
    QTest::newRow("con barra") << conBarra << conBarra;
    QTest::newRow("raíz") << QStringLiteral("/") << QStringLiteral("/");
    QTest::newRow("relativa") << QStringLiteral("tests") << QStringLiteral("tests/");
    // Must not turn into the root folder.
    QTest::newRow("vacía") << QString() << QString();
}

void TstRutas::unirRuta()
{
    QFETCH(QString, ruta);
    QFETCH(QString, unida);
    QCOMPARE(UnirRuta(ruta), unida);
}

void TstRutas::resolverNombre_data()
{
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("real");

    // Two names that differ only in case; "Mi.prg" sorts before "mi.prg" because 'M' comes before
    // 'm', which is why the row without an exact match expects "Mi.prg".
    const QStringList mi{QStringLiteral("mi.prg"), QStringLiteral("Mi.prg")};
    QTest::newRow("otra capitalización")
        << QStringList{QStringLiteral("HISTORIA.PRG")} << QStringLiteral("historia.prg")
        << QStringLiteral("HISTORIA.PRG");
    QTest::newRow("acentos sin mayúsculas")
        << QStringList{QStringLiteral("GEOGRAFÍA.PRG")} << QStringLiteral("geografía.prg")
        << QStringLiteral("GEOGRAFÍA.PRG");
    QTest::newRow("exacto gana, minúsculas")
        << mi << QStringLiteral("mi.prg") << QStringLiteral("mi.prg");
    QTest::newRow("exacto gana, mayúscula")
        << mi << QStringLiteral("Mi.prg") << QStringLiteral("Mi.prg");
    // No exact name: the first by name, as the Test chooser shows it.
    QTest::newRow("varias sin exacto")
        << mi << QStringLiteral("MI.PRG") << QStringLiteral("Mi.prg");
    // Wildcard characters are matched as plain text, so "a*.prg", "a?.prg" and "[ab].prg" do not
    // pick up "ab.prg" or "a.prg".
    QTest::newRow("asterisco no es patrón")
        << QStringList{QStringLiteral("ab.prg")} << QStringLiteral("a*.prg") << QString();
    QTest::newRow("interrogación no es patrón")
        << QStringList{QStringLiteral("ab.prg")} << QStringLiteral("a?.prg") << QString();
    QTest::newRow("corchetes no son patrón")
        << QStringList{QStringLiteral("a.prg")} << QStringLiteral("[ab].prg") << QString();
    // A file whose name really contains '*' is still found case-insensitively, while "ab.prg"
    // beside it is ignored.
    QTest::newRow("asterisco de verdad")
        << QStringList{QStringLiteral("ab.prg"), QStringLiteral("A*.prg")}
        << QStringLiteral("a*.PRG") << QStringLiteral("A*.prg");
    QTest::newRow("no existe") << QStringList{QStringLiteral("otro.prg")}
                               << QStringLiteral("historia.prg") << QString();
    // A folder is never returned, even when its name matches exactly.
    QTest::newRow("carpeta no es archivo")
        << QStringList{QStringLiteral("DATOS.PRG/")} << QStringLiteral("datos.prg") << QString();
    QTest::newRow("carpeta con el nombre exacto")
        << QStringList{QStringLiteral("DATOS.PRG/")} << QStringLiteral("DATOS.PRG") << QString();
    // A leading dot does not hide a file from the lookup.
    QTest::newRow("oculto") << QStringList{QStringLiteral(".Oculto")}
                            << QStringLiteral(".oculto") << QStringLiteral(".Oculto");
    // ../fuera exists (see resolverNombre): a path must not reach it.
    QTest::newRow("sube de carpeta") << QStringList() << QStringLiteral("../fuera") << QString();
    // Names containing a slash do not reach into subfolders, even when the file exists there.
    QTest::newRow("subcarpeta") << QStringList{QStringLiteral("sub/"), QStringLiteral("sub/x")}
                                << QStringLiteral("sub/x") << QString();
    // "." and ".." name folders, so both give an empty result.
    QTest::newRow("punto") << QStringList() << QStringLiteral(".") << QString();
    QTest::newRow("dos puntos") << QStringList() << QStringLiteral("..") << QString();
    QTest::newRow("vacío") << QStringList() << QString() << QString();
}

void TstRutas::resolverNombre()
{
    QFETCH(QStringList, archivos);
    QFETCH(QString, nombre);
    QFETCH(QString, real);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The "tests" folder sits beside a real file "fuera", so the "../fuera" row fails only if
    // climbing out of the folder is refused.
    const QString carpeta = tmp.filePath(QStringLiteral("tests"));
    QVERIFY(Crear(tmp.path(), {QStringLiteral("tests/"), QStringLiteral("fuera")}));
    QVERIFY(Crear(carpeta, archivos));

    QCOMPARE(ResolverNombre(carpeta, nombre), real);
    // A trailing slash on the folder must not change the result.
    QCOMPARE(ResolverNombre(carpeta + QLatin1Char('/'), nombre), real);
    QCOMPARE(ExisteEnCarpeta(carpeta, nombre), !real.isEmpty());
    // Only resolved names are checked here; names that do not resolve go through RutaEnCarpeta in
    // the rutaEnCarpeta test.
    if (!real.isEmpty())
        QCOMPARE(RutaEnCarpeta(carpeta, nombre), carpeta + QLatin1Char('/') + real);
}

void TstRutas::rutaEnCarpeta()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString carpeta = tmp.path();
    QVERIFY(Crear(carpeta, {QStringLiteral("HISTORIA.PRG")}));

    // An existing file comes back with its capitalisation on disk, not the one asked for.
    QCOMPARE(RutaEnCarpeta(carpeta, QStringLiteral("historia.prg")),
             carpeta + QStringLiteral("/HISTORIA.PRG"));
    // A file still to be made keeps the name the program gives it.
    QCOMPARE(RutaEnCarpeta(carpeta, QStringLiteral("Nuevo.prg")),
             carpeta + QStringLiteral("/Nuevo.prg"));
    QCOMPARE(RutaEnCarpeta(carpeta + QLatin1Char('/'), QStringLiteral("Nuevo.prg")),
             carpeta + QStringLiteral("/Nuevo.prg"));
    // A name that climbs out of the folder gives an empty path instead of a joined one.
    QCOMPARE(RutaEnCarpeta(carpeta, QStringLiteral("../HISTORIA.PRG")), QString());
    // A folder that does not exist contains nothing.
    QVERIFY(!ExisteEnCarpeta(carpeta + QStringLiteral("/no-existe"),
                             QStringLiteral("HISTORIA.PRG")));
}

void TstRutas::nombreAdmisible_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("admisible");

    QTest::newRow("corriente") << QStringLiteral("Historia.prg") << true;
    QTest::newRow("acentos y euro") << QStringLiteral("Geografía 5€.prg") << true;
    // Accented Latin letters and the euro sign pass, and so does a single quote, but a double
    // quote, a line break, a Greek letter or an emoji is refused.
    QTest::newRow("comilla doble") << QStringLiteral("a\"b.prg") << false;
    QTest::newRow("comilla simple") << QStringLiteral("a'b.prg") << true;
    QTest::newRow("salto de línea") << QStringLiteral("a\nb.prg") << false;
    QTest::newRow("retorno") << QStringLiteral("a\rb.prg") << false;
    QTest::newRow("griega") << QStringLiteral("Ωmega.prg") << false;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600.prg") << false;
}

void TstRutas::nombreAdmisible()
{
    QFETCH(QString, nombre);
    QFETCH(bool, admisible);
    QCOMPARE(NombreAdmisible(nombre), admisible);
}

QTEST_APPLESS_MAIN(TstRutas)
#include "tst_rutas.moc"
