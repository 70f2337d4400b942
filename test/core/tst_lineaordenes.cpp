// The command line read before the window system: what each form asks for, Qt's own options
// let through, and the data folder checks that refuse a folder before anything is created.
#include "carpetadatos.h"
#include "catalogo.h"
#include "lineaordenes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Registers Arranque::Accion as a Qt meta-type so that a data-table column can hold it and QFETCH
// can read it back out.
Q_DECLARE_METATYPE(Arranque::Accion)

namespace {

// Decodes the literal as UTF-8, so a row with accented text such as "Opción desconocida" compares
// equal to the QString the code under test returns.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Turns a brace list of literals into a QStringList, each through S, so the arguments of a row fit
// on one line.
QStringList L(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *t : l)
        r << S(t);
    return r;
}

} // namespace

// Every private slot is a test that QtTest runs. A slot ending in _data fills the table, and the
// slot of the same name without it runs once per row.
class TstLineaOrdenes : public QObject {
    Q_OBJECT

private slots:
    void interpretar_data();
    void interpretar();
    void ayudaEnEspanol();
    void carpetaInservible();
};

// Each row gives the arguments that follow the program name, the expected action, the folder
// (checked only when the action is Abrir) and the exact error text. Together the rows fix these
// rules: the last --carpeta wins, help wins over a folder, an unknown option wins over help, and a
// bare argument is an error.
void TstLineaOrdenes::interpretar_data()
{
    using A = Arranque::Accion;
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<A>("accion");
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("error");

    // A null QString stands for "no folder" or "no error".
    const QString nada;
    QTest::newRow("sin opciones") << QStringList{} << A::Abrir << nada << nada;
    QTest::newRow("carpeta") << L({"--carpeta", "/tmp/x y"}) << A::Abrir << S("/tmp/x y") << nada;
    QTest::newRow("carpeta con =") << L({"--carpeta=/tmp/z"}) << A::Abrir << S("/tmp/z") << nada;
    QTest::newRow("la última carpeta") << L({"--carpeta", "a", "--carpeta", "b"}) << A::Abrir << S("b") << nada;
    // Qt's own options, with their values as in "-platform offscreen", must be neither rejected
    // nor taken as a folder or a stray argument.
    QTest::newRow("opciones de Qt") << L({"-platform", "offscreen", "-style", "Fusion", "-reverse"})
                                    << A::Abrir << nada << nada;
    QTest::newRow("--help") << L({"--help"}) << A::Ayuda << nada << nada;
    QTest::newRow("-h") << L({"-h"}) << A::Ayuda << nada << nada;
    // Help is asked for after a folder was given, and help still wins.
    QTest::newRow("ayuda antes que carpeta") << L({"--carpeta", "d", "--help"}) << A::Ayuda << nada << nada;
    QTest::newRow("--version") << L({"--version"}) << A::Version << nada << nada;
    QTest::newRow("-v") << L({"-v"}) << A::Version << nada << nada;
    QTest::newRow("desconocida") << L({"--nada"}) << A::Error << nada << S("Opción desconocida: --nada");
    QTest::newRow("desconocida corta") << L({"-x"}) << A::Error << nada << S("Opción desconocida: -x");
    // The unknown option comes after --help, yet the error still wins. So the order of the
    // arguments does not let help hide a bad option.
    QTest::newRow("desconocida con ayuda") << L({"--help", "--nada"}) << A::Error << nada
                                           << S("Opción desconocida: --nada");
    QTest::newRow("carpeta sin valor") << L({"--carpeta"}) << A::Error << nada
                                       << S("Falta el nombre de la carpeta después de --carpeta.");
    // An empty value counts the same as a missing one and gives the same message.
    QTest::newRow("carpeta vacía") << L({"--carpeta", ""}) << A::Error << nada
                                   << S("Falta el nombre de la carpeta después de --carpeta.");
    QTest::newRow("argumento suelto") << L({"Historia.prg"}) << A::Error << nada
                                      << S("Argumento no previsto: Historia.prg");
}

void TstLineaOrdenes::interpretar()
{
    QFETCH(QStringList, argumentos);
    QFETCH(Arranque::Accion, accion);
    QFETCH(QString, carpeta);
    QFETCH(QString, error);
    // A program name goes first, as in a real command line, so the rows only list what follows it.
    const Arranque a = InterpretarArgumentos(QStringList{QStringLiteral("sabelotin")} + argumentos);
    QCOMPARE(a.accion, accion);
    // When the action is not Abrir, the folder is compared with itself, so any value it holds
    // passes.
    QCOMPARE(a.carpeta, accion == Arranque::Accion::Abrir ? carpeta : a.carpeta);
    QCOMPARE(a.error, error);
}

void TstLineaOrdenes::ayudaEnEspanol()
{
    // Each listed fragment must appear in the help text. The English word "Displays" must not, so
    // no untranslated description slips into the help.
    const QString t = TextoAyudaOrdenes();
    for (const char *parte : {"Uso: sabelotin [opciones]", "Opciones:", "-h, --help", "-v, --version",
                              "--carpeta CARPETA", "Muestra la versión del programa y termina."})
        QVERIFY2(t.contains(QString::fromUtf8(parte)), parte);
    QVERIFY(!t.contains(QStringLiteral("Displays")));
}

// Checks the refusals on a data folder. A folder that can be written gives 0, a path naming a file
// gives TextoCarpetaEsArchivo, a path that does not exist gives TextoCarpetaNoCreada, and a folder
// without write permission gives TextoCarpetaSoloLectura.
void TstLineaOrdenes::carpetaInservible()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir d(tmp.path());
    QVERIFY(QFile(d.filePath(QStringLiteral("archivo"))).open(QIODevice::WriteOnly));
    // 0 stands for "no problem": the existing temporary folder is usable.
    QCOMPARE(ProblemaCarpetaDatos(tmp.path()), 0);
    QCOMPARE(ProblemaCarpetaDatos(d.filePath(QStringLiteral("archivo"))), TextoCarpetaEsArchivo);
    QCOMPARE(ProblemaCarpetaDatos(d.filePath(QStringLiteral("falta"))), TextoCarpetaNoCreada);
    // The missing folder still does not exist afterwards, so the check does not create what it
    // checks.
    QVERIFY(!d.exists(QStringLiteral("falta")));
    // Skipped when running as root, because root can write into the folder whatever its permission
    // bits say, and the read-only case would not arise.
    if (::geteuid() != 0) {
        QVERIFY(d.mkdir(QStringLiteral("solo")));
        // Owner read and execute only: the folder can be listed and entered but not written.
        QVERIFY(QFile::setPermissions(d.filePath(QStringLiteral("solo")), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(ProblemaCarpetaDatos(d.filePath(QStringLiteral("solo"))), TextoCarpetaSoloLectura);
        // The read-only check must leave nothing inside the folder it tested.
        QVERIFY(QDir(d.filePath(QStringLiteral("solo"))).isEmpty());
        // Gives write permission back, so that QTemporaryDir can remove the tree when tmp goes out
        // of scope.
        QFile::setPermissions(d.filePath(QStringLiteral("solo")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The check leaves nothing behind.
    QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{QStringLiteral("archivo")}
             + (::geteuid() != 0 ? QStringList{QStringLiteral("solo")} : QStringList{}));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests run with no window system.
QTEST_GUILESS_MAIN(TstLineaOrdenes)
#include "tst_lineaordenes.moc"
