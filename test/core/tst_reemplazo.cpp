/*
 * Tests find-and-replace at three levels: one text field (ReemplazarEnCuadro), the six fields of a
 * question (ReemplazarEnPregunta), and a whole Test file together with the question being edited
 * on screen (ReemplazarEnTest). Helpers build numbered questions whose question text and
 * explanation hold "río" or not. The tests write them as fixed-length records into a fresh folder
 * and afterwards compare the file record by record. The file's inode tells whether it was
 * rewritten, so a search that changes nothing must keep the same inode. Failure cases (missing
 * file, size limit, read-only folder) require the file, the folder and the screen to stay exactly
 * as they were.
 */
#include "carpetaprueba.h"
#include "errores.h"
#include "limitearchivo.h"
#include "reemplazo.h"

#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every Test written here has ten records, so record k (counted from 1) starts at byte (k - 1) *
// kLong.
constexpr int kPreguntas = 10;
constexpr qsizetype kLong = RegPregunta::LongRegistro;
const QString kTest = QStringLiteral("Rios.prg");

// A text as long as a field allows (600 on disk, the line break counting two) ending in `final`.
QString Lleno(const QString &final)
{
    QString t = QStringLiteral("Primera línea.\n");
    // Leaves room for exactly one character less than LongCampo, because the single line break
    // takes two bytes on disk. With a 600-wide field and final "FIN": t is 15 characters, so resto
    // = 600 - 16 - 3 = 581, and the text totals 599 characters, 600 bytes on disk.
    const qsizetype resto = RegPregunta::LongCampo - (t.size() + 1) - final.size();
    for (qsizetype i = 0; i < resto; ++i)
        t.append(QLatin1Char(char('a' + i % 26)));
    return t + final;
}

// Question k; with `rio` the word is in its question and in its explanation.
RegPregunta Pregunta(int k, bool rio)
{
    RegPregunta r;
    const QString n = QString::number(k);
    r.Pregunta =
        QStringLiteral("Pregunta %1 sobre el %2").arg(n, rio ? QStringLiteral("río") : QStringLiteral("mar"));
    r.Verdadera = QStringLiteral("Verdadera ") + n;
    r.Falsa1 = QStringLiteral("Falsa uno ") + n;
    r.Falsa2 = QStringLiteral("Falsa dos ") + n;
    r.Falsa3 = QStringLiteral("Falsa tres ") + n;
    // The explanation always has a line break, so replacements also run over multi-line fields.
    r.Explicacion = rio ? QStringLiteral("Explicación %1: el río baja.\nSegunda línea.").arg(n)
                        : QStringLiteral("Explicación %1.\nSegunda línea.").arg(n);
    return r;
}

RegPregunta Reemplazada(RegPregunta r, bool todo)
{
    r.Pregunta.replace(QStringLiteral("río"), QStringLiteral("arroyo"));
    if (todo)
        r.Explicacion.replace(QStringLiteral("río"), QStringLiteral("arroyo"));
    return r;
}

// The question on screen: being edited, so not what is stored.
CamposPregunta EnPantalla(int k, bool rio)
{
    // The "Editada: " prefix makes the screen fields differ from the stored record, so a check can
    // tell which copy was changed.
    CamposPregunta c = CamposDe(Pregunta(k, rio));
    c[0] = QStringLiteral("Editada: ") + c[0];
    return c;
}

// Pads raw bytes with blanks up to the field width; the bytes must not be longer than LongCampo.
QByteArray Campo(const QByteArray &bytes)
{
    return bytes + QByteArray(RegPregunta::LongCampo - bytes.size(), ' ');
}

// Searches ignore case unless `cs` says otherwise.
OpcionesReemplazo Opciones(const QString &buscado, const QString &nuevo, bool todo,
                           Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    OpcionesReemplazo o;
    o.buscado = buscado;
    o.nuevo = nuevo;
    o.todo = todo;
    o.mayusculas = cs;
    return o;
}

} // namespace

class TstReemplazo : public QObject, private CarpetaPrueba {
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so each one starts with its own folder; a
    // failed NuevaCarpeta fails that function.
    void init() { QVERIFY(NuevaCarpeta()); }

