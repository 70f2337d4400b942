// The exam windows played through the dialog seam: configuration, a whole exam in teacher and
// in student mode (time-up included), the results and the teacher/student switch.
#include "catalogo.h"
#include "clave.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "examen.h"
#include "frmexa.h"
#include "frmopcexa.h"
#include "frmpr.h"
#include "frmresultexa.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <memory>

namespace {

// The bench for each test: a data folder of its own, a Variables pointed at it, scripted dialogs,
// fixed randomness and a clock the test moves by hand. The window is held by pointer so that Abrir
// can build a fresh one and cambioDeModo can destroy it and start the program over on the same
// folder.
struct Banco {
    EntornoPrueba entorno;
    Variables v;
    DialogosGuion dialogos;
    AleatorioFijo azar;
    RelojFalso reloj;
    std::unique_ptr<FrmPr> ventana;

    Banco()
    {
        // Spanish locale so that decimals are read and shown with a comma, as in "0,5" and "0,25",
        // which the expected texts and the typed penalty depend on.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        v.CarpetaDatos = entorno.Carpeta();
        // Both files are laid down empty, or nine empty quoted lines, before any window is built
        // on this folder.
        entorno.Escribir(QStringLiteral("Rejilla.dio"), QByteArray());
        entorno.Escribir(QStringLiteral("Macros.Vek"), QByteArray("\"\"\r\n").repeated(9));
    }
    FrmPr &Abrir()
    {
        // Each call replaces the window held before, so the earlier one is destroyed first.
        ventana = std::make_unique<FrmPr>(v, dialogos, azar, entorno.Almacen());
        // The fake clock is handed over before the window is shown, so every exam it opens
        // measures time by reloj.ms and not by the real time.
        ventana->PonerRelojExamen(&reloj);
        ventana->show();
        return *ventana;
    }
    void CrearTest(const QString &nombre, int preguntas) { entorno.CrearTest(nombre, preguntas); }
    // Three questions, one minute, 1 point a hit, 0,5 off a failure.
    void Configurar(int preguntas, bool restar)
    {
        ConfigExamen c;
        c.NumPreguntas = preguntas;
        c.Minutos = 1;
        c.PuntosAcierto = 1;
        c.PuntosFallo = 0.5;
        // RestarPuntos is kept as 1 or 0, the same flag the options file stores on its fifth line.
        c.RestarPuntos = restar ? 1 : 0;
        c.Tests = {QStringLiteral("Mini.prg")};
        QVERIFY(!GuardarOpciones(entorno.Carpeta(), c));
    }
};

}  // namespace

class TstExamenVentanas : public QObject {
    Q_OBJECT
private slots:
    void configuracion();
    void configuracionSinTests();
    void configuracionPasoAPaso_data();
    void configuracionPasoAPaso();
    void examenProfesor();
    void examenAlumnoYTiempo();
    void repasoCasillasApagadas();
    void examenNoEmpieza_data();
    void examenNoEmpieza();
    void cambioDeModo();
    void escPreguntaAntesDeTerminar();
};

