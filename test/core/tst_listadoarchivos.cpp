/*
 * Tests how files are listed for a chooser. NombreMostrado turns a file name into the name shown,
 * ListarParaElegir lists the files in a folder that match a pattern, and ResolverNombre maps a
 * name the chooser returns back to a file on disk. Each listar row creates its files in a fresh
 * QTemporaryDir with Crear, lists them, and flattens each entry with Resumen into a
 * "shown|returned|file" string. The whole list is compared at once, so both content and order
 * count. Then every returned name must resolve to the very file it was listed with, which ties the
 * listing and the later lookup together.
 */
#include "listadoarchivos.h"
#include "rutas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A name ending in '/' becomes a folder, any other an empty file.
bool Crear(const QString &carpeta, const QStringList &nombres)
{
    // Creation stops at the first failure and reports false, so a row cannot go on with a
    // half-built folder.
    for (const QString &n : nombres) {
        if (n.endsWith(QLatin1Char('/'))) {
            // mkpath also creates any missing parent folders, and the trailing '/' is harmless to
            // it.
            if (!QDir(carpeta).mkpath(n))
                return false;
            continue;
        }
        QFile f(carpeta + QLatin1Char('/') + n);
        // Opening for writing creates the file empty. f closes when each pass of the loop ends.
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// "mostrado|devuelto|archivo", one string per entry, so a table row reads at a glance.
QStringList Resumen(const QList<EntradaListado> &lista)
{
    // Entries are joined in the order the listing returned them, so a sort difference shows up as
    // a mismatch.
    QStringList r;
    for (const EntradaListado &e : lista)
        r.append(e.mostrado + QLatin1Char('|') + e.devuelto + QLatin1Char('|') + e.archivo);
    return r;
}

} // namespace

class TstListadoArchivos : public QObject {
    Q_OBJECT

private slots:
    void nombreMostrado_data();
    void nombreMostrado();
    void listar_data();
    void listar();
    void carpetaQueFalta();
};

void TstListadoArchivos::nombreMostrado_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("mostrado");

    // The case the file holds, whatever it is.
    QTest::newRow("mayúsculas") << QStringLiteral("HISTORIA.PRG") << QStringLiteral("HISTORIA");
    QTest::newRow("acento") << QStringLiteral("geografía.prg") << QStringLiteral("geografía");
    // The shown name keeps the case on disk, accented capital included; only the extension is cut.
    QTest::newRow("acento inicial") << QStringLiteral("ÁFRICA.PRG") << QStringLiteral("ÁFRICA");
    // Only the last dot starts the extension, so "mi.test.prg" shows as "mi.test".
    QTest::newRow("dos puntos") << QStringLiteral("mi.test.prg") << QStringLiteral("mi.test");
    // A name with no dot is shown whole.
    QTest::newRow("sin punto") << QStringLiteral("NOTAS") << QStringLiteral("NOTAS");
    // Commas, spaces and mixed case inside the name are left as they are.
    QTest::newRow("mezcla") << QStringLiteral("Ríos de España, curso ESOA.prg")
                            << QStringLiteral("Ríos de España, curso ESOA");
}

void TstListadoArchivos::nombreMostrado()
{
    QFETCH(QString, archivo);
    QFETCH(QString, mostrado);
    QCOMPARE(NombreMostrado(archivo), mostrado);
}