    void enCuadro_data();
    void enCuadro();
    void enPregunta_data();
    void enPregunta();
    void enTest_data();
    void enTest();
    void enTestBytesIntactos();
    void enTestCamposLargos();
    void enTestSinTest();
    void enTestDiscoLleno();
    void enTestCarpetaDeSoloLectura();

private:
    // Concatenates the records in list order, which puts question k at offset (k - 1) * kLong.
    QByteArray TestDe(const QList<RegPregunta> &l)
    {
        QByteArray d;
        for (const RegPregunta &r : l)
            d += r.ABytes();
        return d;
    }
    // The Test's file: a new one is a new inode, so a rewrite shows even with the same bytes.
    ino_t Nodo() const
    {
        struct stat s {};
        // Gives 0 when stat fails, for instance when the file does not exist.
        return ::stat(QFile::encodeName(Ruta(kTest)).constData(), &s) == 0 ? s.st_ino : 0;
    }
};

void TstReemplazo::enCuadro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<OpcionesReemplazo>("o");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("final");
    // Results are stored as plain ints so QCOMPARE compares numbers, whatever the enum's type.
    const int hecho = int(Reemplazo::Hecho);
    const int no = int(Reemplazo::NoEncontrado);
    const int largo = int(Reemplazo::DemasiadoLargo);
    const QString casas = QStringLiteral("Casa, casa y CASA");
    const QString sin = QStringLiteral("hogar");

    QTest::newRow("primera sin mirar mayúsculas") << casas << Opciones(QStringLiteral("casa"), sin, false)
                                                  << hecho << QStringLiteral("hogar, casa y CASA");
    QTest::newRow("todas sin mirar mayúsculas") << casas << Opciones(QStringLiteral("casa"), sin, true)
                                                << hecho << QStringLiteral("hogar, hogar y hogar");
    QTest::newRow("primera con mayúsculas")
        << casas << Opciones(QStringLiteral("casa"), sin, false, Qt::CaseSensitive) << hecho
        << QStringLiteral("Casa, hogar y CASA");
    QTest::newRow("todas con mayúsculas")
        << casas << Opciones(QStringLiteral("CASA"), sin, true, Qt::CaseSensitive) << hecho
        << QStringLiteral("Casa, casa y hogar");
    QTest::newRow("no está con esas mayúsculas")
        << QStringLiteral("Casa y casa") << Opciones(QStringLiteral("CASA"), sin, true, Qt::CaseSensitive)
        << no << QStringLiteral("Casa y casa");
    QTest::newRow("acentos sin mirar mayúsculas")
        << QStringLiteral("El RÍO") << Opciones(QStringLiteral("río"), QStringLiteral("mar"), false) << hecho
        << QStringLiteral("El mar");
    // Replacing by an empty text gives " grande  ", and the blanks at both ends are then trimmed
    // to "grande".
    QTest::newRow("blancos de los extremos fuera")
        << QStringLiteral("  casa grande  ") << Opciones(QStringLiteral("casa"), QString(), false) << hecho
        << QStringLiteral("grande");
    // A double quote in the replacement is stored as an apostrophe.
    QTest::newRow("la comilla nunca entra")
        << QStringLiteral("dijo hola") << Opciones(QStringLiteral("hola"), QStringLiteral("\"hola\""), false)
        << hecho << QStringLiteral("dijo 'hola'");
    // FIN to FIM keeps the length, so the full field still fits.
    QTest::newRow("hasta 600 en disco")
        << Lleno(QStringLiteral("FIN")) << Opciones(QStringLiteral("fin"), QStringLiteral("FIM"), false)
        << hecho << Lleno(QStringLiteral("FIM"));
    // 600 characters in memory, 601 on disk: the line break counts two.
    QTest::newRow("el salto de línea cuenta dos")
        << Lleno(QStringLiteral("FIN")) << Opciones(QStringLiteral("fin"), QStringLiteral("FINX"), false)
        << largo << Lleno(QStringLiteral("FIN"));
    // Every "a" of the filler doubles; the whole result is refused and the text keeps its old
    // value.
    QTest::newRow("todas juntas alargan de más")
        << Lleno(QStringLiteral("FIN")) << Opciones(QStringLiteral("a"), QStringLiteral("aa"), true) << largo
        << Lleno(QStringLiteral("FIN"));
    // An empty search finds nothing and changes nothing.
    QTest::newRow("búsqueda vacía") << casas << Opciones(QString(), sin, true) << no << casas;
}

