// GIFT, Aiken and Moodle XML: round trips of Tests, the syntax of each format, the files that
// must be refused, and the import writing through the checked save.
#include "carpetaprueba.h"
#include "limitearchivo.h"

#include "catalogo.h"
#include "edicion.h"
#include "historialpreguntas.h"
#include "importacionmoodle.h"
#include "moodle.h"
#include "win1252.h"

#include <QElapsedTimer>
#include <QtTest>

#include <initializer_list>

using namespace Qt::StringLiterals;

// Tests how questions move between a Test's fixed-size records and the GIFT, Aiken and Moodle XML
// formats. Writers such as EscribirMoodle produce file bytes, and LeerArchivoMoodle turns bytes
// back into a LecturaMoodle: the imported records with their line, title and warnings, plus the
// skipped blocks with line and reason. Helpers in the anonymous namespace build records, byte
// files and histories, and Motivos flattens skipped blocks into "line:reason" text for comparison.
// Most slots are data-driven, each _data slot filling the table its twin runs over. The last group
// writes real Test and history files in a scratch folder, sometimes under a file-size cap, and
// checks what is left on disk; the two metatype declarations let FormatoMoodle and MotivoOmision
// serve as table columns.
Q_DECLARE_METATYPE(FormatoMoodle)
Q_DECLARE_METATYPE(MotivoOmision)

