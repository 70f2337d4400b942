// The main window: start-up state, menus and toolbar, and whole practice runs played
// through the dialog seam.
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmcuates.h"
#include "frmexp.h"
#include "frmpr.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace {

// The main-window fixture. Its helpers find children of the shown window by object name.
struct Banco : BancoVentana {
    // A data folder with nothing in it: start-up must cope.
    Banco() : BancoVentana(false) {}

    template <class T> T *Hijo(const char *nombre)
    {
        return ventana->findChild<T *>(QString::fromLatin1(nombre));
    }
    // The four answer buttons are named cmdabcd_0 to cmdabcd_3, for A to D.
    QPushButton *Boton(int i) { return Hijo<QPushButton>(QStringLiteral("cmdabcd_%1").arg(i).toLatin1().constData()); }
    QString Caja(const char *nombre) { return Hijo<TextoLimitado>(nombre)->toPlainText(); }
    // The button's "color" property holds the state shown: green before an answer, blue for the
    // right one, red for the one wrongly chosen.
    QColor Color(int i) { return Boton(i)->property("color").value<QColor>(); }

    void ElegirEnSelector(const QString &mostrado) { dialogos.ElegirEnSelector(mostrado); }
};

// The wrong-answer message: text 5, a space and the letter of the right answer. A wrong click
// beside a right C gives Fallo('C').
QString Fallo(char letra)
{
    return CargarTexto(5) + QLatin1Char(' ') + QLatin1Char(letra);
}

}  // namespace

class TstFrmPr : public QObject {
    Q_OBJECT
private slots:
    void arranque_menusYBarra();
    void arranque_leyendaModoAlumno();
    void practica_completa();
    void practica_teclas();
    void practica_salirAMitad();
    void practica_explicacionSoloLectura();
    void practica_testVacioYDesaparecido();
    void practica_sinSonido();
    void selector_vacio_data();
    void selector_vacio();
    void apariencia_configuracionOriginal();
    void salir_guardaConfiguracion();
};