void TstReemplazo::enCuadro()
{
    QFETCH(QString, texto);
    QFETCH(OpcionesReemplazo, o);
    QFETCH(int, resultado);
    QFETCH(QString, final);
    // ReemplazarEnCuadro edits `texto` in place. On NoEncontrado or DemasiadoLargo the rows expect
    // it unchanged.
    QCOMPARE(int(ReemplazarEnCuadro(texto, o)), resultado);
    QCOMPARE(texto, final);
}

void TstReemplazo::enPregunta_data()
{
    QTest::addColumn<CamposPregunta>("campos");
    QTest::addColumn<OpcionesReemplazo>("o");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<CamposPregunta>("final");
    // "Ebro" appears with three spellings (fields 0, 4 and 5). Field 2 starts with a blank so the
    // trimming rule can be checked on an untouched field.
    const CamposPregunta pregunta = {QStringLiteral("¿Dónde nace el Ebro?"),
                                     QStringLiteral("En Fontibre"),
                                     QStringLiteral(" En Soria"),
                                     QStringLiteral("En Teruel"),
                                     QStringLiteral("En el EBRO"),
                                     QStringLiteral("El ebro nace en Cantabria.\nY sigue.")};
    const QString nuevo = QStringLiteral("gran río");
    const OpcionesReemplazo todas = Opciones(QStringLiteral("ebro"), nuevo, true);
    const OpcionesReemplazo primera = Opciones(QStringLiteral("ebro"), nuevo, false);
    // Case-sensitive search: only the lower-case "ebro" in field 5 matches.
    const OpcionesReemplazo exacta = Opciones(QStringLiteral("ebro"), nuevo, true, Qt::CaseSensitive);

    CamposPregunta r = pregunta;
    r[0] = QStringLiteral("¿Dónde nace el gran río?");
    r[4] = QStringLiteral("En el gran río");
    r[5] = QStringLiteral("El gran río nace en Cantabria.\nY sigue.");
    QTest::newRow("todas") << pregunta << todas << int(Reemplazo::Hecho) << r;
    r = pregunta;
    r[0] = QStringLiteral("¿Dónde nace el gran río?");
    QTest::newRow("la primera del primer texto") << pregunta << primera << int(Reemplazo::Hecho) << r;
    r = pregunta;
    r[5] = QStringLiteral("El gran río nace en Cantabria.\nY sigue.");
    QTest::newRow("todas con mayúsculas") << pregunta << exacta << int(Reemplazo::Hecho) << r;
    // The changed text loses its blanks; the leading blank of an unchanged one stays.
    r = pregunta;
    // The case-sensitive "En" first appears in field 1, so " Fontibre" is trimmed to "Fontibre".
    // The " En Soria" of field 2 keeps its blank because it is never touched.
    r[1] = QStringLiteral("Fontibre");
    QTest::newRow("blancos solo del texto cambiado")
        << pregunta << Opciones(QStringLiteral("En"), QString(), false, Qt::CaseSensitive)
        << int(Reemplazo::Hecho) << r;
    QTest::newRow("en ningún texto") << pregunta << Opciones(QStringLiteral("Tajo"), nuevo, true)
                                     << int(Reemplazo::NoEncontrado) << pregunta;

    // A text that would grow too long stays; the others change all the same.
    CamposPregunta lleno = pregunta;
    // Replacing "ebro" (4 characters) by "gran río" (8) in an already full field would overflow,
    // so field 3 keeps its text while fields 0, 4 and 5 change.
    lleno[3] = Lleno(QStringLiteral(" ebro"));
    r = lleno;
    r[0] = QStringLiteral("¿Dónde nace el gran río?");
    r[4] = QStringLiteral("En el gran río");
    r[5] = QStringLiteral("El gran río nace en Cantabria.\nY sigue.");
    QTest::newRow("todas, una demasiado larga") << lleno << todas << int(Reemplazo::DemasiadoLargo) << r;
    lleno = pregunta;
    // The first match lies in the full field 0: nothing is replaced anywhere, and the result is
    // DemasiadoLargo rather than a move on to the next match.
    lleno[0] = Lleno(QStringLiteral(" ebro"));
    QTest::newRow("la primera, demasiado larga")
        << lleno << primera << int(Reemplazo::DemasiadoLargo) << lleno;
}

