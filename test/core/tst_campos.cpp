/*
 * Tests the quoted, comma-separated row format. EscribirFila turns a list of Campo values into
 * bytes. LeerCampos reads bytes back into one flat list of field texts, in which line breaks only
 * separate fields. TextoNumero and LeerEntero convert whole numbers to text and back. Rows are
 * checked against the bytes written for a results row, against damaged and cut input, and in round
 * trips through both directions.
 */
#include "campos.h"

#include <QTest>

#include <limits>

namespace {

// One row of the results table as the program writes it.
const QByteArray kFilaResultados =
    "\"Historia.prg\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\",\"05/03/2026\",\"14:07\"\r\n";

// The fields of kFilaResultados as LeerCampos returns them: quotes removed, with the blank before
// each number kept.
QStringList CamposResultados()
{
    return {QStringLiteral("Historia.prg"), QStringLiteral(" 10"), QStringLiteral(" 7"),
            QStringLiteral(" 70"),          QStringLiteral(" 3"),  QStringLiteral(" 30"),
            QStringLiteral("05/03/2026"),   QStringLiteral("14:07")};
}

} // namespace

class TstCampos : public QObject {
    Q_OBJECT

private slots:
    void escribirFilaResultados();
    void escribirFilaMixta();
    void leerCampos_data();
    void leerCampos();
    void idaYVuelta();
    void textoNumero_data();
    void textoNumero();
    void leerEntero_data();
    void leerEntero();
};

void TstCampos::escribirFilaResultados()
{
    QList<Campo> fila{CampoTexto(QStringLiteral("Historia.prg"))};
    // TextoNumero puts a blank before a non-negative number, which gives " 10" as in the stored
    // row.
    for (const long long n : {10, 7, 70, 3, 30})
        fila.append(CampoTexto(TextoNumero(n)));
    fila.append(CampoTexto(QStringLiteral("05/03/2026")));
    fila.append(CampoTexto(QStringLiteral("14:07")));
    QCOMPARE(EscribirFila(fila), kFilaResultados);
}

void TstCampos::escribirFilaMixta()
{
    // A CampoNumero is written bare and a CampoTexto in quotes, and an empty text becomes two
    // quotes.
    const QList<Campo> fila{CampoNumero(5), CampoTexto(QStringLiteral("Geografía €")),
                            CampoNumero(-12), CampoTexto(QString())};
    // Text outside ASCII is written one byte per character, in the same code page that the
    // Windows-1252 row reads.
    QCOMPARE(EscribirFila(fila), QByteArray("5,\"Geograf\xED" "a \x80\",-12,\"\"\r\n"));
    // A row with no fields is still ended with CR LF.
    QCOMPARE(EscribirFila({}), QByteArray("\r\n"));
}

void TstCampos::leerCampos_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QStringList>("campos");

    const QStringList resultados = CamposResultados();
    QTest::newRow("fila de resultados") << kFilaResultados << resultados;

    // One quoted field per line reads the same as the single row, because row breaks do not show
    // in the result.
    QByteArray unoPorLinea;
    for (const QString &c : resultados)
        unoPorLinea += '"' + c.toLatin1() + "\"\r\n";
    QTest::newRow("un campo por línea") << unoPorLinea << resultados;
    // A line feed alone also ends a line.
    QTest::newRow("dos filas sin CR") << QByteArray("\"a\",\"b\"\n\"c\",\"d\"\n")
                                      << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                     QStringLiteral("c"), QStringLiteral("d")};

    QTest::newRow("coma entre comillas")
        << QByteArray("\"Madrid, capital\",\"x\"\r\n")
        << QStringList{QStringLiteral("Madrid, capital"), QStringLiteral("x")};
    // When the data ends inside a quote, what was read so far becomes the last field.
    QTest::newRow("falta la comilla final")
        << QByteArray("\"a\",\"sin cerrar")
        << QStringList{QStringLiteral("a"), QStringLiteral("sin cerrar")};
    // The quote runs on across line ends until the data ends.
    // A quote left open ends with its line, so the rows after it are read.
    QTest::newRow("comilla abierta acaba con su línea")
        << QByteArray("\"a\r\nb,c\r\n")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // A line holding only an opening quote gives one empty field.
    QTest::newRow("comilla sola en su línea")
        << QByteArray("\"\r\n\"x\",\"y\"\r\n")
        << QStringList{QString(), QStringLiteral("x"), QStringLiteral("y")};
    // The first 29 bytes stop inside the fourth field, just after " 7", so the cut and unclosed
    // field still counts as " 7".
    QTest::newRow("fila parcial")
        << kFilaResultados.left(29)
        << QStringList{QStringLiteral("Historia.prg"), QStringLiteral(" 10"),
                       QStringLiteral(" 7"), QStringLiteral(" 7")};
    // A comma at the very end opens no field: the row was cut, nothing follows.
    QTest::newRow("cortada tras la coma")
        << QByteArray("\"Historia.prg\",\" 10\",")
        << QStringList{QStringLiteral("Historia.prg"), QStringLiteral(" 10")};
    // Unquoted fields lose the blanks and tabs around them, while quoted fields keep theirs.
    QTest::newRow("números sueltos con blancos")
        << QByteArray("  10 , -3 ,7\t\r\n 8\r\n")
        << QStringList{QStringLiteral("10"), QStringLiteral("-3"), QStringLiteral("7"),
                       QStringLiteral("8")};
    QTest::newRow("vacío") << QByteArray() << QStringList();
    QTest::newRow("solo saltos") << QByteArray("\r\n\r\n\n") << QStringList();
    // Blank lines, including one with only spaces, add no field.
    QTest::newRow("líneas en blanco")
        << QByteArray("\"a\"\r\n\r\n  \r\n\"b\"\r\n")
        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("comillas vacías")
        << QByteArray("\"\",\"x\"\r\n") << QStringList{QString(), QStringLiteral("x")};
    QTest::newRow("dos comas seguidas")
        << QByteArray("\"a\",,\"b\"")
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // A comma before a line end gives an empty field, unlike a comma at the very end of the data.
    QTest::newRow("coma al final de línea")
        << QByteArray("\"a\",\r\n\"b\"\r\n")
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // Text after a closing quote is dropped up to the next comma or line end, so "xyz" and " 12"
    // vanish.
    QTest::newRow("resto tras la comilla")
        << QByteArray("\"a\"xyz,  \"b\" 12\r\n\"c\"")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // Bytes are read as Windows-1252, so single bytes above 0x7F become the characters expected
    // here.
    QTest::newRow("Windows-1252")
        << QByteArray("\"\xBFQu\xE9?\",\"\x80\"")
        << QStringList{QStringLiteral("¿Qué?"), QStringLiteral("€")};
}

