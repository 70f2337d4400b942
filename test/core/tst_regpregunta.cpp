/*
 * Checks RegPregunta, a record of six text fields that ABytes turns into exactly 3600 bytes, 600
 * per field, and that DesdeBytes turns back into strings. On the way out, each character used here
 * becomes one byte, a line feed becomes CR LF, and each field is cut or blank-padded to 600 bytes.
 * On the way in, CR LF becomes a line feed again and the padding stays in the string. That is why
 * most checks pass read fields through RecortarDerecha, which drops trailing blanks.
 * LongitudEnDisco predicts how many bytes a text takes once written, and Campo(i) reaches the
 * fields by position.
 */
#include "regpregunta.h"

#include <QTest>

namespace {

// Bytes of one field: `contenido` followed by blanks up to 600.
QByteArray Campo600(const QByteArray &contenido)
{
    // Builds the expected bytes of one field on disk. Callers pass at most 600 bytes, so the blank
    // count is zero or more, and a full 600-byte argument gets no blanks.
    return contenido + QByteArray(RegPregunta::LongCampo - contenido.size(), ' ');
}

} // namespace

// QTest runs these slots in the order declared. It calls each *_data slot first, to fill the table
// that its partner then reads with QFETCH.
class TstRegPregunta : public QObject {
    Q_OBJECT

private slots:
    void registroExacto();
    void camposPorIndice();
    void acentosIdaYVuelta();
    void saltosDeLinea_data();
    void saltosDeLinea();
    void campoDemasiadoLargo();
    void registroCorto();
    void longitudEnDisco_data();
    void longitudEnDisco();
    void recortarDerecha_data();
    void recortarDerecha();
};

void TstRegPregunta::registroExacto()
{
    RegPregunta reg;
    // A full field whose last byte is an accented letter: the next field must begin
    // exactly at byte 600, not one later.
    reg.Pregunta = QString(599, QLatin1Char('a')) + QStringLiteral("ñ");
    reg.Verdadera = QStringLiteral("Sí");
    reg.Falsa1 = QString();
    reg.Falsa2 = QStringLiteral("Dos\npalabras");
    reg.Falsa3 = QStringLiteral(" x ");
    reg.Explicacion = QStringLiteral("€ fin");

    // The expected record. Falsa2's line feed becomes CR LF, so that field's text is 13 bytes, and
    // the empty Falsa1 is 600 blanks. Six fields of 600 bytes give 3600.
    const QByteArray esperado = QByteArray(599, 'a') + "\xF1"
                                + Campo600("S\xED")
                                + Campo600("")
                                + Campo600("Dos\r\npalabras")
                                + Campo600(" x ")
                                + Campo600("\x80 fin");
    QCOMPARE(esperado.size(), 3600);
    QCOMPARE(reg.ABytes(), esperado);

    const RegPregunta leido = RegPregunta::DesdeBytes(esperado);
    QCOMPARE(leido.Pregunta, reg.Pregunta);
    // DesdeBytes keeps the padding: the two characters read plus 598 blanks give a 600-character
    // string.
    QCOMPARE(leido.Verdadera, reg.Verdadera + QString(598, QLatin1Char(' ')));
    // An empty field reads back as 600 blanks, not as an empty string.
    QCOMPARE(leido.Falsa1, QString(600, QLatin1Char(' ')));
    // The CR LF on disk reads back as a single line feed, so after trimming Falsa2 equals what was
    // set.
    QCOMPARE(RecortarDerecha(leido.Falsa2), reg.Falsa2);
    // A trailing blank of the text cannot be told from padding, so ' x ' comes back as ' x'.
    QCOMPARE(RecortarDerecha(leido.Falsa3), QStringLiteral(" x"));
    QCOMPARE(RecortarDerecha(leido.Explicacion), reg.Explicacion);
}

void TstRegPregunta::camposPorIndice()
{
    RegPregunta reg;
    // Campo(i) returns a writable reference. Indices 0 to 5 follow the order Pregunta, Verdadera,
    // Falsa1, Falsa2, Falsa3, Explicacion, as the checks below show.
    for (int i = 0; i < RegPregunta::NumCampos; ++i)
        reg.Campo(i) = QString::number(i);
    QCOMPARE(reg.Pregunta, QStringLiteral("0"));
    QCOMPARE(reg.Verdadera, QStringLiteral("1"));
    QCOMPARE(reg.Falsa1, QStringLiteral("2"));
    QCOMPARE(reg.Falsa2, QStringLiteral("3"));
    QCOMPARE(reg.Falsa3, QStringLiteral("4"));
    QCOMPARE(reg.Explicacion, QStringLiteral("5"));

    // Comparing addresses proves that the const overload hands back the same member for each
    // index, not a copy.
    const RegPregunta &constante = reg;
    for (int i = 0; i < RegPregunta::NumCampos; ++i)
        QCOMPARE(&constante.Campo(i), &reg.Campo(i));
}

