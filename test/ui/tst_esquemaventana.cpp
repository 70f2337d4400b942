// The outline window played as a user plays it: keys to the focused control, the dialogs
// answered through the seam, and the files on disk checked byte for byte.
#include "arbolesquema.h"
#include "archivoesquema.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "errores.h"
#include "frmconesq.h"
#include "frmmain.h"
#include "impresionesquema.h"
#include "ordenesesquemas.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// One record of an outline file: the parent's key, the line's own key and its text. Main lines are
// written here with an empty parent.
struct Registro {
    const char *padre;
    const char *clave;
    const char *texto;
};

// Builds file bytes by writing each record as three CRLF-ended lines, in the order given, so tests
// can also put a line before its parent. For example, {"", "P1", "a"} gives "\r\nP1\r\na\r\n".
QByteArray Archivo(std::initializer_list<Registro> registros)
{
    QByteArray b;
    for (const Registro &r : registros)
        b += QByteArray(r.padre) + "\r\n" + r.clave + "\r\n" + r.texto + "\r\n";
    return b;
}

// `principales` main lines from P`primeraP`, each with `porPrincipal` secondary lines numbered
// on from C`primeraC`; main texts long.
QByteArray Ancho(int principales, int porPrincipal, int primeraP = 1, int primeraC = 1)
{
    QByteArray b;
    int c = primeraC;
    // The counter c runs on across main lines, so secondary keys never repeat. Ancho(2, 2) gives
    // P1, C1, C2, P2, C3, C4. Ancho(1, 199) gives 200 lines, and Ancho(50, 99) gives 50 + 4950 =
    // 5000.
    for (int p = primeraP; p < primeraP + principales; ++p) {
        const QByteArray clave = "P" + QByteArray::number(p);
        b += "\r\n" + clave + "\r\nTema " + QByteArray::number(p) + ": la Edad Media en la pen\xednsula, " +
             QByteArray(120, 'x') + "\r\n";
        // Every secondary line hangs straight from its main line, so the width grows and the depth
        // stays at two levels.
        for (int k = 0; k < porPrincipal; ++k, ++c)
            b += clave + "\r\nC" + QByteArray::number(c) + "\r\nApartado " + QByteArray::number(c) + "\r\n";
    }
    return b;
}

// P`principal` with a chain of secondary lines below it, `niveles` levels in all, keyed from
// C`primeraC` + 2.
QByteArray Cadena(int niveles, int principal = 1, int primeraC = 0)
{
    const QByteArray p = "P" + QByteArray::number(principal);
    QByteArray b = "\r\n" + p + "\r\nRa\xedz\r\n";
    QByteArray padre = p;
    // The loop starts at level 2 because the main line is level 1, so the first key is primeraC +
    // 2. Cadena(5) gives P1, C2, C3, C4, C5, and Cadena(12, 51, 10000) gives P51 and C10002 to
    // C10012, which is 12 lines.
    for (int n = 2; n <= niveles; ++n) {
        const QByteArray clave = "C" + QByteArray::number(primeraC + n);
        b += padre + "\r\n" + clave + "\r\nNivel " + QByteArray::number(n) + "\r\n";
        // Each new line becomes the parent of the next, which makes a chain and not a row of
        // siblings.
        padre = clave;
    }
    return b;
}

// Per-test bench. It holds a private data folder and store, the Variables, scripted dialogs, and
// the OrdenesEsquemas under test wired to all of them. The help callbacks only record what was
// asked, so tests can check topics and counts.
struct Banco {
    EntornoPrueba entorno;
    Variables v;
    DialogosGuion dialogos;
    // The help topic numbers asked for, in order. contenidos and indices count calls to the other
    // two help callbacks.
    QList<int> temas;
    int contenidos = 0;
    int indices = 0;
    std::unique_ptr<OrdenesEsquemas> ordenes;

    Banco()
    {
        // The data folder points at the environment's folder, so every file the window reads or
        // writes stays inside the test's own folder.
        v.CarpetaDatos = entorno.Carpeta();
        // The three lambdas capture this, so the bench must outlive ordenes, which the destructor
        // ensures.
        AyudaEsquemas ayuda{[this](int c) { temas << c; }, [this] { ++contenidos; }, [this] { ++indices; }};
        ordenes = std::make_unique<OrdenesEsquemas>(v, dialogos, entorno.Almacen(), ayuda, nullptr);
    }
    // ordenes refers to v, dialogos and the store, so it goes first. Being declared last it would
    // anyway, and the explicit reset keeps that order if members move.
    ~Banco() { ordenes.reset(); }

    // Menesq opens the window or raises the one already open. The window is then made active so
    // that keys sent afterwards reach it. A failed activation only warns, and the key checks that
    // follow are what fail.
    frmMain &Abrir()
    {
        ordenes->Menesq();
        frmMain *w = ordenes->Ventana();
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            qWarning("la ventana de esquemas no se activó");
        return *w;
    }
    // Dereferences the window without a check, so this is valid only while the window is open.
    frmMain &W() const { return *ordenes->Ventana(); }
    // Enter in the line being edited: the edit ends when the event loop next runs.
    bool Intro()
    {
        // Returns false if the edit is still open when qWaitFor gives up.
        Pulsar(Qt::Key_Return);
        return QTest::qWaitFor([this] { return !Arbol().Editando(); });
    }
    ArbolEsquema &Arbol() const { return *W().Arbol(); }
    void Orden(const char *nombre) const { W().Accion(QString::fromLatin1(nombre))->trigger(); }
    // The line with that key selected, as a click leaves it.
    void Elegir(const char *clave) const
    {
        // On failure QVERIFY2 returns from Elegir only. The failure is recorded and the calling
        // test goes on.
        const QModelIndex e = W().Elemento(QString::fromLatin1(clave));
        QVERIFY2(e.isValid(), clave);
        Arbol().setCurrentIndex(e);
        // Focus goes to the tree so the next Pulsar lands on the selected line.
        Arbol().setFocus();
    }
    QString Texto(const char *clave) const
    {
        const Esquema &e = W().Modelo();
        const Esquema::Id id = e.PorClave(QString::fromLatin1(clave));
        // A missing key gives a visible placeholder, so a QCOMPARE against it names the absent
        // line.
        return id == Esquema::Ninguna ? QStringLiteral("<no está>") : e.Texto(id);
    }
    QString ClaveElegida() const
    {
        const Esquema::Id id = W().Seleccionada();
        // An empty string means nothing is selected.
        return id == Esquema::Ninguna ? QString() : W().Modelo().Clave(id);
    }
    QStringList Claves() const
    {
        QStringList l;
        // Keys come in the tree's order, each line before the lines below it. After
        // insertarConTeclas this is P1, C1, C2, P2, C3.
        for (const Esquema::Id id : W().Modelo().OrdenArbol())
            l << W().Modelo().Clave(id);
        return l;
    }
    // The status label. It shows the file's path, or T(417) while the outline is untitled.
    QString Panel() const { return W().findChild<QLabel *>(QStringLiteral("Panel1"))->text(); }
    QStringList Vistos(const char *tipo) const
    {
        QStringList l;
        // Filters the dialog log by kind. This file uses "pregunta", "ventana" and "archivo".
        for (const auto &x : dialogos.vistos)
            if (x.tipo == QLatin1String(tipo))
                l << x.texto;
        return l;
    }
    QString Setting(const QString &clave)
    {
        // The store is synced before it is read through a second QSettings on the same ini file,
        // so values written a moment ago are seen.
        entorno.Almacen().sync();
        QSettings s(entorno.Almacen().fileName(), QSettings::IniFormat);
        s.beginGroup(GrupoConfiguracion());
        return s.value(clave).toString();
    }
    // The search box answered as the user would: the text typed over the one proposed, then
    // Enter (or Esc when `texto` is empty). What it proposed goes to `propuesto`.
    void Buscar(const QString &texto, QString *propuesto = nullptr)
    {
        // The handler runs when the search dialog is shown through the seam, and its return value
        // stands as the dialog's result. The values -1 and -2 mark failures to show or to close,
        // distinct from Accepted and Rejected.
        dialogos.ventanas.enqueue([texto, propuesto](QDialog *d) {
            auto *caja = d->findChild<QLineEdit *>(QStringLiteral("TxtBus"));
            if (!caja)
                return int(QDialog::Rejected);
            if (propuesto)
                *propuesto = caja->text();
            // The dialog is made application-modal before it is shown, so the typed keys go to it
            // and not to the outline window.
            d->setWindowModality(Qt::ApplicationModal);
            if (!MostrarActiva(d))
                return -1;
            if (texto.isEmpty()) {
                Pulsar(Qt::Key_Escape);
            } else {
                Teclear(texto);
                Pulsar(Qt::Key_Return);
            }
            // The handler waits for Enter or Esc to hide the dialog before it reads the result.
            if (!QTest::qWaitFor([d] { return !d->isVisible(); }))
                return -2;
            return d->result();
        });
    }
    // Ctrl+B, and the outline window active again once the search box has gone, as the window
    // manager leaves it, so the keys that follow reach it.
    bool CtrlB()
    {
        // Returns false if the outline window does not become active again.
        Pulsar(Qt::Key_B, Qt::ControlModifier);
        return MostrarActiva(&W());
    }
    // Writes the file into the test folder and returns its full path for AbrirArchivo or the
    // file-dialog queue.
    QString Escribir(const QString &nombre, const QByteArray &datos)
    {
        entorno.Escribir(nombre, datos);
        return entorno.Ruta(nombre);
    }
};

