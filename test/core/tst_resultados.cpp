/*
 * Tests the results code: the figures of a run, the rows and lists written for it, and the readers
 * that load them back from a folder. RegistrarEjecucion takes one Ejecucion and updates, in the
 * given folder, the table Rejilla.dio with one row per Test, the Test's .loo history, its .dio
 * list of failed questions and, for ordinary runs only, its .con mark. When a write fails it
 * returns a FalloEscritura naming the file, and in the failures tested here the other files keep
 * their bytes. LeerRejilla, LeerHistorial, LeerFalladas and LeerMarcaContinuar read those files
 * back, skipping damaged rows and finding names written in other letters. init gives each test a
 * fresh folder through CarpetaPrueba, whose dir_, Escribir, Contenido and Entradas the tests use
 * to seed and inspect it.
 */
#include "errores.h"
#include "carpetaprueba.h"
#include "campos.h"
#include "resultados.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

QDateTime Momento(int hora = 14, int minuto = 7)
{
    // The seconds are 59, so the checks show that times are written without seconds and are not
    // rounded up to the next minute.
    return QDateTime(QDate(2026, 3, 5), QTime(hora, minuto, 59));
}

// Builds a run whose failure count is taken from the list, so the two cannot disagree.
// numPregActual is the value the .con file is expected to hold for ordinary runs.
Ejecucion Ejemplo(const QString &test, int contestadas, const QList<int> &falladas, int numPregActual = 0,
                  bool ordinaria = true)
{
    Ejecucion e;
    e.test = test;
    e.numPregActual = numPregActual;
    e.contestadas = contestadas;
    e.falladas = int(falladas.size());
    e.listaFalladas.assign(falladas.begin(), falladas.end());
    e.momento = Momento();
    e.ordinaria = ordinaria;
    return e;
}

// A table row as the program writes it; the figures do not matter here.
QByteArray Fila(const char *test)
{
    // Fields are quoted, counts carry a leading blank, and the row ends with CR LF: eight fields
    // in all.
    return QByteArray("\"") + test + "\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\",\"05/03/2026\",\"14:07\"\r\n";
}

// The same row in the old layout: one quoted field a line.
QByteArray FilaAntigua(const char *test)
{
    return QByteArray("\"") + test +
           "\"\r\n\" 10\"\r\n\" 7\"\r\n\" 70\"\r\n\" 3\"\r\n\" 30\"\r\n\"05/03/2026\"\r\n\"14:07\"\r\n";
}

QByteArray NombreT(int i)
{
    // Zero-padded to three digits: NombreT(7) is 'T007.prg' and NombreT(50) is 'T050.prg'.
    return "T" + QByteArray::number(i).rightJustified(3, '0') + ".prg";
}

// History row i: the answered count tells the rows apart.
QByteArray FilaHist(int i)
{
    // The third and fourth fields both hold i, so NumeroDeCampo of field 2 traces a read row back
    // to its position.
    return "\"05/03/2026\",\"14:07\",\" " + QByteArray::number(i) + "\",\" " + QByteArray::number(i) +
           "\",\" 100\",\" 0\",\" 0\"\r\n";
}

// Two whole history rows used as earlier content; pieces of kHist2 also build cut lines.
const QByteArray kHist1 = "\"01/03/2026\",\"09:15\",\" 8\",\" 6\",\" 75\",\" 2\",\" 25\"\r\n";
const QByteArray kHist2 = "\"02/03/2026\",\"10:30\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\"\r\n";

// Failures shown in words, so a wrong one says which file and why.
QString Texto(const std::optional<FalloEscritura> &f)
{
    return f ? QStringLiteral("error %1 en \"%2\"").arg(f->error).arg(f->archivo) : QString();
}

QStringList Nombres(const QList<QStringList> &filas)
{
    // value(0) gives an empty name for a row with no fields, instead of failing on the index.
    QStringList n;
    for (const QStringList &f : filas)
        n.append(f.value(0));
    return n;
}

} // namespace

// CarpetaPrueba is inherited, so each slot reaches dir_ and the file helpers directly.
class TstResultados : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void init();

    void cifras_data();
    void cifras();
    void fechaYHoraFijas();
    void contenidos_data();
    void contenidos();
    void falladasDeMas();
    void agruparFilas_data();
    void agruparFilas();
    void nombreSinExtension();
    void numeroDeCampo_data();
    void numeroDeCampo();

    void registrarPorPrimeraVez_data();
    void registrarPorPrimeraVez();
    void mismoTestDosVeces();
    void limiteRejilla_data();
    void limiteRejilla();
    void rejillaUnCampoPorLinea();
    void rejillaDanada_data();
    void rejillaDanada();
    void historialConLineaParcial_data();
    void historialConLineaParcial();
    void historialConComillaSuelta();
    void sinNombreOSinRespuestas_data();
    void sinNombreOSinRespuestas();
    void fallaAMedias_data();
    void fallaAMedias();
    void carpetaSoloLectura();
    void otrasMayusculas();

    void leerRejilla();
    void eliminarTemario();
    void eliminarSinRejilla();
    void historialLargo_data();
    void historialLargo();
    void historialQueFalta();
    void leerFalladas_data();
    void leerFalladas();
    void marcaContinuar_data();
    void marcaContinuar();

};

void TstResultados::init()
{
    // QTest calls init before each test function, so every test starts in a new, empty folder.
    QVERIFY(NuevaCarpeta());
}

