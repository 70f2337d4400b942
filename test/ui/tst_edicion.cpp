// Edit mode of the main window, the name dialog, deleting Tests and the macros, played through
// the dialog seam against real files.
#include "archivotest.h"
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmimpbox.h"
#include "frmexp.h"
#include "frmmac.h"
#include "frmpr.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Test helper built on BancoVentana that adds shortcuts: create a Test file, pick it in the
// selector, enter edit mode, find a box or button by object name, and read back what was written
// to disk.
struct Banco : BancoVentana {
    void CrearTest(const QString &nombre, int preguntas) { entorno.CrearTest(nombre, preguntas); }
    void ElegirEnSelector(const QString &mostrado) { dialogos.ElegirEnSelector(mostrado); }
    // Creates "<nombre>.prg" with the given number of questions and then opens the window. It
    // picks the Test by its shown name, without ".prg", and triggers MenModPre. The window comes
    // back in edit mode on question 1.
    FrmPr &Editar(const QString &nombre, int preguntas)
    {
        CrearTest(nombre + QStringLiteral(".prg"), preguntas);
        FrmPr &w = Abrir();
        ElegirEnSelector(nombre);
        w.Accion(QStringLiteral("MenModPre"))->trigger();
        return w;
    }
    // findChild by object name returns null when no such child exists, so a misspelt name fails at
    // the first use of the pointer.
    TextoLimitado *Caja(const char *n) { return ventana->findChild<TextoLimitado *>(QString::fromLatin1(n)); }
    QPushButton *Boton(const char *n) { return ventana->findChild<QPushButton *>(QString::fromLatin1(n)); }
    // Reads record k, counted from 1 as the tests use it, straight from the file on disk. A record
    // that cannot be read gives a default RegPregunta, so a comparison fails on content instead of
    // crashing.
    RegPregunta Registro(const QString &test, int k)
    {
        return ArchivoTest(entorno.Ruta(test)).Leer(k).value_or(RegPregunta());
    }
    // Question count as stored in the file, not as the window believes it to be.
    int Cuenta(const QString &test) { return ArchivoTest(entorno.Ruta(test)).NumPreguntas(); }
    // Exact text of the save prompt, for comparing with what the dialog seam recorded through
    // Preguntas().
    QString Guardar() { return QStringLiteral("¿Guardar pregunta?"); }
};

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix.
// Every test builds its own Banco, so windows, files and queued answers never carry over from one
// test to another.
class TstEdicion : public QObject {
    Q_OBJECT
private slots:
    void entrarYNavegar();
    void avisoDeGuardar_data();
    void avisoDeGuardar();
    void insertarAlFinal_data();
    void insertarAlFinal();
    void suprimir_data();
    void suprimir();
    void comillasEnTodosLosCaminos_data();
    void comillasEnTodosLosCaminos();
    void salirYCerrar();
    void testDesaparecido();
    void cajasLimitadas();
    void teclasUnaVez_data();
    void teclasUnaVez();
    void testSinPreguntas();
    void pistaMientrasElPuntero();
    void menuEdicionYAtajos();
    void atajosHabituales();
    void macros();
    void crearTest();
    void borrarTest();
    void comandoOculto();
};

// Enters edit mode on a three-question Test and checks what the form shows and enables there, the
// refusal at the first question, and the keyboard moves between questions.
void TstEdicion::entrarYNavegar()
{
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 3);
    // State 4 is edit mode throughout these tests, and state 0 is the main state the window
    // returns to on leaving.
    QCOMPARE(w.Estado(), 4);
    QCOMPARE(b.v.NumPregActual, 1);
    // On question 1 the status line carries no number. From question 2 on it adds "Nº pregunta en
    // el Test:N", as checked after the move to question 2.
    QCOMPARE(w.LineaEstado(), QStringLiteral("Editar Test    Test: Mini"));
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Pregunta 1"));
    // Fixed order: the right answer under A.
    QCOMPARE(b.Caja("TxbRe_0")->toPlainText(), QStringLiteral("Verdadera 1"));
    // TxbRe_3 holds the third false answer, so answer boxes 1 to 3 are the false ones in order.
    QCOMPARE(b.Caja("TxbRe_3")->toPlainText(), QStringLiteral("Falsa tres 1"));
    QCOMPARE(b.v.ExplicacionActual, QStringLiteral("Explicación 1"));
    QVERIFY(!b.Caja("TxbPe")->isReadOnly());
    // The answer buttons are hidden while editing, and Seguir and Retroceder take over navigation.
    QVERIFY(b.Boton("cmdabcd_0")->isHidden());
    QVERIFY(b.Boton("CmdSeguir")->isVisible() && b.Boton("CmdRetroceder")->isVisible());
    // The QVERIFY2 message is the action's name, so a failure names the action that was off.
    for (const char *n : {"MenSalPre", "MenSupPreEnEdi", "MenIns", "MenEdnPar", "MenVerOrt", "MenEdn"})
        QVERIFY2(w.Accion(QString::fromLatin1(n))->isEnabled(), n);
    QVERIFY(!w.Accion(QStringLiteral("MenTestn"))->isEnabled());

    // Going back from question 1 only shows message 155 and stays on question 1.
    b.Boton("CmdRetroceder")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(155)});
    QCOMPARE(b.v.NumPregActual, 1);

    b.Boton("CmdSeguir")->click();
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Pregunta 2"));
    QCOMPARE(w.LineaEstado(), QStringLiteral("Editar Test    Test: Mini   Nº pregunta en el Test:2"));
    // Ctrl+End, Ctrl+Home, Ctrl+PageDown and Ctrl+PageUp go to questions 3, 1, 2 and 1 in turn.
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 3);
    Pulsar(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 1);
    Pulsar(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 2);
    Pulsar(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 1);
    // In edit mode the letters are text, not answers.
    b.Caja("TxbRe_1")->setFocus();
    b.Caja("TxbRe_1")->moveCursor(QTextCursor::End);
    QTest::keyClicks(b.Caja("TxbRe_1"), QStringLiteral("A"));
    QCOMPARE(b.Caja("TxbRe_1")->toPlainText(), QStringLiteral("Falsa uno 1A"));
    // Typing text raised no question dialog, so the key was not taken as an answer.
    QVERIFY(b.Preguntas().isEmpty());
}

