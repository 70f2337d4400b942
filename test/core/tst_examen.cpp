/*
 * Exercises the exam module with QtTest: reading and writing "opciones.exa", the fixed-width exam
 * record and its letter rows, the random draw that builds "pregun.exa" from Test files, and
 * reading and answering single records of "pregun.exa". The helpers at the top build Test files
 * whose every field names its own Test, record and field, so Identidad can trace any drawn
 * question back to its source and a whole-record compare catches a shifted offset. Two random
 * sources drive the draw: FuenteGuion replays a script so exact picks can be predicted, and
 * FuenteSembrada gives a repeatable uniform stream for long statistical runs. Most failure cases
 * take the folder's entry list before and after the call, so that a refused or failed operation is
 * shown to write nothing.
 */
#include "aleatorio.h"
#include "carpetaprueba.h"
#include "limitearchivo.h"
#include "errores.h"
#include "examen.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Byte length of one question record in a Test file. Every exam record below is built as such a
// record plus the ten-byte letter tail from Cola, and that sum is what LongRegExamen must equal
// for the offsets in leerRegistro to line up.
constexpr int kLong = RegPregunta::LongRegistro;

QByteArray Campo(const QByteArray &texto)
{
    // Pads with blanks up to LongCampo. For example, "T1R2C0" keeps its six bytes and gets
    // LongCampo - 6 blanks after it. Readers trim this padding, which respuestasExamen relies on.
    return texto + QByteArray(RegPregunta::LongCampo - texto.size(), ' ');
}

// Record k of made-up Test t: every field says which Test, record and field it is.
QByteArray Registro(int t, int k)
{
    QByteArray r;
    // Field c of record k in Test t reads, for example, "T2R7C3". Because every field differs,
    // comparing a drawn record with Registro(t, k) proves that no field was shifted or taken from
    // a neighbouring record.
    for (int c = 0; c < RegPregunta::NumCampos; ++c)
        r += Campo("T" + QByteArray::number(t) + "R" + QByteArray::number(k) + "C" + QByteArray::number(c));
    return r;
}

// Records 1..preguntas placed back to back, which is the layout of a Test file. Zero questions
// gives an empty file, used below as an empty Test.
QByteArray TestDe(int t, int preguntas)
{
    QByteArray b;
    for (int k = 1; k <= preguntas; ++k)
        b += Registro(t, k);
    return b;
}

// Which Test and record a drawn question came from, read back from its text.
std::pair<int, int> Identidad(const RegPregExamen &r)
{
    // The first field is trimmed first, so the blank padding from Campo does not reach the parsed
    // numbers.
    const QString p = r.pregunta.Pregunta.trimmed();
    const qsizetype iR = p.indexOf(QLatin1Char('R'));
    const qsizetype iC = p.indexOf(QLatin1Char('C'));
    // It searches for the first R and the first C, so any digit count works. "T12R345C0" gives iR
    // = 3 and iC = 7, so t = mid(1, 2) = 12 and k = mid(4, 3) = 345.
    return {p.mid(1, iR - 1).toInt(), p.mid(iR + 1, iC - iR - 1).toInt()};
}

QByteArray NombreTest(int t)
{
    // Zero-padded to three digits, so 7 becomes "T007.prg". Larger numbers are not cut, so 150
    // becomes "T150.prg" and names stay distinct in masDeCienTests.
    return "T" + QByteArray::number(t).rightJustified(3, '0') + ".prg";
}

// "opciones.exa" as the program writes it: 0,5 a hit, 0,25 a failure, penalty on.
QByteArray Opciones(int preguntas, const QList<QByteArray> &tests, int numTest = -1)
{
    // Lines in order: the quoted question count, quoted minutes, quoted hit and failure points
    // with a decimal comma, and the penalty flag unquoted. Each line ends in CRLF, as
    // contenidoOpciones expects from ContenidoOpciones.
    QByteArray b = "\"" + QByteArray::number(preguntas) + "\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n";
    // A numTest other than -1 lets line six disagree with the names that follow. For example,
    // Opciones(10, {"T000.prg"}, 0) announces zero Tests while listing one.
    b += QByteArray::number(numTest < 0 ? tests.size() : numTest) + "\r\n";
    for (const QByteArray &t : tests)
        b += "\"" + t + "\"\r\n";
    return b;
}

QByteArray Cola(const char *letras)
{
    QByteArray b;
    // Each letter is followed by one blank. "ACBD " gives "A C B D   ", ten bytes: the true
    // letter, Letra2, Letra3 and Letra4, then the answer. guardarRespuesta relies on the answer
    // and its blank being the last two bytes of a record.
    for (const char *p = letras; *p; ++p)
        b += QByteArray(1, *p) + ' ';
    return b;
}

// The given values in turn, then the last one for ever.
class FuenteGuion : public FuenteAleatoria {
public:
    // An empty list is never passed; every use gives at least one value.
    explicit FuenteGuion(std::vector<double> valores) : valores_(std::move(valores)) {}
    // Seeding only counts calls, so sorteoPorGuion can check that one preparation seeds exactly
    // once.
    void Sembrar() override { ++siembras; }
    double Siguiente() override
    {
        // usados keeps growing past the end, so it counts every value the draw asked for. std::min
        // holds the index on the last value, which is how fuenteAtascada builds a source stuck on
        // one number.
        const size_t i = std::min(usados++, valores_.size() - 1);
        return valores_[i];
    }
    // Public so a test can read the counters after PrepararExamen returns.
    int siembras = 0;
    size_t usados = 0;

private:
    std::vector<double> valores_;
};

// Uniform draws from a fixed seed, so a long run gives the same figures every time.
class FuenteSembrada : public FuenteAleatoria {
public:
    // The generator is seeded only here, so the same semilla gives the same whole run.
    explicit FuenteSembrada(unsigned semilla) : gen_(semilla) {}
    // Doing nothing on Sembrar lets the stream carry on across repeated PrepararExamen calls. Each
    // of the 600 draws in distintasYTodas therefore differs, yet the run as a whole repeats.
    void Sembrar() override {}
    // Values lie in [0, 1). A fresh distribution object on each call keeps no state beyond gen_.
    double Siguiente() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937 gen_;
};

// Turns the result into its name, so a failed QCOMPARE prints "PocasPreguntas" instead of a bare
// number. The empty string after the switch is reached only for a value outside the listed cases.
QString Nombre(ResultadoPreparacion r)
{
    switch (r) {
    case ResultadoPreparacion::Listo:
        return QStringLiteral("Listo");
    case ResultadoPreparacion::SinTests:
        return QStringLiteral("SinTests");
    case ResultadoPreparacion::TestEliminado:
        return QStringLiteral("TestEliminado");
    case ResultadoPreparacion::PocasPreguntas:
        return QStringLiteral("PocasPreguntas");
    case ResultadoPreparacion::PoolVacio:
        return QStringLiteral("PoolVacio");
    case ResultadoPreparacion::ErrorArchivo:
        return QStringLiteral("ErrorArchivo");
    }
    return QString();
}


// An error number in words; "ninguno" when the call went well.
QString Error(const std::optional<int> &e)
{
    // Both sides of a compare go through this, so a mismatch shows "ninguno" against the error
    // number.
    return e ? QString::number(*e) : QStringLiteral("ninguno");
}

template <typename T> QList<T> Lista(const std::set<T> &s)
{
    // A std::set iterates in ascending order, so the list comes out sorted and can be compared
    // with a literal such as {1, ..., 10}.
    return QList<T>(s.begin(), s.end());
}

bool EsFila(const RegPregExamen &r)
{
    // A record passes only if all four of its letters equal one whole row of
    // FilaDisposicion(1..4). Any other arrangement of A-D does not pass.
    for (int k = 1; k <= 4; ++k) {
        const Disposicion d = FilaDisposicion(k);
        if (r.LetraVerdadera == d.verdadera && r.Letra2 == d.letra2 && r.Letra3 == d.letra3 &&
            r.Letra4 == d.letra4)
            return true;
    }
    return false;
}

} // namespace

