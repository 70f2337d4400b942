/*
 * Tests exam scoring models and the file that stores them. Scoring goes from answer letters
 * through Estados to Anular, which drops annulled questions and lets reserves take their places,
 * then to Contar and to Puntuar, which turns the counts into points and, for a model with a scale,
 * a mark and its word; AplicarModelo first overwrites the form's boxes with the model's own
 * values. Storage saves, deletes and chooses models in modelos.exa inside a fresh folder per test,
 * made by init through CarpetaPrueba. It reads them back with LeerModelos or InterpretarModelos,
 * and checks rejected lines, damaged files and a symbolic link. initTestCase sets a Spanish
 * default locale once for the whole run.
 */
#include "carpetaprueba.h"
#include "errores.h"
#include "modeloexamen.h"
#include "notaexamen.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include <limits>
#include <optional>

namespace {

// Answers written as letters: A right, F wrong, B blank.
std::vector<EstadoPregunta> Estados(const QByteArray &letras)
{
    // Any byte other than 'A' or 'F' counts as blank, so "B" is only a convention of these rows.
    std::vector<EstadoPregunta> e;
    for (const char c : letras)
        e.push_back(c == 'A'   ? EstadoPregunta::Acierto
                    : c == 'F' ? EstadoPregunta::Fallo
                               : EstadoPregunta::Blanco);
    return e;
}

QByteArray Letras(const std::vector<PreguntaPuntuada> &p)
{
    QByteArray b;
    for (const PreguntaPuntuada &q : p)
        b += q.estado == EstadoPregunta::Acierto ? 'A' : q.estado == EstadoPregunta::Fallo ? 'F' : 'B';
    return b;
}

// Only the points and the subtraction flag vary between rows; 20 questions and 30 minutes are
// fixed. RestarPuntos 0 turns subtraction off, as "libre, sin restar" shows.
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

// The teacher's own model of the tables: 2 points a right answer, 0,5 off a wrong one, on 10
// with Matrícula.
ModeloExamen Propio()
{
    ModeloExamen reglas;
    reglas.escala = EscalaNota::Diez;
    reglas.matricula = true;
    // These values become the model's own. lineaExacta shows them written as
    // "propio;20;30;2;0.5;1", that is 20 questions, 30 minutes, 2 points, 0,5 off, and subtraction
    // on.
    return ModeloPropio(QStringLiteral("Mío"), Config(2, 0.5, 1), reglas);
}

ModeloExamen Modelo(const QString &nombre)
{
    // "propio" is a key of these tables, not a stored name. Any other key must equal a built-in
    // name exactly. An unknown key returns a default model with an empty name, which puntuar
    // refuses.
    if (nombre == QLatin1String("propio"))
        return Propio();
    for (const ModeloExamen &m : ModelosIncorporados())
        if (m.nombre == nombre)
            return m;
    return {};
}

// The first line of every readable models file. archivoDanado_data shows that version 2, or this
// text without CR LF, counts as damage.
const QByteArray kCabecera = "SABELOTIN-MODELOS 1\r\n";

// A line of the teacher's own model with the fields after the name given.
QByteArray LineaPropia(const QByteArray &nombre,
                       const QByteArray &resto = "propio;25;40;1;0.25;1;puntos;0;diez;0;3;0")
{
    // "M;" starts an own-model line. The default fields make a valid line, with 25 questions and
    // 40 minutes, which lineasRechazadas relies on for its "Antes" and "Después" neighbours and
    // for the one good row.
    return "M;" + nombre + ";" + resto;
}

} // namespace

// dir_, NuevaCarpeta, Escribir, Contenido, Entradas and Ruta, used below, come from CarpetaPrueba.
class TstModelosExamen : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void puntuar_data();
    void puntuar();
    void palabras_data();
    void palabras();
    void anular_data();
    void anular();
    void estadosComoLaCorreccion();

    void incorporados();
    void aplicarModelo();
    void idaYVuelta_data();
    void idaYVuelta();
    void lineaExacta();
    void comprobar_data();
    void comprobar();
    void lineasRechazadas_data();
    void lineasRechazadas();
    void ultimaLinea_data();
    void ultimaLinea();
    void archivoDanado_data();
    void archivoDanado();
    void guardarYBorrar();
    void rechazadasSeConservan();
    void elegido();
    void noEscribeEnlace();
};

