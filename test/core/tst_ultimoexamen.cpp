// The last exam's file and its scoring: read back as written, refused whole when anything in
// it is not what the program writes; the result lines of a Libre exam as they always were, the
// exact third of Oposiciones in them; reserves drawn after the exam, never a question twice.
#include "aleatorio.h"
#include "examen.h"
#include "ultimoexamen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <set>

namespace {

// A fixed draw for reproducible tests. Sembrar does nothing, and Siguiente steps x to (7x + 3) mod
// 101 and returns x/101, so every value lies in [0, 1). From the start value 5 the first draw is
// 38/101. Two fresh objects give the same sequence.
class Secuencia : public FuenteAleatoria {
public:
    void Sembrar() override {}
    double Siguiente() override
    {
        x_ = (x_ * 7 + 3) % 101;
        return double(x_) / 101;
    }

private:
    int x_ = 5;
};

// Builds an exam whose texts hold the file's own separators (semicolons, commas, quotes) as well
// as an empty question. A round trip proves that each of these is written and read back unchanged.
UltimoExamen Ejemplo()
{
    UltimoExamen u;
    u.modelo = ModeloIncorporado(TipoModelo::Oposiciones);
    u.modelo.reservas = 2;
    u.modelo.pedirNombre = true;
    u.config.NumPreguntas = 4;
    u.config.Minutos = 20;
    u.config.PuntosAcierto = 1;
    u.config.PuntosFallo = 0.33;
    u.config.RestarPuntos = 1;
    u.config.Tests = {QStringLiteral("Historia; 2º \"B\".prg"), QStringLiteral("Geo,grafía.prg")};
    u.momento = QDateTime(QDate(2026, 12, 13), QTime(10, 5, 7));
    u.alumno = QStringLiteral("Ana \"la de 2º\"; Pérez, María");
    u.segundos = 1000;
    u.preguntas = {{EstadoPregunta::Acierto, QStringLiteral("¿Río más largo?")},
                   {EstadoPregunta::Fallo, QStringLiteral("Uno; dos, 100%")},
                   {EstadoPregunta::Acierto, QString()},
                   {EstadoPregunta::Blanco, QStringLiteral("x")}};
    u.reservas = {{EstadoPregunta::Fallo, QStringLiteral("R1")},
                  {EstadoPregunta::Acierto, QStringLiteral("R2")}};
    u.anuladas = {2};
    return u;
}

} // namespace

class TstUltimoExamen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void idaYVuelta();
    void rechazos_data();
    void rechazos();
    void puntuacion();
    void reservasSorteadas();
};

void TstUltimoExamen::idaYVuelta()
{
    UltimoExamen u = Ejemplo();
    // The first comparison runs with fila still unset. The second runs after FilaDelExamen fills
    // it, so both shapes of the file must survive.
    QCOMPARE(InterpretarUltimo(ContenidoUltimo(u)), std::optional<UltimoExamen>(u));
    const Puntuacion p = PuntuarExamen(u);
    u.fila = FilaDelExamen(u.momento, u.alumno, u.modelo, u.config, p.anulacion, u.segundos);
    QCOMPARE(InterpretarUltimo(ContenidoUltimo(u)), std::optional<UltimoExamen>(u));
    // Written with the result, both in one save.
    QTemporaryDir c;
    // Zero means success, as with the other save calls.
    QCOMPARE(GuardarResultadoYUltimo(c.path(), p.lineas, u), 0);
    QCOMPARE(LeerUltimo(c.path()), std::optional<UltimoExamen>(u));
    QCOMPARE(LeerResultado(c.path()), p.lineas);
}

void TstUltimoExamen::rechazos_data()
{
    QTest::addColumn<QByteArray>("datos");
    const QByteArray bueno = ContenidoUltimo(Ejemplo());
    // `bueno` is copied before replace, because replace works in place. Each row then differs from
    // a good file by one edit only.
    const auto cambiar = [&](const char *de, const char *a) { return QByteArray(bueno).replace(de, a); };
    QTest::newRow("vacío") << QByteArray();
    // Drops the final byte, so a file whose last line is cut short is refused.
    QTest::newRow("cortado") << bueno.chopped(1);
    QTest::newRow("otra cabecera") << cambiar("SABELOTIN-ULTIMO 1", "SABELOTIN-ULTIMO 2");
    QTest::newRow("modelo ilegible") << cambiar("E;Oposiciones;oposiciones", "E;Oposiciones;nuevo");
    QTest::newRow("anulada repetida") << cambiar(";1000;2\r\n", ";1000;2,2\r\n");
    QTest::newRow("anulada fuera") << cambiar(";1000;2\r\n", ";1000;5\r\n");
    QTest::newRow("segundos negativos") << cambiar(";1000;2\r\n", ";-1;2\r\n");
    QTest::newRow("fecha imposible") << cambiar("2026-12-13T10:05:07", "2026-13-13T10:05:07");
    QTest::newRow("cero preguntas") << cambiar("C;4;20;", "C;0;20;");
    // Question lines must come before reserve lines. One placed after them spoils the whole file.
    QTest::newRow("pregunta tras reserva") << bueno + "P;A;tarde\r\n";
    QTest::newRow("estado desconocido") << cambiar("P;B;x", "P;Z;x");
    // A %0A in the student's name would read back as a line break, which must be refused.
    QTest::newRow("alumno con salto") << cambiar("Ana ", "Ana%0A");
    QTest::newRow("fila ilegible") << bueno + "F;basura\r\n";
    QTest::newRow("línea de más") << bueno + "Q;algo\r\n";
    // Adds 200000 reserve lines of 7 bytes each, 1400000 bytes in all.
    QTest::newRow("enorme") << bueno + QByteArray("R;A;x\r\n").repeated(200000);
}

