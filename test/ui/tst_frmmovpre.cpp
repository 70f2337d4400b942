// The question transfer dialog and the wrong-answer generator, played headless through the
// dialog seam and the keyboard against real Tests: what the preview shows, what the scroll
// bar does, what reaches the disk, and that a Test gone away never ends the program.
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmcuates.h"
#include "frmmovpre.h"
#include "ordenespreguntas.h"
#include "traslado.h"
#include "variables.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Names as long as the name dialog allows, as the lists show them.
const QString kLargo1 = QStringLiteral("Historia contemporánea de españa y chile");
// Sorts after kLargo1, so both lists put it second and the dialog opens on kLargo1. presentacion
// and moverLaUnica depend on that order.
const QString kLargo2 = QStringLiteral("Lengua castellana y literatura de cuarto");

QString Prg(const QString &nombre)
{
    return nombre + QStringLiteral(".prg");
}

// Expected preview text comes from VistaPreviaPregunta. flechaDeArriba also pins one preview to a
// literal, so the format itself is checked and not only matched against that function.
QString Vista(const RegPregunta &r)
{
    return VistaPreviaPregunta(r);
}

// One fresh fixture per test: a temporary data folder, the variables, scripted dialogs, a fixed
// random source, a shown parent window, and the OrdenesPreguntas under test. Its appearance and
// help callbacks are wired into this struct. Members are built in declaration order, so ordenes,
// declared last, receives v, dialogos, azar and ventana already constructed; moving it above them
// would hand it unbuilt objects.
struct Banco {
    EntornoPrueba entorno;
    Variables v;
    DialogosGuion dialogos;
    AleatorioFijo azar;
    QWidget ventana;
    // Each help context id the command passes to the help callback, in call order; ayuda expects
    // exactly one entry.
    QList<int> ayudas;
    // Counts TestsCambiados emissions. A move or a copy that writes is expected to leave 1; any
    // refused operation must leave 0.
    int cambios = 0;
    // The lambda returns this value at call time, so anything set here before Abrir is what the
    // dialog receives.
    AparienciaVista apariencia;
    OrdenesPreguntas ordenes;

    Banco()
        : ordenes(v, dialogos, azar, &ventana, [this] { return apariencia; },
                  [this](int contexto) { ayudas.append(contexto); })
    {
        // Points every command at the temporary folder, so reads and writes stay inside it.
        v.CarpetaDatos = entorno.Carpeta();
        // Rejilla.dio starts with no rows. moverAjustaElNumero overwrites it with two rows to
        // watch one of them disappear.
        entorno.Escribir(QStringLiteral("Rejilla.dio"), QByteArray());
        // Italic Arial 14, red on yellow, so presentacion can tell that the preview box takes this
        // appearance rather than a default.
        apariencia.letra = QFont(QStringLiteral("Arial"), 14);
        apariencia.letra.setItalic(true);
        apariencia.texto = QColor(200, 0, 0);
        apariencia.fondo = QColor(255, 255, 0);
        // ordenes is also the context object, so the counting connection lives exactly as long as
        // the command object.
        QObject::connect(&ordenes, &OrdenesPreguntas::TestsCambiados, &ordenes, [this] { ++cambios; });
        ventana.resize(400, 300);
        // Pulsar sends keys to whatever has focus, so the window must be shown and active first. A
        // failed activation only warns here; the later focus checks then fail instead.
        ventana.show();
        if (!QTest::qWaitForWindowActive(&ventana))
            qWarning("la ventana no se activó");
    }

    // Opens the dialog as the menu does; `usuario` plays the user's part while it shows.
    // False when the dialog never showed.
    bool Abrir(bool mover, const std::function<void(FrmMovPre &)> &usuario)
    {
        bool mostrado = false;
        // Queued before the menu command runs. The scripted dialogs consume the handler when the
        // command shows a dialog; if none shows, it stays queued, as sinTests checks.
        dialogos.ventanas.enqueue([&](QDialog *d) {
            auto *f = qobject_cast<FrmMovPre *>(d);
            // Any other dialog reached first is rejected without running the user script.
            if (!f)
                return int(QDialog::Rejected);
            // Application modality blocks input to ventana while the dialog shows, so key presses
            // can only go to the dialog.
            d->setWindowModality(Qt::ApplicationModal);
            mostrado = MostrarActiva(d);
            if (mostrado)
                usuario(*f);
            // Closes the dialog if the script left it open, so the command can go on. A dialog the
            // script already closed keeps its own result, which is what tecladoYEsc relies on.
            if (d->isVisible())
                d->reject();
            return d->result();
        });
        // Both commands show FrmMovPre; only the button differs (CmdMov or CmdCop), as
        // presentacion and copiar check.
        if (mover)
            ordenes.MenMovPre();
        else
            ordenes.MenCopPre();
        return mostrado;
    }

