// Search, replace, spell-check and the question commands of the Test menu, played on the main
// window as a user does: keys to the box that has the focus, dialogs answered through the seam,
// and what reaches the Test file read back byte by byte.
#include "archivotest.h"
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmagrpal.h"
#include "frmexp.h"
#include "frmmovpre.h"
#include "frmpr.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextCursor>

#include <functional>

namespace {

// Names as long as the name dialog allows.
const QString kTest = QStringLiteral("Geografía física de la península ibérica");
// Source and destination Tests of moverLaUnicaPregunta. Their disk names come from Prg, while the
// origin's .dio file is named by appending to the bare name.
const QString kOrigen = QStringLiteral("Anatomía y fisiología del aparato motor");
const QString kDestino = QStringLiteral("Biología celular y genética de segundo b");

// Gives a Test's file name on disk: the name plus ".prg". The .dio files in this file are built
// from the bare name instead, so Prg(kOrigen) and kOrigen + ".dio" sit side by side.
QString Prg(const QString &nombre)
{
    return nombre + QStringLiteral(".prg");
}

// A question whose six fields are as full as the files allow, each ending in its own mark.
RegPregunta Llena(int k)
{
    RegPregunta r;
    // Each field index has its own mark, followed by k. For k = 3, field 0 ends in " p3" and field
    // 5 in " e3", so every field of a ten-question Test ends differently.
    const char *marcas[] = {" p", " v", " fa", " fb", " fc", " e"};
    for (int i = 0; i < RegPregunta::NumCampos; ++i)
        r.Campo(i) = CampoLleno(QString::fromLatin1(marcas[i]) + QString::number(k));
    return r;
}

// A field of `bytes` bytes on disk ending in `final`, cut from a full one.
QString CampoDe(qsizetype bytes, const QString &final)
{
    // Cuts LongCampo - bytes characters at position 20, which keeps both the head and `final`
    // intact. With bytes = 592 and final " Ebro", replacing "Ebro" (4) by "Guadalquivir" (12) adds
    // exactly 8 bytes. This is the "cabe justo" case.
    QString t = CampoLleno(final);
    t.remove(20, RegPregunta::LongCampo - bytes);
    return t;
}

// Bench for the editing window. Boxes and buttons are reached by object name, and the Test file is
// read back raw. `ventana`, `v`, `entorno` and `dialogos` come from BancoVentana.
struct Banco : BancoVentana {
    // Creates the Test, opens the window, queues the Test's name for the selector, then triggers
    // MenModPre. The name must be queued before the trigger. Limpiar afterwards leaves the checks
    // to see only the dialogs the test itself brings up.
    FrmPr &Editar(const QList<RegPregunta> &preguntas)
    {
        entorno.CrearTest(Prg(kTest), preguntas);
        FrmPr &w = Abrir();
        dialogos.ElegirEnSelector(kTest);
        w.Accion(QStringLiteral("MenModPre"))->trigger();
        dialogos.Limpiar();
        return w;
    }
    // Looked up on every call, so it follows the live widget. findChild gives null when no child
    // has that name.
    TextoLimitado *Caja(const char *n) const
    {
        return ventana->findChild<TextoLimitado *>(QString::fromLatin1(n));
    }
    QPushButton *Boton(const char *n) const
    {
        return ventana->findChild<QPushButton *>(QString::fromLatin1(n));
    }
    // From the box that has the focus, as the user leafs through the Test.
    void IrA(int k)
    {
        // Goes forward only: a k at or below the current question presses nothing. A press that
        // does not move on ends the loop, so it cannot spin at the last question. Callers check
        // NumPregActual themselves, as buscarYRepetir does.
        while (v.NumPregActual < k) {
            const int antes = v.NumPregActual;
            Pulsar(Qt::Key_PageDown, Qt::ControlModifier);
            if (v.NumPregActual == antes)
                return;
        }
    }
    void Enfocar(const char *caja, bool alFinal = false)
    {
        // Focus first, then the cursor. The search, replace and spell commands act on the box with
        // the focus, and alFinal lets Teclear append to the text already there.
        Caja(caja)->setFocus();
        Caja(caja)->moveCursor(alFinal ? QTextCursor::End : QTextCursor::Start);
    }
    // The raw bytes of the Test file, for comparing whole files or single records before and
    // after.
    QByteArray Test() const { return entorno.Leer(Prg(kTest)); }
    static QByteArray Registro(const QByteArray &datos, int k)
    {
        // k counts from 1: k = 3 is LongRegistro bytes starting at 2 * LongRegistro. The product
        // is taken in qsizetype, and mid returns fewer or no bytes past the end of the file.
        return datos.mid(qsizetype(k - 1) * RegPregunta::LongRegistro, RegPregunta::LongRegistro);
    }
    QString Linea(int k) const
    {
        // Expected status line while question k is being edited. QCOMPARE checks it to the exact
        // spacing.
        return QStringLiteral("Editar Test    Test: ") + kTest +
               QStringLiteral("   Nº pregunta en el Test:") + QString::number(k);
    }
    QString Seleccion(const char *caja) const { return Caja(caja)->textCursor().selectedText(); }
    int Inicio(const char *caja) const { return Caja(caja)->textCursor().selectionStart(); }
    // MenRepBus is enabled only while there is a search to repeat with F3.
    bool Repetir() const { return ventana->Accion(QStringLiteral("MenRepBus"))->isEnabled(); }
    QWidget *Foco() const { return QApplication::focusWidget(); }
};

// `n` full questions (ten unless said); `cambios` puts other texts in some of their fields.
QList<RegPregunta> Llenas(const std::function<void(QList<RegPregunta> &)> &cambios = {}, int n = 10)
{
    QList<RegPregunta> l;
    for (int k = 1; k <= n; ++k)
        l.append(Llena(k));
    // Runs after all n questions exist, so it may touch any of l[0] to l[n-1]. An empty function
    // leaves every question full.
    if (cambios)
        cambios(l);
    return l;
}

// A modal window handed over by the seam, shown active; `usuario` plays the user's part and
// the window's result is returned once it has closed (-1 when it never showed). The window
// below is active again afterwards, as the window manager leaves it.
int Jugar(QDialog *d, const std::function<void()> &usuario)
{
    // MostrarActiva must succeed before the user's part runs; otherwise keys would go to another
    // window.
    if (!MostrarActiva(d))
        return -1;
    usuario();
    // When the user's part left the dialog open, reject ends the modal run, and result() then
    // reports Rejected.
    if (d->isVisible())
        d->reject();
    // Restores the window below so later key presses reach it. A failed wait is only warned about,
    // so the test's own checks decide the outcome.
    if (QWidget *debajo = d->parentWidget() ? d->parentWidget()->window() : nullptr) {
        QApplication::setActiveWindow(debajo);
        if (!QTest::qWaitFor([debajo] { return QApplication::activeWindow() == debajo; }))
            qWarning("la ventana de debajo no volvió a activarse");
    }
    return d->result();
}

bool Espanol()
{
    // Looks for the Spanish hunspell dictionary at this fixed system path. verificarOrtografia is
    // skipped without it.
    return QFile::exists(QStringLiteral("/usr/share/hunspell/es_ES.dic"));
}

} // namespace

