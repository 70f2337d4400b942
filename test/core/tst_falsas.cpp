// Wrong answers generated from the right answers of the other questions: what may and may
// not be drawn, questions that cannot get three, and every other byte of the Test untouched.
#include "aleatorio.h"
#include "carpetaprueba.h"
#include "errores.h"
#include "falsas.h"
#include "regpregunta.h"

#include <QQueue>
#include <QTest>

namespace {

// Length of one whole question record; bytes after the last whole record are no question, as
// pocasPreguntas and otrasLetrasYRegistroAMedias check.
constexpr int kLong = RegPregunta::LongRegistro;
constexpr int kCampo = RegPregunta::LongCampo;
// Order of the fields inside a record; CampoDe multiplies this index by kCampo to find a field's
// offset.
enum { kPregunta, kVerdadera, kFalsa1, kFalsa2, kFalsa3, kExplicacion };

// Draws from a list, round and round; 0 once it is empty.
class Azar : public FuenteAleatoria {
public:
    explicit Azar(QList<double> v = {}) : valores_(std::move(v)) {}
    // Counts the seedings, so a test can check how often the generator seeded its source.
    void Sembrar() override { ++siembras; }
    double Siguiente() override
    {
        if (valores_.isEmpty())
            return 0.0;
        // i_ wraps modulo the list size, so {0.0} gives 0.0 on every draw and {0.3, 0.6}
        // alternates.
        const double v = valores_.at(i_ % valores_.size());
        ++i_;
        return v;
    }
    int siembras = 0;

private:
    QList<double> valores_;
    qsizetype i_ = 0;
};

QByteArray Campo(const QByteArray &texto)
{
    // Pads with blanks to exactly kCampo bytes; texto must not be longer than kCampo.
    return texto + QByteArray(kCampo - texto.size(), ' ');
}

// A field of 600 bytes with a line break and letters of the code page's upper half.
QByteArray CampoLleno(const QByteArray &inicio)
{
    // Fills the rest one byte at a time with a to z by position, so the field ends in no blank and
    // is exactly kCampo bytes long.
    QByteArray c = inicio + " \xE1\r\n\xF1 ";
    while (c.size() < kCampo)
        c += char('a' + c.size() % 26);
    return c;
}

QByteArray Registro(int k, const QByteArray &verdadera)
{
    const QByteArray n = QByteArray::number(k);
    // Six fields in kPregunta to kExplicacion order; the old wrong answers carry k, so a leftover
    // one shows which record it came from.
    return CampoLleno("Pregunta " + n) + Campo(verdadera) + Campo("vieja uno " + n) + Campo("vieja dos " + n) +
           Campo("vieja tres " + n) + CampoLleno("Explicaci\xF3n " + n);
}

QByteArray CampoDe(const QByteArray &test, int k, int campo)
{
    // k counts from 1: for question 2, the kVerdadera field starts at kLong + kCampo.
    return test.mid(qsizetype(k - 1) * kLong + qsizetype(campo) * kCampo, kCampo);
}

// A right answer as the rule compares it.
QString Clave(const QByteArray &campo)
{
    // An empty question field is put first so that DesdeBytes reads the given field as the right
    // answer; trailing blanks are cut and case is folded, so "Roma", "ROMA" and "roma   " give one
    // key.
    return RecortarDerecha(RegPregunta::DesdeBytes(Campo("") + campo).Verdadera).toCaseFolded();
}

} // namespace

class TstFalsas : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void init();
    void generar_data();
    void generar();
    void pocasPreguntas_data();
    void pocasPreguntas();
    void sinTresDistintas();
    void otrasLetrasYRegistroAMedias();
    void sinArchivo();
    void lista();

private:
    QString RutaTest() const { return Ruta(QStringLiteral("Historia.prg")); }
};

void TstFalsas::init()
{
    QVERIFY(NuevaCarpeta());
}