    // Only entries of type "pregunta" are kept, so plain messages are left out; generarFalsas
    // compares this list with the confirmation it expects.
    QStringList Preguntas() const
    {
        QStringList l;
        for (const auto &x : dialogos.vistos) {
            if (x.tipo == QLatin1String("pregunta"))
                l << x.texto;
        }
        return l;
    }
};

// Item texts in list order, so tests can compare both content and sort order.
QStringList Textos(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Widgets are identified by object name; an empty string means nothing has focus.
QString Foco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The widget's own key, from the focus on: Tab until it has the focus.
bool TabularHasta(const QString &nombre)
{
    // The focus cycle in tecladoYEsc has seven stops, so ten Tabs reach any of them from any
    // start. A name outside the cycle makes this return false instead of looping forever.
    for (int i = 0; i < 10 && Foco() != nombre; ++i)
        Pulsar(Qt::Key_Tab);
    return Foco() == nombre;
}

// Every field carries the prefix and n, so each question of a large Test has its own preview, and
// a wrong index shows up as a text mismatch.
RegPregunta Llena(int n)
{
    RegPregunta r;
    const QString k = QString::number(n);
    r.Pregunta = CampoLleno(QStringLiteral("P") + k);
    r.Verdadera = CampoLleno(QStringLiteral("V") + k);
    r.Falsa1 = CampoLleno(QStringLiteral("F1-") + k);
    r.Falsa2 = CampoLleno(QStringLiteral("F2-") + k);
    r.Falsa3 = CampoLleno(QStringLiteral("F3-") + k);
    r.Explicacion = CampoLleno(QStringLiteral("E") + k);
    return r;
}

} // namespace

class TstFrmMovPre : public QObject {
    Q_OBJECT
private slots:
    void sinTests_data();
    void sinTests();
    void presentacion();
    void flechaDeArriba();
    void teclasDeLaBarra();
    void otroOrigenVuelveAUno();
    void respuestasFalsasVacias();
    void moverLaUnica();
    void moverAjustaElNumero();
    void copiar();
    void nadaQueHacer_data();
    void nadaQueHacer();
    void origenBorradoConElDialogoAbierto();
    void ayuda_data();
    void ayuda();
    void tecladoYEsc();

    void generarFalsas_data();
    void generarFalsas();
};

// Both commands must refuse in the same way when the folder holds no Test.
void TstFrmMovPre::sinTests_data()
{
    QTest::addColumn<bool>("mover");
    QTest::newRow("mover") << true;
    QTest::newRow("copiar") << false;
}

void TstFrmMovPre::sinTests()
{
    QFETCH(bool, mover);
    Banco b;
    // A file is present but none has the .prg extension, so this case is about the pattern rather
    // than an empty folder.
    b.entorno.Escribir(QStringLiteral("Notas.txt"), "x");
    QVERIFY(!b.Abrir(mover, [](FrmMovPre &) {}));
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(92)});
    // The command returned without showing the dialog: its handler is still queued.
    QCOMPARE(b.dialogos.ventanas.size(), 1);
    // The command returned normally; the scripted dialogs record no end of the program.
    QVERIFY(!b.dialogos.terminado);
}