void TstResultados::cifras_data()
{
    QTest::addColumn<int>("contestadas");
    QTest::addColumn<int>("falladas");
    QTest::addColumn<QString>("aciertos");
    QTest::addColumn<QString>("pctAciertos");
    QTest::addColumn<QString>("pctFallos");

    // 2 of 3 right is 66.7 %, shown as 67; 1 of 3 wrong is 33.3 %, shown as 33.
    QTest::newRow("1 de 3") << 3 << 1 << QStringLiteral(" 2") << QStringLiteral(" 67")
                            << QStringLiteral(" 33");
    // Exact halves go to the even neighbour, so the two need not add up to 100.
    QTest::newRow("1 de 8") << 8 << 1 << QStringLiteral(" 7") << QStringLiteral(" 88")
                            << QStringLiteral(" 12");
    // 5 of 8 is 62.5 % and 3 of 8 is 37.5 %: the halves go to 62 and 38, both even.
    QTest::newRow("3 de 8") << 8 << 3 << QStringLiteral(" 5") << QStringLiteral(" 62")
                            << QStringLiteral(" 38");
    QTest::newRow("todo bien") << 10 << 0 << QStringLiteral(" 10") << QStringLiteral(" 100")
                               << QStringLiteral(" 0");
    QTest::newRow("todo mal") << 3 << 3 << QStringLiteral(" 0") << QStringLiteral(" 0")
                              << QStringLiteral(" 100");
    // With nothing answered, the percentages come out as 0.
    QTest::newRow("nada contestado") << 0 << 0 << QStringLiteral(" 0") << QStringLiteral(" 0")
                                     << QStringLiteral(" 0");
}

void TstResultados::cifras()
{
    QFETCH(int, contestadas);
    QFETCH(int, falladas);
    QFETCH(QString, aciertos);
    QFETCH(QString, pctAciertos);
    QFETCH(QString, pctFallos);

    const CifrasEjecucion c = CalcularCifras(contestadas, falladas);
    // Counts in the files carry one leading blank, as in ' 4' for 4.
    QCOMPARE(c.contestadas, QLatin1Char(' ') + QString::number(contestadas));
    QCOMPARE(c.aciertos, aciertos);
    QCOMPARE(c.pctAciertos, pctAciertos);
    QCOMPARE(c.falladas, QLatin1Char(' ') + QString::number(falladas));
    QCOMPARE(c.pctFallos, pctFallos);
    // The end-of-run message shows the same figures, without the files' leading blanks.
    QCOMPARE(ResumenEjecucion(contestadas, falladas),
             QStringLiteral("Aciertos: %1  Fallos: %2  (%3 %)")
                 .arg(aciertos.trimmed(), QString::number(falladas), pctAciertos.trimmed()));
}

void TstResultados::fechaYHoraFijas()
{
    // A locale with its own digits and order must not reach the files.
    const QLocale antes;
    // The guard restores the default locale even when a failing check returns early, so later
    // tests do not run in this locale.
    const auto restaurar = qScopeGuard([&] { QLocale::setDefault(antes); });
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));

    QCOMPARE(TextoFecha(Momento()), QStringLiteral("05/03/2026"));
    QCOMPARE(TextoHora(Momento()), QStringLiteral("14:07"));
    // A single-digit day, month, hour or minute is zero-padded to two digits.
    const QDateTime temprano(QDate(2026, 1, 2), QTime(9, 5));
    QCOMPARE(TextoFecha(temprano), QStringLiteral("02/01/2026"));
    QCOMPARE(TextoHora(temprano), QStringLiteral("09:05"));
}

void TstResultados::contenidos_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("contestadas");
    QTest::addColumn<QList<int>>("falladas");
    QTest::addColumn<QByteArray>("rejilla");
    QTest::addColumn<QByteArray>("historial");
    QTest::addColumn<QByteArray>("dio");

    // Questions 1 and 3 fail out of 4 answered: two right, 50 % each way. The .dio list pads the
    // two failures with 0 lines up to the four answered.
    QTest::newRow("fallan la 2 y la 4")
        << QStringLiteral("Historia.prg") << 4 << QList<int>{1, 3}
        << QByteArray("\"Historia.prg\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\",\"05/03/2026\",\"14:07\"\r\n")
        << QByteArray("\"05/03/2026\",\"14:07\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\"\r\n")
        << QByteArray("1\r\n3\r\n0\r\n0\r\n");
    // With no failures, the list is a single 0 line, not ten of them.
    QTest::newRow("sin fallos")
        << QStringLiteral("Historia.prg") << 10 << QList<int>{}
        << QByteArray("\"Historia.prg\",\" 10\",\" 10\",\" 100\",\" 0\",\" 0\",\"05/03/2026\",\"14:07\"\r\n")
        << QByteArray("\"05/03/2026\",\"14:07\",\" 10\",\" 10\",\" 100\",\" 0\",\" 0\"\r\n")
        << QByteArray("0\r\n");
    // The accented letter of the name goes into the table row as the single byte shown.
    QTest::newRow("todo mal, nombre con tilde")
        << QStringLiteral("Geografía.prg") << 3 << QList<int>{0, 1, 2}
        << QByteArray("\"Geograf\xED"
                      "a.prg\",\" 3\",\" 0\",\" 0\",\" 3\",\" 100\",\"05/03/2026\",\"14:07\"\r\n")
        << QByteArray("\"05/03/2026\",\"14:07\",\" 3\",\" 0\",\" 0\",\" 3\",\" 100\"\r\n")
        << QByteArray("0\r\n1\r\n2\r\n");
    // Failures keep the order given, 4 before 0, and five answered give three 0 lines of filler.
    QTest::newRow("en el orden en que se fallaron")
        << QStringLiteral("Historia.prg") << 5 << QList<int>{4, 0}
        << QByteArray("\"Historia.prg\",\" 5\",\" 3\",\" 60\",\" 2\",\" 40\",\"05/03/2026\",\"14:07\"\r\n")
        << QByteArray("\"05/03/2026\",\"14:07\",\" 5\",\" 3\",\" 60\",\" 2\",\" 40\"\r\n")
        << QByteArray("4\r\n0\r\n0\r\n0\r\n0\r\n");
}

