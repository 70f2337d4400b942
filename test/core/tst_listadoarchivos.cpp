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
    for (const QString &n : nombres) {
        if (n.endsWith(QLatin1Char('/'))) {
            if (!QDir(carpeta).mkpath(n))
                return false;
            continue;
        }
        QFile f(carpeta + QLatin1Char('/') + n);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// "mostrado|devuelto|archivo", one string per entry, so a table row reads at a glance.
QStringList Resumen(const QList<EntradaListado> &lista)
{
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

    QTest::newRow("mayúsculas") << QStringLiteral("HISTORIA.PRG") << QStringLiteral("Historia");
    QTest::newRow("acento") << QStringLiteral("geografía.prg") << QStringLiteral("Geografía");
    QTest::newRow("acento inicial") << QStringLiteral("ÁFRICA.PRG") << QStringLiteral("África");
    QTest::newRow("dos puntos") << QStringLiteral("mi.test.prg") << QStringLiteral("Mi.test");
    QTest::newRow("sin punto") << QStringLiteral("NOTAS") << QStringLiteral("Notas");
    QTest::newRow("una letra") << QStringLiteral("x.prg") << QStringLiteral("X");
    QTest::newRow("blancos") << QStringLiteral("ciencias NATURALES.prg")
                             << QStringLiteral("Ciencias naturales");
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
    QTest::newRow("mayúsculas y acentos")
        << QStringList{QStringLiteral("HISTORIA.PRG"), QStringLiteral("geografía.prg")} << prg
        << QStringList{QStringLiteral("Geografía|Geografía.prg|geografía.prg"),
                       QStringLiteral("Historia|Historia.prg|HISTORIA.PRG")};
    QTest::newRow("orden sin mayúsculas")
        << QStringList{QStringLiteral("zeta.prg"), QStringLiteral("Beta.prg"),
                       QStringLiteral("ALFA.prg")}
        << prg
        << QStringList{QStringLiteral("Alfa|Alfa.prg|ALFA.prg"),
                       QStringLiteral("Beta|Beta.prg|Beta.prg"),
                       QStringLiteral("Zeta|Zeta.prg|zeta.prg")};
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
        << QStringList{QStringLiteral("Mi|Mi.prg|mi.prg"),
                       QStringLiteral("Mi.test|Mi.test.prg|mi.test.prg")};
    QTest::newRow("extensión del patrón")
        << QStringList{QStringLiteral("Historia.doc")} << QStringLiteral("*.DOC")
        << QStringList{QStringLiteral("Historia|Historia.DOC|Historia.doc")};
    QTest::newRow("nombres que no caben")
        << QStringList{QStringLiteral("a\"b.prg"), QStringLiteral("c\nd.prg"),
                       QStringLiteral("e\rf.prg"), QStringLiteral("Ωmega.prg"),
                       QStringLiteral("ok.prg")}
        << prg << QStringList{QStringLiteral("Ok|Ok.prg|ok.prg")};
    // U+00B5 fits the code page, but its capital does not.
    QTest::newRow("mayúscula fuera de la página")
        << QStringList{QStringLiteral("µ.prg")} << prg << QStringList();
    QTest::newRow("sin coincidencias")
        << QStringList{QStringLiteral("notas.txt"), QStringLiteral("carpeta.prg/"),
                       QStringLiteral("prg")}
        << prg << QStringList();
    QTest::newRow("ocultos fuera") << QStringList{QStringLiteral(".oculto.prg")} << prg
                                   << QStringList();
    QTest::newRow("variantes, ninguna exacta")
        << QStringList{QStringLiteral("mi.prg"), QStringLiteral("MI.PRG")} << prg
        << QStringList{QStringLiteral("Mi|Mi.prg|MI.PRG")};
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

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(Crear(tmp.path(), archivos));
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
    QVERIFY(ListarParaElegir(tmp.filePath(QStringLiteral("no-existe")), QStringLiteral("*.prg"))
                .isEmpty());
}

QTEST_APPLESS_MAIN(TstListadoArchivos)
#include "tst_listadoarchivos.moc"