void TstExamenVentanas::configuracion()
{
    Banco b;
    for (const char *t : {"Alfa.prg", "Beta.prg", "Gamma.prg"})
        b.CrearTest(QString::fromLatin1(t), 1);
    // An earlier options file: the four quoted values come back as the four boxes' texts (7, 9, 2,
    // 1), the fifth line as the penalty box, then the count of chosen Tests and their names.
    const QByteArray anterior = "\"7\"\r\n\"9\"\r\n\"2\"\r\n\"1\"\r\n1\r\n1\r\n\"Beta.prg\"\r\n";
    b.entorno.Escribir(QStringLiteral("opciones.exa"), anterior);
    FrmPr &w = b.Abrir();

    // Cancel leaves the file as it was.
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        // The box is moved before Rejected, so the unchanged file proves that a cancel writes
        // nothing, not just that nothing was touched.
        d->findChild<QSpinBox *>(QStringLiteral("Vsc1"))->stepUp();
        return int(QDialog::Rejected);
    });
    w.Accion(QStringLiteral("MenOpcExa"))->trigger();
    QCOMPARE(b.entorno.Leer(QStringLiteral("opciones.exa")), anterior);

    // It opens as it was saved last, the saved Tests chosen.
    QStringList mostrados;
    QStringList elegidos;
    // Records what the dialog shows: the four box texts, the penalty box as 0 or 1, and the
    // selected Tests sorted and joined with '+', so one entry per opening is easy to compare
    // whatever the selection order.
    const auto mirar = [&](FrmOpcExa *o) {
        mostrados << o->Preguntas()->text() << o->Minutos()->text() << o->Puntos()->text() << o->Resta()->text()
                  << QString::number(o->findChild<QCheckBox *>(QStringLiteral("ChkRes"))->isChecked());
        QStringList l;
        for (QListWidgetItem *i : o->Lista()->selectedItems())
            l << i->text();
        l.sort();
        elegidos << l.join(QLatin1Char('+'));
    };
    // Typed as a user types: the box's text chosen whole, then the digits.
    const auto teclear = [](QAbstractSpinBox *caja, const QString &texto) {
        // Focus and select-all first, so the keys replace the whole text instead of being added to
        // it; keys go to the focus widget, the box's inner line edit.
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), texto);
    };
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *o = qobject_cast<FrmOpcExa *>(d);
        // The dialog must be shown and active, or the keyboard typing below would reach no widget.
        if (!o || !MostrarActiva(o))
            return -1;
        mirar(o);
        auto *lista = o->Lista();
        // With no Test selected the accept is refused with a message and the dialog stays open,
        // which the result check then confirms.
        lista->clearSelection();
        d->findChild<QPushButton *>(QStringLiteral("CmdAce"))->click();   // none: text 194, stays
        if (d->result() == QDialog::Accepted)
            return -1;
        // Selected out of list order on purpose; the file must still list them as the list shows
        // them.
        for (int i : {2, 0, 1})
            lista->item(i)->setSelected(true);
        teclear(o->Preguntas(), QStringLiteral("25"));
        teclear(o->Minutos(), QStringLiteral("30"));
        teclear(o->Puntos(), QStringLiteral("1"));
        teclear(o->Resta(), QStringLiteral("0,25"));
        // Past the range: the digit that would leave it is refused.
        teclear(o->Preguntas(), QStringLiteral("9999"));
        mostrados << o->Preguntas()->text();
        teclear(o->Preguntas(), QStringLiteral("25"));
        // The penalty is switched off, yet its value "0,25" must still be written to the file.
        o->findChild<QCheckBox *>(QStringLiteral("ChkRes"))->setChecked(false);
        d->findChild<QPushButton *>(QStringLiteral("CmdAce"))->click();
        return d->result();
    });
    w.Accion(QStringLiteral("configurar"))->trigger();
    // Exactly one message, from the refused empty selection; the accepted second try adds none.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(194)});
    // List order, whatever the order of selection; the penalty is written even when off.
    QCOMPARE(b.entorno.Leer(QStringLiteral("opciones.exa")),
             QByteArray("\"25\"\r\n\"30\"\r\n\"1\"\r\n\"0,25\"\r\n0\r\n3\r\n\"Alfa.prg\"\r\n\"Beta.prg\"\r\n\"Gamma.prg\"\r\n"));

    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        mirar(qobject_cast<FrmOpcExa *>(d));
        return int(QDialog::Rejected);
    });
    w.Accion(QStringLiteral("configurar"))->trigger();
    // Three openings are recorded: the cancel's one is not, since mirar was not called there.
    // First the earlier file's values plus the typed 99, then the saved 25, 30, 1, 0,25 with the
    // penalty off.
    QCOMPARE(mostrados, (QStringList{QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("25"),
                                     QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("0,25"),
                                     QStringLiteral("0")}));
    QCOMPARE(elegidos, (QStringList{QStringLiteral("Beta.prg"), QStringLiteral("Alfa.prg+Beta.prg+Gamma.prg")}));

    // A file that cannot be read, or none: the minimums and the first Test.
    QFile::remove(b.entorno.Ruta(QStringLiteral("opciones.exa")));
    mostrados.clear();
    elegidos.clear();
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        mirar(qobject_cast<FrmOpcExa *>(d));
        return int(QDialog::Rejected);
    });
    w.Accion(QStringLiteral("configurar"))->trigger();
    // With no options file, every box opens at its minimum: 1 question, 1 minute, 0,1 points and
    // 0,01 off, the penalty off and only the first Test of the list chosen.
    QCOMPARE(mostrados, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0,1"),
                                     QStringLiteral("0,01"), QStringLiteral("0")}));
    QCOMPARE(elegidos, QStringList{QStringLiteral("Alfa.prg")});
}