void TstFrmPr::arranque_menusYBarra()
{
    Banco b;
    FrmPr &w = b.Abrir();
    QCOMPARE(w.windowTitle(), QStringLiteral("Sabelotín Test y Vovurizi"));
    // State 0 is idle, with no practice run.
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(w.LineaEstado(), CargarTexto(351));

    // Menu bar: captions in order, with separators where the program always had them.
    QStringList barra;
    for (QAction *a : w.menuBar()->actions())
        barra << a->text();
    QCOMPARE(barra, QStringList({QStringLiteral("&Test"), QStringLiteral("&Edición"), QStringLiteral("E&xamen"),
                                 QStringLiteral("E&squemas"), QStringLiteral("&Herramientas"),
                                 QStringLiteral("&Opciones"), QStringLiteral("&Ayuda")}));
    // A menu's layout as object names joined by spaces, with "-" per separator, so a whole menu is
    // compared in one string.
    auto forma = [&](const char *menu) {
        QStringList l;
        for (QAction *a : w.Accion(QString::fromLatin1(menu))->menu()->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return l.join(QLatin1Char(' '));
    };
    QCOMPARE(forma("MenTestn"), QStringLiteral("MenSes - MenConSes MenRepFal - MenHis - MenCT MenModPre MenEli - "
                                              "MenGenFal - MenCopPre MenMovPre - MenImpTem MenImpPre MenImpCorr "
                                              "MenImpExa - menAjuImp - mens"));
    QCOMPARE(forma("MenEdn"), QStringLiteral("MenEdnDes - MenEdnCia MenEdnCor MenEdnPar MenEdnEar - MenEdnStd - "
                                            "MenBusTex MenRepBus MenRee - MenSalPre MenSupPreEnEdi MenIns"));
    QCOMPARE(forma("menexamenes"), QStringLiteral("menexa MenOpcExa - MenHisExa MenAnuPre MenRegExa - MenUsuSup"));
    QCOMPARE(forma("MenHerram"), QStringLiteral("MenAge - mencalend MenCalIni - MenExpDoc MenExpPre MenExpSolPR "
                                               "MenExpExa MenExpMoodle MenImpMoodle - MenAbrDoc MenSelDoc - MenCopTot MenCopPar MenCarBac - "
                                               "MenRes - MenConv"));
    QCOMPARE(forma("MenOpcion"), QStringLiteral("MenVerOrt - MenMac - mencal MenIva - MenCol MenFon MenConIni MenAtajos - "
                                               "MenDesSon"));
    QCOMPARE(forma("MenHlp"), QStringLiteral("Mencon MenBus - MenSob"));

    // Caption and shortcut for each action. An empty atajo means no shortcut, which QKeySequence
    // prints as an empty string.
    const struct {
        const char *nombre;
        const char *texto;
        const char *atajo;
    } items[] = {
        {"MenSes", "&Test...", "Ctrl+T"},
        {"MenConSes", "&Continuar Test...", ""},
        {"MenRepFal", "&Repetir preguntas falladas...", "Ctrl+R"},
        {"MenHis", "&Estadística...", ""},
        {"MenCT", "Crear &nuevo Test...", "Ctrl+N"},
        {"MenGenFal", "&Generar respuestas falsas...", ""},
        {"MenCopPre", "Co&piar preguntas entre Test...", ""},
        {"MenMovPre", "&Mover preguntas entre Test...", ""},
        {"mens", "&Salir", "Ctrl+S"},
        {"MenEdnDes", "&Deshacer", "Alt+Backspace"},
        {"MenEdnCia", "&Copiar", "Ctrl+Ins"},
        {"MenEdnEar", "&Eliminar", "Del"},
        {"MenBusTex", "&Buscar...", "Ctrl+B"},
        {"MenRepBus", "&Repetir", "F3"},
        {"MenRee", "Reempla&zar...", "Ctrl+Z"},
        {"MenIns", "&Insertar pregunta", "F6"},
        {"menexa", "E&xamen...", "Ctrl+X"},
        {"MenOpcExa", "&Configurar examen...", "Ctrl+C"},
        {"MenUsuSup", "&Modo profesor...", ""},
        {"Menesq", "&Editor de Vovurizi...", "Ctrl+E"},
        {"MenAbrDoc", "&Abrir DOC exportado...", "Ctrl+A"},
        {"MenCopPar", "Bac&kup parcial de Test...", "Ctrl+K"},
        {"MenVerOrt", "&Verificar ortografía...", "Ctrl+V"},
        {"mencal", "Ca&lculadora...", "Ctrl+L"},
        {"MenConIni", "C&onfiguración original", "Ctrl+O"},
        {"Mencon", "&Contenido", "F1"},
        {"MenSob", "Ac&erca de...", ""},
    };
    for (const auto &it : items) {
        QAction *a = w.Accion(QString::fromLatin1(it.nombre));
        // Names the missing action before it is dereferenced.
        QVERIFY2(a, it.nombre);
        QCOMPARE(a->text(), QString::fromUtf8(it.texto));
        QCOMPARE(a->shortcut().toString(), QString::fromLatin1(it.atajo));
    }

    // Teacher mode at start: Test management on, editing aids off until a Test is edited.
    for (const char *n : {"MenEdn", "Menesquemas", "MenHerram", "MenOpcion", "MenSes", "MenCT", "MenEli",
                          "MenOpcExa", "MenGenFal", "MenHisExa", "mens", "Mencon"})
        QVERIFY2(w.Accion(QString::fromLatin1(n))->isEnabled(), n);
    // Editing aids start disabled.
    for (const char *n : {"MenEdnDes", "MenEdnCia", "MenEdnEar", "MenBusTex", "MenSalPre", "MenIns", "MenVerOrt"})
        QVERIFY2(!w.Accion(QString::fromLatin1(n))->isEnabled(), n);
    QVERIFY(!w.Accion(QStringLiteral("MenDesSon"))->isChecked());
    QVERIFY(!w.Accion(QStringLiteral("MenCalIni"))->isChecked());

    // Toolbar: 29 positions, separators included, with the program's tooltips naming the keys.
    auto *barraHerr = b.Hijo<QToolBar>("tlbpr");
    QStringList claves;
    for (QAction *a : barraHerr->actions())
        claves << (a->isSeparator() ? QStringLiteral("|") : a->objectName() + QLatin1Char('=') + a->toolTip());
    QCOMPARE(claves.join(QLatin1Char(' ')),
             QStringLiteral("| salir=Salir (Ctrl+S) | nuevo=Nuevo (Ctrl+N) editar=Editar (Ctrl+D) borrar=Borrar | "
                            "imprimir=Imprimir Test (Ctrl+I) | test=&Test (Ctrl+T) continuar=Continuar repetir=Repetir (Ctrl+R) | "
                            "examen=Examen (Ctrl+X) configurar=Configurar (Ctrl+C) | esquemas=Vovurizi (Ctrl+E) | "
                            "exportar=Exportar Test  abrir_ex=Abrir exportado (Ctrl+A) seleccionar=Seleccionar procesador | "
                            "mover=Mover | calendario=Calendario y Diario agenda=Agenda (Ctrl+G) | ayuda=Ayuda (F1) "
                            "acerca=Acerca de"));
    // Separators included, every toolbar action starts enabled, and every non-separator has an
    // icon.
    for (QAction *a : barraHerr->actions()) {
        QVERIFY(a->isEnabled());
        if (!a->isSeparator())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
    }
}

void TstFrmPr::arranque_leyendaModoAlumno()
{
    Banco b;
    FrmPr &w = b.Abrir();
    QAction *modo = w.Accion(QStringLiteral("MenUsuSup"));
    QCOMPARE(modo->text(), CargarTexto(431));
    QMenu *examen = w.Accion(QStringLiteral("menexamenes"))->menu();
    // Emitting aboutToShow by hand changes the caption from text 431 to 430, as opening the Exam
    // menu would.
    QMetaObject::invokeMethod(examen, "aboutToShow");
    QCOMPARE(modo->text(), CargarTexto(430));
}

void TstFrmPr::practica_completa()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), {EntornoPrueba::Pregunta(1), EntornoPrueba::Pregunta(2),
                                                      EntornoPrueba::Pregunta(3)});
    FrmPr &w = b.Abrir();
    // Three draws, one per question, as the comment gives: the right answer under A, then C, then
    // D.
    b.azar.valores = QQueue<double>(QList<double>{0.0, 0.5, 0.99});   // right answer under A, then C, then D
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();

    QCOMPARE(w.Estado(), 1);
    QCOMPARE(b.v.TestActual, QStringLiteral("Mini.prg"));
    QCOMPARE(b.v.UltimoTest, QStringLiteral("Mini.prg"));
    QVERIFY(b.Hijo<QToolBar>("tlbpr")->isHidden());
    QVERIFY(!w.Accion(QStringLiteral("MenTestn"))->isEnabled());
    QVERIFY(w.Accion(QStringLiteral("MenOpcion"))->isEnabled());
    // Spaces in the status line are part of the expected format.
    QCOMPARE(w.LineaEstado(), QStringLiteral("Test    Test: Mini   Nº pregunta en el Test:1 de 3"));
    QCOMPARE(b.Caja("TxbPe"), QStringLiteral("Pregunta 1"));
    QCOMPARE(b.Caja("TxbRe_0"), QStringLiteral("Verdadera 1"));
    QCOMPARE(b.Caja("TxbRe_1"), QStringLiteral("Falsa uno 1"));
    QCOMPARE(b.Caja("TxbRe_3"), QStringLiteral("Falsa tres 1"));
    QVERIFY(b.Hijo<QPushButton>("CmdSiguienteP")->isHidden());
    QVERIFY(b.Hijo<QPushButton>("cmdExp")->isHidden());
    QCOMPARE(b.Color(0), QColor(Qt::green));

    // Right: A turns blue only.
    b.Boton(0)->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(4)});
    QCOMPARE(b.Color(0), QColor(Qt::blue));
    QCOMPARE(b.Color(1), QColor(Qt::green));
    QVERIFY(!b.Hijo<QPushButton>("CmdSiguienteP")->isHidden());
    QVERIFY(!b.Hijo<QPushButton>("cmdExp")->isHidden());
    QCOMPARE(b.v.NumContestadas, 1);

    // A second click after answering changes nothing.
    b.Boton(2)->click();
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    QCOMPARE(b.Color(2), QColor(Qt::green));
    QCOMPARE(b.v.NumContestadas, 1);

    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    QCOMPARE(b.Color(0), QColor(Qt::green));
    QCOMPARE(b.Caja("TxbPe"), QStringLiteral("Pregunta 2"));
    QCOMPARE(b.Caja("TxbRe_0"), QStringLiteral("Falsa uno 2"));
    QCOMPARE(b.Caja("TxbRe_1"), QStringLiteral("Falsa tres 2"));
    QCOMPARE(b.Caja("TxbRe_2"), QStringLiteral("Verdadera 2"));
    QCOMPARE(b.Caja("TxbRe_3"), QStringLiteral("Falsa dos 2"));

    // Wrong: B red beside C blue; the failure is listed counted from 0.
    b.dialogos.Limpiar();
    b.Boton(1)->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{Fallo('C')});
    QCOMPARE(b.Color(1), QColor(Qt::red));
    QCOMPARE(b.Color(2), QColor(Qt::blue));
    QCOMPARE(b.v.NumFalladas, 1);
    // Question 2 is stored as index 1.
    QCOMPARE(b.v.Falladas, std::vector<int>{1});

    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    QCOMPARE(b.Caja("TxbRe_3"), QStringLiteral("Verdadera 3"));
    // On question 3 the right answer is under D, so A is wrong and index 2 is added.
    b.Boton(0)->click();
    QCOMPARE(b.v.Falladas, (std::vector<int>{1, 2}));
    QCOMPARE(b.v.NumContestadas, 3);

    // After the last question Siguiente ends the Test.
    b.dialogos.Limpiar();
    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    // 1 right and 2 wrong of 3: 1/3 = 33.3 % shows as 33 %.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(14) + QStringLiteral("\rAciertos: 1  Fallos: 2  (33 %)")});
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(b.v.NumPregActual, 0);
    QCOMPARE(w.LineaEstado(), CargarTexto(351));
    QVERIFY(!b.Hijo<QToolBar>("tlbpr")->isHidden());
    QVERIFY(b.Hijo<TextoLimitado>("TxbPe")->isHidden());
    QVERIFY(w.Accion(QStringLiteral("MenTestn"))->isEnabled());
    // Three questions, and the fixed source's siembras count ends at 3.
    QCOMPARE(b.azar.siembras, 3);
}