// QtTest runs each private slot below as a test function and calls init before each one. A slot
// ending in _data fills the rows for the slot of the same name, which reads them with QFETCH.
class TstExamen : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void textoReal_data();
    void textoReal();
    void contenidoOpciones_data();
    void contenidoOpciones();
    void leerOpciones_data();
    void leerOpciones();
    void leerOpcionesSinArchivo_data();
    void leerOpcionesSinArchivo();
    void leerOpcionesOtrasLetras();
    void guardarOpciones_data();
    void guardarOpciones();
    void guardarOpcionesNoPuede_data();
    void guardarOpcionesNoPuede();

    void registroABytes_data();
    void registroABytes();
    void registroDesdeBytes_data();
    void registroDesdeBytes();
    void filaDisposicion_data();
    void filaDisposicion();
    void respuestasExamen_data();
    void respuestasExamen();

    void todasUnaVez();
    void sorteoPorGuion();
    void fuenteAtascada_data();
    void fuenteAtascada();
    void distintasYTodas();
    void sistema();
    void pocasPreguntas_data();
    void pocasPreguntas();
    void poolVacio_data();
    void poolVacio();
    void testEliminado_data();
    void testEliminado();
    void sinOpciones_data();
    void sinOpciones();
    void masDeCienTests_data();
    void masDeCienTests();
    void otrasLetras();
    void sinPoderEscribir();
    void discoLleno();

    void numRegistros_data();
    void numRegistros();
    void leerRegistro();
    void leerRegistroFuera_data();
    void leerRegistroFuera();
    void guardarRespuesta_data();
    void guardarRespuesta();
    void guardarRespuestaFuera_data();
    void guardarRespuestaFuera();

};

void TstExamen::initTestCase()
{
    // Sets the default locale to Spanish for every function, so decimals are written with a comma
    // ("0,5"). Functions that switch locale restore this one through a scope guard.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TstExamen::init()
{
    // A failure here stops the function before its body runs. The exact entry lists expected
    // later, such as the three names in todasUnaVez, show that each function starts without files
    // from earlier ones.
    QVERIFY(NuevaCarpeta());
}

// ---- Configuration ------------------------------------------------------------------------

void TstExamen::textoReal_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("texto");

    const QString es = QStringLiteral("es_ES");
    // Whole values print with no decimals, both for 1 and for 10.
    QTest::newRow("entero, sin decimales") << 1.0 << es << QStringLiteral("1");
    QTest::newRow("diez") << 10.0 << es << QStringLiteral("10");
    QTest::newRow("medio") << 0.5 << es << QStringLiteral("0,5");
    QTest::newRow("dos y medio") << 2.5 << es << QStringLiteral("2,5");
    QTest::newRow("un cuarto") << 0.25 << es << QStringLiteral("0,25");
    QTest::newRow("una centésima") << 0.01 << es << QStringLiteral("0,01");
    // 0.1 + 0.2 is not exactly 0.3 in binary. The expected "0,3" shows the text is rounded to a
    // short form rather than printed with every digit, and the same holds for 3 × 1.1 and for a
    // value just below 0,3.
    QTest::newRow("ruido de una suma") << 0.1 + 0.2 << es << QStringLiteral("0,3");
    QTest::newRow("ruido de un producto") << 3 * 1.1 << es << QStringLiteral("3,3");
    QTest::newRow("ruido por debajo") << 0.29999999999999 << es << QStringLiteral("0,3");
    // No group separator even in a locale that has one, so 1000.5 gives "1000,5", not "1.000,5".
    QTest::newRow("sin separador de miles") << 1000.5 << es << QStringLiteral("1000,5");
    QTest::newRow("cero") << 0.0 << es << QStringLiteral("0");
    // The separator follows the default locale: a point in US English, a comma in German.
    QTest::newRow("en inglés") << 0.5 << QStringLiteral("en_US") << QStringLiteral("0.5");
    QTest::newRow("en alemán") << 2.25 << QStringLiteral("de_DE") << QStringLiteral("2,25");
}

void TstExamen::textoReal()
{
    QFETCH(double, valor);
    QFETCH(QString, idioma);
    QFETCH(QString, texto);

    const QLocale antes;
    // QCOMPARE returns from the function on failure, and the guard still restores the locale then.
    // Without it, later functions would run under the wrong separator.
    const auto restaurar = qScopeGuard([&] { QLocale::setDefault(antes); });
    QLocale::setDefault(QLocale(idioma));
    QCOMPARE(TextoReal(valor), texto);
}

void TstExamen::contenidoOpciones_data()
{
    QTest::addColumn<int>("preguntas");
    QTest::addColumn<int>("minutos");
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::addColumn<int>("restar");
    QTest::addColumn<QStringList>("tests");
    QTest::addColumn<QByteArray>("bytes");

    // Shows the whole layout. Line five is the penalty flag and line six the count of names, both
    // without quotes.
    QTest::newRow("dos Tests") << 25 << 30 << 0.5 << 0.25 << 1
                               << QStringList{QStringLiteral("Historia.prg"), QStringLiteral("Ciencias.prg")}
                               << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,"
                                             "25\"\r\n1\r\n2\r\n\"Historia.prg\"\r\n\"Ciencias.prg\"\r\n");
    QTest::newRow("lo mínimo, sin Tests")
        << 1 << 1 << 0.1 << 0.01 << 0 << QStringList()
        << QByteArray("\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n0\r\n");
    QTest::newRow("puntos enteros")
        << 500 << 300 << 10.0 << 1.0 << 1 << QStringList{QStringLiteral("A.prg")}
        << QByteArray("\"500\"\r\n\"300\"\r\n\"10\"\r\n\"1\"\r\n1\r\n1\r\n\"A.prg\"\r\n");
    // 0.1 × 3 and 0.07 × 3 carry binary noise, yet they are written as "0,3" and "0,21".
    QTest::newRow("ruido en los puntos")
        << 5 << 10 << 0.1 * 3 << 0.07 * 3 << 0 << QStringList()
        << QByteArray("\"5\"\r\n\"10\"\r\n\"0,3\"\r\n\"0,21\"\r\n0\r\n0\r\n");
    // Any non-zero RestarPuntos is written as 1, so the file holds only a flag.
    QTest::newRow("restar distinto de cero es 1")
        << 5 << 10 << 2.5 << 0.5 << 7 << QStringList()
        << QByteArray("\"5\"\r\n\"10\"\r\n\"2,5\"\r\n\"0,5\"\r\n1\r\n0\r\n");
    // The accented letters come out as one byte each. A comma inside the name needs no escape
    // because the name is quoted.
    QTest::newRow("nombre con tilde y coma")
        << 5 << 10 << 0.5 << 0.25 << 1 << QStringList{QStringLiteral("Matemáticas, 1º.prg")}
        << QByteArray(
               "\"5\"\r\n\"10\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n1\r\n\"Matem\xE1ticas, 1\xBA.prg\"\r\n");
}

void TstExamen::contenidoOpciones()
{
    QFETCH(int, preguntas);
    QFETCH(int, minutos);
    QFETCH(double, acierto);
    QFETCH(double, fallo);
    QFETCH(int, restar);
    QFETCH(QStringList, tests);
    QFETCH(QByteArray, bytes);

    ConfigExamen c;
    c.NumPreguntas = preguntas;
    c.Minutos = minutos;
    c.PuntosAcierto = acierto;
    c.PuntosFallo = fallo;
    c.RestarPuntos = restar;
    c.Tests = tests;
    // ContenidoOpciones only builds the bytes; no file is involved in this test.
    QCOMPARE(ContenidoOpciones(c), bytes);
}

