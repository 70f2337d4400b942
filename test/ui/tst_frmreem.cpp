// The replace dialog and the explanation window taking part in a text search, driven by keys
// as the user presses them.
#include "busqueda.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmexp.h"
#include "frmreem.h"
#include "reemplazo.h"
#include "textolimitado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// Alt with an access key, as the user presses it. A button named so acts when its short
// animated press is over, so this waits for that.
bool Acceso(QWidget *ventana, Qt::Key tecla)
{
    // The buttons are collected once the key has been sent. qWaitFor then polls until none of them
    // is down, and it returns false if that takes too long, which the callers' QVERIFY reports.
    Pulsar(tecla, Qt::AltModifier);
    const auto botones = ventana->findChildren<QAbstractButton *>();
    return QTest::qWaitFor([&] {
        // A button that is still down has not finished its press. Its click, and any request the
        // click sends, has not happened yet.
        return std::none_of(botones.begin(), botones.end(), [](QAbstractButton *b) { return b->isDown(); });
    });
}

// A dialog under test and what it handed over.
struct BancoReem {
    // Declared before ventana, so it is built first. Members are built in the order they are
    // declared, and ventana's constructor gets dialogos and a callback that touches peticiones and
    // terminar.
    DialogosGuion dialogos;
    // Every request handed over, in order. Tests check its size to prove that a key press gave
    // exactly one request, or none.
    QList<PeticionReemplazo> peticiones;
    bool terminar = false; // what the caller answers: the dialog is done
    // Last member, so it is built after the callback's targets and destroyed before them.
    FrmReem ventana;

    explicit BancoReem(bool hayCuadro)
        : ventana(
              dialogos, hayCuadro,
              [this](const PeticionReemplazo &p) {
                  // Records the request, then answers with terminar. True is expected to close the
                  // dialog as Accepted; false is expected to keep it open.
                  peticiones.append(p);
                  return terminar;
              },
              nullptr)
    {
    }
    template <typename T> T *Control(const char *nombre) const
    {
        // findChild matches the object name and gives nullptr when no child of that type has it,
        // so a misspelt name fails where the test dereferences it.
        return ventana.findChild<T *>(QLatin1String(nombre));
    }
    QLineEdit *Caja(const char *nombre) const { return Control<QLineEdit>(nombre); }
    QPushButton *Boton(const char *nombre) const { return Control<QPushButton>(nombre); }
    QRadioButton *Opcion(const char *nombre) const { return Control<QRadioButton>(nombre); }
};

// The explanation's search from its start, as the text search opens the window.
EstadoBusqueda Busqueda(const QString &texto)
{
    // Question 7, field 6, from position 1. Positions count from 1: PosBusqueda 9 selects from
    // cursor index 8.
    EstadoBusqueda e;
    e.TextoBuscado = texto;
    e.PregBusqueda = 7;
    e.CampoBusqueda = 6;
    // The tests below see CampoBusqueda go from 6 to 7 once this field has no more matches.
    e.PosBusqueda = 1;
    e.BusquedaEnExplicacion = true;
    return e;
}

// "línea" at 9 and "LÍNEA" at 589 of a full explanation.
const QString kFinal = QStringLiteral(" LÍNEA final");

} // namespace

class TstFrmReem : public QObject {
    Q_OBJECT

private slots:
    void controles();
    void botonesSeHabilitanAlEscribir();
    void sinCuadroActivo();
    void peticiones_data();
    void peticiones();
    void comillasRechazadas_data();
    void comillasRechazadas();
    void ayudaYCancelar();
    void reemplazarEnTestGrande();

    void explicacionSeleccionaYSigue();
    void explicacionSinCoincidencia();
    void explicacionF3SoloConRepetir();
    void explicacionComillasImpidenCerrar();
};