// Each slot builds its own Banco and Test, so no state passes between slots or data rows. A _data
// slot feeds the rows of the slot of the same name.
class TstBusquedaVentana : public QObject {
    Q_OBJECT
private slots:
    void buscarYRepetir_data();
    void buscarYRepetir();
    void buscarConCambios_data();
    void buscarConCambios();
    void buscaLoQueHayEnPantalla();
    void buscarEnLaExplicacion();
    void reemplazarEnCuadro_data();
    void reemplazarEnCuadro();
    void ctrlZNuncaDeshace();
    void reemplazarEnTodoElTest_data();
    void reemplazarEnTodoElTest();
    void reemplazarLaPrimeraDelTest();
    void verificarOrtografia();
    void moverLaUnicaPregunta();
    void generarFalsas();
};

void TstBusquedaVentana::buscarYRepetir_data()
{
    QTest::addColumn<QString>("final"); // end of the full wrong answer 2 that holds it
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<QList<int>>("posiciones"); // of the matches in `final`, in turn
    QTest::addColumn<bool>("enLaPrimera");      // question 1, before the start, holds it too
    QTest::addColumn<int>("preguntas");
    QTest::addColumn<int>("donde"); // the question that holds it
    // Ten questions, with the search starting at question 2, so questions 3 and 4 are passed over
    // before the match in 5.
    QTest::newRow("una, en mayúsculas")
        << QStringLiteral(" ZANAHORIA") << QStringLiteral("zanahoria") << QList<int>{1} << false << 10 << 5;
    QTest::newRow("dos en el campo") << QStringLiteral(" Zanahoria o zanahoria")
                                     << QStringLiteral("ZANAHORIA") << QList<int>{1, 13} << false << 10 << 5;
    // " oooo" searched for "ooo" gives starts 1 and 2. The repeat therefore resumes one past the
    // last match's start, not past its end.
    QTest::newRow("solapadas") << QStringLiteral(" oooo") << QStringLiteral("ooo") << QList<int>{1, 2}
                               << false << 10 << 5;
    // Question 1 holds the word too, but it lies before the start. After the match in 5, F3
    // reports the end instead of wrapping round.
    QTest::newRow("no vuelve a empezar")
        << QStringLiteral(" zanahoria") << QStringLiteral("Zanahoria") << QList<int>{1} << true << 10 << 5;
    // " ÑANDÚ y Ñandú": the space is at 0, ÑANDÚ at 1 to 5, " y " at 6 to 8, and Ñandú at 9.
    // Matching ignores case on Ñ and Ú as well.
    QTest::newRow("eñes y tildes") << QStringLiteral(" ÑANDÚ y Ñandú") << QStringLiteral("ñandú")
                                   << QList<int>{1, 9} << false << 10 << 5;
    // A long Test: the search walks from question 2 to 249 and stops before the last question.
    QTest::newRow("penúltima de 250") << QStringLiteral(" ZANAHORIA") << QStringLiteral("zanahoria")
                                      << QList<int>{1} << false << 250 << 249;
}