void TstExamen::leerOpciones_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("preguntas");
    QTest::addColumn<int>("minutos");
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::addColumn<int>("restar");
    QTest::addColumn<int>("numTest");
    QTest::addColumn<QStringList>("tests");

    const QStringList dos{QStringLiteral("Historia.prg"), QStringLiteral("Ciencias.prg")};
    const QByteArray nombres = "\"Historia.prg\"\r\n\"Ciencias.prg\"\r\n";
    // The exact layout that ContenidoOpciones writes reads back to the same values.
    QTest::newRow("como se escribe") << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n2\r\n") +
                                            nombres
                                     << 25 << 30 << 0.5 << 0.25 << 1 << 2 << dos;
    // A decimal point is read as well as a comma, even with the Spanish default locale.
    QTest::newRow("punto decimal") << QByteArray("\"25\"\r\n\"30\"\r\n\"0.5\"\r\n\"0.25\"\r\n0\r\n2\r\n") +
                                          nombres
                                   << 25 << 30 << 0.5 << 0.25 << 0 << 2 << dos;
    // Bare LF line ends are read the same as CRLF, and so is a file without a final line break.
    QTest::newRow("solo saltos LF")
        << QByteArray("\"25\"\n\"30\"\n\"2,5\"\n\"1\"\n1\n2\n\"Historia.prg\"\n\"Ciencias.prg\"\n") << 25
        << 30 << 2.5 << 1.0 << 1 << 2 << dos;
    QTest::newRow("sin el último salto")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n1\r\n\"Historia.prg\"") << 25 << 30
        << 0.5 << 0.25 << 1 << 1 << QStringList{QStringLiteral("Historia.prg")};
    // Values are clamped: questions to 1..500, minutes to 1..300, hit points to 0,1..10, failure
    // points to 0,01..10. Here 501 becomes 500, 301 becomes 300, 10,5 becomes 10 and 11 becomes
    // 10.
    QTest::newRow("por encima del máximo")
        << QByteArray("\"501\"\r\n\"301\"\r\n\"10,5\"\r\n\"11\"\r\n1\r\n0\r\n") << 500 << 300 << 10.0 << 10.0
        << 1 << 0 << QStringList();
    // Raised to the minimums: 0 becomes 1, -5 becomes 1, 0,05 becomes 0,1, and 0 becomes 0,01.
    QTest::newRow("por debajo del mínimo") << QByteArray("\"0\"\r\n\"-5\"\r\n\"0,05\"\r\n\"0\"\r\n0\r\n0\r\n")
                                           << 1 << 1 << 0.1 << 0.01 << 0 << 0 << QStringList();
    // Values far out of range still clamp instead of wrapping. A 23-digit count becomes 500, 1e9
    // minutes become 300, and -1e300 becomes 0,01.
    QTest::newRow("números enormes")
        << QByteArray("\"99999999999999999999999\"\r\n\"1e9\"\r\n\"1e300\"\r\n\"-1e300\"\r\n1\r\n0\r\n")
        << 500 << 300 << 10.0 << 0.01 << 1 << 0 << QStringList();
    // Whole numbers written as reals are accepted. "25,0" gives 25, "29.6" rounds to 30, and a
    // count of "1.0" gives 1.
    QTest::newRow("enteros escritos como reales")
        << QByteArray("\"25,0\"\r\n\"29.6\"\r\n\"1\"\r\n\"1\"\r\n1\r\n1.0\r\n\"Historia.prg\"\r\n") << 25
        << 30 << 1.0 << 1.0 << 1 << 1 << QStringList{QStringLiteral("Historia.prg")};
    // Blanks around numbers are ignored, both inside and outside the quotes.
    QTest::newRow("blancos alrededor")
        << QByteArray("\" 25 \"\r\n\"30 \"\r\n\" 0,5\"\r\n\"0,25\"\r\n 1 \r\n 2 \r\n") + nombres << 25 << 30
        << 0.5 << 0.25 << 1 << 2 << dos;
    // Any non-zero penalty, here -1, reads as 1.
    QTest::newRow("restar otro número es 1")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n-1\r\n0\r\n") << 25 << 30 << 0.5 << 0.25
        << 1 << 0 << QStringList();
    // Unreadable numbers fall back to the minimums and an unreadable penalty to 0. The names are
    // still read because the count on line six is readable.
    QTest::newRow("basura en los números")
        << QByteArray("\"muchas\"\r\n\"\"\r\n\"1,2,3\"\r\n\"x\"\r\nsi\r\n2\r\n") + nombres << 1 << 1 << 0.1
        << 0.01 << 0 << 2 << dos;
    // A group separator makes the value unreadable, so "1.000,5" falls to the minimum 0,1 rather
    // than reading as 1000,5.
    QTest::newRow("separador de miles")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"1.000,5\"\r\n\"0,25\"\r\n1\r\n0\r\n") << 25 << 30 << 0.1 << 0.25
        << 1 << 0 << QStringList();
    // An unreadable count reads as 0, and then no name is taken even though two follow.
    QTest::newRow("cantidad de Tests ilegible")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\ndos\r\n") + nombres << 25 << 30 << 0.5
        << 0.25 << 1 << 0 << QStringList();
    QTest::newRow("cantidad de Tests negativa")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n-2\r\n") + nombres << 25 << 30 << 0.5
        << 0.25 << 1 << 0 << QStringList();
    // numTest keeps the announced 5 while Tests holds only the two names that are there.
    QTest::newRow("menos Tests de los anunciados")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n5\r\n") + nombres << 25 << 30 << 0.5
        << 0.25 << 1 << 5 << dos;
    // The count limits the names, so the second one is ignored.
    QTest::newRow("más Tests de los anunciados")
        << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n1\r\n") + nombres << 25 << 30 << 0.5
        << 0.25 << 1 << 1 << QStringList{QStringLiteral("Historia.prg")};
    // Names are not trimmed, unlike numbers: the leading blank stays and the name is read from
    // single bytes.
    QTest::newRow("nombre con coma, tilde y blancos")
        << QByteArray(
               "\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n1\r\n\" Matem\xE1ticas, 1\xBA.prg\"\r\n")
        << 25 << 30 << 0.5 << 0.25 << 1 << 1 << QStringList{QStringLiteral(" Matemáticas, 1º.prg")};
    // The file stops partway through the fourth line. The earlier fields keep their values, the
    // failure points take the minimum, and the penalty and count are 0.
    QTest::newRow("cortado tras los puntos") << QByteArray("\"25\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,") << 25 << 30
                                             << 0.5 << 0.01 << 0 << 0 << QStringList();
    // Empty or meaningless content still gives a reading with the minimums. LeerOpciones fails
    // only when there is no file to read, as leerOpcionesSinArchivo shows.
    QTest::newRow("vacío") << QByteArray() << 1 << 1 << 0.1 << 0.01 << 0 << 0 << QStringList();
    // The length is given because the data start with a NUL byte. Built from the literal alone,
    // the array would be empty and the row would test nothing.
    QTest::newRow("bytes sin sentido")
        << QByteArray("\x00\xFF\"\r\n,,,\x1A\"", 10) << 1 << 1 << 0.1 << 0.01 << 0 << 0 << QStringList();
}

void TstExamen::leerOpciones()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, preguntas);
    QFETCH(int, minutos);
    QFETCH(double, acierto);
    QFETCH(double, fallo);
    QFETCH(int, restar);
    QFETCH(int, numTest);
    QFETCH(QStringList, tests);

    QVERIFY(Escribir(QStringLiteral("opciones.exa"), bytes));
    // Starting at -1 proves that LeerOpciones sets the error to 0 on success rather than leaving
    // it untouched.
    int error = -1;
    const std::optional<LecturaOpciones> l = LeerOpciones(dir_, &error);
    QVERIFY(l);
    QCOMPARE(error, 0);
    QCOMPARE(l->config.NumPreguntas, preguntas);
    QCOMPARE(l->config.Minutos, minutos);
    // QCOMPARE on doubles uses fuzzy comparison, so 0.1 and the clamped minimum compare equal
    // without exact bits.
    QCOMPARE(l->config.PuntosAcierto, acierto);
    QCOMPARE(l->config.PuntosFallo, fallo);
    QCOMPARE(l->config.RestarPuntos, restar);
    QCOMPARE(l->numTest, numTest);
    QCOMPARE(l->config.Tests, tests);
    // Reading never writes.
    QCOMPARE(Contenido(QStringLiteral("opciones.exa")), bytes);
}

void TstExamen::leerOpcionesSinArchivo_data()
{
    QTest::addColumn<QString>("carpeta"); // inside the temporary folder
    QTest::addColumn<bool>("comoCarpeta");

    QTest::newRow("no está") << QString() << false;
    QTest::newRow("no está la carpeta") << QStringLiteral("no-existe") << false;
    QTest::newRow("una carpeta con su nombre") << QString() << true;
}

void TstExamen::leerOpcionesSinArchivo()
{
    QFETCH(QString, carpeta);
    QFETCH(bool, comoCarpeta);

    // A folder named "opciones.exa" is not taken for the file; it gives the same NoEncontrado as
    // an absent file.
    if (comoCarpeta)
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("opciones.exa")));
    int error = 0;
    QVERIFY(!LeerOpciones(Ruta(carpeta), &error));
    QCOMPARE(error, ErrorArchivo::NoEncontrado);
    // The error number is optional.
    QVERIFY(!LeerOpciones(Ruta(carpeta)));
}

void TstExamen::leerOpcionesOtrasLetras()
{
    // The file is found although its name is in capitals, so its name is matched regardless of
    // case.
    QVERIFY(Escribir(QStringLiteral("OPCIONES.EXA"), Opciones(40, {"Historia.prg"})));
    const std::optional<LecturaOpciones> l = LeerOpciones(dir_);
    QVERIFY(l);
    QCOMPARE(l->config.NumPreguntas, 40);
    QCOMPARE(l->config.Tests, QStringList{QStringLiteral("Historia.prg")});
}

void TstExamen::guardarOpciones_data()
{
    QTest::addColumn<QString>("existente");

    QTest::newRow("nuevo") << QString();
    QTest::newRow("sobre el anterior") << QStringLiteral("opciones.exa");
    QTest::newRow("sobre el anterior, en mayúsculas") << QStringLiteral("OPCIONES.EXA");
}

