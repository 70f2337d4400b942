// The outline model (keys, limits, pictures, outline order) and the outline files: reading,
// writing back, the exported document.
#include "archivoesquema.h"
#include "carpetaprueba.h"
#include "catalogo.h"
#include "errores.h"
#include "esquema.h"
#include "limitearchivo.h"

#include <QTest>

namespace {

// One outline record as its three lines: parent key, key and text. An empty parent makes it a main
// line, as in Archivo({{"", "P1", "a"}, {"P1", "C1", "b"}}).
struct Registro {
    const char *padre;
    const char *clave;
    const char *texto;
};

// Records as an outline file holds them, CR LF after every line.
QByteArray Archivo(std::initializer_list<Registro> registros)
{
    // Fields are joined with no escaping, so a test can build broken records on purpose, such as
    // an empty key or a parent that comes later.
    QByteArray b;
    for (const Registro &r : registros)
        b += QByteArray(r.padre) + "\r\n" + r.clave + "\r\n" + r.texto + "\r\n";
    return b;
}

// Parses in memory through InterpretarEsquema rather than from disk. On a fault it warns with the
// fault and line and returns an empty Esquema instead of dereferencing the empty optional. A
// broken test file then shows up as a failed comparison, not a crash.
Esquema Leido(const QByteArray &datos)
{
    LecturaEsquema l = InterpretarEsquema(datos);
    if (!l.esquema)
        qWarning("no se pudo leer el esquema de prueba (fallo %d, línea %d)", int(l.fallo), l.linea);
    // Moves the outline out of the optional; `l` is local and not used afterwards.
    return l.esquema ? std::move(*l.esquema) : Esquema();
}

// The tree as the user sees it: one row per line, top to bottom, with its level, key, parent's
// key, picture and text.
QStringList Volcado(const Esquema &e)
{
    QStringList l;
    for (const Esquema::Id id : e.OrdenArbol()) {
        // Line formats, e.g. "2 C1<P1 H Secundaria" for a secondary leaf. A main line has no
        // parent key after '<', giving "1 P1< R Principal". R marks a branch picture and H
        // anything else.
        l << QStringLiteral("%1 %2<%3 %4 %5")
                 .arg(e.Nivel(id))
                 .arg(e.Clave(id), e.EsSecundaria(id) ? e.Clave(e.Padre(id)) : QString(),
                      e.Imagen(id) == ImagenLinea::Rama ? QStringLiteral("R") : QStringLiteral("H"),
                      e.Texto(id));
    }
    return l;
}

// Turns a list of ids into their keys in the same order, so whole orders can be compared as
// readable strings.
QStringList Claves(const Esquema &e, const std::vector<Esquema::Id> &orden)
{
    QStringList l;
    for (const Esquema::Id id : orden)
        l << e.Clave(id);
    return l;
}

// P1 with a chain of secondary lines `niveles` deep below it.
QByteArray Cadena(int niveles)
{
    // Cadena(n) holds n lines: P1 at level 1, then C2 under P1, C3 under C2 and so on. Cadena(4)
    // ends with C4 at level 4, and no key C1 exists.
    QByteArray b = "\r\nP1\r\nRaíz\r\n";
    QByteArray padre = "P1";
    for (int n = 2; n <= niveles; ++n) {
        const QByteArray clave = "C" + QByteArray::number(n);
        b += padre + "\r\n" + clave + "\r\nNivel " + QByteArray::number(n) + "\r\n";
        // Each new record hangs from the one before, so every record adds one level.
        padre = clave;
    }
    return b;
}

// `principales` main lines, each with `porPrincipal` secondary lines below it.
QByteArray Ancho(int principales, int porPrincipal)
{
    QByteArray b;
    // The counter runs across all main lines, so secondary keys are numbered through the whole
    // outline. Ancho(2, 99) gives P1 with C1..C99 and P2 with C100..C198, 200 lines in all.
    int c = 0;
    for (int p = 1; p <= principales; ++p) {
        const QByteArray clave = "P" + QByteArray::number(p);
        b += "\r\n" + clave + "\r\nTema " + QByteArray::number(p) + "\r\n";
        for (int k = 0; k < porPrincipal; ++k)
            b += clave + "\r\nC" + QByteArray::number(++c) + "\r\nApartado\r\n";
    }
    return b;
}

} // namespace