// A row gives the box to change, the new text and whether a save prompt must follow. An empty box
// name means the explanation, which the test sets through v.ExplicacionActual instead of through a
// box.
void TstEdicion::avisoDeGuardar_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("pregunta");
    QTest::newRow("campo cambiado") << "TxbRe_2" << "Otra falsa" << true;
    QTest::newRow("blancos al final") << "TxbPe" << "Pregunta 1  " << true;
    QTest::newRow("solo la explicación") << "" << "Nueva explicación" << true;
    QTest::newRow("sin cambios") << "TxbPe" << "Pregunta 1" << false;
}

// Runs every row twice, once answering No and once Yes, each time with a fresh window and a
// freshly created Test.
void TstEdicion::avisoDeGuardar()
{
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    QFETCH(bool, pregunta);
    for (const bool si : {false, true}) {
        Banco b;
        FrmPr &w = b.Editar(QStringLiteral("Mini"), 2);
        // Bytes of the whole file before the change, kept for comparison afterwards.
        const QByteArray antes = b.entorno.Leer(QStringLiteral("Mini.prg"));
        if (caja.isEmpty())
            b.v.ExplicacionActual = texto;
        else
            b.Caja(caja.toLatin1().constData())->setPlainText(texto);
        // The answer is queued before the click so that the seam can hand it to the prompt when it
        // appears. In the "sin cambios" row no prompt appears and the queued answer is simply left
        // unused.
        b.dialogos.respuestas.enqueue(si ? Dialogos::Respuesta::Si : Dialogos::Respuesta::No);
        b.Boton("CmdSeguir")->click();
        // The move to question 2 happens whether or not the question was saved.
        QCOMPARE(b.v.NumPregActual, 2);
        QCOMPARE(b.Preguntas(), pregunta ? QStringList{b.Guardar()} : QStringList());
        const QByteArray despues = b.entorno.Leer(QStringLiteral("Mini.prg"));
        // With no prompt, or when the answer is No, the file must be byte-for-byte unchanged.
        if (!pregunta || !si) {
            QCOMPARE(despues, antes);
            continue;
        }
        // Records are 3600 bytes each, so everything from byte 3600 on belongs to questions 2 and
        // later. Only the first record may differ.
        QCOMPARE(despues.mid(3600), antes.mid(3600));   // only the question on screen
        const RegPregunta r = b.Registro(QStringLiteral("Mini.prg"), 1);
        if (caja.isEmpty())
            QCOMPARE(r.Explicacion.trimmed(), texto);
        else if (caja == QLatin1String("TxbPe"))
            QCOMPARE(despues, antes);   // blanks at the end fill the field anyway
        else
            QCOMPARE(r.Falsa2.trimmed(), texto);
        Q_UNUSED(w);
    }
}

// Rows with 249 and 250 questions, adding at the end by Seguir on the last question or by MenIns.
// The second way is the one the test calls F6.
void TstEdicion::insertarAlFinal_data()
{
    QTest::addColumn<int>("preguntas");
    QTest::addColumn<bool>("conSeguir");
    QTest::newRow("249 con Seguir") << 249 << true;
    QTest::newRow("249 con F6") << 249 << false;
    QTest::newRow("250 con Seguir") << 250 << true;
    QTest::newRow("250 con F6") << 250 << false;
}

// Goes to the last question, queues Yes, and then asks for a new question after it. The outcome
// depends on whether the Test already holds 250 questions.
void TstEdicion::insertarAlFinal()
{
    QFETCH(int, preguntas);
    QFETCH(bool, conSeguir);
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Largo"), preguntas);
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, preguntas);
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    if (conSeguir)
        b.Boton("CmdSeguir")->click();
    else
        w.Accion(QStringLiteral("MenIns"))->trigger();
    // With 250 questions only message 38 appears, the queued Yes is never used, and the count
    // stays at 250.
    if (preguntas == 250) {
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(38)});
        QCOMPARE(b.Cuenta(QStringLiteral("Largo.prg")), 250);
        return;
    }
    // Example for 249 questions with Seguir: the single prompt is text 119, then "\r\r", then text
    // 241, "\r\r" and text 242. With MenIns the prompt starts directly at text 241.
    const QString esperada = (conSeguir ? CargarTexto(119) + QStringLiteral("\r\r") : QString()) +
                             CargarTexto(241) + QStringLiteral("\r\r") + CargarTexto(242);
    QCOMPARE(b.Preguntas(), QStringList{esperada});
    QCOMPARE(b.Cuenta(QStringLiteral("Largo.prg")), 250);
    QCOMPARE(b.v.NumPregActual, 250);
    QVERIFY(b.Caja("TxbPe")->toPlainText().isEmpty());
    // The appended question is a record of 3600 blanks, and the window shows it as question 250
    // with an empty question box.
    QCOMPARE(b.Registro(QStringLiteral("Largo.prg"), 250), RegPregunta::DesdeBytes(QByteArray(3600, ' ')));
    QCOMPARE(w.LineaEstado(), QStringLiteral("Editar Test    Test: Largo   Nº pregunta en el Test:250"));
}

// "queda" is the number in the text of the question shown after the deletion. Deleting the first
// of 5 shows "Pregunta 2", the old second. Deleting the last or the third shows the question
// before it. A lone question cannot be deleted.
void TstEdicion::suprimir_data()
{
    QTest::addColumn<int>("preguntas");
    QTest::addColumn<int>("enPantalla");
    QTest::addColumn<int>("queda");   // question shown afterwards (its text number)
    QTest::newRow("primera de 5") << 5 << 1 << 2;
    QTest::newRow("última de 5") << 5 << 5 << 4;
    QTest::newRow("tercera de 5") << 5 << 3 << 2;
    QTest::newRow("única") << 1 << 1 << 1;
}

