// The catalogue: its fixed texts, and every number the program asks for exists.
#include "catalogo.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Tests of CargarTexto, ExisteTexto and NumerosDelCatalogo run without an application object, as
// QTEST_APPLESS_MAIN at the end shows, so the catalogue must load without one.
class TstCatalogo : public QObject {
    Q_OBJECT
private slots:
    void textosFijos_data();
    void textosFijos();
    void tablaCompleta();
    void numerosUsadosExisten();
};

void TstCatalogo::textosFijos_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    // Each row pins one case that the loader must keep byte for byte: a trailing or leading blank,
    // the ampersand of an accelerator, embedded quotes, non-ASCII letters and both ends of the 1
    // to 510 range.
    QTest::newRow("primero") << 1 << QStringLiteral("Introduzca el nombre para el Test");
    QTest::newRow("espacio final") << 6 << QStringLiteral("Fin del programa. Falta el archivo: ");
    QTest::newRow("acentos") << 67 << QStringLiteral("Nº pregunta en el Test:");
    QTest::newRow("espacio inicial") << 425 << QStringLiteral(" o se ha llegado al final del esquema.");
    QTest::newRow("acceso tras espacio") << 463 << QStringLiteral(" con &numeración real");
    QTest::newRow("comillas dentro") << 505
        << QStringLiteral("Independientemente de la configuración y estilo aplicado al esquema actual, la "
                          "impresión se realizará con el estilo general \"Sólo texto\"");
    QTest::newRow("último") << 510 << QStringLiteral("Insertar línea ");
    QTest::newRow("exclamación") << 51
        << QStringLiteral("¡Advertencia! Reemplazará texto en TODO el Test y los cambios serán irreversibles, "
                          "¿continuar?");
}

void TstCatalogo::textosFijos()
{
    QFETCH(int, numero);
    QFETCH(QString, texto);
    // An exact comparison, so a trimmed blank or a lost accent fails the row.
    QCOMPARE(CargarTexto(numero), texto);
}

void TstCatalogo::tablaCompleta()
{
    // 375 entries from 1 to 510, plus the program's own lines above 510.
    const QList<int> n = NumerosDelCatalogo();
    // 375 + 204 gives 579 numbers in all.
    QCOMPARE(n.size(), 375 + 204);
    QCOMPARE(n.first(), 1);
    QVERIFY(n.contains(510) && n.contains(TextoSistema));
    // Gaps are real: 17 lies inside 1 to 510 yet has no entry, so callers must ask ExisteTexto
    // instead of assuming a range is full.
    QVERIFY(!ExisteTexto(17) && !ExisteTexto(0) && !ExisteTexto(578));
    QCOMPARE(CargarTexto(214), QStringLiteral("Para Windows 95/98"));
}

void TstCatalogo::numerosUsadosExisten()
{
    // Every catalogue call with a literal number anywhere in the program's sources.
    static const QRegularExpression llamada(
        QStringLiteral(R"((?:CargarTexto|ConAcceso|Elipsis|Con3|LineaPregunta)\(\s*(\d+))"));
    // Matches table entries written as {"name", CargarTexto(n)}.
    static const QRegularExpression tabla(QStringLiteral(R"(\{\"[a-z_]+\", CargarTexto\((\d+)\))"));
    int vistos = 0;
    // SABELOTIN_FUENTES must expand to a string literal, because it goes inside QStringLiteral,
    // and every .cpp and .h below it is scanned recursively.
    QDirIterator it(QStringLiteral(SABELOTIN_FUENTES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // A table entry matches both patterns, so its number is counted twice, which is harmless
        // because vistos only needs a lower bound.
        for (const auto *re : {&llamada, &tabla}) {
            auto m = re->globalMatch(texto);
            while (m.hasNext()) {
                const int numero = m.next().captured(1).toInt();
                // The failure message names the missing number and the file that asks for it.
                QVERIFY2(ExisteTexto(numero), qPrintable(QStringLiteral("%1 en %2").arg(numero).arg(f.fileName())));
                ++vistos;
            }
        }
    }
    // Keeps a scan that found no files, for example under a wrong source path, from passing with
    // nothing checked.
    QVERIFY(vistos > 100);
}

QTEST_APPLESS_MAIN(TstCatalogo)
#include "tst_catalogo.moc"