// The folder helpers used below (NuevaCarpeta, Ruta, Escribir, Contenido, Entradas, ConLimite,
// dir_) come from CarpetaPrueba.
class TstEsquema : public QObject, CarpetaPrueba {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so each test starts in a fresh folder and
    // aborts if none can be made.
    void init() { QVERIFY(NuevaCarpeta()); }
    void inicial();
    void claveNueva_data();
    void claveNueva();
    void limites_data();
    void limites();
    void imagenes();
    void ordenEsquema_data();
    void ordenEsquema();
    void busqueda();
    void lectura_data();
    void lectura();
    void idaYVuelta_data();
    void idaYVuelta();
    void archivos();
    void guardadoFallidoConservaElViejo();
    void documentoExportado();
};

void TstEsquema::inicial()
{
    // The starting outline is one main line with one secondary line below it, P1 as branch and C1
    // as leaf.
    const Esquema e = Esquema::Inicial();
    QCOMPARE(Volcado(e),
             (QStringList{QStringLiteral("1 P1< R Principal"), QStringLiteral("2 C1<P1 H Secundaria")}));
    // The starting outline as a file, byte for byte: an empty first line for the main line.
    QCOMPARE(BytesEsquema(e), QByteArray("\r\nP1\r\nPrincipal\r\nP1\r\nC1\r\nSecundaria\r\n"));
}

void TstEsquema::claveNueva_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QStringList>("quitar");
    QTest::addColumn<QString>("bajo"); // empty: a main line
    QTest::addColumn<QString>("esperada");

    // The next key is one above the highest number in use, gaps left unfilled. With P1 P3 left, P4
    // follows; with P1 P2 left, P3 comes back.
    const QByteArray tres = Archivo({{"", "P1", "a"}, {"", "P2", "b"}, {"", "P3", "c"}});
    QTest::newRow("vacío") << QByteArray() << QStringList() << QString() << QStringLiteral("P1");
    QTest::newRow("quitada P2, la siguiente es P4")
        << tres << QStringList{QStringLiteral("P2")} << QString() << QStringLiteral("P4");
    QTest::newRow("quitada la última, su número vuelve")
        << tres << QStringList{QStringLiteral("P3")} << QString() << QStringLiteral("P3");
    QTest::newRow("todas quitadas") << tres
                                    << QStringList{QStringLiteral("P1"), QStringLiteral("P2"),
                                                   QStringLiteral("P3")}
                                    << QString() << QStringLiteral("P1");
    // Main lines out of order: one more than the last in the tree (P3) would be taken already.
    QTest::newRow("P3 P5 P2 da P6") << Archivo({{"", "P3", "a"}, {"", "P5", "b"}, {"", "P2", "c"}})
                                    << QStringList() << QString() << QStringLiteral("P6");
    // Secondary numbers are shared by the whole outline. With C1 and C5 anywhere, the next
    // secondary key is C6 under either parent. Once C5 is gone, C1 is the highest and C2 follows.
    const QByteArray c1c5 = Archivo({{"", "P1", "a"}, {"", "P2", "b"}, {"P1", "C1", "x"}, {"P2", "C5", "y"}});
    QTest::newRow("C1 y C5 dan C6 bajo P1")
        << c1c5 << QStringList() << QStringLiteral("P1") << QStringLiteral("C6");
    QTest::newRow("C1 y C5 dan C6 bajo C1")
        << c1c5 << QStringList() << QStringLiteral("C1") << QStringLiteral("C6");
    QTest::newRow("números por todo el esquema, no por línea")
        << c1c5 << QStringList{QStringLiteral("C5")} << QStringLiteral("P2") << QStringLiteral("C2");
    QTest::newRow("c7 en minúscula es secundaria y cuenta")
        << Archivo({{"", "P1", "a"}, {"P1", "c7", "x"}}) << QStringList() << QStringLiteral("P1")
        << QStringLiteral("C8");
    // A key with no digits counts as number 0, so the next main key is P1.
    QTest::newRow("clave sin cifras vale 0")
        << Archivo({{"", "Pxx", "a"}}) << QStringList() << QString() << QStringLiteral("P1");
    // A number too long for any integer neither wraps round to a taken key nor fails.
    QTest::newRow("número desmesurado")
        << Archivo({{"", "P99999999999999999999999999", "a"}, {"", "P1000000000000001", "b"}})
        << QStringList() << QString() << QStringLiteral("P1000000000000002");
}