void TstModelosExamen::initTestCase()
{
    // Runs once before any test, so every test and row shares the Spanish locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TstModelosExamen::init()
{
    // QtTest calls init before each test function and before each data row, so every row starts in
    // an empty folder; comprobar's check on Entradas depends on this.
    QVERIFY(NuevaCarpeta());
}

// ---- Points and marks --------------------------------------------------------------------

void TstModelosExamen::puntuar_data()
{
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<double>("acierto"); // the boxes before the model fills its own
    QTest::addColumn<double>("fallo");
    QTest::addColumn<int>("restar");
    QTest::addColumn<QByteArray>("examen");
    QTest::addColumn<QByteArray>("reservas");
    QTest::addColumn<std::vector<int>>("anuladas");
    QTest::addColumn<QList<int>>("cuentas"); // questions, right, wrong, blank
    QTest::addColumn<long long>("puntos");   // hundredths
    QTest::addColumn<int>("nota");           // hundredths, -1 for none
    QTest::addColumn<QString>("calificacion");

    const QString libre = QStringLiteral("Libre");
    const QString opo = QStringLiteral("Oposiciones");
    const QString mir = QStringLiteral("MIR");
    const QString conducir = QStringLiteral("Permiso de conducir (B)");
    const QString propio = QStringLiteral("propio");
    // No annulled questions and no reserves, for the rows that need neither.
    const std::vector<int> ninguna;
    const QByteArray sin;
    const QByteArray a30(30, 'A');

    // Libre: the boxes as they are, no mark. 0,5 a right answer, 0,25 off a wrong one.
    QTest::newRow("libre, todo bien") << libre << 0.5 << 0.25 << 1 << QByteArray("AAAA") << sin << ninguna
                                      << QList<int>{4, 4, 0, 0} << 200LL << -1 << QString();
    // 4 × -0,25 = -1, that is -100 hundredths. Libre has no mark, so the total stays negative.
    QTest::newRow("libre, todo mal") << libre << 0.5 << 0.25 << 1 << QByteArray("FFFF") << sin << ninguna
                                     << QList<int>{4, 0, 4, 0} << -100LL << -1 << QString();
    QTest::newRow("libre, en blanco") << libre << 0.5 << 0.25 << 1 << QByteArray("BBBB") << sin << ninguna
                                      << QList<int>{4, 0, 0, 4} << 0LL << -1 << QString();
    // 15 right, 3 wrong, 2 blank: 7,5 - 0,75.
    QTest::newRow("libre, mezcla") << libre << 0.5 << 0.25 << 1 << QByteArray("AAAAAAAAAAAAAAAFFFBB") << sin
                                   << ninguna << QList<int>{20, 15, 3, 2} << 675LL << -1 << QString();
    // With subtraction off, 15 × 0,5 = 7,5 and the three wrong answers cost nothing.
    QTest::newRow("libre, sin restar")
        << libre << 0.5 << 0.25 << 0 << QByteArray("AAAAAAAAAAAAAAAFFFBB") << sin << ninguna
        << QList<int>{20, 15, 3, 2} << 750LL << -1 << QString();
    // 1 x 0,1 - 5 x 1: the result file shows 0, the points stay as they are.
    QTest::newRow("libre, total negativo") << libre << 0.1 << 1.0 << 1 << QByteArray("AFFFFF") << sin
                                           << ninguna << QList<int>{6, 1, 5, 0} << -490LL << -1 << QString();
    // Question 2 (wrong) is annulled and reserve 1 (right) takes its place: A, A, blank gives 2 ×
    // 0,5 = 1,00.
    QTest::newRow("libre, reserva usada")
        << libre << 0.5 << 0.25 << 1 << QByteArray("AFB") << QByteArray("A") << std::vector<int>{2}
        << QList<int>{3, 2, 0, 1} << 100LL << -1 << QString();

    // Oposiciones: 1 a right answer, a third of it off a wrong one, on 10. The boxes given
    // here are overwritten by the model.
    QTest::newRow("oposiciones, todo bien")
        << opo << 0.5 << 0.25 << 0 << QByteArray("AAAAAAAAAA") << sin << ninguna << QList<int>{10, 10, 0, 0}
        << 1000LL << 1000 << QStringLiteral("Sobresaliente");
    // -10/3 = -3,33; the mark never goes under 0.
    QTest::newRow("oposiciones, todo mal")
        << opo << 0.5 << 0.25 << 0 << QByteArray("FFFFFFFFFF") << sin << ninguna << QList<int>{10, 0, 10, 0}
        << -333LL << 0 << QStringLiteral("Insuficiente");
    // All blank gives 0 points and a mark of 0. A blank costs nothing even under the one-third
    // rule.
    QTest::newRow("oposiciones, en blanco")
        << opo << 0.5 << 0.25 << 0 << QByteArray("BBBBBBBBBB") << sin << ninguna << QList<int>{10, 0, 0, 10}
        << 0LL << 0 << QStringLiteral("Insuficiente");
    // 14 - 3/3 = 13 of 20: 6,5.
    QTest::newRow("oposiciones, mezcla")
        << opo << 0.5 << 0.25 << 0 << QByteArray("AAAAAAAAAAAAAAFFFBBB") << sin << ninguna
        << QList<int>{20, 14, 3, 3} << 1300LL << 650 << QStringLiteral("Bien");
    // 6 - 2/3 = 5,333... of 10: both cut to 5,33.
    QTest::newRow("oposiciones, tercios")
        << opo << 0.5 << 0.25 << 0 << QByteArray("AAAAAAFFBB") << sin << ninguna << QList<int>{10, 6, 2, 2}
        << 533LL << 533 << QStringLiteral("Suficiente");
    // 5 - 1/3 = 4,666...: never rounded up to a pass.
    QTest::newRow("oposiciones, casi un 5")
        << opo << 0.5 << 0.25 << 0 << QByteArray("AAAAAFBBBB") << sin << ninguna << QList<int>{10, 5, 1, 4}
        << 466LL << 466 << QStringLiteral("Insuficiente");
    // 16 - 3/3 = 15 of 30, exactly 5: the box's 0,33 would give 15,01.
    QTest::newRow("oposiciones, justo un 5")
        << opo << 0.5 << 0.25 << 0 << (QByteArray(16, 'A') + "FFF" + QByteArray(11, 'B')) << sin << ninguna
        << QList<int>{30, 16, 3, 11} << 1500LL << 500 << QStringLiteral("Suficiente");
    // 2 - 4/3 = 0,66 of 6 -> the reserve replaces a wrong one: 3 - 3/3 = 2 of 6 = 3,33.
    QTest::newRow("oposiciones, reserva usada")
        << opo << 0.5 << 0.25 << 0 << QByteArray("AAFFFF") << QByteArray("AF") << std::vector<int>{3}
        << QList<int>{6, 3, 3, 0} << 200LL << 333 << QStringLiteral("Insuficiente");
    // Questions 2 and 5 annulled, one reserve: 2 gives its place to it, 5 goes. 4 right of 5.
    QTest::newRow("oposiciones, dos anuladas y una reserva")
        << opo << 0.5 << 0.25 << 0 << QByteArray("AFAAFA") << QByteArray("A") << std::vector<int>{5, 2}
        << QList<int>{5, 5, 0, 0} << 500LL << 1000 << QStringLiteral("Sobresaliente");

    // MIR: +3, -1, no mark.
    QTest::newRow("mir, todo bien") << mir << 0.5 << 0.25 << 0 << QByteArray("AAAAAAAAAA") << sin << ninguna
                                    << QList<int>{10, 10, 0, 0} << 3000LL << -1 << QString();
    // 10 × -1 = -10 points, that is -1000.
    QTest::newRow("mir, todo mal") << mir << 0.5 << 0.25 << 0 << QByteArray("FFFFFFFFFF") << sin << ninguna
                                   << QList<int>{10, 0, 10, 0} << -1000LL << -1 << QString();
    QTest::newRow("mir, en blanco") << mir << 0.5 << 0.25 << 0 << QByteArray("BBBBBBBBBB") << sin << ninguna
                                    << QList<int>{10, 0, 0, 10} << 0LL << -1 << QString();
    // 5 × 3 - 3 × 1 = 12 points.
    QTest::newRow("mir, mezcla") << mir << 0.5 << 0.25 << 0 << QByteArray("AAAAAFFFBB") << sin << ninguna
                                 << QList<int>{10, 5, 3, 2} << 1200LL << -1 << QString();
    // 2 × 3 - 8 = -2. With no mark, the negative total is kept.
    QTest::newRow("mir, total negativo") << mir << 0.5 << 0.25 << 0 << QByteArray("AAFFFFFFFF") << sin
                                         << ninguna << QList<int>{10, 2, 8, 0} << -200LL << -1 << QString();
    // Unused reserves count for nothing.
    QTest::newRow("mir, reservas sin anular")
        << mir << 0.5 << 0.25 << 0 << QByteArray("AFFAB") << QByteArray("AAAA") << ninguna
        << QList<int>{5, 2, 2, 1} << 400LL << -1 << QString();
    // Question 2 (wrong) replaced by reserve 1 (right): 3 x 3 - 1.
    QTest::newRow("mir, reserva usada")
        << mir << 0.5 << 0.25 << 0 << QByteArray("AFFAB") << QByteArray("AF") << std::vector<int>{2}
        << QList<int>{5, 3, 1, 1} << 800LL << -1 << QString();
    // 2 and 3 annulled, one reserve: 2 -> reserve 1, 3 goes; 3 right of 4.
    QTest::newRow("mir, dos anuladas y una reserva")
        << mir << 0.5 << 0.25 << 0 << QByteArray("AFFAB") << QByteArray("A") << std::vector<int>{3, 2}
        << QList<int>{4, 3, 0, 1} << 900LL << -1 << QString();

    // Permiso de conducir (B): a point a right answer, nothing off, Apto with at most 3
    // questions wrong or blank.
    QTest::newRow("conducir, todo bien")
        << conducir << 0.5 << 0.25 << 1 << a30 << sin << ninguna << QList<int>{30, 30, 0, 0} << 3000LL << -1
        << QStringLiteral("Apto");
    // No right answers and nothing taken off gives 0 points. 30 wrong is far over the 3 allowed,
    // so No apto.
    QTest::newRow("conducir, todo mal")
        << conducir << 0.5 << 0.25 << 1 << QByteArray(30, 'F') << sin << ninguna << QList<int>{30, 0, 30, 0}
        << 0LL << -1 << QStringLiteral("No apto");
    QTest::newRow("conducir, en blanco")
        << conducir << 0.5 << 0.25 << 1 << QByteArray(30, 'B') << sin << ninguna << QList<int>{30, 0, 0, 30}
        << 0LL << -1 << QStringLiteral("No apto");
    // 2 wrong and 1 blank make 3 misses, still at the limit, so Apto.
    QTest::newRow("conducir, tres fallos")
        << conducir << 0.5 << 0.25 << 1 << (QByteArray(27, 'A') + "FFB") << sin << ninguna
        << QList<int>{30, 27, 2, 1} << 2700LL << -1 << QStringLiteral("Apto");
    // 2 wrong and 2 blank make 4 misses, one over, so No apto.
    QTest::newRow("conducir, cuatro fallos")
        << conducir << 0.5 << 0.25 << 1 << (QByteArray(26, 'A') + "FFBB") << sin << ninguna
        << QList<int>{30, 26, 2, 2} << 2600LL << -1 << QStringLiteral("No apto");
    // Four wrong; the first annulled and its reserve right: three left, Apto.
    QTest::newRow("conducir, reserva usada")
        << conducir << 0.5 << 0.25 << 1 << ("F" + QByteArray(26, 'A') + "FFF") << QByteArray("A")
        << std::vector<int>{1} << QList<int>{30, 27, 3, 0} << 2700LL << -1 << QStringLiteral("Apto");
    // Questions 1 and 2 are annulled and there is one reserve (wrong). Reserve 1 takes question
    // 1's place and question 2 goes, leaving 29 questions: 24 right, 3 wrong, 2 blank. That is 5
    // misses, so No apto.
    QTest::newRow("conducir, dos anuladas y una reserva")
        << conducir << 0.5 << 0.25 << 1 << ("FF" + QByteArray(24, 'A') + "FFBB") << QByteArray("F")
        << std::vector<int>{1, 2} << QList<int>{29, 24, 3, 2} << 2400LL << -1 << QStringLiteral("No apto");

    // The teacher's own: 2 points, 0,5 off, on 10 with Matrícula.
    QTest::newRow("propio, todo bien")
        << propio << 0.1 << 0.01 << 0 << QByteArray("AAAAA") << sin << ninguna << QList<int>{5, 5, 0, 0}
        << 1000LL << 1000 << QStringLiteral("Matrícula de Honor");
    // 5 × -0,5 = -2,5 points. The mark is held at 0.
    QTest::newRow("propio, todo mal")
        << propio << 0.1 << 0.01 << 0 << QByteArray("FFFFF") << sin << ninguna << QList<int>{5, 0, 5, 0}
        << -250LL << 0 << QStringLiteral("Insuficiente");
    QTest::newRow("propio, en blanco")
        << propio << 0.1 << 0.01 << 0 << QByteArray("BBBBB") << sin << ninguna << QList<int>{5, 0, 0, 5}
        << 0LL << 0 << QStringLiteral("Insuficiente");
    // 18 - 0,5 = 17,5 of 20.
    QTest::newRow("propio, mezcla") << propio << 0.1 << 0.01 << 0 << QByteArray("AAAAAAAAAF") << sin
                                    << ninguna << QList<int>{10, 9, 1, 0} << 1750LL << 875
                                    << QStringLiteral("Notable");
    // 9 × 2 = 18 of 20 gives a mark of 9,00, which is Sobresaliente. Matrícula de Honor needs
    // exactly 10.
    QTest::newRow("propio, un 9") << propio << 0.1 << 0.01 << 0 << QByteArray("AAAAAAAAAB") << sin << ninguna
                                  << QList<int>{10, 9, 0, 1} << 1800LL << 900
                                  << QStringLiteral("Sobresaliente");
    // 1 x 2 - 5 x 0,5 = -0,5.
    QTest::newRow("propio, total negativo")
        << propio << 0.1 << 0.01 << 0 << QByteArray("AFFFFF") << sin << ninguna << QList<int>{6, 1, 5, 0}
        << -50LL << 0 << QStringLiteral("Insuficiente");
    // Question 5 (wrong) replaced by a right reserve: a 10 after all.
    QTest::newRow("propio, reserva usada")
        << propio << 0.1 << 0.01 << 0 << QByteArray("AAAAF") << QByteArray("AB") << std::vector<int>{5}
        << QList<int>{5, 5, 0, 0} << 1000LL << 1000 << QStringLiteral("Matrícula de Honor");
    // Every question annulled and no reserve: nothing to mark.
    QTest::newRow("propio, todas anuladas")
        << propio << 0.1 << 0.01 << 0 << QByteArray("AF") << sin << std::vector<int>{1, 2}
        << QList<int>{0, 0, 0, 0} << 0LL << -1 << QString();
}

// The pipeline runs in the same order as the program: apply the model to the boxes, annul, count,
// then score.
void TstModelosExamen::puntuar()
{
    QFETCH(QString, modelo);
    QFETCH(double, acierto);
    QFETCH(double, fallo);
    QFETCH(int, restar);
    QFETCH(QByteArray, examen);
    QFETCH(QByteArray, reservas);
    QFETCH(std::vector<int>, anuladas);
    QFETCH(QList<int>, cuentas);
    QFETCH(long long, puntos);
    QFETCH(int, nota);
    QFETCH(QString, calificacion);

    const ModeloExamen m = Modelo(modelo);
    // Catches a misspelled model key in a row, since Modelo returns an empty default for an
    // unknown one.
    QCOMPARE(m.nombre.isEmpty(), false);
    // The row's own boxes go in, so the rows for models with values of their own show that those
    // boxes are overwritten.
    const ConfigExamen c = AplicarModelo(m, Config(acierto, fallo, restar));
    const Anulacion a = Anular(Estados(examen), Estados(reservas), anuladas);
    const CuentasExamen n = Contar(a.puntuadas);
    QCOMPARE((QList<int>{n.preguntas, n.aciertos, n.fallos, n.blancos}), cuentas);
    const NotaExamen r = Puntuar(n, c, m);
    QCOMPARE(r.puntos, puntos);
    // The mark is optional; -1 stands for "no mark", as in the column.
    QCOMPARE(r.nota.value_or(-1), nota);
    QCOMPARE(r.calificacion, calificacion);
}

void TstModelosExamen::palabras_data()
{
    QTest::addColumn<int>("nota");
    QTest::addColumn<bool>("matricula");
    QTest::addColumn<QString>("palabra");
    // Each band is tested at its lower and upper edge in hundredths, so an off-by-one at a
    // boundary fails: 499 is Insuficiente and 500 is Suficiente.
    const struct {
        int nota;
        bool matricula;
        const char *palabra;
    } filas[] = {
        {0, false, "Insuficiente"},   {499, false, "Insuficiente"},   {500, false, "Suficiente"},
        {599, false, "Suficiente"},   {600, false, "Bien"},           {699, false, "Bien"},
        {700, false, "Notable"},      {899, false, "Notable"},        {900, false, "Sobresaliente"},
        {999, true, "Sobresaliente"}, {1000, false, "Sobresaliente"},
    };
    // Rows are named by mark plus " con matrícula" when set. 999 with Matrícula stays
    // Sobresaliente, since only a full 1000 earns the honour.
    for (const auto &f : filas)
        QTest::addRow("%d%s", f.nota, f.matricula ? " con matrícula" : "")
            << f.nota << f.matricula << QString::fromUtf8(f.palabra);
    // The one case that yields the honour: 1000 with Matrícula on.
    QTest::newRow("10 con matrícula") << 1000 << true << QStringLiteral("Matrícula de Honor");
}

void TstModelosExamen::palabras()
{
    QFETCH(int, nota);
    QFETCH(bool, matricula);
    QFETCH(QString, palabra);
    QCOMPARE(PalabraNota(nota, matricula), palabra);
    // Whatever word PalabraNota returns must also be recognised by EsCalificacion, so the two
    // lists stay in step.
    QVERIFY(EsCalificacion(palabra));
}

void TstModelosExamen::anular_data()
{
    QTest::addColumn<QByteArray>("examen");
    QTest::addColumn<QByteArray>("reservas");
    QTest::addColumn<std::vector<int>>("pedidas");
    QTest::addColumn<QList<int>>("numeros"); // exam number, or -k for reserve k
    QTest::addColumn<QByteArray>("estados");
    QTest::addColumn<std::vector<int>>("anuladas");

    // With nothing annulled, the reserves stay unused and the questions keep their numbers and
    // order.
    QTest::newRow("nada anulado") << QByteArray("AFB") << QByteArray("AA") << std::vector<int>{}
                                  << QList<int>{1, 2, 3} << QByteArray("AFB") << std::vector<int>{};
    // Taken in increasing number, whatever order they were picked in.
    QTest::newRow("en orden") << QByteArray("AFBA") << QByteArray("BF") << std::vector<int>{4, 2}
                              << QList<int>{1, -1, 3, -2} << QByteArray("ABBF") << std::vector<int>{2, 4};
    // With no reserves, annulled questions 1 and 3 just drop out, leaving 2 (F) and 4 (A).
    QTest::newRow("sin reservas") << QByteArray("AFBA") << QByteArray() << std::vector<int>{1, 3}
                                  << QList<int>{2, 4} << QByteArray("FA") << std::vector<int>{1, 3};
    // 0, 4, -1 and INT_MAX fall outside 1..3 and the second 3 repeats, so only question 3 is
    // annulled. The one reserve (A) fills its place.
    QTest::newRow("fuera de rango y repetidas")
        << QByteArray("AFB") << QByteArray("A") << std::vector<int>{0, 3, 3, 4, -1, 2147483647}
        << QList<int>{1, 2, -1} << QByteArray("AFA") << std::vector<int>{3};
    // Both questions are annulled with one reserve: the reserve takes the first place and the
    // second goes, leaving a single question.
    QTest::newRow("todas") << QByteArray("FF") << QByteArray("A") << std::vector<int>{1, 2} << QList<int>{-1}
                           << QByteArray("A") << std::vector<int>{1, 2};
}

void TstModelosExamen::anular()
{
    QFETCH(QByteArray, examen);
    QFETCH(QByteArray, reservas);
    QFETCH(std::vector<int>, pedidas);
    QFETCH(QList<int>, numeros);
    QFETCH(QByteArray, estados);
    QFETCH(std::vector<int>, anuladas);

    // Requests are passed exactly as picked. Sorting, range checks and dropping repeats belong to
    // Anular.
    const Anulacion a = Anular(Estados(examen), Estados(reservas), pedidas);
    QList<int> n;
    int usadas = 0;
    for (const PreguntaPuntuada &p : a.puntuadas) {
        // Reserves are stored with their own reserve number, so they are negated here to tell them
        // apart from exam numbers in one list.
        n << (p.reserva ? -p.numero : p.numero);
        usadas += p.reserva ? 1 : 0;
    }
    QCOMPARE(n, numeros);
    QCOMPARE(Letras(a.puntuadas), estados);
    QCOMPARE(a.anuladas, anuladas);
    // reservasUsadas must equal the number of reserve entries actually placed.
    QCOMPARE(a.reservasUsadas, usadas);
}

// The states agree with the correction of the result file, record by record.
void TstModelosExamen::estadosComoLaCorreccion()
{
    // The answers include a blank, a lower-case letter and a letter that is not an option. The
    // test only requires that both counts treat each of them the same way.
    const QByteArray verdaderas = "ABCDABCD";
    const QByteArray respuestas = "AB DbCxA";
    std::vector<RegPregExamen> examen;
    for (qsizetype i = 0; i < verdaderas.size(); ++i) {
        RegPregExamen r;
        r.LetraVerdadera = verdaderas.at(i);
        r.Respuesta = respuestas.at(i);
        examen.push_back(r);
    }
    // Without reserves or annulments, Anular leaves the states as EstadosDe built them, so these
    // counts come straight from the records.
    const CuentasExamen n = Contar(Anular(EstadosDe(examen), {}, {}).puntuadas);
    const Correccion c = Corregir(examen, Config(1, 1, 1), 60);
    QCOMPARE(n.aciertos, c.aciertos);
    QCOMPARE(n.fallos, c.fallos);
    QCOMPARE(n.blancos, c.blancos);
    QCOMPARE(n.preguntas, c.numPreguntas);
}

// ---- Models ----------------------------------------------------------------------------

void TstModelosExamen::incorporados()
{
    // Four built-in models in a fixed order: Libre first with every value empty, 10 reserves at
    // index 2, and the driving test at index 3 with 30 questions, 30 minutes and at most 3 misses.
    const std::vector<ModeloExamen> m = ModelosIncorporados();
    QCOMPARE(m.size(), size_t(4));
    QCOMPARE(m[0].nombre, QStringLiteral("Libre"));
    QVERIFY(!m[0].numPreguntas && !m[0].minutos && !m[0].puntosAcierto && !m[0].puntosFallo &&
            !m[0].restarPuntos);
    QCOMPARE(m[2].reservas, 10);
    QCOMPARE(m[3].numPreguntas, 30);
    QCOMPARE(m[3].minutos, 30);
    QCOMPARE(m[3].maxFallosApto, 3);
    for (const ModeloExamen &x : m) {
        // Each built-in passes ComprobarModelo, where an empty optional means accepted. Its
        // upper-cased name still counts as built-in, so the name check ignores case.
        QVERIFY2(!ComprobarModelo(x), qPrintable(x.nombre));
        QVERIFY(EsNombreIncorporado(x.nombre.toUpper()));
    }
    QVERIFY(!EsNombreIncorporado(QStringLiteral("Mío")));
}

void TstModelosExamen::aplicarModelo()
{
    ConfigExamen c = Config(0.5, 0.25, 1);
    c.Tests = {QStringLiteral("Historia.prg")};
    // Libre leaves every box as it is.
    const ConfigExamen libre = AplicarModelo(ModeloIncorporado(TipoModelo::Libre), c);
    // Compared through ContenidoOpciones, so every field counts, the test list included.
    QCOMPARE(ContenidoOpciones(libre), ContenidoOpciones(c));
    const ConfigExamen conducir = AplicarModelo(ModeloIncorporado(TipoModelo::Conducir), c);
    // Questions go from 20 to 30 and a right answer from 0,5 to 1, and the 1 that turned
    // subtraction on is now 0. The 0,25 off and "Historia.prg" stay as the boxes had them.
    QCOMPARE(ContenidoOpciones(conducir),
             QByteArray("\"30\"\r\n\"30\"\r\n\"1\"\r\n\"0,25\"\r\n0\r\n1\r\n\"Historia.prg\"\r\n"));
}

void TstModelosExamen::idaYVuelta_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("corriente") << QStringLiteral("Tema 3, parcial");
    // A semicolon separates fields in the file and a double quote could be read as quoting, so
    // both must survive the write and the read.
    QTest::newRow("punto y coma y comillas") << QStringLiteral("Física; \"final\" 100%");
    QTest::newRow("acentos y símbolos") << QStringLiteral("Ñandú € – ü");
    // A name that already looks like an escape must come back exactly as typed, so the '%' itself
    // has to be escaped; lineaExacta shows "2%" written as "2%25".
    QTest::newRow("escape aparente") << QStringLiteral("%3B%0A");
    // Exactly the longest name allowed; comprobar_data refuses one character more. Each "é" takes
    // two bytes in UTF-8.
    QTest::newRow("sesenta") << QString(MaxLargoNombreModelo, QChar(0x00E9));
}