void TstFrmPr::practica_teclas()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), {EntornoPrueba::Pregunta(1), EntornoPrueba::Pregunta(2),
                                                      EntornoPrueba::Pregunta(3)});
    FrmPr &w = b.Abrir();
    // 0.3 puts the right answer under B on all three questions.
    b.azar.valores = QQueue<double>(QList<double>{0.3, 0.3, 0.3});   // right answer under B each time
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();

    // The letter answers whatever shift key is held.
    Pulsar(Qt::Key_B, Qt::ShiftModifier);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(4)});
    QCOMPARE(b.Color(1), QColor(Qt::blue));

    // Page Down acts as Siguiente only while that button shows.
    Pulsar(Qt::Key_PageDown);
    QCOMPARE(b.v.NumPregActual, 2);
    // Keypad 4 answers D; the digit row does not.
    Pulsar(Qt::Key_4);
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    Pulsar(Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(b.dialogos.Mensajes().last(), Fallo('B'));
    QCOMPARE(b.Color(3), QColor(Qt::red));

    // Keypad + is Siguiente; plain + is not.
    Pulsar(Qt::Key_Plus);
    QCOMPARE(b.v.NumPregActual, 2);
    Pulsar(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(b.v.NumPregActual, 3);
    // Page Down does nothing while Siguiente is hidden.
    Pulsar(Qt::Key_PageDown);
    QCOMPARE(b.v.NumPregActual, 3);

    // Ctrl+C copies; it does not answer.
    Pulsar(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(b.dialogos.Mensajes().size(), 2);
    // Alt+C answers C, although Alt with a letter also opens menus.
    Pulsar(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(b.dialogos.Mensajes().size(), 3);
    QCOMPARE(b.Color(1), QColor(Qt::blue));
    QCOMPARE(b.Color(2), QColor(Qt::red));

    // Esc is Salir.
    Pulsar(Qt::Key_Escape);
    QCOMPARE(w.Estado(), 0);
}

void TstFrmPr::practica_salirAMitad()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), {EntornoPrueba::Pregunta(1), EntornoPrueba::Pregunta(2)});
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    b.Boton(0)->click();
    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    b.Hijo<QPushButton>("CmdSalir")->click();
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(b.v.NumContestadas, 1);
    // Leaving keeps the counters: one answered, and question 2 still current.
    QCOMPARE(b.v.NumPregActual, 2);
    QVERIFY(w.isVisible());   // Salir ends the run, not the program

    // Cancelling the chooser starts nothing.
    w.MenSes();
    QCOMPARE(w.Estado(), 0);
    QVERIFY(b.v.TestActual.isEmpty());
}