void TstBusquedaVentana::buscarYRepetir()
{
    QFETCH(QString, final);
    QFETCH(QString, buscado);
    QFETCH(QList<int>, posiciones);
    QFETCH(bool, enLaPrimera);
    QFETCH(int, preguntas);
    QFETCH(int, donde);
    Banco b;
    // A full wrong answer 2 ending in `final`, placed in question `donde`.
    const QString campo = CampoLleno(final);
    FrmPr &w = b.Editar(Llenas(
        [&](QList<RegPregunta> &l) {
            l[donde - 1].Falsa2 = campo;
            if (enLaPrimera)
                l[0].Pregunta = buscado + QStringLiteral(" al principio");
        },
        preguntas));
    const QByteArray antes = b.Test();
    // Searching starts from question 2, so anything in question 1 lies behind it.
    b.IrA(2);
    QCOMPARE(b.v.NumPregActual, 2);
    QVERIFY(!b.Repetir());
    b.Enfocar("TxbPe");

    // The text answer is queued before Ctrl+B opens the input dialog. The seam records that dialog
    // in `vistos` with type "texto" and prompt 291.
    b.dialogos.textos.enqueue(buscado);
    Pulsar(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(b.dialogos.vistos.size(), 1);
    QCOMPARE(b.dialogos.vistos.first().tipo, QStringLiteral("texto"));
    QCOMPARE(b.dialogos.vistos.first().texto, CargarTexto(291));
    // Where `final` starts inside the full field. For " ZANAHORIA" the match is at base + 1, just
    // after the leading space.
    const int base = int(campo.size() - final.size());
    for (int i = 0; i < posiciones.size(); ++i) {
        // The first match comes from Ctrl+B; each later one comes from F3.
        if (i > 0)
            Pulsar(Qt::Key_F3);
        const QString paso = QStringLiteral("coincidencia %1").arg(i + 1);
        QVERIFY2(b.v.NumPregActual == donde, qPrintable(paso));
        QVERIFY2(b.Foco() == b.Caja("TxbRe_2"), qPrintable(paso));
        QCOMPARE(b.Inicio("TxbRe_2"), base + posiciones[i]);
        // The selection keeps the case on screen, not the case of the searched text.
        QCOMPARE(b.Seleccion("TxbRe_2"), campo.mid(base + posiciones[i], buscado.size()));
        QVERIFY(b.Repetir());
    }
    QCOMPARE(w.LineaEstado(), b.Linea(donde));
    // Finding and selecting leave the box's text unchanged.
    QCOMPARE(b.Caja("TxbRe_2")->toPlainText(), campo);
    QVERIFY(b.dialogos.Mensajes().isEmpty());

    // No more after it: the end is said once and F3 is off.
    Pulsar(Qt::Key_F3);
    // Message 509 is shown once, and the last match's question stays current.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(509)});
    QVERIFY(!b.Repetir());
    QCOMPARE(b.v.NumPregActual, donde);
    Pulsar(Qt::Key_F3);
    // With MenRepBus off, a second F3 adds no message.
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    // Nothing was typed, so no save question was asked and the file is byte for byte as before.
    QVERIFY(b.Preguntas().isEmpty());
    QCOMPARE(b.Test(), antes);
}

void TstBusquedaVentana::buscarConCambios_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<int>("respuesta");
    // The answer queued here is what the save question receives when the search leaves the changed
    // question 2.
    QTest::newRow("sí guarda") << QStringLiteral(" cambiada") << int(Dialogos::Respuesta::Si);
    QTest::newRow("no guarda") << QStringLiteral(" cambiada") << int(Dialogos::Respuesta::No);
    // A double quote in the typed text makes the search stop with message 153 before anything is
    // asked or moved.
    QTest::newRow("comillas") << QStringLiteral(" \"sic\"") << int(Dialogos::Respuesta::Si);
}

void TstBusquedaVentana::buscarConCambios()
{
    QFETCH(QString, tecleado);
    QFETCH(int, respuesta);
    const bool comillas = tecleado.contains(QLatin1Char('"'));
    Banco b;
    // Question 2 gets a short wrong answer 1 so the typed text lands at a known place. Question 4
    // holds the only match, in its right answer.
    const QList<RegPregunta> preguntas = Llenas([](QList<RegPregunta> &l) {
        l[1].Falsa1 = QStringLiteral("Falsa uno 2");
        l[3].Verdadera = CampoLleno(QStringLiteral(" zanahoria"));
    });
    b.Editar(preguntas);
    const QByteArray antes = b.Test();
    // A box needs the focus before IrA, since IrA's Ctrl+PageDown goes to the focused box. The
    // cursor is then set at the end of question 2's box to type.
    b.Enfocar("TxbRe_1");
    b.IrA(2);
    b.Enfocar("TxbRe_1", true);
    Teclear(tecleado);
    QCOMPARE(b.Caja("TxbRe_1")->toPlainText(), QStringLiteral("Falsa uno 2") + tecleado);

    // The search text and the answer to the save question are both queued before Ctrl+B, because
    // both dialogs run inside that one key press.
    b.dialogos.textos.enqueue(QStringLiteral("zanahoria"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta(respuesta));
    Pulsar(Qt::Key_B, Qt::ControlModifier);
    // The refused search leaves everything as typed: no question, same question, same box text,
    // unchanged file.
    if (comillas) {
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(153)});
        QVERIFY(b.Preguntas().isEmpty());
        QCOMPARE(b.v.NumPregActual, 2);
        QCOMPARE(b.Caja("TxbRe_1")->toPlainText(), QStringLiteral("Falsa uno 2") + tecleado);
        QCOMPARE(b.Test(), antes);
        return;
    }
    // Asked once on leaving question 2. The number placed between texts 218 and 219 is 4, the
    // question the match is in.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(218) + QStringLiteral("4 ") + CargarTexto(219)});
    QCOMPARE(b.v.NumPregActual, 4);
    QCOMPARE(b.Foco(), b.Caja("TxbRe_0"));
    QCOMPARE(b.Seleccion("TxbRe_0"), QStringLiteral("zanahoria"));
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    const QByteArray despues = b.Test();
    if (respuesta == int(Dialogos::Respuesta::No)) {
        // Answering No still moves on to the match but leaves the file as it was.
        QCOMPARE(despues, antes);
        return;
    }
    RegPregunta guardada = preguntas[1];
    guardada.Falsa1 += tecleado;
    // Yes rewrites record 2 with the typed text, keeps the file size, and leaves the sampled other
    // records untouched.
    QCOMPARE(Banco::Registro(despues, 2), guardada.ABytes());
    QCOMPARE(despues.size(), antes.size());
    for (int k : {1, 3, 4, 5, 10})
        QCOMPARE(Banco::Registro(despues, k), Banco::Registro(antes, k));
}