void TstModelosExamen::idaYVuelta()
{
    QFETCH(QString, nombre);
    // Several fields are moved off their defaults, so a field lost on the way out or back in shows
    // up in the comparison.
    ModeloExamen m = Propio();
    m.nombre = nombre;
    m.reservas = 7;
    m.maxFallosApto = 12;
    m.pedirNombre = true;
    m.regla = ReglaPuntos::Oposiciones;
    QVERIFY(!GuardarModeloPropio(dir_, m));
    const LecturaModelos l = LeerModelos(dir_);
    QCOMPARE(l.estado, EstadoArchivoExamen::Bien);
    QVERIFY(l.rechazados.empty());
    QCOMPARE(l.propios.size(), size_t(1));
    // The whole model must match after the write and read, not just its name.
    QCOMPARE(l.propios[0], m);
    // Listed after the built-in ones.
    const std::vector<ModeloExamen> lista = ListaModelos(l);
    // 4 built-in models plus the 1 own model make 5.
    QCOMPARE(lista.size(), size_t(5));
    QCOMPARE(lista.back(), m);
}

// The file byte for byte, as docs/examenes.md shows it.
void TstModelosExamen::lineaExacta()
{
    ModeloExamen m = Propio();
    // In the expected line, ';' becomes "%3B", ',' becomes "%2C" and '%' becomes "%25". The double
    // quote stays raw and "í" is written in UTF-8.
    m.nombre = QStringLiteral("Mío; \"B\", 2%");
    QVERIFY(!GuardarModeloPropio(dir_, m));
    ModeloExamen mir = ModeloIncorporado(TipoModelo::Mir);
    mir.pedirNombre = true;
    // Saved second, yet the chosen "E;" line comes before the "M;" line in the file. Fields the
    // built-in leaves empty are written as empty.
    QVERIFY(!GuardarModeloElegido(dir_, mir));
    QCOMPARE(Contenido(QStringLiteral("modelos.exa")),
             kCabecera + "E;MIR;mir;;;3;1;1;puntos;10;ninguna;0;3;1\r\n"
                         "M;M\xC3\xADo%3B \"B\"%2C 2%25;propio;20;30;2;0.5;1;puntos;0;diez;1;3;0\r\n");
}