void TstUltimoExamen::rechazos()
{
    QFETCH(QByteArray, datos);
    // Every row must give no exam at all, never a partial one.
    QVERIFY(!InterpretarUltimo(datos));
}

void TstUltimoExamen::puntuacion()
{
    // A Libre exam: the ten lines as the correction always wrote them.
    UltimoExamen u;
    u.config.PuntosAcierto = 1;
    u.config.PuntosFallo = 0.5;
    u.config.RestarPuntos = 1;
    u.segundos = 43;
    // u.modelo is left at its default here, which is the Libre case.
    u.preguntas = {{EstadoPregunta::Acierto, {}}, {EstadoPregunta::Fallo, {}}, {EstadoPregunta::Blanco, {}}};
    // The registers mirror the states: 0 is right (B, B), 1 is wrong (C against A), and 2 is
    // unanswered.
    std::vector<RegPregExamen> regs(3);
    regs[0].Respuesta = regs[0].LetraVerdadera = 'B';
    regs[1].LetraVerdadera = 'A';
    regs[1].Respuesta = 'C';
    Puntuacion p = PuntuarExamen(u);
    // Scoring from the states alone must give exactly the ten lines that Corregir and
    // LineasResultado build from the answers.
    QCOMPARE(p.lineas, LineasResultado(Corregir(regs, u.config, 43), u.config));
    QVERIFY(LineasNota(u, p).isEmpty());
    // Oposiciones: 3 right and 2 wrong of 6 take off exactly two thirds: 2,33 of 6, a 3,88.
    u.modelo = ModeloIncorporado(TipoModelo::Oposiciones);
    u.config.PuntosFallo = 0.33;
    u.preguntas = {{EstadoPregunta::Acierto, {}}, {EstadoPregunta::Acierto, {}},
                   {EstadoPregunta::Acierto, {}}, {EstadoPregunta::Fallo, {}},
                   {EstadoPregunta::Fallo, {}},   {EstadoPregunta::Blanco, {}}};
    p = PuntuarExamen(u);
    // Points are in hundredths. Three right minus two wrong at a third each gives 3 - 0.67 = 2.33,
    // so 233, even though 2 × 0.33 would take off only 0.66.
    QCOMPARE(p.nota.puntos, 233);
    QCOMPARE(p.lineas.value(6), QStringLiteral("Nº de puntos restados:  0,67"));
    QCOMPARE(p.lineas.value(7), QStringLiteral("Nº de puntos finales obtenidos:  2,33"));
    // 2.33 of 6 scaled to ten is 3.883, shown as 3,88 with the Spanish decimal comma set in
    // initTestCase.
    QCOMPARE(LineasNota(u, p).value(0), QStringLiteral("Nota: 3,88 (Insuficiente)"));
    // All wrong: the model's points go below zero, the result's stay at 0 as always.
    for (PreguntaDelExamen &q : u.preguntas)
        q.estado = EstadoPregunta::Fallo;
    p = PuntuarExamen(u);
    // Six wrong at a third each gives -2, so -200.
    QCOMPARE(p.nota.puntos, -200);
    QCOMPARE(p.lineas.value(7), QStringLiteral("Nº de puntos finales obtenidos: 0"));
    QCOMPARE(LineasNota(u, p).value(0), QStringLiteral("Nota: 0 (Insuficiente)"));
}

void TstUltimoExamen::reservasSorteadas()
{
    QTemporaryDir c;
    {
        QFile f(c.filePath(QStringLiteral("T.prg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int k = 1; k <= 12; ++k) {
            RegPregunta r;
            r.Pregunta = QStringLiteral("Pregunta %1").arg(k);
            r.Verdadera = QStringLiteral("Sí");
            f.write(r.ABytes());
        }
    }
    ConfigExamen config;
    config.NumPreguntas = 5;
    config.Tests = {QStringLiteral("T.prg")};
    // GuardarOpciones gives false on success.
    QVERIFY(!GuardarOpciones(c.path(), config));
    // Without reserves the draw is the one it always was.
    Secuencia a, b;
    // Both draws start from the same Secuencia state, so they can differ only by the reserves
    // asked for.
    const Preparacion sin = PrepararExamen(c.path(), a, false);
    const Preparacion con = PrepararExamen(c.path(), b, false, 10);
    QCOMPARE(sin.reservas, 0);
    QCOMPARE(sin.examen.size(), size_t(5));
    // Ten asked, seven left over in a pool of twelve: seven reserves, no question twice.
    QCOMPARE(con.reservas, 7);
    // Five exam questions plus seven reserves make twelve records, and NumRegistrosExamen counts
    // the same twelve in the file.
    QCOMPARE(con.examen.size(), size_t(12));
    QCOMPARE(NumRegistrosExamen(c.path()), 12);
    std::set<QString> vistas;
    for (const RegPregExamen &r : con.examen)
        vistas.insert(r.pregunta.Pregunta);
    // Twelve distinct texts out of twelve records means no question was drawn twice.
    QCOMPARE(vistas.size(), size_t(12));
    // The reserves leave the configured exam length unchanged.
    QCOMPARE(con.config.NumPreguntas, 5);
}

QTEST_MAIN(TstUltimoExamen)
#include "tst_ultimoexamen.moc"