void TstFrmMovPre::presentacion()
{
    Banco b;
    // Two long names, so the width check below means something.
    b.entorno.CrearTest(Prg(kLargo1), 2);
    b.entorno.CrearTest(Prg(kLargo2), 2);
    QVERIFY(b.Abrir(true, [&](FrmMovPre &f) {
        // The preview box is read-only and takes the family, size 14, italics and both colours
        // from the Banco appearance callback.
        QCOMPARE(f.windowTitle(), NombreProducto());
        QVERIFY(f.TxtP()->isReadOnly());
        QCOMPARE(f.TxtP()->font().family(), b.apariencia.letra.family());
        QCOMPARE(f.TxtP()->font().pointSize(), 14);
        QVERIFY(f.TxtP()->font().italic());
        QCOMPARE(f.TxtP()->palette().color(QPalette::Text), b.apariencia.texto);
        QCOMPARE(f.TxtP()->palette().color(QPalette::Base), b.apariencia.fondo);
        // The question number is shown but cannot be edited; it only follows the scroll bar.
        QVERIFY(!f.Text1()->isEnabled());
        // One of the two buttons, at one place.
        QVERIFY(f.findChild<QPushButton *>(QStringLiteral("CmdMov"))->isVisible());
        QVERIFY(!f.findChild<QPushButton *>(QStringLiteral("CmdCop"))->isVisible());
        // Long names whole, in the order of the chooser.
        QCOMPARE(Textos(f.FleOri()), (QStringList{Prg(kLargo1), Prg(kLargo2)}));
        QCOMPARE(Textos(f.FleDes()), (QStringList{Prg(kLargo1), Prg(kLargo2)}));
        // The origin list's viewport is at least as wide as the first long name, so that name is
        // not cut off.
        const QFontMetrics fm(f.FleOri()->font());
        QVERIFY(f.FleOri()->viewport()->width() >= fm.horizontalAdvance(Prg(kLargo1)));
        // Opening selects the first Test of the origin list as the current Test.
        QCOMPARE(b.v.TestActual, Prg(kLargo1));
    }));
}

void TstFrmMovPre::flechaDeArriba()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 12);
    QVERIFY(b.Abrir(false, [&](FrmMovPre &f) {
        // Copy mode opens on question 1 of the only Test.
        QCOMPARE(f.Text1()->text(), QStringLiteral("1"));
        QCOMPARE(f.TxtP()->toPlainText(), Vista(EntornoPrueba::Pregunta(1)));
        // The bar runs inverted: its up arrow moves from question 1 toward the last question.
        QVERIFY(PulsarFlechaDeArriba(f.VScroll1()));
        QTRY_COMPARE(f.Text1()->text(), QStringLiteral("2"));
        QTRY_COMPARE(f.TxtP()->toPlainText(), Vista(EntornoPrueba::Pregunta(2)));
        // A question line starting with a dash, blank lines between entries, answers lettered A to
        // D, and no explanation.
        QCOMPARE(f.TxtP()->toPlainText(),
                 QStringLiteral("- Pregunta 2\n\nA) Verdadera 2\n\nB) Falsa uno 2\n\nC) Falsa dos 2\n\nD) Falsa tres 2"));
        // The top of the bar is the last question.
        f.VScroll1()->setValue(f.VScroll1()->minimum());
        QTRY_COMPARE(f.Text1()->text(), QStringLiteral("12"));
        QCOMPARE(f.TxtP()->toPlainText(), Vista(EntornoPrueba::Pregunta(12)));
        // Once at the top, a further up arrow leaves the number at 12.
        QVERIFY(PulsarFlechaDeArriba(f.VScroll1()));
        QCOMPARE(f.Text1()->text(), QStringLiteral("12"));
    }));
}