void TstModelosExamen::comprobar_data()
{
    QTest::addColumn<ModeloExamen>("modelo");
    QTest::addColumn<int>("motivo"); // -1: accepted

    const ModeloExamen bueno = Propio();
    // Copies the good model and applies one change, so each row differs from an accepted model in
    // one field only.
    const auto con = [&](auto cambio) {
        ModeloExamen m = bueno;
        cambio(m);
        return m;
    };
    QTest::newRow("bueno") << bueno << -1;
    // A name of spaces only counts as empty.
    QTest::newRow("nombre vacío") << con([](ModeloExamen &m) { m.nombre = QStringLiteral("  "); })
                                  << int(MotivoModelo::NombreVacio);
    QTest::newRow("nombre largo") << con([](ModeloExamen &m) { m.nombre = QString(61, QLatin1Char('x')); })
                                  << int(MotivoModelo::NombreLargo);
    QTest::newRow("salto de línea") << con([](ModeloExamen &m) { m.nombre = QStringLiteral("a\nb"); })
                                    << int(MotivoModelo::NombreConControles);
    // U+2028 counts as a control too, so the check is not limited to ASCII controls.
    QTest::newRow("separador de línea") << con([](ModeloExamen &m) { m.nombre = QStringLiteral("a\u2028b"); })
                                        << int(MotivoModelo::NombreConControles);
    QTest::newRow("tabulador") << con([](ModeloExamen &m) { m.nombre = QStringLiteral("a\tb"); })
                               << int(MotivoModelo::NombreConControles);
    // "mir" in lower case clashes with the built-in "MIR", because the comparison ignores case.
    QTest::newRow("nombre de uno incorporado")
        << con([](ModeloExamen &m) { m.nombre = QStringLiteral("mir"); })
        << int(MotivoModelo::NombreIncorporado);
    QTest::newRow("cero preguntas") << con([](ModeloExamen &m) { m.numPreguntas = 0; })
                                    << int(MotivoModelo::ValorImposible);
    QTest::newRow("501 preguntas") << con([](ModeloExamen &m) { m.numPreguntas = 501; })
                                   << int(MotivoModelo::ValorImposible);
    QTest::newRow("minutos negativos")
        << con([](ModeloExamen &m) { m.minutos = -5; }) << int(MotivoModelo::ValorImposible);
    // A value off the allowed step is reported as ValorIlegible, unlike the out-of-range values
    // that give ValorImposible.
    QTest::newRow("acierto fuera de su paso")
        << con([](ModeloExamen &m) { m.puntosAcierto = 0.25; }) << int(MotivoModelo::ValorIlegible);
    QTest::newRow("acierto infinito")
        << con([](ModeloExamen &m) { m.puntosAcierto = std::numeric_limits<double>::infinity(); })
        << int(MotivoModelo::ValorImposible);
    // An own model whose wrong answers cost 0 is refused.
    QTest::newRow("fallo cero") << con([](ModeloExamen &m) { m.puntosFallo = 0; })
                                << int(MotivoModelo::ValorImposible);
    // The subtraction flag takes only 0 or 1.
    QTest::newRow("restar 2") << con([](ModeloExamen &m) { m.restarPuntos = 2; })
                              << int(MotivoModelo::ValorImposible);
    QTest::newRow("reservas negativas")
        << con([](ModeloExamen &m) { m.reservas = -1; }) << int(MotivoModelo::ValorImposible);
    QTest::newRow("101 reservas") << con([](ModeloExamen &m) { m.reservas = 101; })
                                  << int(MotivoModelo::ValorImposible);
    // An own model must have a time limit; the empty optional reads as ValorIlegible.
    QTest::newRow("propio sin minutos")
        << con([](ModeloExamen &m) { m.minutos.reset(); }) << int(MotivoModelo::ValorIlegible);
}

