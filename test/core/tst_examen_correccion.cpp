/*
 * Tests the exam side of the program. Corregir turns a vector of question records, a ConfigExamen
 * and the elapsed seconds into counts and points. LineasResultado formats that Correccion as ten
 * text lines under the default locale. GuardarResultado and LeerResultado store and read back ten
 * lines as a file named Ccomp.dl2, scrambled with CodificarBytes. CuentaAtras counts an exam's
 * seconds from a RelojMonotono, and the clock tests drive a RelojFalso by hand so every expected
 * second follows from exact millisecond readings. initTestCase makes Spanish the default locale,
 * and init calls NuevaCarpeta before each test function.
 */
#include "catalogo.h"
#include "carpetaprueba.h"
#include "errores.h"
#include "examen.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

namespace {

// An exam whose true letters and answers are given as strings, one letter a question.
std::vector<RegPregExamen> Examen(const QByteArray &verdaderas, const QByteArray &respuestas)
{
    // Reads respuestas at the same index as verdaderas, so respuestas must be at least as long;
    // any byte, blank or not, is stored unchanged for Corregir to judge.
    std::vector<RegPregExamen> e;
    for (qsizetype i = 0; i < verdaderas.size(); ++i) {
        RegPregExamen r;
        r.LetraVerdadera = verdaderas.at(i);
        r.Respuesta = respuestas.at(i);
        e.push_back(r);
    }
    return e;
}

// NumPreguntas and Minutos are fixed at 20 and 30 for every row, yet rows with 6 or 4 questions
// expect numPreguntas to equal the vector's size, so Corregir counts from the exam and not from
// this field.
ConfigExamen Config(double acierto, double fallo, int restar)
{
    ConfigExamen c;
    c.NumPreguntas = 20;
    c.Minutos = 30;
    c.PuntosAcierto = acierto;
    c.PuntosFallo = fallo;
    c.RestarPuntos = restar;
    return c;
}

// Turns an optional error into its number, or "ninguno" when empty, so a failing QCOMPARE prints
// both sides readably and "no error" compares unequal to every code.
QString Error(const std::optional<int> &e)
{
    return e ? QString::number(*e) : QStringLiteral("ninguno");
}

// The ten lines of a run, for the result file tests.
QStringList Diez()
{
    // Each line is text 199..208 with 9..18 appended, so a line read back out of place or lost
    // shows in its value.
    QStringList l;
    for (int n = 199; n <= 208; ++n)
        l << CargarTexto(n) + QStringLiteral(" %1").arg(n - 190);
    return l;
}

// Diez() as the clear file holds it.
QByteArray DiezEnClaro()
{
    // Each line of Diez is wrapped in double quotes and ended by CR LF; the save tests compare the
    // file on disk with CodificarBytes of exactly these bytes.
    return "\"N\xBA de preguntas del examen: 9\"\r\n"
           "\"N\xBA de preguntas contestadas: 10\"\r\n"
           "\"N\xBA de preguntas falladas: 11\"\r\n"
           "\"N\xBA de preguntas acertadas: 12\"\r\n"
           "\"N\xBA de preguntas en blanco: 13\"\r\n"
           "\"N\xBA de puntos obtenidos: 14\"\r\n"
           "\"N\xBA de puntos restados: 15\"\r\n"
           "\"N\xBA de puntos finales obtenidos: 16\"\r\n"
           "\"Tiempo total empleado(Min/Seg): 17\"\r\n"
           "\"Tiempo en cada pregunta contestada: 18\"\r\n";
}

// A clock the test moves by hand.
class RelojFalso : public RelojMonotono {
public:
    // Milisegundos returns whatever ms holds, so a test can set any reading, including one earlier
    // than the start.
    qint64 Milisegundos() const override { return ms; }
    qint64 ms = 0;
};

} // namespace

// Each private slot is a Qt test function, and each _data slot fills the rows that QFETCH reads in
// the slot of the same name; dir_, Ruta, Escribir, Contenido and Entradas come from CarpetaPrueba.
class TstExamenCorreccion : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void corregir_data();
    void corregir();
    void lineasResultado_data();
    void lineasResultado();

    void claveFija();
    void codificarIdaYVuelta_data();
    void codificarIdaYVuelta();
    void guardarResultado_data();
    void guardarResultado();
    void guardarResultadoNoPuede();
    void resultadoQueNoEsNuestro_data();
    void resultadoQueNoEsNuestro();

    void cuentaAtras_data();
    void cuentaAtras();
    void unMinuto();
    void ticksIrregulares();
    void detener();
    void relojSistema();

};