void TstReemplazo::enPregunta()
{
    QFETCH(CamposPregunta, campos);
    QFETCH(OpcionesReemplazo, o);
    QFETCH(int, resultado);
    QFETCH(CamposPregunta, final);
    // Each row runs with `desdeTest` false and true and must give the same result both times.
    for (const bool desdeTest : {false, true}) {
        CamposPregunta c = campos;
        QCOMPARE(int(ReemplazarEnPregunta(c, o, desdeTest)), resultado);
        QCOMPARE(c, final);
    }
}

void TstReemplazo::enTest_data()
{
    QTest::addColumn<QList<int>>("enArchivo"); // stored questions holding the word
    QTest::addColumn<int>("numPantalla");
    QTest::addColumn<bool>("enPantalla"); // the question on screen holds it
    QTest::addColumn<bool>("todo");
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<bool>("mayusculas");
    QTest::addColumn<QList<int>>("cambiados"); // records rewritten
    QTest::addColumn<bool>("pantallaCambiada");
    QTest::addColumn<bool>("reemplazado");
    const QList<int> todas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const QString rio = QStringLiteral("RÍO");

    // The on-screen question 3 changes on the screen, not in the file; every other stored record
    // is rewritten.
    QTest::newRow("todas: en todas, la 3 en pantalla")
        << todas << 3 << true << true << rio << false << QList<int>{1, 2, 4, 5, 6, 7, 8, 9, 10} << true
        << true;
    // The stored question 3 holds it, but what counts is the screen.
    QTest::newRow("todas: solo en pantalla")
        << QList<int>{3} << 3 << true << true << rio << false << QList<int>{} << true << true;
    // The stored question 3 holds the word, but the screen version does not, so nothing is
    // replaced.
    QTest::newRow("todas: en ninguna")
        << QList<int>{3} << 3 << false << true << rio << false << QList<int>{} << false << false;
    // First-match order follows the question numbers, with the screen question standing in for its
    // own number: here only record 8 holds the word.
    QTest::newRow("primera: solo en la 8, la 5 en pantalla")
        << QList<int>{8} << 5 << false << false << rio << false << QList<int>{8} << false << true;
    // The screen question 5 comes before record 8, so only the screen changes.
    QTest::newRow("primera: la pantalla antes que la 8")
        << QList<int>{8} << 5 << true << false << rio << false << QList<int>{} << true << true;
    // Record 2 comes before the screen question 5, so only record 2 is rewritten.
    QTest::newRow("primera: la 2 antes que la pantalla")
        << QList<int>{2, 8} << 5 << true << false << rio << false << QList<int>{2} << false << true;
    QTest::newRow("primera: en ninguna")
        << QList<int>{} << 5 << false << false << rio << false << QList<int>{} << false << false;
    // A case-sensitive "RÍO" does not match the stored "río".
    QTest::newRow("todas con otras mayúsculas")
        << QList<int>{1, 2} << 3 << true << true << rio << true << QList<int>{} << false << false;
    QTest::newRow("todas con las mismas mayúsculas")
        << QList<int>{1, 2} << 3 << true << true << QStringLiteral("río") << true << QList<int>{1, 2} << true
        << true;
}