void TstFalsas::generar_data()
{
    QTest::addColumn<QList<QByteArray>>("verdaderas");
    QTest::addColumn<QList<double>>("azar");

    // Six different answers, so each question has five others to choose three from.
    const QList<QByteArray> distintas{"Madrid", "Par\xEDs", "Roma", "Lisboa", "Berl\xEDn", "Atenas"};
    // These rows pin every draw to the low end and then to the high end of the values.
    QTest::newRow("distintas, siempre la primera") << distintas << QList<double>{0.0};
    QTest::newRow("distintas, siempre la última") << distintas << QList<double>{0.999999};
    QTest::newRow("distintas, mezcladas") << distintas << QList<double>{0.5, 0.1, 0.9, 0.3, 0.7};
    // The same answer in other letters or with blanks after it is one answer; empty ones are
    // no answer at all.
    const QList<QByteArray> repetidas{"Par\xEDs", "PAR\xCDS   ", "", "Roma", "par\xEDs", "   ",
                                      "Lisboa", "Roma", "Berl\xEDn", "Atenas"};
    QTest::newRow("repetidas, siempre la primera") << repetidas << QList<double>{0.0};
    QTest::newRow("repetidas, siempre la última") << repetidas << QList<double>{0.999999};
    QTest::newRow("repetidas, mezcladas") << repetidas << QList<double>{0.2, 0.8, 0.4, 0.6, 0.0, 0.95};
    // Full fields, line breaks inside: the answer lands byte for byte.
    QList<QByteArray> llenas;
    for (int i = 1; i <= 5; ++i)
        llenas.append(CampoLleno("Respuesta " + QByteArray::number(i)));
    // Only five questions, with the draws alternating between two values.
    QTest::newRow("campos llenos") << llenas << QList<double>{0.3, 0.6};
}

void TstFalsas::generar()
{
    QFETCH(QList<QByteArray>, verdaderas);
    QFETCH(QList<double>, azar);

    QByteArray original;
    for (int k = 1; k <= verdaderas.size(); ++k)
        original += Registro(k, verdaderas.at(k - 1));
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));

    Azar fuente(azar);
    const ResultadoFalsas r = GenerarRespuestasFalsas(RutaTest(), fuente);
    QCOMPARE(r.caso, ResultadoFalsas::Caso::Hecho);
    // Every question must get three wrong answers, so none is left unchanged.
    QCOMPARE(r.sinCambiar, QList<int>());
    QCOMPARE(r.cambiadas, verdaderas.size());

    const QByteArray nuevo = Contenido(QStringLiteral("Historia.prg"));
    QCOMPARE(nuevo.size(), original.size());
    QStringList campos;
    for (const QByteArray &v : verdaderas)
        campos.append(QString::fromLatin1(Campo(v).toHex()));
    for (int k = 1; k <= verdaderas.size(); ++k) {
        // The question, the right answer and the explanation must stay untouched.
        for (const int c : {kPregunta, kVerdadera, kExplicacion})
            QCOMPARE(CampoDe(nuevo, k, c), CampoDe(original, k, c));
        const QString propia = Clave(verdaderas.at(k - 1));
        QStringList vistas;
        for (const int c : {kFalsa1, kFalsa2, kFalsa3}) {
            const QByteArray falsa = CampoDe(nuevo, k, c);
            // Exactly the field of another question's right answer.
            const int de = int(campos.indexOf(QString::fromLatin1(falsa.toHex())));
            QVERIFY2(de >= 0, qPrintable(QStringLiteral("pregunta %1: %2").arg(k).arg(QString::fromLatin1(falsa))));
            const QString clave = Clave(falsa);
            // Each wrong answer must be non-empty, must not be the question's own answer under the
            // same folding, and must not repeat another wrong answer of the same question.
            QVERIFY2(!clave.trimmed().isEmpty(), qPrintable(QStringLiteral("pregunta %1: respuesta vacía").arg(k)));
            QVERIFY2(clave != propia, qPrintable(QStringLiteral("pregunta %1: su propia respuesta").arg(k)));
            QVERIFY2(!vistas.contains(clave), qPrintable(QStringLiteral("pregunta %1: repetida").arg(k)));
            vistas.append(clave);
        }
    }
}

void TstFalsas::pocasPreguntas_data()
{
    QTest::addColumn<int>("preguntas");
    QTest::addColumn<int>("cola");
    QTest::newRow("vacío") << 0 << 0;
    QTest::newRow("una") << 1 << 0;
    QTest::newRow("tres") << 3 << 0;
    // The bytes of a fourth record cut short are no question.
    QTest::newRow("tres y media") << 3 << 1800;
}