void TstEdicion::suprimir()
{
    QFETCH(int, preguntas);
    QFETCH(int, enPantalla);
    QFETCH(int, queda);
    Banco b;
    b.entorno.Escribir(QStringLiteral("Mini.dio"), "0\r\n");
    b.entorno.Escribir(QStringLiteral("Mini.doc"), "doc");
    b.entorno.Escribir(QStringLiteral("Mini.con"), "3\r\n");
    b.entorno.Escribir(QStringLiteral("Mini.loo"), "\"01/01/2026\",\"10:00\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\"\r\n");
    const QByteArray otra = "\"Otro.prg\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n";
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"),
                       "\"Mini.prg\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n" + otra);
    FrmPr &w = b.Editar(QStringLiteral("Mini"), preguntas);
    // Reaches the question to delete by clicking Seguir; nothing has changed, so these clicks
    // raise no prompt.
    for (int i = 1; i < enPantalla; ++i)
        b.Boton("CmdSeguir")->click();
    const QByteArray antes = b.entorno.Leer(QStringLiteral("Mini.prg"));

    // No leaves everything as it was.
    if (preguntas > 1) {
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
        w.Accion(QStringLiteral("MenSupPreEnEdi"))->trigger();
        QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.prg")), antes);
    }
    // Clears what the seam recorded, so the checks below see only the dialogs raised by F5.
    b.dialogos.Limpiar();
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    // F5 deletes just as MenSupPreEnEdi does. The queued Yes confirms it.
    Pulsar(Qt::Key_F5);
    if (preguntas == 1) {
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(227)});
        QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.prg")), antes);
        QVERIFY(QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.dio"))));
        return;
    }
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(240)});
    QCOMPARE(b.Cuenta(QStringLiteral("Mini.prg")), preguntas - 1);
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Pregunta %1").arg(queda));
    // Expected file: the old bytes with the 3600-byte record at the shown position cut out. For
    // enPantalla 3 that is bytes 0 to 7199 followed by everything from byte 10800 on.
    QCOMPARE(antes.mid(0, (enPantalla - 1) * 3600) + antes.mid(enPantalla * 3600),
             b.entorno.Leer(QStringLiteral("Mini.prg")));
    for (const char *f : {"Mini.dio", "Mini.doc", "Mini.con"})
        QVERIFY2(!QFile::exists(b.entorno.Ruta(QString::fromLatin1(f))), f);
    // Mini.loo survives a question deletion, while Mini.dio, Mini.doc and Mini.con are removed,
    // and Rejilla.dio loses only Mini's line.
    QVERIFY(QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.loo"))));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")), otra);
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Tempora"))));
}

// Eight ways to leave or save the current question, each with a double quote typed into an answer
// box. Three of them are repeated with the quote placed in the explanation instead.
void TstEdicion::comillasEnTodosLosCaminos_data()
{
    QTest::addColumn<QString>("camino");
    QTest::addColumn<bool>("enExplicacion");
    for (const char *c : {"seguir", "retroceder", "primera", "ultima", "insertar", "salvar", "salir", "cerrar"})
        QTest::newRow(c) << QString::fromLatin1(c) << false;
    // Where the spell-check's replacement leaves it: the explanation, never typed in a box.
    for (const char *c : {"seguir", "salvar", "cerrar"})
        QTest::newRow(qPrintable(QStringLiteral("explicación, ") + QLatin1String(c))) << QString::fromLatin1(c) << true;
}

// Starts on question 2 with a double quote in either an answer or the explanation. Every way of
// leaving or saving must show message 153 once, leave the file as it was, and keep the window
// visible on question 2 in state 4.
void TstEdicion::comillasEnTodosLosCaminos()
{
    QFETCH(QString, camino);
    QFETCH(bool, enExplicacion);
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 3);
    b.Boton("CmdSeguir")->click();
    const QByteArray antes = b.entorno.Leer(QStringLiteral("Mini.prg"));
    if (enExplicacion)
        b.v.ExplicacionActual = QStringLiteral("Dijo \"no\"");
    else
        b.Caja("TxbRe_1")->setPlainText(QStringLiteral("Dijo \"no\""));
    // Two Yes answers are queued so that any save prompt met on the way is answered Yes. The quote
    // must still stop the write.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    if (camino == QLatin1String("seguir"))
        b.Boton("CmdSeguir")->click();
    else if (camino == QLatin1String("retroceder"))
        b.Boton("CmdRetroceder")->click();
    else if (camino == QLatin1String("primera"))
        w.IrPrimeraPregunta();
    else if (camino == QLatin1String("ultima"))
        w.IrUltimaPregunta();
    else if (camino == QLatin1String("insertar"))
        w.Accion(QStringLiteral("MenIns"))->trigger();
    else if (camino == QLatin1String("salvar"))
        Pulsar(Qt::Key_F4);
    else if (camino == QLatin1String("salir"))
        b.Boton("CmdSalir")->click();
    else
        QVERIFY(!w.close());
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(153)});
    QCOMPARE(b.entorno.Leer(QStringLiteral("Mini.prg")), antes);
    QCOMPARE(b.v.NumPregActual, 2);
    QCOMPARE(w.Estado(), 4);
    QVERIFY(w.isVisible());
}

