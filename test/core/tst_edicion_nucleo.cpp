/*
 * Exercises the editing core: fixed-length question records in a .prg Test, which are saved in
 * place, appended, trimmed of a partial record or deleted; whole Tests, which are created, deleted
 * or cleared of their results files and their rows in Rejilla.dio; Test names, which are checked;
 * and the macros file, which is read and written. Each test writes files into a fresh folder
 * through CarpetaPrueba and calls one function. It then compares the returned ErrorEdicion, where
 * no value means success, with the exact bytes and the folder listing, so a failure must leave
 * every file as it was and nothing beside it.
 */
#include "edicion.h"
#include "carpetaprueba.h"
#include "limitearchivo.h"
#include "errores.h"
#include "macros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Bytes per question record; question k, counted from 1, starts at byte (k − 1) × kLong.
constexpr int kLong = RegPregunta::LongRegistro;
// The error number CrearTest is expected to give when Roma.prg already exists, in any letter case
// or as a folder.
constexpr int kYaExiste = 58;

// Pads with spaces up to RegPregunta::LongCampo, the fixed width of every field on disk; callers
// pass text no longer than that.
QByteArray Campo(const QByteArray &texto)
{
    return texto + QByteArray(RegPregunta::LongCampo - texto.size(), ' ');
}

// Record k of a made-up Test: every field says which record and field it is.
QByteArray Registro(int k)
{
    // NumCampos padded fields make a record of exactly kLong bytes, which the offset arithmetic in
    // the tests relies on.
    QByteArray r;
    for (int c = 0; c < RegPregunta::NumCampos; ++c)
        r += Campo("R" + QByteArray::number(k) + "C" + QByteArray::number(c));
    return r;
}

// Records are numbered from 1, matching the k that GuardarPregunta and SuprimirPregunta take;
// TestDe(0) is an empty file.
QByteArray TestDe(int preguntas)
{
    QByteArray t;
    t.reserve(qsizetype(preguntas) * kLong);
    for (int k = 1; k <= preguntas; ++k)
        t += Registro(k);
    return t;
}

// Falsa1 to Falsa3 stay empty and Explicacion holds a \n. kNuevo shows them on disk as all-blank
// fields and a CR LF, in the order Pregunta, Verdadera, Falsa1, Falsa2, Falsa3 and Explicacion.
RegPregunta Nuevo()
{
    RegPregunta reg;
    reg.Pregunta = QStringLiteral("¿Nueva?");
    reg.Verdadera = QStringLiteral("Sí");
    reg.Explicacion = QStringLiteral("Línea 1\nLínea 2");
    return reg;
}

// Nuevo() as the file must hold it.
const QByteArray kNuevo = Campo("\xBFNueva?") + Campo("S\xED") + Campo("") + Campo("") + Campo("") +
                          Campo("L\xEDnea 1\r\nL\xEDnea 2");

// A table row as the program writes it; the figures do not matter here.
QByteArray Fila(const char *test)
{
    // Each row begins with the quoted Test file name, the column by which OlvidarResultados and
    // BorrarTest drop rows; every row ends in CR LF.
    return QByteArray("\"") + test + "\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\",\"05/03/2026\",\"14:07\"\r\n";
}

// Failures shown in words, so a wrong one says which file and why.
QString Texto(const std::optional<ErrorEdicion> &f)
{
    // An empty result stands for success, so QCOMPARE(Texto(...), QString()) prints the error
    // number and the file when a call fails.
    return f ? QStringLiteral("error %1 en \"%2\"").arg(f->error).arg(f->archivo) : QString();
}

QStringList Lista(const TextosMacros &m)
{
    // Copies the macros into a QStringList, so two sets can be compared in one QCOMPARE.
    return QStringList(m.begin(), m.end());
}

int Numero(const std::optional<ErrorEdicion> &f)
{
    // Gives 0 for success, so the lambdas handed to ConLimite can return a plain int.
    return f ? f->error : 0;
}


} // namespace

class TstEdicion : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void init();

    void preguntaCambiada_data();
    void preguntaCambiada();
    void paraPantalla();
    void tieneComillas_data();
    void tieneComillas();

    void guardarEnSuSitio_data();
    void guardarEnSuSitio();
    void anadir_data();
    void anadir();
    void prepararParaEditar_data();
    void prepararParaEditar();
    void numeroFuera_data();
    void numeroFuera();
    void sinArchivo_data();
    void sinArchivo();
    void otrasLetras();
    void guardarSinSitio_data();
    void guardarSinSitio();

    void suprimir_data();
    void suprimir();
    void suprimirNoPermitido_data();
    void suprimirNoPermitido();
    void suprimirSinSitio();

    void olvidarResultados();
    void olvidarSinRejilla();
    void borrarTest_data();
    void borrarTest();
    void borrarSinTest();
    void borrarSinRejilla();
    void testLlamadoRejilla_data();
    void testLlamadoRejilla();
    void noEsUnTest_data();
    void noEsUnTest();

    void crearTest();
    void crearTestExistente_data();
    void crearTestExistente();
    void crearTestSinSitio();

    void caracterProhibido_data();
    void caracterProhibido();
    void validarNombre_data();
    void validarNombre();

    void guardarMacros_data();
    void guardarMacros();
    void macrosQueSeColaron();
    void macrosIncompletas();
    void macrosSinPoderEscribir();

private:
    // Full path of the Test that most of these tests edit.
    QString RutaTest() const { return Ruta(QStringLiteral("Historia.prg")); }

};

// Each test gets a new folder, so every Entradas() check sees only what that test wrote.
void TstEdicion::init()
{
    QVERIFY(NuevaCarpeta());
}