void TstExamenVentanas::configuracionSinTests()
{
    Banco b;
    FrmPr &w = b.Abrir();
    // Called directly with no Test in the folder: only the message appears and no options file is
    // created.
    w.MenOpcExa();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(92)});
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("opciones.exa"))));
}

void TstExamenVentanas::configuracionPasoAPaso_data()
{
    // After Page Up, Page Up, Page Down, Ctrl+Up, the wheel up, the wheel down and Down.
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("textos");
    // A page is ten steps; an arrow one, even with Ctrl; the wheel nothing.
    QTest::newRow("preguntas") << QStringLiteral("Vsc1") << QStringLiteral("11 21 11 12 12 12 11");
    QTest::newRow("minutos") << QStringLiteral("Vsc2") << QStringLiteral("11 21 11 12 12 12 11");
    QTest::newRow("puntos") << QStringLiteral("Vsc3") << QStringLiteral("1,1 2,1 1,1 1,2 1,2 1,2 1,1");
    QTest::newRow("resta") << QStringLiteral("VScroll1")
                           << QStringLiteral("0,11 0,21 0,11 0,12 0,12 0,12 0,11");
}

void TstExamenVentanas::configuracionPasoAPaso()
{
    QFETCH(QString, caja);
    QFETCH(QString, textos);
    Banco b;
    b.CrearTest(QStringLiteral("Alfa.prg"), 1);
    FrmPr &w = b.Abrir();
    QStringList vistos;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        d->show();
        // The keys below are sent to the focus widget, which only works once the dialog is the
        // active window; -1 and -2 make the failure visible in the scripted result.
        if (!QTest::qWaitForWindowActive(d))
            return -1;
        auto *c = d->findChild<QAbstractSpinBox *>(caja);
        c->setFocus();
        if (QApplication::focusWidget() != c)
            return -2;
        auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            Pulsar(k, m);
            vistos << c->text();
        };
        // The wheel goes to what lies under the pointer, the box's text.
        auto rueda = [&](int grados) {
            // The wheel event goes to the child under the box's centre, the inner line edit, as a
            // real pointer would; the box itself only when no child is there.
            QWidget *debajo = c->childAt(c->rect().center());
            QWidget *destino = debajo ? debajo : c;
            const QPointF p = destino->rect().center();
            // An angle delta of grados times 8: 15 degrees gives 120, one ordinary wheel notch,
            // since Qt measures it in eighths of a degree.
            QWheelEvent ev(p, destino->mapToGlobal(p), QPoint(), QPoint(0, grados * 8), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(destino, &ev);
            vistos << c->text();
        };
        tecla(Qt::Key_PageUp);
        tecla(Qt::Key_PageUp);
        tecla(Qt::Key_PageDown);
        tecla(Qt::Key_Up, Qt::ControlModifier);
        rueda(15);
        rueda(-15);
        tecla(Qt::Key_Down);
        return int(QDialog::Rejected);
    });
    w.Accion(QStringLiteral("MenOpcExa"))->trigger();
    QCOMPARE(vistos.join(QLatin1Char(' ')), textos);
}

