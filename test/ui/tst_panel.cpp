// The study panel of the idle look: what it shows, keys to the focused table, its refresh after
// a run, the weakest-first run, student mode and awkward folders.
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "examen.h"
#include "frmayuda.h"
#include "frmexa.h"
#include "frmpr.h"
#include "temasayuda.h"
#include "historialpreguntas.h"
#include "listadoarchivos.h"
#include "panelestudio.h"
#include "resumenpanel.h"
#include "textolimitado.h"
#include "variables.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

struct Banco : BancoVentana {
    Banco() : BancoVentana(false) {}
    template <class T> T *Hijo(const char *nombre) { return ventana->findChild<T *>(QString::fromLatin1(nombre)); }
    QPushButton *Boton(int i) { return Hijo<QPushButton>(QStringLiteral("cmdabcd_%1").arg(i).toLatin1().constData()); }
    const FilaPanel &Fila(FrmPr &w, int i) { return w.Panel()->Modelo()->Filas().at(i); }
};

} // namespace

class TstPanel : public QObject {
    Q_OBJECT
private slots:
    void contenidoTeclasYRefresco();
    void losTestsDelElegidor();
    void practicarLasMasDebiles();
    void resumenDeDebiles();
    void modoAlumnoYCarpetasRaras();
    void ayudaYLetra();
    void teclasDeAcceso();
};

void TstPanel::contenidoTeclasYRefresco()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.entorno.CrearTest(QStringLiteral("Geografía de España y sus provincias.prg"), 250);
    FrmPr &w = b.Abrir();
    PanelEstudio *p = w.Panel();
    QVERIFY(p && !p->isHidden());
    QCOMPARE(p->Modelo()->rowCount(), 2);
    QCOMPARE(b.Fila(w, 0).mostrado, QStringLiteral("Geografía de España y sus provincias"));
    QCOMPARE(b.Fila(w, 0).preguntas, 250);
    QVERIFY(!b.Fila(w, 1).conResultado);

    // Down to Mini and Enter, as the user types it, starts a run of it.
    p->Tabla()->setFocus();
    Pulsar(Qt::Key_Down);
    QCOMPARE(p->TestElegido(), QStringLiteral("Mini.prg"));
    b.azar.valores = QQueue<double>(QList<double>{0.0, 0.0, 0.0});
    Pulsar(Qt::Key_Return);
    QCOMPARE(w.Estado(), 1);
    QVERIFY(p->isHidden());

    // B is wrong each time: every question fails.
    for (int i = 0; i < 3; ++i) {
        b.Boton(1)->click();
        b.Hijo<QPushButton>("CmdSiguienteP")->click();
    }
    QCOMPARE(w.Estado(), 0);
    QVERIFY(!p->isHidden());
    QCOMPARE(p->TestElegido(), QStringLiteral("Mini.prg"));
    const FilaPanel &f = b.Fila(w, 1);
    QVERIFY(f.conResultado);
    QCOMPARE(f.fallos, 3);
    QCOMPARE(f.aciertos, 0);
    QCOMPARE(f.debiles, 3);
    QVERIFY(b.Hijo<QPushButton>("CmdPanelRepasar")->isEnabled());
    // Back in the idle look the keys reach the list again.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GrdPanel"));
}

// The panel lists what the Test chooser lists, in its Spanish order: a name the results
// table cannot hold is not offered for a run that could not be recorded.
void TstPanel::losTestsDelElegidor()
{
    Banco b;
    for (const char *nombre : {"Zoología.prg", "Álgebra.prg", "\u03A9mega.prg", "historia.PRG", "Mapas.txt"})
        b.entorno.CrearTest(QString::fromUtf8(nombre), 2);
    b.entorno.Escribir(QStringLiteral("historia.pst"), QByteArrayLiteral("ajeno"));
    FrmPr &w = b.Abrir();
    QStringList tests;
    for (const FilaPanel &f : w.Panel()->Modelo()->Filas())
        tests.append(f.test);
    QCOMPARE(tests, (QStringList{QStringLiteral("Álgebra.prg"), QStringLiteral("historia.prg"),
                                 QStringLiteral("Zoología.prg")}));
    QStringList elegibles;
    for (const EntradaListado &e : ListarParaElegir(b.entorno.Carpeta(), QStringLiteral("*.prg")))
        elegibles.append(e.devuelto);
    QCOMPARE(tests, elegibles);
    QCOMPARE(b.Fila(w, 1).preguntas, 2);
    QCOMPARE(b.Fila(w, 1).debiles, 0);
}