void TstEdicion::preguntaCambiada_data()
{
    // campo picks the field through RegPregunta::Campo: 0 is the question, 1 the true answer, 2 to
    // 4 the false ones, and 5 the explanation.
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<bool>("cambiada");

    QTest::newRow("idéntica") << 0 << QStringLiteral("¿Capital de Francia?")
                              << QStringLiteral("¿Capital de Francia?") << false;
    QTest::newRow("otra pregunta") << 0 << QStringLiteral("¿Capital de Francia?")
                                   << QStringLiteral("¿Capital de Italia?") << true;
    QTest::newRow("la verdadera") << 1 << QStringLiteral("París") << QStringLiteral("Paris") << true;
    QTest::newRow("la falsa 1") << 2 << QStringLiteral("Roma") << QStringLiteral("Lyon") << true;
    QTest::newRow("la falsa 3") << 4 << QStringLiteral("Madrid") << QString() << true;
    QTest::newRow("solo la explicación")
        << 5 << QStringLiteral("A orillas del Sena.") << QStringLiteral("A orillas del Sena") << true;
    // The comparison is exact: letter case, a trailing blank or tab the user typed, a leading
    // blank and an extra final line break each count as a change.
    QTest::newRow("mayúsculas") << 1 << QStringLiteral("París") << QStringLiteral("PARÍS") << true;
    QTest::newRow("blancos tecleados al final")
        << 2 << QStringLiteral("Roma") << QStringLiteral("Roma ") << true;
    QTest::newRow("tabulador al final") << 2 << QStringLiteral("Roma") << QStringLiteral("Roma\t") << true;
    QTest::newRow("blanco al principio")
        << 3 << QStringLiteral("Berlín") << QStringLiteral(" Berlín") << true;
    // Two empty fields compare equal, although the one from disk is nothing but padding.
    QTest::newRow("campo vacío") << 3 << QString() << QString() << false;
    QTest::newRow("se escribe en uno vacío") << 3 << QString() << QStringLiteral("x") << true;
    QTest::newRow("saltos de línea iguales")
        << 5 << QStringLiteral("Línea 1\nLínea 2") << QStringLiteral("Línea 1\nLínea 2") << false;
    QTest::newRow("un salto de más") << 5 << QStringLiteral("Línea 1") << QStringLiteral("Línea 1\n") << true;
}

void TstEdicion::preguntaCambiada()
{
    QFETCH(int, campo);
    QFETCH(QString, guardado);
    QFETCH(QString, pantalla);
    QFETCH(bool, cambiada);

    RegPregunta base;
    base.Pregunta = QStringLiteral("¿Capital de Francia?");
    base.Verdadera = QStringLiteral("París");
    base.Falsa1 = QStringLiteral("Roma");
    base.Falsa2 = QStringLiteral("Berlín");
    base.Falsa3 = QStringLiteral("Madrid");
    base.Explicacion = QStringLiteral("A orillas del Sena.");
    // The field is set on base before both copies are made, so only the row's field can differ.
    base.Campo(campo) = guardado;
    // Stored as the file gives it back: every field padded to 600.
    const RegPregunta enDisco = RegPregunta::DesdeBytes(base.ABytes());
    // enPantalla comes from base and not from enDisco, so it holds the text without padding; equal
    // text must still give false, so the padding is not taken for a change.
    RegPregunta enPantalla = base;
    enPantalla.Campo(campo) = pantalla;
    QCOMPARE(PreguntaCambiada(enDisco, enPantalla), cambiada);
}

void TstEdicion::paraPantalla()
{
    // Each field checks one rule of ParaPantalla: leading and inner blanks are kept and only the
    // padding is cut; CR LF becomes \n; an all-blank field comes out empty; the bytes for ¿ and €
    // are decoded; and a field filled to LongCampo is kept whole.
    const QByteArray bytes = Campo("  Dentro  y fuera") + Campo("Una\r\nDos") + Campo("") + Campo("x") +
                             Campo("\xBFY el \x80?") + Campo(QByteArray(RegPregunta::LongCampo, 'z'));
    const RegPregunta enDisco = RegPregunta::DesdeBytes(bytes);
    const RegPregunta r = ParaPantalla(enDisco);
    QCOMPARE(r.Pregunta, QStringLiteral("  Dentro  y fuera"));
    QCOMPARE(r.Verdadera, QStringLiteral("Una\nDos"));
    QCOMPARE(r.Falsa1, QString());
    QCOMPARE(r.Falsa2, QStringLiteral("x"));
    QCOMPARE(r.Falsa3, QStringLiteral("¿Y el €?"));
    QCOMPARE(r.Explicacion, QString(RegPregunta::LongCampo, QLatin1Char('z')));
    // What the editor shows of a record is not a change to it.
    QVERIFY(!PreguntaCambiada(enDisco, r));
}

void TstEdicion::tieneComillas_data()
{
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("comillas");

    // Only the straight ASCII double quote counts; the rows for typographic quotes and apostrophes
    // expect false.
    const QString citado = QStringLiteral("Dijo \"hola\"");
    const char *cajas[] = {"pregunta", "verdadera", "falsa 1", "falsa 2", "falsa 3"};
    for (int c = 0; c < 5; ++c)
        QTest::newRow(cajas[c]) << c << citado << true;
    // A replacement the spell-check made in the explanation reaches the same save.
    QTest::newRow("explicación") << 5 << citado << true;
    QTest::newRow("sin comillas") << 0 << QStringLiteral("Dijo hola") << false;
    QTest::newRow("tipográficas") << 0 << QStringLiteral("Dijo “hola”") << false;
    QTest::newRow("apóstrofos") << 1 << QStringLiteral("Dijo 'hola'") << false;
}

void TstEdicion::tieneComillas()
{
    QFETCH(int, campo);
    QFETCH(QString, texto);
    QFETCH(bool, comillas);

    RegPregunta reg = Nuevo();
    reg.Campo(campo) = texto;
    QCOMPARE(TieneComillas(reg), comillas);
}

void TstEdicion::guardarEnSuSitio_data()
{
    // previas is the number of whole records already there, k the question saved (counted from 1),
    // and cola a partial record of 'z' after them.
    QTest::addColumn<int>("previas");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cola"); // bytes of a partial record after the last

    QTest::newRow("la primera de tres") << 3 << 1 << 0;
    QTest::newRow("la segunda de tres") << 3 << 2 << 0;
    QTest::newRow("la última de tres") << 3 << 3 << 0;
    QTest::newRow("la única") << 1 << 1 << 0;
    // Saving in place over the last whole record keeps the 1000-byte tail after it, unlike an
    // append, which writes over the tail.
    QTest::newRow("la última, con un registro a medias detrás") << 3 << 3 << 1000;
}