void TstFrmReem::controles()
{
    BancoReem b(true);
    // The title is the product name.
    QCOMPARE(b.ventana.windowTitle(), NombreProducto());
    // Neither the minimise hint nor the maximise hint is set.
    QVERIFY(!(b.ventana.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(b.Control<QLabel>("lblBus")->text(), QStringLiteral("Buscar:"));
    QCOMPARE(b.Control<QLabel>("lblRee")->text(), QStringLiteral("Reemplazar con:"));
    QCOMPARE(b.Control<QGroupBox>("frmeOpc")->title(), QStringLiteral("Buscar en:"));
    QCOMPARE(b.Opcion("optcua")->text(), QStringLiteral("&Cuadro activo"));
    QCOMPARE(b.Opcion("optpre")->text(), QStringLiteral("&Pregunta actual"));
    QCOMPARE(b.Opcion("opttem")->text(), QStringLiteral("To&do el Test"));
    QCOMPARE(b.Control<QCheckBox>("chkMayMin")->text(), QStringLiteral("C&oincidir mayúsculas/minúsculas"));
    QCOMPARE(b.Boton("cmdRee")->text(), QStringLiteral("&Reemplazar"));
    QCOMPARE(b.Boton("cmdReeTod")->text(), QStringLiteral("Reemplazar &todo"));
    QCOMPARE(b.Boton("cmdCan")->text(), QStringLiteral("C&ancelar"));
    QCOMPARE(b.Boton("cmdAyu")->text(), QStringLiteral("A&yuda"));
    // cmdRee is the default button, so Enter in either box means Reemplazar, as the later tests
    // rely on.
    QVERIFY(b.Boton("cmdRee")->isDefault());
    // With a box available, its option starts chosen and enabled, and case matching starts off. So
    // a request made without Alt+O is CaseInsensitive.
    QVERIFY(b.Opcion("optcua")->isChecked() && b.Opcion("optcua")->isEnabled());
    QVERIFY(!b.Control<QCheckBox>("chkMayMin")->isChecked());
}

void TstFrmReem::botonesSeHabilitanAlEscribir()
{
    BancoReem b(true);
    QVERIFY(MostrarActiva(&b.ventana));
    // Focus opens on the search box, so Teclear types there without a click.
    QCOMPARE(QApplication::focusWidget(), b.Caja("txtBus"));
    QVERIFY(!b.Boton("cmdRee")->isEnabled() && !b.Boton("cmdReeTod")->isEnabled());
    // Enter does nothing while the default button is disabled.
    Pulsar(Qt::Key_Return);
    QVERIFY(b.ventana.isVisible() && b.peticiones.isEmpty());

    // At most 40 characters in either box.
    const QString largo = QStringLiteral("Confederacion Hidrografica del Ebro y del Duero");
    // The text is 47 characters long, so the box keeps only the first 40, ending in "y de".
    Teclear(largo);
    QCOMPARE(b.Caja("txtBus")->text(), largo.left(40));
    // The first typed character enables both buttons.
    QVERIFY(b.Boton("cmdRee")->isEnabled() && b.Boton("cmdReeTod")->isEnabled());
    Pulsar(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b.Caja("txtRee"));
    Teclear(largo);
    QCOMPARE(b.Caja("txtRee")->text(), largo.left(40));

    // Emptied again, the buttons stay; an empty search is not run.
    b.Caja("txtBus")->setFocus();
    // Ctrl+A then Backspace empties the box as a user would, so the buttons see real edits rather
    // than setText.
    Pulsar(Qt::Key_A, Qt::ControlModifier);
    Pulsar(Qt::Key_Backspace);
    QVERIFY(b.Caja("txtBus")->text().isEmpty());
    QVERIFY(b.Boton("cmdRee")->isEnabled() && b.Boton("cmdReeTod")->isEnabled());
    Pulsar(Qt::Key_Return);
    QVERIFY(Acceso(&b.ventana, Qt::Key_T));
    QVERIFY(b.peticiones.isEmpty());
    QVERIFY(b.ventana.isVisible());
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstFrmReem::sinCuadroActivo()
{
    BancoReem b(false);
    QVERIFY(MostrarActiva(&b.ventana));
    QVERIFY(!b.Opcion("optcua")->isEnabled());
    // With no box, the question option is chosen at the start instead.
    QVERIFY(b.Opcion("optpre")->isChecked());
    // Its access key cannot pick it either.
    QVERIFY(Acceso(&b.ventana, Qt::Key_C));
    QVERIFY(b.Opcion("optpre")->isChecked());
    b.Caja("txtBus")->setFocus();
    Teclear(QStringLiteral("Ebro"));
    // Enter sends the search with the scope chosen at the start.
    Pulsar(Qt::Key_Return);
    QCOMPARE(b.peticiones.size(), 1);
    QCOMPARE(int(b.peticiones[0].ambito), int(PeticionReemplazo::Pregunta));
}

void TstFrmReem::peticiones_data()
{
    QTest::addColumn<int>("opcion");      // access key of the option, 0 for none
    QTest::addColumn<bool>("mayusculas"); // Alt+O
    QTest::addColumn<int>("boton");       // Alt+T, or Enter for the default button
    QTest::addColumn<bool>("terminar");
    QTest::addColumn<int>("ambito");
    QTest::addColumn<bool>("todo");

    // Nothing picked and Enter: the box scope, first match only.
    QTest::newRow("cuadro, primera") << 0 << false << int(Qt::Key_Return) << false
                                     << int(PeticionReemplazo::Cuadro) << false;
    QTest::newRow("pregunta, todas, con mayúsculas")
        << int(Qt::Key_P) << true << int(Qt::Key_T) << false << int(PeticionReemplazo::Pregunta) << true;
    QTest::newRow("test, todas") << int(Qt::Key_D) << false << int(Qt::Key_T) << true
                                 << int(PeticionReemplazo::Test) << true;
    QTest::newRow("test, primera, con mayúsculas")
        << int(Qt::Key_D) << true << int(Qt::Key_Return) << true << int(PeticionReemplazo::Test) << false;
    // The test presses Alt+P before Alt+C in this row, so the box option must be chosen again
    // after leaving it.
    QTest::newRow("cuadro de nuevo tras la pregunta")
        << int(Qt::Key_C) << false << int(Qt::Key_T) << false << int(PeticionReemplazo::Cuadro) << true;
}

void TstFrmReem::peticiones()
{
    QFETCH(int, opcion);
    QFETCH(bool, mayusculas);
    QFETCH(int, boton);
    QFETCH(bool, terminar);
    QFETCH(int, ambito);
    QFETCH(bool, todo);
    BancoReem b(true);
    // Set before showing, because the callback reads it on each request.
    b.terminar = terminar;
    QVERIFY(MostrarActiva(&b.ventana));
    // The replacement keeps its trailing blank, and the request must carry it unchanged.
    Teclear(QStringLiteral("rio Ebro"));
    Pulsar(Qt::Key_Tab);
    Teclear(QStringLiteral("Duero "));
    // Only for the Alt+C row: move to the question first, so Alt+C has to switch back.
    if (opcion == Qt::Key_C)
        QVERIFY(Acceso(&b.ventana, Qt::Key_P));
    if (opcion)
        QVERIFY(Acceso(&b.ventana, Qt::Key(opcion)));
    if (mayusculas)
        QVERIFY(Acceso(&b.ventana, Qt::Key_O));
    if (boton == Qt::Key_Return)
        Pulsar(Qt::Key_Return);
    else
        QVERIFY(Acceso(&b.ventana, Qt::Key(boton)));

    // One press, one request, whatever the scope.
    QCOMPARE(b.peticiones.size(), 1);
    const PeticionReemplazo &p = b.peticiones[0];
    QCOMPARE(int(p.ambito), ambito);
    QCOMPARE(p.opciones.buscado, QStringLiteral("rio Ebro"));
    QCOMPARE(p.opciones.nuevo, QStringLiteral("Duero "));
    QCOMPARE(p.opciones.todo, todo);
    // Alt+O ticks chkMayMin, which turns into CaseSensitive.
    QCOMPARE(p.opciones.mayusculas, mayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // After the whole Test the dialog is done; after a box or the question it stays for more.
    if (terminar) {
        QTRY_VERIFY(!b.ventana.isVisible());
        QCOMPARE(b.ventana.result(), int(QDialog::Accepted));
    } else {
        QVERIFY(b.ventana.isVisible());
        // The dialog that stayed open takes a second go: Alt+T sends a second request with the
        // same text.
        QVERIFY(Acceso(&b.ventana, Qt::Key_T));
        QCOMPARE(b.peticiones.size(), 2);
    }
    // No row shows any message.
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstFrmReem::comillasRechazadas_data()
{
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<QString>("nuevo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("boton");
    // caja names the box expected to get the focus back. When both boxes hold quotes, it is the
    // search box.
    QTest::newRow("en la búsqueda") << QStringLiteral("dijo \"no\"") << QStringLiteral("nada")
                                    << QStringLiteral("txtBus") << int(Qt::Key_Return);
    QTest::newRow("en el reemplazo") << QStringLiteral("dijo") << QStringLiteral("\"si\"")
                                     << QStringLiteral("txtRee") << int(Qt::Key_T);
    QTest::newRow("en las dos") << QStringLiteral("\"a\"") << QStringLiteral("\"b\"")
                                << QStringLiteral("txtBus") << int(Qt::Key_T);
}

void TstFrmReem::comillasRechazadas()
{
    QFETCH(QString, buscado);
    QFETCH(QString, nuevo);
    QFETCH(QString, caja);
    QFETCH(int, boton);
    BancoReem b(true);
    // With terminar true, any request that got through would close the window. Staying visible
    // proves none was sent.
    b.terminar = true;
    QVERIFY(MostrarActiva(&b.ventana));
    Teclear(buscado);
    Pulsar(Qt::Key_Tab);
    Teclear(nuevo);
    // Alt+D chooses the whole Test.
    QVERIFY(Acceso(&b.ventana, Qt::Key_D));
    if (boton == Qt::Key_Return)
        Pulsar(Qt::Key_Return);
    else
        QVERIFY(Acceso(&b.ventana, Qt::Key(boton)));
    // Exactly one message, catalogue text 153, and no request.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(153)});
    QVERIFY(b.peticiones.isEmpty());
    QVERIFY(b.ventana.isVisible());
    // The object names are ASCII, so toLatin1 gives the name Control expects.
    QCOMPARE(QApplication::focusWidget(), b.Caja(caja.toLatin1().constData()));

    // Mended, it goes ahead.
    b.Caja("txtBus")->setText(QStringLiteral("dijo"));
    // Single quotes pass where double quotes do not.
    b.Caja("txtRee")->setText(QStringLiteral("'si'"));
    QVERIFY(Acceso(&b.ventana, Qt::Key_T));
    QCOMPARE(b.peticiones.size(), 1);
    // The accepted request closes the dialog, since the callback answers true.
    QTRY_VERIFY(!b.ventana.isVisible());
}

void TstFrmReem::ayudaYCancelar()
{
    BancoReem b(true);
    // The spy is attached before showing, so no emission is missed.
    QSignalSpy ayuda(&b.ventana, &FrmReem::PedirAyuda);
    QVERIFY(MostrarActiva(&b.ventana));
    Teclear(QStringLiteral("Ebro"));
    // Ayuda emits PedirAyuda once, with 43 as its argument, and sends no request.
    QVERIFY(Acceso(&b.ventana, Qt::Key_Y));
    QCOMPARE(ayuda.size(), 1);
    QCOMPARE(ayuda.at(0).at(0).toInt(), 43);
    // After help, focus is back on the search box.
    QCOMPARE(QApplication::focusWidget(), b.Caja("txtBus"));
    Pulsar(Qt::Key_Escape);
    QTRY_VERIFY(!b.ventana.isVisible());
    // Escape rejects the dialog even with text in the search box, and hands over nothing.
    QCOMPARE(b.ventana.result(), int(QDialog::Rejected));
    QVERIFY(b.peticiones.isEmpty());
}

void TstFrmReem::reemplazarEnTestGrande()
{
    // A full Test of full explanations, question 125 on screen: what the dialog hands over
    // changes every question text; the explanations, already full, are left and named.
    EntornoPrueba entorno;
    // 250 questions. Each question text ends in " del Ebro", and each explanation is filled by
    // CampoLleno with " Ebro".
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= 250; ++k) {
        RegPregunta r = EntornoPrueba::Pregunta(k);
        r.Pregunta += QStringLiteral(" del Ebro");
        r.Explicacion = CampoLleno(QStringLiteral(" Ebro"));
        preguntas.append(r);
    }
    entorno.CrearTest(QStringLiteral("Rios de la Peninsula Iberica.prg"), preguntas);
    const QString ruta = entorno.Ruta(QStringLiteral("Rios de la Peninsula Iberica.prg"));
    // Index 124 is question 125, the one on screen. The lambda captures pantalla by reference, so
    // the changes ReemplazarEnTest makes to it are read after the dialog closes.
    CamposPregunta pantalla = CamposDe(preguntas[124]);
    std::optional<ResultadoReemplazoTest> resultado;

    DialogosGuion dialogos;
    FrmReem f(
        dialogos, true,
        [&](const PeticionReemplazo &p) {
            // Only the whole-Test scope reaches ReemplazarEnTest. Any other scope answers false
            // and leaves the dialog open.
            if (p.ambito != PeticionReemplazo::Test)
                return false;
            resultado = ReemplazarEnTest(ruta, 125, pantalla, p.opciones);
            return true;
        },
        nullptr);
    QVERIFY(MostrarActiva(&f));
    // Upper case with case matching left off still matches "Ebro".
    Teclear(QStringLiteral("EBRO"));
    Pulsar(Qt::Key_Tab);
    Teclear(QStringLiteral("Guadalquivir"));
    QVERIFY(Acceso(&f, Qt::Key_D));
    QVERIFY(Acceso(&f, Qt::Key_T));
    QTRY_VERIFY(!f.isVisible());

    QVERIFY(resultado && resultado->error == 0 && resultado->reemplazado && resultado->pantallaCambiada);
    // All 250 questions are listed, first 1 and last 250: every full explanation, numbered from 1.
    QCOMPARE(resultado->largas.size(), 250);
    QCOMPARE(resultado->largas.first(), 1);
    QCOMPARE(resultado->largas.last(), 250);
    QCOMPARE(pantalla[0], QStringLiteral("Pregunta 125 del Guadalquivir"));
    QCOMPARE(pantalla[5], CampoLleno(QStringLiteral(" Ebro")));
    const QByteArray datos = entorno.Leer(QStringLiteral("Rios de la Peninsula Iberica.prg"));
    // The file length is unchanged: exactly 250 fixed-length records.
    QCOMPARE(datos.size(), qsizetype(250) * RegPregunta::LongRegistro);
    // Both ends and both neighbours of the question on screen hold the new question text, with
    // every other field as it was created.
    for (int k : {1, 124, 126, 250}) {
        RegPregunta esperada = preguntas[k - 1];
        esperada.Pregunta.replace(QStringLiteral("Ebro"), QStringLiteral("Guadalquivir"));
        QVERIFY2(datos.mid((k - 1) * RegPregunta::LongRegistro, RegPregunta::LongRegistro) ==
                     esperada.ABytes(),
                 qPrintable(QStringLiteral("pregunta %1").arg(k)));
    }
    // Record 125, at offset 124 records, still holds its original bytes. The change to that
    // question is only in pantalla.
    QCOMPARE(datos.mid(124 * RegPregunta::LongRegistro, RegPregunta::LongRegistro), preguntas[124].ABytes());
}

void TstFrmReem::explicacionSeleccionaYSigue()
{
    DialogosGuion dialogos;
    EntornoPrueba entorno;
    // A full-length field that ends in kFinal.
    const QString texto = CampoLleno(kFinal);
    FrmExp f(dialogos, entorno.Carpeta(), texto, false, QFont(), Qt::black, nullptr);
    EstadoBusqueda e = Busqueda(QStringLiteral("línea"));
    // BuscarAlAbrir searches before the window is shown and returns true when there is a match.
    // The lambda answers whether the repeat command is available.
    QVERIFY(f.BuscarAlAbrir(e, [] { return true; }));
    // PosBusqueda 9 is the first match counted from 1. The selection starts at index 8 and covers
    // its five letters.
    QCOMPARE(e.PosBusqueda, 9);
    QCOMPARE(f.Caja()->textCursor().selectionStart(), 8);
    QCOMPARE(f.Caja()->textCursor().selectedText(), QStringLiteral("línea"));
    QVERIFY(MostrarActiva(&f));
    QCOMPARE(QApplication::focusWidget(), f.Caja());

    // The search ignores case, so the next match after 9 is "LÍNEA" at 589.
    Pulsar(Qt::Key_F3);
    QCOMPARE(e.PosBusqueda, 589);
    QCOMPARE(f.Caja()->textCursor().selectedText(), QStringLiteral("LÍNEA"));
    QVERIFY(f.isVisible());
    // Still inside the explanation: no request to go on, and the field stays at 6.
    QVERIFY(!e.SeguirBusqueda);
    QCOMPARE(e.CampoBusqueda, 6);

    // No more: the search is to go on with the next question and the window closes.
    Pulsar(Qt::Key_F3);
    // No match after 589: the field moves to 7 and SeguirBusqueda is set, while PregBusqueda stays
    // 7. The caller carries on from there.
    QCOMPARE(e.CampoBusqueda, 7);
    QVERIFY(e.SeguirBusqueda);
    QTRY_VERIFY(!f.isVisible());
    QCOMPARE(f.Texto(), texto);
    QCOMPARE(e.PregBusqueda, 7);
    QVERIFY(dialogos.vistos.isEmpty());
}

void TstFrmReem::explicacionSinCoincidencia()
{
    DialogosGuion dialogos;
    EntornoPrueba entorno;
    FrmExp f(dialogos, entorno.Carpeta(), CampoLleno(kFinal), false, QFont(), Qt::black, nullptr);
    // From one past the last match there is none: the window is not to be shown.
    EstadoBusqueda e = Busqueda(QStringLiteral("línea"));
    // 590 is one past the start of the last match, at 589.
    e.PosBusqueda = 590;
    QVERIFY(!f.BuscarAlAbrir(e, [] { return true; }));
    // With no match, PosBusqueda is reset to 0, the field stays 6 and nothing asks to go on. The
    // false return tells the caller not to show the window.
    QCOMPARE(e.PosBusqueda, 0);
    QVERIFY(!e.SeguirBusqueda);
    QCOMPARE(e.CampoBusqueda, 6);
}

void TstFrmReem::explicacionF3SoloConRepetir()
{
    DialogosGuion dialogos;
    EntornoPrueba entorno;
    FrmExp f(dialogos, entorno.Carpeta(), CampoLleno(kFinal), false, QFont(), Qt::black, nullptr);
    EstadoBusqueda e = Busqueda(QStringLiteral("línea"));
    // The lambda reads repetir on each F3, so changing it later takes effect.
    bool repetir = false;
    QVERIFY(f.BuscarAlAbrir(e, [&] { return repetir; }));
    QVERIFY(MostrarActiva(&f));
    // With repetir false, F3 does nothing: the position stays at the first match, 9, and the
    // window stays open.
    Pulsar(Qt::Key_F3);
    QCOMPARE(e.PosBusqueda, 9);
    QVERIFY(f.isVisible());
    // The same key from the button, once the repeat command is available again.
    repetir = true;
    // Focus on CmdSalir shows that F3 works from any control in the window.
    f.findChild<QPushButton *>(QStringLiteral("CmdSalir"))->setFocus();
    Pulsar(Qt::Key_F3);
    QCOMPARE(e.PosBusqueda, 589);

    // A window opened without a search has no use for F3.
    FrmExp normal(dialogos, entorno.Carpeta(), CampoLleno(kFinal), false, QFont(), Qt::black, nullptr);
    // This window had no BuscarAlAbrir, so F3 neither closes it nor touches its text.
    QVERIFY(MostrarActiva(&normal));
    Pulsar(Qt::Key_F3);
    QVERIFY(normal.isVisible());
    QCOMPARE(normal.Texto(), CampoLleno(kFinal));
}

void TstFrmReem::explicacionComillasImpidenCerrar()
{
    DialogosGuion dialogos;
    EntornoPrueba entorno;
    FrmExp f(dialogos, entorno.Carpeta(), CampoLleno(kFinal), false, QFont(), Qt::black, nullptr);
    EstadoBusqueda e = Busqueda(QStringLiteral("final"));
    QVERIFY(f.BuscarAlAbrir(e, [] { return true; }));
    // "final" starts at 595: "LÍNEA" at 589, plus its five letters and one blank, is 589 + 6.
    QCOMPARE(e.PosBusqueda, 595);
    QVERIFY(MostrarActiva(&f));
    // Typing takes the place of the selected match.
    Teclear(QStringLiteral("\""));
    // The quote now replaces the selected "final". F3 shows message 153 and keeps the window open,
    // although the search state has already moved to field 7 with SeguirBusqueda set.
    Pulsar(Qt::Key_F3);
    QCOMPARE(dialogos.Mensajes(), QStringList{CargarTexto(153)});
    QVERIFY(e.SeguirBusqueda);
    QCOMPARE(e.CampoBusqueda, 7);
    QVERIFY(f.isVisible());

    // Backspace removes the quote, so neither the quote nor "final" is left.
    Pulsar(Qt::Key_Backspace);
    Pulsar(Qt::Key_F3);
    QTRY_VERIFY(!f.isVisible());
    QString sinFinal = CampoLleno(kFinal);
    // "final" was the last five characters, so chop(5) gives the text the window should keep.
    sinFinal.chop(5);
    QCOMPARE(f.Texto(), sinFinal);
}

QTEST_MAIN(TstFrmReem)
#include "tst_frmreem.moc"