void TstFrmPr::practica_explicacionSoloLectura()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), {EntornoPrueba::Pregunta(7)});
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    b.Boton(0)->click();
    QString visto;
    bool soloLectura = false;
    QString titulo;
    // The script accepts only if Ctrl+1 left the text unchanged; any other outcome returns -1.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *exp = qobject_cast<FrmExp *>(d);
        if (!exp)
            return -1;
        visto = exp->Texto();
        soloLectura = exp->Caja()->isReadOnly();
        titulo = exp->windowTitle();
        // A macro key in a read-only box inserts nothing.
        QTest::keyClick(exp->Caja(), Qt::Key_1, Qt::ControlModifier);
        return exp->Texto() == visto ? int(QDialog::Accepted) : -1;
    });
    // Alt+X is the button's access key, though the switched-off Exam menu has it too.
    Pulsar(Qt::Key_X, Qt::AltModifier);
    QCOMPARE(visto, QStringLiteral("Explicación 7"));
    QVERIFY(soloLectura);
    QCOMPARE(titulo, QStringLiteral("Sabelotín Test y Vovurizi Explicación"));
    QCOMPARE(b.v.ExplicacionActual, QStringLiteral("Explicación 7"));
}

void TstFrmPr::practica_testVacioYDesaparecido()
{
    Banco b;
    // An empty .prg is a Test with no questions. Starting it shows text 14, and nothing is
    // answered.
    b.entorno.Escribir(QStringLiteral("Vacio.prg"), QByteArray());
    b.entorno.CrearTest(QStringLiteral("Dos.prg"), {EntornoPrueba::Pregunta(1), EntornoPrueba::Pregunta(2)});
    FrmPr &w = b.Abrir();

    b.ElegirEnSelector(QStringLiteral("Vacio"));
    w.MenSes();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(14)});
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(b.v.NumContestadas, 0);

    // Removed by another program while it is practised: told, back to idle, not re-created.
    b.dialogos.Limpiar();
    b.ElegirEnSelector(QStringLiteral("Dos"));
    w.MenSes();
    b.Boton(0)->click();
    // Removed after the first answer, so the next Siguiente is what finds it gone.
    QVERIFY(QFile::remove(b.entorno.Ruta(QStringLiteral("Dos.prg"))));
    b.dialogos.Limpiar();
    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(33) + QStringLiteral(" Dos.prg")});
    QCOMPARE(w.Estado(), 0);
    // The file is not re-created, and the program goes on.
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Dos.prg"))));
    QVERIFY(!b.dialogos.terminado);
}