void TstEdicion::guardarEnSuSitio()
{
    QFETCH(int, previas);
    QFETCH(int, k);
    QFETCH(int, cola);

    const QByteArray original = TestDe(previas) + QByteArray(cola, 'z');
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));
    QCOMPARE(Texto(GuardarPregunta(RutaTest(), k, Nuevo())), QString());

    QByteArray esperado = original;
    // Only the kLong bytes from (k − 1) × kLong change: k = 2 replaces the second record and
    // leaves the first and third byte for byte.
    esperado.replace((k - 1) * kLong, kLong, kNuevo);
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), esperado);
    // A single entry means no temporary or backup file is left in the folder.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstEdicion::anadir_data()
{
    // Saving question previas + 1 appends; cola is a partial record left behind by an append that
    // was cut short.
    QTest::addColumn<int>("previas");
    QTest::addColumn<int>("cola");

    QTest::newRow("a un Test vacío") << 0 << 0;
    QTest::newRow("la segunda") << 1 << 0;
    QTest::newRow("la 250") << 249 << 0;
    // The limit of 250 questions is the caller's to keep.
    QTest::newRow("la 251") << 250 << 0;
    // The new record starts where the partial one began, at previas × kLong.
    QTest::newRow("sobre un registro a medias") << 3 << 1000;
    // A tail one byte short of a record is still partial, so it is overwritten and not taken for a
    // question.
    QTest::newRow("sobre un registro casi entero") << 3 << kLong - 1;
    QTest::newRow("sobre unos bytes en un Test vacío") << 0 << 5;
}

void TstEdicion::anadir()
{
    QFETCH(int, previas);
    QFETCH(int, cola);

    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(previas) + QByteArray(cola, 'z')));
    // For example, 3 records and 1000 tail bytes become exactly 4 × kLong bytes: the tail is gone
    // and nothing follows the new record.
    QCOMPARE(Texto(GuardarPregunta(RutaTest(), previas + 1, Nuevo())), QString());
    // The partial record is replaced: nothing shifted, nothing left after the new one.
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), TestDe(previas) + kNuevo);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstEdicion::prepararParaEditar_data()
{
    // antes is the Test before PrepararTestParaEditar, despues the bytes after it.
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<QByteArray>("despues");

    QTest::newRow("entero") << TestDe(3) << TestDe(3);
    // An append cut short must not shift the appends after it.
    QTest::newRow("registro a medias") << TestDe(3) + QByteArray(1000, 'z') << TestDe(3);
    // A tail of kLong − 1 bytes is dropped as well; only whole records stay.
    QTest::newRow("casi entero") << TestDe(1) + QByteArray(kLong - 1, 'z') << TestDe(1);
    // No questions: one blank question, as a new Test has.
    QTest::newRow("vacío") << QByteArray() << RegPregunta().ABytes();
    // Seven stray bytes hold no whole record, so the result is a single blank record,
    // RegPregunta().ABytes().
    QTest::newRow("unos bytes solo") << QByteArray(7, 'z') << RegPregunta().ABytes();
}

void TstEdicion::prepararParaEditar()
{
    QFETCH(QByteArray, antes);
    QFETCH(QByteArray, despues);
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), antes));
    QCOMPARE(Texto(PrepararTestParaEditar(RutaTest())), QString());
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), despues);
    // A Test that has gone is not made again.
    QVERIFY(QFile::remove(RutaTest()));
    // With the file gone, the call reports an error, and the next check shows it does not create
    // the file again.
    QVERIFY(PrepararTestParaEditar(RutaTest()).has_value());
    QVERIFY(!QFile::exists(RutaTest()));
}

void TstEdicion::numeroFuera_data()
{
    // Valid numbers run from 1 to previas + 1, the last of them an append; every row here falls
    // outside that range.
    QTest::addColumn<int>("previas");
    QTest::addColumn<int>("k");

    QTest::newRow("cero") << 3 << 0;
    QTest::newRow("negativo") << 3 << -1;
    QTest::newRow("dos después de la última") << 3 << 5;
    // The extremes of int must still give RegistroIncorrecto and leave the file as it was.
    QTest::newRow("INT_MAX") << 3 << INT_MAX;
    QTest::newRow("INT_MIN") << 3 << INT_MIN;
    // 251 would be an append, as "la 251" in anadir_data shows, so 252 is the first number out of
    // range.
    QTest::newRow("la 252 de 250") << 250 << 252;
    // In an empty Test only question 1 can be saved.
    QTest::newRow("la 2 de un Test vacío") << 0 << 2;
}

void TstEdicion::numeroFuera()
{
    QFETCH(int, previas);
    QFETCH(int, k);

    // The 100-byte tail must survive too: a refused save truncates nothing.
    const QByteArray original = TestDe(previas) + QByteArray(100, 'z');
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));
    const std::optional<ErrorEdicion> r = GuardarPregunta(RutaTest(), k, Nuevo());
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::RegistroIncorrecto);
    // archivo holds the bare file name, not the full path.
    QCOMPARE(r->archivo, QStringLiteral("Historia.prg"));
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), original);
}

void TstEdicion::sinArchivo_data()
{
    QTest::addColumn<bool>("suprimir");
    // ruta is relative to the test folder; no-existe is a folder that is never created.
    QTest::addColumn<QString>("ruta"); // inside the folder
    QTest::addColumn<int>("error");

    const QString test = QStringLiteral("Historia.prg");
    const QString enOtra = QStringLiteral("no-existe/Historia.prg");
    // A missing file and a missing folder give different errors, for saving and deleting alike.
    QTest::newRow("guardar, falta el Test") << false << test << ErrorArchivo::NoEncontrado;
    QTest::newRow("guardar, falta la carpeta") << false << enOtra << ErrorArchivo::RutaNoEncontrada;
    QTest::newRow("suprimir, falta el Test") << true << test << ErrorArchivo::NoEncontrado;
    QTest::newRow("suprimir, falta la carpeta") << true << enOtra << ErrorArchivo::RutaNoEncontrada;
}

void TstEdicion::sinArchivo()
{
    QFETCH(bool, suprimir);
    QFETCH(QString, ruta);
    QFETCH(int, error);

    const std::optional<ErrorEdicion> r =
        suprimir ? SuprimirPregunta(Ruta(ruta), 1) : GuardarPregunta(Ruta(ruta), 1, Nuevo());
    QVERIFY(r);
    QCOMPARE(r->error, error);
    // Even when the folder is missing, the error names only the Test file.
    QCOMPARE(r->archivo, QStringLiteral("Historia.prg"));
    // A Test that vanished does not come back.
    QCOMPARE(Entradas(), QStringList());
}

void TstEdicion::otrasLetras()
{
    // The Test is on disk in capitals, and every call names it in other letters. Starting from R1
    // R2 R3, saving 2 gives R1 N R3, saving 4 appends N, and deleting 1 leaves N R3 N, as the
    // check on the file's contents expects.
    QVERIFY(Escribir(QStringLiteral("HISTORIA.PRG"), TestDe(3)));
    QCOMPARE(Texto(GuardarPregunta(Ruta(QStringLiteral("Historia.prg")), 2, Nuevo())), QString());
    QCOMPARE(Texto(GuardarPregunta(Ruta(QStringLiteral("historia.prg")), 4, Nuevo())), QString());
    QCOMPARE(Texto(SuprimirPregunta(Ruta(QStringLiteral("historia.PRG")), 1)), QString());
    QCOMPARE(Contenido(QStringLiteral("HISTORIA.PRG")), kNuevo + Registro(3) + kNuevo);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("HISTORIA.PRG")});
}