void TstResultados::contenidos()
{
    QFETCH(QString, test);
    QFETCH(int, contestadas);
    QFETCH(QList<int>, falladas);
    QFETCH(QByteArray, rejilla);
    QFETCH(QByteArray, historial);
    QFETCH(QByteArray, dio);

    const Ejecucion e = Ejemplo(test, contestadas, falladas);
    // Each builder is checked on its own here; registrarPorPrimeraVez checks that the same bytes
    // reach the files.
    QCOMPARE(FilaRejilla(e), rejilla);
    QCOMPARE(FilaHistorial(e), historial);
    QCOMPARE(ContenidoFalladas(e), dio);
}

void TstResultados::falladasDeMas()
{
    // No filler, and no failure lost.
    QCOMPARE(ContenidoFalladas(Ejemplo(QStringLiteral("Historia.prg"), 2, {5, 6, 7})),
             QByteArray("5\r\n6\r\n7\r\n"));
}

void TstResultados::agruparFilas_data()
{
    QTest::addColumn<int>("campos");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("filas");

    // 16 fields at 8 a row give 2 rows.
    QTest::newRow("justas") << 16 << 8 << 2;
    // 23 fields give 2 full rows; the last 7 fields are too few for a row and are dropped.
    QTest::newRow("última incompleta") << 23 << 8 << 2;
    // Fewer fields than one row give no row at all.
    QTest::newRow("menos de una") << 7 << 8 << 0;
    QTest::newRow("vacío") << 0 << 8 << 0;
    // 15 fields at 7 a row give 2 rows, and the 15th field is dropped.
    QTest::newRow("de siete") << 15 << 7 << 2;
}

void TstResultados::agruparFilas()
{
    QFETCH(int, campos);
    QFETCH(int, ancho);
    QFETCH(int, filas);

    QStringList lista;
    for (int i = 0; i < campos; ++i)
        lista.append(QString::number(i));
    // Each row must be the matching slice of the input, in order.
    const QList<QStringList> r = AgruparFilas(lista, ancho);
    QCOMPARE(r.size(), filas);
    for (int f = 0; f < filas; ++f)
        QCOMPARE(r.at(f), lista.mid(f * ancho, ancho));
}

void TstResultados::nombreSinExtension()
{
    QCOMPARE(NombreSinExtension(QStringLiteral("Historia.prg")), QStringLiteral("Historia"));
    // An upper-case extension is removed as well.
    QCOMPARE(NombreSinExtension(QStringLiteral("A.PRG")), QStringLiteral("A"));
    // A name that is only the extension leaves nothing.
    QCOMPARE(NombreSinExtension(QStringLiteral(".prg")), QString());
    // A name shorter than an extension gives an empty result rather than part of it.
    QCOMPARE(NombreSinExtension(QStringLiteral("ab")), QString());
}

void TstResultados::numeroDeCampo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("numero");

    QTest::newRow("con blanco") << QStringLiteral(" 10") << 10;
    QTest::newRow("sin blanco") << QStringLiteral("7") << 7;
    QTest::newRow("cero") << QStringLiteral(" 0") << 0;
    // A minus sign is read, giving a negative number.
    QTest::newRow("negativo") << QStringLiteral("-3") << -3;
    // The empty field, text, decimals and values beyond int all read as 0.
    QTest::newRow("vacío") << QString() << 0;
    QTest::newRow("texto") << QStringLiteral("Historia.prg") << 0;
    QTest::newRow("decimal") << QStringLiteral(" 7.5") << 0;
    // 4294967297 needs more than 32 bits; it reads as 0, not as a wrapped value.
    QTest::newRow("no cabe en int") << QStringLiteral("4294967297") << 0;
}

void TstResultados::numeroDeCampo()
{
    QFETCH(QString, campo);
    QFETCH(int, numero);
    QCOMPARE(NumeroDeCampo(campo), numero);
}

void TstResultados::registrarPorPrimeraVez_data()
{
    QTest::addColumn<bool>("ordinaria");
    QTest::addColumn<QStringList>("entradas");

    // An ordinary run writes four files; a review of failed questions writes no .con file.
    QTest::newRow("ordinaria") << true
                               << QStringList{QStringLiteral("Historia.con"), QStringLiteral("Historia.dio"),
                                              QStringLiteral("Historia.loo"), QStringLiteral("Rejilla.dio")};
    QTest::newRow("repaso de falladas")
        << false
        << QStringList{QStringLiteral("Historia.dio"), QStringLiteral("Historia.loo"),
                       QStringLiteral("Rejilla.dio")};
}

void TstResultados::registrarPorPrimeraVez()
{
    QFETCH(bool, ordinaria);
    QFETCH(QStringList, entradas);

    const Ejecucion e = Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3}, 3, ordinaria);
    // An empty text means RegistrarEjecucion returned no failure.
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    // Only these entries exist afterwards, so nothing else is left in the folder.
    QCOMPARE(Entradas(), entradas);
    QCOMPARE(
        Contenido(QStringLiteral("Rejilla.dio")),
        QByteArray("\"Historia.prg\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\",\"05/03/2026\",\"14:07\"\r\n"));
    QCOMPARE(Contenido(QStringLiteral("Historia.loo")),
             QByteArray("\"05/03/2026\",\"14:07\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\"\r\n"));
    QCOMPARE(Contenido(QStringLiteral("Historia.dio")), QByteArray("1\r\n3\r\n0\r\n0\r\n"));
    // numPregActual 3 is what the .con file holds, and that file is written only for ordinary
    // runs.
    if (ordinaria)
        QCOMPARE(Contenido(QStringLiteral("Historia.con")), QByteArray("3\r\n"));
}