void TstExamenVentanas::examenProfesor()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.Configurar(3, true);
    FrmPr &w = b.Abrir();
    QStringList resultado;
    QString alFinal;
    bool repasoBien = false;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *e = qobject_cast<FrmExa *>(d);
        if (!e)
            return -1;
        // The clock started at once: 0 min 59 s left.
        if (e->findChild<QLabel *>(QStringLiteral("LblTieMin"))->text() != QLatin1String("0") ||
            e->findChild<QLabel *>(QStringLiteral("LblTieSeg"))->text() != QLatin1String("59"))
            return -2;
        // Question 1: mark the right letter with its key; B and D together would store B.
        const auto r1 = LeerRegistroExamen(b.v.CarpetaDatos, 1);
        // The letter key is reached by offset from Key_A, so a true letter 'C' sends Key_C.
        QTest::keyClick(e, Qt::Key(Qt::Key_A + (r1->LetraVerdadera - 'A')));
        e->CmdAtr();   // before the first: text 155, nothing stored
        QTest::keyClick(e, Qt::Key_PageDown);
        // Question 2: a wrong letter by keypad.
        const auto r2 = LeerRegistroExamen(b.v.CarpetaDatos, 2);
        // The wrong letter is the next one round the four, so 'D' wraps to 'A'; on the keypad
        // Key_1 plus that offset picks it.
        const int mal = (r2->LetraVerdadera - 'A' + 1) % 4;
        QTest::keyClick(e, Qt::Key(Qt::Key_1 + mal), Qt::KeypadModifier);
        e->CmdAde();
        // Question 3 left blank; past the end: text 119.
        e->CmdAde();
        // 42 s on the fake clock; the result shows 43 s total and 22 s per answered question, the
        // 43 shared out over the 2 answered.
        b.reloj.ms = 42'000;
        e->Tick();
        b.dialogos.ventanas.enqueue([&](QDialog *r) {
            resultado = qobject_cast<FrmResultExa *>(r)->Lineas();
            return int(QDialog::Rejected);
        });
        // In teacher mode leaving ends the exam, shows the result window (answered by the script
        // queued just above) and keeps the exam window in review.
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        // Review: the window stays, the right letters are shown, keys change the screen only.
        if (!e->Corrigiendo())
            return -3;
        e->CmdAtr();
        e->CmdAtr();
        alFinal = e->LetraCorrectaMostrada();
        QTest::keyClick(e, Qt::Key_D);
        e->CmdAde();
        e->CmdAtr();
        // In review the stored answer stays checked and the D key changed nothing; the options are
        // disabled, which the check on option 3 shows.
        repasoBien = e->Opcion(r1->LetraVerdadera - 'A')->isChecked() && !e->Opcion(3)->isEnabled();
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        return e->result();
    });
    w.Accion(QStringLiteral("examen"))->trigger();
    QCOMPARE(b.dialogos.Mensajes(), (QStringList{CargarTexto(155), CargarTexto(119)}));
    QCOMPARE(resultado, (QStringList{
                            QStringLiteral("Nº de preguntas del examen: 3"), QStringLiteral("Nº de preguntas contestadas: 2"),
                            QStringLiteral("Nº de preguntas en blanco: 1"), QStringLiteral("Nº de preguntas acertadas: 1"),
                            QStringLiteral("Nº de preguntas falladas: 1"), QStringLiteral("Nº de puntos obtenidos: 1"),
                            QStringLiteral("Nº de puntos restados:  0,5"),
                            QStringLiteral("Nº de puntos finales obtenidos:  0,5"),
                            QStringLiteral("Tiempo total empleado(Min/Seg):  0 , 43"),
                            QStringLiteral("Tiempo en cada pregunta contestada:  0 , 22")}));
    const auto r1 = LeerRegistroExamen(b.v.CarpetaDatos, 1);
    QCOMPARE(alFinal, QString(QLatin1Char(r1->LetraVerdadera)));
    QVERIFY(repasoBien);
    QCOMPARE(NumRegistrosExamen(b.v.CarpetaDatos), 3);
    // Three questions kept on disk, 3610 bytes each.
    QCOMPARE(QFileInfo(b.entorno.Ruta(QStringLiteral("pregun.exa"))).size(), 3 * 3610);
    // The result stays scrambled on disk; the statistics read it.
    QVERIFY(!b.entorno.Leer(QStringLiteral("Ccomp.dl2")).contains("preguntas"));
    // The statistics must read back the same ten lines the result window showed.
    QCOMPARE(LeerResultado(b.v.CarpetaDatos), resultado);
}

void TstExamenVentanas::examenAlumnoYTiempo()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.Configurar(3, false);
    FrmPr &w = b.Abrir();
    b.v.ModoProfesor = false;
    bool cerrada = false;
    int tras = 0;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *e = qobject_cast<FrmExa *>(d);
        if (!e)
            return -1;
        // 30,4 s gone of 60 leaves 29,6, shown as 29 s.
        b.reloj.ms = 30'400;
        e->Tick();
        if (e->findChild<QLabel *>(QStringLiteral("LblTieSeg"))->text() != QLatin1String("29"))
            return -2;
        // A late tick does not lose time: the clock, not the ticks, counts.
        b.reloj.ms = 60'000;
        e->Tick();
        // Counted before the extra tick; the single message in the final check shows that tick
        // added none.
        tras = int(b.dialogos.Mensajes().size());
        e->Tick();   // a tick after the end does nothing more
        cerrada = !e->isVisible() || e->result() == QDialog::Accepted;
        return e->result();
    });
    w.Menexa();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(192)});
    QCOMPARE(tras, 1);
    QVERIFY(cerrada);
    // No result window in student mode, but the result is written.
    for (const auto &x : b.dialogos.vistos)
        QVERIFY(x.texto != QLatin1String("FrmResultExa"));
    const QStringList r = LeerResultado(b.v.CarpetaDatos);
    QCOMPARE(r.value(1), QStringLiteral("Nº de preguntas contestadas: 0"));
    QCOMPARE(r.value(6), QStringLiteral("Nº de puntos restados:No se restan"));
    // The student spent the whole minute: 1 min 0 s, and with nothing answered 0 s per question.
    QCOMPARE(r.value(8), QStringLiteral("Tiempo total empleado(Min/Seg):  1 , 0"));
    QCOMPARE(r.value(9), QStringLiteral("Tiempo en cada pregunta contestada:  0 , 0"));
}