void TstPanel::practicarLasMasDebiles()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 4);
    // Question 3 failed last, question 1 before it; 2 and 4 are strong.
    HistorialPreguntas h;
    AnotarRespuesta(h, {0, false}, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    AnotarRespuesta(h, {1, true}, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    AnotarRespuesta(h, {2, false}, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    AnotarRespuesta(h, {3, true}, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    b.entorno.Escribir(QStringLiteral("Mini.pst"), EscribirHistorialPreguntas(h));
    FrmPr &w = b.Abrir();
    QCOMPARE(b.Fila(w, 0).debiles, 2);
    w.Panel()->Elegir(QStringLiteral("Mini.prg"));
    b.azar.valores = QQueue<double>(QList<double>{0.0, 0.0});
    b.Hijo<QPushButton>("CmdPanelDebiles")->click();
    QCOMPARE(w.Estado(), 1);
    QCOMPARE(b.Hijo<TextoLimitado>("TxbPe")->toPlainText(), QStringLiteral("Pregunta 3"));
    b.Boton(0)->click(); // right
    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    QCOMPARE(b.Hijo<TextoLimitado>("TxbPe")->toPlainText(), QStringLiteral("Pregunta 1"));
    b.Boton(0)->click();
    b.Hijo<QPushButton>("CmdSiguienteP")->click();
    QCOMPARE(w.Estado(), 0);
    // Recorded like any run, without moving the continue marker.
    QVERIFY(b.entorno.Leer(QStringLiteral("Rejilla.dio")).startsWith("\"Mini.prg\",\" 2\",\" 2\""));
    QVERIFY(b.entorno.Leer(QStringLiteral("Mini.con")).isEmpty());
    // One failure in two answers is still more than a third.
    QCOMPARE(b.Fila(w, 0).debiles, 2);
}

// The weak counts of the last session are taken from the summary while each history is the
// same; a history that changed is read again, and a summary that cannot be read is rebuilt.
void TstPanel::resumenDeDebiles()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 4);
    HistorialPreguntas h;
    AnotarRespuesta(h, {0, false}, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    b.entorno.Escribir(QStringLiteral("Mini.pst"), EscribirHistorialPreguntas(h));
    {
        FrmPr &w = b.Abrir();
        QCOMPARE(b.Fila(w, 0).debiles, 1);
    }
    const ResumenPanel escrito = LeerResumenPanel(b.entorno.Carpeta());
    QCOMPARE(escrito.size(), 1);
    QCOMPARE(escrito.value(QStringLiteral("mini")).debiles, 1);

    // What the summary says is what the next start shows, without reading the history.
    ResumenPanel otro = escrito;
    otro[QStringLiteral("mini")].debiles = 3;
    b.entorno.Escribir(NombreResumenPanel(), ResumenPanelABytes(otro));
    {
        FrmPr &w = b.Abrir();
        QCOMPARE(b.Fila(w, 0).debiles, 3);
    }
    // A history written since is read again, and the summary follows.
    AnotarRespuesta(h, {1, false}, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    b.entorno.Escribir(QStringLiteral("Mini.pst"), EscribirHistorialPreguntas(h));
    b.entorno.Escribir(NombreResumenPanel(), ResumenPanelABytes(otro));
    {
        FrmPr &w = b.Abrir();
        QCOMPARE(b.Fila(w, 0).debiles, 2);
    }
    QCOMPARE(LeerResumenPanel(b.entorno.Carpeta()).value(QStringLiteral("mini")).debiles, 2);
    // A damaged summary is never trusted.
    b.entorno.Escribir(NombreResumenPanel(), QByteArrayLiteral("SABELOTIN-PAN 1 9\r\nbasura"));
    FrmPr &w = b.Abrir();
    QCOMPARE(b.Fila(w, 0).debiles, 2);
    QCOMPARE(LeerResumenPanel(b.entorno.Carpeta()).value(QStringLiteral("mini")).debiles, 2);
}

void TstPanel::modoAlumnoYCarpetasRaras()
{
    Banco b;
    for (int i = 0; i < 300; ++i)
        b.entorno.CrearTest(QStringLiteral("Tema %1.prg").arg(i, 3, 10, QLatin1Char('0')), 1);
    b.entorno.Escribir(QStringLiteral("Vacio.prg"), QByteArray());
    FrmPr &w = b.Abrir();
    PanelEstudio *p = w.Panel();
    QCOMPARE(p->Modelo()->rowCount(), 301);
    QVERIFY(!b.Hijo<QPushButton>("CmdPanelEditar")->isHidden());
    // End and Home reach the last and the first Test of a long list.
    p->Tabla()->setFocus();
    Pulsar(Qt::Key_End);
    QCOMPARE(p->TestElegido(), QStringLiteral("Vacio.prg"));
    Pulsar(Qt::Key_Home);
    QCOMPARE(p->TestElegido(), QStringLiteral("Tema 000.prg"));

    // A Test without questions cannot be practised.
    p->Elegir(QStringLiteral("Vacio.prg"));
    QCOMPARE(p->TestElegido(), QStringLiteral("Vacio.prg"));
    QVERIFY(!b.Hijo<QPushButton>("CmdPanelPracticar")->isEnabled());
    p->Tabla()->setFocus();
    Pulsar(Qt::Key_Return);
    QCOMPARE(w.Estado(), 0);

    // Deleted behind the panel's back: a message, never a run of a missing file.
    p->Elegir(QStringLiteral("Tema 007.prg"));
    QVERIFY(QFile::remove(b.entorno.Ruta(QStringLiteral("Tema 007.prg"))));
    b.Hijo<QPushButton>("CmdPanelPracticar")->click();
    QCOMPARE(w.Estado(), 0);
    QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(33) + QStringLiteral(" Tema 007.prg"));
    QCOMPARE(p->Modelo()->rowCount(), 300);
    // Nor editing of one: the program goes on.
    p->Elegir(QStringLiteral("Tema 008.prg"));
    QVERIFY(QFile::remove(b.entorno.Ruta(QStringLiteral("Tema 008.prg"))));
    b.Hijo<QPushButton>("CmdPanelEditar")->click();
    QVERIFY(!b.dialogos.terminado);
    QVERIFY(!p->isHidden());
    QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(33) + QStringLiteral(" Tema 008.prg"));

    // Student mode takes exams only: the list stays, the panel says so, the exam is its one
    // button and Enter starts it.
    ConfigExamen c;
    c.Tests = {QStringLiteral("Tema 009.prg")};
    QVERIFY(!GuardarOpciones(b.entorno.Carpeta(), c));
    w.CambiarModo();
    QVERIFY(!b.v.ModoProfesor);
    QVERIFY(!p->isHidden());
    for (QPushButton *boton : p->findChildren<QPushButton *>())
        QVERIFY2(boton->isHidden() == (boton->objectName() != QLatin1String("CmdPanelExamen")),
                 qPrintable(boton->objectName()));
    QVERIFY(!b.Hijo<QLabel>("LblAlumno")->isHidden());
    QVERIFY(b.Hijo<QPushButton>("CmdPanelExamen")->isEnabled());
    int examenes = 0;
    const auto contarExamen = [&](QDialog *d) {
        examenes += qobject_cast<FrmExa *>(d) != nullptr;
        return int(QDialog::Rejected);
    };
    b.dialogos.ventanas.enqueue(contarExamen);
    p->Elegir(QStringLiteral("Tema 009.prg"));
    p->Tabla()->setFocus();
    Pulsar(Qt::Key_Return);
    QCOMPARE(examenes, 1);
    QCOMPARE(w.Estado(), 0);
    b.dialogos.ventanas.enqueue(contarExamen);
    b.Hijo<QPushButton>("CmdPanelExamen")->click();
    QCOMPARE(examenes, 2);
    w.CambiarModo();
    QVERIFY(b.Hijo<QPushButton>("CmdPanelExamen")->isHidden());
    QVERIFY(b.Hijo<QLabel>("LblAlumno")->isHidden());
    QVERIFY(!b.Hijo<QPushButton>("CmdPanelEditar")->isHidden());
    QVERIFY(!b.Hijo<QPushButton>("CmdPanelPracticar")->isHidden());
}

// F1 on the panel opens its own topic, elsewhere the contents; the letter chosen for the
// questions is the panel's too.
void TstPanel::ayudaYLetra()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 3);
    QFile ayuda(QStringLiteral(SABELOTIN_FUENTES) + QStringLiteral("/../resources/inicial/Sabeloti.HLP"));
    QVERIFY(ayuda.open(QIODevice::ReadOnly));
    b.entorno.Escribir(QStringLiteral("Sabeloti.HLP"), ayuda.readAll());
    FrmPr &w = b.Abrir();
    QVERIFY(MostrarActiva(&w));
    PanelEstudio *p = w.Panel();
    p->Tabla()->setFocus();
    Pulsar(Qt::Key_F1);
    QVERIFY(w.Ayuda() && w.Ayuda()->isVisible());
    QCOMPARE(w.Ayuda()->TemaActual(), int(Tema::PanelEstudio));
    w.Ayuda()->hide();

    // Options > Tipos de letra, a larger size accepted.
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        d->findChild<QSpinBox *>(QStringLiteral("SpnTamano"))->setValue(12);
        d->accept();
        return d->result();
    });
    w.Accion(QStringLiteral("MenFon"))->trigger();
    const QFont pregunta = w.findChild<TextoLimitado *>(QStringLiteral("TxbPe"))->font();
    QCOMPARE(pregunta.pointSize(), 12);
    QCOMPARE(p->Tabla()->font().family(), pregunta.family());
    QCOMPARE(p->Tabla()->font().pointSize(), 12);
    QCOMPARE(p->Tabla()->palette().color(QPalette::Text),
             w.findChild<TextoLimitado *>(QStringLiteral("TxbPe"))->palette().color(QPalette::Text));
    QVERIFY(w.findChild<QLabel *>(QStringLiteral("LblPanel"))->font().bold());
}

// An access key of the panel that a menu of the window also has only moves the focus between
// them: each button's key is its own.
void TstPanel::teclasDeAcceso()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 3);
    FrmPr &w = b.Abrir();
    QStringList textos;
    for (const QAction *a : w.menuBar()->actions())
        textos << a->text();
    for (const QPushButton *boton : w.Panel()->findChildren<QPushButton *>())
        textos << boton->text();
    QStringList teclas;
    QCOMPARE(TeclasRepetidas(textos, &teclas), QStringList());
    QCOMPARE(teclas.size(), textos.size()); // every menu and button has one

    // Alt+I edits the chosen Test, as the user types it from the list.
    QVERIFY(MostrarActiva(&w));
    w.Panel()->Tabla()->setFocus();
    Pulsar(Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(w.Panel()->isHidden());
    QVERIFY(w.findChild<QWidget *>(QStringLiteral("TxbPe"))->isEnabled());
}

QTEST_MAIN(TstPanel)
#include "tst_panel.moc"