void TstEsquema::claveNueva()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QStringList, quitar);
    QFETCH(QString, bajo);
    QFETCH(QString, esperada);
    Esquema e = Leido(archivo);
    for (const QString &q : quitar)
        QVERIFY(!e.Eliminar(e.PorClave(q)).empty());
    // Counted after the removals, so the check below sees exactly the one line added.
    const int antes = e.Lineas();
    const auto alta = bajo.isEmpty() ? e.AnadirPrincipal() : e.AnadirSecundaria(e.PorClave(bajo));
    QCOMPARE(alta.rechazo, RechazoLinea::Ninguno);
    QCOMPARE(e.Clave(alta.linea), esperada);
    QCOMPARE(e.Lineas(), antes + 1);
    // New lines get a stored text, one for main lines and another for secondary lines.
    QCOMPARE(e.Texto(alta.linea), CargarTexto(bajo.isEmpty() ? 439 : 440));
    // Always the last of its siblings.
    const auto &hermanas = bajo.isEmpty() ? e.Principales() : e.Secundarias(e.PorClave(bajo));
    QCOMPARE(hermanas.back(), alta.linea);
}

void TstEsquema::limites_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("bajo"); // empty: a main line
    QTest::addColumn<RechazoLinea>("rechazo");

    // Ancho(1, 198) has 199 lines and takes one more. Ancho(1, 199) has 200 and is refused, as is
    // Ancho(2, 99) below C1 with its 200 lines.
    QTest::newRow("principal con 199 líneas") << Ancho(1, 198) << QString() << RechazoLinea::Ninguno;
    QTest::newRow("principal con 200 líneas: 448")
        << Ancho(1, 199) << QString() << RechazoLinea::DemasiadasLineas;
    QTest::newRow("secundaria con 200 líneas: 448")
        << Ancho(2, 99) << QStringLiteral("C1") << RechazoLinea::DemasiadasLineas;
    // C4 sits at level 4, so a line below it lands at level 5 and is allowed. Below C5 of
    // Cadena(5) it would be level 6 and is refused.
    QTest::newRow("bajo el nivel 4") << Cadena(4) << QStringLiteral("C4") << RechazoLinea::Ninguno;
    QTest::newRow("bajo el nivel 5, esquema pequeño: 449")
        << Cadena(5) << QStringLiteral("C5") << RechazoLinea::DemasiadosNiveles;
    // With both limits passed the level is what the user is told about.
    QByteArray lleno = Cadena(5);
    // Adds main lines P2..P201 to the five of Cadena(5), 205 lines in all, past the line limit.
    for (int k = 0; k < 200; ++k)
        lleno += "\r\nP" + QByteArray::number(k + 2) + "\r\nRelleno\r\n";
    QTest::newRow("nivel 5 y 205 líneas: 449")
        << lleno << QStringLiteral("C5") << RechazoLinea::DemasiadosNiveles;
    QTest::newRow("nivel 4 y 205 líneas: 448")
        << lleno << QStringLiteral("C4") << RechazoLinea::DemasiadasLineas;
    // Files past both limits are read whole; insertions stay refused.
    QTest::newRow("5.000 líneas, principal") << Ancho(50, 99) << QString() << RechazoLinea::DemasiadasLineas;
    QTest::newRow("12 niveles, bajo el 12")
        << Cadena(12) << QStringLiteral("C12") << RechazoLinea::DemasiadosNiveles;
    // Adding below C3 gives a level-4 line. That is allowed though the chain already reaches level
    // 12, and 13 lines is under the line limit.
    QTest::newRow("12 niveles, bajo el 3") << Cadena(12) << QStringLiteral("C3") << RechazoLinea::Ninguno;
}

