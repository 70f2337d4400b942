// The two sets of keys: each key names one command in its set, the Spanish names the help and
// the hints show, and the help file turned into either set's text.
#include "atajos.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTest>

// Each slot is one Qt Test case, and each _data slot fills the table that QFETCH reads in the slot
// of the same name without the suffix. Both key sets are checked, and in most cases both are
// checked side by side.
class TstAtajos : public QObject {
    Q_OBJECT

private slots:
    void unaOrdenPorTecla();
    void legible_data();
    void legible();
    void ayuda_data();
    void ayuda();
    void ayudaHostilEnUnaPasada();
    void ayudaDelProgramaSinMarcasSueltas();
};

// For each set, this walks every command that has a key and splits its key text on '|' into
// separate keys. It fails as soon as one key is claimed by two commands, and names both commands
// in the message.
void TstAtajos::unaOrdenPorTecla()
{
    for (const Teclado t : {Teclado::DelPrograma, Teclado::Habitual}) {
        // Maps each key to the first command that claimed it. The map is built afresh for each
        // set, so the same key may serve different commands in the two sets.
        QHash<QString, QString> duena;
        for (const QString &orden : OrdenesConTecla()) {
            // SkipEmptyParts makes an empty key text add nothing, so commands with no key in this
            // set cannot collide with each other.
            for (const QString &tecla : TeclaDe(orden, t).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                QVERIFY2(!duena.contains(tecla),
                         qPrintable(tecla + QStringLiteral(": ") + duena.value(tecla) + QStringLiteral(" y ") + orden));
                duena.insert(tecla, orden);
            }
        }
    }
    // Today's keys in the boxes are what the choice is for.
    const QList<std::pair<const char *, const char *>> habituales{
        {"MenEdnCia", "Ctrl+C"}, {"MenEdnCor", "Ctrl+X"},    {"MenEdnPar", "Ctrl+V"}, {"MenEdnDes", "Ctrl+Z"},
        {"Rehacer", "Ctrl+Y"},   {"MenBusTex", "Ctrl+F"},    {"MenRepBus", "F3"},     {"MenRee", "Ctrl+H"},
        {"MenVerOrt", "F7"},     {"mens", "Ctrl+Q"},         {"NavPrimera", "Alt+Home"}};
    // Each pair must equal the habitual key text exactly. A second key after '|' would make the
    // comparison fail, so these commands must have one key each.
    for (const auto &[orden, tecla] : habituales)
        QCOMPARE(TeclaDe(QString::fromLatin1(orden), Teclado::Habitual), QString::fromLatin1(tecla));
    // Nothing of today's set may be taken by a move between questions.
    for (const char *n : {NavSiguiente, NavAnterior, NavPrimera, NavUltima})
        QVERIFY(TeclaDe(QString::fromLatin1(n), Teclado::Habitual).startsWith(QLatin1String("Alt+")));
    // In the program's own set Ctrl+Z belongs to MenRee, while the habitual set gives it to
    // MenEdnDes. The two sets really do differ on the same key.
    QCOMPARE(TeclaDe(QStringLiteral("MenSes"), Teclado::DelPrograma), QStringLiteral("Ctrl+T"));
    QCOMPARE(TeclaDe(QStringLiteral("MenRee"), Teclado::DelPrograma), QStringLiteral("Ctrl+Z"));
    // An unknown command name yields an empty key, not a failure.
    QVERIFY(TeclaDe(QStringLiteral("NoExiste"), Teclado::Habitual).isEmpty());
}

// The left column holds key text in its stored English form and the right column the Spanish words
// shown to the user. The '|' between alternatives becomes " o ".
void TstAtajos::legible_data()
{
    QTest::addColumn<QString>("portable");
    QTest::addColumn<QString>("legible");
    QTest::newRow("letra") << QStringLiteral("Ctrl+T") << QStringLiteral("Ctrl+T");
    QTest::newRow("páginas") << QStringLiteral("Ctrl+PgDown") << QStringLiteral("Ctrl+Av Pág");
    QTest::newRow("mayúsculas") << QStringLiteral("Ctrl+Shift+X") << QStringLiteral("Ctrl+Mayús+X");
    QTest::newRow("suprimir") << QStringLiteral("Shift+Del") << QStringLiteral("Mayús+Supr");
    QTest::newRow("retroceso") << QStringLiteral("Alt+Backspace") << QStringLiteral("Alt+Retroceso");
    QTest::newRow("inicio") << QStringLiteral("Alt+Home") << QStringLiteral("Alt+Inicio");
    QTest::newRow("dos teclas") << QStringLiteral("Ctrl+S|F4") << QStringLiteral("Ctrl+S o F4");
    QTest::newRow("ninguna") << QString() << QString();
}

void TstAtajos::legible()
{
    QFETCH(QString, portable);
    QFETCH(QString, legible);
    QCOMPARE(TeclaLegible(portable), legible);
}