void TstListadoArchivos::listar_data()
{
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QStringList>("listado");

    const QString prg = QStringLiteral("*.prg");
    // The returned name is the shown name plus the pattern's extension, so "HISTORIA.PRG" returns
    // "HISTORIA.prg" while archivo keeps the name on disk. The order ignores case: "geografía"
    // comes before "HISTORIA".
    QTest::newRow("mayúsculas y acentos")
        << QStringList{QStringLiteral("HISTORIA.PRG"), QStringLiteral("geografía.prg")} << prg
        << QStringList{QStringLiteral("geografía|geografía.prg|geografía.prg"),
                       QStringLiteral("HISTORIA|HISTORIA.prg|HISTORIA.PRG")};
    // Sorted without regard to case: ALFA, Beta, zeta.
    QTest::newRow("orden sin mayúsculas")
        << QStringList{QStringLiteral("zeta.prg"), QStringLiteral("Beta.prg"),
                       QStringLiteral("ALFA.prg")}
        << prg
        << QStringList{QStringLiteral("ALFA|ALFA.prg|ALFA.prg"),
                       QStringLiteral("Beta|Beta.prg|Beta.prg"),
                       QStringLiteral("zeta|zeta.prg|zeta.prg")};
    // "Álgebra" comes first. By code point, U+00C1 would sort after "Z", so the order follows
    // Spanish letters rather than raw code points.
    QTest::newRow("orden español")
        << QStringList{QStringLiteral("Zoología.prg"), QStringLiteral("Álgebra.prg"),
                       QStringLiteral("Biología.prg")}
        << prg
        << QStringList{QStringLiteral("Álgebra|Álgebra.prg|Álgebra.prg"),
                       QStringLiteral("Biología|Biología.prg|Biología.prg"),
                       QStringLiteral("Zoología|Zoología.prg|Zoología.prg")};
    // Cut at the last dot, so the two never share a shown name.
    QTest::newRow("dos puntos")
        << QStringList{QStringLiteral("mi.test.prg"), QStringLiteral("mi.prg")} << prg
        << QStringList{QStringLiteral("mi|mi.prg|mi.prg"),
                       QStringLiteral("mi.test|mi.test.prg|mi.test.prg")};
    // The returned extension is spelled as the pattern spells it, "*.DOC" giving "Historia.DOC",
    // while archivo stays "Historia.doc". The pattern still matches the lower-case file.
    QTest::newRow("extensión del patrón")
        << QStringList{QStringLiteral("Historia.doc")} << QStringLiteral("*.DOC")
        << QStringList{QStringLiteral("Historia|Historia.DOC|Historia.doc")};
    // Names holding a double quote, a line feed, a carriage return or "Ω" are left out of the
    // listing; only "ok.prg" remains.
    QTest::newRow("nombres que no caben")
        << QStringList{QStringLiteral("a\"b.prg"), QStringLiteral("c\nd.prg"),
                       QStringLiteral("e\rf.prg"), QStringLiteral("Ωmega.prg"),
                       QStringLiteral("ok.prg")}
        << prg << QStringList{QStringLiteral("ok|ok.prg|ok.prg")};
    // U+00B5 fits the code page; its capital would not, and none is made any more.
    QTest::newRow("letra sin mayúscula en la página")
        << QStringList{QStringLiteral("µ.prg")} << prg << QStringList{QStringLiteral("µ|µ.prg|µ.prg")};
    // A file with another extension, a folder whose name matches the pattern, and a file named
    // just "prg" with no dot all give an empty list.
    QTest::newRow("sin coincidencias")
        << QStringList{QStringLiteral("notas.txt"), QStringLiteral("carpeta.prg/"),
                       QStringLiteral("prg")}
        << prg << QStringList();
    // A name with a leading dot is hidden and is left out even though it matches.
    QTest::newRow("ocultos fuera") << QStringList{QStringLiteral(".oculto.prg")} << prg
                                   << QStringList();
    // Two files differ only in case, and the listing shows one entry for them, "mi.prg", not two.
    QTest::newRow("variantes, ninguna exacta")
        << QStringList{QStringLiteral("mi.prg"), QStringLiteral("MI.PRG")} << prg
        << QStringList{QStringLiteral("mi|mi.prg|mi.prg")};
    // Adding "Mi.prg" to the same pair makes it the single entry listed, in place of "mi.prg".
    QTest::newRow("variantes, una exacta")
        << QStringList{QStringLiteral("mi.prg"), QStringLiteral("MI.PRG"),
                       QStringLiteral("Mi.prg")}
        << prg << QStringList{QStringLiteral("Mi|Mi.prg|Mi.prg")};
}

void TstListadoArchivos::listar()
{
    QFETCH(QStringList, archivos);
    QFETCH(QString, patron);
    QFETCH(QStringList, listado);

    // Each row gets its own folder, so files from one row never show in another. The folder is
    // removed when tmp goes out of scope.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(Crear(tmp.path(), archivos));
    // The listing comes first. The check below then uses its returned names as the chooser would
    // hand them back.
    const QList<EntradaListado> lista = ListarParaElegir(tmp.path(), patron);
    QCOMPARE(Resumen(lista), listado);

    // What the chooser keeps is what the name resolves to later.
    for (const EntradaListado &e : lista)
        QCOMPARE(ResolverNombre(tmp.path(), e.devuelto), e.archivo);
}

void TstListadoArchivos::carpetaQueFalta()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // A folder that does not exist gives an empty list rather than an error.
    QVERIFY(ListarParaElegir(tmp.filePath(QStringLiteral("no-existe")), QStringLiteral("*.prg"))
                .isEmpty());
}

// QTEST_APPLESS_MAIN creates no application object; these tests run without one.
QTEST_APPLESS_MAIN(TstListadoArchivos)
#include "tst_listadoarchivos.moc"