// Escape with a changed question asks to save it; Yes writes record 1 and returns to state 0. The
// status line then shows text 351, and the edit-only actions switch off.
void TstEdicion::salirYCerrar()
{
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 2);
    b.Caja("TxbPe")->setPlainText(QStringLiteral("Nueva pregunta"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    Pulsar(Qt::Key_Escape);
    QCOMPARE(b.Preguntas(), QStringList{b.Guardar()});
    QCOMPARE(b.Registro(QStringLiteral("Mini.prg"), 1).Pregunta.trimmed(), QStringLiteral("Nueva pregunta"));
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(w.LineaEstado(), CargarTexto(351));
    QVERIFY(!w.Accion(QStringLiteral("MenSalPre"))->isEnabled());
    QVERIFY(!w.Accion(QStringLiteral("MenVerOrt"))->isEnabled());
    QVERIFY(w.Accion(QStringLiteral("MenTestn"))->isEnabled());

    // Closing while editing an unchanged question asks nothing.
    b.dialogos.Limpiar();
    // Re-enters edit mode by calling MenModPre directly instead of through its action.
    b.ElegirEnSelector(QStringLiteral("Mini"));
    w.MenModPre();
    QVERIFY(w.close());
    QVERIFY(b.Preguntas().isEmpty());

    // Closing with a change asks; Yes saves before the window goes.
    Banco c;
    FrmPr &w2 = c.Editar(QStringLiteral("Mini"), 2);
    c.Caja("TxbRe_0")->setPlainText(QStringLiteral("Cambiada"));
    c.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    QVERIFY(w2.close());
    QCOMPARE(c.Registro(QStringLiteral("Mini.prg"), 1).Verdadera.trimmed(), QStringLiteral("Cambiada"));
}

// Removes Mini.prg while its question is being edited. Seguir then shows message 33 with the file
// name, keeps the typed text in the box, does not end the program and does not recreate the file.
void TstEdicion::testDesaparecido()
{
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 2);
    b.Caja("TxbPe")->setPlainText(QStringLiteral("Texto que no se pierde"));
    QVERIFY(QFile::remove(b.entorno.Ruta(QStringLiteral("Mini.prg"))));
    b.Boton("CmdSeguir")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(33) + QStringLiteral(" Mini.prg")});
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Texto que no se pierde"));
    QVERIFY(!b.dialogos.terminado);
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.prg"))));
    // Leaving asks first; No stays.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    // Leaving asks again; No keeps edit mode and Yes returns to state 0, still without a Test file
    // on disk.
    b.Boton("CmdSalir")->click();
    QCOMPARE(w.Estado(), 4);
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Boton("CmdSalir")->click();
    QCOMPARE(w.Estado(), 0);
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.prg"))));
}

// The question and the explanation of the first record are filled to their limits, ending in
// "[FIN.]". A single macro "uno" exists so that Ctrl+1 has text to insert.
void TstEdicion::cajasLimitadas()
{
    Banco b;
    b.entorno.Escribir(QStringLiteral("Macros.Vek"), "\"uno\"\r\n");
    RegPregunta llena = EntornoPrueba::Pregunta(1);
    llena.Pregunta = CampoLleno(QStringLiteral("[FIN.]"));
    llena.Explicacion = CampoLleno(QStringLiteral("[FIN.]"));
    b.entorno.CrearTest(QStringLiteral("Lleno.prg"), {llena, EntornoPrueba::Pregunta(2)});
    const QByteArray antes = b.entorno.Leer(QStringLiteral("Lleno.prg"));
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Lleno"));
    w.Accion(QStringLiteral("MenModPre"))->trigger();

    // Loaded whole; typing, pasting and a macro at the start of the full box are refused,
    // and the caret stays where it was.
    TextoLimitado *caja = b.Caja("TxbPe");
    QCOMPARE(caja->toPlainText(), llena.Pregunta);
    caja->setFocus();
    caja->moveCursor(QTextCursor::Start);
    Teclear(QStringLiteral("NUEVO "));
    Pulsar(Qt::Key_Return);
    QGuiApplication::clipboard()->setText(QStringLiteral("pegado"));
    // EditarCaja(3) pastes here, and the paste is refused like the typing, the Return and the
    // macro.
    w.EditarCaja(3);
    Pulsar(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), llena.Pregunta);
    QCOMPARE(caja->textCursor().position(), 0);

    // What does not lengthen the text goes in, and undo still works.
    QTextCursor c = caja->textCursor();
    c.setPosition(0);
    // Replacing three characters with one shortens the text, so it is accepted; the text then
    // starts with "Xmera".
    c.setPosition(3, QTextCursor::KeepAnchor);
    caja->setTextCursor(c);
    Teclear(QStringLiteral("X"));
    QVERIFY(caja->toPlainText().startsWith(QStringLiteral("Xmera")));
    QVERIFY(caja->document()->isUndoAvailable());
    // EditarCaja(0) undoes the replacement and gives back the full text. The box's own undo
    // history therefore survives the limit checks.
    w.EditarCaja(0);
    QCOMPARE(caja->toPlainText(), llena.Pregunta);
    caja->moveCursor(QTextCursor::End);
    // Backspace removes the "]" and "Z" takes its place; the length stays the same, so "[FIN.Z" is
    // accepted. The two undo calls after it revert both steps.
    Pulsar(Qt::Key_Backspace);
    Teclear(QStringLiteral("Z"));
    QVERIFY(caja->toPlainText().endsWith(QStringLiteral("[FIN.Z")));
    w.EditarCaja(0);
    w.EditarCaja(0);
    QCOMPARE(caja->toPlainText(), llena.Pregunta);

    // Characters the files cannot hold are left out of a paste, and the user is told.
    TextoLimitado *a = b.Caja("TxbRe_0");
    a->setFocus();
    a->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral(" H₂O ✓ €"));
    w.EditarCaja(3);
    // " H₂O ✓ €" becomes " HO  €". The subscript two and the check mark are dropped, the spaces
    // and the euro sign are kept, and message TextoCaracteresQuitados is shown once.
    QCOMPARE(a->toPlainText(), QStringLiteral("Verdadera 1 HO  €"));
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoCaracteresQuitados)});
    w.EditarCaja(0);
    b.dialogos.Limpiar();

    // The explanation window shows the whole explanation although its own limit is lower,
    // refuses typing into it, and closing it unchanged leaves nothing to save.
    QString vista;
    // Runs when the seam shows the explanation window. It returns -1 if the window is not shown as
    // the active one; otherwise it tries typing and Ctrl+3 at the start, reads the text, closes
    // with Escape and returns the dialog's result.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        if (!MostrarActiva(d))
            return -1;
        auto *exp = qobject_cast<FrmExp *>(d);
        exp->Caja()->setFocus();
        exp->Caja()->moveCursor(QTextCursor::Start);
        Teclear(QStringLiteral("mas "));
        Pulsar(Qt::Key_3, Qt::ControlModifier);
        vista = exp->Caja()->toPlainText();
        Pulsar(Qt::Key_Escape);
        return d->result();
    });
    b.Boton("cmdExp")->click();
    QCOMPARE(vista, llena.Explicacion);
    QCOMPARE(b.v.ExplicacionActual, llena.Explicacion);
    // Leaving after the explanation window raises no save prompt, and the file bytes match the
    // snapshot taken before editing.
    b.Boton("CmdSalir")->click();
    QCOMPARE(w.Estado(), 0);
    QVERIFY(b.Preguntas().isEmpty());
    QCOMPARE(b.entorno.Leer(QStringLiteral("Lleno.prg")), antes);

    // Read-only in a run, the whole text too.
    FrmExp lectura(b.dialogos, b.v.CarpetaDatos, llena.Explicacion, true, QFont(), Qt::black, nullptr);
    QCOMPARE(lectura.Texto(), llena.Explicacion);
}