namespace {

// Builds a record from its six fields in the order question, right answer, three wrong answers and
// explanation. The explanation may be left out and is then an empty string, just as an unused
// wrong answer passed as QString() is.
RegPregunta Reg(const QString &p, const QString &v, const QString &f1, const QString &f2, const QString &f3,
                const QString &e = QString())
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

// A field as full as a record allows: 598 characters and one line break (two bytes on disk).
QString Lleno(const QString &final)
{
    // The base is "Ñandú " (6 characters), 300 letters and one line break: 307 characters in all,
    // 306 of them not the break.
    const QString base = QStringLiteral("Ñandú ") + QString(300, QLatin1Char('a')) + QStringLiteral("\n");
    // The run of z's is 600 − 2 − 306 − the ending's length, so every result has 598 characters
    // besides the break whatever the ending. For example, the ending "¿fin?" gives 287 z's.
    return base + QString(600 - 2 - (base.size() - 1) - final.size(), QLatin1Char('z')) + final;
}

// Every round trip sends out these records and expects them back unchanged, field by field and
// byte by byte. The third has only two wrong answers, so its reading must carry exactly one
// warning.
QList<RegPregunta> TestDeIda()
{
    return {
        Reg(QStringLiteral("¿Qué año comenzó la Guerra Civil española?"), QStringLiteral("1936"),
            QStringLiteral("1939"), QStringLiteral("1931"), QStringLiteral("1923"),
            QStringLiteral("El 18 de julio de 1936.\nDuró casi tres años.")),
        // Every character GIFT escapes, HTML's own, apostrophes and runs of blanks.
        Reg(QStringLiteral("Símbolos: ~ = # { } : \\ < > & % y 'comillas' ¿eh? ¡sí!"),
            QStringLiteral("a=b ~c #d"), QStringLiteral("{llaves}"),
            QStringLiteral("dos  espacios\ty tabulador"), QStringLiteral("::no es título::"),
            QStringLiteral("Línea 1\n\nLínea 3 tras una vacía")),
        Reg(QStringLiteral("Solo dos falsas: €, ñ, ü, « »"), QStringLiteral("Verdadera"),
            QStringLiteral("Falsa uno"), QStringLiteral("Falsa dos"), QString()),
        Reg(Lleno(QStringLiteral("¿fin?")), Lleno(QStringLiteral("sí")), Lleno(QStringLiteral("no")),
            Lleno(QStringLiteral("quizá")), Lleno(QStringLiteral("nunca")), Lleno(QStringLiteral("porque"))),
        // Answers and explanation that begin as a format mark or a weight does.
        Reg(QStringLiteral("Marcas al principio"), QStringLiteral("[markdown]**sí**"),
            QStringLiteral("[html]<b>no</b>"), QStringLiteral("[plain] tal"), QStringLiteral("%50 nunca"),
            QStringLiteral("[moodle]porque")),
    };
}

// The name's extension takes part in choosing the reader. enDestino is how many questions the
// receiving Test already holds, which caps how many can be imported: with 240, masDe250Preguntas
// gets 10.
LecturaMoodle Leer(const QString &nombre, const QByteArray &datos, int enDestino = 0)
{
    return LeerArchivoMoodle(nombre, datos, enDestino);
}

// Each C string is read as UTF-8, so the accented literals of this source arrive as written. It
// gives the expected-field lists a short spelling.
QStringList L(std::initializer_list<const char *> textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// The text is wrapped as bytes with no conversion. The copy stops at the first zero byte, so a row
// built this way cannot hold one.
QByteArray Gift(const char *texto)
{
    return QByteArray(texto);
}

// Each skipped block is printed as its line and its reason's integer value, with one space between
// entries. With nothing skipped the result is empty, and it compares equal to the QString() the
// data rows give for that case. Only the entries kept in omitidas appear, and masDe250Preguntas
// shows that list is capped.
QString Motivos(const LecturaMoodle &l)
{
    QStringList s;
    for (const Omitida &o : l.omitidas)
        s << QStringLiteral("%1:%2").arg(o.linea).arg(int(o.motivo));
    return s.join(QLatin1Char(' '));
}

// A Moodle XML file of one multiple-choice question whose text is `texto` inside <text>.
QByteArray XmlCon(const QByteArray &texto, const QByteArray &declaracion = "<?xml version=\"1.0\"?>")
{
    // The question has one right and one wrong answer, so rows built on this helper expect the
    // missing-wrong-answers warning. The declaration argument is replaced to test declared
    // encodings.
    return declaracion + "\n<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>" +
           texto +
           "</text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
           "<answer fraction=\"0\"><text>b</text></answer></question></quiz>\n";
}

// A history in which each of the first `n` questions was asked and failed once.
QByteArray HistorialFallado(int n)
{
    // Every entry is stamped with one fixed moment. Two calls with the same n therefore give
    // identical bytes, and a test can compare a whole history file with HistorialFallado(k).
    HistorialPreguntas h;
    for (int k = 0; k < n; ++k)
        AnotarRespuesta(h, {k, false}, QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    return EscribirHistorialPreguntas(h);
}

}  // namespace

// The tests that write files take their scratch folder, dir_, and the helpers NuevaCarpeta,
// Escribir, Contenido, Entradas and Ruta from the private CarpetaPrueba base.
class TstInteropMoodle : public QObject, private CarpetaPrueba {
    Q_OBJECT
private slots:
    // QtTest runs each slot whose name has a matching _data slot once for every row that slot
    // adds.
    void idaYVuelta_data();
    void idaYVuelta();
    void vaciasYSinRespuestaNoSeExportan();
    void aikenPierdeExplicacionYSaltos();
    void aikenNoEscribeLoQueMoodleLeeMal();

    void gift_data();
    void gift();
    void giftNumerosDeLinea();
    void aiken_data();
    void aiken();
    void aikenConErrores();
    void deteccion_data();
    void deteccion();

    void moodleXml_data();
    void moodleXml();
    void htmlATexto_data();
    void htmlATexto();
    void markdownATexto_data();
    void markdownATexto();
    void contenidoPerdido_data();
    void contenidoPerdido();
    void entradasLargasEnTiempoLineal_data();
    void entradasLargasEnTiempoLineal();
    void xmlProfundo();

    void archivosRechazados_data();
    void archivosRechazados();
    void archivoDe50MB();
    void masDe250Preguntas();
    void textosQueUnTestNoGuarda();

    void anadirATest();
    void anadirCortaElHistorialViejo();
    void anadirRespetaElLimite();
    void importacionFallidaDejaElTest();
    void testNuevo();
};

void TstInteropMoodle::idaYVuelta_data()
{
    // The column can hold FormatoMoodle only because of the Q_DECLARE_METATYPE at the top.
    QTest::addColumn<FormatoMoodle>("formato");
    QTest::newRow("gift") << FormatoMoodle::Gift;
    QTest::newRow("xml") << FormatoMoodle::Xml;
}

void TstInteropMoodle::idaYVuelta()
{
    QFETCH(FormatoMoodle, formato);
    const QList<RegPregunta> ida = TestDeIda();
    QList<int> omitidas;
    // The title is passed as the category. For these five records the list of positions that could
    // not be exported must stay empty.
    const QByteArray archivo = EscribirMoodle(formato, QStringLiteral("Historia de España"), ida, &omitidas);
    QVERIFY(omitidas.isEmpty());
    // The file name gets the format's own extension, so detection cannot hand the bytes to another
    // reader.
    const LecturaMoodle l = Leer(QStringLiteral("x.") + ExtensionMoodle(formato), archivo);
    QVERIFY2(l.leido, qPrintable(QString::number(l.textoError) + l.detalleError));
    QCOMPARE(l.formato, formato);
    QCOMPARE(l.NumOmitidas(), 0);
    QCOMPARE(l.preguntas.size(), ida.size());
    for (int k = 0; k < ida.size(); ++k) {
        const RegPregunta &vuelta = l.preguntas.at(k).registro;
        for (int c = 0; c < RegPregunta::NumCampos; ++c)
            QCOMPARE(vuelta.Campo(c), ida.at(k).Campo(c));
        // Stored again, the record is the one the Test had.
        QCOMPARE(vuelta.ABytes(), ida.at(k).ABytes());
    }
    // The first record has all three wrong answers and gets no warnings, while record 2 has two
    // and gets exactly the missing-wrong-answers warning.
    QVERIFY(l.preguntas.at(0).avisos.isEmpty());
    QCOMPARE(l.preguntas.at(2).avisos, QStringList{CargarTexto(TextoAvisoFaltanFalsas)});
    // Only for GIFT does the test check that the title is written first, as a $CATEGORY line.
    if (formato == FormatoMoodle::Gift)
        QVERIFY(archivo.startsWith("$CATEGORY: Historia de España\n"));
}

void TstInteropMoodle::vaciasYSinRespuestaNoSeExportan()
{
    // The blank record, the one with no wrong answer and the one whose right answer is only blanks
    // are each unfit for export.
    const QList<RegPregunta> t = {
        RegPregunta(),   // a new Test's blank question
        Reg(QStringLiteral("Sin falsas"), QStringLiteral("V"), QString(), QString(), QString()),
        Reg(QStringLiteral("Bien"), QStringLiteral("V"), QStringLiteral("F"), QString(), QString()),
        Reg(QStringLiteral("Sin verdadera"), QStringLiteral("   "), QStringLiteral("F"), QString(), QString()),
    };
    for (const FormatoMoodle f : {FormatoMoodle::Gift, FormatoMoodle::Aiken, FormatoMoodle::Xml}) {
        QList<int> omitidas;
        const QByteArray b = EscribirMoodle(f, QStringLiteral("T"), t, &omitidas);
        // Positions are counted from 1. The same three records (1, 2 and 4) are left out in every
        // format, so reading back finds only "Bien".
        QCOMPARE(omitidas, (QList<int>{1, 2, 4}));
        const LecturaMoodle l = Leer(QStringLiteral("t.") + ExtensionMoodle(f), b);
        QCOMPARE(l.preguntas.size(), 1);
        QCOMPARE(l.preguntas.at(0).registro.Pregunta, QStringLiteral("Bien"));
    }
}

void TstInteropMoodle::aikenPierdeExplicacionYSaltos()
{
    const QList<RegPregunta> ida = TestDeIda();
    // Passing nullptr means no list of skipped positions is wanted.
    const QByteArray b = EscribirAiken(ida, nullptr);
    // The right answer does not always sit under the same letter.
    QVERIFY(b.contains("ANSWER: A\n"));
    // Both letters must occur, so the writer places the right answer under more than one letter
    // across these five records.
    QVERIFY(b.contains("ANSWER: B\n"));
    const LecturaMoodle l = Leer(QStringLiteral("t.txt"), b);
    QCOMPARE(l.formato, FormatoMoodle::Aiken);
    QCOMPARE(l.preguntas.size(), ida.size());
    for (int k = 0; k < ida.size(); ++k) {
        // Only the first five fields travel through Aiken. Any line break in them comes back as
        // one space, as the replace on the expected text shows, and the explanation always comes
        // back empty.
        for (int c = 0; c < 5; ++c) {
            QString esperado = ida.at(k).Campo(c);
            esperado.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QCOMPARE(l.preguntas.at(k).registro.Campo(c), esperado);
        }
        QVERIFY(l.preguntas.at(k).registro.Explicacion.isEmpty());
    }
}

void TstInteropMoodle::aikenNoEscribeLoQueMoodleLeeMal()
{
    // The platform reads the first three as an option or an answer line and passes over the
    // fourth: their lines would be lost or fall on the next question.
    const QList<RegPregunta> t = {
        Reg(QStringLiteral("D. Quijote fue escrito por"), QStringLiteral("Cervantes"), QStringLiteral("Lope"),
            {}, {}),
        Reg(QStringLiteral("S.\nXVI: ¿qué siglo?"), QStringLiteral("El dieciséis"),
            QStringLiteral("El quince"), {}, {}),
        Reg(QStringLiteral("Answer: b) es la buena"), QStringLiteral("Sí"), QStringLiteral("No"), {}, {}),
        Reg(QStringLiteral(" x "), QStringLiteral("Sí"), QStringLiteral("No"), {}, {}),
        Reg(QStringLiteral("E.coli es una bacteria"), QStringLiteral("Sí"), QStringLiteral("No"), {}, {}),
        Reg(QStringLiteral("d. minúscula y «A.» dentro"), QStringLiteral("Sí"), QStringLiteral("No"), {}, {}),
        Reg(QStringLiteral("Sin falsas"), QStringLiteral("Sí"), {}, {}, {}),
    };
    // Two lists come back. omitidas holds the record with no wrong answer (7). otrosFormatos holds
    // records 1 to 5, whose text Aiken would not read back correctly; those are left out of the
    // file rather than written.
    QList<int> omitidas;
    QList<int> otrosFormatos;
    const QByteArray b =
        EscribirMoodle(FormatoMoodle::Aiken, QStringLiteral("T"), t, &omitidas, &otrosFormatos);
    QCOMPARE(omitidas, QList<int>{7});
    QCOMPARE(otrosFormatos, (QList<int>{1, 2, 3, 4, 5}));
    // Reading the output finds only record 6 and no skipped block, so none of the left-out lines
    // reached the file as a broken block.
    const LecturaMoodle l = Leer(QStringLiteral("t.txt"), b);
    QCOMPARE(l.NumOmitidas(), 0);
    QCOMPARE(l.preguntas.size(), 1);
    QCOMPARE(l.preguntas.at(0).registro.Pregunta, t.at(5).Pregunta);
    // GIFT keeps them all.
    QList<int> ningunaGift;
    // The same records in GIFT lose only record 7, the one with no wrong answer, and keep the six
    // others.
    const LecturaMoodle g =
        Leer(QStringLiteral("t.gift"), EscribirGift(QStringLiteral("T"), t, &ningunaGift));
    QCOMPARE(g.preguntas.size(), 6);
}

void TstInteropMoodle::gift_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QStringList>("campos");   // the first question imported; empty: none
    QTest::addColumn<QString>("omitidas");     // "line:reason" of the skipped ones
    QTest::addColumn<QStringList>("avisos");

    const QString tres = CargarTexto(TextoAvisoTresFalsas);
    const QString faltan = CargarTexto(TextoAvisoFaltanFalsas);
    const QString comentarios = CargarTexto(TextoAvisoComentarios);
    const QString comillas = CargarTexto(TextoAvisoComillas);
    // Rows list only the fields up to the last one that is not empty. The lambda pads the list to
    // six so the slot can compare every field.
    auto campos = [](std::initializer_list<const char *> textos) {
        QStringList l = L(textos);
        while (l.size() < 6)
            l << QString();
        return l;
    };
    // The reasons are turned into the integer strings Motivos prints, so the expected texts can be
    // built as "1:" plus a reason.
    const QString mc = QString::number(int(MotivoOmision::NoEsOpcionMultiple));
    const QString una = QString::number(int(MotivoOmision::NoUnaCorrecta));
    const QString mal = QString::number(int(MotivoOmision::Malformada));
    const QString varias = QString::number(int(MotivoOmision::VariasRespuestas));
    const QString ajeno = QString::number(int(MotivoOmision::NoWin1252));
    const QString imagenes = CargarTexto(TextoAvisoImagenes);

    QTest::newRow("básica") << Gift("¿Capital de España?{=Madrid ~Barcelona ~Sevilla ~Bilbao}")
                            << campos({"¿Capital de España?", "Madrid", "Barcelona", "Sevilla", "Bilbao"}) << QString()
                            << QStringList();
    // The comments, the category line and the title are dropped, and the title does not enter the
    // question text. A brace on its own line still opens the answers.
    QTest::newRow("título, comentario y categoría")
        << Gift("// un comentario\n$CATEGORY: Geografía/Europa\n\n::Cap 1:: Capital de Francia {\n"
                "// otro\n=París\n~Lyon\n~Niza\n~Lille\n}")
        << campos({"Capital de Francia", "París", "Lyon", "Niza", "Lille"}) << QString() << QStringList();
    // In GIFT, "\n" inside the text is a line break and a backslash escapes each of the other
    // marks. The expected fields show each escape undone.
    QTest::newRow("escapes") << Gift("a\\{b\\} c\\=d e\\~f g\\#h i\\:j k\\\\l\\nm{=x\\=y ~\\{z\\} ~p\\#q ~r\\:s}")
                             << campos({"a{b} c=d e~f g#h i:j k\\l\nm", "x=y", "{z}", "p#q", "r:s"}) << QString()
                             << QStringList();
    QTest::newRow("varias líneas") << Gift("Primera línea\nsegunda línea\n{\n  =sí\n  ~no\n  ~tal vez\n  ~nunca\n}")
                                   << campos({"Primera línea\nsegunda línea", "sí", "no", "tal vez", "nunca"}) << QString()
                                   << QStringList();
    // A "#" after an answer gives that answer's own feedback, which a record cannot keep, so the
    // comments warning appears. "####" starts the general feedback, which becomes the explanation.
    QTest::newRow("explicación y comentarios") << Gift("P{=a#bien ~b#mal ~c ~d####Porque a.}")
                                               << campos({"P", "a", "b", "c", "d", "Porque a."}) << QString()
                                               << QStringList{comentarios};
    // Wrong answers past the third are dropped, the first three kept, and a warning says so.
    QTest::newRow("cinco falsas") << Gift("P{=a ~b ~c ~d ~e ~f}") << campos({"P", "a", "b", "c", "d"}) << QString()
                                  << QStringList{tres};
    QTest::newRow("una falsa") << Gift("P{=a ~b}") << campos({"P", "a", "b"}) << QString() << QStringList{faltan};
    // A negative weight on a "~" answer still leaves it wrong, and the next row shows an explicit
    // "=%100%" is still the right answer.
    QTest::newRow("falsa con penalización") << Gift("P{=a ~%-50%b ~c ~d}") << campos({"P", "a", "b", "c", "d"})
                                            << QString() << QStringList();
    QTest::newRow("=%100% es la correcta") << Gift("P{=%100%a ~b ~c ~d}") << campos({"P", "a", "b", "c", "d"})
                                           << QString() << QStringList();
    // When the answers sit in mid-sentence, a blank of five underscores takes the place of the
    // braces in the question.
    QTest::newRow("palabra que falta") << Gift("Colón llegó {=en 1492 ~en 1942 ~en 1500 ~en 1392} a América.")
                                       << campos({"Colón llegó _____ a América.", "en 1492", "en 1942", "en 1500",
                                                  "en 1392"})
                                       << QString() << QStringList();
    // With [html], entities are decoded and tags dropped, and two paragraphs become two lines. The
    // <i> in the answer goes as well.
    QTest::newRow("[html]") << Gift("[html]<p>La <b>capital</b> &aacute;rabe&nbsp;&lt;x&gt;</p><p>otra</p>"
                                    "{=<i>Rabat</i> ~Tánger ~Fez ~Agadir}")
                            << campos({"La capital árabe <x>\notra", "Rabat", "Tánger", "Fez", "Agadir"}) << QString()
                            << QStringList();
    QTest::newRow("[markdown]") << Gift("[markdown]Una **negrita** y *cursiva*{=a ~b ~c ~d}")
                                << campos({"Una negrita y cursiva", "a", "b", "c", "d"}) << QString() << QStringList();
    // [plain] keeps tags as literal text.
    QTest::newRow("[plain]") << Gift("[plain]<b>tal cual</b>{=a ~b ~c ~d}")
                             << campos({"<b>tal cual</b>", "a", "b", "c", "d"}) << QString() << QStringList();
    // A leading byte-order mark and CR LF endings give the same fields as the basic row.
    QTest::newRow("BOM y CR LF") << Gift("\xEF\xBB\xBFP\r\n{=a\r\n~b\r\n~c\r\n~d}\r\n")
                                 << campos({"P", "a", "b", "c", "d"}) << QString() << QStringList();
    // Double quotes are turned into apostrophes, with a warning, in both the question and the
    // answer.
    QTest::newRow("comillas dobles") << Gift("Dijo \"hola\"{=\"a\" ~b ~c ~d}")
                                     << campos({"Dijo 'hola'", "'a'", "b", "c", "d"}) << QString() << QStringList{comillas};
    // Two blocks apart by a blank line are each skipped and reported at their own first line, 1
    // and 3.
    QTest::newRow("verdadero o falso") << Gift("P{T}\n\nQ{FALSE#no}") << QStringList() << u"1:"_s + mc + u" 3:"_s + mc
                                       << QStringList();
    QTest::newRow("respuesta corta") << Gift("P{=a =b}") << QStringList() << u"1:"_s + mc << QStringList();
    QTest::newRow("numérica") << Gift("P{#1822:5}") << QStringList() << u"1:"_s + mc << QStringList();
    QTest::newRow("ensayo") << Gift("P{}") << QStringList() << u"1:"_s + mc << QStringList();
    QTest::newRow("emparejar") << Gift("P{=a->1 =b->2}") << QStringList() << u"1:"_s + mc << QStringList();
    QTest::newRow("descripción") << Gift("Solo texto") << QStringList() << u"1:"_s + mc << QStringList();
    // With no "=" answer the platform lets the student mark several: multiple response.
    QTest::newRow("porcentaje parcial")
        << Gift("P{~%50%a ~%50%b ~c}") << QStringList() << u"1:"_s + varias << QStringList();
    // A "~" answer weighted 100% still does not make the question single-answer when no "=" answer
    // exists.
    QTest::newRow("respuesta múltiple con un 100%")
        << Gift("P{~%100%yellow ~%-50%red ~%-50%blue}") << QStringList() << u"1:"_s + varias << QStringList();
    // Two "=" answers, or an "=" with a partial weight (next rows), are refused as not one right
    // answer. That differs from no "=" at all, which the "ninguna correcta" row counts as multiple
    // response.
    QTest::newRow("dos correctas") << Gift("P{=a =b ~c}") << QStringList() << u"1:"_s + una << QStringList();
    QTest::newRow("ninguna correcta")
        << Gift("P{~a ~b ~c}") << QStringList() << u"1:"_s + varias << QStringList();
    QTest::newRow("= parcial") << Gift("P{=%50%a ~b ~c}") << QStringList() << u"1:"_s + una << QStringList();
    // Text without a mark is in the platform's own format: HTML whose line breaks are breaks.
    QTest::newRow("sin marca es HTML")
        << Gift("Caña &amp; <b>azúcar</b>\nsegunda&nbsp;&nbsp;línea &le{=&lt;a&gt; ~b &frac12;}")
        << campos({"Caña & azúcar\nsegunda  línea &le", "<a>", "b ½"}) << QString() << QStringList{faltan};
    // [moodle] turns <br> into a line break. "\#" is the GIFT escape for the "#" inside a numeric
    // character reference.
    QTest::newRow("[moodle]") << Gift("[moodle]x <i>y</i><br>z{=&euro; ~&\\#150;}")
                              << campos({"x y\nz", "€", "–"}) << QString() << QStringList{faltan};
    // The character the entity names cannot be kept in a record's character set. The whole
    // question is skipped rather than altered.
    QTest::newRow("entidad que un Test no guarda")
        << Gift("[html]El &pi; vale{=3,14 ~3}") << QStringList() << u"1:"_s + ajeno << QStringList();
    // The image is removed from the text with a warning, and the blanks on either side of it
    // collapse to one.
    QTest::newRow("imagen") << Gift("[html]Mira <img src=\"@@PLUGINFILE@@/a.png\"> esto{=a ~b}")
                            << campos({"Mira esto", "a", "b"}) << QString() << QStringList{faltan, imagenes};
    // A "~" followed by nothing is no wrong answer, so the question has none.
    QTest::newRow("sin falsas") << Gift("P{=a ~}") << QStringList()
                                << u"1:"_s + QString::number(int(MotivoOmision::SinFalsas)) << QStringList();
    // A wrong answer of control characters only is no wrong answer once they are removed.
    QTest::newRow("falsas sin texto") << Gift("P{=a ~\x02\x02}") << QStringList()
                                      << u"1:"_s + QString::number(int(MotivoOmision::SinFalsas)) << QStringList();
    QTest::newRow("llave sin cerrar") << Gift("P{=a ~b ~c\n\nQ{=a ~b}") << campos({"Q", "a", "b"}) << u"1:"_s + mal
                                      << QStringList{faltan};
    // An unclosed title, a second answer block and a weight that is not a number each make the
    // block malformed.
    QTest::newRow("título sin cerrar") << Gift("::T P{=a ~b}") << QStringList() << u"1:"_s + mal << QStringList();
    QTest::newRow("llave de más") << Gift("P{=a ~b} y {=c ~d}") << QStringList() << u"1:"_s + mal << QStringList();
    QTest::newRow("peso mal escrito") << Gift("P{=a ~%x%b}") << QStringList() << u"1:"_s + mal << QStringList();
}

void TstInteropMoodle::gift()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QStringList, campos);
    QFETCH(QString, omitidas);
    QFETCH(QStringList, avisos);
    const LecturaMoodle l = Leer(QStringLiteral("p.gift"), archivo);
    // Every GIFT row is read successfully as a file; faults only ever skip single blocks.
    QVERIFY(l.leido);
    QCOMPARE(Motivos(l), omitidas);
    // A row with no expected fields expects nothing imported at all.
    QCOMPARE(l.preguntas.isEmpty(), campos.isEmpty());
    if (campos.isEmpty())
        return;
    QCOMPARE(l.preguntas.size(), 1);
    for (int c = 0; c < RegPregunta::NumCampos; ++c)
        QCOMPARE(l.preguntas.at(0).registro.Campo(c), campos.at(c));
    QCOMPARE(l.preguntas.at(0).avisos, avisos);
}