void TstBusquedaVentana::buscaLoQueHayEnPantalla()
{
    // The question on screen is searched as it stands, not as it was saved.
    Banco b;
    b.Editar(Llenas([](QList<RegPregunta> &l) {
        // The saved match in question 2 is wiped from the screen below by selecting to the end and
        // typing over it.
        l[1].Falsa1 = QStringLiteral("zanahoria vieja");
        l[1].Falsa3 = QStringLiteral("Falsa tres");
        l[6].Pregunta = QStringLiteral("Una zanahoria guardada");
    }));
    b.Enfocar("TxbPe");
    b.IrA(2);
    b.Enfocar("TxbRe_1");
    Pulsar(Qt::Key_End, Qt::ShiftModifier);
    Teclear(QStringLiteral("nada"));
    b.Enfocar("TxbRe_3", true);
    // "Falsa tres" is 10 characters and " y " is 3, so the new match starts at 13.
    Teclear(QStringLiteral(" y zanahoria"));
    // Starting from question 2's question text, the match is found in a later box of the same
    // question, so nothing is asked.
    b.Enfocar("TxbPe");
    b.dialogos.textos.enqueue(QStringLiteral("zanahoria"));
    Pulsar(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(b.v.NumPregActual, 2);
    QCOMPARE(b.Foco(), b.Caja("TxbRe_3"));
    QCOMPARE(b.Inicio("TxbRe_3"), 13);
    QVERIFY(b.Preguntas().isEmpty());

    // Onward, leaving the changed question asks first.
    Pulsar(Qt::Key_F3);
    // Leaving the changed question 2 for the saved match in question 7 asks first. 7 sits between
    // texts 218 and 219.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(218) + QStringLiteral("7 ") + CargarTexto(219)});
    QCOMPARE(b.v.NumPregActual, 7);
    QCOMPARE(b.Seleccion("TxbPe"), QStringLiteral("zanahoria"));
}

void TstBusquedaVentana::buscarEnLaExplicacion()
{
    Banco b;
    // The explanation ends in two matches differing only in case.
    const QString explicacion = CampoLleno(QStringLiteral(" zanahoria, ZANAHORIA"));
    const QList<RegPregunta> preguntas = Llenas([&](QList<RegPregunta> &l) {
        l[1].Falsa1 = QStringLiteral("Falsa uno 2");
        l[3].Explicacion = explicacion;
        l[4].Pregunta = QStringLiteral("¿De qué color es la zanahoria?");
        // Question 5 holds two more matches, in its question text and in wrong answer 3, to check
        // where the search resumes.
        l[4].Falsa3 = QStringLiteral("Zanahoria morada");
    });
    b.Editar(preguntas);
    const QByteArray antes = b.Test();
    b.Enfocar("TxbPe");
    b.IrA(2);
    // Question 2 changed on screen, and saved on the way to the match.
    b.Enfocar("TxbRe_1", true);
    Teclear(QStringLiteral(" nueva"));
    // The answer to the save question asked when leaving question 2.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Enfocar("TxbPe");

    // Filled in while the explanation window runs modally inside Ctrl+B, then checked once the key
    // press returns.
    struct Observado {
        bool ventana = false;
        bool foco = false;
        QString texto;
        QList<int> inicios;
        QStringList selecciones;
        bool cerrada = false;
        bool repetirEncendido = false;
    } visto;
    // Handles the explanation window only; any other dialog is given -1.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *f = qobject_cast<FrmExp *>(d);
        if (!f)
            return -1;
        visto.ventana = true;
        // F3 is already available when the explanation window opens.
        visto.repetirEncendido = b.Repetir();
        return Jugar(d, [&] {
            visto.foco = QApplication::focusWidget() == f->Caja();
            visto.texto = f->Texto();
            // Presses at most three times but stops as soon as the window closes. Only two starts
            // are recorded, so the window closed after the second F3.
            for (int i = 0; i < 3 && f->isVisible(); ++i) {
                visto.inicios << f->Caja()->textCursor().selectionStart();
                visto.selecciones << f->Caja()->textCursor().selectedText();
                Pulsar(Qt::Key_F3);
            }
            // Waits up to one second for the window to close and hand the search back.
            visto.cerrada = QTest::qWaitFor([d] { return !d->isVisible(); }, 1000);
        });
    });
    b.dialogos.textos.enqueue(QStringLiteral("zanahoria"));
    Pulsar(Qt::Key_B, Qt::ControlModifier);

    QVERIFY(visto.ventana);
    QVERIFY(visto.repetirEncendido);
    QVERIFY(visto.foco);
    QCOMPARE(visto.texto, explicacion);
    // The ending " zanahoria, ZANAHORIA" is 21 characters. size - 21 is its leading space, so the
    // first match is at size - 20. The second is 11 further on, past "zanahoria, ".
    const int base = int(explicacion.size()) - 20;
    QCOMPARE(visto.inicios, (QList<int>{base, base + 11}));
    QCOMPARE(visto.selecciones, (QStringList{QStringLiteral("zanahoria"), QStringLiteral("ZANAHORIA")}));
    QVERIFY(visto.cerrada);

    // On with question 5, from its question text, with nothing more to save on the way.
    QCOMPARE(b.v.NumPregActual, 5);
    QCOMPARE(b.Foco(), b.Caja("TxbPe"));
    // In "¿De qué color es la zanahoria?", "zanahoria" starts at character 20.
    QCOMPARE(b.Inicio("TxbPe"), 20);
    QCOMPARE(b.Seleccion("TxbPe"), QStringLiteral("zanahoria"));
    // Only question 2 was saved with a question. Passing question 4 and reaching 5 asks nothing
    // more.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(218) + QStringLiteral("4 ") + CargarTexto(219)});
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    Pulsar(Qt::Key_F3);
    // F3 resumes in question 5 with wrong answer 3, "Zanahoria morada". The next F3 reaches the
    // end and shows message 509.
    QCOMPARE(b.Foco(), b.Caja("TxbRe_3"));
    QCOMPARE(b.Seleccion("TxbRe_3"), QStringLiteral("Zanahoria"));
    Pulsar(Qt::Key_F3);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(509)});
    RegPregunta segunda = preguntas[1];
    segunda.Falsa1 += QStringLiteral(" nueva");
    const QByteArray despues = b.Test();
    QCOMPARE(Banco::Registro(despues, 2), segunda.ABytes());
    // Record 1 and records 3 onward are unchanged; only record 2 was saved.
    QCOMPARE(despues.left(RegPregunta::LongRegistro), antes.left(RegPregunta::LongRegistro));
    QCOMPARE(despues.mid(2 * RegPregunta::LongRegistro), antes.mid(2 * RegPregunta::LongRegistro));
}