void TstEdicion::guardarSinSitio_data()
{
    QTest::addColumn<int>("cola");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("margen"); // bytes the file may grow by
    QTest::addColumn<int>("error");

    // Appending question 4 needs room for a whole new record; with these margins it does not fit,
    // so the call must fail and leave the file unchanged.
    QTest::newRow("añadir") << 0 << 4 << 1000 << ErrorArchivo::DiscoLleno;
    QTest::newRow("añadir sin un byte de sitio") << 0 << 4 << 0 << ErrorArchivo::DiscoLleno;
    // Over a 1000-byte tail the append writes from 3 × kLong, needing kLong − 1000 bytes beyond
    // the old size, which the row expects to exceed the 1000 allowed.
    QTest::newRow("añadir sobre un registro a medias") << 1000 << 4 << 1000 << ErrorArchivo::DiscoLleno;
    // Writing in place never makes the file longer.
    QTest::newRow("en su sitio") << 0 << 2 << 0 << 0;
    // Saving question 3 in place ahead of the tail needs no growth, so a margin of 0 is enough.
    QTest::newRow("en su sitio, con un registro a medias") << 1000 << 3 << 0 << 0;
}

void TstEdicion::guardarSinSitio()
{
    QFETCH(int, cola);
    QFETCH(int, k);
    QFETCH(int, margen);
    QFETCH(int, error);

    const QByteArray original = TestDe(3) + QByteArray(cola, 'z');
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));
    // The limit is the file's current size plus margen.
    const int r =
        ConLimite(original.size() + margen, [&] { return Numero(GuardarPregunta(RutaTest(), k, Nuevo())); });
    if (r == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(r, error);

    QByteArray esperado = original;
    // Rows that succeed expect the in-place replacement; rows that fail expect the bytes as
    // written before the call.
    if (error == 0)
        esperado.replace((k - 1) * kLong, kLong, kNuevo);
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), esperado);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstEdicion::suprimir_data()
{
    QTest::addColumn<int>("previas");
    QTest::addColumn<int>("cola");
    // n is the question deleted; quedan lists, in order, the records that must remain.
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("quedan");

    QTest::newRow("la primera") << 3 << 0 << 1 << QList<int>{2, 3};
    QTest::newRow("en medio") << 5 << 0 << 3 << QList<int>{1, 2, 4, 5};
    QTest::newRow("la última") << 3 << 0 << 3 << QList<int>{1, 2};
    QTest::newRow("de dos, la primera") << 2 << 0 << 1 << QList<int>{2};
    QTest::newRow("de dos, la segunda") << 2 << 0 << 2 << QList<int>{1};
    // A partial record is no question and goes with the rewrite.
    QTest::newRow("con un registro a medias detrás") << 3 << 100 << 2 << QList<int>{1, 3};
}

void TstEdicion::suprimir()
{
    QFETCH(int, previas);
    QFETCH(int, cola);
    QFETCH(int, n);
    QFETCH(QList<int>, quedan);

    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(previas) + QByteArray(cola, 'z')));
    // The old program's scratch file: a stale one is neither used nor renamed into the Test.
    const QByteArray tempora = Registro(9) + Registro(8);
    QVERIFY(Escribir(QStringLiteral("Tempora"), tempora));

    // SuprimirPregunta rewrites the Test without record n: 5 records with n = 3 leave R1 R2 R4 R5
    // back to back.
    QCOMPARE(Texto(SuprimirPregunta(RutaTest(), n)), QString());
    QByteArray esperado;
    for (const int k : quedan)
        esperado += Registro(k);
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), esperado);
    QCOMPARE(Contenido(QStringLiteral("Tempora")), tempora);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.prg"), QStringLiteral("Tempora")}));
}

void TstEdicion::suprimirNoPermitido_data()
{
    QTest::addColumn<int>("previas");
    QTest::addColumn<int>("cola");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("error");

    // Deleting the only whole question is refused with NombreIncorrecto, and that check comes
    // before the range check: in the next row, n = 2 of 1 still gives NombreIncorrecto.
    QTest::newRow("la única") << 1 << 0 << 1 << ErrorArchivo::NombreIncorrecto;
    QTest::newRow("la única, con número fuera") << 1 << 0 << 2 << ErrorArchivo::NombreIncorrecto;
    // 1800 tail bytes are not a second question, so the single whole record still counts as the
    // only one.
    QTest::newRow("una y media") << 1 << 1800 << 1 << ErrorArchivo::NombreIncorrecto;
    QTest::newRow("cero") << 3 << 0 << 0 << ErrorArchivo::RegistroIncorrecto;
    QTest::newRow("después de la última") << 3 << 0 << 4 << ErrorArchivo::RegistroIncorrecto;
    // Question 4 would be the partial record, which is no question, so the number is out of range.
    QTest::newRow("la del registro a medias") << 3 << 100 << 4 << ErrorArchivo::RegistroIncorrecto;
    // With no whole record, the only-question rule does not apply, and n = 1 is simply out of
    // range.
    QTest::newRow("Test vacío") << 0 << 0 << 1 << ErrorArchivo::RegistroIncorrecto;
}