void TstCampos::leerCampos()
{
    QFETCH(QByteArray, datos);
    QFETCH(QStringList, campos);
    QCOMPARE(LeerCampos(datos), campos);
}

void TstCampos::idaYVuelta()
{
    const QList<Campo> fila{CampoTexto(QStringLiteral("  con blancos  ")),
                            CampoTexto(QStringLiteral("a,b")), CampoNumero(42),
                            CampoTexto(QStringLiteral("ñ")), CampoTexto(QString())};
    // Two rows written one after the other read back as one list of both rows' texts. The blanks
    // inside quotes, the comma inside a text and the empty text all survive. The number must read
    // back as its own texto.
    const QByteArray dos = EscribirFila(fila) + EscribirFila(fila);
    QStringList esperado;
    for (const Campo &c : fila)
        esperado.append(c.texto);
    QCOMPARE(LeerCampos(dos), esperado + esperado);
}

void TstCampos::textoNumero_data()
{
    QTest::addColumn<qlonglong>("n");
    QTest::addColumn<QString>("texto");

    QTest::newRow("positivo") << 10LL << QStringLiteral(" 10");
    // Zero counts as non-negative and gets the leading blank.
    QTest::newRow("cero") << 0LL << QStringLiteral(" 0");
    QTest::newRow("negativo") << -3LL << QStringLiteral("-3");
    // The minimum has no positive counterpart, yet it must be written and read back exactly.
    QTest::newRow("mínimo") << std::numeric_limits<qlonglong>::min()
                            << QStringLiteral("-9223372036854775808");
}

void TstCampos::textoNumero()
{
    QFETCH(qlonglong, n);
    QFETCH(QString, texto);
    QCOMPARE(TextoNumero(n), texto);
    // LeerEntero must accept whatever TextoNumero writes, leading blank included.
    QCOMPARE(LeerEntero(texto), std::optional<long long>(n));
}

// valor is checked only when valido is true, so the 0 in invalid rows is never compared.
void TstCampos::leerEntero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<qlonglong>("valor");

    QTest::newRow("con blanco delante") << QStringLiteral(" 10") << true << 10LL;
    QTest::newRow("blancos alrededor") << QStringLiteral("\t 7  ") << true << 7LL;
    QTest::newRow("más") << QStringLiteral("+4") << true << 4LL;
    QTest::newRow("ceros delante") << QStringLiteral("007") << true << 7LL;
    QTest::newRow("máximo") << QStringLiteral("9223372036854775807") << true
                            << std::numeric_limits<qlonglong>::max();
    QTest::newRow("mínimo") << QStringLiteral("-9223372036854775808") << true
                            << std::numeric_limits<qlonglong>::min();
    // One past either limit gives no value instead of wrapping around.
    QTest::newRow("se sale por arriba") << QStringLiteral("9223372036854775808") << false << 0LL;
    QTest::newRow("se sale por abajo") << QStringLiteral("-9223372036854775809") << false << 0LL;
    QTest::newRow("vacío") << QString() << false << 0LL;
    QTest::newRow("blancos") << QStringLiteral("   ") << false << 0LL;
    QTest::newRow("solo signo") << QStringLiteral("-") << false << 0LL;
    // The sign must touch its digits.
    QTest::newRow("signo separado") << QStringLiteral("- 3") << false << 0LL;
    QTest::newRow("decimal") << QStringLiteral("1.5") << false << 0LL;
    QTest::newRow("dos números") << QStringLiteral("1 2") << false << 0LL;
    QTest::newRow("letras detrás") << QStringLiteral("12a") << false << 0LL;
    // Only ASCII decimal digits are accepted: a 0x prefix and digits from other scripts both fail.
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << false << 0LL;
    QTest::newRow("cifra árabe") << QStringLiteral("\u0663") << false << 0LL;
}

void TstCampos::leerEntero()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(qlonglong, valor);
    // An empty optional means the text is not a whole number within the range of long long.
    const std::optional<long long> r = LeerEntero(texto);
    QCOMPARE(r.has_value(), valido);
    if (valido)
        QCOMPARE(*r, valor);
}

QTEST_APPLESS_MAIN(TstCampos)
#include "tst_campos.moc"