// Expected messages are built from catalogue texts by number, never from literal strings.
QString T(int n)
{
    return CargarTexto(n);
}

} // namespace

// Each slot builds its own Banco, so every test gets a fresh folder, store and window. The _data
// slots feed rows to the slot of the same name.
class TstEsquemaVentana : public QObject {
    Q_OBJECT
private slots:
    void abrirUnaVez();
    void insertarConTeclas();
    void limites_data();
    void limites();
    void eliminar();
    void eliminarTodoYVolverAEmpezar();
    void editarConTabYRaton();
    void busquedaYRepetir();
    void busquedaCanceladaNoCambiaNada();
    void busquedaAlcanzaTodasLasLineas();
    void nuevoPreguntaSiGuardar_data();
    void nuevoPreguntaSiGuardar();
    void guardarComoAnadeExtension();
    void guardarFallidoNoPierdeNada();
    void lecturaFallidaConservaElEsquema_data();
    void lecturaFallidaConservaElEsquema();
    void esquemaVacio();
    void esquemaGrande();
    void exportar();
    void abrirExportado();
    void imprimir();
    void borrarEsquema();
    void configurar();
    void cerrar_data();
    void cerrar();
    void ayudas();
};

void TstEsquemaVentana::abrirUnaVez()
{
    Banco b;
    frmMain &w = b.Abrir();
    QVERIFY(b.v.EsquemasAbierto);
    QVERIFY(w.isMaximized());
    QCOMPARE(w.windowTitle(), NombreProducto());
    QCOMPARE(b.Panel(), T(417));
    // A new window holds the default outline: one main line with one secondary line, shown
    // unfolded.
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1")}));
    QVERIFY(b.Arbol().isExpanded(w.Elemento(QStringLiteral("P1"))));
    // A second opening brings the same window forward.
    b.ordenes->Menesq();
    QCOMPARE(b.ordenes->Ventana(), &w);
    // No second top-level instance of the window exists.
    QCOMPARE(QApplication::topLevelWidgets().count(&w), 1);
    // Closed, it can be opened afresh.
    QVERIFY(b.ordenes->Cerrar());
    QVERIFY(!b.v.EsquemasAbierto);
    // This is polled, since the window may go only after the event loop runs.
    QTRY_VERIFY(!b.ordenes->Ventana());
    b.Abrir();
    QVERIFY(b.ordenes->Ventana());
    QVERIFY(b.v.EsquemasAbierto);
}

void TstEsquemaVentana::insertarConTeclas()
{
    Banco b;
    frmMain &w = b.Abrir();
    // F12 on C1: C2 below it, selected and being edited; C1 becomes a branch.
    b.Elegir("C1");
    // Secondary keys are numbered across the whole outline: the next one is C2 here, and later C3
    // under P2.
    Pulsar(Qt::Key_F12);
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C2"));
    QVERIFY(b.Arbol().Editando());
    QVERIFY(w.Modificado());
    // C1 turns into a branch as soon as it has a line below it.
    QCOMPARE(w.Modelo().Imagen(w.Modelo().PorClave(QStringLiteral("C1"))), ImagenLinea::Rama);
    Teclear(QStringLiteral("Los visigodos"));
    QVERIFY(b.Intro());
    QCOMPARE(b.Texto("C2"), QStringLiteral("Los visigodos"));
    // The model and the view's item must agree on the text.
    QCOMPARE(w.Elemento(QStringLiteral("C2")).data().toString(), QStringLiteral("Los visigodos"));
    QCOMPARE(w.Elemento(QStringLiteral("C2")).parent(), w.Elemento(QStringLiteral("C1")));

    // F11: P2 at the end, whatever is selected.
    Pulsar(Qt::Key_F11);
    QCOMPARE(b.ClaveElegida(), QStringLiteral("P2"));
    QVERIFY(b.Arbol().Editando());
    Teclear(QStringLiteral("Edad Moderna"));
    // Another command while editing keeps what was typed.
    Pulsar(Qt::Key_F12);
    QCOMPARE(b.Texto("P2"), QStringLiteral("Edad Moderna"));
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C3"));
    // Esc on a freshly inserted line keeps the line with its default text.
    Pulsar(Qt::Key_Escape);
    QCOMPARE(b.Texto("C3"), T(440));
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1"), QStringLiteral("C2"),
                                      QStringLiteral("P2"), QStringLiteral("C3")}));
    // Only characters the file can hold are typed in.
    b.Elegir("C3");
    b.Orden("mnuLinMod");
    QLineEdit *caja = b.Arbol().CajaEdicion();
    QVERIFY(caja);
    // Keys that bring text of their own, as a keyboard layout or an input method does.
    QTest::keyClicks(caja, QStringLiteral("A"));
    // Key_unknown carrying text imitates a layout or input method. Here "ñ" is kept and "→" is
    // dropped. The blanks on both sides of it stay, which gives the double space in "Año 1492
    // 1500".
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QStringLiteral("ñ"), Qt::NoModifier);
    QTest::keyClicks(caja, QStringLiteral("o 1492 "));
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QStringLiteral("→"), Qt::NoModifier);
    QTest::keyClicks(caja, QStringLiteral(" 1500"));
    QVERIFY(b.Intro());
    QCOMPARE(b.Texto("C3"), QStringLiteral("Año 1492  1500"));
}