void TstInteropMoodle::giftNumerosDeLinea()
{
    // Line by line: a comment on 1, a blank on 2, P1 on 3, blanks on 4 and 5, the true/false P2 on
    // 6 and 7, a blank on 8, and on 9 P3, whose brace never closes.
    const QByteArray b = "// cabecera\n\n::A::P1{=a ~b ~c ~d}\n\n\nP2\ncon dos líneas{T}\n\n::C::P3{=a ~b ~c\n";
    const LecturaMoodle l = Leer(QStringLiteral("p.gift"), b);
    QCOMPARE(l.preguntas.size(), 1);
    // A question's line is where its block starts, and its title is stored without the colons.
    QCOMPARE(l.preguntas.at(0).linea, 3);
    QCOMPARE(l.preguntas.at(0).titulo, QStringLiteral("A"));
    QCOMPARE(Motivos(l), QStringLiteral("6:%1 9:%2")
                             .arg(int(MotivoOmision::NoEsOpcionMultiple))
                             .arg(int(MotivoOmision::Malformada)));
    QCOMPARE(l.omitidas.at(1).titulo, QStringLiteral("C"));
}

void TstInteropMoodle::aiken_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<int>("importadas");
    QTest::addColumn<QString>("omitidas");
    QTest::addColumn<QStringList>("primera");
    const QString mal = QString::number(int(MotivoOmision::Malformada));

    // Option letters may end in "." or ")". The right option becomes the answer and the others the
    // wrong answers in file order; the lowercase "answer: a" is also accepted.
    QTest::newRow("puntos y paréntesis")
        << QByteArray("¿Río más largo de España?\nA. Ebro\nB) Tajo\nC. Duero\nD) Guadalquivir\nANSWER: B\n\n"
                      "Segunda\nA. x\nB. y\nanswer: a\n")
        << 2 << QString() << L({"¿Río más largo de España?", "Tajo", "Ebro", "Duero", "Guadalquivir", ""});
    QTest::newRow("enunciado de dos líneas") << QByteArray("Línea 1\nLínea 2\nA. a\nB. b\nANSWER: A")
                                             << 1 << QString() << L({"Línea 1\nLínea 2", "a", "b", "", "", ""});
    // With five options and E right, the wrong answers are the first three of the rest, so "d" is
    // lost.
    QTest::newRow("cinco opciones") << QByteArray("P\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: E\n") << 1 << QString()
                                    << L({"P", "e", "a", "b", "c", ""});
    // A blank line ends the broken question: the next one is read.
    QTest::newRow("falta ANSWER") << QByteArray("P\nA. a\nB. b\n\nQ\nA. c\nB. d\nANSWER: A\n") << 1
                                  << u"1:"_s + mal << L({"Q", "c", "d", "", "", ""});
    // The answer line may repeat the option's text after its letter.
    QTest::newRow("ANSWER con el texto") << QByteArray("P\nA) Roma\nB) París\nANSWER: B) París\n") << 1
                                         << QString() << L({"P", "París", "Roma", "", "", ""});
    QTest::newRow("opciones sin blanco")
        << QByteArray("P\nA)uno\nB.dos\nANSWER:A\n") << 1 << QString() << L({"P", "uno", "dos", "", "", ""});
    // An answer line that is not a single letter, or that names a letter no option has (next row),
    // makes the block malformed; Q after the blank line is still read.
    QTest::newRow("ANSWER que no es letra sola")
        << QByteArray("P\nA. a\nB. b\nANSWER: Bogotá\n\nQ\nA. c\nB. d\nANSWER: B\n") << 1 << u"1:"_s + mal
        << L({"Q", "d", "c", "", "", ""});
    QTest::newRow("letra que no está") << QByteArray("P\nA. a\nB. b\nANSWER: C\n\nQ\nA. q\nB. r\nANSWER: B\n") << 1
                                       << u"1:"_s + mal << L({"Q", "r", "q", "", "", ""});
    QTest::newRow("sin opciones") << QByteArray("P\nANSWER: A\n") << 0 << u"1:"_s + mal << QStringList();
    // A line after the options that is neither an option nor the answer line breaks the block.
    QTest::newRow("texto tras las opciones") << QByteArray("P\nA. a\nB. b\nsuelto\nANSWER: A\n") << 0 << u"1:"_s + mal
                                             << QStringList();
    // A letter used by two options also breaks the block.
    QTest::newRow("opción repetida") << QByteArray("P\nA. a\nA. b\nANSWER: A\n") << 0 << u"1:"_s + mal
                                     << QStringList();
}