void TstEdicion::suprimirNoPermitido()
{
    QFETCH(int, previas);
    QFETCH(int, cola);
    QFETCH(int, n);
    QFETCH(int, error);

    const QByteArray original = TestDe(previas) + QByteArray(cola, 'z');
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));
    const std::optional<ErrorEdicion> r = SuprimirPregunta(RutaTest(), n);
    QVERIFY(r);
    QCOMPARE(r->error, error);
    QCOMPARE(r->archivo, QStringLiteral("Historia.prg"));
    // Every refusal leaves the file byte for byte as it was, with nothing beside it.
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), original);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstEdicion::suprimirSinSitio()
{
    // The new Test (two records) cannot be written whole.
    const QByteArray original = TestDe(3);
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), original));
    // The two remaining records need 2 × kLong bytes but only kLong + 400 are allowed, so the
    // rewrite cannot fit and the three old records must remain.
    const int r = ConLimite(kLong + 400, [&] { return Numero(SuprimirPregunta(RutaTest(), 2)); });
    if (r == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(r, ErrorArchivo::DiscoLleno);
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), original);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstEdicion::olvidarResultados()
{
    const QByteArray test = TestDe(3);
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), test));
    QVERIFY(Escribir(QStringLiteral("Historia.dio"), "1\r\n"));
    // Every spelling goes: any one left would be taken for the Test's.
    QVERIFY(Escribir(QStringLiteral("HISTORIA.DIO"), "2\r\n"));
    // Historia's .dio, .doc and .con files go in every letter case, while Historia.loo and the
    // .prg stay.
    QVERIFY(Escribir(QStringLiteral("HISTORIA.DOC"), "x"));
    QVERIFY(Escribir(QStringLiteral("historia.con"), "3\r\n"));
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), "h"));
    // Geo's files share the folder and must not be touched.
    QVERIFY(Escribir(QStringLiteral("Geo.dio"), "0\r\n"));
    QVERIFY(Escribir(QStringLiteral("Geo.con"), "1\r\n"));
    // The table lists Historia twice; both rows go and Geo's row stays.
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"),
                     Fila("Historia.prg") + Fila("Geo.prg") + Fila("Historia.prg")));

    QCOMPARE(Texto(OlvidarResultados(dir_, QStringLiteral("Historia.prg"))), QString());
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Geo.con"), QStringLiteral("Geo.dio"),
                                      QStringLiteral("Historia.loo"), QStringLiteral("Historia.prg"),
                                      QStringLiteral("Rejilla.dio")}));
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Geo.prg"));
    // Forgetting results never changes the Test itself.
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), test);
    QCOMPARE(Contenido(QStringLiteral("Historia.loo")), QByteArray("h"));
}

void TstEdicion::olvidarSinRejilla()
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(2)));
    QVERIFY(Escribir(QStringLiteral("Historia.dio"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("Historia.con"), "2\r\n"));
    // Without Rejilla.dio the call fails and names the table, yet Historia.dio and Historia.con
    // are already gone, so the table comes after the files.
    const std::optional<ErrorEdicion> r = OlvidarResultados(dir_, QStringLiteral("Historia.prg"));
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::NoEncontrado);
    QCOMPARE(r->archivo, QStringLiteral("Rejilla.dio"));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Historia.prg")});
}

void TstEdicion::borrarTest_data()
{
    QTest::addColumn<QStringList>("archivos");

    // Every extension a Test has here: .prg, .dio, .doc, .loo and .con.
    QTest::newRow("con todos sus archivos") << QStringList{
        QStringLiteral("Historia.prg"), QStringLiteral("Historia.dio"), QStringLiteral("Historia.doc"),
        QStringLiteral("Historia.loo"), QStringLiteral("Historia.con")};
    // Name and extension are matched in any letter case.
    QTest::newRow("en otras letras") << QStringList{
        QStringLiteral("HISTORIA.PRG"), QStringLiteral("historia.dio"), QStringLiteral("HISTORIA.Doc"),
        QStringLiteral("Historia.LOO"), QStringLiteral("HISTORIA.CON")};
    QTest::newRow("solo el Test") << QStringList{QStringLiteral("Historia.prg")};
}

void TstEdicion::borrarTest()
{
    QFETCH(QStringList, archivos);

    for (const QString &a : archivos)
        QVERIFY(Escribir(a, "x"));
    QVERIFY(Escribir(QStringLiteral("Geo.prg"), TestDe(1)));
    QVERIFY(Escribir(QStringLiteral("Geo.loo"), "g"));
    // Shares the start of the name, nothing else.
    QVERIFY(Escribir(QStringLiteral("Historia antigua.dio"), "0\r\n"));
    // Historia's two rows go, and Geo's row stays.
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"),
                     Fila("Historia.prg") + Fila("Geo.prg") + Fila("Historia.prg")));

    // BorrarTest removes the Test's files and its rows and nothing else: Geo's files and "Historia
    // antigua.dio" stay.
    QCOMPARE(Texto(BorrarTest(dir_, QStringLiteral("Historia.prg"))), QString());
    QCOMPARE(Entradas(),
             (QStringList{QStringLiteral("Geo.loo"), QStringLiteral("Geo.prg"),
                          QStringLiteral("Historia antigua.dio"), QStringLiteral("Rejilla.dio")}));
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Geo.prg"));
    QCOMPARE(Contenido(QStringLiteral("Geo.prg")), TestDe(1));
}

void TstEdicion::borrarSinTest()
{
    QVERIFY(Escribir(QStringLiteral("Historia.dio"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("Historia.prg")));
    // Taken before the call, so the whole listing can be compared afterwards.
    const QStringList antes = Entradas();

    const std::optional<ErrorEdicion> r = BorrarTest(dir_, QStringLiteral("Historia.prg"));
    QVERIFY(r);
    // A missing Test is reported before anything is deleted, so Historia.dio and its table row
    // both stay.
    QCOMPARE(r->error, ErrorArchivo::NoEncontrado);
    QCOMPARE(r->archivo, QStringLiteral("Historia.prg"));
    QCOMPARE(Entradas(), antes);
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Historia.prg"));
}

void TstEdicion::borrarSinRejilla()
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(2)));
    QVERIFY(Escribir(QStringLiteral("Historia.dio"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), "h"));
    const std::optional<ErrorEdicion> r = BorrarTest(dir_, QStringLiteral("Historia.prg"));
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::NoEncontrado);
    // The error names the table and not the Test.
    QCOMPARE(r->archivo, QStringLiteral("Rejilla.dio"));
    // The table is the last step: the Test and its files are already gone.
    QCOMPARE(Entradas(), QStringList());
}

void TstEdicion::testLlamadoRejilla_data()
{
    QTest::addColumn<bool>("borrar");
    QTest::addColumn<QStringList>("quedan");

    // Deleting it leaves the table, which doubles as its results file; forgetting keeps the .prg
    // and .loo as for any Test.
    QTest::newRow("borrarlo") << true << QStringList{QStringLiteral("Rejilla.dio")};
    QTest::newRow("olvidar sus resultados")
        << false
        << QStringList{QStringLiteral("Rejilla.dio"), QStringLiteral("Rejilla.loo"),
                       QStringLiteral("Rejilla.prg")};
}