void TstEsquemaVentana::limites_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("elegida"); // empty: F11
    QTest::addColumn<int>("texto");

    // 1 main line + 199 secondary lines = 200 lines.
    QTest::newRow("F11 con 200 líneas") << Ancho(1, 199) << QString() << 448;
    // C5 is the fifth level of the chain P1, C2, C3, C4, C5.
    QTest::newRow("F12 en el nivel 5") << Cadena(5) << QStringLiteral("C5") << 449;
    // Cadena(4) gives 4 lines and Ancho(1, 195, 9, 10) gives P9 and C10 to C204, which is 196
    // lines, so 200 in all. The level would allow one more line, yet the same text as the first
    // row is expected.
    QTest::newRow("F12 en el nivel 4 con 200 líneas")
        << Cadena(4) + Ancho(1, 195, 9, 10) << QStringLiteral("C4") << 448;
}

void TstEsquemaVentana::limites()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QString, elegida);
    QFETCH(int, texto);
    Banco b;
    frmMain &w = b.Abrir();
    QVERIFY(w.AbrirArchivo(b.Escribir(QStringLiteral("Lleno.Esq"), archivo)));
    const QStringList antes = b.Claves();
    // An empty "elegida" marks the F11 row.
    if (elegida.isEmpty()) {
        Pulsar(Qt::Key_F11);
    } else {
        b.Elegir(elegida.toLatin1().constData());
        Pulsar(Qt::Key_F12);
    }
    // A refused insertion shows exactly one message and leaves the lines, the changed flag and the
    // editing state as they were.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(texto)});
    QCOMPARE(b.Claves(), antes);
    QVERIFY(!w.Modificado());
    QVERIFY(!b.Arbol().Editando());
}

void TstEsquemaVentana::eliminar()
{
    Banco b;
    frmMain &w = b.Abrir();
    // The tree is P1 holding C1 (which holds C2) and C3, then P2.
    QVERIFY(w.AbrirArchivo(b.Escribir(
        QStringLiteral("Tema.Esq"),
        Archivo(
            {{"", "P1", "a"}, {"P1", "C1", "b"}, {"C1", "C2", "c"}, {"P1", "C3", "d"}, {"", "P2", "e"}}))));
    // No: nothing goes.
    b.Elegir("C1");
    // No answer is queued, and the test expects nothing removed.
    Pulsar(Qt::Key_F9);
    QCOMPARE(b.Vistos("pregunta"), QStringList{T(35)});
    QCOMPARE(b.Claves().size(), 5);
    QVERIFY(!w.Modificado());
    // Yes: the line and all below it; the next line of its level is selected.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    Pulsar(Qt::Key_F9);
    // C1 goes with C2 below it, and the next line of the same level, C3, is selected.
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C3"), QStringLiteral("P2")}));
    QVERIFY(!w.Elemento(QStringLiteral("C2")).isValid());
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C3"));
    QVERIFY(w.Modificado());
    // The only secondary line of P1 goes: P1 becomes a leaf; the one above is selected.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    // Deleting C3, now P1's only secondary line, leaves P1 a leaf with P1 selected.
    Pulsar(Qt::Key_F9);
    QCOMPARE(w.Modelo().Imagen(w.Modelo().PorClave(QStringLiteral("P1"))), ImagenLinea::Hoja);
    QCOMPARE(b.ClaveElegida(), QStringLiteral("P1"));
    // Without a selection F9 does nothing.
    b.Arbol().clearSelection();
    // The dialog log is cleared so an empty log proves that no question was asked.
    b.dialogos.Limpiar();
    Pulsar(Qt::Key_F9);
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstEsquemaVentana::eliminarTodoYVolverAEmpezar()
{
    Banco b;
    frmMain &w = b.Abrir();
    b.Elegir("P1");
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    Pulsar(Qt::Key_F9);
    // Deleting P1 takes C1 with it, which empties the outline.
    QVERIFY(w.Modelo().Vacio());
    for (const char *n : {"Imprimir", "Exportar", "Buscar", "InsertarS", "Eliminar", "Modificar", "mnuEdiBus",
                          "mnuExpEsq", "mnuImpEsq", "mnuConf", "mnuLinInsHij"})
        QVERIFY2(!w.Accion(QString::fromLatin1(n))->isEnabled(), n);
    // Only inserting a main line stays enabled on an empty outline.
    QVERIFY(w.Accion(QStringLiteral("Insertar"))->isEnabled());
    // Focus is put back on the tree so that F11 reaches it.
    b.Arbol().setFocus();
    Pulsar(Qt::Key_F11);
    // Keys start again from P1 after the outline was emptied.
    QCOMPARE(b.Claves(), QStringList{QStringLiteral("P1")});
    QVERIFY(b.Intro());
    for (const char *n : {"Imprimir", "Exportar", "Buscar", "InsertarS", "Eliminar", "Modificar"})
        QVERIFY2(w.Accion(QString::fromLatin1(n))->isEnabled(), n);
}

void TstEsquemaVentana::editarConTabYRaton()
{
    Banco b;
    frmMain &w = b.Abrir();
    // Tab with nothing selected is the usual Tab.
    b.Arbol().clearSelection();
    b.Arbol().setFocus();
    // With no line selected, the tree does not take Tab, so no edit starts.
    Pulsar(Qt::Key_Tab);
    QVERIFY(!b.Arbol().Editando());
    // Tab on a line: its text in place. Cancelled, the text stays but the outline counts as
    // changed, as beginning an edit always did.
    b.Elegir("P1");
    QVERIFY(!w.Modificado());
    Pulsar(Qt::Key_Tab);
    QVERIFY(b.Arbol().Editando());
    Teclear(QStringLiteral("otra cosa"));
    Pulsar(Qt::Key_Escape);
    QVERIFY(!b.Arbol().Editando());
    QCOMPARE(b.Texto("P1"), T(439));
    // Starting an edit marks the outline changed even though Esc restored the text.
    QVERIFY(w.Modificado());
    // The right mouse button released over a line edits it; Tab in the box ends the edit.
    const QPoint sobre = b.Arbol().visualRect(w.Elemento(QStringLiteral("C1"))).center();
    // Both press and release are sent. The edit begins with the release.
    QTest::mousePress(b.Arbol().viewport(), Qt::RightButton, Qt::NoModifier, sobre);
    QTest::mouseRelease(b.Arbol().viewport(), Qt::RightButton, Qt::NoModifier, sobre);
    QVERIFY(b.Arbol().Editando());
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C1"));
    Teclear(QStringLiteral("Tema uno"));
    // Tab inside the edit box commits the text, as Enter does.
    Pulsar(Qt::Key_Tab);
    QVERIFY(!b.Arbol().Editando());
    QCOMPARE(b.Texto("C1"), QStringLiteral("Tema uno"));
}

void TstEsquemaVentana::busquedaYRepetir()
{
    Banco b;
    frmMain &w = b.Abrir();
    // Repetir stays off until a search has been made.
    QVERIFY(!w.Accion(QStringLiteral("mnuEdiRepBus"))->isEnabled());
    b.Buscar(QStringLiteral("prin"));
    QVERIFY(b.CtrlB());
    QCOMPARE(b.Vistos("ventana"), QStringList{QStringLiteral("FrmBusEsq")});
    QCOMPARE(b.ClaveElegida(), QStringLiteral("P1"));
    QVERIFY(w.BusquedaActiva());
    // The search text is stored in the settings, and the next search box proposes it.
    QCOMPARE(b.Setting(QStringLiteral("CadABusEnEsq")), QStringLiteral("prin"));
    // F3: nothing more, the end of the outline; then F3 does nothing at all.
    Pulsar(Qt::Key_F3);
    // Running out of hits after at least one shows both texts joined. A search with no hit at all
    // shows T(145) alone, as at the end of this test.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(145) + T(425)});
    QVERIFY(!w.BusquedaActiva());
    Pulsar(Qt::Key_F3);
    // Once the search has ended, F3 shows nothing.
    QCOMPARE(b.dialogos.Mensajes().size(), 1);

    // The saved text is proposed next time. Two hits: F3 goes from one to the next.
    b.Elegir("C1");
    b.Orden("mnuLinMod");
    Teclear(QStringLiteral("Principios"));
    QVERIFY(b.Intro());
    QString propuesto;
    // Typed in capitals, "PRINCIPI" still finds "Principios", so the match ignores case.
    b.Buscar(QStringLiteral("PRINCIPI"), &propuesto);
    QVERIFY(b.CtrlB());
    QCOMPARE(propuesto, QStringLiteral("prin"));
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C1"));
    // A new search starts again from the top: P1 first, then F3 moves on to C1.
    b.Buscar(QStringLiteral("prin"));
    QVERIFY(b.CtrlB());
    QCOMPARE(b.ClaveElegida(), QStringLiteral("P1"));
    Pulsar(Qt::Key_F3);
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C1"));
    QVERIFY(w.BusquedaActiva());
    // An insertion ends the search: Repetir is off.
    Pulsar(Qt::Key_F11);
    QVERIFY(b.Intro());
    QVERIFY(!w.BusquedaActiva());
    QVERIFY(!w.Accion(QStringLiteral("mnuEdiRepBus"))->isEnabled());
    // Not found at all: text 145 alone.
    b.dialogos.Limpiar();
    b.Buscar(QStringLiteral("zzz"));
    QVERIFY(b.CtrlB());
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(145)});
    QVERIFY(!w.BusquedaActiva());
}