void TstModelosExamen::comprobar()
{
    QFETCH(ModeloExamen, modelo);
    QFETCH(int, motivo);
    const std::optional<MotivoModelo> m = ComprobarModelo(modelo);
    // -1 stands for an empty optional, meaning the model was accepted.
    QCOMPARE(m ? int(*m) : -1, motivo);
    // Saving refuses it for the same reason and writes nothing.
    const std::optional<FalloModelos> f = GuardarModeloPropio(dir_, modelo);
    // An empty result means the save succeeded. A refused save carries the same motivo that
    // ComprobarModelo gave.
    QCOMPARE(f && f->motivo ? int(*f->motivo) : -1, motivo);
    // With the fresh folder from init, a refusal leaves the folder empty, and an accepted model
    // leaves the file behind.
    QCOMPARE(Entradas().isEmpty(), motivo != -1);
}

void TstModelosExamen::lineasRechazadas_data()
{
    QTest::addColumn<QByteArray>("linea");
    QTest::addColumn<int>("motivo");

    QTest::newRow("cero preguntas") << LineaPropia("A", "propio;0;40;1;0.25;1;puntos;0;diez;0;3;0")
                                    << int(MotivoModelo::ValorImposible);
    QTest::newRow("minutos negativos") << LineaPropia("A", "propio;25;-40;1;0.25;1;puntos;0;diez;0;3;0")
                                       << int(MotivoModelo::ValorImposible);
    // The minutes are written with a letter O in place of a zero, so they are unreadable rather
    // than out of range.
    QTest::newRow("minutos con letras")
        << LineaPropia("A", "propio;25;4O;1;0.25;1;puntos;0;diez;0;3;0") << int(MotivoModelo::ValorIlegible);
    // Three decimals are more than the file accepts, so 0.333 is unreadable.
    QTest::newRow("tres decimales") << LineaPropia("A", "propio;25;40;1;0.333;1;puntos;0;diez;0;3;0")
                                    << int(MotivoModelo::ValorIlegible);
    QTest::newRow("tipo desconocido") << LineaPropia("A", "selectividad;25;40;1;0.25;1;puntos;0;diez;0;3;0")
                                      << int(MotivoModelo::TipoDesconocido);
    // An own line whose type names a built-in is treated as an unknown type.
    QTest::newRow("propio que dice ser incorporado")
        << LineaPropia("A", "mir;25;40;1;0.25;1;puntos;0;diez;0;3;0") << int(MotivoModelo::TipoDesconocido);
    QTest::newRow("escala desconocida") << LineaPropia("A", "propio;25;40;1;0.25;1;puntos;0;veinte;0;3;0")
                                        << int(MotivoModelo::ValorIlegible);
    QTest::newRow("matrícula 2") << LineaPropia("A", "propio;25;40;1;0.25;1;puntos;0;diez;2;3;0")
                                 << int(MotivoModelo::ValorImposible);
    QTest::newRow("un campo de menos")
        << LineaPropia("A", "propio;25;40;1;0.25;1;puntos;0;diez;0;3") << int(MotivoModelo::Campos);
    // A raw double quote in a name needs no escaping, and the line is read as good.
    QTest::newRow("comilla sin escapar, bien") << LineaPropia("\"A\"") << -1;
    // An unescaped semicolon adds a field, so the count of fields is wrong.
    QTest::newRow("punto y coma sin escapar") << LineaPropia("A;B") << int(MotivoModelo::Campos);
    QTest::newRow("tabulador escapado") << LineaPropia("A%09B") << int(MotivoModelo::NombreConControles);
    // Escaped controls decode into a real control character and fail on the name, while the raw
    // tab below fails as unreadable.
    QTest::newRow("salto de línea escapado") << LineaPropia("A%0AB") << int(MotivoModelo::NombreConControles);
    QTest::newRow("tabulador sin escapar") << LineaPropia("A\tB") << int(MotivoModelo::ValorIlegible);
    // "%4" lacks a second hex digit.
    QTest::newRow("escape cortado") << LineaPropia("A%4") << int(MotivoModelo::ValorIlegible);
    // A lone 0xED byte is not valid UTF-8.
    QTest::newRow("no es UTF-8") << LineaPropia("M\xEDo") << int(MotivoModelo::ValorIlegible);
    QTest::newRow("nombre incorporado") << LineaPropia("Oposiciones") << int(MotivoModelo::NombreIncorporado);
    // "01" is refused even though it reads as 1, so a field must be written in exactly one way.
    QTest::newRow("pedir nombre 01") << LineaPropia("A", "propio;25;40;1;0.25;1;puntos;0;diez;0;3;01")
                                     << int(MotivoModelo::ValorImposible);
    QTest::newRow("línea vacía") << QByteArray() << int(MotivoModelo::Campos);
    // An unknown first field fails on the field count, like the empty line above.
    QTest::newRow("línea desconocida") << QByteArray("X;hola") << int(MotivoModelo::Campos);
}