void TstFrmPr::practica_sinSonido()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), {EntornoPrueba::Pregunta(1), EntornoPrueba::Pregunta(2)});
    FrmPr &w = b.Abrir();
    // 0.0 puts the right answer under A on both questions.
    b.azar.valores = QQueue<double>(QList<double>{0.0, 0.0});
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenSes();
    // B is wrong here, so the last sound asked for ends in Sabelot2.wav.
    b.Boton(1)->click();
    QVERIFY(w.Sonidos().UltimoPedido().endsWith(QLatin1String("/Sabelot2.wav")));

    w.Accion(QStringLiteral("MenDesSon"))->trigger();
    QVERIFY(w.Accion(QStringLiteral("MenDesSon"))->isChecked());
    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    // Muted, a right answer still shows text 4 but asks for no sound, so the last request is still
    // the earlier one.
    b.Boton(0)->click();
    // The message still shows; no sound was asked for.
    QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(4));
    QVERIFY(w.Sonidos().UltimoPedido().endsWith(QLatin1String("/Sabelot2.wav")));
}

void TstFrmPr::selector_vacio_data()
{
    QTest::addColumn<QString>("patron");
    QTest::addColumn<int>("texto");
    // The pattern decides which message an empty chooser shows.
    QTest::newRow("tests") << QStringLiteral("*.prg") << 92;
    QTest::newRow("copias") << QStringLiteral("*.cig") << 117;
}

void TstFrmPr::selector_vacio()
{
    QFETCH(QString, patron);
    QFETCH(int, texto);
    EntornoPrueba e;
    DialogosGuion d;
    // An empty folder: Elegir returns an empty string after one message, and no window is
    // recorded.
    QCOMPARE(frmCuaTes::Elegir(d, nullptr, QStringLiteral("T"), patron, e.Carpeta()), QString());
    QCOMPARE(d.Mensajes(), QStringList{CargarTexto(texto)});
    QVERIFY(d.vistos.size() == 1);   // no window was shown
}