// 250 questions give the bar a range large enough for a page step of 10.
void TstFrmMovPre::teclasDeLaBarra()
{
    Banco b;
    QList<RegPregunta> preguntas;
    for (int i = 1; i <= 250; ++i)
        preguntas.append(Llena(i));
    b.entorno.CrearTest(QStringLiteral("Grande.prg"), preguntas);
    QVERIFY(b.Abrir(true, [&](FrmMovPre &f) {
        // The dialog opens with focus on the origin list.
        QCOMPARE(Foco(), QStringLiteral("FleOri"));
        QVERIFY(TabularHasta(QStringLiteral("VScroll1")));
        // Waits for the number to change, then checks that the preview shows question esperado,
        // which is index esperado - 1 in the list.
        const auto pulsar = [&](Qt::Key k, int esperado) {
            Pulsar(k);
            QTRY_COMPARE(f.Text1()->text(), QString::number(esperado));
            QCOMPARE(f.TxtP()->toPlainText(), Vista(preguntas.at(esperado - 1)));
        };
        // Trace: Up 1→2, PageUp 2→12, Down 12→11, PageDown 11→1 (held at 1), Down stays 1, Home
        // →250, Up stays 250, End →1. Up, PageUp and Home all move toward higher numbers.
        pulsar(Qt::Key_Up, 2);
        pulsar(Qt::Key_PageUp, 12);
        pulsar(Qt::Key_Down, 11);
        pulsar(Qt::Key_PageDown, 1);
        pulsar(Qt::Key_Down, 1);
        pulsar(Qt::Key_Home, 250);
        pulsar(Qt::Key_Up, 250);
        pulsar(Qt::Key_End, 1);
        // A full field of 600 characters shows whole, line break and all.
        QVERIFY(f.TxtP()->toPlainText().contains(RecortarDerecha(preguntas.at(0).Falsa3)));
    }));
}

// Geo sorts before Historia, so the dialog starts on Geo's six questions.
void TstFrmMovPre::otroOrigenVuelveAUno()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Geo.prg"), 6);
    QList<RegPregunta> otra;
    for (int i = 1; i <= 3; ++i) {
        RegPregunta r = EntornoPrueba::Pregunta(i);
        r.Pregunta = QStringLiteral("Otra ") + QString::number(i);
        otra.append(r);
    }
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), otra);
    QVERIFY(b.Abrir(false, [&](FrmMovPre &f) {
        QVERIFY(TabularHasta(QStringLiteral("VScroll1")));
        Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Up);
        // Three steps up from 1 reach 4, which Historia's three questions could not hold.
        QTRY_COMPARE(f.Text1()->text(), QStringLiteral("4"));
        f.FleOri()->setFocus();
        Pulsar(Qt::Key_Down);
        // A new selection in the origin list becomes TestActual, and the number drops back to 1.
        QCOMPARE(b.v.TestActual, QStringLiteral("Historia.prg"));
        QCOMPARE(f.Text1()->text(), QStringLiteral("1"));
        QTRY_COMPARE(f.TxtP()->toPlainText(), Vista(otra.at(0)));
        // The range is the new Test's: three questions.
        QVERIFY(TabularHasta(QStringLiteral("VScroll1")));
        // Home now stops at 3, not 6: the bar's range was rebuilt for the new Test.
        Pulsar(Qt::Key_Home);
        QTRY_COMPARE(f.Text1()->text(), QStringLiteral("3"));
        QCOMPARE(f.TxtP()->toPlainText(), Vista(otra.at(2)));
    }));
}

void TstFrmMovPre::respuestasFalsasVacias()
{
    Banco b;
    RegPregunta r;
    // The trailing spaces are expected to be trimmed from the preview.
    r.Pregunta = QStringLiteral("¿Cuánto es dos y dos?   ");
    r.Verdadera = QStringLiteral("Cuatro");
    r.Explicacion = QStringLiteral("No se muestra");
    b.entorno.CrearTest(QStringLiteral("Mates.prg"), {r});
    QVERIFY(b.Abrir(false, [&](FrmMovPre &f) {
        // The empty false answers still get their "B) ", "C) ", "D) " lines, and the explanation
        // stays out.
        QTRY_COMPARE(f.TxtP()->toPlainText(),
                     QStringLiteral("- ¿Cuánto es dos y dos?\n\nA) Cuatro\n\nB) \n\nC) \n\nD) "));
    }));
}