void TstInteropMoodle::aiken()
{
    QFETCH(QByteArray, archivo);
    QFETCH(int, importadas);
    QFETCH(QString, omitidas);
    QFETCH(QStringList, primera);
    const LecturaMoodle l = Leer(QStringLiteral("a.txt"), archivo);
    QCOMPARE(l.formato, FormatoMoodle::Aiken);
    QCOMPARE(Motivos(l), omitidas);
    QCOMPARE(l.preguntas.size(), importadas);
    if (importadas == 0)
        return;
    // The first whole question: a malformed block before it starts again at the next question.
    const RegPregunta &r = l.preguntas.constLast().registro;
    // With two questions the expected fields are those of the first. Otherwise they are those of
    // the last, which in the rows with one import and a broken block before it is the good
    // question.
    if (importadas == 2) {
        const RegPregunta &p = l.preguntas.constFirst().registro;
        for (int c = 0; c < 6; ++c)
            QCOMPARE(p.Campo(c), primera.at(c));
        return;
    }
    for (int c = 0; c < 6; ++c)
        QCOMPARE(r.Campo(c), primera.at(c));
}

void TstInteropMoodle::aikenConErrores()
{
    // The sample file is read from the folder the build names in SABELOTIN_DATOS_PRUEBA.
    QFile f(QStringLiteral(SABELOTIN_DATOS_PRUEBA "/aiken-errores.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const LecturaMoodle l = Leer(QStringLiteral("aiken-errores.txt"), f.readAll());
    QCOMPARE(l.formato, FormatoMoodle::Aiken);
    // Each broken block is listed at its first line with its own reason, and the good ones
    // after it are read whole.
    QStringList omitidas;
    for (const Omitida &o : l.omitidas) {
        QCOMPARE(o.motivo, MotivoOmision::Malformada);
        // detalle holds a short code such as "no-options", and TextoDefecto must give a nonzero
        // result for every code reported.
        QVERIFY2(TextoDefecto(o.detalle) != 0, qPrintable(o.detalle));
        omitidas << QStringLiteral("%1:%2").arg(o.linea).arg(o.detalle);
    }
    // Each broken block is reported at its first line. The same code may appear more than once, as
    // "no-options" does at 22 and 41.
    QCOMPARE(omitidas,
             QStringList({u"7:no-answer-line"_s, u"17:answer-not-an-option"_s, u"22:no-options"_s,
                          u"24:repeated-option"_s, u"29:text-after-options"_s, u"41:no-options"_s}));
    QStringList leidas;
    for (const Importable &i : l.preguntas)
        leidas << QStringLiteral("%1:%2|%3").arg(i.linea).arg(i.registro.Pregunta, i.registro.Verdadera);
    QCOMPARE(leidas, QStringList({u"1:¿Cuál es la capital de Francia?|París"_s,
                                  u"11:¿Cuántos lados tiene un triángulo?|Tres"_s,
                                  u"35:¿Qué planeta es el mayor del sistema solar?|Júpiter"_s,
                                  u"44:¿En qué continente está Egipto?|África"_s}));
    // The wrong answers of the second good question keep the order of its options.
    QCOMPARE(l.preguntas.at(1).registro.Falsa2, QStringLiteral("Cuatro"));
}

void TstInteropMoodle::deteccion_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<FormatoMoodle>("formato");
    // An explicit .gift extension decides the format even for content that looks like Aiken, and
    // the uppercase form shows letter case does not matter.
    QTest::newRow("gift por extensión") << u"a.GIFT"_s << QByteArray("P\nA. a\nANSWER: A") << FormatoMoodle::Gift;
    QTest::newRow("txt con ANSWER") << u"a.txt"_s << QByteArray("P\nA. a\nANSWER: A") << FormatoMoodle::Aiken;
    // A .txt is judged by its content: an answer line means Aiken, braces mean GIFT, even when the
    // answer line is indented and repeats the option text.
    QTest::newRow("txt GIFT") << u"a.txt"_s << QByteArray("P{=a ~b}") << FormatoMoodle::Gift;
    QTest::newRow("txt con ANSWER y texto")
        << u"a.txt"_s << QByteArray("P\nA) a\n\n  answer: A) a\n") << FormatoMoodle::Aiken;
    // The .xml extension decides even for content that is no XML.
    QTest::newRow("xml por extensión") << u"a.xml"_s << QByteArray("x") << FormatoMoodle::Xml;
    // "<quiz>" at the start of a .txt is not enough to make it XML.
    QTest::newRow("aiken que empieza como xml")
        << u"a.txt"_s << QByteArray("<quiz> en inglés es\nA. examen\nB. queso\nANSWER: A\n") << FormatoMoodle::Aiken;
    // A byte-order mark and blanks before an XML declaration still lead to the XML reader for a
    // .txt.
    QTest::newRow("xml con otro nombre") << u"a.txt"_s << QByteArray("\xEF\xBB\xBF  <?xml version=\"1.0\"?><quiz/>")
                                         << FormatoMoodle::Xml;
}

void TstInteropMoodle::deteccion()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, datos);
    QFETCH(FormatoMoodle, formato);
    QCOMPARE(DetectarFormato(nombre, datos), formato);
}