// One bad line costs its model only; the others are read.
void TstModelosExamen::lineasRechazadas()
{
    QFETCH(QByteArray, linea);
    QFETCH(int, motivo);
    const QByteArray datos =
        kCabecera + LineaPropia("Antes") + "\r\n" + linea + "\r\n" + LineaPropia("Después") + "\r\n";
    const LecturaModelos l = InterpretarModelos(datos);
    QCOMPARE(l.estado, EstadoArchivoExamen::Bien);
    QStringList nombres;
    for (const ModeloExamen &m : l.propios)
        nombres << m.nombre;
    // A good line means all three models are read and nothing is rejected.
    if (motivo < 0) {
        QCOMPARE(nombres.size(), 3);
        QVERIFY(l.rechazados.empty());
        return;
    }
    QCOMPARE(nombres, (QStringList{QStringLiteral("Antes"), QStringLiteral("Después")}));
    QCOMPARE(l.rechazados.size(), size_t(1));
    QCOMPARE(l.rechazados[0].linea, 3);
    QCOMPARE(int(l.rechazados[0].motivo), motivo);
}

void TstModelosExamen::ultimaLinea_data()
{
    QTest::addColumn<QByteArray>("final");
    QTest::addColumn<int>("modelos");
    const QByteArray linea = LineaPropia("Último");
    // A whole last line without CR LF still counts, so both models are read.
    QTest::newRow("entera sin CR LF") << linea << 2;
    // A bare CR at the end marks the line as cut, so it is rejected.
    QTest::newRow("sin LF") << linea + "\r" << 1;
    // The last line is chopped by 1, 2 or 5 bytes; each cut line is rejected.
    for (const qsizetype quitados : {1, 2, 5})
        QTest::addRow("cortada %lld", static_cast<long long>(quitados)) << linea.chopped(quitados) << 1;
}