void TstFrmMovPre::moverLaUnica()
{
    Banco b;
    RegPregunta unica = Llena(7);
    b.entorno.CrearTest(Prg(kLargo1), {unica});
    b.entorno.CrearTest(Prg(kLargo2), 3);
    // The destination's bytes before the move, so the end check can prove an exact append.
    const QByteArray destino = b.entorno.Leer(Prg(kLargo2));
    // Companion files of the source, created only to check below that they are removed along with
    // the Test.
    b.entorno.Escribir(kLargo1 + QStringLiteral(".dio"), "1\r\n");
    b.entorno.Escribir(kLargo1 + QStringLiteral(".loo"), "x");
    QVERIFY(b.Abrir(true, [&](FrmMovPre &f) {
        QCOMPARE(b.v.TestActual, Prg(kLargo1));
        // One step down in the destination list picks kLargo2, since both lists start on kLargo1.
        QVERIFY(TabularHasta(QStringLiteral("FleDes")));
        Pulsar(Qt::Key_Down);
        QVERIFY(TabularHasta(QStringLiteral("CmdMov")));
        Pulsar(Qt::Key_Space);
        // Moving the only question shows message 212 once. The notice names the question and the
        // destination.
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(212)});
        QCOMPARE(f.LblAviso()->text(),
                 QStringLiteral("Pregunta 1 movida al final del Test ") + kLargo2 + QLatin1Char('.'));
        // The lists and the source are those of the folder now.
        QCOMPARE(Textos(f.FleOri()), QStringList{Prg(kLargo2)});
        QCOMPARE(Textos(f.FleDes()), QStringList{Prg(kLargo2)});
        QCOMPARE(b.v.TestActual, Prg(kLargo2));
        QCOMPARE(f.Text1()->text(), QStringLiteral("1"));
        // The destination's first question is shown, since its three questions come first.
        QCOMPARE(f.TxtP()->toPlainText(), Vista(EntornoPrueba::Pregunta(1)));
        // The next ticks find nothing missing and end nothing.
        QSignalSpy tic(f.Timer1(), &QTimer::timeout);
        // Two full ticks of the dialog's timer find the now-missing source and neither close the
        // dialog nor end the program.
        QVERIFY(tic.wait(2000));
        QVERIFY(tic.wait(2000));
        QVERIFY(f.isVisible());
        QVERIFY(!b.dialogos.terminado);
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(212)});
        // Up to the question that arrived.
        QVERIFY(TabularHasta(QStringLiteral("VScroll1")));
        Pulsar(Qt::Key_Home);
        // 3 + 1 = 4: Home reaches the appended question, which is the moved one.
        QTRY_COMPARE(f.Text1()->text(), QStringLiteral("4"));
        QCOMPARE(f.TxtP()->toPlainText(), Vista(unica));
    }));
    // Source Test and both companions are gone; the destination is its old bytes plus the record.
    QVERIFY(!QFileInfo::exists(b.entorno.Ruta(Prg(kLargo1))));
    QVERIFY(!QFileInfo::exists(b.entorno.Ruta(kLargo1 + QStringLiteral(".dio"))));
    QVERIFY(!QFileInfo::exists(b.entorno.Ruta(kLargo1 + QStringLiteral(".loo"))));
    QCOMPARE(b.entorno.Leer(Prg(kLargo2)), destino + unica.ABytes());
    QCOMPARE(b.cambios, 1);
}

// Moving out of a Test that keeps questions: the number is clamped and the files are adjusted.
void TstFrmMovPre::moverAjustaElNumero()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Geo.prg"), 2);
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 3);
    b.entorno.Escribir(QStringLiteral("Historia.dio"), "1\r\n");
    b.entorno.Escribir(QStringLiteral("Geo.dio"), "0\r\n");
    // Both rows end with the same fields, so only the leading Test name tells them apart.
    const QByteArray fila = "\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\",\"05/03/2026\",\"14:07\"\r\n";
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"), "\"Historia.prg" + fila + "\"Geo.prg" + fila);
    const QByteArray geo = b.entorno.Leer(QStringLiteral("Geo.prg"));
    QVERIFY(b.Abrir(true, [&](FrmMovPre &f) {
        // Focus starts on the origin list; one Down picks Historia, the second entry.
        Pulsar(Qt::Key_Down);
        QCOMPARE(b.v.TestActual, QStringLiteral("Historia.prg"));
        QVERIFY(TabularHasta(QStringLiteral("VScroll1")));
        // Two steps up: 1→3, the last of Historia's three questions.
        Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Up);
        QTRY_COMPARE(f.Text1()->text(), QStringLiteral("3"));
        QVERIFY(TabularHasta(QStringLiteral("CmdMov")));
        Pulsar(Qt::Key_Space);
        // No message this time, unlike moving a Test's only question.
        QCOMPARE(b.dialogos.Mensajes(), QStringList());
        QCOMPARE(f.LblAviso()->text(), QStringLiteral("Pregunta 3 movida al final del Test Geo."));
        // Two questions left: the number comes down to the last of them.
        QCOMPARE(b.v.TestActual, QStringLiteral("Historia.prg"));
        QCOMPARE(f.Text1()->text(), QStringLiteral("2"));
        QCOMPARE(f.TxtP()->toPlainText(), Vista(EntornoPrueba::Pregunta(2)));
    }));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Geo.prg")), geo + EntornoPrueba::Pregunta(3).ABytes());
    QCOMPARE(b.entorno.Leer(QStringLiteral("Historia.prg")),
             EntornoPrueba::Pregunta(1).ABytes() + EntornoPrueba::Pregunta(2).ABytes());
    // Historia.dio is removed and its Rejilla row dropped; Geo.dio and Geo's row stay exactly as
    // they were.
    QVERIFY(!QFileInfo::exists(b.entorno.Ruta(QStringLiteral("Historia.dio"))));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Geo.dio")), QByteArray("0\r\n"));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")), "\"Geo.prg" + fila);
}