void TstBusquedaVentana::reemplazarEnCuadro_data()
{
    QTest::addColumn<QString>("texto"); // of the box, wrong answer 1 of question 3
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<QString>("nuevo");
    QTest::addColumn<bool>("todo");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QStringList>("mensajes");
    // A full field ending in " Ebro", which has no room to grow.
    const QString lleno = CampoLleno(QStringLiteral(" Ebro"));
    QTest::newRow("la primera") << QStringLiteral("Ebro y ebro") << QStringLiteral("ebro")
                                << QStringLiteral("Duero") << false << QStringLiteral("Duero y ebro")
                                << QStringList();
    QTest::newRow("todas") << QStringLiteral("Ebro y EBRO") << QStringLiteral("ebro")
                           << QStringLiteral("Duero") << true << QStringLiteral("Duero y Duero")
                           << QStringList();
    // Replacing by nothing leaves no space at the start of the box.
    QTest::newRow("sin blancos en los extremos")
        << QStringLiteral("Ebro del norte") << QStringLiteral("Ebro") << QString() << false
        << QStringLiteral("del norte") << QStringList();
    // Replacing "Ebro" by "Guadalquivir" needs 8 more bytes than a full field has. The box stays
    // as it was, and TextoReemplazoLargo is shown.
    QTest::newRow("pasaría de 600") << lleno << QStringLiteral("ebro") << QStringLiteral("Guadalquivir")
                                    << true << lleno << QStringList{CargarTexto(TextoReemplazoLargo)};
    // 592 bytes plus the 8 the replacement adds fill the field exactly. chopped(4) drops the
    // "Ebro" that is replaced.
    QTest::newRow("cabe justo") << CampoDe(592, QStringLiteral(" Ebro")) << QStringLiteral("ebro")
                                << QStringLiteral("Guadalquivir") << false
                                << CampoDe(592, QStringLiteral(" Ebro")).chopped(4) +
                                       QStringLiteral("Guadalquivir")
                                << QStringList();
    // No match: the box is kept and message 145 is shown.
    QTest::newRow("no está") << QStringLiteral("Falsa uno") << QStringLiteral("ebro")
                             << QStringLiteral("Duero") << false << QStringLiteral("Falsa uno")
                             << QStringList{CargarTexto(145)};
}

void TstBusquedaVentana::reemplazarEnCuadro()
{
    QFETCH(QString, texto);
    QFETCH(QString, buscado);
    QFETCH(QString, nuevo);
    QFETCH(bool, todo);
    QFETCH(QString, queda);
    QFETCH(QStringList, mensajes);
    Banco b;
    const QList<RegPregunta> preguntas = Llenas([&](QList<RegPregunta> &l) {
        // The six fields in order are question, right answer, wrong answers 1 to 3, and
        // explanation, as the checks below read them back.
        l[2] = {QStringLiteral("¿Por dónde pasa el Ebro?"),
                QStringLiteral("Ebro"),
                texto,
                QStringLiteral("ebro"),
                QStringLiteral("EBRO"),
                QStringLiteral("El Ebro")};
    });
    b.Editar(preguntas);
    const QByteArray antes = b.Test();
    b.Enfocar("TxbPe");
    b.IrA(3);
    // The focus in wrong answer 1 is what enables and selects the in-box option of the replace
    // dialog.
    b.Enfocar("TxbRe_1", true);

    bool cuadroElegido = false;
    bool sigueAbierto = false;
    QString enLaCaja;
    // Types the search, tabs to the replacement, and types it. Return replaces the next match and
    // cmdReeTod replaces all; the dialog is looked at before Escape closes it.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        return Jugar(d, [&] {
            auto *optcua = d->findChild<QRadioButton *>(QStringLiteral("optcua"));
            cuadroElegido = optcua && optcua->isEnabled() && optcua->isChecked();
            Teclear(buscado);
            Pulsar(Qt::Key_Tab);
            Teclear(nuevo);
            if (todo)
                d->findChild<QPushButton *>(QStringLiteral("cmdReeTod"))->click();
            else
                Pulsar(Qt::Key_Return);
            sigueAbierto = d->isVisible();
            enLaCaja = b.Caja("TxbRe_1")->toPlainText();
            Pulsar(Qt::Key_Escape);
        });
    });
    // Ctrl+Z opens the replace dialog instead of undoing.
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    // value(0) yields an empty entry when no dialog was seen, so the comparison fails rather than
    // reading out of range.
    QCOMPARE(b.dialogos.vistos.value(0).texto, QStringLiteral("FrmReem"));
    QVERIFY(cuadroElegido);
    QVERIFY(sigueAbierto);
    QCOMPARE(enLaCaja, queda);
    QCOMPARE(b.Caja("TxbRe_1")->toPlainText(), queda);
    QCOMPARE(b.dialogos.Mensajes(), mensajes);
    // Only that box, and only on screen.
    const RegPregunta &r = preguntas[2];
    // The other five fields of question 3 keep their texts, and nothing is written to the file.
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), r.Pregunta);
    QCOMPARE(b.Caja("TxbRe_0")->toPlainText(), r.Verdadera);
    QCOMPARE(b.Caja("TxbRe_2")->toPlainText(), r.Falsa2);
    QCOMPARE(b.Caja("TxbRe_3")->toPlainText(), r.Falsa3);
    QCOMPARE(b.v.ExplicacionActual, r.Explicacion);
    QCOMPARE(b.Foco(), b.Caja("TxbRe_1"));
    QCOMPARE(b.Test(), antes);
    QVERIFY(b.Preguntas().isEmpty());
}