// Each row gives help HTML and the text expected for each set. [[tecla Name]] becomes that
// command's readable key, and a passage between <!--si ...--> and <!--fin si--> is kept, without
// its marks, only for its own set.
void TstAtajos::ayuda_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("delPrograma");
    QTest::addColumn<QString>("habitual");
    QTest::newRow("tecla") << QStringLiteral("Pulse <b>[[tecla MenBusTex]]</b>.") << QStringLiteral("Pulse <b>Ctrl+B</b>.")
                           << QStringLiteral("Pulse <b>Ctrl+F</b>.");
    // MenSalPre has F4 alone in the program's set but two keys in the habitual set, joined as in
    // legible.
    QTest::newRow("dos teclas") << QStringLiteral("[[tecla MenSalPre]]") << QStringLiteral("F4")
                                << QStringLiteral("Ctrl+S o F4");
    // For the program's set the habituales passage goes whole, leaving "aX Ctrl+Sbc". For the
    // habitual set the other passage goes, leaving "abY Ctrl+Qc".
    QTest::newRow("pasajes") << QStringLiteral("a<!--si del programa-->X [[tecla mens]]<!--fin si-->b<!--si habituales-->Y "
                                               "[[tecla mens]]<!--fin si-->c")
                             << QStringLiteral("aX Ctrl+Sbc") << QStringLiteral("abY Ctrl+Qc");
    // What cannot be read is left as written, never swallowed with the text after it.
    QTest::newRow("nombre desconocido") << QStringLiteral("[[tecla Nada]] y [[tecla mens]]")
                                        << QStringLiteral("[[tecla Nada]] y Ctrl+S") << QStringLiteral("[[tecla Nada]] y Ctrl+Q");
    // A key mark with no closing ]] stays as written, and so does everything after it.
    QTest::newRow("sin cierre") << QStringLiteral("[[tecla mens y <b>más</b>") << QStringLiteral("[[tecla mens y <b>más</b>")
                                << QStringLiteral("[[tecla mens y <b>más</b>");
    // A passage mark with no <!--fin si--> is left in place, instead of hiding the rest of the
    // page.
    QTest::newRow("pasaje sin fin") << QStringLiteral("<!--si habituales-->todo lo demás")
                                    << QStringLiteral("<!--si habituales-->todo lo demás")
                                    << QStringLiteral("<!--si habituales-->todo lo demás");
    // MenConIni has a key only in the program's set, so in the habitual text its mark is left
    // unreplaced.
    QTest::newRow("sin tecla en el juego") << QStringLiteral("[[tecla MenConIni]]") << QStringLiteral("Ctrl+O")
                                           << QStringLiteral("[[tecla MenConIni]]");
    // An HTML comment that is not a passage mark is kept. Key marks inside it are still replaced,
    // here with the same key in both sets.
    QTest::newRow("comentario ajeno") << QStringLiteral("<!-- claves: [[tecla MenSes]]; F1 -->")
                                      << QStringLiteral("<!-- claves: Ctrl+T; F1 -->") << QStringLiteral("<!-- claves: Ctrl+T; F1 -->");
}

void TstAtajos::ayuda()
{
    QFETCH(QString, html);
    QFETCH(QString, delPrograma);
    QFETCH(QString, habitual);
    QCOMPARE(AyudaConTeclas(html, Teclado::DelPrograma), delPrograma);
    QCOMPARE(AyudaConTeclas(html, Teclado::Habitual), habitual);
}

void TstAtajos::ayudaHostilEnUnaPasada()
{
    // Marks that never close, many times over: every search must start where the last ended.
    for (const QString &trozo : {QStringLiteral("[[tecla "), QStringLiteral("<!--si habituales-->"),
                                 QStringLiteral("<!--si x"), QStringLiteral("[[tecla mens")}) {
        // Each piece repeated 200000 times gives a page full of marks that never close. The output
        // must equal the input.
        const QString html = trozo.repeated(200000);
        QElapsedTimer reloj;
        reloj.start();
        const QString r = AyudaConTeclas(html, Teclado::Habitual);
        // A fraction of this even under the sanitizers; a search from each mark to the end, hours.
        QVERIFY2(reloj.elapsed() < 10000, qPrintable(trozo));
        QCOMPARE(r, html);
    }
}

// Reads the real help file from the source tree, found through SABELOTIN_FUENTES, and requires
// that no key or passage mark survives in either set's text.
void TstAtajos::ayudaDelProgramaSinMarcasSueltas()
{
    QFile f(QStringLiteral(SABELOTIN_FUENTES) + QStringLiteral("/../resources/inicial/Sabeloti.HLP"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    for (const Teclado t : {Teclado::DelPrograma, Teclado::Habitual}) {
        const QString r = AyudaConTeclas(html, t);
        QVERIFY(!r.contains(QLatin1String("[[tecla")));
        QVERIFY(!r.contains(QLatin1String("<!--si ")));
        QVERIFY(!r.contains(QLatin1String("<!--fin si")));
    }
    // Each set speaks only of its own keys where they differ.
    QVERIFY(AyudaConTeclas(html, Teclado::DelPrograma).contains(QStringLiteral("<b>Ctrl+Av Pág</b> o botón <b>Seguir</b>")));
    QVERIFY(AyudaConTeclas(html, Teclado::Habitual).contains(QStringLiteral("<b>Alt+Av Pág</b> o botón <b>Seguir</b>")));
    QVERIFY(!AyudaConTeclas(html, Teclado::Habitual).contains(QStringLiteral("Mayús+Insert")));
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TstAtajos)
#include "tst_atajos.moc"