void TstExamen::guardarOpciones()
{
    QFETCH(QString, existente);

    // The older file lists three names, so anything left of it would show up in the content
    // compare below.
    if (!existente.isEmpty())
        QVERIFY(Escribir(existente, Opciones(3, {"Viejo.prg", "Otro.prg", "Mas.prg"})));
    ConfigExamen c;
    c.NumPreguntas = 25;
    c.Minutos = 30;
    c.PuntosAcierto = 0.1 * 3;
    c.PuntosFallo = 0.25;
    c.RestarPuntos = 1;
    c.Tests = QStringList{QStringLiteral("Historia.prg"), QStringLiteral("Ciencias.prg")};
    // Success is an empty optional. Passing both sides through Error makes a failure print the
    // error number.
    QCOMPARE(Error(GuardarOpciones(dir_, c)), Error(std::nullopt));

    const QString nombre = existente.isEmpty() ? QStringLiteral("opciones.exa") : existente;
    // The existing name is reused, so an upper-case file is overwritten and no lower-case second
    // file appears.
    QCOMPARE(Entradas(), QStringList{nombre});
    QCOMPARE(
        Contenido(nombre),
        QByteArray(
            "\"25\"\r\n\"30\"\r\n\"0,3\"\r\n\"0,25\"\r\n1\r\n2\r\n\"Historia.prg\"\r\n\"Ciencias.prg\"\r\n"));

    // What is saved in one locale reads the same in another.
    const QLocale antes;
    const auto restaurar = qScopeGuard([&] { QLocale::setDefault(antes); });
    // US English would print a point, yet the saved "0,3" must still read as 0.3. Reading does not
    // depend on the current locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::optional<LecturaOpciones> l = LeerOpciones(dir_);
    QVERIFY(l);
    QCOMPARE(l->config.NumPreguntas, 25);
    QCOMPARE(l->config.Minutos, 30);
    QCOMPARE(l->config.PuntosAcierto, 0.3);
    QCOMPARE(l->config.PuntosFallo, 0.25);
    QCOMPARE(l->config.RestarPuntos, 1);
    QCOMPARE(l->config.Tests, c.Tests);
    QCOMPARE(l->numTest, 2);
}

void TstExamen::guardarOpcionesNoPuede_data()
{
    QTest::addColumn<QString>("carpeta"); // inside the temporary folder
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("ocupado"); // a folder holds the name
    QTest::addColumn<int>("error");

    // A double quote would end the quoted name early, so such a name is refused with
    // NombreIncorrecto.
    QTest::newRow("nombre con comillas")
        << QString() << QStringLiteral("Dijo \"no\".prg") << false << ErrorArchivo::NombreIncorrecto;
    QTest::newRow("nombre con salto de línea")
        << QString() << QStringLiteral("Dos\nlíneas.prg") << false << ErrorArchivo::NombreIncorrecto;
    // Characters that the file's single-byte encoding cannot hold are refused instead of being
    // written as something else.
    QTest::newRow("nombre fuera de la página de códigos")
        << QString() << QStringLiteral("Ελληνικά.prg") << false << ErrorArchivo::NombreIncorrecto;
    // A missing folder gives RutaNoEncontrada, and the folder is not created.
    QTest::newRow("no está la carpeta") << QStringLiteral("no-existe") << QStringLiteral("Historia.prg")
                                        << false << ErrorArchivo::RutaNoEncontrada;
    // A folder already holding the file's name gives AccesoRuta.
    QTest::newRow("una carpeta con su nombre")
        << QString() << QStringLiteral("Historia.prg") << true << ErrorArchivo::AccesoRuta;
}

void TstExamen::guardarOpcionesNoPuede()
{
    QFETCH(QString, carpeta);
    QFETCH(QString, test);
    QFETCH(bool, ocupado);
    QFETCH(int, error);

    if (ocupado)
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("opciones.exa")));
    // A valid name comes first, and an equal entry list afterwards shows that a later bad name
    // still stops the save before any file, whole or partial, is written.
    const QStringList antes = Entradas();
    ConfigExamen c;
    c.Tests = QStringList{QStringLiteral("Bien.prg"), test};
    QCOMPARE(Error(GuardarOpciones(Ruta(carpeta), c)), Error(error));
    QCOMPARE(Entradas(), antes);
}

// ---- Records of the exam ----------------------------------------------------------------

void TstExamen::registroABytes_data()
{
    QTest::addColumn<QByteArray>("letras");
    QTest::addColumn<char>("respuesta");
    QTest::addColumn<QByteArray>("cola");

    // The row letters are written as given. Only the answer is checked.
    QTest::newRow("fila 1, en blanco") << QByteArray("ACBD") << ' ' << QByteArray("A C B D   ");
    QTest::newRow("fila 2, contestada A") << QByteArray("BCDA") << 'A' << QByteArray("B C D A A ");
    QTest::newRow("fila 4, contestada D") << QByteArray("DBCA") << 'D' << QByteArray("D B C A D ");
    // An answer outside capital A-D, including a lower-case letter, 'E' or NUL, is written as a
    // blank.
    QTest::newRow("respuesta en minúscula") << QByteArray("CDBA") << 'c' << QByteArray("C D B A   ");
    QTest::newRow("respuesta fuera de A-D") << QByteArray("CDBA") << 'E' << QByteArray("C D B A   ");
    QTest::newRow("respuesta nula") << QByteArray("CDBA") << '\0' << QByteArray("C D B A   ");
}

void TstExamen::registroABytes()
{
    QFETCH(QByteArray, letras);
    QFETCH(char, respuesta);
    QFETCH(QByteArray, cola);

    RegPregExamen r;
    // The inverted question mark and the accented letters must come out as the single bytes in the
    // expected first field.
    r.pregunta.Pregunta = QStringLiteral("¿Qué año?");
    r.pregunta.Verdadera = QStringLiteral("1492");
    r.pregunta.Falsa1 = QStringLiteral("1066");
    // An LF inside a text is written as CRLF. Falsa2 and Falsa3, left unset, become all-blank
    // fields.
    r.pregunta.Explicacion = QStringLiteral("Uno\nDos");
    r.LetraVerdadera = letras.at(0);
    r.Letra2 = letras.at(1);
    r.Letra3 = letras.at(2);
    r.Letra4 = letras.at(3);
    r.Respuesta = respuesta;
    // Field order is Pregunta, Verdadera, Falsa1, Falsa2, Falsa3 and Explicacion, followed by the
    // letter tail.
    const QByteArray esperado = Campo("\xBFQu\xE9 a\xF1o?") + Campo("1492") + Campo("1066") + Campo("") +
                                Campo("") + Campo("Uno\r\nDos") + cola;
    QCOMPARE(r.ABytes(), esperado);
    // The length check holds whatever the content.
    QCOMPARE(r.ABytes().size(), qsizetype(LongRegExamen));
}

void TstExamen::registroDesdeBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("letras"); // LetraVerdadera, Letra2..4, Respuesta

    // Letters are read from every other byte of the tail: letter, blank, letter, and so on.
    QTest::newRow("entero, en blanco") << Registro(1, 1) + "A C B D   " << QByteArray("ACBD ");
    QTest::newRow("entero, contestado") << Registro(1, 1) + "D B C A B " << QByteArray("DBCAB");
    // An answer that is not capital A-D, whether 'x' or 'E', reads as a blank.
    QTest::newRow("respuesta que no es A-D") << Registro(1, 1) + "B C D A x " << QByteArray("BCDA ");
    QTest::newRow("respuesta E") << Registro(1, 1) + "B C D A E " << QByteArray("BCDA ");
    // A cut-off tail leaves the missing letters blank, and an input with no tail at all, or no
    // bytes at all, leaves every letter blank.
    QTest::newRow("sin la respuesta") << Registro(1, 1) + "B C D A" << QByteArray("BCDA ");
    QTest::newRow("solo la pregunta") << Registro(1, 1) << QByteArray("     ");
    QTest::newRow("vacío") << QByteArray() << QByteArray("     ");
    // Bytes after one whole record are ignored.
    QTest::newRow("bytes de más") << Registro(1, 1) + "C D B A C " + Registro(2, 2) << QByteArray("CDBAC");
}

void TstExamen::registroDesdeBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, letras);

    const RegPregExamen r = RegPregExamen::DesdeBytes(bytes);
    // Empty input gives a question record of kLong blanks; every other row begins with Registro(1,
    // 1).
    QCOMPARE(r.pregunta.ABytes(), bytes.isEmpty() ? QByteArray(kLong, ' ') : Registro(1, 1));
    QCOMPARE(r.LetraVerdadera, letras.at(0));
    QCOMPARE(r.Letra2, letras.at(1));
    QCOMPARE(r.Letra3, letras.at(2));
    QCOMPARE(r.Letra4, letras.at(3));
    QCOMPARE(r.Respuesta, letras.at(4));
    // What was read writes back as a whole record.
    QCOMPARE(RegPregExamen::DesdeBytes(r.ABytes()), r);
}