void TstEsquemaVentana::busquedaCanceladaNoCambiaNada()
{
    Banco b;
    frmMain &w = b.Abrir();
    b.Buscar(QStringLiteral("secun"));
    QVERIFY(b.CtrlB());
    QVERIFY(w.BusquedaActiva());
    // Esc, and an empty answer: the saved text and Repetir stay.
    b.Buscar(QString());
    QVERIFY(b.CtrlB());
    // This handler empties the box and accepts without showing the dialog, which gives an accepted
    // empty answer.
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("TxtBus"))->clear();
        return int(QDialog::Accepted);
    });
    QVERIFY(b.CtrlB());
    // All three searches opened the box, yet none of them changed the saved text or ended the
    // search.
    QCOMPARE(b.Vistos("ventana").size(), 3);
    QVERIFY(w.BusquedaActiva());
    QVERIFY(w.Accion(QStringLiteral("mnuEdiRepBus"))->isEnabled());
    QCOMPARE(b.Setting(QStringLiteral("CadABusEnEsq")), QStringLiteral("secun"));
    QVERIFY(b.dialogos.Mensajes().isEmpty());
}

void TstEsquemaVentana::busquedaAlcanzaTodasLasLineas()
{
    // Main lines past P200 and lines below level 5 are on screen: the search finds them, in the
    // outline order (main lines by number), and Repetir goes on through them.
    Banco b;
    frmMain &w = b.Abrir();
    // The file lists P250 before P3. P250 heads a chain down to C6, which is at level 7, and C7
    // sits under P3.
    QVERIFY(
        w.AbrirArchivo(b.Escribir(QStringLiteral("Viejo.Esq"), Archivo({{"", "P250", "objetivo tarde"},
                                                                        {"", "P3", "nada"},
                                                                        {"P250", "C1", "x"},
                                                                        {"C1", "C2", "x"},
                                                                        {"C2", "C3", "x"},
                                                                        {"C3", "C4", "x"},
                                                                        {"C4", "C5", "x"},
                                                                        {"C5", "C6", "objetivo hondo"},
                                                                        {"P3", "C7", "objetivo pronto"}}))));
    b.Buscar(QStringLiteral("objetivo"));
    QVERIFY(b.CtrlB());
    // P3's branch comes before P250 although the file lists P250 first, so the first hit is C7.
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C7"));
    Pulsar(Qt::Key_F3);
    QCOMPARE(b.ClaveElegida(), QStringLiteral("P250"));
    Pulsar(Qt::Key_F3);
    // C6, seven levels deep, is still reached.
    QCOMPARE(b.ClaveElegida(), QStringLiteral("C6"));
    Pulsar(Qt::Key_F3);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(145) + T(425)});
}

void TstEsquemaVentana::nuevoPreguntaSiGuardar_data()
{
    QTest::addColumn<Dialogos::Respuesta>("respuesta");
    QTest::addColumn<bool>("nuevo");
    QTest::addColumn<bool>("guardado");
    QTest::newRow("Sí: guarda y empieza") << Dialogos::Respuesta::Si << true << true;
    QTest::newRow("No: empieza sin guardar") << Dialogos::Respuesta::No << true << false;
    QTest::newRow("Cancelar: nada") << Dialogos::Respuesta::Cancelar << false << false;
}