void TstRegPregunta::acentosIdaYVuelta()
{
    RegPregunta reg;
    reg.Pregunta = QStringLiteral("¿Cuál es la capital de España?");
    reg.Verdadera = QStringLiteral("Madrid, ¡claro!");
    reg.Falsa1 = QStringLiteral("áéíóú ÁÉÍÓÚ ñÑ üÜ");
    reg.Falsa2 = QStringLiteral("1º y 2ª");
    reg.Falsa3 = QStringLiteral("5 € «comillas» ‘simples’");
    reg.Explicacion = QStringLiteral("Ç ç — … Œ");

    const QByteArray bytes = reg.ABytes();
    QCOMPARE(bytes.size(), RegPregunta::LongRegistro);
    // '¿Cuál es' is eight characters, and with ¿ and á taking one byte each it fills exactly the
    // first eight bytes.
    QCOMPARE(bytes.left(8), QByteArray("\xBF" "Cu\xE1l es"));
    // The second field starts at byte 600. 'Madrid, ¡claro!' is 15 characters and takes 15 bytes.
    QCOMPARE(bytes.mid(600, 15), QByteArray("Madrid, \xA1" "claro!"));

    const RegPregunta leido = RegPregunta::DesdeBytes(bytes);
    for (int i = 0; i < RegPregunta::NumCampos; ++i) {
        // Every field read back is 600 characters long, padding included, since none of these
        // texts has a line break that would shrink on reading.
        QCOMPARE(leido.Campo(i).size(), RegPregunta::LongCampo);
        QCOMPARE(RecortarDerecha(leido.Campo(i)), reg.Campo(i));
    }
}

void TstRegPregunta::saltosDeLinea_data()
{
    // The columns are: the text as set, the bytes it becomes on disk before padding, and the text
    // read back after trimming.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("disco");
    QTest::addColumn<QString>("leido");

    QTest::newRow("LF") << QStringLiteral("a\nb") << QByteArray("a\r\nb")
                        << QStringLiteral("a\nb");
    // A CR before a break is text of its own (from CR CR LF on disk): it writes back as it was
    // read, never losing a CR at each save.
    QTest::newRow("CR antes del salto") << QStringLiteral("a\r\nb") << QByteArray("a\r\r\nb")
                                        << QStringLiteral("a\r\nb");
    // A CR with no line feed after it is plain text in both directions.
    QTest::newRow("CR suelto") << QStringLiteral("a\rb") << QByteArray("a\rb")
                               << QStringLiteral("a\rb");
    QTest::newRow("LF al principio") << QStringLiteral("\nx") << QByteArray("\r\nx")
                                     << QStringLiteral("\nx");
    // Two line feeds give two CR LF pairs, so two characters take four bytes.
    QTest::newRow("dos LF") << QStringLiteral("a\n\nb") << QByteArray("a\r\n\r\nb")
                            << QStringLiteral("a\n\nb");
    // Only the line feed grows. The text a, CR, LF, LF, b becomes a, CR, CR LF, CR LF, b: seven
    // bytes.
    QTest::newRow("CR y LF") << QStringLiteral("a\r\n\nb") << QByteArray("a\r\r\n\r\nb")
                             << QStringLiteral("a\r\n\nb");
}

void TstRegPregunta::saltosDeLinea()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, disco);
    QFETCH(QString, leido);

    RegPregunta reg;
    // Explicacion is the sixth field, so its bytes start at 5 × 600 = 3000.
    reg.Explicacion = texto;
    const QByteArray bytes = reg.ABytes();
    QCOMPARE(bytes.size(), RegPregunta::LongRegistro);
    QCOMPARE(bytes.mid(3000), Campo600(disco));
    QCOMPARE(RecortarDerecha(RegPregunta::DesdeBytes(bytes).Explicacion), leido);
    // LongitudEnDisco must agree with what ABytes writes before padding.
    QCOMPARE(LongitudEnDisco(texto), disco.size());
}

void TstRegPregunta::campoDemasiadoLargo()
{
    RegPregunta reg;
    // This is 610 characters for a 600-byte field. The last 10 'w' are dropped rather than pushed
    // into Falsa1.
    reg.Verdadera = QString(590, QLatin1Char('v')) + QString(20, QLatin1Char('w'));
    reg.Falsa1 = QStringLiteral("siguiente");
    // Line breaks grow on disk: 300 of them take the whole field.
    reg.Falsa2 = QString(400, QLatin1Char('\n'));

    const QByteArray bytes = reg.ABytes();
    QCOMPARE(bytes.size(), RegPregunta::LongRegistro);
    QCOMPARE(bytes.mid(600, 600), QByteArray(590, 'v') + QByteArray(10, 'w'));
    // Falsa1 still begins at byte 1200, so an overlong field does not shift the fields after it.
    QCOMPARE(bytes.mid(1200, 600), Campo600("siguiente"));
    QByteArray saltos;
    for (int i = 0; i < 300; ++i)
        saltos += "\r\n";
    // The 400 line feeds would need 800 bytes. Exactly 300 CR LF pairs fit in 600, and the other
    // 100 are lost.
    QCOMPARE(bytes.mid(1800, 600), saltos);
    // Falsa3 and Explicacion were left empty, which gives 2 × 600 blanks.
    QCOMPARE(bytes.mid(2400), QByteArray(1200, ' '));
}