void TstBusquedaVentana::ctrlZNuncaDeshace()
{
    Banco b;
    b.Editar(Llenas([](QList<RegPregunta> &l) { l[0].Pregunta = QStringLiteral("Capital de Aragón"); }));
    b.Enfocar("TxbPe", true);
    // Typing creates undo history, which Ctrl+Z must leave unused.
    Teclear(QStringLiteral(" y Ebro"));

    QStringList opciones;
    auto mirar = [&](QDialog *d) {
        return Jugar(d, [&] {
            auto *optcua = d->findChild<QRadioButton *>(QStringLiteral("optcua"));
            auto *optpre = d->findChild<QRadioButton *>(QStringLiteral("optpre"));
            // Three digits: in-box option enabled, in-box option chosen, question option chosen.
            opciones << QStringLiteral("%1%2%3")
                            .arg(int(optcua->isEnabled()))
                            .arg(int(optcua->isChecked()))
                            .arg(int(optpre->isChecked()));
            Pulsar(Qt::Key_Escape);
        });
    };
    b.dialogos.ventanas.enqueue(mirar);
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Capital de Aragón y Ebro"));
    // Both the text and the undo history survive, so Ctrl+Z did not undo.
    QVERIFY(b.Caja("TxbPe")->document()->isUndoAvailable());
    QCOMPARE(b.Foco(), b.Caja("TxbPe"));

    // From a button there is no active box.
    b.Boton("CmdSeguir")->setFocus();
    b.dialogos.ventanas.enqueue(mirar);
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    // From a box: "110", the box option on and chosen. From a button: "001", the box option off
    // and the question option chosen.
    QCOMPARE(opciones, (QStringList{QStringLiteral("110"), QStringLiteral("001")}));
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), QStringLiteral("Capital de Aragón y Ebro"));
    // Neither opening of the dialog moves away from question 1 or asks anything.
    QCOMPARE(b.v.NumPregActual, 1);
    QVERIFY(b.Preguntas().isEmpty());
}

void TstBusquedaVentana::reemplazarEnTodoElTest_data()
{
    // The answer to the confirmation (text 51) asked before replacing throughout the Test.
    QTest::addColumn<bool>("si");
    QTest::newRow("sí") << true;
    QTest::newRow("no") << false;
}

void TstBusquedaVentana::reemplazarEnTodoElTest()
{
    QFETCH(bool, si);
    Banco b;
    // Matches in questions 1, 3, 5, 7 and 10. Question 5's full explanation cannot take the longer
    // word, while question 7's explanation of 592 bytes fits exactly.
    const QList<RegPregunta> preguntas = Llenas([](QList<RegPregunta> &l) {
        l[0].Pregunta = QStringLiteral("El Ebro nace en Fontibre");
        l[2].Falsa1 = QStringLiteral("Falsa uno 3");
        l[2].Falsa2 = QStringLiteral("ebro y EBRO");
        l[2].Explicacion = QStringLiteral("Ver el Ebro");
        l[4].Verdadera = QStringLiteral("Ebro");
        l[4].Explicacion = CampoLleno(QStringLiteral(" Ebro"));
        l[6].Explicacion = CampoDe(592, QStringLiteral(" Ebro"));
        l[9].Falsa3 = QStringLiteral("Por el Ebro y por el ebro");
    });
    b.Editar(preguntas);
    const QByteArray antes = b.Test();
    b.Enfocar("TxbPe");
    b.IrA(3);
    // Typed and not saved: the replace keeps it.
    b.Enfocar("TxbRe_1", true);
    Teclear(QStringLiteral(" sin guardar"));

    bool sigueAbierto = true;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        return Jugar(d, [&] {
            // opttem chooses the whole Test rather than a box.
            d->findChild<QRadioButton *>(QStringLiteral("opttem"))->click();
            Teclear(QStringLiteral("ebro"));
            Pulsar(Qt::Key_Tab);
            Teclear(QStringLiteral("Guadalquivir"));
            d->findChild<QPushButton *>(QStringLiteral("cmdReeTod"))->click();
            sigueAbierto = d->isVisible();
        });
    });
    // Queued before Ctrl+Z, since the confirmation is asked while the dialog is up.
    b.dialogos.respuestas.enqueue(si ? Dialogos::Respuesta::Si : Dialogos::Respuesta::No);
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(51)});
    // With No, the dialog stays open, nothing is reported, and neither file nor screen changes.
    if (!si) {
        QVERIFY(sigueAbierto);
        QVERIFY(b.dialogos.Mensajes().isEmpty());
        QCOMPARE(b.Test(), antes);
        QCOMPARE(b.Caja("TxbRe_2")->toPlainText(), preguntas[2].Falsa2);
        QCOMPARE(b.Caja("TxbRe_1")->toPlainText(), QStringLiteral("Falsa uno 3 sin guardar"));
        return;
    }
    QVERIFY(!sigueAbierto);
    // Message 146, a blank line, then the long-field notice naming question 5.
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{CargarTexto(146) + QStringLiteral("\r\r") +
                         CargarTexto(TextoCamposLargosSinCambiar).arg(QStringLiteral("5"))});

    QList<RegPregunta> esperadas = preguntas;
    esperadas[0].Pregunta = QStringLiteral("El Guadalquivir nace en Fontibre");
    // Question 5's right answer changes although its full explanation does not; a field that would
    // overflow is skipped alone.
    esperadas[4].Verdadera = QStringLiteral("Guadalquivir");
    esperadas[6].Explicacion =
        CampoDe(592, QStringLiteral(" Ebro")).chopped(4) + QStringLiteral("Guadalquivir");
    esperadas[9].Falsa3 = QStringLiteral("Por el Guadalquivir y por el Guadalquivir");
    const QByteArray despues = b.Test();
    QCOMPARE(despues.size(), antes.size());
    for (int k = 1; k <= 10; ++k) {
        // The question on screen waits for the user to save it.
        const QByteArray esperado = k == 3 ? Banco::Registro(antes, 3) : esperadas[k - 1].ABytes();
        QVERIFY2(Banco::Registro(despues, k) == esperado, qPrintable(QStringLiteral("pregunta %1").arg(k)));
    }
    QCOMPARE(b.v.NumPregActual, 3);
    QCOMPARE(b.Caja("TxbRe_2")->toPlainText(), QStringLiteral("Guadalquivir y Guadalquivir"));
    QCOMPARE(b.v.ExplicacionActual, QStringLiteral("Ver el Guadalquivir"));
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), preguntas[2].Pregunta);
    // Unsaved typing in question 3 survives the replace.
    QCOMPARE(b.Caja("TxbRe_1")->toPlainText(), QStringLiteral("Falsa uno 3 sin guardar"));

    // F4 writes the question on screen, now holding both the typed text and the replacements.
    Pulsar(Qt::Key_F4);
    RegPregunta tercera = preguntas[2];
    tercera.Falsa1 = QStringLiteral("Falsa uno 3 sin guardar");
    tercera.Falsa2 = QStringLiteral("Guadalquivir y Guadalquivir");
    tercera.Explicacion = QStringLiteral("Ver el Guadalquivir");
    QCOMPARE(Banco::Registro(b.Test(), 3), tercera.ABytes());
}