void TstInteropMoodle::moodleXml_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QString>("omitidas");
    QTest::addColumn<QStringList>("avisos");
    const QString mc = QString::number(int(MotivoOmision::NoEsOpcionMultiple));
    const QString una = QString::number(int(MotivoOmision::NoUnaCorrecta));

    // As a question bank exports it: a category, HTML in CDATA, entities, answer feedback.
    QTest::newRow("banco de preguntas")
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
<!-- question: 0  -->
  <question type="category">
    <category><text>$course$/top/Historia</text></category>
    <info format="moodle_auto_format"><text></text></info>
  </question>
<!-- question: 1234  -->
  <question type="multichoice">
    <name><text>Reyes Católicos</text></name>
    <questiontext format="html">
      <text><![CDATA[<p dir="ltr" style="text-align: left;">¿En qué año se tomó <strong>Granada</strong>?<br></p><p>Elija una.</p>]]></text>
      <file name="mapa.png" path="/" encoding="base64">iVBORw0KGgo=</file>
    </questiontext>
    <generalfeedback format="html">
      <text>&lt;p&gt;En enero de 1492 &amp;amp; no antes.&lt;/p&gt;</text>
    </generalfeedback>
    <defaultgrade>1.0000000</defaultgrade>
    <penalty>0.3333333</penalty>
    <hidden>0</hidden>
    <idnumber></idnumber>
    <single>true</single>
    <shuffleanswers>true</shuffleanswers>
    <answernumbering>abc</answernumbering>
    <correctfeedback format="html"><text>Respuesta correcta</text></correctfeedback>
    <answer fraction="-33.33333" format="html">
      <text><![CDATA[<p>1489</p>]]></text>
      <feedback format="html"><text>Demasiado pronto</text></feedback>
    </answer>
    <answer fraction="100.0000000" format="html">
      <text><![CDATA[<p>1492</p>]]></text>
      <feedback format="html"><text></text></feedback>
    </answer>
    <answer fraction="0" format="plain_text">
      <text>1512 &lt;tarde&gt;</text>
    </answer>
    <tags><tag><text>historia</text></tag></tags>
  </question>
</quiz>
)")
        << L({"¿En qué año se tomó Granada?\nElija una.", "1492", "1489", "1512 <tarde>", "",
              "En enero de 1492 & no antes."})
        << QString()
        << QStringList{CargarTexto(TextoAvisoFaltanFalsas), CargarTexto(TextoAvisoComentarios),
                       CargarTexto(TextoAvisoArchivos)};
    // Questions are skipped at the line where their element starts: truefalse at 2, essay at 4,
    // and at 5 a multichoice with <single>false</single> and split fractions, counted as multiple
    // response. The markdown question is imported with its bold removed.
    QTest::newRow("otros tipos") << QByteArray(R"(<quiz>
<question type="truefalse"><questiontext><text>P</text></questiontext>
<answer fraction="100"><text>true</text></answer><answer fraction="0"><text>false</text></answer></question>
<question type="essay"><questiontext><text>Q</text></questiontext></question>
<question type="multichoice"><questiontext format="plain_text"><text>R</text></questiontext>
<single>false</single>
<answer fraction="50"><text>a</text></answer><answer fraction="50"><text>b</text></answer>
<answer fraction="0"><text>c</text></answer></question>
<question type="multichoice"><questiontext format="markdown"><text>**S**</text></questiontext>
<answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer>
<answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>
</quiz>)") << L({"S", "a", "b", "c", "d", ""})
                                 << u"2:"_s + mc + u" 4:"_s + mc + u" 5:"_s +
                                        QString::number(int(MotivoOmision::VariasRespuestas))
                                 << QStringList();
    // The platform's own format is HTML whose line breaks are breaks; <pre> keeps its blanks.
    QTest::newRow("moodle_auto_format y pre")
        << QByteArray(R"(<quiz><question type="multichoice">
<questiontext format="moodle_auto_format"><text>Línea 1 &amp;amp; &lt;b&gt;negrita&lt;/b&gt; &amp;frac14;
Línea 2</text></questiontext>
<generalfeedback format="html"><text><![CDATA[Así: <pre>x = 1
  y = 2</pre>fin]]></text></generalfeedback>
<answer fraction="100"><text>a &amp;lt; b</text></answer><answer fraction="0"><text>b</text></answer>
</question></quiz>)")
        << L({"Línea 1 & negrita ¼\nLínea 2", "a < b", "b", "", "", "Así:\nx = 1\n  y = 2\nfin"}) << QString()
        << QStringList{CargarTexto(TextoAvisoFaltanFalsas)};
    // The encoding named in the declaration is used to read the text bytes.
    QTest::newRow("ISO-8859-1") << XmlCon("\xBFQu\xE9 a\xF1o?",
                                          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
                                << L({"¿Qué año?", "a", "b", "", "", ""}) << QString()
                                << QStringList{CargarTexto(TextoAvisoFaltanFalsas)};
    // Single quotes in the declaration and a blank before "?>" are accepted as well.
    QTest::newRow("windows-1252") << XmlCon("\x80 \x93s\xED\x94",
                                            "<?xml version='1.0' encoding='windows-1252' ?>")
                                  << L({"€ “sí”", "a", "b", "", "", ""}) << QString()
                                  << QStringList{CargarTexto(TextoAvisoFaltanFalsas)};
}

void TstInteropMoodle::moodleXml()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QStringList, campos);
    QFETCH(QString, omitidas);
    QFETCH(QStringList, avisos);
    const LecturaMoodle l = Leer(QStringLiteral("banco.xml"), archivo);
    QVERIFY2(l.leido, qPrintable(QString::number(l.textoError) + QLatin1Char(' ') + l.detalleError));
    QCOMPARE(Motivos(l), omitidas);
    // Every row here yields exactly one question.
    QCOMPARE(l.preguntas.size(), 1);
    for (int c = 0; c < 6; ++c)
        QCOMPARE(l.preguntas.at(0).registro.Campo(c), campos.at(c));
    QCOMPARE(l.preguntas.at(0).avisos, avisos);
}

void TstInteropMoodle::htmlATexto_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("texto");
    // Paragraphs become lines, and the blanks between paragraphs are dropped.
    QTest::newRow("párrafos") << u"<p>uno</p>\n  <p>dos</p>"_s << u"uno\ndos"_s;
    // Runs of blanks and line breaks in the source collapse to one space.
    QTest::newRow("espacios del código") << u"a   b\n c"_s << u"a b c"_s;
    // Named, decimal and hexadecimal references are all decoded. An unknown name and "&#0;" are
    // kept literally.
    QTest::newRow("nbsp y entidades") << u"a&nbsp;&nbsp;b &eacute;&#233;&#xE9; &euro; &desconocida; &#0;"_s
                                      << u"a  b ééé € &desconocida; &#0;"_s;
    // A no-break space written as a numeric reference or as the character itself stays a no-break
    // space.
    QTest::newRow("espacio duro escrito") << u"a&#160;b\u00A0c"_s << u"a\u00A0b\u00A0c"_s;
    // A <br> just before a paragraph ends adds no extra line.
    QTest::newRow("br al cerrar el párrafo") << u"<p>uno<br></p><p>dos<br /> </p>"_s << u"uno\ndos"_s;
    // A "<" not starting a tag stays as text.
    QTest::newRow("menor suelto") << u"a < b y c<d"_s << u"a < b y c<d"_s;
    // The contents of script and style elements are dropped with their tags.
    QTest::newRow("guion fuera") << u"x<script>alert(1)</script>y<style>p{}</style>"_s << u"xy"_s;
    QTest::newRow("entidades de HTML")
        << u"&pi;r&sup2; &le; &rarr; &Omega; &hearts; &frac13; &lang;x&rang; &check;"_s
        << u"πr² ≤ → Ω ♥ ⅓ ⟨x⟩ ✓"_s;
    // Character references from 128 to 159 are read as the characters the Windows code page puts
    // there, as the dash and curly quotes show.
    QTest::newRow("números de Windows") << u"&#150; &#128;&#x93;sí&#148;"_s << u"– €“sí”"_s;
    // Decoded where they stand: the shortest entity, one beside the other, one of two places.
    QTest::newRow("entidades pegadas") << u"&lt;&gt;&#9;x&#128512;&#x1F600;"_s << u"<>\tx\U0001F600\U0001F600"_s;
    // Without a semicolon, or with a name far too long for any entity, the text stays as typed.
    QTest::newRow("& sin punto y coma")
        << u"a & b &amp c &aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa; &;"_s
        << u"a & b &amp c &aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa; &;"_s;
    // A tag that never closes is left as text.
    QTest::newRow("etiqueta sin cerrar") << u"x<a y <b z"_s << u"x<a y <b z"_s;
    // Text inside <pre> keeps its blanks and line breaks, while the blanks after </pre> are
    // dropped.
    QTest::newRow("pre") << u"<p>Código:</p><pre>si x\n    y  =  1\n</pre>  fin"_s
                         << u"Código:\nsi x\n    y  =  1\nfin"_s;
}