// A write cut short never passes for a model; a whole line that only lacks its CR LF does.
void TstModelosExamen::ultimaLinea()
{
    QFETCH(QByteArray, final);
    QFETCH(int, modelos);
    const LecturaModelos l = InterpretarModelos(kCabecera + LineaPropia("Antes") + "\r\n" + final);
    QCOMPARE(int(l.propios.size()), modelos);
    // Any model not read is counted as rejected: 2 - modelos.
    QCOMPARE(int(l.rechazados.size()), 2 - modelos);
}

void TstModelosExamen::archivoDanado_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<int>("dano");
    QTest::addColumn<int>("linea");

    QTest::newRow("vacío") << QByteArray() << int(DanoArchivo::Cabecera) << 1;
    QTest::newRow("otra versión") << QByteArray("SABELOTIN-MODELOS 2\r\n") << int(DanoArchivo::Cabecera) << 1;
    QTest::newRow("cabecera sin CR LF")
        << QByteArray("SABELOTIN-MODELOS 1") << int(DanoArchivo::Cabecera) << 1;
    // The content of an options file has no header and is refused as a models file.
    QTest::newRow("opciones.exa") << QByteArray("\"25\"\r\n\"30\"\r\n") << int(DanoArchivo::Cabecera) << 1;
    // The header plus MaxTamanoModelos bytes is over the size limit. No single line is blamed, so
    // linea is 0.
    QTest::newRow("demasiado grande")
        << (kCabecera + QByteArray(MaxTamanoModelos, 'x')) << int(DanoArchivo::DemasiadoGrande) << 0;
}