void TstExamen::filaDisposicion_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("letras");

    // Row k puts the true answer under the k-th letter, as A, B, C and D show.
    QTest::newRow("1") << 1 << QByteArray("ACBD");
    QTest::newRow("2") << 2 << QByteArray("BCDA");
    QTest::newRow("3") << 3 << QByteArray("CDBA");
    QTest::newRow("4") << 4 << QByteArray("DBCA");
    // k outside 1..4 falls back to row 1 instead of failing.
    QTest::newRow("0 es la 1") << 0 << QByteArray("ACBD");
    QTest::newRow("5 es la 1") << 5 << QByteArray("ACBD");
}

void TstExamen::filaDisposicion()
{
    QFETCH(int, k);
    QFETCH(QByteArray, letras);

    const Disposicion d = FilaDisposicion(k);
    // Same order as the record tail: the true letter, then Letra2..4.
    const char l[] = {d.verdadera, d.letra2, d.letra3, d.letra4};
    QCOMPARE(QByteArray(l, 4), letras);
}

void TstExamen::respuestasExamen_data()
{
    QTest::addColumn<char>("verdadera");
    QTest::addColumn<QStringList>("bajoABCD");

    const QString v = QStringLiteral("Verdadera"), f1 = QStringLiteral("Falsa 1"),
                  f2 = QStringLiteral("Falsa 2"), f3 = QStringLiteral("Falsa 3");
    // Each row lists the four texts shown under A, B, C and D in that order.
    QTest::newRow("fila 1") << 'A' << QStringList{v, f2, f1, f3};
    QTest::newRow("fila 2") << 'B' << QStringList{f1, v, f3, f2};
    QTest::newRow("fila 3") << 'C' << QStringList{f2, f3, v, f1};
    QTest::newRow("fila 4") << 'D' << QStringList{f1, f2, f3, v};
    // An unknown or blank true letter falls back to row 1, as FilaDisposicion does for 0 and 5.
    QTest::newRow("letra desconocida") << 'x' << QStringList{v, f2, f1, f3};
    QTest::newRow("en blanco") << ' ' << QStringList{v, f2, f1, f3};
}

void TstExamen::respuestasExamen()
{
    QFETCH(char, verdadera);
    QFETCH(QStringList, bajoABCD);

    // Fields as the file gives them: padded with blanks.
    RegPregExamen r = RegPregExamen::DesdeBytes(Campo("P") + Campo("Verdadera") + Campo("Falsa 1") +
                                                Campo("Falsa 2") + Campo("Falsa 3") + Campo(""));
    r.LetraVerdadera = verdadera;
    // Only the true letter decides the row.
    r.Letra2 = r.Letra3 = r.Letra4 = 'A';
    const std::array<QString, 4> a = RespuestasExamen(r);
    QCOMPARE(QStringList(a.begin(), a.end()), bajoABCD);
}

// ---- The draw -------------------------------------------------------------------------

void TstExamen::todasUnaVez()
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(1, 10)));
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(10, {"Historia.prg"})));
    FuenteSembrada azar(7);
    // Passing false means fewer questions are not accepted; this does not matter here because the
    // pool holds exactly the 10 asked for.
    const Preparacion p = PrepararExamen(dir_, azar, false);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    QCOMPARE(p.disponibles, 10);
    QCOMPARE(p.config.NumPreguntas, 10);
    QCOMPARE(p.examen.size(), size_t(10));

    std::set<int> vistas;
    QByteArray esperado;
    // Every drawn record comes from Test 1, keeps its question bytes unchanged, carries a valid
    // row and an empty answer. Joined in draw order, the records are what "pregun.exa" must hold.
    for (const RegPregExamen &r : p.examen) {
        const auto [t, k] = Identidad(r);
        QCOMPARE(t, 1);
        vistas.insert(k);
        QCOMPARE(r.pregunta.ABytes(), Registro(1, k));
        QVERIFY(EsFila(r));
        QCOMPARE(r.Respuesta, ' ');
        esperado += r.ABytes();
    }
    // Ten distinct numbers among ten draws means no question was repeated or left out.
    QCOMPARE(Lista(vistas), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(Contenido(QStringLiteral("pregun.exa")), esperado);
    // Each exam record takes LongRegExamen bytes, so ten records take ten times that.
    QCOMPARE(esperado.size(), qsizetype(10) * LongRegExamen);
    // No working file ("Tempo.exa" or any other) is left behind.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.prg"), QStringLiteral("opciones.exa"),
                                      QStringLiteral("pregun.exa")}));
    // NumRegistrosExamen counts the whole records in the written file.
    QCOMPARE(NumRegistrosExamen(dir_), 10);
}

void TstExamen::sorteoPorGuion()
{
    QVERIFY(Escribir(QStringLiteral("A.prg"), TestDe(1, 3)));
    QVERIFY(Escribir(QStringLiteral("B.prg"), TestDe(2, 4)));
    // The pool follows the order of the names: A's three records are positions 1-3 and B's four
    // are positions 4-7.
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(3, {"A.prg", "B.prg"})));
    // Pool of 7: 0 -> 1 (A1); 0.5 -> 4 (B1); 0.01 -> 1 again, redrawn; 0.999 -> 7 (B4).
    // Then one row each: 0 -> 1, 0.3 -> 2, 0.9 -> 4.
    FuenteGuion azar({0.0, 0.5, 0.01, 0.999, 0.0, 0.3, 0.9});
    const Preparacion p = PrepararExamen(dir_, azar, false);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    // One seeding per preparation, however many values are drawn.
    QCOMPARE(azar.siembras, 1);
    // Seven values were used, so the redraw after the repeated 0.01 also consumed a value from the
    // source.
    QCOMPARE(azar.usados, size_t(7));
    QCOMPARE(p.disponibles, 7);
    const QByteArray esperado =
        Registro(1, 1) + Cola("ACBD ") + Registro(2, 1) + Cola("BCDA ") + Registro(2, 4) + Cola("DBCA ");
    QCOMPARE(Contenido(QStringLiteral("pregun.exa")), esperado);
    QCOMPARE(p.examen.size(), size_t(3));
    // The records in memory match the file one by one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p.examen[size_t(i)].ABytes(), esperado.mid(qsizetype(i) * LongRegExamen, LongRegExamen));
}

void TstExamen::fuenteAtascada_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QList<int>>("orden");
    QTest::addColumn<QByteArray>("fila");

    // 0,5 over a pool of 10 lands on question 6. Every later draw hits 6 again, and the rest come
    // in pool order 1..5, 7..10. Over the 4 rows, 0,5 gives row 3, CDBA.
    QTest::newRow("siempre 0,5") << 0.5 << QList<int>{6, 1, 2, 3, 4, 5, 7, 8, 9, 10} << QByteArray("CDBA");
    // 0,99 lands on the last question, 10, and on row 4, DBCA.
    QTest::newRow("siempre 0,99") << 0.99 << QList<int>{10, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QByteArray("DBCA");
    QTest::newRow("siempre 0") << 0.0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QByteArray("ACBD");
    // A broken source still gives questions of the pool.
    QTest::newRow("siempre 1") << 1.0 << QList<int>{10, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QByteArray("DBCA");
    // A negative value and NaN both land on question 1 and row 1.
    QTest::newRow("siempre negativo")
        << -0.5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QByteArray("ACBD");
    QTest::newRow("siempre NaN") << std::numeric_limits<double>::quiet_NaN()
                                 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QByteArray("ACBD");
}

void TstExamen::fuenteAtascada()
{
    QFETCH(double, valor);
    QFETCH(QList<int>, orden);
    QFETCH(QByteArray, fila);

    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(1, 10)));
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(10, {"Historia.prg"})));
    // A source that keeps giving the same value must not hang the draw.
    FuenteGuion azar({valor});
    const Preparacion p = PrepararExamen(dir_, azar, false);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    QList<int> visto;
    QByteArray esperado;
    for (const RegPregExamen &r : p.examen) {
        visto.append(Identidad(r).second);
        const char l[] = {r.LetraVerdadera, r.Letra2, r.Letra3, r.Letra4};
        QCOMPARE(QByteArray(l, 4), fila);
        esperado += r.ABytes();
    }
    // The exact order shows how the draw goes on once every value hits a taken question.
    QCOMPARE(visto, orden);
    QCOMPARE(Contenido(QStringLiteral("pregun.exa")), esperado);
}