void TstInteropMoodle::htmlATexto()
{
    QFETCH(QString, html);
    QFETCH(QString, texto);
    QCOMPARE(HtmlATexto(html), texto);
    // What the writer makes reads back as it was.
    QCOMPARE(HtmlATexto(TextoAHtml(texto)), texto);
}

void TstInteropMoodle::markdownATexto_data()
{
    QTest::addColumn<QString>("md");
    QTest::addColumn<QString>("texto");
    QTest::newRow("énfasis") << u"Una **negrita**, __otra__ y *cursiva*"_s
                             << u"Una negrita, otra y cursiva"_s;
    // Marks that do not close, or that have a blank on the wrong side, stay as typed, and "2*3" is
    // not emphasis.
    QTest::newRow("sin cerrar") << u"**x **y * z* 2*3 y __a"_s << u"**x **y * z* 2*3 y __a"_s;
    // Emphasis may span one line break but not a blank line: the first pair is removed, the second
    // kept.
    QTest::newRow("negrita de un párrafo") << u"**a\nb** **c\n\nd**"_s << u"a\nb **c\n\nd**"_s;
    // A link keeps only its text; the broken link forms are left alone.
    QTest::newRow("enlaces") << u"Ver [la guía](http://x/y) y [a]b [c](d"_s << u"Ver la guía y [a]b [c](d"_s;
    // A heading loses its "#" marks and the blank after them. "#etiqueta" with no blank is kept,
    // and backticks around code are removed.
    QTest::newRow("títulos y código") << u"# Tema\n## Sub\n#etiqueta `x`"_s << u"Tema\nSub\n#etiqueta x"_s;
}

void TstInteropMoodle::markdownATexto()
{
    QFETCH(QString, md);
    QFETCH(QString, texto);
    QCOMPARE(MarkdownATexto(md), texto);
}

void TstInteropMoodle::contenidoPerdido_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("avisos");
    const QString faltan = CargarTexto(TextoAvisoFaltanFalsas);
    const QString imagenes = CargarTexto(TextoAvisoImagenes);
    const QString multimedia = CargarTexto(TextoAvisoMultimedia);
    const QString archivos = CargarTexto(TextoAvisoArchivos);
    // Markdown image syntax brings the images warning.
    QTest::newRow("imagen markdown") << QByteArray("[markdown]Ver ![mapa](m.png){=a ~b}") << u"a.gift"_s
                                     << QStringList{faltan, imagenes};
    // A link to a file stored with the question brings the files warning.
    QTest::newRow("enlace a un archivo") << QByteArray("[markdown][guía](@@PLUGINFILE@@/g.pdf){=a ~b}")
                                         << u"a.gift"_s << QStringList{faltan, archivos};
    // Audio inside an answer brings the multimedia warning. "\=" is the GIFT escape for the "="
    // inside the tag.
    QTest::newRow("sonido en una respuesta") << QByteArray("P{=<audio src\\=\"x.mp3\"></audio>a ~b}")
                                             << u"a.gift"_s << QStringList{faltan, multimedia};
    // Under [plain] a tag is literal text, so nothing is lost and no content warning appears.
    QTest::newRow("plain no pierde nada")
        << QByteArray("[plain]<img src\\=x>{=a ~b}") << u"a.gift"_s << QStringList{faltan};
    // Even when the image's file is embedded, the warning is the images one.
    QTest::newRow("imagen con su archivo")
        << XmlCon("&lt;img src=\"@@PLUGINFILE@@/a.png\"&gt;Texto")
               .replace("</text></questiontext>",
                        "</text><file name=\"a.png\" encoding=\"base64\">AA==</file>"
                        "</questiontext>")
        << u"a.xml"_s << QStringList{faltan, imagenes};
    // Video in the general feedback brings the multimedia warning. The answer feedback brings the
    // comments warning, and the image inside that dropped feedback adds no images warning of its
    // own.
    QTest::newRow("explicación con vídeo")
        << QByteArray(R"(<quiz><question type="multichoice">
<questiontext><text>P</text></questiontext>
<generalfeedback format="html"><text>&lt;video src="v.mp4"&gt;&lt;/video&gt;Mire</text></generalfeedback>
<answer fraction="100"><text>a</text><feedback><text>Bien &lt;img src="x"&gt;</text></feedback></answer>
<answer fraction="0"><text>b</text></answer></question></quiz>)")
        << u"a.xml"_s << QStringList{faltan, CargarTexto(TextoAvisoComentarios), multimedia};
}

void TstInteropMoodle::contenidoPerdido()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QString, nombre);
    QFETCH(QStringList, avisos);
    const LecturaMoodle l = Leer(nombre, archivo);
    QVERIFY2(l.leido, qPrintable(QString::number(l.textoError)));
    QCOMPARE(l.preguntas.size(), 1);
    QCOMPARE(l.preguntas.at(0).avisos, avisos);
}

void TstInteropMoodle::entradasLargasEnTiempoLineal_data()
{
    // About a megabyte each, on one line: every mark opens something that never closes.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("datos");
    // n is 65536. The HTML piece is 23 bytes, about 1.5 MB in all; the markdown piece is 16 bytes,
    // exactly 1 MiB.
    const int n = 1 << 16;
    const QByteArray html = QByteArray("&aacute &nbsp x<a b <b ").repeated(n);
    const QByteArray md = QByteArray("**x _x __y *z ![").repeated(n);
    QTest::newRow("gift [html]") << u"a.gift"_s << "[html]" + html + "{=a ~b}";
    QTest::newRow("gift [markdown]") << u"a.gift"_s << "[markdown]" + md + "{=a ~b}";
    QTest::newRow("gift sin marca") << u"a.gift"_s << html + "{=a ~b}";
    // One block with 65536 wrong answers, each holding escaped braces and backslashes.
    QTest::newRow("gift de muchas respuestas")
        << u"a.gift"_s << "P{=a" + QByteArray(" ~\\{x \\\\").repeated(n) + "}";
    // 65536 options all lettered A, then 65536 lines of a single blank, all before one answer
    // line.
    QTest::newRow("aiken") << u"a.txt"_s
                           << "P\n" + QByteArray("A. x\n").repeated(n) + QByteArray(" \n").repeated(n) +
                                  "ANSWER: A\n";
    // "&" is escaped before "<" so the "&" that "&lt;" brings is not escaped a second time; the
    // XML then carries the HTML as its text.
    QTest::newRow("xml") << u"a.xml"_s << XmlCon(QByteArray(html).replace("&", "&amp;").replace("<", "&lt;"));
    // The same markdown piece is placed in an XML question by switching its format attribute.
    QTest::newRow("xml markdown") << u"a.xml"_s
                                  << XmlCon(md).replace("format=\"html\"", "format=\"markdown\"");
}

void TstInteropMoodle::entradasLargasEnTiempoLineal()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, datos);
    QElapsedTimer reloj;
    reloj.start();
    const LecturaMoodle l = Leer(nombre, datos);
    // A pass over a megabyte takes well under a second; scanning ahead from every mark, hours.
    QVERIFY2(reloj.elapsed() < 10000, qPrintable(QString::number(reloj.elapsed())));
    // Only a successful read is required; what gets imported is not checked here.
    QVERIFY(l.leido);
}

void TstInteropMoodle::xmlProfundo()
{
    // <quiz>, <question>, <questiontext> and <text> are four levels: the elements inside make up the rest.
    auto profundo = [](int dentro) {
        // XmlCon nests the text four levels deep, so `dentro` extra levels put "x" at depth 4 +
        // dentro.
        return XmlCon(QByteArray("<b>").repeated(dentro) + "x" + QByteArray("</b>").repeated(dentro));
    };
    // MaxProfundidadXml − 4 inner levels is the deepest that is read; one more is refused with
    // TextoXmlProfundo.
    const LecturaMoodle justo = Leer(QStringLiteral("a.xml"), profundo(MaxProfundidadXml - 4));
    QVERIFY(justo.leido);
    QCOMPARE(justo.preguntas.size(), 1);
    QCOMPARE(justo.preguntas.at(0).registro.Pregunta, QStringLiteral("x"));
    QCOMPARE(Leer(QStringLiteral("a.xml"), profundo(MaxProfundidadXml - 3)).textoError, TextoXmlProfundo);
    // What overflowed the stack before: refused with its reason and the line it was found on.
    const QByteArray hondo =
        "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\"><questiontext>\n<text>" +
        QByteArray("<b>").repeated(60000) + "x" + QByteArray("</b>").repeated(60000) +
        "</text></questiontext></question></quiz>";
    int error = 0;
    QString detalle;
    // Called directly, LeerMoodleXml returns an empty list and fills the error and its detail. The
    // detail is the line where the deep nesting begins: 4, after the declaration, <quiz> and the
    // question lines.
    QVERIFY(LeerMoodleXml(hondo, &error, &detalle).isEmpty());
    QCOMPARE(error, TextoXmlProfundo);
    QCOMPARE(detalle, QStringLiteral("4"));
    // The error must have a text to show the user.
    QVERIFY(ExisteTexto(TextoXmlProfundo));
    // Elements that do not close are no deeper a question: the reason is the depth, not the tear.
    QCOMPARE(Leer(QStringLiteral("a.xml"), "<quiz>" + QByteArray("<a>").repeated(100000)).textoError,
             TextoXmlProfundo);
}