// Read as damaged, and never rewritten: saving, deleting and choosing all refuse.
void TstModelosExamen::archivoDanado()
{
    QFETCH(QByteArray, datos);
    QFETCH(int, dano);
    QFETCH(int, linea);
    // The name's case differs from "modelos.exa", yet LeerModelos finds and reads this file.
    QVERIFY(Escribir(QStringLiteral("Modelos.EXA"), datos));
    const LecturaModelos l = LeerModelos(dir_);
    QCOMPARE(l.estado, EstadoArchivoExamen::Danado);
    QCOMPARE(int(l.dano), dano);
    QCOMPARE(l.lineaDanada, linea);
    // With the file damaged, the chosen model falls back to Libre.
    QCOMPARE(ModeloDelExamen(l), ModeloIncorporado(TipoModelo::Libre));
    // Each of the three writing calls must fail and carry the same damage.
    for (const std::optional<FalloModelos> &f :
         {GuardarModeloPropio(dir_, Propio()), BorrarModeloPropio(dir_, QStringLiteral("Mío")),
          GuardarModeloElegido(dir_, ModeloIncorporado(TipoModelo::Mir))}) {
        QVERIFY(f);
        QCOMPARE(int(f->dano), dano);
    }
    // The bytes are unchanged and no other file, copy or temporary, is left behind.
    QCOMPARE(Contenido(QStringLiteral("Modelos.EXA")), datos);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Modelos.EXA")});
}

void TstModelosExamen::guardarYBorrar()
{
    ModeloExamen a = Propio();
    a.nombre = QStringLiteral("Parcial");
    ModeloExamen b = Propio();
    b.nombre = QStringLiteral("Final");
    QVERIFY(!GuardarModeloPropio(dir_, a));
    QVERIFY(!GuardarModeloPropio(dir_, b));
    // The same name in another case replaces it in its place.
    ModeloExamen a2 = a;
    a2.nombre = QStringLiteral("PARCIAL");
    a2.minutos = 90;
    // The same name in another case replaces model a in its own place, taking a2's case and its 90
    // minutes.
    QVERIFY(!GuardarModeloPropio(dir_, a2));
    LecturaModelos l = LeerModelos(dir_);
    QCOMPARE(l.propios.size(), size_t(2));
    QCOMPARE(l.propios[0], a2);
    QCOMPARE(l.propios[1], b);

    // Deleting ignores case. After that, the second delete finds nothing and reports noExiste.
    QVERIFY(!BorrarModeloPropio(dir_, QStringLiteral("parcial")));
    const std::optional<FalloModelos> otra = BorrarModeloPropio(dir_, QStringLiteral("Parcial"));
    QVERIFY(otra && otra->noExiste);
    l = LeerModelos(dir_);
    QCOMPARE(l.propios.size(), size_t(1));
    QCOMPARE(l.propios[0], b);
    // A built-in model is no own one to delete.
    const std::optional<FalloModelos> incorporado = BorrarModeloPropio(dir_, QStringLiteral("MIR"));
    QVERIFY(incorporado && incorporado->noExiste);
    // The file keeps its lower-case name "modelos.exa", and it is the only file in the folder.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("modelos.exa")});
}

// Lines the program cannot read (a hand edit, a later version) stay in the file as they were.
void TstModelosExamen::rechazadasSeConservan()
{
    const QByteArray mala = LineaPropia("Raro", "propio;0;40;1;0.25;1;puntos;0;diez;0;3;0");
    const QByteArray futura = "Z;algo que aún no existe";
    QVERIFY(Escribir(QStringLiteral("modelos.exa"), kCabecera + mala + "\r\n" + futura + "\r\n"));
    // Saving keeps the unreadable lines byte for byte and puts the new line after them.
    QVERIFY(!GuardarModeloPropio(dir_, Propio()));
    QCOMPARE(Contenido(QStringLiteral("modelos.exa")),
             kCabecera + mala + "\r\n" + futura + "\r\n" + LineaModelo(Propio(), false) + "\r\n");
    const LecturaModelos l = LeerModelos(dir_);
    // Both kept lines count as rejected: the bad own line and the unknown "Z" line.
    QCOMPARE(l.rechazados.size(), size_t(2));
    QCOMPARE(l.propios.size(), size_t(1));
}

void TstModelosExamen::elegido()
{
    // Nothing chosen yet: Libre.
    QCOMPARE(ModeloDelExamen(LeerModelos(dir_)), ModeloIncorporado(TipoModelo::Libre));
    QVERIFY(!GuardarModeloPropio(dir_, Propio()));
    ModeloExamen conducir = ModeloIncorporado(TipoModelo::Conducir);
    // maxFallosApto is changed so that the chosen built-in differs from its default, and the
    // comparison below can tell the two apart.
    conducir.maxFallosApto = 2;
    QVERIFY(!GuardarModeloElegido(dir_, conducir));
    // Choosing Propio replaces the chosen driving-test model.
    QVERIFY(!GuardarModeloElegido(dir_, Propio()));
    const LecturaModelos l = LeerModelos(dir_);
    QCOMPARE(ModeloDelExamen(l), Propio());
    // Choosing an own model that is already saved does not add a second copy of it.
    QCOMPARE(l.propios.size(), size_t(1));
    // Only one chosen line stays.
    QCOMPARE(Contenido(QStringLiteral("modelos.exa")).count("\r\nE;"), 1);

    // A second chosen line (a hand edit) is refused; the first holds.
    const QByteArray dos =
        kCabecera + LineaModelo(conducir, true) + "\r\n" + LineaModelo(Propio(), true) + "\r\n";
    // Two "E;" lines: the first one, conducir with its limit of 2, is kept, and the second is
    // rejected.
    const LecturaModelos d = InterpretarModelos(dos);
    QCOMPARE(ModeloDelExamen(d), conducir);
    QCOMPARE(d.rechazados.size(), size_t(1));
}

void TstModelosExamen::noEscribeEnlace()
{
    // The link's target reads as a models file, so only the save path stands in the way.
    QVERIFY(Escribir(QStringLiteral("otro.txt"), kCabecera));
    // QFile::link makes "modelos.exa" a symbolic link pointing at "otro.txt".
    QVERIFY(QFile::link(Ruta(QStringLiteral("otro.txt")), Ruta(QStringLiteral("modelos.exa"))));
    const std::optional<FalloModelos> f = GuardarModeloPropio(dir_, Propio());
    QVERIFY(f);
    // The save is refused with AccesoRuta. The target keeps only the header, and the link is still
    // a link.
    QCOMPARE(f->error, ErrorArchivo::AccesoRuta);
    QCOMPARE(Contenido(QStringLiteral("otro.txt")), kCabecera);
    QVERIFY(QFileInfo(Ruta(QStringLiteral("modelos.exa"))).isSymLink());
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests run with no window system.
QTEST_GUILESS_MAIN(TstModelosExamen)
#include "tst_modelosexamen.moc"