void TstResultados::mismoTestDosVeces()
{
    // A row written under another case (names used to be shown so) is the same Test's.
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("HISTORIA.PRG")));

    // The first run replaces the upper-case row. Its figures, 10 answered and 3 failed, give 7,
    // 70, 3 and 30.
    Ejecucion primera = Ejemplo(QStringLiteral("Historia.prg"), 10, {0, 4, 9}, 5);
    QCOMPARE(Texto(RegistrarEjecucion(dir_, primera)), QString());
    QCOMPARE(Texto(RegistrarEjecucion(dir_, Ejemplo(QStringLiteral("Geo.prg"), 5, {}))), QString());
    // The second run of the same Test moves its row after Geo's and updates its time to 15:30.
    Ejecucion segunda = Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3}, 0);
    segunda.momento = Momento(15, 30);
    QCOMPARE(Texto(RegistrarEjecucion(dir_, segunda)), QString());

    // The table holds one row per Test: the later run's row replaces the earlier one and goes
    // last.
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")),
             QByteArray("\"Geo.prg\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\",\"05/03/2026\",\"14:07\"\r\n"
                        "\"Historia.prg\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\",\"05/03/2026\",\"15:30\"\r\n"));
    // The history keeps both runs in order, while .dio and .con hold only the latest run.
    QCOMPARE(Contenido(QStringLiteral("Historia.loo")),
             QByteArray("\"05/03/2026\",\"14:07\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\"\r\n"
                        "\"05/03/2026\",\"15:30\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\"\r\n"));
    QCOMPARE(Contenido(QStringLiteral("Historia.dio")), QByteArray("1\r\n3\r\n0\r\n0\r\n"));
    // The second run's numPregActual of 0 is written as it is.
    QCOMPARE(Contenido(QStringLiteral("Historia.con")), QByteArray("0\r\n"));
}

void TstResultados::limiteRejilla_data()
{
    QTest::addColumn<int>("previas");
    QTest::addColumn<QByteArray>("test");
    QTest::addColumn<int>("desde"); // the oldest row kept

    // 100 earlier rows plus the new one: nothing is cut, and the table holds 101 rows.
    QTest::newRow("el Test 101 cabe") << 100 << QByteArray("Nuevo.prg") << 1;
    // With 101 earlier rows the oldest is cut, leaving T002 to T101 and then the new row.
    QTest::newRow("el 102 deja las 100 últimas") << 101 << QByteArray("Nuevo.prg") << 2;
    QTest::newRow("tabla más larga que el límite") << 102 << QByteArray("Nuevo.prg") << 3;
    // T050 survives the cut and is then moved to the end, so the table has 100 rows.
    QTest::newRow("repetido entre las que quedan") << 101 << NombreT(50) << 2;
    // T001 is cut anyway, and its new row follows T002 to T101, making 101 rows.
    QTest::newRow("repetido entre las cortadas") << 101 << NombreT(1) << 2;
}

void TstResultados::limiteRejilla()
{
    QFETCH(int, previas);
    QFETCH(QByteArray, test);
    QFETCH(int, desde);

    // Rows T001 up to the number in previas, oldest first.
    QByteArray tabla;
    for (int i = 1; i <= previas; ++i)
        tabla += Fila(NombreT(i).constData());
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), tabla));

    const QString nombre = QString::fromLatin1(test);
    QCOMPARE(Texto(RegistrarEjecucion(dir_, Ejemplo(nombre, 10, {0, 1, 2}))), QString());

    QStringList esperados;
    for (int i = desde; i <= previas; ++i)
        esperados.append(QString::fromLatin1(NombreT(i)));
    // A Test already in the table loses its old row and appears once, at the end.
    esperados.removeAll(nombre);
    esperados.append(nombre);
    QCOMPARE(Nombres(LeerRejilla(dir_)), esperados);
    // At most the kept rows plus the new one.
    QVERIFY(esperados.size() <= MaxFilasRejilla + 1);
}

void TstResultados::rejillaUnCampoPorLinea()
{
    // Two rows in the one-field-per-line layout, eight lines each.
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), FilaAntigua("A.prg") + FilaAntigua("B.prg")));
    bool existe = false;
    int error = -1;
    // The reader regroups the lines into rows of eight fields.
    const QList<QStringList> filas = LeerRejilla(dir_, &existe, &error);
    QVERIFY(existe);
    QCOMPARE(error, 0);
    const QStringList cifras{QStringLiteral(" 10"),  QStringLiteral(" 7"),  QStringLiteral(" 70"),
                             QStringLiteral(" 3"),   QStringLiteral(" 30"), QStringLiteral("05/03/2026"),
                             QStringLiteral("14:07")};
    QCOMPARE(filas, (QList<QStringList>{QStringList{QStringLiteral("A.prg")} + cifras,
                                        QStringList{QStringLiteral("B.prg")} + cifras}));

    const Ejecucion e = Ejemplo(QStringLiteral("C.prg"), 10, {});
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    // Registering rewrites the whole table, so the two earlier rows come out one line each.
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")),
             Fila("A.prg") + Fila("B.prg") +
                 "\"C.prg\",\" 10\",\" 10\",\" 100\",\" 0\",\" 0\",\"05/03/2026\",\"14:07\"\r\n");
}