void TstEsquema::limites()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QString, bajo);
    QFETCH(RechazoLinea, rechazo);
    Esquema e = Leido(archivo);
    // Guards against Leido having failed quietly into an empty outline, which would make the rows
    // meaningless.
    QVERIFY(e.Lineas() > 0);
    const QStringList antes = Volcado(e);
    const auto alta = bajo.isEmpty() ? e.AnadirPrincipal() : e.AnadirSecundaria(e.PorClave(bajo));
    QCOMPARE(alta.rechazo, rechazo);
    if (rechazo != RechazoLinea::Ninguno) {
        // A refusal adds nothing and returns the Ninguna id instead of a line.
        QCOMPARE(alta.linea, Esquema::Ninguna);
        QCOMPARE(Volcado(e), antes); // nothing changed, pictures included
    } else {
        QCOMPARE(e.Lineas(), int(antes.size()) + 1);
    }
}

void TstEsquema::imagenes()
{
    Esquema e = Esquema::Inicial();
    const Esquema::Id p1 = e.PorClave(QStringLiteral("P1"));
    const Esquema::Id c1 = e.PorClave(QStringLiteral("C1"));
    // A secondary line below C1 makes it a branch; removing it makes C1 a leaf again.
    const Esquema::Id c2 = e.AnadirSecundaria(c1).linea;
    QCOMPARE(e.Imagen(c1), ImagenLinea::Rama);
    QCOMPARE(e.Imagen(c2), ImagenLinea::Hoja);
    e.Eliminar(c2);
    QCOMPARE(e.Imagen(c1), ImagenLinea::Hoja);
    // A new main line is a branch though it has nothing below it...
    const Esquema::Id p2 = e.AnadirPrincipal().linea;
    QCOMPARE(e.Imagen(p2), ImagenLinea::Rama);
    // ...and a main line left without secondary lines takes the leaf.
    QCOMPARE(e.Eliminar(c1), std::vector<Esquema::Id>{c1});
    QCOMPARE(e.Imagen(p1), ImagenLinea::Hoja);
    // Removing a main line changes no other picture.
    e.Eliminar(p1);
    QCOMPARE(e.Imagen(p2), ImagenLinea::Rama);
    QCOMPARE(Claves(e, e.OrdenArbol()), QStringList{QStringLiteral("P2")});

    // Removing a line takes everything below it, keys included.
    Esquema f = Leido(Cadena(6));
    const std::vector<Esquema::Id> quitadas = f.Eliminar(f.PorClave(QStringLiteral("C3")));
    // C3, C4, C5 and C6 go together.
    QCOMPARE(int(quitadas.size()), 4);
    // The first id returned is 2, the id C3 has here as the third record read, so the list starts
    // with the line asked for.
    QCOMPARE(quitadas.front(), Esquema::Id(2));
    QCOMPARE(f.Lineas(), 2);
    QCOMPARE(f.PorClave(QStringLiteral("c6")), Esquema::Ninguna);
    QCOMPARE(f.Imagen(f.PorClave(QStringLiteral("C2"))), ImagenLinea::Hoja);
    // Removed keys give back their numbers: C2 is now the highest secondary key, so C3 comes next.
    QCOMPARE(f.ClaveSecundariaNueva(), QStringLiteral("C3"));
}