void TstEsquemaVentana::nuevoPreguntaSiGuardar()
{
    QFETCH(Dialogos::Respuesta, respuesta);
    QFETCH(bool, nuevo);
    QFETCH(bool, guardado);
    Banco b;
    frmMain &w = b.Abrir();
    const QString ruta = b.Escribir(QStringLiteral("Tema.Esq"), Archivo({{"", "P1", "Historia"}}));
    QVERIFY(w.AbrirArchivo(ruta));
    b.Elegir("P1");
    Pulsar(Qt::Key_F12);
    Teclear(QStringLiteral("Roma"));
    // The outline now has a change, C1 "Roma", on top of the saved file.
    QVERIFY(b.Intro());
    b.Buscar(QStringLiteral("roma"));
    // A search is left running so that its state after Ctrl+N can be checked.
    QVERIFY(b.CtrlB());
    b.dialogos.Limpiar();
    b.dialogos.respuestas.enqueue(respuesta);
    Pulsar(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(b.Vistos("pregunta"), QStringList{T(419)});
    // Enter cancels: a key pressed in passing neither saves nor loses the changes.
    QCOMPARE(b.dialogos.defectos, (QList<std::optional<Dialogos::Respuesta>>{Dialogos::Respuesta::Cancelar}));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Tema.Esq")),
             guardado ? Archivo({{"", "P1", "Historia"}, {"P1", "C1", "Roma"}})
                      : Archivo({{"", "P1", "Historia"}}));
    // Starting anew gives the default outline, untitled and unchanged, with the search ended.
    if (nuevo) {
        QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1")}));
        QCOMPARE(b.Texto("C1"), T(440));
        QVERIFY(w.Archivo().isEmpty());
        QCOMPARE(b.Panel(), T(417));
        QVERIFY(!w.Modificado());
        QVERIFY(!w.BusquedaActiva());
    } else {
        QCOMPARE(b.Texto("C1"), QStringLiteral("Roma"));
        QCOMPARE(w.Archivo(), ruta);
        QVERIFY(w.Modificado());
        QVERIFY(w.BusquedaActiva());
    }
}