void TstExamenCorreccion::initTestCase()
{
    // With Spanish as the default, the comma is the decimal separator for every test that does not
    // set its own locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TstExamenCorreccion::init()
{
    QVERIFY(NuevaCarpeta());
}

// ---- Correction -----------------------------------------------------------------------

void TstExamenCorreccion::corregir_data()
{
    QTest::addColumn<QByteArray>("verdaderas");
    QTest::addColumn<QByteArray>("respuestas");
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::addColumn<int>("restar");
    QTest::addColumn<int>("segundos");
    // Seconds each is segundos divided by the answered count, rounded to a whole second: 125 / 18
    // = 6.94 gives 7.
    QTest::addColumn<QList<int>>("cuentas");   // answered, blank, right, wrong, seconds each
    QTest::addColumn<QList<double>>("puntos"); // obtained, deducted, final

    // 15 right, 3 wrong, 2 blank.
    const QByteArray v20 = "ABCDABCDABCDABCDABCD";
    // Positions 0 to 14 match, 15 to 17 answer B, C, A against D, A, B, and 18 and 19 are blank:
    // 15 right at 0.5 make 7.5, 3 wrong at 0.25 make 0.75, and the final is 6.75.
    const QByteArray r20 = "ABCDABCDABCDABCBCA  ";
    QTest::newRow("15 bien, 3 mal, 2 en blanco")
        << v20 << r20 << 0.5 << 0.25 << 1 << 125 << QList<int>{18, 2, 15, 3, 7}
        << QList<double>{7.5, 0.75, 6.75};
    // With restar 0 the wrong answers are still counted, but nothing is deducted.
    QTest::newRow("sin restar") << v20 << r20 << 0.5 << 0.25 << 0 << 125 << QList<int>{18, 2, 15, 3, 7}
                                << QList<double>{7.5, 0.0, 7.5};
    // 0.1 minus 5.0 would be negative; the final score stops at 0.
    QTest::newRow("más restado que obtenido")
        << QByteArray("AAAAAA") << QByteArray("ABBBBB") << 0.1 << 1.0 << 1 << 60 << QList<int>{6, 0, 1, 5, 10}
        << QList<double>{0.1, 5.0, 0.0};
    QTest::newRow("tanto restado como obtenido")
        << QByteArray("AAAAAA") << QByteArray("AAABBB") << 0.1 << 0.1 << 1 << 60 << QList<int>{6, 0, 3, 3, 10}
        << QList<double>{0.3, 0.3, 0.0};
    // In plain doubles 0.3 - 0.1 is not exactly 0.2, and the exact == checks in corregir need the
    // literal 0.2.
    QTest::newRow("sin ruido al restar") << QByteArray("AAAA") << QByteArray("AAAB") << 0.1 << 0.1 << 1 << 60
                                         << QList<int>{4, 0, 3, 1, 15} << QList<double>{0.3, 0.1, 0.2};
    // With no answered question, seconds per question is 0 rather than a division by zero.
    QTest::newRow("nada contestado") << QByteArray("ABCD") << QByteArray("    ") << 1.0 << 1.0 << 1 << 50
                                     << QList<int>{0, 4, 0, 0, 0} << QList<double>{0.0, 0.0, 0.0};
    // Only capital A to D count as answers: lowercase a, E and byte 1 are blanks, leaving one
    // answered question and 50 / 1 = 50 seconds.
    QTest::newRow("respuestas que no son A-D cuentan en blanco")
        << QByteArray("ABCD")
        << QByteArray("aE\x01"
                      "D")
        << 1.0 << 1.0 << 1 << 50 << QList<int>{1, 3, 1, 0, 50} << QList<double>{1.0, 0.0, 1.0};
    // 5 / 2 = 2.5 rounds down to 2, and in the next row 7 / 2 = 3.5 rounds up to 4: an exact half
    // goes to the even neighbour.
    QTest::newRow("media exacta hacia el par de abajo")
        << QByteArray("AA") << QByteArray("AB") << 1.0 << 0.5 << 1 << 5 << QList<int>{2, 0, 1, 1, 2}
        << QList<double>{1.0, 0.5, 0.5};
    QTest::newRow("media exacta hacia el par de arriba")
        << QByteArray("AA") << QByteArray("AA") << 1.0 << 0.5 << 1 << 7 << QList<int>{2, 0, 2, 0, 4}
        << QList<double>{2.0, 0.0, 2.0};
    // An empty exam gives all zeros with no division by zero.
    QTest::newRow("sin preguntas") << QByteArray() << QByteArray() << 1.0 << 1.0 << 1 << 0
                                   << QList<int>{0, 0, 0, 0, 0} << QList<double>{0.0, 0.0, 0.0};
}

void TstExamenCorreccion::corregir()
{
    QFETCH(QByteArray, verdaderas);
    QFETCH(QByteArray, respuestas);
    QFETCH(double, acierto);
    QFETCH(double, fallo);
    QFETCH(int, restar);
    QFETCH(int, segundos);
    QFETCH(QList<int>, cuentas);
    QFETCH(QList<double>, puntos);

    const Correccion r = Corregir(Examen(verdaderas, respuestas), Config(acierto, fallo, restar), segundos);
    QCOMPARE(r.numPreguntas, int(verdaderas.size()));
    QCOMPARE(r.contestadas, cuentas.at(0));
    QCOMPARE(r.blancos, cuentas.at(1));
    QCOMPARE(r.aciertos, cuentas.at(2));
    QCOMPARE(r.fallos, cuentas.at(3));
    QCOMPARE(r.segundos, segundos);
    QCOMPARE(r.segundosPorPregunta, cuentas.at(4));
    // Exactly: no remainder of binary noise may survive.
    QVERIFY2(r.obtenidos == puntos.at(0), qPrintable(QString::number(r.obtenidos, 'g', 17)));
    QVERIFY2(r.restados == puntos.at(1), qPrintable(QString::number(r.restados, 'g', 17)));
    QVERIFY2(r.finales == puntos.at(2), qPrintable(QString::number(r.finales, 'g', 17)));
}

void TstExamenCorreccion::lineasResultado_data()
{
    QTest::addColumn<QByteArray>("verdaderas");
    QTest::addColumn<QByteArray>("respuestas");
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::addColumn<int>("restar");
    QTest::addColumn<int>("segundos");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("lineas");

    // The expected lines keep the exact spaces LineasResultado puts after each label; these vary
    // from row to row and are part of the compared format.
    const QString es = QStringLiteral("es_ES");
    const QByteArray v20 = "ABCDABCDABCDABCDABCD";
    const QByteArray r20 = "ABCDABCDABCDABCBCA  ";
    // The time lines split seconds into minutes and seconds: 125 s is "2 , 5", and 125 / 18
    // rounded to 7 s per answered question is "0 , 7".
    QTest::newRow("15 bien, 3 mal, 2 en blanco, restando")
        << v20 << r20 << 0.5 << 0.25 << 1 << 125 << es
        << QStringList{QStringLiteral("Nº de preguntas del examen: 20"),
                       QStringLiteral("Nº de preguntas contestadas: 18"),
                       QStringLiteral("Nº de preguntas en blanco: 2"),
                       QStringLiteral("Nº de preguntas acertadas: 15"),
                       QStringLiteral("Nº de preguntas falladas: 3"),
                       QStringLiteral("Nº de puntos obtenidos: 7,5"),
                       QStringLiteral("Nº de puntos restados:  0,75"),
                       QStringLiteral("Nº de puntos finales obtenidos:  6,75"),
                       QStringLiteral("Tiempo total empleado(Min/Seg):  2 , 5"),
                       QStringLiteral("Tiempo en cada pregunta contestada:  0 , 7")};
    // When nothing is deducted, the deducted line reads No se restan instead of a number.
    QTest::newRow("sin restar") << v20 << r20 << 0.5 << 0.25 << 0 << 125 << es
                                << QStringList{QStringLiteral("Nº de preguntas del examen: 20"),
                                               QStringLiteral("Nº de preguntas contestadas: 18"),
                                               QStringLiteral("Nº de preguntas en blanco: 2"),
                                               QStringLiteral("Nº de preguntas acertadas: 15"),
                                               QStringLiteral("Nº de preguntas falladas: 3"),
                                               QStringLiteral("Nº de puntos obtenidos: 7,5"),
                                               QStringLiteral("Nº de puntos restados:No se restan"),
                                               QStringLiteral("Nº de puntos finales obtenidos:   7,5"),
                                               QStringLiteral("Tiempo total empleado(Min/Seg):  2 , 5"),
                                               QStringLiteral("Tiempo en cada pregunta contestada:  0 , 7")};
    // 3725 s is 62 min 5 s; 3725 / 6 = 620.8 rounds to 621 s, shown as "10 , 21"; the final score,
    // clamped at 0, prints as 0.
    QTest::newRow("más restado que obtenido")
        << QByteArray("AAAAAA") << QByteArray("ABBBBB") << 0.1 << 1.0 << 1 << 3725 << es
        << QStringList{QStringLiteral("Nº de preguntas del examen: 6"),
                       QStringLiteral("Nº de preguntas contestadas: 6"),
                       QStringLiteral("Nº de preguntas en blanco: 0"),
                       QStringLiteral("Nº de preguntas acertadas: 1"),
                       QStringLiteral("Nº de preguntas falladas: 5"),
                       QStringLiteral("Nº de puntos obtenidos: 0,1"),
                       QStringLiteral("Nº de puntos restados:  5"),
                       QStringLiteral("Nº de puntos finales obtenidos: 0"),
                       QStringLiteral("Tiempo total empleado(Min/Seg):  62 , 5"),
                       QStringLiteral("Tiempo en cada pregunta contestada:  10 , 21")};
    QTest::newRow("sin ruido binario al restar lo mismo")
        << QByteArray("AAAAAA") << QByteArray("AAABBB") << 0.1 << 0.1 << 1 << 60 << es
        << QStringList{QStringLiteral("Nº de preguntas del examen: 6"),
                       QStringLiteral("Nº de preguntas contestadas: 6"),
                       QStringLiteral("Nº de preguntas en blanco: 0"),
                       QStringLiteral("Nº de preguntas acertadas: 3"),
                       QStringLiteral("Nº de preguntas falladas: 3"),
                       QStringLiteral("Nº de puntos obtenidos: 0,3"),
                       QStringLiteral("Nº de puntos restados:  0,3"),
                       QStringLiteral("Nº de puntos finales obtenidos:  0"),
                       QStringLiteral("Tiempo total empleado(Min/Seg):  1 , 0"),
                       QStringLiteral("Tiempo en cada pregunta contestada:  0 , 10")};
    // With no answered question, the time per question line shows "0 , 0".
    QTest::newRow("nada contestado") << QByteArray("ABCD") << QByteArray("    ") << 1.0 << 1.0 << 1 << 0 << es
                                     << QStringList{
                                            QStringLiteral("Nº de preguntas del examen: 4"),
                                            QStringLiteral("Nº de preguntas contestadas: 0"),
                                            QStringLiteral("Nº de preguntas en blanco: 4"),
                                            QStringLiteral("Nº de preguntas acertadas: 0"),
                                            QStringLiteral("Nº de preguntas falladas: 0"),
                                            QStringLiteral("Nº de puntos obtenidos: 0"),
                                            QStringLiteral("Nº de puntos restados:  0"),
                                            QStringLiteral("Nº de puntos finales obtenidos:  0"),
                                            QStringLiteral("Tiempo total empleado(Min/Seg):  0 , 0"),
                                            QStringLiteral("Tiempo en cada pregunta contestada:  0 , 0")};
    // Only the decimal separator follows the locale; the labels stay the same.
    QTest::newRow("en inglés") << v20 << r20 << 0.5 << 0.25 << 1 << 125 << QStringLiteral("en_US")
                               << QStringList{QStringLiteral("Nº de preguntas del examen: 20"),
                                              QStringLiteral("Nº de preguntas contestadas: 18"),
                                              QStringLiteral("Nº de preguntas en blanco: 2"),
                                              QStringLiteral("Nº de preguntas acertadas: 15"),
                                              QStringLiteral("Nº de preguntas falladas: 3"),
                                              QStringLiteral("Nº de puntos obtenidos: 7.5"),
                                              QStringLiteral("Nº de puntos restados:  0.75"),
                                              QStringLiteral("Nº de puntos finales obtenidos:  6.75"),
                                              QStringLiteral("Tiempo total empleado(Min/Seg):  2 , 5"),
                                              QStringLiteral("Tiempo en cada pregunta contestada:  0 , 7")};
    // 500 x 10: no group separator.
    QTest::newRow("todo bien, 500 preguntas")
        << QByteArray(500, 'C') << QByteArray(500, 'C') << 10.0 << 0.01 << 1 << 18000 << es
        << QStringList{QStringLiteral("Nº de preguntas del examen: 500"),
                       QStringLiteral("Nº de preguntas contestadas: 500"),
                       QStringLiteral("Nº de preguntas en blanco: 0"),
                       QStringLiteral("Nº de preguntas acertadas: 500"),
                       QStringLiteral("Nº de preguntas falladas: 0"),
                       QStringLiteral("Nº de puntos obtenidos: 5000"),
                       QStringLiteral("Nº de puntos restados:  0"),
                       QStringLiteral("Nº de puntos finales obtenidos:  5000"),
                       QStringLiteral("Tiempo total empleado(Min/Seg):  300 , 0"),
                       QStringLiteral("Tiempo en cada pregunta contestada:  0 , 36")};
}

void TstExamenCorreccion::lineasResultado()
{
    QFETCH(QByteArray, verdaderas);
    QFETCH(QByteArray, respuestas);
    QFETCH(double, acierto);
    QFETCH(double, fallo);
    QFETCH(int, restar);
    QFETCH(int, segundos);
    QFETCH(QString, idioma);
    QFETCH(QStringList, lineas);

    // antes holds the current default locale, and the scope guard puts it back even when a
    // QCOMPARE fails and returns early, so later tests keep Spanish.
    const QLocale antes;
    const auto restaurar = qScopeGuard([&] { QLocale::setDefault(antes); });
    QLocale::setDefault(QLocale(idioma));
    const ConfigExamen c = Config(acierto, fallo, restar);
    QCOMPARE(LineasResultado(Corregir(Examen(verdaderas, respuestas), c, segundos), c), lineas);
}

// ---- Scrambling and "Ccomp.dl2" -------------------------------------------------------

void TstExamenCorreccion::claveFija()
{
    // Every result file ever written depends on this sequence: it must never change.
    const QByteArray clave("\x23\x95\x50\x6E\xA3\x33\x53\x8D\x82\x53\x39\xCE\x1A\x42\x08\x29", 16);
    // An all-zero input returns the scrambling stream itself.
    QCOMPARE(CodificarBytes(QByteArray(16, '\0')), clave);
    // An all-ones input must give the bitwise complement of the previous row, which is what an XOR
    // with a fixed stream produces.
    QCOMPARE(CodificarBytes(QByteArray(16, '\xFF')),
             QByteArray("\xDC\x6A\xAF\x91\x5C\xCC\xAC\x72\x7D\xAC\xC6\x31\xE5\xBD\xF7\xD6", 16));
    // A short input uses only the start of the stream and keeps its length.
    QCOMPARE(CodificarBytes(QByteArrayView("\"N\xBA")), QByteArray("\x01\xDB\xEA", 3));
    QCOMPARE(CodificarBytes(QByteArray()), QByteArray());
}

void TstExamenCorreccion::codificarIdaYVuelta_data()
{
    QTest::addColumn<int>("longitud");

    QTest::newRow("1 byte") << 1;
    QTest::newRow("16 bytes") << 16;
    QTest::newRow("un resultado") << 400;
    QTest::newRow("64 KiB") << 65536;
}

void TstExamenCorreccion::codificarIdaYVuelta()
{
    QFETCH(int, longitud);

    // Seeded by the length, so each row's data is the same on every run.
    std::mt19937 gen{static_cast<unsigned>(longitud)};
    QByteArray datos(longitud, Qt::Uninitialized);
    for (char &c : datos)
        c = char(gen() & 0xFF);
    const QByteArray una = CodificarBytes(datos);
    QCOMPARE(una.size(), datos.size());
    // Scrambling twice gives the input back, so the one function both writes and reads.
    QCOMPARE(CodificarBytes(una), datos);
    // From 16 bytes on, the output must differ from the input.
    if (longitud >= 16)
        QVERIFY(una != datos);

    // The keystream starts again for every call: an equal start scrambles equally.
    QByteArray otro = datos;
    // Flips bits in the last byte and appends four more; the first longitud - 1 output bytes must
    // not change, so byte i depends only on its position and its own value, not on later bytes or
    // the total length. For 1 byte, the compared prefix is empty.
    otro[otro.size() - 1] = char(otro.at(otro.size() - 1) ^ 0x5A);
    otro.append("cola");
    const QByteArray dos = CodificarBytes(otro);
    QCOMPARE(dos.left(longitud - 1), una.left(longitud - 1));
    QVERIFY(dos.at(longitud - 1) != una.at(longitud - 1));
}

void TstExamenCorreccion::guardarResultado_data()
{
    QTest::addColumn<QString>("existente");

    // An empty name means no file exists before saving.
    QTest::newRow("nuevo") << QString();
    QTest::newRow("sobre el anterior") << QStringLiteral("Ccomp.dl2");
    // An existing file in other capitals is overwritten under its own name; Entradas must then
    // list only that name, so no second file appears.
    QTest::newRow("sobre el anterior, en mayúsculas") << QStringLiteral("CCOMP.DL2");
}

void TstExamenCorreccion::guardarResultado()
{
    QFETCH(QString, existente);

    // Writes old bytes first; the save must replace them entirely.
    if (!existente.isEmpty())
        QVERIFY(Escribir(existente, QByteArray("viejo")));
    QCOMPARE(Error(GuardarResultado(dir_, Diez())), Error(std::nullopt));

    const QString nombre = existente.isEmpty() ? QStringLiteral("Ccomp.dl2") : existente;
    QCOMPARE(Entradas(), QStringList{nombre});
    const QByteArray enDisco = Contenido(nombre);
    // Never in clear on disk.
    QCOMPARE(enDisco, CodificarBytes(DiezEnClaro()));
    // Also checks that no label text is readable in the raw bytes.
    QVERIFY(!enDisco.contains("preguntas"));
    QCOMPARE(LeerResultado(dir_), Diez());
    // Reading unscrambles in memory only.
    QCOMPARE(Contenido(nombre), enDisco);
    QCOMPARE(Entradas(), QStringList{nombre});
}

void TstExamenCorreccion::guardarResultadoNoPuede()
{
    // A folder with the file's name makes the save fail with AccesoRuta, and a folder that does
    // not exist gives RutaNoEncontrada; neither case may leave anything else behind.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Ccomp.dl2")));
    QCOMPARE(Error(GuardarResultado(dir_, Diez())), Error(ErrorArchivo::AccesoRuta));
    QCOMPARE(Error(GuardarResultado(Ruta(QStringLiteral("no-existe")), Diez())),
             Error(ErrorArchivo::RutaNoEncontrada));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Ccomp.dl2")});
}

void TstExamenCorreccion::resultadoQueNoEsNuestro_data()
{
    QTest::addColumn<bool>("hay");
    QTest::addColumn<QByteArray>("bytes");

    // nueve is the offset where the tenth line starts, so left(nueve) keeps nine whole lines.
    const QByteArray claro = DiezEnClaro();
    const QByteArray bien = CodificarBytes(claro);
    const qsizetype nueve = claro.lastIndexOf("\"Tiempo en");
    // Every row must read back as an empty list and leave the file byte for byte as it was; no hay
    // also checks that reading creates no file.
    QTest::newRow("no hay") << false << QByteArray();
    QTest::newRow("vacío") << true << QByteArray();
    // Clear text is unscrambled on reading, so it no longer has the expected form.
    QTest::newRow("en claro") << true << claro;
    QTest::newRow("sin el último byte") << true << bien.chopped(1);
    QTest::newRow("sin el último salto") << true << bien.chopped(2);
    QTest::newRow("cortado a media línea") << true << bien.chopped(10);
    QTest::newRow("cortado tras nueve líneas") << true << bien.left(nueve);
    QTest::newRow("un byte de más") << true << CodificarBytes(claro + "x");
    QTest::newRow("once líneas") << true << CodificarBytes(claro + "\"otra\"\r\n");
    // Drops the CR LF ending line nine and adds a second quoted field to it, giving nine lines,
    // one of which holds two fields.
    QTest::newRow("dos campos en una línea")
        << true << CodificarBytes(claro.left(nueve - 2) + ",\"uno\"\r\n");
    // Scrambling the scrambled bytes gives the clear bytes back, as codificarIdaYVuelta shows, so
    // this row stores the same bytes as en claro.
    QTest::newRow("codificado dos veces") << true << CodificarBytes(bien);
    QByteArray cambiado = bien;
    // One flipped bit in the first byte; after unscrambling, the file no longer starts with the
    // opening quote.
    cambiado[0] = char(cambiado.at(0) ^ 0x01);
    QTest::newRow("el primer byte cambiado") << true << cambiado;
}

void TstExamenCorreccion::resultadoQueNoEsNuestro()
{
    QFETCH(bool, hay);
    QFETCH(QByteArray, bytes);

    if (hay)
        QVERIFY(Escribir(QStringLiteral("Ccomp.dl2"), bytes));
    QCOMPARE(LeerResultado(dir_), QStringList());
    QCOMPARE(Entradas(), hay ? QStringList{QStringLiteral("Ccomp.dl2")} : QStringList());
    if (hay)
        QCOMPARE(Contenido(QStringLiteral("Ccomp.dl2")), bytes);
}

// ---- Clock ----------------------------------------------------------------------------

void TstExamenCorreccion::cuentaAtras_data()
{
    QTest::addColumn<int>("minutos");
    QTest::addColumn<qint64>("ms"); // since the start
    QTest::addColumn<int>("segundos");
    QTest::addColumn<int>("minRestantes");
    QTest::addColumn<int>("segRestantes");
    QTest::addColumn<bool>("terminado");

    // SegundosExamen is the whole elapsed seconds plus one, capped at minutos * 60, and the
    // remaining time is the cap minus that count, split into minutes and seconds: 30 min after
    // 15000 ms gives 16, and 1800 - 16 = 1784 = 29 min 44 s.
    QTest::newRow("1 min, al empezar") << 1 << qint64(0) << 1 << 0 << 59 << false;
    QTest::newRow("1 min, casi un segundo") << 1 << qint64(999) << 1 << 0 << 59 << false;
    QTest::newRow("1 min, un segundo") << 1 << qint64(1000) << 2 << 0 << 58 << false;
    QTest::newRow("1 min, falta un segundo") << 1 << qint64(58999) << 59 << 0 << 1 << false;
    // At 59000 ms the count is 60 of 60 seconds, which already counts as finished.
    QTest::newRow("1 min, 59 s después") << 1 << qint64(59000) << 60 << 0 << 0 << true;
    QTest::newRow("1 min, una hora después") << 1 << qint64(3600000) << 60 << 0 << 0 << true;
    QTest::newRow("30 min, al empezar") << 30 << qint64(0) << 1 << 29 << 59 << false;
    QTest::newRow("30 min, tick 5 s tarde") << 30 << qint64(15000) << 16 << 29 << 44 << false;
    QTest::newRow("300 min, al empezar") << 300 << qint64(0) << 1 << 299 << 59 << false;
    QTest::newRow("300 min, al final") << 300 << qint64(17999000) << 18000 << 0 << 0 << true;
    // A reading earlier than the start counts as no time passed.
    QTest::newRow("el reloj hacia atrás") << 1 << qint64(-5000) << 1 << 0 << 59 << false;
}

void TstExamenCorreccion::cuentaAtras()
{
    QFETCH(int, minutos);
    QFETCH(qint64, ms);
    QFETCH(int, segundos);
    QFETCH(int, minRestantes);
    QFETCH(int, segRestantes);
    QFETCH(bool, terminado);

    RelojFalso reloj;
    // A start reading far from zero shows that the count runs from Empezar's reading, not from
    // zero.
    reloj.ms = 123456789;
    CuentaAtras c(minutos, reloj);
    c.Empezar();
    reloj.ms += ms;
    QCOMPARE(c.SegundosExamen(), segundos);
    QCOMPARE(c.MinutosRestantes(), minRestantes);
    QCOMPARE(c.SegundosRestantes(), segRestantes);
    QCOMPARE(c.Terminado(), terminado);
}

void TstExamenCorreccion::unMinuto()
{
    RelojFalso reloj;
    reloj.ms = 5000;
    CuentaAtras c(1, reloj);
    c.Empezar();
    QCOMPARE(c.MinutosRestantes(), 0);
    QCOMPARE(c.SegundosRestantes(), 59);
    // One tick a second, each a little late: the last one ends the exam.
    for (int s = 1; s <= 59; ++s) {
        QVERIFY(!c.Terminado());
        // Each tick lands 37 ms past a whole second and the extra milliseconds are dropped; at s =
        // 59 the count reaches 60 of 60, so Terminado turns true after the loop.
        reloj.ms = 5000 + qint64(s) * 1000 + 37;
        QCOMPARE(c.SegundosExamen(), s + 1);
        QCOMPARE(c.SegundosRestantes(), 59 - s);
    }
    QVERIFY(c.Terminado());
}

void TstExamenCorreccion::ticksIrregulares()
{
    // Ticks arrive late, early and in bursts over a 300-minute exam; the count is always
    // the real elapsed seconds plus one, so nothing drifts however long the exam lasts.
    RelojFalso reloj;
    reloj.ms = 1000000;
    CuentaAtras c(300, reloj);
    c.Empezar();
    // The ten steps add up to 12768 ms and are reused in turn until 18000000 ms, that is 300
    // minutes, have passed.
    const qint64 pasos[] = {1700, 300, 1000, 999, 1, 2500, 5000, 1001, 250, 17};
    qint64 transcurrido = 0;
    int tick = 0;
    while (transcurrido < 18000000) {
        transcurrido += pasos[tick++ % 10];
        reloj.ms = 1000000 + transcurrido;
        // Same rule as in cuentaAtras: after 1700 ms the count is 2, and past the end it stays at
        // 18000.
        const qint64 esperado = std::min<qint64>(transcurrido / 1000 + 1, 18000);
        QCOMPARE(c.SegundosExamen(), int(esperado));
        QCOMPARE(c.Terminado(), esperado == 18000);
        const qint64 quedan = 18000 - esperado;
        QCOMPARE(c.MinutosRestantes(), int(quedan / 60));
        QCOMPARE(c.SegundosRestantes(), int(quedan % 60));
    }
    QCOMPARE(c.SegundosExamen(), 18000);
}

void TstExamenCorreccion::detener()
{
    RelojFalso reloj;
    CuentaAtras c(2, reloj);
    c.Empezar();
    // 30500 ms gives 30 + 1 = 31 seconds, leaving 120 - 31 = 89 s, that is 1 min 29 s.
    reloj.ms = 30500;
    c.Detener();
    QCOMPARE(c.SegundosExamen(), 31);
    // After Detener, later readings no longer move the count or finish the exam.
    reloj.ms = 200000;
    QCOMPARE(c.SegundosExamen(), 31);
    QVERIFY(!c.Terminado());
    QCOMPARE(c.MinutosRestantes(), 1);
    QCOMPARE(c.SegundosRestantes(), 29);
    // A second stop keeps the first one's value.
    c.Detener();
    QCOMPARE(c.SegundosExamen(), 31);
    // A new start counts from the clock again.
    c.Empezar();
    // At the 200000 reading, the restart counts 0 elapsed seconds plus one.
    QCOMPARE(c.SegundosExamen(), 1);
}

void TstExamenCorreccion::relojSistema()
{
    const RelojSistema reloj;
    // The reading is below 1000 right after construction, so the clock counts from when the
    // RelojSistema was made.
    const qint64 a = reloj.Milisegundos();
    QVERIFY(a >= 0 && a < 1000);
    QTest::qSleep(20);
    const qint64 b = reloj.Milisegundos();
    // After a 20 ms sleep the clock must have moved at least 15 ms, 5 ms less than the sleep.
    QVERIFY2(b >= a + 15, qPrintable(QStringLiteral("%1 -> %2").arg(a).arg(b)));
}

QTEST_GUILESS_MAIN(TstExamenCorreccion)
#include "tst_examen_correccion.moc"