void TstEsquema::ordenEsquema_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QStringList>("orden");

    QTest::newRow("inicial") << Archivo({{"", "P1", "a"}, {"P1", "C1", "b"}})
                             << QStringList{QStringLiteral("P1"), QStringLiteral("C1")};
    // Main lines are sorted by key number (P2, P3, P5), not read order. Each is followed by its
    // subtree depth first, so C3 under C2 comes before C2's sibling C4.
    QTest::newRow("principales por número, cada una con lo suyo")
        << Archivo({{"", "P3", "a"},
                    {"", "P5", "b"},
                    {"", "P2", "c"},
                    {"P5", "C1", "d"},
                    {"P2", "C2", "e"},
                    {"C2", "C3", "f"},
                    {"P2", "C4", "g"}})
        << QStringList{QStringLiteral("P2"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4"),
                       QStringLiteral("P3"), QStringLiteral("P5"), QStringLiteral("C1")};
    // Numbers above 200 and lines below level 5 are lines on screen: a search must reach them.
    QTest::newRow("más allá de P200 y del nivel 5")
        << Archivo({{"", "P250", "a"},
                    {"", "P7", "b"},
                    {"P250", "C1", "c"},
                    {"C1", "C2", "d"},
                    {"C2", "C3", "e"},
                    {"C3", "C4", "f"},
                    {"C4", "C5", "g"},
                    {"C5", "C6", "h"}})
        << QStringList{QStringLiteral("P7"), QStringLiteral("P250"), QStringLiteral("C1"),
                       QStringLiteral("C2"), QStringLiteral("C3"),   QStringLiteral("C4"),
                       QStringLiteral("C5"), QStringLiteral("C6")};
    // Siblings keep the order they were read in, C9 before C2, unlike main lines.
    QTest::newRow("hermanas en el orden de creación")
        << Archivo({{"", "P1", "a"}, {"P1", "C9", "b"}, {"P1", "C2", "c"}})
        << QStringList{QStringLiteral("P1"), QStringLiteral("C9"), QStringLiteral("C2")};
}

void TstEsquema::ordenEsquema()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QStringList, orden);
    const Esquema e = Leido(archivo);
    QCOMPARE(Claves(e, e.OrdenEsquema()), orden);
    // Together with the key list, the size check shows the order holds each line once and leaves
    // none out.
    QCOMPARE(int(e.OrdenEsquema().size()), e.Lineas());
}

void TstEsquema::busqueda()
{
    // "Árbol genealógico" and "El ÁRBOL" as the file holds them.
    Esquema e = Leido(Archivo({{"", "P2", "\xc1rbol geneal\xf3gico"},
                               {"", "P1", "Principal"},
                               {"P1", "C1", "El \xc1RBOL"},
                               {"P2", "C2", "sin nada"}}));
    // Here the order is P1, C1, P2, C2, positions 0 to 3, since main lines sort by number.
    const std::vector<Esquema::Id> orden = e.OrdenEsquema();
    // Without regard to case, accented capitals included; from the position given.
    QCOMPARE(BuscarEnOrden(e, orden, 0, QStringLiteral("prin")), 0);
    // From 0 the first match is C1 at position 1; from 2 it is P2 at 2. The search starts at the
    // given position itself.
    QCOMPARE(BuscarEnOrden(e, orden, 0, QStringLiteral("árbol")), 1);
    QCOMPARE(BuscarEnOrden(e, orden, 2, QStringLiteral("árbol")), 2);
    // From 3 only C2 remains and it does not match. The search returns -1 rather than wrapping to
    // the start.
    QCOMPARE(BuscarEnOrden(e, orden, 3, QStringLiteral("árbol")), -1);
    QCOMPARE(BuscarEnOrden(e, orden, 0, QStringLiteral("nadie")), -1);
    // A start past the end finds nothing, even for a one-letter term.
    QCOMPARE(BuscarEnOrden(e, orden, 99, QStringLiteral("a")), -1);
}