void TstEdicion::testLlamadoRejilla()
{
    QFETCH(bool, borrar);
    QFETCH(QStringList, quedan);

    // Made elsewhere: its failed list would be the results table itself.
    QVERIFY(Escribir(QStringLiteral("Rejilla.prg"), TestDe(2)));
    // In both cases .doc and .con go, while Rejilla.dio stays as the table.
    QVERIFY(Escribir(QStringLiteral("Rejilla.doc"), "x"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.loo"), "h"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.con"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("Rejilla.prg") + Fila("Geo.prg")));

    const QString test = QStringLiteral("Rejilla.prg");
    QCOMPARE(Texto(borrar ? BorrarTest(dir_, test) : OlvidarResultados(dir_, test)), QString());
    QCOMPARE(Entradas(), quedan);
    // In both cases the table keeps Geo's row and loses the one for Rejilla.prg.
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Geo.prg"));
}

void TstEdicion::noEsUnTest_data()
{
    QTest::addColumn<bool>("borrar");
    QTest::addColumn<QString>("test");

    // Names that do not end in .prg, or are nothing but ".prg", are refused.
    QTest::newRow("borrar la tabla") << true << QStringLiteral("Rejilla.dio");
    QTest::newRow("borrar las macros") << true << QStringLiteral("Macros.Vek");
    QTest::newRow("borrar solo la extensión") << true << QStringLiteral(".prg");
    QTest::newRow("olvidar sin extensión") << false << QStringLiteral("Historia");
}

void TstEdicion::noEsUnTest()
{
    QFETCH(bool, borrar);
    QFETCH(QString, test);

    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("Geo.prg")));
    QVERIFY(Escribir(QStringLiteral("Macros.Vek"), "\"a\"\r\n"));
    // ".prg" exists and holds a whole record, so only the name rule can refuse it.
    QVERIFY(Escribir(QStringLiteral(".prg"), TestDe(1)));
    QVERIFY(Escribir(QStringLiteral("Historia.dio"), "1\r\n"));
    const QStringList antes = Entradas();

    // The refusal is NombreIncorrecto, names exactly what was passed, and leaves the folder and
    // the table unchanged.
    const std::optional<ErrorEdicion> r = borrar ? BorrarTest(dir_, test) : OlvidarResultados(dir_, test);
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::NombreIncorrecto);
    QCOMPARE(r->archivo, test);
    QCOMPARE(Entradas(), antes);
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Geo.prg"));
}

void TstEdicion::crearTest()
{
    QVERIFY(Escribir(QStringLiteral("Roma antigua.prg"), TestDe(1)));
    // CrearTest takes the name without extension and adds .prg to it.
    QCOMPARE(Texto(CrearTest(dir_, QStringLiteral("Roma"))), QString());
    // A new Test holds one blank question: kLong spaces.
    QCOMPARE(Contenido(QStringLiteral("Roma.prg")), QByteArray(kLong, ' '));
    // ñ is allowed in names, unlike the accented vowels.
    QCOMPARE(Texto(CrearTest(dir_, QStringLiteral("Cañas"))), QString());
    QCOMPARE(Contenido(QStringLiteral("Cañas.prg")), QByteArray(kLong, ' '));
    // The name rule holds whoever asks: never one of the program's own names.
    for (const char *n : {"Cañón", "Rejilla", "tempora", "a.b", " Roma"})
        QVERIFY2(Texto(CrearTest(dir_, QString::fromUtf8(n))).startsWith(QStringLiteral("error 52")), n);
    // Each of the five names in the loop above is refused with error 52 and makes no file. "Roma
    // antigua.prg" also shows that an existing name starting the same way does not block Roma.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Cañas.prg"), QStringLiteral("Roma antigua.prg"),
                                      QStringLiteral("Roma.prg")}));
    QCOMPARE(Contenido(QStringLiteral("Roma antigua.prg")), TestDe(1));
}

void TstEdicion::crearTestExistente_data()
{
    QTest::addColumn<QString>("existente");
    QTest::addColumn<bool>("carpeta");

    // The existing Test counts in any letter case, and a folder of that name counts too.
    QTest::newRow("mismas letras") << QStringLiteral("Roma.prg") << false;
    QTest::newRow("en mayúsculas") << QStringLiteral("ROMA.PRG") << false;
    QTest::newRow("mezcladas") << QStringLiteral("rOMA.Prg") << false;
    QTest::newRow("una carpeta") << QStringLiteral("Roma.prg") << true;
}

void TstEdicion::crearTestExistente()
{
    QFETCH(QString, existente);
    QFETCH(bool, carpeta);

    if (carpeta)
        QVERIFY(QDir(dir_).mkdir(existente));
    else
        QVERIFY(Escribir(existente, TestDe(2)));
    const std::optional<ErrorEdicion> r = CrearTest(dir_, QStringLiteral("Roma"));
    QVERIFY(r);
    // The error names the file the new Test would have had, Roma.prg, even when the one already
    // there is ROMA.PRG.
    QCOMPARE(r->error, kYaExiste);
    QCOMPARE(r->archivo, QStringLiteral("Roma.prg"));
    // Nothing is overwritten and no second entry appears.
    QCOMPARE(Entradas(), QStringList{existente});
    if (!carpeta)
        QCOMPARE(Contenido(existente), TestDe(2));
}