void TstFalsas::pocasPreguntas()
{
    QFETCH(int, preguntas);
    QFETCH(int, cola);
    QByteArray original;
    for (int k = 1; k <= preguntas; ++k)
        original += Registro(k, "R" + QByteArray::number(k));
    original += QByteArray(cola, 'z');
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));

    Azar fuente;
    const ResultadoFalsas r = GenerarRespuestasFalsas(RutaTest(), fuente);
    // With fewer than four whole questions nothing is written: the same bytes and no extra file.
    QCOMPARE(r.caso, ResultadoFalsas::Caso::PocasPreguntas);
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), original);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstFalsas::sinTresDistintas()
{
    // Three answers in all, two of them written three ways. A question with one of them sees
    // only two others; a question with none sees all three.
    const QList<QByteArray> verdaderas{"Uno", "uno  ", "", "Dos", "UNO", "Tres", ""};
    QByteArray original;
    for (int k = 1; k <= verdaderas.size(); ++k)
        original += Registro(k, verdaderas.at(k - 1));
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));

    Azar fuente({0.4, 0.9, 0.1});
    const ResultadoFalsas r = GenerarRespuestasFalsas(RutaTest(), fuente);
    QCOMPARE(r.caso, ResultadoFalsas::Caso::Hecho);
    // Questions 1, 2 and 5 (uno), 4 (dos) and 6 (tres) each see only two other keys and keep their
    // record; 3 and 7, whose answers are empty, see all three.
    QCOMPARE(r.sinCambiar, (QList<int>{1, 2, 4, 5, 6}));
    QCOMPARE(r.cambiadas, 2);

    const QByteArray nuevo = Contenido(QStringLiteral("Historia.prg"));
    for (const int k : r.sinCambiar)
        QCOMPARE(nuevo.mid((k - 1) * kLong, kLong), original.mid((k - 1) * kLong, kLong));
    for (const int k : {3, 7}) {
        QStringList claves;
        for (const int c : {kFalsa1, kFalsa2, kFalsa3})
            claves.append(Clave(CampoDe(nuevo, k, c)));
        // Sorted, because the order of the draws is not checked.
        claves.sort();
        QCOMPARE(claves, (QStringList{QStringLiteral("dos"), QStringLiteral("tres"), QStringLiteral("uno")}));
    }
}

void TstFalsas::otrasLetrasYRegistroAMedias()
{
    // The file in other letters is the Test; the bytes after its last whole record stay.
    QByteArray original;
    for (int k = 1; k <= 4; ++k)
        original += Registro(k, "R" + QByteArray::number(k));
    const QByteArray cola(1000, 'z');
    // Written in capitals while RutaTest asks for Historia.prg.
    QVERIFY(Escribir(QStringLiteral("HISTORIA.PRG"), original + cola));

    Azar fuente;
    const ResultadoFalsas r = GenerarRespuestasFalsas(RutaTest(), fuente);
    QCOMPARE(r.caso, ResultadoFalsas::Caso::Hecho);
    // One seeding for the whole run.
    QCOMPARE(fuente.siembras, 1);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("HISTORIA.PRG")});
    const QByteArray nuevo = Contenido(QStringLiteral("HISTORIA.PRG"));
    // The 1000 trailing bytes stay at the end, and the size does not change.
    QCOMPARE(nuevo.size(), original.size() + cola.size());
    QVERIFY(nuevo.endsWith(cola));
    // Four questions: each gets exactly the three others.
    for (int k = 1; k <= 4; ++k) {
        QStringList esperadas, puestas;
        for (int j = 1; j <= 4; ++j) {
            if (j != k)
                esperadas.append(QStringLiteral("r") + QString::number(j));
        }
        for (const int c : {kFalsa1, kFalsa2, kFalsa3})
            puestas.append(Clave(CampoDe(nuevo, k, c)));
        puestas.sort();
        QCOMPARE(puestas, esperadas);
    }
}

void TstFalsas::sinArchivo()
{
    Azar fuente;
    const ResultadoFalsas r = GenerarRespuestasFalsas(RutaTest(), fuente);
    QCOMPARE(r.caso, ResultadoFalsas::Caso::Fallo);
    // A missing Test reports NoEncontrado with just the file name and creates nothing.
    QCOMPARE(r.error, ErrorArchivo::NoEncontrado);
    QCOMPARE(r.archivo, QStringLiteral("Historia.prg"));
    QCOMPARE(Entradas(), QStringList());
}

void TstFalsas::lista()
{
    // Numbers are joined by a comma and a space; a single number stands alone.
    QCOMPARE(ListaDePreguntas({4, 9}), QStringLiteral("4, 9"));
    QCOMPARE(ListaDePreguntas({250}), QStringLiteral("250"));
}

QTEST_GUILESS_MAIN(TstFalsas)
#include "tst_falsas.moc"