void TstEsquema::lectura_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<FalloEsquema>("fallo");
    QTest::addColumn<QStringList>("volcado");

    const QStringList inicial{QStringLiteral("1 P1< R Principal"), QStringLiteral("2 C1<P1 H Secundaria")};
    const QByteArray completo = "\r\nP1\r\nPrincipal\r\nP1\r\nC1\r\nSecundaria\r\n";
    QTest::newRow("vacío") << QByteArray() << FalloEsquema::Ninguno << QStringList();
    QTest::newRow("completo") << completo << FalloEsquema::Ninguno << inicial;
    // The last line may end without CR LF and the file still reads whole.
    QTest::newRow("sin CR LF al final") << completo.chopped(2) << FalloEsquema::Ninguno << inicial;
    QTest::newRow("finales LF de Linux")
        << QByteArray(completo).replace("\r\n", "\n") << FalloEsquema::Ninguno << inicial;
    // Cutting just before "C1" leaves four lines, one whole record and one line of the next, so
    // the read fails.
    QTest::newRow("cuatro líneas") << completo.first(completo.indexOf("C1"))
                                   << FalloEsquema::RegistroIncompleto << QStringList();
    // An extra empty line starts a record with no key or text line after it.
    QTest::newRow("completo y una línea vacía") << completo + "\r\n"
                                                << FalloEsquema::RegistroIncompleto << QStringList();
    QTest::newRow("solo una línea vacía")
        << QByteArray("\r\n") << FalloEsquema::RegistroIncompleto << QStringList();
    // A parent must already have been read when its child is met; a later line does not count.
    QTest::newRow("padre que viene después")
        << Archivo({{"P1", "C1", "x"}, {"", "P1", "a"}}) << FalloEsquema::PadreDesconocido << QStringList();
    QTest::newRow("su propio padre")
        << Archivo({{"", "P1", "a"}, {"C1", "C1", "x"}}) << FalloEsquema::PadreDesconocido << QStringList();
    // Parents found by their key whatever came just before: a grandparent, another case, a
    // line far back.
    QTest::newRow("padres de antes")
        << Archivo({{"", "P1", "a"}, {"P1", "C1", "b"}, {"C1", "C2", "c"}, {"", "P2", "d"}, {"p1", "C3", "e"},
                    {"c2", "C4", "f"}})
        << FalloEsquema::Ninguno
        << QStringList{QStringLiteral("1 P1< R a"), QStringLiteral("2 C1<P1 R b"), QStringLiteral("3 C2<C1 R c"),
                       QStringLiteral("4 C4<C2 H f"), QStringLiteral("2 C3<P1 H e"), QStringLiteral("1 P2< R d")};
    QTest::newRow("clave repetida") << Archivo({{"", "P1", "a"}, {"", "P1", "b"}})
                                    << FalloEsquema::ClaveRepetida << QStringList();
    // Keys that differ only in case count as the same key.
    QTest::newRow("clave repetida en otra caja")
        << Archivo({{"", "P1", "a"}, {"P1", "C1", "b"}, {"p1", "c1", "c"}}) << FalloEsquema::ClaveRepetida
        << QStringList();
    QTest::newRow("clave vacía") << Archivo({{"", "", "a"}}) << FalloEsquema::ClaveVacia << QStringList();
    // A key keeps the case it was written in; the dump shows "c7", not "C7".
    QTest::newRow("c7 en minúscula") << Archivo({{"", "P1", "a"}, {"p1", "c7", "b"}}) << FalloEsquema::Ninguno
                                     << QStringList{QStringLiteral("1 P1< R a"),
                                                    QStringLiteral("2 c7<P1 H b")};
    // Junk in the first line neither fails the read nor gives P1 a parent.
    QTest::newRow("la primera línea de una principal no cuenta")
        << Archivo({{"C99 \"basura\", sin sentido", "P1", "a"}}) << FalloEsquema::Ninguno
        << QStringList{QStringLiteral("1 P1< R a")};
    QTest::newRow("Windows-1252, comas y comillas")
        << QByteArray("\r\nP1\r\nPeque\xf1o \x80 \"ca\xf1\xf3n\", 5\x81\r\n") << FalloEsquema::Ninguno
        << QStringList{QStringLiteral("1 P1< R Pequeño € \"cañón\", 5\u0081")};
    // The explicit length 16 keeps the zero bytes, which a QByteArray built from a plain C string
    // would stop at.
    QTest::newRow("no es texto") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << FalloEsquema::NoEsTexto
                                 << QStringList();
}