void TstEdicion::crearTestSinSitio()
{
    // The limit is one byte short of the blank record, so creation must fail and, as the next
    // checks show, leave no empty file behind.
    const int r = ConLimite(kLong - 1, [&] { return Numero(CrearTest(dir_, QStringLiteral("Roma"))); });
    if (r == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(r, ErrorArchivo::DiscoLleno);
    // Never a Test of no questions.
    QCOMPARE(Entradas(), QStringList());
}

void TstEdicion::caracterProhibido_data()
{
    // CaracterProhibido returns the character to report, or no value when the name has none.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("caracter"); // empty: none

    QTest::newRow("Roma") << QStringLiteral("Roma") << QString();
    QTest::newRow("blancos dentro") << QStringLiteral("Roma  antigua") << QString();
    QTest::newRow("eñe") << QStringLiteral("niño") << QString();
    QTest::newRow("diéresis") << QStringLiteral("Pingüino Ü") << QString();
    // € fits the files' single-byte encoding, so it is allowed.
    QTest::newRow("euro, que cabe en los archivos") << QStringLiteral("€uro") << QString();
    QTest::newRow("virgulilla") << QStringLiteral("a~b") << QString();
    // An empty name has no character to report; rejecting empty names is left to
    // ValidarNombreTest.
    QTest::newRow("vacío") << QString() << QString();

    QTest::newRow("punto final") << QStringLiteral("Roma.") << QStringLiteral(".");
    QTest::newRow("barra") << QStringLiteral("x/y") << QStringLiteral("/");
    QTest::newRow("barra inversa") << QStringLiteral("x\\y") << QStringLiteral("\\");
    QTest::newRow("comillas") << QStringLiteral("a\"b") << QStringLiteral("\"");
    QTest::newRow("tilde aguda") << QStringLiteral("Camión") << QStringLiteral("ó");
    QTest::newRow("tilde grave") << QStringLiteral("Però") << QStringLiteral("ò");
    QTest::newRow("cedilla") << QStringLiteral("Ça") << QStringLiteral("Ç");
    QTest::newRow("cedilla minúscula") << QStringLiteral("ça") << QStringLiteral("ç");
    // Hyphen and underscore are refused, although blanks inside a name are allowed.
    QTest::newRow("guion") << QStringLiteral("a-b") << QStringLiteral("-");
    QTest::newRow("subrayado") << QStringLiteral("a_b") << QStringLiteral("_");

    // Group by group: the first group with a hit wins wherever in the name it is.
    QTest::newRow("punto antes que tilde") << QStringLiteral("a.á") << QStringLiteral(".");
    QTest::newRow("punto después de la tilde") << QStringLiteral("á.") << QStringLiteral(".");
    QTest::newRow("aguda antes que grave") << QStringLiteral("àá") << QStringLiteral("á");
    QTest::newRow("interrogaciones") << QStringLiteral("¿Qué?") << QStringLiteral("?");
    QTest::newRow("aguda antes que las demás") << QStringLiteral("¿Qué") << QStringLiteral("é");
    QTest::newRow("grave antes que las demás") << QStringLiteral("(è)") << QStringLiteral("è");
    QTest::newRow("las demás antes que lo que no cabe") << QStringLiteral("日(") << QStringLiteral("(");
    // Within a group, the first in the name, not the first in the list.
    QTest::newRow("paréntesis antes que ª") << QStringLiteral("(ª") << QStringLiteral("(");
    // ( and ª share a group, so whichever comes first in the name is returned.
    QTest::newRow("ª antes que paréntesis") << QStringLiteral("ª(") << QStringLiteral("ª");
    // / and " share a group as well.
    QTest::newRow("barra antes que comillas") << QStringLiteral("/\"") << QStringLiteral("/");

    QTest::newRow("tabulador") << QStringLiteral("a\tb") << QStringLiteral("\t");
    QTest::newRow("retorno") << QStringLiteral("a\rb") << QStringLiteral("\r");
    QTest::newRow("salto de línea") << QStringLiteral("a\nb") << QStringLiteral("\n");
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << QStringLiteral("\x7f");
    // 0x81 is a control character, and it is refused even though the files can store it.
    QTest::newRow("control que el código sí guarda")
        << QStringLiteral("a") + QChar(0x81) << QString(QChar(0x81));
    QTest::newRow("japonés") << QStringLiteral("日本") << QStringLiteral("日");
    // Outside the basic plane the result is a single QChar, the first half of the surrogate pair,
    // 0xD83D.
    QTest::newRow("fuera del plano básico") << QStringLiteral("a😀") << QString(QChar(0xD83D));
    // The tab and 日 share the last group, so the tab, which comes first in the name, is returned.
    QTest::newRow("lo primero del nombre entre lo último") << QStringLiteral("a\t日") << QStringLiteral("\t");
}

void TstEdicion::caracterProhibido()
{
    QFETCH(QString, nombre);
    QFETCH(QString, caracter);

    const std::optional<QChar> c = CaracterProhibido(nombre);
    QCOMPARE(c ? QString(*c) : QString(), caracter);
}

void TstEdicion::validarNombre_data()
{
    QTest::addColumn<QString>("nombre");
    // resultado is a NombreTest value, compared as an int.
    QTest::addColumn<int>("resultado");

    const int valido = int(NombreTest::Valido);
    const int vacio = int(NombreTest::Vacio);
    const int prohibido = int(NombreTest::Prohibido);
    const int existe = int(NombreTest::Existe);
    QTest::newRow("Roma") << QStringLiteral("Roma") << valido;
    QTest::newRow("blancos dentro") << QStringLiteral("Roma antigua") << valido;
    QTest::newRow("eñe") << QStringLiteral("niño") << valido;
    QTest::newRow("euro") << QStringLiteral("€uro") << valido;
    QTest::newRow("vacío") << QString() << vacio;
    // Blanks alone count as an empty name, while blanks inside a name are valid.
    QTest::newRow("solo blancos") << QStringLiteral("   ") << vacio;
    // A name given with its extension is refused because of the dot.
    QTest::newRow("con extensión") << QStringLiteral("Roma.prg") << prohibido;
    QTest::newRow("punto final") << QStringLiteral("Roma.") << prohibido;
    QTest::newRow("tilde") << QStringLiteral("Camión") << prohibido;
    QTest::newRow("cedilla minúscula") << QStringLiteral("ça") << prohibido;
    QTest::newRow("comillas") << QStringLiteral("a\"b") << prohibido;
    QTest::newRow("barra") << QStringLiteral("x/y") << prohibido;
    QTest::newRow("tabulador") << QStringLiteral("a\tb") << prohibido;
    QTest::newRow("japonés") << QStringLiteral("日本") << prohibido;
    // The limit is 40 characters, with ñ counting as one like any other letter.
    QTest::newRow("40 letras") << QString(40, QLatin1Char('a')) << valido;
    QTest::newRow("40 eñes") << QString(40, QChar(0xF1)) << valido;
    QTest::newRow("41 letras") << QString(41, QLatin1Char('a')) << prohibido;
    // validarNombre writes Historia.prg first, so Historia is taken in any letter case.
    QTest::newRow("existe") << QStringLiteral("Historia") << existe;
    QTest::newRow("existe en otras letras") << QStringLiteral("HISTORIA") << existe;
    // Rejilla is taken even though no file of that name is written.
    QTest::newRow("el nombre de la tabla") << QStringLiteral("Rejilla") << existe;
    QTest::newRow("el de la tabla en minúsculas") << QStringLiteral("rejilla") << existe;
    // Reserved names match only in full: Rejillas and, further down, Indices are free.
    QTest::newRow("empieza como la tabla") << QStringLiteral("Rejillas") << valido;
    // Every fixed name of the program's own files, in any letter case.
    for (const char *n : {"Tempora", "TEMPO", "macros", "Indice", "calenda", "MiBase", "Usuario", "Sabeloti",
                          "Sabelot1", "Opciones", "pregun", "CCOMP", "Temporal"})
        QTest::newRow(n) << QString::fromLatin1(n) << existe;
    QTest::newRow("como un archivo suyo, más largo") << QStringLiteral("Indices") << valido;
    // Geo.loo exists but Geo.prg does not, and that leaves Geo free.
    QTest::newRow("solo existe otro archivo suyo") << QStringLiteral("Geo") << valido;
}

void TstEdicion::validarNombre()
{
    QFETCH(QString, nombre);
    QFETCH(int, resultado);

    // These two files are the only ones the rows can collide with; the program's fixed names are
    // refused without any file.
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe(1)));
    QVERIFY(Escribir(QStringLiteral("Geo.loo"), "g"));
    QCOMPARE(int(ValidarNombreTest(dir_, nombre)), resultado);
}