void TstReemplazo::enTest()
{
    QFETCH(QList<int>, enArchivo);
    QFETCH(int, numPantalla);
    QFETCH(bool, enPantalla);
    QFETCH(bool, todo);
    QFETCH(QString, buscado);
    QFETCH(bool, mayusculas);
    QFETCH(QList<int>, cambiados);
    QFETCH(bool, pantallaCambiada);
    QFETCH(bool, reemplazado);

    QList<RegPregunta> guardadas;
    for (int k = 1; k <= kPreguntas; ++k)
        guardadas.append(Pregunta(k, enArchivo.contains(k)));
    const QByteArray antes = TestDe(guardadas);
    QVERIFY(Escribir(kTest, antes));
    // The inode is taken before the call so the test can later tell whether the file was replaced.
    const ino_t nodo = Nodo();

    CamposPregunta pantalla = EnPantalla(numPantalla, enPantalla);
    const ResultadoReemplazoTest r =
        ReemplazarEnTest(Ruta(kTest), numPantalla, pantalla,
                         Opciones(buscado, QStringLiteral("arroyo"), todo,
                                  mayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive));
    QCOMPARE(r.error, 0);
    QCOMPARE(r.reemplazado, reemplazado);
    QCOMPARE(r.pantallaCambiada, pantallaCambiada);
    // "arroyo" fits easily in these short fields, so no question may be reported as too long.
    QVERIFY(r.largas.isEmpty());

    const QByteArray despues = Contenido(kTest);
    // Records have a fixed length, so a rewrite never changes the file size.
    QCOMPARE(despues.size(), antes.size());
    for (int k = 1; k <= kPreguntas; ++k) {
        const QByteArray esperado =
            cambiados.contains(k) ? Reemplazada(guardadas[k - 1], todo).ABytes() : guardadas[k - 1].ABytes();
        // Each record is compared on its own, so a failure names the question.
        QVERIFY2(despues.mid((k - 1) * kLong, kLong) == esperado,
                 qPrintable(QStringLiteral("pregunta %1").arg(k)));
    }
    // Nothing to write, nothing written.
    if (cambiados.isEmpty())
        QCOMPARE(Nodo(), nodo);
    // No other files, such as temporary ones, may be left in the folder.
    QCOMPARE(Entradas(), QStringList{kTest});

    // Rebuilds the screen as it was before the call and applies the same replacements that
    // Reemplazada applies to stored records.
    CamposPregunta esperada = EnPantalla(numPantalla, enPantalla);
    if (pantallaCambiada) {
        esperada[0].replace(QStringLiteral("río"), QStringLiteral("arroyo"));
        if (todo)
            esperada[5].replace(QStringLiteral("río"), QStringLiteral("arroyo"));
    }
    QCOMPARE(pantalla, esperada);
}

void TstReemplazo::enTestBytesIntactos()
{
    // Written by another program: line breaks without CR, a byte the code page leaves undefined,
    // padding that is not blank. Only the field that changes is written anew.
    const QByteArray otro = Campo("Pregunta 4 sobre el r\xEDo") + Campo("una\nl\xEDnea") +
                            Campo("dos\nl\xEDneas") + Campo("con \x81 raro") + QByteArray("tres", 4) +
                            QByteArray(596, '\0') + Campo("Explicaci\xF3n\nsin CR");
    // A record without the word, with line breaks that have no CR, to show that untouched records
    // keep their bytes.
    const QByteArray sinRio =
        Campo("Pregunta 5\nsin CR") + Campo("a") + Campo("b") + Campo("c") + Campo("d") + Campo("e\nf");
    // Record 1 has no match, record 2 holds the foreign bytes, and record 3 has no match.
    const QByteArray antes = Pregunta(3, false).ABytes() + otro + sinRio;
    QVERIFY(Escribir(kTest, antes));
    const ino_t nodo = Nodo();
    // The calls below pass number 0 and these empty fields as the screen question.
    CamposPregunta pantalla;

    // Fields are compared without their trailing blanks.
    ResultadoReemplazoTest r = ReemplazarEnTest(
        Ruta(kTest), 0, pantalla, Opciones(QStringLiteral("río "), QStringLiteral("mar"), true));
    QVERIFY(!r.reemplazado && r.error == 0);
    QCOMPARE(Nodo(), nodo);

    // A quote that slipped through becomes an apostrophe on disk.
    r = ReemplazarEnTest(Ruta(kTest), 0, pantalla,
                         Opciones(QStringLiteral("RÍO"), QStringLiteral("\"mar\""), true));
    // The case-insensitive "RÍO" matches the question text of record 2.
    QVERIFY(r.reemplazado && r.error == 0);
    QByteArray esperado = antes;
    // Only the question field of record 2 (offset kLong) is new. Its other fields, including the
    // byte 0x81 and the non-blank padding, stay as they were.
    esperado.replace(kLong, RegPregunta::LongCampo, Campo("Pregunta 4 sobre el 'mar'"));
    QCOMPARE(Contenido(kTest), esperado);

    // A replacement by the same text is found but writes nothing.
    const ino_t nuevo = Nodo();
    // MAR matches "mar" case-insensitively, so it is reported as replaced. The text does not
    // change, so the file keeps its bytes and its inode.
    r = ReemplazarEnTest(Ruta(kTest), 0, pantalla,
                         Opciones(QStringLiteral("MAR"), QStringLiteral("mar"), true));
    QVERIFY(r.reemplazado && r.error == 0);
    QCOMPARE(Contenido(kTest), esperado);
    QCOMPARE(Nodo(), nuevo);
}