void TstExamen::distintasYTodas()
{
    // An empty Test between two others must not shift the questions of the next one.
    const QList<int> tamanos{5, 0, 7};
    QList<QByteArray> nombres;
    // The Tests are T000.prg with 5 questions, T001.prg with none and T002.prg with 7, so the pool
    // holds 12.
    for (int t = 0; t < tamanos.size(); ++t) {
        nombres.append(NombreTest(t));
        QVERIFY(Escribir(QString::fromLatin1(nombres.last()), TestDe(t, tamanos.at(t))));
    }
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(4, nombres)));

    // Each draw takes 4 of 12 questions, 2400 picks in all.
    constexpr int kSorteos = 600;
    FuenteSembrada azar(20260305);
    std::map<std::pair<int, int>, int> veces;
    std::map<std::pair<int, int>, int> primeras;
    std::set<char> filas;
    for (int s = 0; s < kSorteos; ++s) {
        const Preparacion p = PrepararExamen(dir_, azar, false);
        QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
        QCOMPARE(p.disponibles, 12);
        QCOMPARE(p.examen.size(), size_t(4));
        std::set<std::pair<int, int>> enEste;
        for (const RegPregExamen &r : p.examen) {
            const std::pair<int, int> id = Identidad(r);
            // Nothing may come from the empty Test 1, and the record number must lie within its
            // Test. Reading at a wrong offset would give a bad number or a record that fails the
            // next compare.
            QVERIFY2(id.first != 1 && id.second >= 1 && id.second <= tamanos.at(id.first),
                     qPrintable(r.pregunta.Pregunta.trimmed()));
            QCOMPARE(r.pregunta.ABytes(), Registro(id.first, id.second));
            QVERIFY(EsFila(r));
            enEste.insert(id);
            ++veces[id];
            filas.insert(r.LetraVerdadera);
        }
        // Four distinct questions in each exam.
        QCOMPARE(enEste.size(), size_t(4));
        // Counting which question comes first shows the order is shuffled too, not only the
        // choice.
        ++primeras[Identidad(p.examen.front())];
    }
    // All four rows turn up over the run.
    QCOMPARE(Lista(filas), (QList<char>{'A', 'B', 'C', 'D'}));
    // Each of the 12 questions is taken 200 times on average, and comes first 50 times; a
    // question left out or favoured falls far outside these bounds.
    QCOMPARE(veces.size(), size_t(12));
    // The first-place count is 600 / 12 = 50 on average, and its bounds are 25 to 80.
    QCOMPARE(primeras.size(), size_t(12));
    for (const auto &[id, n] : veces)
        QVERIFY2(n > 150 && n < 250,
                 qPrintable(QStringLiteral("T%1R%2: %3").arg(id.first).arg(id.second).arg(n)));
    for (const auto &[id, n] : primeras)
        QVERIFY2(n > 25 && n < 80,
                 qPrintable(QStringLiteral("T%1R%2: %3").arg(id.first).arg(id.second).arg(n)));
}

void TstExamen::sistema()
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(1, 30)));
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(20, {"Historia.prg"})));
    // The real source is unpredictable, so only what holds for any values is checked.
    AleatorioSistema azar;
    const Preparacion p = PrepararExamen(dir_, azar, false);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    std::set<int> vistas;
    for (const RegPregExamen &r : p.examen)
        vistas.insert(Identidad(r).second);
    // Twenty distinct record numbers out of one Test of 30.
    QCOMPARE(vistas.size(), size_t(20));
    QCOMPARE(NumRegistrosExamen(dir_), 20);
}

void TstExamen::pocasPreguntas_data()
{
    QTest::addColumn<QList<int>>("tamanos");
    QTest::addColumn<int>("pedidas");
    QTest::addColumn<bool>("habiaExamen");

    // With habiaExamen set, an older "pregun.exa" exists and must survive the refusal untouched.
    QTest::newRow("10 de 11, sin examen anterior") << QList<int>{10} << 11 << false;
    QTest::newRow("10 de 11, con examen anterior") << QList<int>{10} << 11 << true;
    QTest::newRow("3 + 4 de 8, sin examen anterior") << QList<int>{3, 4} << 8 << false;
    QTest::newRow("3 + 4 de 8, con examen anterior") << QList<int>{3, 4} << 8 << true;
    // The Tests hold 0 and 1 questions, so the pool is 1 against 500 asked.
    QTest::newRow("1 de 500") << QList<int>{0, 1} << 500 << true;
}

void TstExamen::pocasPreguntas()
{
    QFETCH(QList<int>, tamanos);
    QFETCH(int, pedidas);
    QFETCH(bool, habiaExamen);

    QList<QByteArray> nombres;
    int total = 0;
    for (int t = 0; t < tamanos.size(); ++t) {
        nombres.append(NombreTest(t));
        // A partial record at the end is no question.
        QVERIFY(Escribir(QString::fromLatin1(nombres.last()), TestDe(t, tamanos.at(t)) + "resto"));
        total += tamanos.at(t);
    }
    const QByteArray opciones = Opciones(pedidas, nombres);
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), opciones));
    // A full old record with answer B, so any overwrite would show.
    const QByteArray anterior = Registro(9, 9) + "A C B D B ";
    if (habiaExamen)
        QVERIFY(Escribir(QStringLiteral("pregun.exa"), anterior));
    const QStringList antes = Entradas();

    FuenteSembrada azar(1);
    Preparacion p = PrepararExamen(dir_, azar, false);
    // Refused: disponibles counts only whole records, the config keeps the number asked for,
    // nothing is drawn and the folder is unchanged.
    QCOMPARE(Nombre(p.resultado), QStringLiteral("PocasPreguntas"));
    QCOMPARE(p.disponibles, total);
    QCOMPARE(p.config.NumPreguntas, pedidas);
    QVERIFY(p.examen.empty());
    QCOMPARE(Entradas(), antes);
    if (habiaExamen)
        QCOMPARE(Contenido(QStringLiteral("pregun.exa")), anterior);

    // The user agreed to fewer.
    p = PrepararExamen(dir_, azar, true);
    // Accepted: the exam shrinks to every question in the pool, each taken once.
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    QCOMPARE(p.disponibles, total);
    QCOMPARE(p.config.NumPreguntas, total);
    QCOMPARE(p.examen.size(), size_t(total));
    std::set<std::pair<int, int>> vistas;
    for (const RegPregExamen &r : p.examen)
        vistas.insert(Identidad(r));
    QCOMPARE(vistas.size(), size_t(total));
    QCOMPARE(NumRegistrosExamen(dir_), total);
    // The file holds exactly total records.
    QCOMPARE(Contenido(QStringLiteral("pregun.exa")).size(), qsizetype(total) * LongRegExamen);
    // The configuration on disk keeps what the user chose.
    QCOMPARE(Contenido(QStringLiteral("opciones.exa")), opciones);
}

void TstExamen::poolVacio_data()
{
    QTest::addColumn<QList<int>>("bytesPorTest");
    QTest::addColumn<bool>("habiaExamen");

    QTest::newRow("un Test vacío") << QList<int>{0} << false;
    QTest::newRow("dos Tests vacíos, con examen anterior") << QList<int>{0, 0} << true;
    // kLong - 1 is one byte short of a record, so neither file holds a whole question.
    QTest::newRow("solo registros a medias") << QList<int>{kLong - 1, 100} << false;
}

void TstExamen::poolVacio()
{
    QFETCH(QList<int>, bytesPorTest);
    QFETCH(bool, habiaExamen);

    QList<QByteArray> nombres;
    for (int t = 0; t < bytesPorTest.size(); ++t) {
        nombres.append(NombreTest(t));
        // Only the size matters here, so the bytes are plain 'x'.
        QVERIFY(Escribir(QString::fromLatin1(nombres.last()), QByteArray(bytesPorTest.at(t), 'x')));
    }
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(10, nombres)));
    const QByteArray anterior = Registro(9, 9) + "A C B D B ";
    if (habiaExamen)
        QVERIFY(Escribir(QStringLiteral("pregun.exa"), anterior));
    const QStringList antes = Entradas();

    // Accepting fewer cannot help with none; both passes give PoolVacio with a new seeded source
    // each time.
    for (const bool aceptar : {false, true}) {
        FuenteSembrada azar(1);
        const Preparacion p = PrepararExamen(dir_, azar, aceptar);
        QCOMPARE(Nombre(p.resultado), QStringLiteral("PoolVacio"));
        QCOMPARE(p.disponibles, 0);
        QVERIFY(p.examen.empty());
        QCOMPARE(Entradas(), antes);
        if (habiaExamen)
            QCOMPARE(Contenido(QStringLiteral("pregun.exa")), anterior);
    }
}

