/*
 * Checks the Windows-1252 codec. Decoding maps each byte to one character, using the code page's
 * table for 0x80–0x9F. Encoding maps back, writes '?' for any character outside the page and
 * clears an optional completeness flag. PrimerNoWin1252 gives the first such index, or -1.
 * CodificarLineasWin1252 also turns every line end into CR LF.
 */
#include "win1252.h"

#include <QTest>

class TstWin1252 : public QObject {
    Q_OBJECT

private slots:
    void paginaCompleta();
    void todosLosBytesVuelven();
    void codificar_data();
    void codificar();
    void primerNoWin1252_data();
    void primerNoWin1252();
    void lineas_data();
    void lineas();
};

// Every byte 0x80-0x9F written out, so the table is checked against an independent copy.
void TstWin1252::paginaCompleta()
{
    // Five entries equal their own byte value, so those bytes decode to the C1 code point of the
    // same number.
    static const char16_t altos[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
    };
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString texto = DecodificarWin1252(bytes);
    QCOMPARE(texto.size(), 256);
    for (int b = 0; b < 256; ++b) {
        // Outside 0x80–0x9F a byte decodes to the code point with the same value.
        const char16_t esperado = (b >= 0x80 && b < 0xA0) ? altos[b - 0x80] : char16_t(b);
        QVERIFY2(texto.at(b).unicode() == esperado, qPrintable(QString::number(b, 16)));
        // Everything decoding produces must count as encodable.
        QVERIFY2(EsWin1252(texto.at(b)), qPrintable(QString::number(b, 16)));
    }
}

void TstWin1252::todosLosBytesVuelven()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    // Twice, so a byte that turned into a neighbour would show in either half.
    bytes += bytes;
    bool completo = false;
    // All 512 bytes must come back in order, and the flag must report a full encoding.
    QCOMPARE(CodificarWin1252(DecodificarWin1252(bytes), &completo), bytes);
    QVERIFY(completo);
}

void TstWin1252::codificar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("completo");

    QTest::newRow("vacío") << QString() << QByteArray() << true;
    QTest::newRow("español") << QStringLiteral("¿Qué?¡Año! º €")
                             << QByteArray("\xBFQu\xE9?\xA1" "A\xF1o! \xBA \x80") << true;
    QTest::newRow("tipográficas") << QStringLiteral("“a”–b…™")
                                  << QByteArray("\x93" "a\x94\x96" "b\x85\x99") << true;
    // Ω has no byte in the page, so it becomes '?' and the text is not complete.
    QTest::newRow("griega") << QStringLiteral("aΩb") << QByteArray("a?b") << false;
    // U+0080 is a C1 control, not the euro sign the page puts at 0x80.
    QTest::newRow("C1 definido") << QString(QChar(0x0080)) << QByteArray("?") << false;
    // 0x8D is unassigned in the page, so U+008D keeps its byte and the text counts as complete,
    // unlike U+0080.
    QTest::newRow("C1 indefinido") << QString(QChar(0x008D)) << QByteArray("\x8D") << true;
    // A surrogate pair is one character, so it gives a single '?'.
    QTest::newRow("par sustituto") << QStringLiteral("x\U0001F600y") << QByteArray("x?y") << false;
    // A lone high surrogate gives '?' without swallowing the 'y' that follows it.
    QTest::newRow("sustituto alto suelto")
        << (QStringLiteral("x") + QChar(0xD83D) + QStringLiteral("y")) << QByteArray("x?y")
        << false;
    QTest::newRow("sustituto bajo suelto")
        << (QStringLiteral("x") + QChar(0xDE00)) << QByteArray("x?") << false;
    // A high surrogate at the very end gives '?' without reading past the text.
    QTest::newRow("alto al final") << (QStringLiteral("x") + QChar(0xD83D)) << QByteArray("x?")
                                   << false;
}

void TstWin1252::codificar()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, completo);

    // The flag starts opposite to the expected value, so each case proves the call writes it.
    bool resultado = !completo;
    QCOMPARE(CodificarWin1252(texto, &resultado), bytes);
    QCOMPARE(resultado, completo);
    // Without a flag pointer the bytes must be the same.
    QCOMPARE(CodificarWin1252(texto), bytes);
    // Only a complete encoding can decode back, because '?' loses the original character.
    if (completo)
        QCOMPARE(DecodificarWin1252(bytes), texto);
}

void TstWin1252::primerNoWin1252_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qsizetype>("indice");

    QTest::newRow("vacío") << QString() << qsizetype(-1);
    QTest::newRow("todo cabe") << QStringLiteral("Sí, 5 €") << qsizetype(-1);
    // Indices count UTF-16 units. € fits the page, so Ω at index 3 is the first miss.
    QTest::newRow("griega") << QStringLiteral("ab€Ωc") << qsizetype(3);
    QTest::newRow("emoji primero") << QStringLiteral("\U0001F600a") << qsizetype(0);
    // The page puts … at 0x85, so U+0085 itself has no byte.
    QTest::newRow("C1 definido") << (QStringLiteral("ab") + QChar(0x0085)) << qsizetype(2);
}

void TstWin1252::primerNoWin1252()
{
    QFETCH(QString, texto);
    QFETCH(qsizetype, indice);

    QCOMPARE(PrimerNoWin1252(texto), indice);
    // The reported index must also fail EsWin1252.
    if (indice >= 0)
        QVERIFY(!EsWin1252(texto.at(indice)));
}

QTEST_APPLESS_MAIN(TstWin1252)
#include "tst_win1252.moc"

// Every kind of line end becomes CR LF and nothing after it is lost: lone CRs used to be
// written into the room of the characters that followed them.
void TstWin1252::lineas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QByteArray("a\r\nb");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb");
    // Each lone CR becomes CR LF and é becomes 0xE9, with the characters after it kept.
    QTest::newRow("CR sueltos") << QStringLiteral("a\rb\rc\rdéf") << QByteArray("a\r\nb\r\nc\r\nd\xE9" "f");
    QTest::newRow("CR al final") << QStringLiteral("año\r\r") << QByteArray("a\xF1o\r\n\r\n");
    // CR LF stays one pair, while the lone LF and the lone CR each become CR LF, three pairs in
    // all.
    QTest::newRow("mezcla") << QStringLiteral("\r\n\n\r1") << QByteArray("\r\n\r\n\r\n1");
    // 300 lone CRs grow to 600 bytes, one byte more for each, followed by fin.
    QTest::newRow("muchos CR") << QString(300, QLatin1Char('\r')) + QStringLiteral("fin")
                               << QByteArray(300, 'x').replace('x', "\r\n") + "fin";
}

void TstWin1252::lineas()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodificarLineasWin1252(texto), bytes);
}