void TstReemplazo::enTestCamposLargos()
{
    // Questions 3 and 8 have a full question text; so has the 5 on screen.
    QList<RegPregunta> guardadas;
    for (int k = 1; k <= kPreguntas; ++k) {
        RegPregunta p = Pregunta(k, true);
        if (k == 3 || k == 8)
            p.Pregunta = Lleno(QStringLiteral(" río"));
        guardadas.append(p);
    }
    QVERIFY(Escribir(kTest, TestDe(guardadas)));
    CamposPregunta pantalla = EnPantalla(5, true);
    pantalla[0] = Lleno(QStringLiteral(" río"));
    // "río" becomes "ríos", one character longer, which overflows each full question text.
    const OpcionesReemplazo todas = Opciones(QStringLiteral("río"), QStringLiteral("ríos"), true);

    const ResultadoReemplazoTest r = ReemplazarEnTest(Ruta(kTest), 5, pantalla, todas);
    QCOMPARE(r.error, 0);
    // Lists the question numbers with a field that could not change, in ascending order, including
    // the on-screen question 5.
    QCOMPARE(r.largas, (QList<int>{3, 5, 8}));
    QVERIFY(r.reemplazado && r.pantallaCambiada);
    // The full field stays whole; the rest of the question changes.
    QCOMPARE(pantalla[0], Lleno(QStringLiteral(" río")));
    QVERIFY(pantalla[5].contains(QStringLiteral("ríos")));
    const QByteArray despues = Contenido(kTest);
    for (int k = 1; k <= kPreguntas; ++k) {
        RegPregunta e = guardadas[k - 1];
        // Record 5 in the file is left alone, because the screen question stands in for it.
        if (k != 5) {
            if (k != 3 && k != 8)
                e.Pregunta.replace(QStringLiteral("río"), QStringLiteral("ríos"));
            e.Explicacion.replace(QStringLiteral("río"), QStringLiteral("ríos"));
        }
        QVERIFY2(despues.mid((k - 1) * kLong, kLong) == e.ABytes(),
                 qPrintable(QStringLiteral("pregunta %1").arg(k)));
    }

    // The first occurrence is in a full field: nothing changes, and the question is named.
    guardadas = {};
    for (int k = 1; k <= kPreguntas; ++k)
        guardadas.append(Pregunta(k, k == 8));
    guardadas[2].Pregunta = Lleno(QStringLiteral(" río"));
    const QByteArray antes = TestDe(guardadas);
    QVERIFY(Escribir(kTest, antes));
    const ino_t nodo = Nodo();
    pantalla = EnPantalla(5, false);
    const ResultadoReemplazoTest p = ReemplazarEnTest(
        Ruta(kTest), 5, pantalla, Opciones(QStringLiteral("río"), QStringLiteral("ríos"), false));
    // Record 3 is met first in number order; its overflow stops the search, so record 8 is never
    // changed.
    QCOMPARE(p.largas, QList<int>{3});
    QVERIFY(!p.reemplazado && !p.pantallaCambiada);
    QCOMPARE(Contenido(kTest), antes);
    QCOMPARE(Nodo(), nodo);
}