void TstEdicion::guardarMacros_data()
{
    QTest::addColumn<QString>("existente"); // empty: none
    QTest::addColumn<QString>("escrito");

    // escrito is the name the macros must end up under.
    QTest::newRow("nuevo") << QString() << QStringLiteral("Macros.Vek");
    QTest::newRow("reemplaza el anterior") << QStringLiteral("Macros.Vek") << QStringLiteral("Macros.Vek");
    // An existing file keeps its letter case: MACROS.VEK is rewritten rather than joined by a new
    // Macros.Vek.
    QTest::newRow("en otras letras") << QStringLiteral("MACROS.VEK") << QStringLiteral("MACROS.VEK");
}

void TstEdicion::guardarMacros()
{
    QFETCH(QString, existente);
    QFETCH(QString, escrito);

    if (!existente.isEmpty())
        QVERIFY(Escribir(existente, QByteArray(5000, 'v')));
    // Nine slots with empty ones among them; each is written as one quoted line, even when empty.
    const TextosMacros m = {QStringLiteral("Hola"),
                            QString(),
                            QStringLiteral("Camión y €"),
                            QString(),
                            QStringLiteral("con, coma"),
                            QStringLiteral("  blancos  "),
                            QString(),
                            QString(),
                            QStringLiteral("última")};
    QCOMPARE(Texto(GuardarMacros(dir_, m)), QString());
    // Each line is the macro in quotes followed by CR LF, one byte per character; commas and
    // blanks stay inside the quotes as typed.
    QCOMPARE(Contenido(escrito), QByteArray("\"Hola\"\r\n"
                                            "\"\"\r\n"
                                            "\"Cami\xF3n y \x80\"\r\n"
                                            "\"\"\r\n"
                                            "\"con, coma\"\r\n"
                                            "\"  blancos  \"\r\n"
                                            "\"\"\r\n"
                                            "\"\"\r\n"
                                            "\"\xFAltima\"\r\n"));
    QCOMPARE(Entradas(), QStringList{escrito});

    int error = -1;
    // Reading the file back gives the same nine texts.
    const std::optional<TextosMacros> leidas = LeerMacros(dir_, &error);
    QVERIFY(leidas);
    QCOMPARE(Lista(*leidas), Lista(m));
}

void TstEdicion::macrosQueSeColaron()
{
    TextosMacros m;
    // Text that cannot be written as it is gets replaced: the straight quote becomes an
    // apostrophe, and each of the two characters of 日本 a question mark.
    m[0] = QStringLiteral("Dijo \"hola\"");
    m[1] = QStringLiteral("日本");
    m[2] = QStringLiteral("tercera");
    QCOMPARE(Texto(GuardarMacros(dir_, m)), QString());
    QCOMPARE(Contenido(QStringLiteral("Macros.Vek")),
             QByteArray("\"Dijo 'hola'\"\r\n\"??\"\r\n\"tercera\"\r\n") + QByteArray("\"\"\r\n").repeated(6));
    // Every macro stays in its slot.
    const std::optional<TextosMacros> leidas = LeerMacros(dir_, nullptr);
    // Each macro comes back from its own line, so no replacement moved text into another slot.
    QVERIFY(leidas);
    QCOMPARE(leidas->at(0), QStringLiteral("Dijo 'hola'"));
    QCOMPARE(leidas->at(2), QStringLiteral("tercera"));
    QCOMPARE(leidas->at(3), QString());
}

void TstEdicion::macrosIncompletas()
{
    // Only four lines are written, so the remaining slots read as empty.
    QVERIFY(Escribir(QStringLiteral("Macros.Vek"), "\"uno\"\r\n\"dos\"\r\n\"\"\r\n\"cuatro\"\r\n"));
    const std::optional<TextosMacros> leidas = LeerMacros(dir_, nullptr);
    QVERIFY(leidas);
    const TextosMacros esperadas = {QStringLiteral("uno"), QStringLiteral("dos"), QString(),
                                    QStringLiteral("cuatro")};
    QCOMPARE(Lista(*leidas), Lista(esperadas));

    // Saved again, the missing ones become empty lines.
    QCOMPARE(Texto(GuardarMacros(dir_, *leidas)), QString());
    // Saving writes all nine lines: the four read plus five empty ones.
    QCOMPARE(Contenido(QStringLiteral("Macros.Vek")),
             QByteArray("\"uno\"\r\n\"dos\"\r\n\"\"\r\n\"cuatro\"\r\n") + QByteArray("\"\"\r\n").repeated(5));
}

void TstEdicion::macrosSinPoderEscribir()
{
    // A folder under the macros name makes the write fail with AccesoRuta, naming Macros.Vek, and
    // the folder stays where it is.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Macros.Vek")));
    TextosMacros m;
    m[0] = QStringLiteral("uno");
    const std::optional<ErrorEdicion> r = GuardarMacros(dir_, m);
    QVERIFY(r);
    QCOMPARE(r->error, ErrorArchivo::AccesoRuta);
    QCOMPARE(r->archivo, QStringLiteral("Macros.Vek"));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Macros.Vek")});

    // A full disk leaves the old file whole.
    QVERIFY(QDir(dir_).rmdir(QStringLiteral("Macros.Vek")));
    // The new lines, one of them 100 'x' long, need more than the 50 bytes allowed, while the old
    // file fits within that limit.
    const QByteArray viejo = "\"viejo\"\r\n";
    QVERIFY(Escribir(QStringLiteral("Macros.Vek"), viejo));
    m[1] = QString(100, QLatin1Char('x'));
    const int e = ConLimite(50, [&] { return Numero(GuardarMacros(dir_, m)); });
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    // After DiscoLleno the old contents are intact and no other file is left.
    QCOMPARE(Contenido(QStringLiteral("Macros.Vek")), viejo);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Macros.Vek")});
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstEdicion)
#include "tst_edicion_nucleo.moc"