void TstEsquemaVentana::guardarComoAnadeExtension()
{
    Banco b;
    frmMain &w = b.Abrir();
    // Untitled: Ctrl+G asks for a name; a long one with blanks and accents gets ".Esq".
    const QString nombre =
        QStringLiteral("Esquema de historia de España, tema 12 (repaso final antes del examen)");
    // The file dialog returns a name without an extension.
    b.dialogos.archivos.enqueue(b.entorno.Ruta(nombre));
    Pulsar(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(b.Vistos("archivo"), QStringList{QStringLiteral("Guardar Esquema")});
    const QString ruta = b.entorno.Ruta(nombre + QStringLiteral(".Esq"));
    QCOMPARE(b.entorno.Leer(nombre + QStringLiteral(".Esq")),
             QByteArray("\r\nP1\r\nPrincipal\r\nP1\r\nC1\r\nSecundaria\r\n"));
    QCOMPARE(w.Archivo(), ruta);
    QCOMPARE(b.Panel(), ruta);
    QVERIFY(!w.Modificado());

    // The same name in capitals, without extension: that file is asked about, and replaced
    // under its own spelling, never doubled.
    b.Elegir("C1");
    b.Orden("mnuLinMod");
    Teclear(QStringLiteral("Reyes"));
    QVERIFY(b.Intro());
    // The same name in capitals and without an extension makes the replace question name the
    // existing file by its original spelling, so names are matched ignoring case.
    b.dialogos.archivos.enqueue(b.entorno.Ruta(nombre.toUpper()));
    b.Orden("mnuFileSaveAs");
    QCOMPARE(b.Vistos("pregunta"), QStringList{T(TextoReemplazarArchivo).arg(ruta)});
    // With no answer queued, the file is not replaced and the outline stays changed.
    QVERIFY(b.entorno.Leer(nombre + QStringLiteral(".Esq")).contains("Secundaria"));
    QVERIFY(w.Modificado());
    b.dialogos.archivos.enqueue(b.entorno.Ruta(nombre.toUpper()));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Orden("mnuFileSaveAs");
    QVERIFY(b.entorno.Leer(nombre + QStringLiteral(".Esq")).endsWith("\r\nReyes\r\n"));
    // Exactly one .Esq file is left in the folder.
    QCOMPARE(QDir(b.entorno.Carpeta()).entryList({QStringLiteral("*.Esq")}, QDir::Files).size(), 1);
    QVERIFY(!w.Modificado());
    // Saved with a name, Ctrl+G asks nothing.
    b.dialogos.Limpiar();
    Pulsar(Qt::Key_G, Qt::ControlModifier);
    // After Limpiar, an empty log shows that saving under a known name opens no dialog.
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstEsquemaVentana::guardarFallidoNoPierdeNada()
{
    Banco b;
    frmMain &w = b.Abrir();
    QVERIFY(QDir(b.entorno.Carpeta()).mkdir(QStringLiteral("clase")));
    const QByteArray viejo = Archivo({{"", "P1", "Historia"}, {"P1", "C1", "Roma"}, {"P1", "C2", "Grecia"}});
    const QString ruta = b.Escribir(QStringLiteral("clase/Tema.Esq"), viejo);
    QVERIFY(w.AbrirArchivo(ruta));
    b.Elegir("C2");
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    Pulsar(Qt::Key_F9);
    const QString carpeta = b.entorno.Ruta(QStringLiteral("clase"));
    // A root process ignores the permission bits, so the read-only case runs only for other users.
    if (::geteuid() != 0) { // root writes anyway
        // The folder becomes read and search only, so a new file cannot be created in it.
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        b.dialogos.Limpiar();
        Pulsar(Qt::Key_G, Qt::ControlModifier);
        // Permissions come back before the checks, because a failing QCOMPARE returns at once and
        // would otherwise leave the folder locked for cleanup.
        QFile::setPermissions(carpeta,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The message is the text, '\r', the error description, ": " and the path.
        QCOMPARE(b.dialogos.Mensajes(),
                 QStringList{T(TextoEsquemaNoGuardado) + QLatin1Char('\r') +
                             DescripcionError(ErrorArchivo::PermisoDenegado) + QStringLiteral(": ") + ruta});
        // The failed save left the old bytes untouched.
        QCOMPARE(b.entorno.Leer(QStringLiteral("clase/Tema.Esq")), viejo);
        QVERIFY(w.Modificado());
    }
    // A folder gone from under the outline: told, kept, and the close question stays.
    QVERIFY(QDir(carpeta).removeRecursively());
    b.dialogos.Limpiar();
    Pulsar(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    QVERIFY(b.dialogos.Mensajes().first().startsWith(T(TextoEsquemaNoGuardado) + QLatin1Char('\r')));
    QVERIFY(w.Modificado());
    QCOMPARE(w.Archivo(), ruta);
    // A Yes to saving on close tries the save, which fails, so Cerrar returns false and the window
    // stays.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    QVERIFY(!b.ordenes->Cerrar());
    QVERIFY(w.isVisible());
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1")}));
}

void TstEsquemaVentana::lecturaFallidaConservaElEsquema_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("mensaje");
    const QByteArray bueno = Archivo({{"", "P1", "Otro"}, {"P1", "C1", "Distinto"}});
    // The bytes are cut just before "C1", which leaves four lines: a complete record plus a lone
    // parent key.
    QTest::newRow("cuatro líneas") << bueno.first(bueno.indexOf("C1")) << T(420);
    QTest::newRow("completo y una línea vacía") << bueno + "\r\n" << T(420);
    QTest::newRow("padre que viene después") << Archivo({{"P1", "C1", "x"}, {"", "P1", "a"}}) << T(420);
    // Keys that differ only in case count as repeated.
    QTest::newRow("clave repetida") << Archivo({{"", "P1", "a"}, {"", "p1", "b"}}) << T(420);
    // The length is given explicitly because the literal holds zero bytes.
    QTest::newRow("no es texto") << QByteArray("\x7f"
                                               "ELF\2\1\1\0\0\0\0\0\0\0\0\0\3\0",
                                               18)
                                 << T(420);
    QTest::newRow("no se puede leer")
        << QByteArray() << T(420) + QLatin1Char('\r') + DescripcionError(ErrorArchivo::AccesoRuta);
}

void TstEsquemaVentana::lecturaFallidaConservaElEsquema()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QString, mensaje);
    Banco b;
    frmMain &w = b.Abrir();
    const QString a =
        b.Escribir(QStringLiteral("A.Esq"), Archivo({{"", "P1", "Historia"}, {"P1", "C1", "Roma"}}));
    QVERIFY(w.AbrirArchivo(a));
    b.Elegir("C1");
    b.Orden("mnuLinMod");
    Teclear(QStringLiteral("Cartago"));
    QVERIFY(b.Intro());
    // Every row opens the same path, B.Esq.
    const QString malo = b.entorno.Ruta(QStringLiteral("B.Esq"));
    if (archivo.isEmpty())
        QVERIFY(QDir(b.entorno.Carpeta()).mkdir(QStringLiteral("B.Esq")));
    else
        b.Escribir(QStringLiteral("B.Esq"), archivo);
    // "No" to saving first, then the faulty file.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    // Queue order matters: the save question comes first and the file dialog second.
    b.dialogos.archivos.enqueue(malo);
    Pulsar(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(b.Vistos("archivo"), QStringList{QStringLiteral("Abrir Esquema")});
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    // The message is shown on failure so that a wrong text can be seen.
    QVERIFY2(b.dialogos.Mensajes().first().startsWith(mensaje), qPrintable(b.dialogos.Mensajes().first()));
    // The outline shown, its name and its changes are as before; saving writes it, not B.
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1")}));
    QCOMPARE(b.Texto("C1"), QStringLiteral("Cartago"));
    QCOMPARE(w.Elemento(QStringLiteral("C1")).data().toString(), QStringLiteral("Cartago"));
    QCOMPARE(w.Archivo(), a);
    QCOMPARE(b.Panel(), a);
    QVERIFY(w.Modificado());
    // The save goes to A.Esq because the failed open changed neither the name nor the outline.
    Pulsar(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(b.entorno.Leer(QStringLiteral("A.Esq")),
             Archivo({{"", "P1", "Historia"}, {"P1", "C1", "Cartago"}}));
}

void TstEsquemaVentana::esquemaVacio()
{
    // An empty file is an outline without lines: its name shows, the buttons that need lines
    // are off, and F11 starts it again from P1.
    Banco b;
    frmMain &w = b.Abrir();
    // A zero-byte file is a valid outline with no lines.
    const QString ruta = b.Escribir(QStringLiteral("Vac\u00edo.Esq"), QByteArray());
    b.dialogos.archivos.enqueue(ruta);
    Pulsar(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    QVERIFY(w.Modelo().Vacio());
    QCOMPARE(b.Arbol().model()->rowCount(), 0);
    QCOMPARE(b.Panel(), ruta);
    for (const char *n : {"Imprimir", "Exportar", "Buscar", "InsertarS", "Eliminar", "Modificar"})
        QVERIFY2(!w.Accion(QString::fromLatin1(n))->isEnabled(), n);
    Pulsar(Qt::Key_F11);
    QVERIFY(b.Intro());
    QCOMPARE(b.Claves(), QStringList{QStringLiteral("P1")});
    // Saved, it holds that one line, in its own file.
    Pulsar(Qt::Key_G, Qt::ControlModifier);
    // A single main line saved with its default text.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Vac\u00edo.Esq")), QByteArray("\r\nP1\r\nPrincipal\r\n"));
}

void TstEsquemaVentana::esquemaGrande()
{
    // 5,000 lines and 12 levels are read without complaint, unfolded; insertions are refused.
    Banco b;
    frmMain &w = b.Abrir();
    // 5000 lines from Ancho plus 12 from the chain, which puts C10012 at level 12 under P51.
    QByteArray archivo = Ancho(50, 99);
    archivo += Cadena(12, 51, 10000);
    b.dialogos.archivos.enqueue(b.Escribir(QStringLiteral("Grande.Esq"), archivo));
    Pulsar(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    QCOMPARE(w.Modelo().Lineas(), 5012);
    // 51 top-level rows: P1 to P50 and P51.
    QCOMPARE(b.Arbol().model()->rowCount(), 51);
    const QModelIndex hondo = w.Elemento(QStringLiteral("C10012"));
    QVERIFY(hondo.isValid());
    // Every ancestor of the deepest line is expanded.
    for (QModelIndex p = hondo.parent(); p.isValid(); p = p.parent())
        QVERIFY(b.Arbol().isExpanded(p));
    QVERIFY(!w.Modificado());
    QVERIFY(w.Accion(QStringLiteral("Imprimir"))->isEnabled());
    Pulsar(Qt::Key_F11);
    // The outline is already past 200 lines, so F11 gets the same refusal as in limites.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(448)});
    // Written back, it reads as it was.
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("Copia")));
    // Saving as "Copia" writes Copia.Esq.
    b.Orden("mnuFileSaveAs");
    const LecturaEsquema l = LeerArchivoEsquema(b.entorno.Ruta(QStringLiteral("Copia.Esq")));
    QVERIFY(l.esquema);
    QCOMPARE(l.esquema->Lineas(), 5012);
    // Reading the copy and serializing it again gives the original file's bytes exactly, which
    // shows that neither reading nor writing reorders or changes anything.
    QCOMPARE(BytesEsquema(*l.esquema), b.entorno.Leer(QStringLiteral("Grande.Esq")));
}

void TstEsquemaVentana::exportar()
{
    Banco b;
    frmMain &w = b.Abrir();
    // P2 comes before P1 in the file, and two texts carry non-ASCII bytes and quotes.
    QVERIFY(w.AbrirArchivo(
        b.Escribir(QStringLiteral("Historia.Esq"), Archivo({{"", "P2", "Edad Media"},
                                                            {"", "P1",
                                                             "Geograf\xed"
                                                             "a"},
                                                            {"P2", "C1", "Reinos"},
                                                            {"C1", "C2", "Castilla, \"la\" vieja"},
                                                            {"P2", "C3", "Cultura \x80"}}))));
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("Historia")));
    b.Orden("Exportar");
    QCOMPARE(b.Vistos("archivo"), QStringList{QStringLiteral("Exportar esquema")});
    // P2's branch comes out first, each level indented four more blanks, with CRLF line ends.
    // Quotes and non-ASCII bytes pass through unchanged, and ".Doc" is added to the chosen name.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Historia.Doc")), QByteArray("Edad Media\r\n"
                                                                        "    Reinos\r\n"
                                                                        "        Castilla, \"la\" vieja\r\n"
                                                                        "    Cultura \x80\r\n"
                                                                        "Geograf\xed"
                                                                        "a\r\n"));
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(TextoDocumentoExportado) + QLatin1Char('\r') +
                                                b.entorno.Ruta(QStringLiteral("Historia.Doc"))});
    // Exporting changes neither the outline's name nor its state.
    QCOMPARE(w.Archivo(), b.entorno.Ruta(QStringLiteral("Historia.Esq")));
    QVERIFY(!w.Modificado());
    // A document that cannot be written: told why, the old one kept.
    QVERIFY(QDir(b.entorno.Carpeta()).mkdir(QStringLiteral("Carpeta.Doc")));
    b.dialogos.Limpiar();
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("Carpeta.Doc")));
    b.Orden("mnuExpEsq");
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{T(TextoEsquemaNoExportado) + QLatin1Char('\r') +
                         DescripcionError(ErrorArchivo::AccesoRuta) + QStringLiteral(": ") +
                         b.entorno.Ruta(QStringLiteral("Carpeta.Doc"))});
}