void TstExamen::testEliminado_data()
{
    QTest::addColumn<QByteArray>("falta");
    QTest::addColumn<bool>("comoCarpeta");

    QTest::newRow("borrado") << QByteArray("Geografia.prg") << false;
    QTest::newRow("una carpeta con su nombre") << QByteArray("Geografia.prg") << true;
    // sub/T000.prg does exist, yet a name with a folder part is still reported as eliminated.
    QTest::newRow("nombre con ruta") << QByteArray("sub/T000.prg") << false;
    QTest::newRow("sube de carpeta") << QByteArray("../T000.prg") << false;
    // An empty name is reported as well, and testEliminado comes back empty.
    QTest::newRow("nombre vacío") << QByteArray() << false;
}

void TstExamen::testEliminado()
{
    QFETCH(QByteArray, falta);
    QFETCH(bool, comoCarpeta);

    QVERIFY(Escribir(QStringLiteral("T000.prg"), TestDe(0, 5)));
    QVERIFY(Escribir(QStringLiteral("T001.prg"), TestDe(1, 5)));
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("sub")));
    QVERIFY(Escribir(QStringLiteral("sub/T000.prg"), TestDe(0, 5)));
    if (comoCarpeta)
        QVERIFY(QDir(dir_).mkdir(QString::fromLatin1(falta)));
    // The bad name sits between two valid ones, so the result must name that entry and not the
    // first.
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(3, {"T000.prg", falta, "T001.prg"})));
    const QStringList antes = Entradas();

    FuenteSembrada azar(1);
    // Accepting fewer does not get past a missing Test.
    const Preparacion p = PrepararExamen(dir_, azar, true);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("TestEliminado"));
    QCOMPARE(p.testEliminado, QString::fromLatin1(falta));
    QVERIFY(p.examen.empty());
    QCOMPARE(Entradas(), antes);
}

void TstExamen::sinOpciones_data()
{
    QTest::addColumn<bool>("hay");
    QTest::addColumn<QByteArray>("opciones");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<int>("error");

    // Only a missing "opciones.exa" is a file error, and archivo names it. Every other row is a
    // readable file that lists no usable Test.
    QTest::newRow("falta opciones.exa")
        << false << QByteArray() << QStringLiteral("ErrorArchivo") << ErrorArchivo::NoEncontrado;
    QTest::newRow("opciones.exa vacío") << true << QByteArray() << QStringLiteral("SinTests") << 0;
    QTest::newRow("ningún Test") << true << Opciones(10, {}) << QStringLiteral("SinTests") << 0;
    QTest::newRow("nombres, pero la cantidad dice 0")
        << true << Opciones(10, {"T000.prg"}, 0) << QStringLiteral("SinTests") << 0;
    // Line six holds the quoted name, so the count is unreadable, reads as 0, and no Test is
    // taken.
    QTest::newRow("la cantidad es basura")
        << true << QByteArray("\"10\"\r\n\"30\"\r\n\"0,5\"\r\n\"0,25\"\r\n1\r\n\"T000.prg\"\r\n")
        << QStringLiteral("SinTests") << 0;
}

void TstExamen::sinOpciones()
{
    QFETCH(bool, hay);
    QFETCH(QByteArray, opciones);
    QFETCH(QString, resultado);
    QFETCH(int, error);

    // A Test with 20 questions exists, so SinTests comes from the options and not from an empty
    // pool.
    QVERIFY(Escribir(QStringLiteral("T000.prg"), TestDe(0, 20)));
    if (hay)
        QVERIFY(Escribir(QStringLiteral("opciones.exa"), opciones));
    const QStringList antes = Entradas();
    FuenteSembrada azar(1);
    const Preparacion p = PrepararExamen(dir_, azar, true);
    QCOMPARE(Nombre(p.resultado), resultado);
    QCOMPARE(p.error, error);
    // archivo is set only together with an error.
    QCOMPARE(p.archivo, error ? QStringLiteral("opciones.exa") : QString());
    QVERIFY(p.examen.empty());
    QCOMPARE(Entradas(), antes);
}

void TstExamen::masDeCienTests_data()
{
    QTest::addColumn<int>("nombres"); // names in the file
    QTest::addColumn<int>("numTest"); // what line 6 says
    QTest::addColumn<int>("usados");

    QTest::newRow("150 nombres") << 150 << 150 << 100;
    QTest::newRow("justo 100") << 100 << 100 << 100;
    QTest::newRow("101") << 101 << 101 << 100;
    QTest::newRow("150 nombres, la cantidad dice 100") << 150 << 100 << 100;
    QTest::newRow("la cantidad dice 150, hay 3 nombres") << 3 << 150 << 3;
}

void TstExamen::masDeCienTests()
{
    QFETCH(int, nombres);
    QFETCH(int, numTest);
    QFETCH(int, usados);

    // One question per Test; only the first 100 exist, so using any other would fail.
    QList<QByteArray> lista;
    for (int t = 0; t < nombres; ++t) {
        lista.append(NombreTest(t));
        // Only names below MaxTestExamen get a file. The rows expect at most 100 Tests to be used,
        // so naming any later one would give TestEliminado.
        if (t < MaxTestExamen)
            QVERIFY(Escribir(QString::fromLatin1(lista.last()), TestDe(t, 1)));
    }
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(500, lista, numTest)));

    const std::optional<LecturaOpciones> l = LeerOpciones(dir_);
    QVERIFY(l);
    // numTest keeps what line six says, even above the limit.
    QCOMPARE(l->numTest, numTest);
    QCOMPARE(l->config.Tests.size(), qsizetype(usados));
    // The names kept are the first ones in order, so the last kept is NombreTest(usados - 1).
    QCOMPARE(l->config.Tests.last(), QString::fromLatin1(NombreTest(usados - 1)));

    FuenteSembrada azar(3);
    // 500 questions are asked and fewer are accepted, so the exam takes the one question of each
    // Test used.
    const Preparacion p = PrepararExamen(dir_, azar, true);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    // numTestLeidos reports line six as read, while Tests holds at most the names used.
    QCOMPARE(p.numTestLeidos, numTest);
    QCOMPARE(p.disponibles, usados);
    QCOMPARE(p.config.Tests.size(), qsizetype(usados));
    QCOMPARE(p.examen.size(), size_t(usados));
}

void TstExamen::otrasLetras()
{
    QVERIFY(Escribir(QStringLiteral("HISTORIA.PRG"), TestDe(1, 3)));
    QVERIFY(Escribir(QStringLiteral("OPCIONES.EXA"), Opciones(3, {"Historia.prg"})));
    // "viejo" stands for an older exam in capitals that must be replaced in place.
    QVERIFY(Escribir(QStringLiteral("PREGUN.EXA"), QByteArray("viejo")));
    FuenteSembrada azar(5);
    const Preparacion p = PrepararExamen(dir_, azar, false);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("Listo"));
    // No lower-case "pregun.exa" appears; the existing name is written over.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("HISTORIA.PRG"), QStringLiteral("OPCIONES.EXA"),
                                      QStringLiteral("PREGUN.EXA")}));
    QCOMPARE(Contenido(QStringLiteral("PREGUN.EXA")).size(), qsizetype(3) * LongRegExamen);
    QCOMPARE(NumRegistrosExamen(dir_), 3);
    // Record numbers start at 1, so record 2 is examen[1].
    const std::optional<RegPregExamen> r = LeerRegistroExamen(dir_, 2);
    QVERIFY(r);
    QCOMPARE(*r, p.examen[1]);
    QCOMPARE(Error(GuardarRespuestaExamen(dir_, 2, 'B')), Error(std::nullopt));
    QCOMPARE(LeerRegistroExamen(dir_, 2)->Respuesta, 'B');
    // Saving an answer adds no file next to "PREGUN.EXA".
    QCOMPARE(Entradas().size(), qsizetype(3));
}

void TstExamen::sinPoderEscribir()
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(1, 3)));
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(3, {"Historia.prg"})));
    // A folder holding the exam's name blocks the write with AccesoRuta, and archivo names
    // "pregun.exa".
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("pregun.exa")));
    FuenteSembrada azar(5);
    const Preparacion p = PrepararExamen(dir_, azar, false);
    QCOMPARE(Nombre(p.resultado), QStringLiteral("ErrorArchivo"));
    QCOMPARE(p.error, ErrorArchivo::AccesoRuta);
    QCOMPARE(p.archivo, QStringLiteral("pregun.exa"));
    QVERIFY(p.examen.empty());
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.prg"), QStringLiteral("opciones.exa"),
                                      QStringLiteral("pregun.exa")}));
}