void TstRegPregunta::registroCorto()
{
    const RegPregunta reg = RegPregunta::DesdeBytes(QByteArray("Hola\r\nmundo"));
    // Eleven bytes read, plus 589 blanks for the missing ones, make 600 bytes. CR LF collapses to
    // one line feed, so the string has 599 characters.
    QCOMPARE(reg.Pregunta, QStringLiteral("Hola\nmundo") + QString(589, QLatin1Char(' ')));
    // Fields with no bytes at all read as 600 blanks.
    for (int i = 1; i < RegPregunta::NumCampos; ++i)
        QCOMPARE(reg.Campo(i), QString(600, QLatin1Char(' ')));

    // Cut in the middle of the second field.
    const QByteArray parcial = Campo600("P") + "Verd";
    const RegPregunta cortado = RegPregunta::DesdeBytes(parcial);
    QCOMPARE(RecortarDerecha(cortado.Pregunta), QStringLiteral("P"));
    // A field cut short is padded from where the bytes stop: 4 letters plus 596 blanks.
    QCOMPARE(cortado.Verdadera, QStringLiteral("Verd") + QString(596, QLatin1Char(' ')));

    // An empty input reads the same as a record of 3600 blanks.
    QCOMPARE(RegPregunta::DesdeBytes(QByteArrayView()),
             RegPregunta::DesdeBytes(QByteArray(3600, ' ')));

    // Bytes past one record belong to the next one.
    const QByteArray largo = QByteArray(3600, 'x') + "resto";
    // The sixth field is bytes 3000 to 3599, all 'x', with nothing of the tail in it.
    QCOMPARE(RegPregunta::DesdeBytes(largo).Explicacion, QString(600, QLatin1Char('x')));
}

void TstRegPregunta::longitudEnDisco_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qsizetype>("longitud");

    QTest::newRow("vacío") << QString() << qsizetype(0);
    // Characters without a line break count one byte each: ñandú is five characters and five
    // bytes.
    QTest::newRow("sin saltos") << QStringLiteral("ñandú") << qsizetype(5);
    QTest::newRow("solo LF") << QStringLiteral("\n") << qsizetype(2);
    // The CR stays and the line feed doubles: a, CR, CR LF, b is five bytes.
    QTest::newRow("CR y salto") << QStringLiteral("a\r\nb") << qsizetype(5);
    // A trailing lone CR counts as one byte.
    QTest::newRow("CR suelto") << QStringLiteral("a\r") << qsizetype(2);
}

void TstRegPregunta::longitudEnDisco()
{
    QFETCH(QString, texto);
    QFETCH(qsizetype, longitud);
    QCOMPARE(LongitudEnDisco(texto), longitud);
}

void TstRegPregunta::recortarDerecha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("recortado");

    QTest::newRow("vacío") << QString() << QString();
    // A text of blanks only trims to empty.
    QTest::newRow("solo blancos") << QStringLiteral("   ") << QString();
    QTest::newRow("blancos al final") << QStringLiteral("ab  ") << QStringLiteral("ab");
    QTest::newRow("blancos delante") << QStringLiteral("  ab") << QStringLiteral("  ab");
    // Only the space character is dropped. Trimming stops at the tab, so the blank before the tab
    // stays.
    QTest::newRow("tabulador") << QStringLiteral("ab \t ") << QStringLiteral("ab \t");
    // A line feed also stops the trimming.
    QTest::newRow("salto de línea") << QStringLiteral("ab\n ") << QStringLiteral("ab\n");
    // U+00A0 is not trimmed either, so the text comes back unchanged.
    const QString duro = QStringLiteral("ab") + QChar(0xA0);
    QTest::newRow("blanco duro") << duro << duro;
}

void TstRegPregunta::recortarDerecha()
{
    QFETCH(QString, texto);
    QFETCH(QString, recortado);
    QCOMPARE(RecortarDerecha(texto), recortado);
}

// QTEST_APPLESS_MAIN builds a main with no application object; these checks only touch strings and
// bytes.
QTEST_APPLESS_MAIN(TstRegPregunta)
#include "tst_regpregunta.moc"