void TstEsquema::lectura()
{
    QFETCH(QByteArray, archivo);
    QFETCH(FalloEsquema, fallo);
    QFETCH(QStringList, volcado);
    const LecturaEsquema l = InterpretarEsquema(archivo);
    QCOMPARE(l.fallo, fallo);
    // All or nothing: a fault leaves no half outline to show.
    QCOMPARE(l.esquema.has_value(), fallo == FalloEsquema::Ninguno);
    if (l.esquema)
        QCOMPARE(Volcado(*l.esquema), volcado);
    else
        QVERIFY(l.linea > 0);
}

void TstEsquema::idaYVuelta_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<int>("lineas");
    // Rows marked false have out-of-order main lines, lower-case keys or a non-empty first line on
    // a main line, so the written file differs from the source.
    QTest::addColumn<bool>("identico"); // already in tree order with empty first lines

    QTest::newRow("inicial") << Archivo({{"", "P1", "Principal"}, {"P1", "C1", "Secundaria"}}) << 2 << true;
    QTest::newRow("desordenado y en minúsculas") << Archivo({{"x", "P3", "tres"},
                                                             {"", "p5", "cinco, \"con\" comillas"},
                                                             {"", "P2", "dos"},
                                                             {"P5", "c1", "a"},
                                                             {"p2", "C2", "b"},
                                                             {"C2", "C3", "\xe1rbol \x80"},
                                                             {"P2", "C4", "   sangrado a mano"}})
                                                 << 7 << false;
    QTest::newRow("5.000 líneas") << Ancho(50, 99) << 5000 << true;
    QTest::newRow("12 niveles") << Cadena(12) << 12 << true;
}

void TstEsquema::idaYVuelta()
{
    QFETCH(QByteArray, archivo);
    QFETCH(int, lineas);
    QFETCH(bool, identico);
    const Esquema e = Leido(archivo);
    QCOMPARE(e.Lineas(), lineas);
    QVERIFY(Escribir(QStringLiteral("Tema.Esq"), archivo));
    // GuardarEsquema returns 0 on success and an ErrorArchivo value otherwise.
    QCOMPARE(GuardarEsquema(Ruta(QStringLiteral("Copia.Esq")), e), 0);
    const LecturaEsquema vuelta = LeerArchivoEsquema(Ruta(QStringLiteral("Copia.Esq")));
    QVERIFY(vuelta.esquema);
    // The saved file reads back to the same tree and the same outline order, so keys, parents,
    // texts and case all survive.
    QCOMPARE(Volcado(*vuelta.esquema), Volcado(e));
    QCOMPARE(Claves(*vuelta.esquema, vuelta.esquema->OrdenEsquema()), Claves(e, e.OrdenEsquema()));
    // Written in tree order with an empty first line for main lines: a file already so comes
    // back byte for byte.
    const QByteArray otra = Contenido(QStringLiteral("Copia.Esq"));
    // BytesEsquema yields exactly what GuardarEsquema wrote.
    QCOMPARE(BytesEsquema(*vuelta.esquema), otra);
    if (identico)
        QCOMPARE(otra, archivo);
}