void TstExamenVentanas::escPreguntaAntesDeTerminar()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.Configurar(3, false);
    FrmPr &w = b.Abrir();
    b.v.ModoProfesor = false;
    bool siguePorEsc = false, siguePorCierre = false;
    QList<std::optional<Dialogos::Respuesta>> defectos;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *e = qobject_cast<FrmExa *>(d);
        if (!e || !MostrarActiva(e))
            return -1;
        // Question 1 is answered, so two remain blank for the first two questions asked below.
        Pulsar(Qt::Key_B);
        // A stray Esc: asked, and No (what Enter gives) goes on with the exam.
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
        Pulsar(Qt::Key_Escape);
        // Still open with no result, so the No kept the exam going.
        siguePorEsc = e->isVisible() && e->result() == 0;
        // The close box asks the same; No keeps the window.
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
        e->close();
        siguePorCierre = e->isVisible();
        Pulsar(Qt::Key_PageDown);
        Pulsar(Qt::Key_C);
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
        e->close();
        // Kept inside the script, while the recorded default answers are still at hand.
        defectos = b.dialogos.defectos;
        return e->result();
    });
    w.Menexa();
    QVERIFY(siguePorEsc);
    QVERIFY(siguePorCierre);
    QStringList preguntas;
    for (const auto &x : b.dialogos.vistos)
        if (x.tipo == QLatin1String("pregunta"))
            preguntas << x.texto;
    // The argument 2 matches the two blank questions while only question 1 is answered; after C on
    // question 3 one is left and the single-question text is asked.
    QCOMPARE(preguntas, (QStringList{CargarTexto(TextoTerminarExamen).arg(2),
                                                CargarTexto(TextoTerminarExamen).arg(2),
                                                CargarTexto(TextoTerminarExamenUna)}));
    QCOMPARE(defectos.size(), 3);
    for (const auto &x : defectos)
        QCOMPARE(x, std::optional<Dialogos::Respuesta>(Dialogos::Respuesta::No));
    // Only the answers the student gave count, and the result is written once, at the end.
    QCOMPARE(LeerResultado(b.v.CarpetaDatos).value(1), QStringLiteral("Nº de preguntas contestadas: 2"));
}

namespace {

// Pixels of the red the answer boxes wear while they can be used.
int PixelesRojos(QWidget *w)
{
    // The widget is drawn off screen and each pixel that is strongly red (red above 150, green and
    // blue below 100) is counted.
    const QImage im = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    return n;
}

}  // namespace

void TstExamenVentanas::repasoCasillasApagadas()
{
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.Configurar(3, false);
    FrmPr &w = b.Abrir();
    QList<int> rojosAntes, rojosDespues;
    QList<bool> activas;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *e = qobject_cast<FrmExa *>(d);
        if (!e)
            return -1;
        e->show();
        if (!QTest::qWaitForWindowActive(e))
            return -2;
        Pulsar(Qt::Key_B);
        // During the exam every letter box must show some red.
        for (int i = 0; i < 4; ++i)
            rojosAntes << PixelesRojos(e->Opcion(i));
        // Esc ends the exam once the student says so; the results window is closed and the
        // review stays.
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
        // The results window is rejected by the script in its fallback, and the review keeps the
        // window open.
        Pulsar(Qt::Key_Escape);
        for (int i = 0; i < 4; ++i) {
            activas << e->Opcion(i)->isEnabled();
            // In review the boxes are disabled and show no red at all.
            rojosDespues << PixelesRojos(e->Opcion(i));
        }
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        return e->result();
    });
    w.Accion(QStringLiteral("examen"))->trigger();
    QCOMPARE(activas, (QList<bool>{false, false, false, false}));
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(rojosAntes.value(i) > 0, "la letra no se ve roja durante el examen");
        QCOMPARE(rojosDespues.value(i), 0);
    }
}