void TstReemplazo::enTestSinTest()
{
    CamposPregunta pantalla = EnPantalla(1, true);
    const ResultadoReemplazoTest r = ReemplazarEnTest(
        Ruta(kTest), 1, pantalla, Opciones(QStringLiteral("río"), QStringLiteral("mar"), true));
    // A missing Test reports NoEncontrado before anything is touched.
    QCOMPARE(r.error, ErrorArchivo::NoEncontrado);
    QVERIFY(!r.reemplazado && !r.pantallaCambiada);
    QCOMPARE(pantalla, EnPantalla(1, true));
    // The failed call creates no file, temporary or otherwise.
    QVERIFY(Entradas().isEmpty());
}

void TstReemplazo::enTestDiscoLleno()
{
    QList<RegPregunta> guardadas;
    for (int k = 1; k <= kPreguntas; ++k)
        guardadas.append(Pregunta(k, true));
    const QByteArray antes = TestDe(guardadas);
    QVERIFY(Escribir(kTest, antes));
    // Caps the file size at one byte below the Test's size, so writing the whole file again cannot
    // succeed. The lambda gives 0 whenever the screen changed or something was reported as
    // replaced, which makes the check below fail.
    const int e = ConLimite(antes.size() - 1, [&] {
        CamposPregunta pantalla = EnPantalla(3, true);
        const ResultadoReemplazoTest r = ReemplazarEnTest(
            Ruta(kTest), 3, pantalla, Opciones(QStringLiteral("río"), QStringLiteral("arroyo"), true));
        // The screen is left as it was too: nothing was replaced.
        return pantalla == EnPantalla(3, true) && !r.reemplazado ? r.error : 0;
    });
    // ConLimite returns kSinLimite when the limit cannot be set here, so the test is skipped
    // instead of failed.
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    // The old file survives whole, and no partial copy is left beside it.
    QCOMPARE(Contenido(kTest), antes);
    QCOMPARE(Entradas(), QStringList{kTest});
}

void TstReemplazo::enTestCarpetaDeSoloLectura()
{
    QList<RegPregunta> guardadas;
    for (int k = 1; k <= kPreguntas; ++k)
        guardadas.append(Pregunta(k, true));
    const QByteArray antes = TestDe(guardadas);
    QVERIFY(Escribir(kTest, antes));
    const QByteArray carpeta = QFile::encodeName(dir_);
    // Root writes through permissions: a folder mounted read-only stops it too.
    bool montado = false;
    if (::geteuid() == 0) {
        // Gives this process a mount namespace of its own and makes / recursively private, so the
        // bind mount below is seen by no other process. The folder is then bound onto itself so it
        // can be remounted read-only.
        if (::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(carpeta.constData(), carpeta.constData(), nullptr, MS_BIND, nullptr) == 0) {
            montado = ::mount(nullptr, carpeta.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                              nullptr) == 0;
            // If the read-only remount fails, the bind mount is detached again before skipping.
            if (!montado)
                ::umount2(carpeta.constData(), MNT_DETACH);
        }
        if (!montado)
            QSKIP("no se puede montar la carpeta de solo lectura");
    } else {
        // Without root, removing the owner's write permission on the folder keeps files in it from
        // being created, renamed or removed.
        QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    CamposPregunta pantalla = EnPantalla(3, true);
    const ResultadoReemplazoTest r = ReemplazarEnTest(
        Ruta(kTest), 3, pantalla, Opciones(QStringLiteral("río"), QStringLiteral("arroyo"), true));
    // The mount or permission is undone before any check, because a failing QCOMPARE returns at
    // once and would leave the folder locked.
    if (montado)
        ::umount2(carpeta.constData(), MNT_DETACH);
    else
        QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The write is refused with PermisoDenegado, and the screen, the file and the folder's entries
    // stay as they were.
    QCOMPARE(r.error, ErrorArchivo::PermisoDenegado);
    QVERIFY(!r.reemplazado && !r.pantallaCambiada && r.largas.isEmpty());
    QCOMPARE(pantalla, EnPantalla(3, true));
    QCOMPARE(Contenido(kTest), antes);
    QCOMPARE(Entradas(), QStringList{kTest});
}

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstReemplazo)
#include "tst_reemplazo.moc"