void TstResultados::rejillaDanada_data()
{
    QTest::addColumn<QByteArray>("tabla");
    QTest::addColumn<QStringList>("quedan");

    const QString a = QStringLiteral("A.prg");
    const QString c = QStringLiteral("C.prg");
    // A row cut after 30 bytes is dropped on reading.
    QTest::newRow("última fila a medias") << Fila("A.prg") + Fila("B.prg").left(30) << QStringList{a};
    // B's row stops right after the comma that follows its third field, then a CR LF. Only that
    // row is lost, and C is read.
    QTest::newRow("fila a medias en medio")
        << Fila("A.prg") + Fila("B.prg").left(19) + "\r\n" + Fila("C.prg") << QStringList{a, c};
    // An open quote costs its own row only: the rows after it are read, none misnamed.
    QTest::newRow("comilla abierta en medio")
        << Fila("A.prg") + Fila("B.prg").left(22) + "\r\n" + Fila("C.prg") + Fila("D.prg")
        << QStringList{a, c, QStringLiteral("D.prg")};
    // A quote inside a bare name could not be written back as it was: the row goes.
    QTest::newRow("comilla dentro de un nombre sin comillas")
        << Fila("A.prg") + QByteArray("g\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n") + Fila("C.prg")
        << QStringList{a, c};
    // A last row that ends inside a quoted field, with no CR LF, is dropped.
    QTest::newRow("sin la comilla final") << Fila("A.prg") + "\"B.prg\",\" 10\",\" 7" << QStringList{a};
    // A name missing its closing quote costs only its own row.
    QTest::newRow("comilla perdida tras el nombre")
        << Fila("A.prg") + Fila("B.prg").replace("B.prg\"", "B.prg") + Fila("C.prg") << QStringList{a, c};
    // A figure missing its closing quote likewise costs only its own row.
    QTest::newRow("comilla perdida en una cifra")
        << Fila("A.prg") + Fila("B.prg").replace("\" 70\"", "\" 70") + Fila("C.prg") << QStringList{a, c};
    // Dropping the last three bytes leaves the time with no closing quote and no line end, yet B's
    // row is still read.
    QTest::newRow("un campo por línea, sin la comilla final")
        << FilaAntigua("A.prg") + FilaAntigua("B.prg").chopped(3) << QStringList{a, QStringLiteral("B.prg")};
    // A row with an empty name is dropped.
    QTest::newRow("nombre vacío") << Fila("") + Fila("C.prg") << QStringList{c};
}

void TstResultados::rejillaDanada()
{
    QFETCH(QByteArray, tabla);
    QFETCH(QStringList, quedan);

    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), tabla));
    // Reading alone already leaves out the damaged rows.
    QCOMPARE(Nombres(LeerRejilla(dir_)), quedan);

    const Ejecucion e = Ejemplo(QStringLiteral("Nuevo.prg"), 4, {1, 3});
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    const QByteArray nueva = Contenido(QStringLiteral("Rejilla.dio"));
    // The new row goes last, after the surviving ones.
    QVERIFY(nueva.endsWith(FilaRejilla(e)));
    const QList<QStringList> filas = LeerRejilla(dir_);
    QCOMPARE(Nombres(filas), quedan + QStringList{e.test});
    // Every row is whole again: 8 fields a line.
    QCOMPARE(nueva.count("\r\n"), filas.size());
    // No name or figure here holds a comma, so commas only separate fields: seven per row.
    QCOMPARE(nueva.count(","), filas.size() * (CamposRejilla - 1));
}

void TstResultados::historialConLineaParcial_data()
{
    QTest::addColumn<QByteArray>("previo");
    QTest::addColumn<QByteArray>("conservado");

    // The cut second line is dropped before the new row is appended.
    QTest::newRow("última línea cortada") << kHist1 + kHist2.left(20) << kHist1;
    // A file holding only a cut line ends up with just the new row.
    QTest::newRow("solo una línea cortada") << kHist2.left(9) << QByteArray();
    // Only the final LF is missing: the line is kept, and its CR LF is completed.
    QTest::newRow("cortada entre CR y LF") << kHist1 + kHist2.chopped(1) << kHist1 + kHist2;
    QTest::newRow("entero") << kHist1 + kHist2 << kHist1 + kHist2;
    // An empty file takes the new row as its first.
    QTest::newRow("vacío") << QByteArray("") << QByteArray();
}

void TstResultados::historialConLineaParcial()
{
    QFETCH(QByteArray, previo);
    QFETCH(QByteArray, conservado);

    QVERIFY(Escribir(QStringLiteral("Historia.loo"), previo));
    const Ejecucion e = Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3});
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    const QByteArray nuevo = conservado + FilaHistorial(e);
    QCOMPARE(Contenido(QStringLiteral("Historia.loo")), nuevo);
    // Each CR LF ends one row, so the reader returns as many rows as the file has line ends.
    QCOMPARE(LeerHistorial(dir_, QStringLiteral("Historia.loo")).size(), nuevo.count("\r\n"));
}

void TstResultados::historialConComillaSuelta()
{
    // A stray quote on a line of its own must not hide the runs recorded after it.
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), QByteArray("\"\r\n") + kHist1));
    // Registering twice appends two rows.
    const Ejecucion e = Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3});
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    const QList<QStringList> filas = LeerHistorial(dir_, QStringLiteral("Historia.loo"));
    QCOMPARE(filas.size(), 3);
    // The two appended runs read back whole as the last two rows.
    QCOMPARE(filas.at(1), LeerCampos(FilaHistorial(e)));
    QCOMPARE(filas.at(2), LeerCampos(FilaHistorial(e)));
}