void TstBusquedaVentana::reemplazarLaPrimeraDelTest()
{
    // The first occurrence only, with none in the question on screen: the search goes on past
    // it and the one in question 8 is replaced and reported.
    Banco b;
    const QList<RegPregunta> preguntas = Llenas([](QList<RegPregunta> &l) {
        l[7].Verdadera = QStringLiteral("El Ebro");
        l[8].Pregunta = QStringLiteral("Ebro");
    });
    b.Editar(preguntas);
    const QByteArray antes = b.Test();
    b.Enfocar("TxbPe");
    // Question 5 holds no "Ebro", and question 8 comes before question 9, so question 8's right
    // answer is the one replaced.
    b.IrA(5);
    b.Enfocar("TxbRe_0");
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        return Jugar(d, [&] {
            d->findChild<QRadioButton *>(QStringLiteral("opttem"))->click();
            Teclear(QStringLiteral("Ebro"));
            Pulsar(Qt::Key_Tab);
            Teclear(QStringLiteral("Sil"));
            // Return replaces only the first occurrence.
            Pulsar(Qt::Key_Return);
        });
    });
    // The answer to the confirmation asked before changing the Test.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(146)});
    RegPregunta octava = preguntas[7];
    octava.Verdadera = QStringLiteral("El Sil");
    const QByteArray despues = b.Test();
    QCOMPARE(Banco::Registro(despues, 8), octava.ABytes());
    // Only record 8 differs, and question 5's box on screen is untouched.
    QCOMPARE(despues.left(7 * RegPregunta::LongRegistro), antes.left(7 * RegPregunta::LongRegistro));
    QCOMPARE(despues.mid(8 * RegPregunta::LongRegistro), antes.mid(8 * RegPregunta::LongRegistro));
    QCOMPARE(b.Caja("TxbRe_0")->toPlainText(), preguntas[4].Verdadera);
}

void TstBusquedaVentana::verificarOrtografia()
{
    if (!Espanol())
        QSKIP("Falta el diccionario de español (hunspell-es)");
    Banco b;
    QString pregunta = QStringLiteral("El coro cantó una cancion alegre en la plaza del pueblo.");
    // Grows the question text past 550 characters by whole sentences, keeping "cancion" near its
    // start.
    while (pregunta.size() < 550)
        pregunta += QStringLiteral(" Los niños escuchaban la música con atención.");
    RegPregunta r;
    r.Pregunta = pregunta;
    r.Verdadera = QStringLiteral("Una canción popular");
    r.Falsa1 = QStringLiteral("Un poema largo");
    r.Falsa2 = QStringLiteral("Una novela corta");
    r.Falsa3 = QStringLiteral("Un cuadro famoso");
    // The explanation holds the second misspelling, "musica".
    r.Explicacion = QStringLiteral("Se canta con musica en las fiestas del pueblo.");
    // Two questions, so the spell check runs over question 1 while question 2 is still there.
    b.Editar({r, EntornoPrueba::Pregunta(2)});
    const QByteArray antes = b.Test();
    // From answer C the check runs through D and the explanation, then round to the question.
    b.Enfocar("TxbRe_2", true);
    // Ctrl+V is the spell check, not paste. The clipboard text must not turn up in wrong answer 2.
    QGuiApplication::clipboard()->setText(QStringLiteral("pegado"));

    const QHash<QString, QString> correcciones{{QStringLiteral("cancion"), QStringLiteral("canción")},
                                               {QStringLiteral("musica"), QStringLiteral("música")}};
    QStringList palabras;
    QString seleccion;
    // Six handlers are queued, more than the dialogs expected; each word dialog consumes one
    // handler from the queue.
    for (int i = 0; i < 6; ++i)
        b.dialogos.ventanas.enqueue([&](QDialog *d) {
            const QString palabra = d->findChild<QLineEdit *>(QStringLiteral("TxtNApa"))->text();
            palabras << palabra;
            // Any other word is one the check should have known: it is left as it is.
            if (!correcciones.contains(palabra))
                return int(FrmAgrPal::Ignorar);
            // Records what is selected in the question text while the dialog for "cancion" is up.
            if (palabra == QLatin1String("cancion"))
                seleccion = b.Seleccion("TxbPe");
            // Types the correction into TxtSus and presses CmdCam.
            return Jugar(d, [&] {
                d->findChild<QLineEdit *>(QStringLiteral("TxtSus"))->setText(correcciones.value(palabra));
                d->findChild<QPushButton *>(QStringLiteral("CmdCam"))->click();
            });
        });
    Pulsar(Qt::Key_V, Qt::ControlModifier);
    // The explanation comes before the question, because the check starts at wrong answer 3 and
    // wraps round to the question text.
    QCOMPARE(palabras, (QStringList{QStringLiteral("musica"), QStringLiteral("cancion")}));
    QCOMPARE(seleccion, QStringLiteral("cancion"));
    QString corregida = pregunta;
    corregida.replace(QStringLiteral("cancion"), QStringLiteral("canción"));
    QCOMPARE(b.Caja("TxbPe")->toPlainText(), corregida);
    QCOMPARE(b.v.ExplicacionActual, QStringLiteral("Se canta con música en las fiestas del pueblo."));
    QCOMPARE(b.Caja("TxbRe_2")->toPlainText(), r.Falsa2);
    // Ends with message 66, the focus back in wrong answer 3, and the file unchanged: corrections
    // stay on screen only.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(66)});
    QCOMPARE(b.Foco(), b.Caja("TxbRe_2"));
    QCOMPARE(b.Test(), antes);

    // Outside the boxes there is nothing to check from.
    b.dialogos.Limpiar();
    b.Boton("CmdSeguir")->setFocus();
    Pulsar(Qt::Key_V, Qt::ControlModifier);
    // From a button, message 100 is the only dialog seen, and no word dialog appears.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(100)});
    QCOMPARE(b.dialogos.vistos.size(), 1);
    QCOMPARE(b.v.NumPregActual, 1);
}

