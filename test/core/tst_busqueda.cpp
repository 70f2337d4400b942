/*
 * Tests searching a file of stored questions. BuscarEnTexto finds text in one string, and
 * BuscarSiguiente moves an EstadoBusqueda from a question, field and position to the next match.
 * For the question on screen it reads the given edited fields instead of the file. init writes
 * four records into a fresh folder before each case, so every case starts from the same file. A
 * Posicion triple reads the state back for comparison with expected places. The last cases check
 * the conversion between records and screen fields, and check that the per-field filter never
 * rules out a field that holds the text.
 */
#include "busqueda.h"
#include "carpetaprueba.h"
#include "errores.h"

#include <QDir>
#include <QTest>

namespace {

using Posicion = QList<int>; // PregBusqueda, CampoBusqueda, PosBusqueda

// The arguments follow the search's field numbers: question 1, true answer 2, false answers 3 to 5
// and explanation 6. For example, "soria" is first found in field 4, the second false answer.
RegPregunta Reg(const QString &p, const QString &v, const QString &f1, const QString &f2, const QString &f3,
                const QString &e)
{
    RegPregunta r;
    r.Pregunta = p;
    r.Verdadera = v;
    r.Falsa1 = f1;
    r.Falsa2 = f2;
    r.Falsa3 = f3;
    r.Explicacion = e;
    return r;
}

// Four questions; the word "Ebro" in several fields, in several spellings of letters.
QList<RegPregunta> Guardadas()
{
    return {
        Reg(QStringLiteral("El río Ebro nace en Fontibre"), QStringLiteral("Fontibre"),
            QStringLiteral("Reinosa"), QStringLiteral("Soria"), QStringLiteral("Teruel"),
            QStringLiteral("Ebro y más Ebro")),
        Reg(QStringLiteral("Capital de Aragón"), QStringLiteral("Zaragoza"), QStringLiteral("Huesca"),
            QStringLiteral("Teruel"), QStringLiteral("Soria"), QStringLiteral("A orillas del Ebro")),
        Reg(QStringLiteral("Línea uno\nlínea dos"), QStringLiteral("Sí"), QStringLiteral("No"),
            QStringLiteral("Quizá"), QStringLiteral("Nunca"), QString()),
        Reg(QStringLiteral("Cuarta"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
            QStringLiteral("d"), QStringLiteral("Al final, el ebro")),
    };
}

// Question 2 as the screen shows it while being edited: not what is stored.
CamposPregunta Pantalla2()
{
    // Here "EBRO" sits at position 20 of the question, and the explanation no longer mentions
    // "orillas". With question 2 on screen, the search sees these fields and not the stored ones.
    return {QStringLiteral("Capital de Aragón (EBRO)"),
            QStringLiteral("Zaragoza"),
            QStringLiteral("Huesca"),
            QStringLiteral("Teruel"),
            QStringLiteral("Soria"),
            QStringLiteral("Sin explicación")};
}

// Gives question, field and 1-based character, so that rows can compare the state with a Posicion
// literal.
Posicion Donde(const EstadoBusqueda &e)
{
    return {e.PregBusqueda, e.CampoBusqueda, e.PosBusqueda};
}

} // namespace

class TstBusqueda : public QObject, private CarpetaPrueba {
    Q_OBJECT

private slots:
    void init();