void TstResultados::sinNombreOSinRespuestas_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("contestadas");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<QString>("archivo");

    // A Test with no name is refused with NombreIncorrecto, and nothing is written.
    QTest::newRow("sin nombre") << QString() << 5 << true << QString();
    QTest::newRow("solo la extensión") << QStringLiteral(".prg") << 5 << true << QStringLiteral(".prg");
    // A name holding a quote is refused.
    QTest::newRow("comilla en el nombre")
        << QStringLiteral("Mal\"nombre.prg") << 5 << true << QStringLiteral("Mal\"nombre.prg");
    // A "Rejilla.prg" an old folder holds: its failed list would be the table itself.
    QTest::newRow("la tabla") << QStringLiteral("Rejilla.prg") << 5 << true << QStringLiteral("Rejilla.prg");
    QTest::newRow("la tabla en otras letras") << QStringLiteral("REJILLA.prg") << 5 << true << QStringLiteral("REJILLA.prg");
    // Zero answers is not a failure: nothing is recorded and no error is returned.
    QTest::newRow("sin respuestas") << QStringLiteral("Historia.prg") << 0 << false << QString();
    // With nothing answered, even a missing name gives no error.
    QTest::newRow("sin nombre ni respuestas") << QString() << 0 << false << QString();
}

void TstResultados::sinNombreOSinRespuestas()
{
    QFETCH(QString, test);
    QFETCH(int, contestadas);
    QFETCH(bool, falla);
    QFETCH(QString, archivo);

    Ejecucion e = Ejemplo(test, contestadas, {});
    const std::optional<FalloEscritura> r = RegistrarEjecucion(dir_, e);
    QCOMPARE(r.has_value(), falla);
    if (falla) {
        QCOMPARE(r->error, ErrorArchivo::NombreIncorrecto);
        // The failure names the Test as it was given.
        QCOMPARE(r->archivo, archivo);
    }
    // Refused or skipped runs create no file at all.
    QCOMPARE(Entradas(), QStringList());
}

void TstResultados::fallaAMedias_data()
{
    QTest::addColumn<QString>("carpeta");

    // Each file in turn cannot be replaced; the table is the last.
    for (const char *n : {"Historia.dio", "Historia.loo", "Historia.con", "Rejilla.dio"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TstResultados::fallaAMedias()
{
    QFETCH(QString, carpeta);

    // The earlier contents of all four files. The file named in this row is replaced by a folder
    // of that name, so writing that file fails with AccesoRuta.
    const QList<std::pair<QString, QByteArray>> viejos{
        {QStringLiteral("Rejilla.dio"), Fila("Geo.prg") + Fila("Historia.prg")},
        {QStringLiteral("Historia.loo"), kHist1},
        {QStringLiteral("Historia.dio"), QByteArray("2\r\n0\r\n")},
        {QStringLiteral("Historia.con"), QByteArray("4\r\n")}};
    for (const auto &[nombre, bytes] : viejos) {
        if (nombre != carpeta)
            QVERIFY(Escribir(nombre, bytes));
    }
    QVERIFY(QDir(dir_).mkdir(carpeta));
    const QStringList antes = Entradas();

    const std::optional<FalloEscritura> r =
        RegistrarEjecucion(dir_, Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3}, 2));
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::AccesoRuta);
    QCOMPARE(r->archivo, carpeta);
    // No entry is added or removed, so the failed run leaves nothing behind.
    QCOMPARE(Entradas(), antes);
    // Whichever file fails, the other three keep their old bytes.
    for (const auto &[nombre, bytes] : viejos) {
        if (nombre != carpeta)
            QCOMPARE(Contenido(nombre), bytes);
    }
}

void TstResultados::carpetaSoloLectura()
{
    // root ignores the missing write permission, so the failure this test expects would not
    // happen.
    if (geteuid() == 0)
        QSKIP("root writes through file permissions");
    QByteArray largo;
    // 105 history rows, so the reader has to drop the oldest five.
    for (int i = 1; i <= 105; ++i)
        largo += FilaHist(i);
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("Historia.prg")));
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), largo));
    const QStringList antes = Entradas();
    // With read and enter rights only, entries in the folder can be neither created nor removed.
    QVERIFY(QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Gives the owner write permission back even when a check returns early.
    const auto restaurar = qScopeGuard([&] {
        QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    const std::optional<FalloEscritura> r =
        RegistrarEjecucion(dir_, Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3}));
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::PermisoDenegado);
    // Historia.dio is the file the run reports as failing.
    QCOMPARE(r->archivo, QStringLiteral("Historia.dio"));

    // The cut cannot be saved, but the history is still shown.
    std::optional<FalloEscritura> fallo;
    const QList<QStringList> filas = LeerHistorial(dir_, QStringLiteral("Historia.loo"), nullptr, &fallo);
    QCOMPARE(filas.size(), MaxFilasHistorial);
    // The first row returned is row 6, so rows 1 to 5 were dropped.
    QCOMPARE(filas.first().at(2), QStringLiteral(" 6"));
    QVERIFY(fallo);
    QCOMPARE(fallo->error, ErrorArchivo::PermisoDenegado);
    QCOMPARE(fallo->archivo, QStringLiteral("Historia.loo"));

    QCOMPARE(Entradas(), antes);
    // Both files keep their bytes: neither the run nor the history cut changed anything.
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Historia.prg"));
    QCOMPARE(Contenido(QStringLiteral("Historia.loo")), largo);
}