void TstEsquemaVentana::abrirExportado()
{
    Banco b;
    b.Abrir();
    // A word processor that writes down the arguments it was given.
    const QString registro = b.entorno.Ruta(QStringLiteral("argumentos.txt"));
    const QString programa = b.Escribir(QStringLiteral("procesador.sh"),
                                        "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + registro.toUtf8() + "'\n");
    QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    b.v.RutaProcesador = programa;
    // Shell characters in the name check that the path arrives as one argument and is never run by
    // a shell.
    const QString documento = b.Escribir(QStringLiteral("Mi esquema; $(touch roto).Doc"), "Uno\r\n");
    b.dialogos.archivos.enqueue(documento);
    b.Orden("Abrir");
    QCOMPARE(b.Vistos("archivo"), QStringList{QStringLiteral("Abrir Esquema exportado")});
    // The program runs apart from the test, so the file is polled. A single line equal to the path
    // means exactly one argument.
    QTRY_COMPARE(b.entorno.Leer(QStringLiteral("argumentos.txt")), documento.toUtf8() + "\n");
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("roto"))));
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    // A word processor that is not there: told, and offered another.
    b.v.RutaProcesador = b.entorno.Ruta(QStringLiteral("no-existe"));
    b.dialogos.archivos.enqueue(documento);
    b.Orden("mnuAbrEsqExp");
    // A missing program shows both texts joined by two '\r' and then offers a file dialog to pick
    // another.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(126) + QStringLiteral("\r\r") + T(13)});
    QCOMPARE(b.Vistos("archivo").last(), QStringLiteral("Seleccionar procesador..."));
}

void TstEsquemaVentana::imprimir()
{
    // The layout check reads word positions from pdftotext, so the test is skipped where that tool
    // is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("hace falta pdftotext (poppler-utils)");
    Banco b;
    frmMain &w = b.Abrir();
    QVERIFY(w.AbrirArchivo(b.Escribir(
        QStringLiteral("Historia.Esq"),
        Archivo(
            {{"", "P1", "Historia"}, {"P1", "C1", "Roma"}, {"C1", "C2", "Augusto"}, {"", "P2", "Arte"}}))));
    // No printers are listed, so only printing to PDF is available.
    w.Impresion().PonerImpresoras([] { return QStringList(); });
    const QString pdf = b.entorno.Ruta(QStringLiteral("esquema.pdf"));
    b.dialogos.pulsados.enqueue(0); // "Imprimir a PDF"
    b.dialogos.archivos.enqueue(pdf);
    // The real dialog is run with exec.
    b.dialogos.ventanas.enqueue([](QDialog *d) { return d->exec(); });
    b.Orden("Imprimir");
    QCOMPARE(b.dialogos.Mensajes(), QStringList{T(505)});
    QVERIFY(QFile::exists(pdf));
    // Each word's left edge: the levels step right by the same four blanks, from the same start.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QHash<QString, double> x;
    static const QRegularExpression palabra(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto m = palabra.globalMatch(html); m.hasNext();) {
        const auto c = m.next();
        // Words are keyed by their text. All four texts differ, so a size of 4 means each one was
        // found.
        x.insert(c.captured(2), c.captured(1).toDouble());
    }
    QCOMPARE(x.size(), 4);
    // Main lines start at the same x, within half a point.
    QVERIFY(qAbs(x.value(QStringLiteral("Historia")) - x.value(QStringLiteral("Arte"))) < 0.5);
    const double paso = x.value(QStringLiteral("Roma")) - x.value(QStringLiteral("Historia"));
    // The step from level 1 to level 2 is checked against the step from level 2 to level 3.
    QVERIFY(paso > 5);
    QVERIFY(qAbs(x.value(QStringLiteral("Augusto")) - x.value(QStringLiteral("Roma")) - paso) < 0.5);
}

void TstEsquemaVentana::borrarEsquema()
{
    Banco b;
    frmMain &w = b.Abrir();
    // Untitled: a file that happens to have the untitled name stays; the window starts anew.
    b.Escribir(T(417), "no es del usuario");
    b.Elegir("C1");
    Pulsar(Qt::Key_F12);
    QVERIFY(b.Intro());
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Orden("mnuEliEsq");
    // The question is T(484), the name and '?'. For an untitled outline the name is T(417).
    QCOMPARE(b.Vistos("pregunta"), QStringList{T(484) + T(417) + QLatin1Char('?')});
    QCOMPARE(b.entorno.Leer(T(417)), QByteArray("no es del usuario"));
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1")}));
    // The outline is reset to the default without asking to save.
    QVERIFY(!w.Modificado());
    // With a file: No leaves it, Yes deletes it and starts anew without asking to save.
    const QString ruta = b.Escribir(QStringLiteral("Viejo.Esq"), Archivo({{"", "P7", "Viejo"}}));
    QVERIFY(w.AbrirArchivo(ruta));
    b.dialogos.Limpiar();
    b.Orden("mnuEliEsq");
    // With no answer queued, both the file and the outline stay.
    QCOMPARE(b.Vistos("pregunta"), QStringList{T(484) + ruta + QLatin1Char('?')});
    QVERIFY(QFile::exists(ruta));
    QCOMPARE(b.Claves(), QStringList{QStringLiteral("P7")});
    b.Elegir("P7");
    b.Orden("mnuLinMod");
    // Enter without typing still marks the outline changed, since beginning an edit does.
    QVERIFY(b.Intro());
    QVERIFY(w.Modificado());
    b.dialogos.Limpiar();
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Orden("mnuEliEsq");
    // Deleting the file asks nothing about saving.
    QCOMPARE(b.Vistos("pregunta").size(), 1);
    QVERIFY(!QFile::exists(ruta));
    QVERIFY(w.Archivo().isEmpty());
    QCOMPARE(b.Claves(), (QStringList{QStringLiteral("P1"), QStringLiteral("C1")}));
}