// Each row gives a key pressed with Ctrl, the question to start from and the one expected after a
// single press. For example, Ctrl+PageUp from 15 must land on 14, not 13, and Ctrl+End from 3
// lands on 20, the last question.
void TstEdicion::teclasUnaVez_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    QTest::newRow("Ctrl+RePág") << int(Qt::Key_PageUp) << 15 << 14;
    QTest::newRow("Ctrl+RePág en la 2") << int(Qt::Key_PageUp) << 2 << 1;
    QTest::newRow("Ctrl+AvPág") << int(Qt::Key_PageDown) << 8 << 9;
    QTest::newRow("Ctrl+Inicio") << int(Qt::Key_Home) << 15 << 1;
    QTest::newRow("Ctrl+Fin") << int(Qt::Key_End) << 3 << 20;
}

void TstEdicion::teclasUnaVez()
{
    // Keys reach the box that has the focus and climb from there, as a user's do.
    QFETCH(int, tecla);
    QFETCH(int, desde);
    QFETCH(int, hasta);
    Banco b;
    b.entorno.Escribir(QStringLiteral("Macros.Vek"), "\"uno\"\r\n");
    FrmPr &w = b.Editar(QStringLiteral("Largo"), 20);
    // Reaches the start question by clicking Seguir desde-1 times.
    for (int i = 1; i < desde; ++i)
        b.Boton("CmdSeguir")->click();
    QCOMPARE(b.v.NumPregActual, desde);
    // The focus sits in an answer box so the key reaches the box first and climbs from there. A
    // key handled at two levels would show up as a double move.
    b.Caja("TxbRe_2")->setFocus();
    Pulsar(Qt::Key(tecla), Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, hasta);
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Pregunta %1").arg(hasta));
    QVERIFY(b.dialogos.Mensajes().isEmpty());

    // A macro goes in once; F6 asks once; F4 saves once.
    b.Caja("TxbRe_2")->setFocus();
    b.Caja("TxbRe_2")->moveCursor(QTextCursor::End);
    Pulsar(Qt::Key_1, Qt::ControlModifier);
    // A macro handled twice would leave "unouno" in the box.
    QVERIFY(b.Caja("TxbRe_2")->toPlainText().endsWith(QStringLiteral("uno")) &&
            !b.Caja("TxbRe_2")->toPlainText().contains(QStringLiteral("unouno")));
    Pulsar(Qt::Key_F4);
    // F4 writes the edited box into record hasta.
    QCOMPARE(b.Registro(QStringLiteral("Largo.prg"), hasta).Falsa2.trimmed(), b.Caja("TxbRe_2")->toPlainText());
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    Pulsar(Qt::Key_F6);
    // Exactly one prompt for F6. With No, the count stays at 20 and the window stays in edit mode.
    QCOMPARE(b.Preguntas().size(), 1);
    QCOMPARE(b.Cuenta(QStringLiteral("Largo.prg")), 20);
    QCOMPARE(w.Estado(), 4);
}

void TstEdicion::testSinPreguntas()
{
    // A 0-byte Test is edited as a new one: one blank question, no number past the end.
    Banco b;
    b.entorno.Escribir(QStringLiteral("Vacio.prg"), QByteArray());
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Vacio"));
    w.Accion(QStringLiteral("MenModPre"))->trigger();
    QCOMPARE(w.Estado(), 4);
    // Entering edit mode on the 0-byte file has already written one blank question, so the count
    // on disk is 1.
    QCOMPARE(b.Cuenta(QStringLiteral("Vacio.prg")), 1);
    b.Caja("TxbPe")->setFocus();
    Teclear(QStringLiteral("Capital de Francia"));
    Pulsar(Qt::Key_F4);
    // Seguir on the last question asks whether to add a new one, the prompt starting with text
    // 119. No stays on question 1.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);   // no new question at the end
    b.Boton("CmdSeguir")->click();
    QCOMPARE(b.v.NumPregActual, 1);
    QCOMPARE(b.Registro(QStringLiteral("Vacio.prg"), 1).Pregunta.trimmed(), QStringLiteral("Capital de Francia"));
    QCOMPARE(b.Preguntas().size(), 1);
    QVERIFY(b.Preguntas().at(0).startsWith(CargarTexto(119)));
    QVERIFY(b.dialogos.Mensajes().isEmpty());
}