void TstResultados::otrasMayusculas()
{
    // Each file exists under different letters from the names the code builds.
    QVERIFY(Escribir(QStringLiteral("REJILLA.DIO"), Fila("Geo.prg")));
    QVERIFY(Escribir(QStringLiteral("HISTORIA.LOO"), kHist1));
    QVERIFY(Escribir(QStringLiteral("HISTORIA.DIO"), QByteArray("0\r\n")));
    QVERIFY(Escribir(QStringLiteral("historia.con"), QByteArray("9\r\n")));
    const QStringList antes = Entradas();

    const Ejecucion e = Ejemplo(QStringLiteral("Historia.prg"), 4, {1, 3}, 3);
    QCOMPARE(Texto(RegistrarEjecucion(dir_, e)), QString());
    // Files are updated under their existing names; no second file in other letters appears.
    QCOMPARE(Entradas(), antes);
    QCOMPARE(Contenido(QStringLiteral("REJILLA.DIO")), Fila("Geo.prg") + FilaRejilla(e));
    QCOMPARE(Contenido(QStringLiteral("HISTORIA.LOO")), kHist1 + FilaHistorial(e));
    QCOMPARE(Contenido(QStringLiteral("HISTORIA.DIO")), QByteArray("1\r\n3\r\n0\r\n0\r\n"));
    // numPregActual 3 replaces the 9 that was there.
    QCOMPARE(Contenido(QStringLiteral("historia.con")), QByteArray("3\r\n"));

    // kHist1 plus the new row.
    QCOMPARE(LeerHistorial(dir_, QStringLiteral("Historia.loo")).size(), 2);
    // The .dio list holds 1, 3 and two 0 lines; asking for two failures returns just 1 and 3.
    const std::vector<int> falladas = LeerFalladas(dir_, e.test, 2, 10);
    QCOMPARE(QList<int>(falladas.begin(), falladas.end()), (QList<int>{1, 3}));
    QCOMPARE(LeerMarcaContinuar(dir_, e.test, 10), 3);
}

void TstResultados::leerRejilla()
{
    bool existe = true;
    int error = -1;
    // With no table the result is empty, existe is false and error is 0, so a missing file is not
    // an error.
    QVERIFY(LeerRejilla(dir_, &existe, &error).isEmpty());
    QVERIFY(!existe);
    QCOMPARE(error, 0);

    // An empty table is a table.
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), QByteArray()));
    QVERIFY(LeerRejilla(dir_, &existe, &error).isEmpty());
    QVERIFY(existe);
    QCOMPARE(error, 0);

    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("Geograf\xED"
                                                         "a.prg")));
    const QList<QStringList> filas = LeerRejilla(dir_);
    QCOMPARE(filas.size(), 1);
    // The name's one-byte letter reads back as the accented character.
    QCOMPARE(filas.first().first(), QStringLiteral("Geografía.prg"));
    // Field 7, the eighth, is the time.
    QCOMPARE(filas.first().at(7), QStringLiteral("14:07"));
}

void TstResultados::eliminarTemario()
{
    // Five rows in the one-field-per-line layout: two differ only in case, and one has a trailing
    // blank.
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"),
                     FilaAntigua("Historia.prg") + FilaAntigua("historia.prg") + FilaAntigua("Geo.prg") +
                         FilaAntigua("Historia.prg") + FilaAntigua("Historia.prg ")));
    // Every row whose name matches in any letters is removed; 'Historia.prg ' with its trailing
    // blank is another name and stays.
    QCOMPARE(Texto(EliminarTemarioDeRejilla(dir_, QStringLiteral("Historia.prg"))), QString());
    // The rest is rewritten one row per line.
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")),
             Fila("Geo.prg") + Fila("Historia.prg "));
    // Only the table is touched.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Rejilla.dio")});

    // A Test that is not there changes nothing.
    QCOMPARE(Texto(EliminarTemarioDeRejilla(dir_, QStringLiteral("Otro.prg"))), QString());
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")),
             Fila("Geo.prg") + Fila("Historia.prg "));
}

void TstResultados::eliminarSinRejilla()
{
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), kHist1));
    // With no table there is nothing to delete from, so the result is NoEncontrado naming
    // Rejilla.dio, and the history file is left alone.
    const std::optional<FalloEscritura> r = EliminarTemarioDeRejilla(dir_, QStringLiteral("Historia.prg"));
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::NoEncontrado);
    QCOMPARE(r->archivo, QStringLiteral("Rejilla.dio"));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.loo")});
}

void TstResultados::historialLargo_data()
{
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("desde");

    // Exactly 100 rows: nothing is cut.
    QTest::newRow("100 se dejan") << 100 << 1;
    // With 101 rows, row 1 goes.
    QTest::newRow("101") << 101 << 2;
    // With 105 rows, rows 1 to 5 go.
    QTest::newRow("105") << 105 << 6;
}

void TstResultados::historialLargo()
{
    QFETCH(int, filas);
    QFETCH(int, desde);

    QByteArray todo;
    QByteArray quedan;
    for (int i = 1; i <= filas; ++i) {
        todo += FilaHist(i);
        if (i >= desde)
            quedan += FilaHist(i);
    }
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), todo));

    bool existe = false;
    // Starts filled, so the check below proves that LeerHistorial clears it on success.
    std::optional<FalloEscritura> fallo = FalloEscritura{1, QStringLiteral("viejo")};
    // The chooser may hand over the name in other letters.
    const QList<QStringList> r = LeerHistorial(dir_, QStringLiteral("HISTORIA.loo"), &existe, &fallo);
    QVERIFY(existe);
    QCOMPARE(Texto(fallo), QString());
    // Rows come back oldest first, starting at row desde.
    QCOMPARE(r.size(), filas - desde + 1);
    for (qsizetype i = 0; i < r.size(); ++i) {
        QCOMPARE(r.at(i).size(), CamposHistorial);
        QCOMPARE(NumeroDeCampo(r.at(i).at(2)), desde + i);
    }
    // The file itself is rewritten with only the kept rows.
    QCOMPARE(Contenido(QStringLiteral("Historia.loo")), quedan);
    // No other entry appears beside the history.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.loo")});
}