void TstFrmMovPre::copiar()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Geo.prg"), 2);
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 3);
    b.entorno.Escribir(QStringLiteral("Geo.dio"), "0\r\n");
    const QByteArray historia = b.entorno.Leer(QStringLiteral("Historia.prg"));
    const QByteArray geo = b.entorno.Leer(QStringLiteral("Geo.prg"));
    QVERIFY(b.Abrir(false, [&](FrmMovPre &f) {
        // In copy mode Copiar is the default button.
        QVERIFY(f.findChild<QPushButton *>(QStringLiteral("CmdCop"))->isDefault());
        Pulsar(Qt::Key_Down);
        QVERIFY(TabularHasta(QStringLiteral("VScroll1")));
        Pulsar(Qt::Key_Up);
        // The destination list is left untouched, so the destination is its first entry, Geo,
        // while the source is Historia.
        QVERIFY(TabularHasta(QStringLiteral("FleDes")));
        // Enter presses the default button, Copiar.
        Pulsar(Qt::Key_Return);
        QCOMPARE(b.dialogos.Mensajes(), QStringList());
        QCOMPARE(f.LblAviso()->text(), QStringLiteral("Pregunta 2 copiada al final del Test Geo."));
        // Copying leaves the number where it was, because the source keeps all its questions.
        QCOMPARE(f.Text1()->text(), QStringLiteral("2"));
    }));
    // The source is byte for byte unchanged. Geo gains question 2 at its end, and Geo.dio is not
    // touched.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Historia.prg")), historia);
    QCOMPARE(b.entorno.Leer(QStringLiteral("Geo.prg")), geo + EntornoPrueba::Pregunta(2).ABytes());
    QCOMPARE(b.entorno.Leer(QStringLiteral("Geo.dio")), QByteArray("0\r\n"));
    QCOMPARE(b.cambios, 1);
}

// One message text per command and per refusal; the row names give the case.
void TstFrmMovPre::nadaQueHacer_data()
{
    QTest::addColumn<bool>("mover");
    QTest::addColumn<bool>("lleno");
    QTest::addColumn<int>("texto");
    QTest::newRow("mover sobre sí misma") << true << false << 181;
    QTest::newRow("mover a un Test lleno") << true << true << 182;
    QTest::newRow("copiar sobre sí misma") << false << false << 460;
    QTest::newRow("copiar a un Test lleno") << false << true << 461;
}

void TstFrmMovPre::nadaQueHacer()
{
    QFETCH(bool, mover);
    QFETCH(bool, lleno);
    QFETCH(int, texto);
    Banco b;
    // Aaa sorts before Lleno, so both lists start on Aaa. Without a Down the destination is the
    // source itself.
    b.entorno.CrearTest(QStringLiteral("Aaa.prg"), 2);
    // 250 questions: the case the rows name as a full Test.
    b.entorno.CrearTest(QStringLiteral("Lleno.prg"), 250);
    const QByteArray aaa = b.entorno.Leer(QStringLiteral("Aaa.prg"));
    const QByteArray llenoAntes = b.entorno.Leer(QStringLiteral("Lleno.prg"));
    QVERIFY(b.Abrir(mover, [&](FrmMovPre &f) {
        if (lleno) {
            QVERIFY(TabularHasta(QStringLiteral("FleDes")));
            Pulsar(Qt::Key_Down);
        }
        QVERIFY(TabularHasta(mover ? QStringLiteral("CmdMov") : QStringLiteral("CmdCop")));
        Pulsar(Qt::Key_Space);
        // The refusal shows exactly one message, sets no notice, and writes neither file.
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(texto)});
        QCOMPARE(f.LblAviso()->text(), QString());
    }));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Aaa.prg")), aaa);
    QCOMPARE(b.entorno.Leer(QStringLiteral("Lleno.prg")), llenoAntes);
    // A refused operation signals no change to the Tests.
    QCOMPARE(b.cambios, 0);
}