void TstEdicion::pistaMientrasElPuntero()
{
    // The mouse over a box shows its hint; leaving it brings the state line back, with the
    // number of the question reached meanwhile.
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 3);
    // Hover events arrive through the event loop, so QTRY_COMPARE polls the status line until it
    // changes or times out. The hint for TxbRe_0 is text 89.
    QTest::mouseMove(b.Caja("TxbRe_0"));
    QTRY_COMPARE(w.LineaEstado(), CargarTexto(89));
    b.Caja("TxbRe_0")->setFocus();
    Pulsar(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 2);
    // Moving to the widget named "area", off the boxes, brings back the status line with the
    // question reached while the hint was shown, here 2.
    QTest::mouseMove(w.findChild<QWidget *>(QStringLiteral("area")), QPoint(2, 2));
    QTRY_COMPARE(w.LineaEstado(), QStringLiteral("Editar Test    Test: Mini   Nº pregunta en el Test:2"));
}

void TstEdicion::menuEdicionYAtajos()
{
    Banco b;
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 1);
    TextoLimitado *caja = b.Caja("TxbPe");
    caja->setFocus();
    // Calling aboutToShow by name emits the menu's signal, so the window refreshes the enabled
    // state of the edit actions without opening the menu.
    QMenu *edicion = w.Accion(QStringLiteral("MenEdn"))->menu();

    // No selection: copy, cut and delete off, select all on.
    caja->moveCursor(QTextCursor::Start);
    QMetaObject::invokeMethod(edicion, "aboutToShow");
    QVERIFY(!w.Accion(QStringLiteral("MenEdnCia"))->isEnabled());
    QVERIFY(!w.Accion(QStringLiteral("MenEdnEar"))->isEnabled());
    QVERIFY(w.Accion(QStringLiteral("MenEdnStd"))->isEnabled());
    QVERIFY(!w.Accion(QStringLiteral("MenEdnDes"))->isEnabled());

    // Copy with no selection leaves the clipboard empty.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    // EditarCaja(1) copies. With no selection, the clipboard that held "antes" comes back empty.
    w.EditarCaja(1);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

    // A selection: Del runs the menu's delete, which removes the selection.
    QTextCursor c = caja->textCursor();
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);   // "Pregunta "
    caja->setTextCursor(c);
    QMetaObject::invokeMethod(edicion, "aboutToShow");
    QVERIFY(w.Accion(QStringLiteral("MenEdnEar"))->isEnabled());
    // Delete removes the nine selected characters, leaving "1". Afterwards MenEdnDes turns on,
    // which the empty box did not allow.
    QTest::keyClick(caja, Qt::Key_Delete);
    QCOMPARE(caja->toPlainText(), QStringLiteral("1"));
    QMetaObject::invokeMethod(edicion, "aboutToShow");
    QVERIFY(w.Accion(QStringLiteral("MenEdnDes"))->isEnabled());

    // The focus outside a text box switches the six off.
    b.Boton("CmdSalir")->setFocus();
    QMetaObject::invokeMethod(edicion, "aboutToShow");
    for (const char *n : {"MenEdnDes", "MenEdnCia", "MenEdnCor", "MenEdnPar", "MenEdnEar", "MenEdnStd"})
        QVERIFY2(!w.Accion(QString::fromLatin1(n))->isEnabled(), n);
}