void TstEsquema::archivos()
{
    const LecturaEsquema falta = LeerArchivoEsquema(Ruta(QStringLiteral("No.Esq")));
    // The fault says the file could not be read, and `error` tells why: missing here, a folder in
    // the way below.
    QCOMPARE(falta.fallo, FalloEsquema::NoSeLee);
    QCOMPARE(falta.error, ErrorArchivo::NoEncontrado);
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Carpeta.Esq")));
    const LecturaEsquema carpeta = LeerArchivoEsquema(Ruta(QStringLiteral("Carpeta.Esq")));
    QCOMPARE(carpeta.fallo, FalloEsquema::NoSeLee);
    QCOMPARE(carpeta.error, ErrorArchivo::AccesoRuta);
    // A name in other capitals is the same file.
    QVERIFY(Escribir(QStringLiteral("tema.esq"), Archivo({{"", "P1", "a"}})));
    // The file was written as "tema.esq" and is asked for as "Tema.Esq".
    const LecturaEsquema otra = LeerArchivoEsquema(Ruta(QStringLiteral("Tema.Esq")));
    QVERIFY(otra.esquema);
    QCOMPARE(otra.esquema->Lineas(), 1);
    // `ruta` gives the name as it stands on disk, not as it was asked for.
    QCOMPARE(otra.ruta, Ruta(QStringLiteral("tema.esq")));
    // Saving where a folder stands fails and leaves it.
    QCOMPARE(GuardarEsquema(Ruta(QStringLiteral("Carpeta.Esq")), Esquema::Inicial()),
             ErrorArchivo::AccesoRuta);
    // Only the folder and the earlier file remain: the failed save left no other entry in the
    // folder.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Carpeta.Esq"), QStringLiteral("tema.esq")}));
}

void TstEsquema::guardadoFallidoConservaElViejo()
{
    // The old file is ten main lines of twenty lines each, far smaller than the 5000-line outline
    // saved over it.
    const QByteArray viejo = Ancho(10, 19);
    QVERIFY(Escribir(QStringLiteral("Tema.Esq"), viejo));
    const Esquema grande = Leido(Ancho(50, 99));
    // Caps file size at the old size plus 100 bytes while saving, so writing the big outline must
    // run out of room.
    const int e = ConLimite(viejo.size() + 100,
                            [&] { return GuardarEsquema(Ruta(QStringLiteral("Tema.Esq")), grande); });
    // ConLimite returns kSinLimite when the cap cannot be set here, and the test is skipped.
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    // The failed save leaves the old bytes untouched.
    QCOMPARE(Contenido(QStringLiteral("Tema.Esq")), viejo);
    // No leftover entry sits beside the old file after the failure.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Tema.Esq")});
}

void TstEsquema::documentoExportado()
{
    // P2 is read before P1 and comes first in the document. The export follows tree order, not the
    // key numbers that OrdenEsquema sorts by.
    Esquema e = Leido(Archivo({{"", "P2", "Historia"},
                               {"", "P1",
                                "Geograf\xed"
                                "a"},
                               {"P2", "C1", "Edad Media"},
                               {"C1", "C2", "Castillos \x80"},
                               {"P2", "C3", "Edad Moderna"}}));
    // Tree order, four blanks a level, Windows-1252, CR LF after every line.
    QCOMPARE(DocumentoEsquema(e), QByteArray("Historia\r\n"
                                             "    Edad Media\r\n"
                                             "        Castillos \x80\r\n"
                                             "    Edad Moderna\r\n"
                                             "Geograf\xed"
                                             "a\r\n"));
    // LineasSangradas gives the same indented lines as text; index 2 is C2's line at level 3, with
    // eight blanks.
    QCOMPARE(LineasSangradas(e).at(2), QStringLiteral("        Castillos €"));
    // An empty outline exports to no bytes at all, not even a line end.
    QCOMPARE(DocumentoEsquema(Esquema()), QByteArray());
    // A line never holds a break: the file would take it for the next record.
    e.PonerTexto(e.PorClave(QStringLiteral("P1")), QStringLiteral("uno\r\ndos\ntres\rcuatro"));
    // PonerTexto turns each CR LF, lone LF and lone CR into a single space, so the text cannot
    // split a record when saved.
    QCOMPARE(e.Texto(e.PorClave(QStringLiteral("P1"))), QStringLiteral("uno dos tres cuatro"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstEsquema)
#include "tst_esquema.moc"