void TstFrmPr::apariencia_configuracionOriginal()
{
    Banco b;
    {
        QSettings &s = b.entorno.Almacen();
        s.beginGroup(QStringLiteral("Configuración"));
        // Settings are stored as text. ColorFondo 255 is red in the low byte, as the answer boxes
        // show below.
        s.setValue(QStringLiteral("ColorFondo"), QStringLiteral("255"));
        s.setValue(QStringLiteral("Font"), QStringLiteral("DejaVu Serif"));
        // A comma decimal, "10,5", is read as 10.
        s.setValue(QStringLiteral("Size"), QStringLiteral("10,5"));
        s.setValue(QStringLiteral("Bold"), QStringLiteral("Verdadero"));
        s.setValue(QStringLiteral("ForeColor"), QStringLiteral("0"));
        s.endGroup();
    }
    FrmPr &w = b.Abrir();
    auto *pe = b.Hijo<TextoLimitado>("TxbPe");
    auto *a = b.Hijo<TextoLimitado>("TxbRe_0");
    QCOMPARE(pe->font().pointSize(), 10);   // half to even
    QVERIFY(pe->font().bold());
    QCOMPARE(a->palette().color(QPalette::Base), QColor(Qt::red));
    QCOMPARE(pe->palette().color(QPalette::Base), QColor(Qt::white));

    // Configuración original resets to yellow answers, blue text, not bold, and the font name MS
    // Sans Serif.
    w.Accion(QStringLiteral("MenConIni"))->trigger();
    QCOMPARE(a->palette().color(QPalette::Base), QColor(Qt::yellow));
    QVERIFY(!pe->font().bold());
    QCOMPARE(pe->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(w.AparienciaActual().Fuente, QStringLiteral("MS Sans Serif"));

    // Answer colour: Cancel keeps it, a choice applies it at once.
    b.dialogos.colores.enqueue(std::nullopt);
    w.Accion(QStringLiteral("MenCol"))->trigger();
    QCOMPARE(a->palette().color(QPalette::Base), QColor(Qt::yellow));
    b.dialogos.colores.enqueue(QColor(0, 128, 255));
    w.Accion(QStringLiteral("MenCol"))->trigger();
    // (0, 128, 255) is stored as red + 256·green + 65536·blue = 0 + 32768 + 16711680 = 16744448.
    QCOMPARE(b.v.ColorFondo, 0 + 256 * 128 + 65536 * 255);
    QCOMPARE(b.Hijo<TextoLimitado>("TxbRe_3")->palette().color(QPalette::Base), QColor(0, 128, 255));
}

void TstFrmPr::salir_guardaConfiguracion()
{
    Banco b;
    FrmPr &w = b.Abrir();
    w.Accion(QStringLiteral("MenConIni"))->trigger();
    w.Accion(QStringLiteral("MenDesSon"))->trigger();
    w.Accion(QStringLiteral("MenCalIni"))->trigger();
    // The calendar switch is stored at once.
    QCOMPARE(b.entorno.Almacen().value(QStringLiteral("Configuración/Calendario")).toString(), QStringLiteral("True"));
    w.Accion(QStringLiteral("mens"))->trigger();
    QVERIFY(!w.isVisible());
    QSettings &s = b.entorno.Almacen();
    s.beginGroup(QStringLiteral("Configuración"));
    // After the reset, 65535 is 255 + 256·255, yellow, and 16711680 is 65536·255, blue.
    QCOMPARE(s.value(QStringLiteral("ColorFondo")).toString(), QStringLiteral("65535"));
    QCOMPARE(s.value(QStringLiteral("ForeColor")).toString(), QStringLiteral("16711680"));
    QCOMPARE(s.value(QStringLiteral("Font")).toString(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(s.value(QStringLiteral("Size")).toString(), QStringLiteral("10"));
    QCOMPARE(s.value(QStringLiteral("Bold")).toString(), QStringLiteral("False"));
    // The print adjustment is saved as ten spaces.
    QCOMPARE(s.value(QStringLiteral("Ajuste Impresión")).toString(), QString(10, QLatin1Char(' ')));
    s.endGroup();

    // The sound switch is not a setting: the next start has sound again.
    Banco otra;
    FrmPr &w2 = otra.Abrir();
    QVERIFY(!w2.Accion(QStringLiteral("MenDesSon"))->isChecked());
}

QTEST_MAIN(TstFrmPr)
#include "tst_frmpr.moc"