void TstFrmMovPre::origenBorradoConElDialogoAbierto()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Aaa.prg"), 2);
    b.entorno.CrearTest(QStringLiteral("Bbb.prg"), 2);
    QVERIFY(b.Abrir(true, [&](FrmMovPre &f) {
        // The source file is removed from the disk while the dialog still lists it.
        QVERIFY(QFile::remove(b.entorno.Ruta(QStringLiteral("Aaa.prg"))));
        QSignalSpy tic(f.Timer1(), &QTimer::timeout);
        // Two ticks later the dialog has neither ended the program nor said anything.
        QVERIFY(tic.wait(2000));
        QVERIFY(tic.wait(2000));
        QVERIFY(!b.dialogos.terminado);
        QCOMPARE(b.dialogos.Mensajes(), QStringList());
        QVERIFY(TabularHasta(QStringLiteral("FleDes")));
        Pulsar(Qt::Key_Down);
        QVERIFY(TabularHasta(QStringLiteral("CmdMov")));
        Pulsar(Qt::Key_Space);
        // The move attempt reports the missing Test by text 33 and its name. The lists then drop
        // it, and TestActual moves to Bbb.
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(33) + QStringLiteral(" Aaa.prg")});
        QCOMPARE(Textos(f.FleOri()), QStringList{QStringLiteral("Bbb.prg")});
        QCOMPARE(b.v.TestActual, QStringLiteral("Bbb.prg"));
        QVERIFY(tic.wait(2000));
        QVERIFY(!b.dialogos.terminado);
    }));
    // Bbb still holds exactly two records: nothing was appended to it.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Bbb.prg")).size(), 2 * RegPregunta::LongRegistro);
}

void TstFrmMovPre::ayuda_data()
{
    QTest::addColumn<bool>("mover");
    QTest::addColumn<int>("tema");
    QTest::newRow("mover") << true << 810;
    // Each command opens its own help topic.
    QTest::newRow("copiar") << false << 16;
}

void TstFrmMovPre::ayuda()
{
    QFETCH(bool, mover);
    QFETCH(int, tema);
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Aaa.prg"), 1);
    QVERIFY(b.Abrir(mover, [&](FrmMovPre &) {
        // The help button is reached and pressed from the keyboard alone.
        QVERIFY(TabularHasta(QStringLiteral("CmdAyu")));
        Pulsar(Qt::Key_Space);
    }));
    // Exactly one help request, with the topic of the command that opened the dialog.
    QCOMPARE(b.ayudas, QList<int>{tema});
}

void TstFrmMovPre::tecladoYEsc()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Aaa.prg"), 1);
    QStringList recorrido;
    bool cerrado = false;
    QVERIFY(b.Abrir(true, [&](FrmMovPre &f) {
        // Records the focus at eight stops, so the order of all seven widgets and the wrap back to
        // FleOri are both checked.
        for (int i = 0; i < 7; ++i) {
            recorrido << Foco();
            Pulsar(Qt::Key_Tab);
        }
        recorrido << Foco();
        Pulsar(Qt::Key_Escape);
        // Read inside the handler, before Abrir could reject the dialog itself, so it shows that
        // Esc alone closed it, as Rejected.
        cerrado = !f.isVisible() && f.result() == QDialog::Rejected;
    }));
    QCOMPARE(recorrido, (QStringList{QStringLiteral("FleOri"), QStringLiteral("VScroll1"), QStringLiteral("FleDes"),
                                     QStringLiteral("CmdMov"), QStringLiteral("cmdSal"), QStringLiteral("CmdAyu"),
                                     QStringLiteral("TxtP"), QStringLiteral("FleOri")}));
    QVERIFY(cerrado);
}