void TstInteropMoodle::archivosRechazados_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<int>("texto");
    // An empty file and a few bytes holding zero bytes are both refused as no question file.
    QTest::newRow("vacío") << u"a.gift"_s << QByteArray() << int(TextoNoEsArchivoPreguntas);
    QTest::newRow("binario") << u"a.txt"_s << QByteArray("PK\x03\x04\0\0\x14\0", 8) << int(TextoNoEsArchivoPreguntas);
    // Bytes laid out two per character in a .gift are refused the same way.
    QTest::newRow("utf-16") << u"a.gift"_s << QByteArray("\xFF\xFEP\0{\0", 6) << int(TextoNoEsArchivoPreguntas);
    // Bytes that are not valid UTF-8 give TextoNoEsUtf8; no other encoding is tried without a
    // declaration.
    QTest::newRow("windows-1252") << u"a.gift"_s << QByteArray("\xBFQu\xE9?{=s\xED ~no}") << int(TextoNoEsUtf8);
    // A multibyte sequence cut short is invalid UTF-8 too, even inside XML.
    QTest::newRow("utf-8 truncado") << u"a.xml"_s << QByteArray("<quiz>\xC3</quiz>") << int(TextoNoEsUtf8);
    // A root other than quiz, an unclosed document, an element after </quiz> and an undeclared
    // entity each give TextoXmlNoValido.
    QTest::newRow("xml sin quiz") << u"a.xml"_s << QByteArray("<?xml version=\"1.0\"?><html/>") << int(TextoXmlNoValido);
    QTest::newRow("xml roto") << u"a.xml"_s
                              << QByteArray("<quiz><question type=\"multichoice\"><questiontext><text>P</text>")
                              << int(TextoXmlNoValido);
    QTest::newRow("xml no bien formado tras las preguntas")
        << u"a.xml"_s << QByteArray("<quiz></quiz><otro>") << int(TextoXmlNoValido);
    QTest::newRow("entidad sin declarar") << u"a.xml"_s << QByteArray("<quiz><question type=\"x\">&ent;</question></quiz>")
                                          << int(TextoXmlNoValido);
    // Entity a is 10 characters, and each of b to j repeats the one before ten times, so &j; would
    // grow to 10^10 characters. The file is refused for having a DTD before anything is expanded.
    QByteArray bomba = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    for (int i = 1; i < 10; ++i)
        bomba += QStringLiteral("<!ENTITY %1 \"&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;\">\n")
                     .arg(QChar(u'a' + i))
                     .arg(QChar(u'a' + i - 1))
                     .toUtf8();
    bomba += "]>\n<quiz><question type=\"multichoice\"><questiontext><text>&j;</text></questiontext></question></quiz>";
    QTest::newRow("bomba de entidades") << u"a.xml"_s << bomba << int(TextoXmlConDtd);
    // A DTD declaring an external entity is refused with the same error.
    QTest::newRow("entidad externa")
        << u"a.xml"_s
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<quiz><question type=\"multichoice\"><questiontext><text>&x;</text></questiontext>"
                      "</question></quiz>")
        << int(TextoXmlConDtd);
    // One byte past MaxBytesImportacion is refused as no question file.
    QTest::newRow("demasiado grande") << u"a.gift"_s << QByteArray(MaxBytesImportacion + 1, 'a')
                                      << int(TextoNoEsArchivoPreguntas);
}

void TstInteropMoodle::archivosRechazados()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, datos);
    QFETCH(int, texto);
    QElapsedTimer reloj;
    reloj.start();
    const LecturaMoodle l = Leer(nombre, datos);
    QVERIFY(!l.leido);
    QCOMPARE(l.textoError, texto);
    QVERIFY(l.preguntas.isEmpty());
    QVERIFY(ExisteTexto(l.textoError));
    // Every refusal, the entity-laden one included, must come within five seconds.
    QVERIFY(reloj.elapsed() < 5000);
}

void TstInteropMoodle::archivoDe50MB()
{
    // Fifty megabytes of text without one question: read whole, in bounded time, nothing imported.
    QByteArray linea = "una línea de texto sin llaves ni respuestas, repetida hasta llenar el archivo\n";
    QByteArray datos;
    // Reserving first avoids repeated regrowth. The loop stops at the first size not below 50 MiB,
    // so the file ends slightly past it.
    datos.reserve(50 * 1024 * 1024);
    while (datos.size() < 50 * 1024 * 1024)
        datos += linea;
    QElapsedTimer reloj;
    reloj.start();
    const LecturaMoodle l = Leer(QStringLiteral("grande.gift"), datos);
    QVERIFY(l.leido);
    QVERIFY(l.preguntas.isEmpty());
    // The file has no blank line, so it is one block: one skip and nothing imported.
    QCOMPARE(l.NumOmitidas(), 1);
    QVERIFY2(reloj.elapsed() < 60000, qPrintable(QString::number(reloj.elapsed())));
}

void TstInteropMoodle::masDe250Preguntas()
{
    QByteArray datos;
    // 300 questions titled P1 to P300, with a blank line after each.
    for (int k = 1; k <= 300; ++k)
        datos += QStringLiteral("::P%1::Pregunta %1{=a ~b ~c ~d}\n\n").arg(k).toUtf8();
    const LecturaMoodle vacio = Leer(QStringLiteral("a.gift"), datos, 0);
    // Into an empty Test only MaxPreguntasTest come in, and the rest are counted under NoCabe. The
    // cut falls exactly after P250, so the limit is 250.
    QCOMPARE(vacio.preguntas.size(), MaxPreguntasTest);
    QCOMPARE(vacio.porMotivo[size_t(MotivoOmision::NoCabe)], 300 - MaxPreguntasTest);
    QCOMPARE(vacio.preguntas.constLast().titulo, QStringLiteral("P250"));
    QCOMPARE(vacio.omitidas.constFirst().titulo, QStringLiteral("P251"));
    // With 240 already in the Test, 10 more fit; with a full Test, none do.
    const LecturaMoodle casiLleno = Leer(QStringLiteral("a.gift"), datos, 240);
    QCOMPARE(casiLleno.preguntas.size(), 10);
    QCOMPARE(Leer(QStringLiteral("a.gift"), datos, MaxPreguntasTest).preguntas.size(), 0);

    // A file of many bad blocks lists a bounded number of them and counts them all.
    QByteArray malos;
    // Each true/false block is skipped. The list stops at MaxOmitidasListadas entries, while
    // NumOmitidas still counts all of them.
    for (int k = 0; k < MaxOmitidasListadas + 500; ++k)
        malos += "P{T}\n\n";
    const LecturaMoodle m = Leer(QStringLiteral("a.gift"), malos);
    QCOMPARE(m.omitidas.size(), MaxOmitidasListadas);
    QCOMPARE(m.NumOmitidas(), MaxOmitidasListadas + 500);
}

void TstInteropMoodle::textosQueUnTestNoGuarda()
{
    // 601 characters is one past what a field holds, while 600 fits.
    const QString largo = QString(601, QLatin1Char('x'));
    const QString justo = QString(600, QLatin1Char('x'));
    // 599 characters and one line break: 601 bytes on disk.
    const QString conSalto = QString(300, QLatin1Char('x')) + QLatin1Char('\n') + QString(299, QLatin1Char('x'));
    // Six questions titled L, J, S, E, G and K. L's question, S's right answer with its two-byte
    // break, and E's explanation are each 601 bytes, giving three TextoLargo. The Ω in G and the
    // emoji in K have no place in a record's character set, giving two NoWin1252; only J is
    // imported.
    const QByteArray datos = (u"::L::"_s + largo + u"{=a ~b}\n\n::J::"_s + justo + u"{=a ~b}\n\n::S::P{="_s +
                              conSalto + u" ~b}\n\n::E::P{=a ~b####"_s + largo +
                              u"}\n\n::G::Ωmega{=a ~b}\n\n::K::P{=a ~b ~😀}\n"_s)
                                 .toUtf8();
    const LecturaMoodle l = Leer(QStringLiteral("a.gift"), datos);
    QCOMPARE(l.preguntas.size(), 1);
    QCOMPARE(l.preguntas.at(0).titulo, QStringLiteral("J"));
    QCOMPARE(l.porMotivo[size_t(MotivoOmision::TextoLargo)], 3);
    QCOMPARE(l.porMotivo[size_t(MotivoOmision::NoWin1252)], 2);
    // Every field that is imported must be storable in the one-byte set.
    for (const Importable &i : l.preguntas)
        for (int c = 0; c < 6; ++c)
            QVERIFY(PrimerNoWin1252(i.registro.Campo(c)) < 0);
}