void TstExamen::discoLleno()
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(1, 10)));
    QVERIFY(Escribir(QStringLiteral("opciones.exa"), Opciones(10, {"Historia.prg"})));
    const QByteArray anterior = Registro(9, 9) + "A C B D B ";
    QVERIFY(Escribir(QStringLiteral("pregun.exa"), anterior));
    // File size is limited to five exam records while ten must be written. The lambda returns the
    // error only for a file failure on "pregun.exa" and 0 otherwise, so any other outcome fails
    // the compare.
    const int e = ConLimite(LongRegExamen * 5, [&] {
        FuenteSembrada azar(5);
        const Preparacion p = PrepararExamen(dir_, azar, false);
        return p.resultado == ResultadoPreparacion::ErrorArchivo && p.archivo == QStringLiteral("pregun.exa")
                   ? p.error
                   : 0;
    });
    // kSinLimite means the limit could not be set, so the case is skipped rather than failed.
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    // The old exam stays whole and nothing else is left.
    QCOMPARE(Contenido(QStringLiteral("pregun.exa")), anterior);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.prg"), QStringLiteral("opciones.exa"),
                                      QStringLiteral("pregun.exa")}));
}

// ---- "pregun.exa" ---------------------------------------------------------------------

void TstExamen::numRegistros_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("registros");

    // A missing file gives -1, which tells it apart from an empty one at 0.
    QTest::newRow("no está") << QString() << 0 << -1;
    QTest::newRow("vacío") << QStringLiteral("pregun.exa") << 0 << 0;
    QTest::newRow("tres") << QStringLiteral("pregun.exa") << 3 * LongRegExamen << 3;
    // The expected 3 shows that trailing bytes short of a whole record are not counted.
    QTest::newRow("tres y un trozo") << QStringLiteral("pregun.exa") << 3 * LongRegExamen + 3609 << 3;
    QTest::newRow("en mayúsculas") << QStringLiteral("PREGUN.EXA") << 2 * LongRegExamen << 2;
}

void TstExamen::numRegistros()
{
    QFETCH(QString, nombre);
    QFETCH(int, bytes);
    QFETCH(int, registros);

    if (!nombre.isEmpty())
        QVERIFY(Escribir(nombre, QByteArray(bytes, ' ')));
    QCOMPARE(NumRegistrosExamen(dir_), registros);
}

void TstExamen::leerRegistro()
{
    // Three records, the first answered A and the third C, then a partial tail "resto" that is not
    // a record.
    const QByteArray datos = Registro(1, 1) + Cola("ACBDA") + Registro(1, 2) + Cola("BCDA ") +
                             Registro(2, 7) + "D B C A C " + "resto";
    QVERIFY(Escribir(QStringLiteral("pregun.exa"), datos));
    for (int k = 1; k <= 3; ++k) {
        // Starting at -1 proves the error is set to 0 on success.
        int error = -1;
        const std::optional<RegPregExamen> r = LeerRegistroExamen(dir_, k, &error);
        QVERIFY(r);
        QCOMPARE(error, 0);
        // Record k starts at (k - 1) × LongRegExamen; for k = 3 that is byte 2 × LongRegExamen.
        QCOMPARE(r->ABytes(), datos.mid(qsizetype(k - 1) * LongRegExamen, LongRegExamen));
    }
    QCOMPARE(LeerRegistroExamen(dir_, 1)->Respuesta, 'A');
    QCOMPARE(LeerRegistroExamen(dir_, 2)->Respuesta, ' ');
    QCOMPARE(LeerRegistroExamen(dir_, 3)->LetraVerdadera, 'D');
}

void TstExamen::leerRegistroFuera_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<bool>("hay");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("error");

    QTest::newRow("cero") << QString() << true << 0 << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("negativo") << QString() << true << -1 << ErrorArchivo::RegistroIncorrecto;
    // Only seven bytes of a third record exist, so record 3 is out of range.
    QTest::newRow("el trozo del final") << QString() << true << 3 << ErrorArchivo::RegistroIncorrecto;
    // INT_MAX is far past the end. Its byte offset, (INT_MAX - 1) × LongRegExamen, is too large
    // for an int, and it must still give RegistroIncorrecto.
    QTest::newRow("INT_MAX") << QString() << true << INT_MAX << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("no hay examen") << QString() << false << 1 << ErrorArchivo::NoEncontrado;
    // A missing folder is told apart from a missing file in it.
    QTest::newRow("no está la carpeta")
        << QStringLiteral("no-existe") << false << 1 << ErrorArchivo::RutaNoEncontrada;
}

void TstExamen::leerRegistroFuera()
{
    QFETCH(QString, carpeta);
    QFETCH(bool, hay);
    QFETCH(int, k);
    QFETCH(int, error);

    if (hay)
        QVERIFY(Escribir(QStringLiteral("pregun.exa"),
                         Registro(1, 1) + Cola("ACBD ") + Registro(1, 2) + Cola("ACBD ") + "A C B D"));
    int e = 0;
    QVERIFY(!LeerRegistroExamen(Ruta(carpeta), k, &e));
    QCOMPARE(e, error);
}

void TstExamen::guardarRespuesta_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<char>("letra");
    QTest::addColumn<QByteArray>("bytes");

    // Record 2 begins with answer B, so its rows show a change, a clear, and a letter outside A-D
    // clearing it too.
    QTest::newRow("la primera, A") << 1 << 'A' << QByteArray("A ");
    QTest::newRow("la última, D") << 3 << 'D' << QByteArray("D ");
    QTest::newRow("cambia B por C") << 2 << 'C' << QByteArray("C ");
    QTest::newRow("borra la B") << 2 << ' ' << QByteArray("  ");
    QTest::newRow("letra que no es A-D") << 2 << 'x' << QByteArray("  ");
}

void TstExamen::guardarRespuesta()
{
    QFETCH(int, k);
    QFETCH(char, letra);
    QFETCH(QByteArray, bytes);

    // Three records with answers blank, B and blank, then a partial tail "resto".
    const QByteArray datos = Registro(1, 1) + Cola("ACBD ") + Registro(1, 2) + Cola("BCDAB") +
                             Registro(1, 3) + Cola("DBCA ") + "resto";
    QVERIFY(Escribir(QStringLiteral("pregun.exa"), datos));
    QCOMPARE(Error(GuardarRespuestaExamen(dir_, k, letra)), Error(std::nullopt));
    QByteArray esperado = datos;
    // The answer and its blank are the last two bytes of record k; for k = 2 they sit at 2 ×
    // LongRegExamen - 2.
    esperado.replace(qsizetype(k) * LongRegExamen - 2, 2, bytes);
    // Every other byte, the partial tail included, stays as it was.
    QCOMPARE(Contenido(QStringLiteral("pregun.exa")), esperado);
    // No working file is left next to the exam.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("pregun.exa")});
}

void TstExamen::guardarRespuestaFuera_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<bool>("hay");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("error");

    QTest::newRow("cero") << QString() << true << 0 << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("negativo") << QString() << true << -1 << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("una de más") << QString() << true << 3 << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("INT_MAX") << QString() << true << INT_MAX << ErrorArchivo::RegistroIncorrecto;
    // INT_MIN must be refused like any other number below 1.
    QTest::newRow("INT_MIN") << QString() << true << INT_MIN << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("no hay examen") << QString() << false << 1 << ErrorArchivo::NoEncontrado;
    QTest::newRow("no está la carpeta")
        << QStringLiteral("no-existe") << false << 1 << ErrorArchivo::RutaNoEncontrada;
}

void TstExamen::guardarRespuestaFuera()
{
    QFETCH(QString, carpeta);
    QFETCH(bool, hay);
    QFETCH(int, k);
    QFETCH(int, error);

    const QByteArray datos = Registro(1, 1) + Cola("ACBD ") + Registro(1, 2) + Cola("ACBD ") + "A C B D";
    if (hay)
        QVERIFY(Escribir(QStringLiteral("pregun.exa"), datos));
    // Every case writes answer A, so an update that got through would change the content checked
    // below.
    QCOMPARE(Error(GuardarRespuestaExamen(Ruta(carpeta), k, 'A')), Error(error));
    // Nothing changed, and no exam appeared.
    QCOMPARE(Entradas(), hay ? QStringList{QStringLiteral("pregun.exa")} : QStringList());
    if (hay)
        QCOMPARE(Contenido(QStringLiteral("pregun.exa")), datos);
}

// Builds a main that runs every test slot under a non-GUI application. The moc include that
// follows is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstExamen)
#include "tst_examen.moc"