void TstFrmMovPre::generarFalsas_data()
{
    QTest::addColumn<QStringList>("verdaderas");
    QTest::addColumn<int>("respuesta");   // Dialogos::Respuesta to the confirmation
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<bool>("cambia");

    const QString confirmar = CargarTexto(400) + CargarTexto(399);
    QStringList doce;
    for (int i = 1; i <= 12; ++i)
        doce << QStringLiteral("Respuesta ") + QString::number(i);
    // Twelve distinct right answers: confirmed, the generator reports success once and the Test is
    // written.
    QTest::newRow("sí") << doce << int(Dialogos::Respuesta::Si) << QStringList{CargarTexto(TextoFalsasGeneradas)}
                        << true;
    // Answering No leaves the Test untouched and says nothing more.
    QTest::newRow("no") << doce << int(Dialogos::Respuesta::No) << QStringList() << false;
    // Three questions get text 398 and no confirmation question, as generarFalsas checks through
    // its fewer-than-four rule.
    QTest::newRow("pocas") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                           << int(Dialogos::Respuesta::Si) << QStringList{CargarTexto(398)} << false;
    // Only three questions have a right answer: those three cannot get three others.
    QStringList tres(12);
    tres[3] = QStringLiteral("Uno");
    tres[8] = QStringLiteral("Dos");
    tres[10] = QStringLiteral("Tres");
    QTest::newRow("tres que no pueden")
        << tres << int(Dialogos::Respuesta::Si)
        << QStringList{CargarTexto(TextoFalsasGeneradas) + QStringLiteral("\r\r") +
                       CargarTexto(TextoFalsasInsuficientes).arg(QStringLiteral("4, 9, 11"))}
        << true;
    // All the same answer: nothing can be generated, and nothing is said to be.
    QTest::newRow("ninguna puede") << QStringList(5, QStringLiteral("Igual")) << int(Dialogos::Respuesta::Si)
                                   << QStringList{CargarTexto(TextoFalsasInsuficientes).arg(
                                          QStringLiteral("1, 2, 3, 4, 5"))}
                                   << false;
}

void TstFrmMovPre::generarFalsas()
{
    QFETCH(QStringList, verdaderas);
    QFETCH(int, respuesta);
    QFETCH(QStringList, mensajes);
    QFETCH(bool, cambia);
    Banco b;
    QList<RegPregunta> preguntas;
    for (int i = 0; i < verdaderas.size(); ++i) {
        RegPregunta r = Llena(i + 1);
        r.Verdadera = verdaderas.at(i);
        preguntas.append(r);
    }
    b.entorno.CrearTest(Prg(kLargo1), preguntas);
    // A second Test, so the chooser has more than one entry and must pick by name.
    b.entorno.CrearTest(QStringLiteral("Otro.prg"), 4);
    const QByteArray antes = b.entorno.Leer(Prg(kLargo1));
    QString titulo;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        titulo = d->windowTitle();
        // The chooser lists kLargo1 without its extension. If no item matches exactly, the script
        // rejects.
        auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstTes"));
        const auto items = lista->findItems(kLargo1, Qt::MatchExactly);
        if (items.isEmpty())
            return int(QDialog::Rejected);
        lista->setCurrentItem(items.first());
        d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
        return d->result();
    });
    // Queued answer to the confirmation question the command asks after the choice.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta(respuesta));
    b.ordenes.MenGenFal();

    QCOMPARE(titulo, CargarTexto(397));
    QCOMPARE(b.dialogos.Mensajes(), mensajes);
    // Fewer than four questions: no confirmation is expected at all.
    const bool pocas = verdaderas.size() < 4;
    QCOMPARE(b.Preguntas(), pocas ? QStringList() : QStringList{CargarTexto(400) + CargarTexto(399)});
    QCOMPARE(b.entorno.Leer(Prg(kLargo1)) != antes, cambia);
    QCOMPARE(b.cambios, cambia ? 1 : 0);
    // Every path has to restore the cursor, including those that write nothing.
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TstFrmMovPre)
#include "tst_frmmovpre.moc"