    void buscarEnTexto_data();
    void buscarEnTexto();
    void pasoDeBusqueda_data();
    void pasoDeBusqueda();
    void recorridoCompleto();
    void ultimaCoincidenciaYFin();
    void testQueNoSeLee();
    void camposComoEnPantalla();
    void filtroNuncaDescartaUnaCoincidencia();

private:
    // The test file inside the folder that init makes for each case.
    QString RutaTest() const { return Ruta(QStringLiteral("Ebro.prg")); }
};

// Runs before every case. CarpetaPrueba provides a new folder, and the four records are written to
// it one after another in the order of Guardadas.
void TstBusqueda::init()
{
    QVERIFY(NuevaCarpeta());
    QByteArray datos;
    for (const RegPregunta &r : Guardadas())
        datos += r.ABytes();
    QVERIFY(Escribir(QStringLiteral("Ebro.prg"), datos));
}

void TstBusqueda::buscarEnTexto_data()
{
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("esperado");
    // In "Ebro, EBRO y ebro" the word starts at 1, 7 and 14.
    QTest::newRow("desde el principio") << QStringLiteral("ebro") << 1 << 1;
    QTest::newRow("justo después de una") << QStringLiteral("ebro") << 2 << 7;
    QTest::newRow("en la misma posición") << QStringLiteral("EBRO") << 14 << 14;
    // From 15 only "bro" is left, so there is no match, which is reported as 0.
    QTest::newRow("después de la última") << QStringLiteral("ebro") << 15 << 0;
    // Position 0 is taken as 1.
    QTest::newRow("posición 0 es el principio") << QStringLiteral("Ebro") << 0 << 1;
    // A start past the end gives 0, not an error.
    QTest::newRow("más allá del final") << QStringLiteral("o") << 100 << 0;
    // An empty search text never matches, not even at the start.
    QTest::newRow("texto vacío") << QString() << 1 << 0;
    // A search text of several words and mixed case matches the whole string from 1, ignoring
    // case.
    QTest::newRow("acentos en mayúscula") << QStringLiteral("EBRO, ebro Y") << 1 << 1;
}

void TstBusqueda::buscarEnTexto()
{
    QFETCH(QString, buscado);
    QFETCH(int, desde);
    QFETCH(int, esperado);
    QCOMPARE(BuscarEnTexto(QStringLiteral("Ebro, EBRO y ebro"), buscado, desde), esperado);
}

// Each row gives the search text, the starting question, field and position, and the question on
// screen. The screen value 0 means none, 2 uses the edited Pantalla2, and any other value uses
// that stored question. The row then gives the expected result kind and the place left in the
// state.
void TstBusqueda::pasoDeBusqueda_data()
{
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<Posicion>("inicio");
    QTest::addColumn<int>("numPantalla");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Posicion>("final");
    const int si = ResultadoBusqueda::Coincide;
    const int fin = ResultadoBusqueda::Fin;

    QTest::newRow("sin mirar mayúsculas")
        << QStringLiteral("EBRO") << Posicion{1, 1, 1} << 0 << si << Posicion{1, 1, 8};
    // From position 9 of the question the next "ebro" is in field 6 at 1, because fields 2 to 5
    // hold none.
    QTest::newRow("a mitad del campo")
        << QStringLiteral("ebro") << Posicion{1, 1, 9} << 0 << si << Posicion{1, 6, 1};
    // Starting at 2 skips the match at 1 and finds the second one at 12 ("Ebro y más Ebro").
    QTest::newRow("tras la coincidencia")
        << QStringLiteral("ebro") << Posicion{1, 6, 2} << 0 << si << Posicion{1, 6, 12};
    QTest::newRow("campos en orden") << QStringLiteral("soria") << Posicion{1, 2, 1} << 0 << si
                                     << Posicion{1, 4, 1};
    // Past question 1's last match the search moves to question 2. With nothing on screen, it
    // finds "Ebro" in the stored explanation "A orillas del Ebro" at 15.
    QTest::newRow("pasa a la siguiente pregunta")
        << QStringLiteral("ebro") << Posicion{1, 6, 13} << 0 << si << Posicion{2, 6, 15};
    // With question 2 on screen its edited question field is searched first, which gives position
    // 20 in field 1.
    QTest::newRow("la siguiente está en pantalla")
        << QStringLiteral("ebro") << Posicion{1, 6, 13} << 2 << si << Posicion{2, 1, 20};
    // "orillas" is only in question 2's stored explanation. With that question on screen the
    // stored text is ignored and the search runs out, leaving question 5, one past the fourth and
    // last.
    QTest::newRow("lo guardado no cuenta en pantalla")
        << QStringLiteral("orillas") << Posicion{2, 1, 1} << 2 << fin << Posicion{5, 1, 1};
    // With question 3 on screen, question 2 is read from the file and "orillas" is found at 3 of
    // its explanation.
    QTest::newRow("lo guardado fuera de pantalla")
        << QStringLiteral("orillas") << Posicion{2, 1, 1} << 3 << si << Posicion{2, 6, 3};
    // Accented capitals match lowercase accented letters, so "ARAGÓN" finds "Aragón" at 12.
    QTest::newRow("acentos sin mirar mayúsculas")
        << QStringLiteral("ARAGÓN") << Posicion{2, 1, 1} << 0 << si << Posicion{2, 1, 12};
    // Field 7 lies past the explanation, so the search goes on in the next question, with the same
    // result as starting from field 6 at 13.
    QTest::newRow("campo 7 sigue en la pregunta siguiente")
        << QStringLiteral("ebro") << Posicion{1, 7, 12} << 0 << si << Posicion{2, 6, 15};
    // Field 7 of question 1 moves on to question 2's question field, taken from the screen, where
    // "aragón" starts at 12.
    QTest::newRow("campo 7 empieza por la pregunta")
        << QStringLiteral("aragón") << Posicion{1, 7, 30} << 2 << si << Posicion{2, 1, 12};
    // "Línea uno" is 9 characters and the line break is the 10th, so "línea dos" starts at 11.
    QTest::newRow("dentro de una línea")
        << QStringLiteral("línea dos") << Posicion{3, 1, 1} << 0 << si << Posicion{3, 1, 11};
    // A line break does not match a blank, so the search runs to the end.
    QTest::newRow("a través de un salto de línea")
        << QStringLiteral("uno línea") << Posicion{3, 1, 1} << 0 << fin << Posicion{5, 1, 1};
    // The line break is not skipped either, so "unolínea" is not found.
    QTest::newRow("a través de un salto sin blanco")
        << QStringLiteral("unolínea") << Posicion{3, 1, 1} << 0 << fin << Posicion{5, 1, 1};
    QTest::newRow("más allá de la última pregunta")
        << QStringLiteral("ebro") << Posicion{5, 1, 1} << 0 << fin << Posicion{5, 1, 1};
    // An empty search text gives Fin and leaves the position where it was.
    QTest::newRow("texto vacío") << QString() << Posicion{1, 1, 1} << 0 << fin << Posicion{1, 1, 1};
}

void TstBusqueda::pasoDeBusqueda()
{
    QFETCH(QString, buscado);
    QFETCH(Posicion, inicio);
    QFETCH(int, numPantalla);
    QFETCH(int, tipo);
    QFETCH(Posicion, final);
    EstadoBusqueda e;
    e.TextoBuscado = buscado;
    e.PregBusqueda = inicio[0];
    e.CampoBusqueda = inicio[1];
    e.PosBusqueda = inicio[2];
    // With numPantalla 0, QList::value(-1) returns a default-constructed record, since the index
    // is out of range.
    const CamposPregunta pantalla =
        numPantalla == 2 ? Pantalla2() : CamposDe(Guardadas().value(numPantalla - 1));
    const ResultadoBusqueda r = BuscarSiguiente(e, RutaTest(), numPantalla, pantalla);
    QCOMPARE(int(r.tipo), tipo);
    QCOMPARE(r.error, 0);
    QCOMPARE(Donde(e), final);
    // Both flags must be clear after the step, whatever the result.
    QVERIFY(!e.SeguirBusqueda && !e.BusquedaEnExplicacion);
}

void TstBusqueda::recorridoCompleto()
{
    // Each step starts one character past the last match, as the repeat command does.
    EstadoBusqueda e;
    e.TextoBuscado = QStringLiteral("ebro");
    QList<Posicion> vistas;
    // The limit of 20 only stops a loop that fails to end. The expected run gives five matches and
    // then a result other than Coincide.
    for (int paso = 0; paso < 20; ++paso) {
        const ResultadoBusqueda r = BuscarSiguiente(e, RutaTest(), 2, Pantalla2());
        if (r.tipo != ResultadoBusqueda::Coincide)
            break;
        vistas.append(Donde(e));
        ++e.PosBusqueda;
    }
    // Question 2 has its match at 1,20 from the screen copy. Its stored explanation at 6,15 is not
    // reached, because question 2 is on screen. Question 3 holds no "ebro".
    const QList<Posicion> esperadas = {{1, 1, 8}, {1, 6, 1}, {1, 6, 12}, {2, 1, 20}, {4, 6, 14}};
    QCOMPARE(vistas, esperadas);
}

void TstBusqueda::ultimaCoincidenciaYFin()
{
    // A match in the last field of the last question; the next step reaches the end, and so
    // does every step after it.
    EstadoBusqueda e;
    e.TextoBuscado = QStringLiteral("EL EBRO");
    // Field and position are left as a fresh state has them. "EL EBRO" first appears in question
    // 4's explanation, "Al final, el ebro", at 11.
    e.PregBusqueda = 3;
    QCOMPARE(BuscarSiguiente(e, RutaTest(), 0, {}).tipo, ResultadoBusqueda::Coincide);
    QCOMPARE(Donde(e), (Posicion{4, 6, 11}));
    ++e.PosBusqueda;
    // Fin moves PregBusqueda to 5, one past the last question, and a further call from there gives
    // Fin again.
    QCOMPARE(BuscarSiguiente(e, RutaTest(), 0, {}).tipo, ResultadoBusqueda::Fin);
    QCOMPARE(BuscarSiguiente(e, RutaTest(), 0, {}).tipo, ResultadoBusqueda::Fin);
    QCOMPARE(e.PregBusqueda, 5);
}

void TstBusqueda::testQueNoSeLee()
{
    EstadoBusqueda e;
    e.TextoBuscado = QStringLiteral("ebro");
    // The name is found in any spelling of letters, as the old system found it.
    QCOMPARE(BuscarSiguiente(e, Ruta(QStringLiteral("EBRO.PRG")), 0, {}).tipo, ResultadoBusqueda::Coincide);

    e = EstadoBusqueda();
    e.TextoBuscado = QStringLiteral("ebro");
    // A missing file gives Fallo with NoEncontrado and leaves the state at 1,1,1.
    const ResultadoBusqueda falta = BuscarSiguiente(e, Ruta(QStringLiteral("Tajo.prg")), 0, {});
    QCOMPARE(falta.tipo, ResultadoBusqueda::Fallo);
    QCOMPARE(falta.error, ErrorArchivo::NoEncontrado);
    QCOMPARE(Donde(e), (Posicion{1, 1, 1}));

    // dir_ comes from CarpetaPrueba. A folder named like a test cannot be read as one, so this
    // must also fail, with any nonzero error.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Duero.prg")));
    const ResultadoBusqueda carpeta = BuscarSiguiente(e, Ruta(QStringLiteral("Duero.prg")), 0, {});
    QCOMPARE(carpeta.tipo, ResultadoBusqueda::Fallo);
    QVERIFY(carpeta.error != 0);
}

void TstBusqueda::camposComoEnPantalla()
{
    // Trailing blanks go, leading ones and line breaks stay; and the way back is the same record.
    RegPregunta r = RegPregunta::DesdeBytes(
        Reg(QStringLiteral("  Sangría  "), QStringLiteral("a\nb "), {}, {}, {}, QStringLiteral("fin"))
            .ABytes());
    // CamposDe gives the six fields indexed from 0 in field order. A field left empty comes back
    // as an empty string.
    const CamposPregunta c = CamposDe(r);
    QCOMPARE(c[0], QStringLiteral("  Sangría"));
    QCOMPARE(c[1], QStringLiteral("a\nb"));
    QCOMPARE(c[2], QString());
    QCOMPARE(c[5], QStringLiteral("fin"));
    // RegistroDe turns the screen fields back into the same bytes as the record they came from.
    QCOMPARE(RegistroDe(c).ABytes(), r.ABytes());
}

void TstBusqueda::filtroNuncaDescartaUnaCoincidencia()
{
    // Fields with the letters whose case pairs lie apart in the code page, a sign that folds to a
    // letter outside it, undefined bytes, line breaks and a field full to its last byte.
    QByteArray lleno(RegPregunta::LongCampo, 'x');
    // The full field ends in "FIN" plus one more byte, so its last character fills the field's
    // final byte.
    lleno.replace(RegPregunta::LongCampo - 4, 4, "FIN\xD1");
    const QList<QByteArray> campos = {
        "\x8A\x9A \x8C\x9C \x8E\x9E \x9F\xFF \xB5m \xC0\xE0\xD1\xF1 \xDF\x80",
        "Una l\xEDnea\r\nY otra\rsuelta\nsin CR",
        "con \x81 y \x8D raros\tTab",
        "  blancos delante y detr\xE1s   ",
        lleno,
    };
    const auto variantes = [](const QString &t) {
        return QStringList{t, t.toUpper(), t.toLower(), t.toCaseFolded()};
    };
    int descartados = 0;
    for (const QByteArray &bytes : campos) {
        // The field is padded with blanks to LongCampo and the rest of the record to LongRegistro,
        // so the filter sees a whole record with this field at index 0.
        QByteArray registro = bytes.leftJustified(RegPregunta::LongCampo, ' ');
        registro += QByteArray(RegPregunta::LongRegistro - RegPregunta::LongCampo, ' ');
        const QString texto = CampoDeRegistro(registro.constData(), 0);
        QStringList agujas = {QStringLiteral("μ"), QStringLiteral("zz"), QStringLiteral("FIN "),
                              QStringLiteral("s\n")};
        // Every substring of 1 to 4 characters is tried, as is and in upper, lower and case-folded
        // forms, so every case form of each letter is used as a needle.
        for (qsizetype i = 0; i < texto.size(); ++i) {
            for (qsizetype n = 1; n <= 4 && i + n <= texto.size(); ++n)
                agujas += variantes(texto.mid(i, n));
        }
        for (const QString &aguja : agujas) {
            for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                const bool esta = texto.contains(aguja, cs);
                // The filter may let through a field without the needle, but it must never reject
                // one that has it. A false puede with a true esta fails, and the message shows
                // both texts.
                const bool puede = FiltroCampos(aguja, cs).PuedeContener(registro.constData(), 0);
                QVERIFY2(puede || !esta, qPrintable(QStringLiteral("\"%1\" en \"%2\"").arg(aguja, texto)));
                descartados += puede ? 0 : 1;
            }
        }
    }
    // It does rule fields out, which is what it is for.
    QVERIFY(descartados > 100);

    // The sign µ is the Greek letter when case does not matter, as on screen.
    const QByteArray micro = QByteArray("5 \xB5m").leftJustified(RegPregunta::LongRegistro, ' ');
    QVERIFY(FiltroCampos(QStringLiteral("Μ"), Qt::CaseInsensitive).PuedeContener(micro.constData(), 0));
    // The sign is the third character of "5 µm", so the search reports 3.
    QCOMPARE(BuscarEnTexto(CampoDeRegistro(micro.constData(), 0), QStringLiteral("Μ"), 1), 3);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(TstBusqueda)
#include "tst_busqueda.moc"