void TstEsquemaVentana::configurar()
{
    Banco b;
    frmMain &w = b.Abrir();
    ArbolEsquema &a = b.Arbol();
    // The defaults are line style 0 and outline style 7, without root decoration.
    QCOMPARE(a.EstiloLineas(), 0);
    QCOMPARE(a.EstiloEsquema(), 7);
    QVERIFY(!a.rootIsDecorated());
    // Aplicar tries "Líneas de raíz" and "Texto y signos +/-"; Cancelar gives back what is saved.
    b.dialogos.ventanas.enqueue([&a](QDialog *d) {
        auto *c = qobject_cast<frmConEsq *>(d);
        if (!c || !c->findChild<QRadioButton *>(QStringLiteral("Option1_0"))->isChecked() ||
            !c->findChild<QRadioButton *>(QStringLiteral("Option2_7"))->isChecked())
            return -1;
        c->findChild<QRadioButton *>(QStringLiteral("Option1_1"))->click();
        c->findChild<QRadioButton *>(QStringLiteral("Option2_2"))->click();
        c->findChild<QPushButton *>(QStringLiteral("cmdApl"))->click();
        if (a.EstiloLineas() != 1 || a.EstiloEsquema() != 2 || !a.rootIsDecorated() || a.ConIconos())
            return -2;
        c->findChild<QPushButton *>(QStringLiteral("cmdCan"))->click();
        return c->result();
    });
    b.Orden("mnuConf");
    QCOMPARE(b.Vistos("ventana"), QStringList{QStringLiteral("frmConEsq")});
    QCOMPARE(a.EstiloLineas(), 0);
    QCOMPARE(a.EstiloEsquema(), 7);
    // Nothing was written to the settings.
    QVERIFY(b.Setting(QStringLiteral("EstiloEsquema")).isEmpty());
    // Aceptar applies and saves; the next window starts with them.
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        d->findChild<QRadioButton *>(QStringLiteral("Option1_1"))->click();
        d->findChild<QRadioButton *>(QStringLiteral("Option2_5"))->click();
        d->findChild<QPushButton *>(QStringLiteral("cmdAce"))->click();
        return d->result();
    });
    b.Orden("mnuConf");
    QCOMPARE(a.EstiloLineas(), 1);
    QCOMPARE(a.EstiloEsquema(), 5);
    QCOMPARE(b.Setting(QStringLiteral("EstiloLíneas")), QStringLiteral("1"));
    QCOMPARE(b.Setting(QStringLiteral("EstiloEsquema")), QStringLiteral("5"));
    // The close box keeps what Aplicar did and saves nothing; Ayuda shows topic 28.
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        if (!d->findChild<QRadioButton *>(QStringLiteral("Option2_5"))->isChecked())
            return -1;
        d->findChild<QRadioButton *>(QStringLiteral("Option2_0"))->click();
        d->findChild<QPushButton *>(QStringLiteral("cmdApl"))->click();
        d->findChild<QPushButton *>(QStringLiteral("cmdAyu"))->click();
        d->close();
        return d->result();
    });
    b.Orden("mnuConf");
    QCOMPARE(a.EstiloEsquema(), 0);
    QCOMPARE(b.Setting(QStringLiteral("EstiloEsquema")), QStringLiteral("5"));
    QCOMPARE(b.temas, QList<int>{28});
    // Out-of-range settings fall back to the defaults.
    b.entorno.Almacen().beginGroup(GrupoConfiguracion());
    b.entorno.Almacen().setValue(QStringLiteral("EstiloEsquema"), QStringLiteral("9"));
    b.entorno.Almacen().setValue(QStringLiteral("EstiloLíneas"), QStringLiteral("x"));
    b.entorno.Almacen().endGroup();
    // A new window reads the store again, so the window is closed and reopened.
    QVERIFY(b.ordenes->Cerrar());
    QTRY_VERIFY(!b.ordenes->Ventana());
    b.Abrir();
    QCOMPARE(b.Arbol().EstiloLineas(), 0);
    QCOMPARE(b.Arbol().EstiloEsquema(), 7);
    Q_UNUSED(w);
}

void TstEsquemaVentana::cerrar_data()
{
    QTest::addColumn<Dialogos::Respuesta>("respuesta");
    QTest::addColumn<bool>("cerrada");
    QTest::addColumn<bool>("guardado");
    QTest::newRow("Sí") << Dialogos::Respuesta::Si << true << true;
    QTest::newRow("No") << Dialogos::Respuesta::No << true << false;
    QTest::newRow("Cancelar") << Dialogos::Respuesta::Cancelar << false << false;
}

void TstEsquemaVentana::cerrar()
{
    QFETCH(Dialogos::Respuesta, respuesta);
    QFETCH(bool, cerrada);
    QFETCH(bool, guardado);
    Banco b;
    frmMain &w = b.Abrir();
    const QString ruta = b.Escribir(QStringLiteral("Tema.Esq"), Archivo({{"", "P1", "a"}}));
    QVERIFY(w.AbrirArchivo(ruta));
    // Unchanged: closes without a question.
    QVERIFY(b.ordenes->Cerrar());
    QVERIFY(b.dialogos.vistos.isEmpty());
    QTRY_VERIFY(!b.ordenes->Ventana());
    frmMain &x = b.Abrir();
    QVERIFY(x.AbrirArchivo(ruta));
    b.Elegir("P1");
    // F11 adds P2 with its default text, which the Yes row then saves.
    Pulsar(Qt::Key_F11);
    QVERIFY(b.Intro());
    b.dialogos.respuestas.enqueue(respuesta);
    // The Exit button asks as the close box and the main window do.
    b.Orden("Exit");
    QCOMPARE(b.Vistos("pregunta"), QStringList{T(419)});
    // EsquemasAbierto follows whether the window actually closed.
    QCOMPARE(b.v.EsquemasAbierto, !cerrada);
    if (cerrada)
        QTRY_VERIFY(!b.ordenes->Ventana());
    else
        QVERIFY(x.isVisible());
    QCOMPARE(b.entorno.Leer(QStringLiteral("Tema.Esq")),
             guardado ? Archivo({{"", "P1", "a"}, {"", "P2", "Principal"}}) : Archivo({{"", "P1", "a"}}));
}

void TstEsquemaVentana::ayudas()
{
    Banco b;
    frmMain &w = b.Abrir();
    // The four commands give one topic request, two contents calls and one index call in all.
    b.Orden("Informacion");
    Pulsar(Qt::Key_F1);
    b.Orden("mnuHelpSearch");
    b.Orden("Ayuda");
    QCOMPARE(b.temas, QList<int>{951});
    QCOMPARE(b.contenidos, 2);
    QCOMPARE(b.indices, 1);
    // The search box's own help button: topic 978.
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        d->findChild<QPushButton *>(QStringLiteral("CmdAyu"))->click();
        return int(QDialog::Rejected);
    });
    b.Orden("Buscar");
    QCOMPARE(b.temas, (QList<int>{951, 978}));
    b.Orden("Acerca");
    // The about window is also shown through the seam.
    QCOMPARE(b.Vistos("ventana").last(), QStringLiteral("FrmIni"));
    Q_UNUSED(w);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstEsquemaVentana)
#include "tst_esquemaventana.moc"