// Today's keys, chosen in Options: the boxes get Ctrl+C/X/V/Z/Y/A and Ctrl+Home/End back,
// the commands they held move, and the choice outlives the window.
void TstEdicion::atajosHabituales()
{
    Banco b;
    // Nine empty lines, one per macro, are written before the window opens.
    b.entorno.Escribir(QStringLiteral("Macros.Vek"), QByteArray("\"\"\r\n").repeated(9));
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    FrmPr &w = b.Abrir();
    QAction *opcion = w.Accion(QStringLiteral("MenAtajos"));
    // The option is checkable and starts off. Before it is switched on, the tooltip of examen
    // still names Ctrl+X.
    QVERIFY(opcion->isCheckable() && !opcion->isChecked());
    QVERIFY(w.Accion(QStringLiteral("examen"))->toolTip().endsWith(QStringLiteral("(Ctrl+X)")));
    opcion->trigger();
    // A second QSettings on the same INI file reads the stored choice back; it is kept as the
    // string "True".
    QSettings leido(b.entorno.Almacen().fileName(), QSettings::IniFormat);
    QCOMPARE(leido.value(QStringLiteral("Configuración/AtajosHabituales")).toString(), QStringLiteral("True"));
    // Once Ctrl+X belongs to the boxes, menexa moves to Ctrl+Shift+X. The tooltip and the panel
    // button show the key with the Spanish name "Mayús".
    QCOMPARE(w.Accion(QStringLiteral("menexa"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+X")));
    QVERIFY(w.Accion(QStringLiteral("examen"))->toolTip().endsWith(QStringLiteral("(Ctrl+Mayús+X)")));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("CmdPanelExamen"))->text(),
             CargarTexto(TextoPanelExamen).arg(QStringLiteral("Ctrl+Mayús+X")));

    // Into edit mode by the key that still has the command.
    b.ElegirEnSelector(QStringLiteral("Mini"));
    // Ctrl+D still enters edit mode on the selected Test.
    Pulsar(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.Estado(), 4);
    TextoLimitado *caja = b.Caja("TxbPe");
    caja->setFocus();
    caja->moveCursor(QTextCursor::Start);
    // Ctrl+End and Ctrl+Home move within the box, not between questions.
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 1);
    QCOMPARE(caja->textCursor().position(), caja->toPlainText().size());
    Pulsar(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(caja->textCursor().position(), 0);
    // Select all, copy, paste at the end: the text twice.
    Pulsar(Qt::Key_A, Qt::ControlModifier);
    Pulsar(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pregunta 1"));
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    Pulsar(Qt::Key_V, Qt::ControlModifier);
    // Copying the whole "Pregunta 1" and pasting it at the end gives the text twice, which is then
    // used to check undo and redo.
    QCOMPARE(caja->toPlainText(), QStringLiteral("Pregunta 1Pregunta 1"));
    // Undo and redo.
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), QStringLiteral("Pregunta 1"));
    Pulsar(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), QStringLiteral("Pregunta 1Pregunta 1"));
    // This undo brings the box back to "Pregunta 1" before the cut check.
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    // Cut takes the selection to the clipboard.
    QTextCursor c = caja->textCursor();
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);
    caja->setTextCursor(c);
    // Cut takes the nine selected characters, "Pregunta ", to the clipboard and leaves "1". Undo
    // restores the text.
    Pulsar(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), QStringLiteral("1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pregunta "));
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), QStringLiteral("Pregunta 1"));
    // Ctrl+S saves the question, as today's editors save.
    caja->moveCursor(QTextCursor::End);
    QTest::keyClicks(caja, QStringLiteral("?"));
    // Ctrl+S writes record 1 with the added "?".
    Pulsar(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(b.Registro(QStringLiteral("Mini.prg"), 1).Pregunta.trimmed(), QStringLiteral("Pregunta 1?"));

    // Questions move with Alt and the old keys.
    Pulsar(Qt::Key_PageDown, Qt::AltModifier);
    QCOMPARE(b.v.NumPregActual, 2);
    Pulsar(Qt::Key_End, Qt::AltModifier);
    QCOMPARE(b.v.NumPregActual, 3);
    Pulsar(Qt::Key_PageUp, Qt::AltModifier);
    QCOMPARE(b.v.NumPregActual, 2);
    Pulsar(Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(b.v.NumPregActual, 1);
    QCOMPARE(b.dialogos.Mensajes(), QStringList());

    // Search, replace and spelling by today's keys: search asks for its text.
    b.dialogos.textos.enqueue(std::nullopt);
    Pulsar(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(b.dialogos.vistos.constLast().tipo, QStringLiteral("texto"));
    QCOMPARE(b.dialogos.vistos.constLast().texto, CargarTexto(291));
    QSignalSpy reemplazar(w.Accion(QStringLiteral("MenRee")), &QAction::triggered);
    // The queued window callback rejects whatever dialog Ctrl+H opens. The spy proves MenRee fired
    // exactly once, and edit mode remains.
    b.dialogos.ventanas.enqueue([](QDialog *) { return int(QDialog::Rejected); });
    Pulsar(Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(reemplazar.count(), 1);
    QCOMPARE(w.Estado(), 4);

    // Out of edit mode, Ctrl+Q leaves: the choice is there in the next window.
    Pulsar(Qt::Key_Escape);
    QCOMPARE(w.Estado(), 0);
    Pulsar(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
    // Fresh Variables pointing at the same data folder make the next window read the stored choice
    // from scratch. There, Ctrl+Q stays on mens and Ctrl+F on MenBusTex.
    b.v = Variables();
    b.v.CarpetaDatos = b.entorno.Carpeta();
    FrmPr &otra = b.Abrir();
    QVERIFY(otra.Accion(QStringLiteral("MenAtajos"))->isChecked());
    QCOMPARE(otra.Accion(QStringLiteral("mens"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(otra.Accion(QStringLiteral("MenBusTex"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
}

void TstEdicion::macros()
{
    Banco b;
    // Four macros on disk, read into the nine boxes of the macros dialog.
    b.entorno.Escribir(QStringLiteral("Macros.Vek"), "\"uno\"\r\n\"dos\"\r\n\"tres\"\r\n\"cuatro\"\r\n");
    FrmPr &w = b.Editar(QStringLiteral("Mini"), 1);

    // The dialog shows four texts and five empty boxes; saving writes nine lines.
    QString quinto;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *m = qobject_cast<FrmMac *>(d);
        // Box 4 is the fifth macro, which is empty, and box 3 holds "cuatro", giving "|cuatro".
        quinto = m->Texto(4)->text() + QLatin1Char('|') + m->Texto(3)->text();
        m->Texto(8)->setText(QStringLiteral("nueve"));
        m->Texto(1)->setText(QStringLiteral("con \"comillas\""));
        d->findChild<QPushButton *>(QStringLiteral("CmdGua"))->click();
        // A save with a quote in box 1 must not close the dialog; if it does, -1 marks the test as
        // failed. After that box is fixed, the second save is accepted.
        if (d->result() == QDialog::Accepted)
            return -1;   // the quote must be refused
        m->Texto(1)->setText(QStringLiteral("dos"));
        d->findChild<QPushButton *>(QStringLiteral("CmdGua"))->click();
        return d->result();
    });
    w.Accion(QStringLiteral("MenMac"))->trigger();
    QCOMPARE(quinto, QStringLiteral("|cuatro"));
    // The refused quote gives message 153 once, the same one the question boxes give.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(153)});
    // The saved file always has nine lines, with "" for the four empty macros and "nueve" last.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Macros.Vek")),
             QByteArray("\"uno\"\r\n\"dos\"\r\n\"tres\"\r\n\"cuatro\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"nueve\"\r\n"));

    // Ctrl+3 inserts macro 3 at the caret and leaves it on the clipboard.
    TextoLimitado *caja = b.Caja("TxbPe");
    caja->setFocus();
    QTextCursor c = caja->textCursor();
    // The caret goes after "Pregunta", at position 8, so the macro lands inside the text:
    // "Pregunta 1" becomes "Preguntatres 1".
    c.setPosition(8);
    caja->setTextCursor(c);
    QTest::keyClick(caja, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), QStringLiteral("Preguntatres 1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("tres"));
    // Ctrl+9 now inserts the new ninth.
    QTest::keyClick(caja, Qt::Key_9, Qt::ControlModifier);
    QCOMPARE(caja->toPlainText(), QStringLiteral("Preguntatresnueve 1"));

    // With the focus outside the boxes a macro key says where to put the caret.
    b.Boton("CmdSeguir")->setFocus();
    b.dialogos.Limpiar();
    // With the focus on a button, inserting macro 1 only shows message 247.
    w.InsertarMacro(1);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(247)});
}

// Historia.prg already exists when the name dialog opens.
void TstEdicion::crearTest()
{
    Banco b;
    b.CrearTest(QStringLiteral("Historia.prg"), 1);
    FrmPr &w = b.Abrir();
    QStringList vistos;
    // Runs when the seam shows the name dialog. It tries four names in turn and records what the
    // entry holds after each one, returning -1 if any of them is accepted.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *dlg = qobject_cast<FrmImpBox *>(d);
        auto *aceptar = d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"));
        // "Camión" and "Roma." each bring TextoReglas and clear the entry. "HISTORIA" differs from
        // the existing Test only in case; it brings text 95 and also clears the entry. "   " shows
        // nothing and is kept in the entry.
        for (const char *intento : {"Camión", "Roma.", "HISTORIA", "   "}) {
            dlg->Entrada()->setText(QString::fromUtf8(intento));
            aceptar->click();
            vistos << dlg->Entrada()->text();
            if (d->result() == QDialog::Accepted)
                return -1;
        }
        // The surrounding blanks are dropped from the accepted name, giving Roma.prg.
        dlg->Entrada()->setText(QStringLiteral("  Roma  "));
        aceptar->click();
        return d->result();
    });
    w.Accion(QStringLiteral("nuevo"))->trigger();
    // Refused names empty the entry; a blank one keeps it and waits.
    QCOMPARE(vistos, (QStringList{QString(), QString(), QString(), QStringLiteral("   ")}));
    QCOMPARE(b.dialogos.Mensajes(), (QStringList{FrmImpBox::TextoReglas(), FrmImpBox::TextoReglas(),
                                                  CargarTexto(95)}));
    // The new Test is one blank 3600-byte record and becomes the current Test, opened in edit mode
    // with an empty question box.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Roma.prg")), QByteArray(3600, ' '));
    QCOMPARE(b.v.TestActual, QStringLiteral("Roma.prg"));
    QCOMPARE(w.Estado(), 4);
    QVERIFY(b.Caja("TxbPe")->toPlainText().isEmpty());

    // The typing limit is 40 characters.
    FrmImpBox dlg(b.dialogos, b.v.CarpetaDatos, nullptr);
    // A dialog built outside the seam is enough to read the entry's length limit.
    QCOMPARE(dlg.Entrada()->maxLength(), 40);
}

void TstEdicion::borrarTest()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 2);
    b.CrearTest(QStringLiteral("Otro.prg"), 1);
    // Side files with the ".dio", ".doc", ".loo" and ".con" extensions are written for Mini, plus
    // Otro.loo, so the test can check what deleting Mini removes.
    for (const char *f : {"Mini.dio", "Mini.doc", "Mini.loo", "Mini.con", "Otro.loo"})
        b.entorno.Escribir(QString::fromLatin1(f), "x");
    const QByteArray otra = "\"Otro.prg\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n";
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"),
                       otra + "\"Mini.prg\",\" 1\",\" 1\",\" 100\",\" 0\",\" 0\",\"01/01/2026\",\"10:00\"\r\n");
    FrmPr &w = b.Abrir();
    b.ElegirEnSelector(QStringLiteral("Mini"));
    // Cancelar at the confirmation keeps Mini.prg. The question text must name the file with its
    // ".prg".
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Cancelar);
    w.Accion(QStringLiteral("borrar"))->trigger();
    QCOMPARE(b.Preguntas(), QStringList{QStringLiteral("Está seguro de querer borrar el Test Mini.prg?")});
    QVERIFY(QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.prg"))));

    // Mini is picked again before the second attempt, which calls MenEli directly and confirms
    // with Aceptar.
    b.ElegirEnSelector(QStringLiteral("Mini"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Aceptar);
    w.MenEli();
    // Deleting a whole Test also removes Mini.loo, which deleting a question keeps.
    for (const char *f : {"Mini.prg", "Mini.dio", "Mini.doc", "Mini.loo", "Mini.con"})
        QVERIFY2(!QFile::exists(b.entorno.Ruta(QString::fromLatin1(f))), f);
    QVERIFY(QFile::exists(b.entorno.Ruta(QStringLiteral("Otro.prg"))));
    QVERIFY(QFile::exists(b.entorno.Ruta(QStringLiteral("Otro.loo"))));
    // Rejilla.dio keeps only Otro's line. The program is not ended.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")), otra);
    QVERIFY(!b.dialogos.terminado);
}

void TstEdicion::comandoOculto()
{
    Banco b;
    FrmPr &w = b.Abrir();
    // Shift+Escape opens a text prompt ending in text 238. The null answer cancels it, and the
    // window stays open.
    b.dialogos.textos.enqueue(std::nullopt);
    Pulsar(Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(b.dialogos.vistos.size(), 1);
    QCOMPARE(b.dialogos.vistos.first().tipo, QStringLiteral("texto"));
    QVERIFY(b.dialogos.vistos.first().texto.endsWith(CargarTexto(238)));
    QVERIFY(w.isVisible());

    // In student mode it answers nothing at all.
    b.dialogos.Limpiar();
    // With ModoProfesor false, the same key opens no dialog at all.
    b.v.ModoProfesor = false;
    b.dialogos.textos.enqueue(std::nullopt);
    Pulsar(Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(b.dialogos.vistos.isEmpty());
}

QTEST_MAIN(TstEdicion)
#include "tst_edicion.moc"