void TstExamenVentanas::examenNoEmpieza_data()
{
    QTest::addColumn<QByteArray>("opciones");
    QTest::addColumn<QString>("mensaje");
    // The count line is 0 and no names follow, so no Test is chosen.
    QTest::newRow("sin Test") << QByteArray("\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n0\r\n") << CargarTexto(193);
    QTest::newRow("Test vacío") << QByteArray("\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n1\r\n\"Vacio.prg\"\r\n")
                                << CargarTexto(193);
    QTest::newRow("Test borrado") << QByteArray("\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n1\r\n\"Ido.prg\"\r\n")
                                  << CargarTexto(3) + QStringLiteral("Ido.prg");
    // Nine questions asked of a three-question Test: a question is put first, answered with the No
    // queued below.
    QTest::newRow("pocas y No") << QByteArray("\"9\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n1\r\n\"Mini.prg\"\r\n")
                                << QString();
}

void TstExamenVentanas::examenNoEmpieza()
{
    QFETCH(QByteArray, opciones);
    QFETCH(QString, mensaje);
    Banco b;
    b.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.entorno.Escribir(QStringLiteral("Vacio.prg"), QByteArray());
    b.entorno.Escribir(QStringLiteral("opciones.exa"), opciones);
    // Stands for a former exam's questions; each row must leave it byte for byte, so nothing is
    // drawn before the exam is refused.
    b.entorno.Escribir(QStringLiteral("pregun.exa"), "anterior");
    FrmPr &w = b.Abrir();
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    w.Menexa();
    // Only the "pocas y No" row has an empty message; there the first thing seen is the question,
    // not a message.
    if (mensaje.isEmpty())
        QCOMPARE(b.dialogos.vistos.value(0).texto, CargarTexto(213));
    else
        QCOMPARE(b.dialogos.Mensajes(), QStringList{mensaje});
    // No exam window is opened in any row.
    for (const auto &x : b.dialogos.vistos)
        QVERIFY(x.tipo != QLatin1String("ventana"));
    QCOMPARE(b.entorno.Leer(QStringLiteral("pregun.exa")), QByteArray("anterior"));
}

void TstExamenVentanas::cambioDeModo()
{
    Banco b;
    FrmPr &w = b.Abrir();
    QStringList antes;
    // Every action's enabled state by name, so two switches can be checked to restore all of them
    // exactly.
    for (QAction *a : w.findChildren<QAction *>())
        antes << a->objectName() + QLatin1Char('=') + QString::number(a->isEnabled());
    w.CambiarModo();
    QVERIFY(!b.v.ModoProfesor);
    // Student mode disables these six actions and the "test" action, while "menexa" and "examen"
    // stay enabled.
    for (const char *n : {"MenOpcExa", "MenHisExa", "MenSes", "MenEdn", "MenHerram", "MenOpcion"})
        QVERIFY2(!w.Accion(QString::fromLatin1(n))->isEnabled(), n);
    QVERIFY(w.Accion(QStringLiteral("menexa"))->isEnabled());
    QVERIFY(!w.Accion(QStringLiteral("test"))->isEnabled());
    QVERIFY(w.Accion(QStringLiteral("examen"))->isEnabled());
    w.CambiarModo();
    QStringList despues;
    for (QAction *a : w.findChildren<QAction *>())
        despues << a->objectName() + QLatin1Char('=') + QString::number(a->isEnabled());
    QCOMPARE(despues, antes);

    // Left in student mode with a password set, the program starts in student mode again.
    QVERIFY(GuardarClave(b.v.CarpetaDatos, QStringLiteral("secreta")));
    // Switched to student mode again with a password now saved, then the program is closed and
    // started over.
    w.CambiarModo();
    w.close();
    b.ventana.reset();
    // Forced back to teacher mode, so only what the new window reads from the folder can put it in
    // student mode.
    b.v.ModoProfesor = true;
    FrmPr &w2 = b.Abrir();
    QVERIFY(!b.v.ModoProfesor);
    QVERIFY(!w2.Accion(QStringLiteral("MenOpcExa"))->isEnabled());

    // Without a password it would be a trap: teacher mode.
    QFile::remove(b.entorno.Ruta(QStringLiteral("Indice.ftl")));
    b.ventana.reset();
    b.v.ModoProfesor = true;
    FrmPr &w3 = b.Abrir();
    QVERIFY(b.v.ModoProfesor);
    QVERIFY(w3.Accion(QStringLiteral("MenOpcExa"))->isEnabled());
}

QTEST_MAIN(TstExamenVentanas)
#include "tst_examenventanas.moc"