void TstBusquedaVentana::moverLaUnicaPregunta()
{
    Banco b;
    const RegPregunta unica = Llena(7);
    b.entorno.CrearTest(Prg(kOrigen), {unica});
    b.entorno.CrearTest(Prg(kDestino), {Llena(1), Llena(2), Llena(3)});
    // The origin's .dio file, which goes away along with the origin.
    b.entorno.Escribir(kOrigen + QStringLiteral(".dio"), "1\r\n");
    // Destination bytes before the move; afterwards they must be these plus the moved record.
    const QByteArray destino = b.entorno.Leer(Prg(kDestino));
    FrmPr &w = b.Abrir();

    struct Observado {
        bool mover = false;
        QString elegido;
        QStringList mensajes;
        bool abierto = false;
        bool terminado = true;
        bool origen = true;
    } visto;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *f = qobject_cast<FrmMovPre *>(d);
        if (!f)
            return -1;
        return Jugar(d, [&] {
            auto *mover = d->findChild<QPushButton *>(QStringLiteral("CmdMov"));
            visto.mover = mover->isVisible();
            // Down in the destination list selects its first item, which must be the destination
            // Test.
            f->FleDes()->setFocus();
            Pulsar(Qt::Key_Down);
            visto.elegido = f->FleDes()->currentItem() ? f->FleDes()->currentItem()->text() : QString();
            mover->click();
            // The preview's timer goes on ticking over a folder without the source.
            QTest::qWait(450);
            visto.mensajes = b.dialogos.Mensajes();
            visto.abierto = d->isVisible();
            // Reads the seam's flag while the dialog is still open.
            visto.terminado = b.dialogos.terminado;
            visto.origen = QFile::exists(b.entorno.Ruta(Prg(kOrigen)));
        });
    });
    w.Accion(QStringLiteral("MenMovPre"))->trigger();
    QVERIFY(visto.mover);
    QCOMPARE(visto.elegido, Prg(kDestino));
    // After the move: message 212, the dialog still open, the origin file gone, and the program
    // still running.
    QCOMPARE(visto.mensajes, QStringList{CargarTexto(212)});
    QVERIFY(visto.abierto);
    QVERIFY(!visto.terminado);
    QVERIFY(!visto.origen);
    QVERIFY(!QFile::exists(b.entorno.Ruta(kOrigen + QStringLiteral(".dio"))));
    // The single question is appended after the destination's three records.
    QCOMPARE(b.entorno.Leer(Prg(kDestino)), destino + unica.ABytes());
    QVERIFY(!b.dialogos.terminado);
    QVERIFY(w.isVisible());
    // The main window is still shown, with Estado back at 0.
    QCOMPARE(w.Estado(), 0);
}

void TstBusquedaVentana::generarFalsas()
{
    Banco b;
    const QString nombre = QStringLiteral("Literatura española del siglo de oro ii");
    QList<RegPregunta> preguntas;
    // Five right answers, each a full field with a different author, that the generated wrong
    // answers are drawn from.
    for (const char *autor : {" Lope", " Cervantes", " Quevedo", " Góngora", " Calderón"}) {
        RegPregunta r = Llena(int(preguntas.size()) + 1);
        r.Verdadera = CampoLleno(QString::fromUtf8(autor));
        preguntas.append(r);
    }
    b.entorno.CrearTest(Prg(nombre), preguntas);
    // The .dio file must come out of the generation unchanged.
    b.entorno.Escribir(nombre + QStringLiteral(".dio"), "3\r\n");
    const QByteArray antes = b.entorno.Leer(Prg(nombre));
    // Twelve values are queued in b.azar before Abrir, to be drawn during the generation.
    for (double x : {0.99, 0.0, 0.5, 0.7, 0.2, 0.9, 0.4, 0.1, 0.6, 0.3, 0.8, 0.05})
        b.azar.valores.enqueue(x);
    FrmPr &w = b.Abrir();
    b.dialogos.ElegirEnSelector(nombre);
    // The Yes answers the question built from texts 400 and 399.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    w.Accion(QStringLiteral("MenGenFal"))->trigger();
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(400) + CargarTexto(399)});
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoFalsasGeneradas)});

    const QByteArray despues = b.entorno.Leer(Prg(nombre));
    QCOMPARE(despues.size(), antes.size());
    constexpr int L = RegPregunta::LongCampo;
    // Field i of record k, L bytes each.
    auto campo = [](const QByteArray &datos, int k, int i) {
        return Banco::Registro(datos, k).mid(qsizetype(i) * L, L);
    };
    for (int k = 1; k <= 5; ++k) {
        const QString p = QStringLiteral("pregunta %1").arg(k);
        // The question text, right answer and explanation are kept in every record.
        for (int i : {0, 1, 5})
            QVERIFY2(campo(despues, k, i) == campo(antes, k, i), qPrintable(p));
        // The right answers of the other four questions, as they were before the generation.
        QSet<QByteArray> otras;
        for (int j = 1; j <= 5; ++j)
            if (j != k)
                otras.insert(campo(antes, j, 1));
        QSet<QByteArray> falsas;
        for (int i : {2, 3, 4}) {
            // Each of wrong answers 1 to 3 must be some other question's right answer, and 945
            // checks that the three differ.
            QVERIFY2(otras.contains(campo(despues, k, i)), qPrintable(p));
            falsas.insert(campo(despues, k, i));
        }
        QVERIFY2(falsas.size() == 3, qPrintable(p));
    }
    // The .dio file is unchanged, and the program has not ended.
    QCOMPARE(b.entorno.Leer(nombre + QStringLiteral(".dio")), QByteArray("3\r\n"));
    QVERIFY(!b.dialogos.terminado);
}

QTEST_MAIN(TstBusquedaVentana)
#include "tst_busquedaventana.moc"