void TstResultados::historialQueFalta()
{
    bool existe = true;
    std::optional<FalloEscritura> fallo;
    // A missing history is not a failure, and reading it creates no file.
    QVERIFY(LeerHistorial(dir_, QStringLiteral("Historia.loo"), &existe, &fallo).isEmpty());
    QVERIFY(!existe);
    QCOMPARE(Texto(fallo), QString());
    QCOMPARE(Entradas(), QStringList());

    // The old layout and a partial last row.
    QVERIFY(Escribir(QStringLiteral("Historia.loo"),
                     "\"01/03/2026\"\r\n\"09:15\"\r\n\" 8\"\r\n\" 6\"\r\n\" 75\"\r\n\" 2\"\r\n\" 25\"\r\n" +
                         kHist2.left(30)));
    // The seven one-field lines make one row; the cut line after them is dropped.
    const QList<QStringList> r = LeerHistorial(dir_, QStringLiteral("Historia.loo"), &existe);
    QVERIFY(existe);
    QCOMPARE(r, (QList<QStringList>{{QStringLiteral("01/03/2026"), QStringLiteral("09:15"),
                                     QStringLiteral(" 8"), QStringLiteral(" 6"), QStringLiteral(" 75"),
                                     QStringLiteral(" 2"), QStringLiteral(" 25")}}));
}

void TstResultados::leerFalladas_data()
{
    QTest::addColumn<QByteArray>("dio"); // null: no file
    QTest::addColumn<int>("numFalladas");
    QTest::addColumn<int>("numPreguntas");
    QTest::addColumn<QList<int>>("lista");

    // Only the first numFalladas lines are read, so the 0 filler lines after them are not taken as
    // question 0.
    QTest::newRow("las falladas, sin el relleno")
        << QByteArray("1\r\n3\r\n0\r\n0\r\n") << 2 << 10 << QList<int>{1, 3};
    // A shorter file gives what it has.
    QTest::newRow("más corto que NumFalladas") << QByteArray("1\r\n3\r\n") << 5 << 10 << QList<int>{1, 3};
    // Numbers of numPreguntas or more are skipped, and reading goes on after them: 10 and 12 go, 9
    // stays.
    QTest::newRow("más allá del final del Test")
        << QByteArray("1\r\n10\r\n9\r\n12\r\n") << 4 << 10 << QList<int>{1, 9};
    // A negative number is skipped too.
    QTest::newRow("negativo") << QByteArray("-1\r\n2\r\n") << 2 << 10 << QList<int>{2};
    // A number too large for int is skipped, and the 2 after it is still read.
    QTest::newRow("no cabe en int") << QByteArray("4294967297\r\n2\r\n") << 2 << 10 << QList<int>{2};
    // A line that is not a number ends the list, so the 3 after it is not read.
    QTest::newRow("texto corta la lista") << QByteArray("1\r\nx\r\n3\r\n") << 3 << 10 << QList<int>{1};
    QTest::newRow("NumFalladas 0") << QByteArray("1\r\n3\r\n") << 0 << 10 << QList<int>{};
    // With a Test of no questions, every number is out of range.
    QTest::newRow("Test vacío") << QByteArray("1\r\n3\r\n") << 2 << 0 << QList<int>{};
    QTest::newRow("vacío") << QByteArray("") << 2 << 10 << QList<int>{};
    // A null array means the file is not written at all.
    QTest::newRow("no existe") << QByteArray() << 2 << 10 << QList<int>{};
}

void TstResultados::leerFalladas()
{
    QFETCH(QByteArray, dio);
    QFETCH(int, numFalladas);
    QFETCH(int, numPreguntas);
    QFETCH(QList<int>, lista);

    if (!dio.isNull())
        QVERIFY(Escribir(QStringLiteral("Historia.dio"), dio));
    const std::vector<int> r = LeerFalladas(dir_, QStringLiteral("Historia.prg"), numFalladas, numPreguntas);
    QCOMPARE(QList<int>(r.begin(), r.end()), lista);
}

void TstResultados::marcaContinuar_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("con");
    QTest::addColumn<int>("primera");

    const QString con = QStringLiteral("Historia.con");
    // With no .con file, reading starts at question 1.
    QTest::newRow("no existe") << QString() << QByteArray() << 1;
    QTest::newRow("vacío") << con << QByteArray("") << 1;
    // Values below 1 give 1.
    QTest::newRow("cero") << con << QByteArray("0\r\n") << 1;
    QTest::newRow("texto") << con << QByteArray("siete\r\n") << 1;
    QTest::newRow("negativo") << con << QByteArray("-2\r\n") << 1;
    // 11 is past a 10-question Test, so the result is 1.
    QTest::newRow("más allá del final") << con << QByteArray("11\r\n") << 1;
    QTest::newRow("no cabe en int") << con << QByteArray("4294967297\r\n") << 1;
    // 10 is the last of the ten questions and is kept.
    QTest::newRow("la última") << con << QByteArray("10\r\n") << 10;
    // A number with no line end is still read.
    QTest::newRow("sin salto") << con << QByteArray("7") << 7;
    // The file is found under other letters.
    QTest::newRow("en otras letras") << QStringLiteral("HISTORIA.CON") << QByteArray("4\r\n") << 4;
}

void TstResultados::marcaContinuar()
{
    QFETCH(QString, archivo);
    QFETCH(QByteArray, con);
    QFETCH(int, primera);

    if (!archivo.isEmpty())
        QVERIFY(Escribir(archivo, con));
    // The result counts from 1: from 1 to 10 for a 10-question Test, and 1 for every out-of-range
    // or unreadable case above.
    QCOMPARE(LeerMarcaContinuar(dir_, QStringLiteral("Historia.prg"), 10), primera);
}

// QTEST_GUILESS_MAIN gives the tests a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstResultados)
#include "tst_resultados.moc"