void TstInteropMoodle::anadirATest()
{
    QVERIFY(NuevaCarpeta());
    QByteArray antes;
    for (int k = 0; k < 3; ++k)
        antes += Reg(QStringLiteral("Vieja %1").arg(k), QStringLiteral("v"), QStringLiteral("f"), QString(), QString())
                     .ABytes();
    // A torn append left 100 bytes: they are no question and go.
    QVERIFY(Escribir(QStringLiteral("HISTORIA.PRG"), antes + QByteArray(100, 'x')));
    const QList<RegPregunta> nuevas = {Reg(QStringLiteral("Nueva €"), QStringLiteral("sí"), QStringLiteral("no"),
                                           QString(), QString(), QStringLiteral("línea\notra"))};
    // The upper-case file is found under "Historia.prg". The 100 stray bytes are not a whole
    // record and are not counted.
    QCOMPARE(PreguntasEnTest(dir_, QStringLiteral("Historia.prg")), 3);
    const ResultadoImportacion r = AnadirPreguntasATest(dir_, QStringLiteral("Historia.prg"), nuevas);
    QCOMPARE(r.error, 0);
    // primera is the 1-based position of the first question added: 4, after the three already
    // there.
    QCOMPARE(r.primera, 4);
    QCOMPARE(r.anadidas, 1);
    const QByteArray despues = Contenido(QStringLiteral("HISTORIA.PRG"));
    // The file is exactly four records long, so the stray bytes are gone.
    QCOMPARE(despues.size(), 4 * RegPregunta::LongRegistro);
    QCOMPARE(despues.left(antes.size()), antes);
    QCOMPARE(RegPregunta::DesdeBytes(despues.mid(antes.size())).Explicacion.trimmed(),
             QStringLiteral("línea\notra"));
    // The explanation is stored in the record's one-byte encoding, with its line break as CR LF.
    QVERIFY(despues.mid(antes.size()).contains("l\xEDnea\r\notra"));
    // Only the Test remains in the folder: no temporary file and no history file is left.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("HISTORIA.PRG")});
    // A Test that does not exist gives error 53.
    QCOMPARE(AnadirPreguntasATest(dir_, QStringLiteral("Otro.prg"), nuevas).error, 53);
}

void TstInteropMoodle::anadirCortaElHistorialViejo()
{
    QVERIFY(NuevaCarpeta());
    QByteArray tres;
    for (int k = 0; k < 3; ++k)
        tres += Reg(QStringLiteral("P%1").arg(k), QStringLiteral("v"), QStringLiteral("f"), {}, {}).ABytes();
    QVERIFY(Escribir(QStringLiteral("Arte.prg"), tres));
    // The Test once had five questions, all failed: the last two entries name no question now.
    QVERIFY(Escribir(QStringLiteral("arte.pst"), HistorialFallado(5)));
    const QList<RegPregunta> nuevas(
        2, Reg(QStringLiteral("Nueva"), QStringLiteral("v"), QStringLiteral("f"), {}, {}));
    const ResultadoImportacion r = AnadirPreguntasATest(dir_, QStringLiteral("Arte.prg"), nuevas);
    QCOMPARE(r.error, 0);
    QCOMPARE(r.primera, 4);
    // The history is cut to 3 entries, the Test's size before the append, so the old entries 4 and
    // 5 cannot fall on the new questions.
    QCOMPARE(Contenido(QStringLiteral("arte.pst")), HistorialFallado(3));
    // Read as a five-question Test, the history still marks the three old questions as failed.
    const HistorialPreguntas h = LeerHistorialPreguntas(dir_, QStringLiteral("Arte.prg"), 5);
    QCOMPARE(ContarDebiles(h), 3);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Arte.prg"), QStringLiteral("arte.pst")}));

    // When the Test cannot be written, neither is its history.
    const QByteArray cinco = Contenido(QStringLiteral("Arte.prg"));
    QVERIFY(Escribir(QStringLiteral("arte.pst"), HistorialFallado(6)));
    // ConLimite runs the call under a file-size cap of the current size plus half a record, so the
    // two new records cannot be written. When it returns kSinLimite the test is skipped, as its
    // message says.
    const int e = ConLimite(cinco.size() + RegPregunta::LongRegistro / 2, [&] {
        return AnadirPreguntasATest(dir_, QStringLiteral("Arte.prg"), nuevas).error;
    });
    if (e == kSinLimite)
        QSKIP("No se puede limitar el tamaño de los archivos");
    // The write fails with 61, and both the Test and its six-entry history stay exactly as they
    // were.
    QCOMPARE(e, 61);
    QCOMPARE(Contenido(QStringLiteral("Arte.prg")), cinco);
    QCOMPARE(Contenido(QStringLiteral("arte.pst")), HistorialFallado(6));
}

void TstInteropMoodle::anadirRespetaElLimite()
{
    QVERIFY(NuevaCarpeta());
    QByteArray lleno;
    // 249 blank records, one short of the 250 questions masDe250Preguntas shows a Test may hold.
    for (int k = 0; k < MaxPreguntasTest - 1; ++k)
        lleno += RegPregunta().ABytes();
    QVERIFY(Escribir(QStringLiteral("Casi.prg"), lleno));
    const QList<RegPregunta> dos(2, Reg(QStringLiteral("P"), QStringLiteral("v"), QStringLiteral("f"), {}, {}));
    const ResultadoImportacion r = AnadirPreguntasATest(dir_, QStringLiteral("Casi.prg"), dos);
    // 249 + 2 = 251 does not fit, so sinSitio is set and the file is untouched byte for byte.
    QVERIFY(r.sinSitio);
    QCOMPARE(Contenido(QStringLiteral("Casi.prg")), lleno);
    // Adding just the second question fills the Test to exactly 250 records.
    QCOMPARE(AnadirPreguntasATest(dir_, QStringLiteral("Casi.prg"), dos.mid(1)).error, 0);
    QCOMPARE(Contenido(QStringLiteral("Casi.prg")).size(), MaxPreguntasTest * RegPregunta::LongRegistro);
    // Creating a Test of 251 questions is refused, and no file is made.
    QVERIFY(CrearTestConPreguntas(dir_, QStringLiteral("Enorme"), QList<RegPregunta>(251, dos.at(0))).sinSitio);
    QVERIFY(!QFile::exists(Ruta(QStringLiteral("Enorme.prg"))));
}

void TstInteropMoodle::importacionFallidaDejaElTest()
{
    QVERIFY(NuevaCarpeta());
    QByteArray antes;
    for (int k = 0; k < 5; ++k)
        antes += Reg(QStringLiteral("P%1").arg(k), QStringLiteral("v"), QStringLiteral("f"), {}, {}).ABytes();
    QVERIFY(Escribir(QStringLiteral("Fisica.prg"), antes));
    const QList<RegPregunta> nuevas(20, Reg(QStringLiteral("Nueva"), QStringLiteral("v"), QStringLiteral("f"), {}, {}));
    // The disk fills half-way through the new Test.
    const int e = ConLimite(antes.size() + 3 * RegPregunta::LongRegistro, [&] {
        return AnadirPreguntasATest(dir_, QStringLiteral("Fisica.prg"), nuevas).error;
    });
    if (e == kSinLimite)
        QSKIP("No se puede limitar el tamaño de los archivos");
    QCOMPARE(e, 61);
    // After the failure the Test keeps its old bytes, and nothing else appears in the folder.
    QCOMPARE(Contenido(QStringLiteral("Fisica.prg")), antes);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Fisica.prg")});
    // A new Test of 20 under a one-record cap fails too, and no partial Quimica file remains.
    const int e2 = ConLimite(RegPregunta::LongRegistro, [&] {
        return CrearTestConPreguntas(dir_, QStringLiteral("Quimica"), nuevas).error;
    });
    QCOMPARE(e2, 61);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Fisica.prg")});
}

void TstInteropMoodle::testNuevo()
{
    QVERIFY(NuevaCarpeta());
    QVERIFY(Escribir(QStringLiteral("historia.prg"), RegPregunta().ABytes()));
    const QList<RegPregunta> p = {Reg(QStringLiteral("P"), QStringLiteral("v"), QStringLiteral("f"), {}, {})};
    // "Historia" matches the existing historia.prg when case is ignored, so creation gives 58 and
    // the old file is untouched.
    QCOMPARE(CrearTestConPreguntas(dir_, QStringLiteral("Historia"), p).error, 58);
    QCOMPARE(Contenido(QStringLiteral("historia.prg")), RegPregunta().ABytes());
    // A slash in the name gives 52.
    QCOMPARE(CrearTestConPreguntas(dir_, QStringLiteral("Mal/nombre"), p).error, 52);
    const ResultadoImportacion r = CrearTestConPreguntas(dir_, QStringLiteral("Geografía de Asia"), p);
    QCOMPARE(r.error, 52);   // accented vowels are not allowed in Test names
    // A history left by a Test of that name deleted from outside does not fall on the new one.
    QVERIFY(Escribir(QStringLiteral("GEOGRAFIA DE ASIA.PST"), HistorialFallado(1)));
    const ResultadoImportacion ok = CrearTestConPreguntas(dir_, QStringLiteral("Geografia de Asia"), p);
    QCOMPARE(ok.error, 0);
    // The new Test holds just the one record.
    QCOMPARE(Contenido(QStringLiteral("Geografia de Asia.prg")), p.at(0).ABytes());
    // The stale history with the same name in capitals is removed, and the new Test's history
    // reads as empty.
    QVERIFY(!Entradas().contains(QStringLiteral("GEOGRAFIA DE ASIA.PST")));
    QCOMPARE(LeerHistorialPreguntas(dir_, QStringLiteral("Geografia de Asia.prg"), 1).size(), size_t(0));
}

// The runner needs no GUI application. The included moc output is needed because the Q_OBJECT test
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstInteropMoodle)
#include "tst_interop_moodle.moc"
