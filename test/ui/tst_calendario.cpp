// The calendar and diary window played with the mouse and the keyboard, against a real data
// folder: what the user sees, what is asked, and what reaches "Calenda.cal".
#include "catalogo.h"
#include "celdadia.h"
#include "dialogosguion.h"
#include "diario.h"
#include "entornoprueba.h"
#include "errores.h"
#include "frmcalend.h"
#include "ordenescalendario.h"
#include "textolimitado.h"
#include "variables.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Drives the calendar window with QTest mouse and key events against a folder from EntornoPrueba,
// while DialogosGuion records every dialog shown and hands out queued answers. Banco bundles the
// folder, the scripted dialogs and the window. Each test builds a fresh Banco, may write a diary
// with Reg before calling Abrir, then types and clicks. It then compares the window's controls,
// the recorded questions and messages, and the exact bytes of Calenda.cal. M is the byte that
// opens every record, so one record's note runs until the next M or the end of the file.
const QByteArray M("\x96");
const QDate kHoy(2026, 3, 5);   // a Thursday; March 2026 begins on a Sunday, cell 6
const QString kDiario = QStringLiteral("Calenda.cal");

// One diary record as bytes: M, the date text exactly as given, CRLF, then the note with no
// terminator added. For example, Reg("05/04/2026", "Abril") is M + "05/04/2026\r\nAbril". Any CRLF
// ending a note must come from the caller, which is how the tests tell apart notes saved with and
// without a final line break.
QByteArray Reg(const char *fecha, const QByteArray &nota)
{
    return M + fecha + "\r\n" + nota;
}

QString Foco()
{
    // Empty when no widget has focus, so comparing against a control name fails the check instead
    // of dereferencing null.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// A character typed that Teclear cannot send: the key press carries it as its text.
void TeclearCaracter(QChar c)
{
    // The event goes to whichever widget holds focus at that moment, usually the note, as press
    // and release with no modifiers.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Per-test fixture; the window in f is built only by Abrir, so every other helper needs Abrir to
// have run first.
struct Banco {
    EntornoPrueba entorno;
    DialogosGuion dialogos;
    std::unique_ptr<FrmCalend> f;
    // Help codes emitted by the window's PedirAyuda signal, in the order they arrived, one entry
    // per request.
    QList<int> ayudas;

    // An empty carpeta means the environment's own folder, and hoy stands in for the clock.
    // Assigning f destroys any window from an earlier call. A failed activation only warns,
    // because the later focus checks then fail on their own.
    FrmCalend &Abrir(const QDate &hoy = kHoy, const QString &carpeta = QString())
    {
        f = std::make_unique<FrmCalend>(dialogos, carpeta.isEmpty() ? entorno.Carpeta() : carpeta, hoy, nullptr);
        // Using the window as the connection's context ends the connection together with the
        // window.
        QObject::connect(f.get(), &FrmCalend::PedirAyuda, f.get(), [this](int c) { ayudas.append(c); });
        if (!MostrarActiva(f.get()))
            qWarning("el calendario no se activó");
        return *f;
    }
    template <class T>
    T *Control(const QString &nombre) const
    {
        // Looks the control up by object name anywhere below the window and returns null, after a
        // warning, when it is absent.
        T *c = f->findChild<T *>(nombre);
        if (!c)
            qWarning("falta el control %s", qPrintable(nombre));
        return c;
    }
    TextoLimitado *Nota() const { return Control<TextoLimitado>(QStringLiteral("TxtNotDia")); }
    BarraFecha *Mes() const { return Control<BarraFecha>(QStringLiteral("VscMes")); }
    BarraFecha *Ano() const { return Control<BarraFecha>(QStringLiteral("VscAno")); }
    // Day cells are Label2_0 to Label2_41: six rows of seven columns, with Monday in column 0, as
    // the rejilla rows show.
    CeldaDia *Celda(int c) const { return Control<CeldaDia>(QStringLiteral("Label2_%1").arg(c)); }
    QPushButton *Dia() const { return Control<QPushButton>(QStringLiteral("CmdDia")); }
    QString TituloNota() const { return Control<QGroupBox>(QStringLiteral("Frame2"))->title(); }
    QString Texto(const char *caja) const { return Control<QLineEdit>(QString::fromLatin1(caja))->text(); }
    // A day of the month shown, clicked where the user sees it.
    void Clic(int dia) const
    {
        const QDate m = f->FechaMostrada();
        // The cell index is the weekday of the 1st (Monday = 1) minus 1, plus the day minus 1. In
        // March 2026 the 1st is a Sunday (7), so day 5 lands in cell 6 + 4 = 10.
        const int celda = QDate(m.year(), m.month(), 1).dayOfWeek() - 1 + dia - 1;
        QTest::mouseClick(Celda(celda), Qt::LeftButton);
    }
    // Scans all 42 cells in index order and collects the text of those flagged as holding a note,
    // so the result lists days in ascending order.
    QStringList Marcados() const
    {
        QStringList l;
        for (int c = 0; c < 42; ++c) {
            if (Celda(c)->ConNota())
                l << Celda(c)->text();
        }
        return l;
    }
    QByteArray Archivo() const { return entorno.Leer(kDiario); }
    // Only dialogs of type "pregunta", with their texts in the order shown; messages are checked
    // through Mensajes instead.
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


} // namespace

// QtTest runs the private slots in declaration order, and each *_data slot supplies the rows for
// the slot of the same name.
class TstCalendario : public QObject {
    Q_OBJECT
private slots:
    void abrir();
    void rejilla_data();
    void rejilla();
    void barras();
    void anosAmplios();
    void escribirYGuardar();
    void cambiosAlCambiarDeDia();
    void cambiosAlCambiarDeMes();
    void borrarNota();
    void cerrar_data();
    void cerrar();
    void raya();
    void notaLlena();
    void notaLargaCargada();
    void diarioIlegible();
    void guardarEnCarpetaDeSoloLectura();
    void veinteAnos();
    void ayuda();
    void ordenes();
};

void TstCalendario::abrir()
{
    Banco b;
    // Only the first two records mark a day. The "5/3/26" form does not match, the 12 March note
    // holds only blanks, and the April record belongs to another month.
    b.entorno.Escribir(kDiario, Reg("05/03/2026", "Dentista a las 5\r\n") + Reg("10/03/2026", "Examen\r\n") +
                                     Reg("5/3/26", "Otra forma\r\n") + Reg("12/03/2026", "  \r\n") +
                                     Reg("05/04/2026", "Abril"));
    FrmCalend &f = b.Abrir();
    QCOMPARE(f.windowTitle(), NombreProducto());
    QCOMPARE(f.FechaMostrada(), kHoy);
    QCOMPARE(b.Texto("TxtMes"), QStringLiteral("Marzo"));
    QCOMPARE(b.Texto("TxtAnno"), QStringLiteral("2026"));
    QCOMPARE(b.Mes()->Valor(), 3);
    QCOMPARE(b.Ano()->Valor(), 2026);
    QCOMPARE(b.TituloNota(), QStringLiteral("Nota del día 5 de Marzo del 2026"));
    // The record's closing CRLF is kept in the editor as a single "\n".
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Dentista a las 5\n"));
    QVERIFY(!f.NotaModificada());
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));
    // Column headers come from resource texts 381 to 387, one per column, starting with Monday.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(b.Control<QLabel>(QStringLiteral("Label1_%1").arg(i))->text(), CargarTexto(381 + i));
    // Today sits on the selection button, laid over its cell.
    QCOMPARE(b.Dia()->text(), QStringLiteral("5"));
    QVERIFY(b.Dia()->isVisible());
    // Cell 10 is 5 March 2026, following the cell formula in Clic.
    QCOMPARE(b.Dia()->geometry(), b.Celda(10)->geometry());
    // The days holding a note, at a glance; blank notes and other date forms are none.
    QCOMPARE(b.Marcados(), (QStringList{QStringLiteral("5"), QStringLiteral("10")}));
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstCalendario::rejilla_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("primera");
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("nombre");

    QTest::newRow("lunes") << 2000 << 5 << 0 << 31 << QStringLiteral("Mayo");
    // 2000 is a leap year because it divides by 400; 1900 below divides by 100 but not by 400, so
    // its February has 28 days.
    QTest::newRow("martes, febrero bisiesto por 400") << 2000 << 2 << 1 << 29 << QStringLiteral("Febrero");
    QTest::newRow("miércoles") << 2000 << 3 << 2 << 31 << QStringLiteral("Marzo");
    QTest::newRow("jueves") << 2000 << 6 << 3 << 30 << QStringLiteral("Junio");
    QTest::newRow("viernes") << 2000 << 9 << 4 << 30 << QStringLiteral("Septiembre");
    QTest::newRow("sábado") << 2000 << 1 << 5 << 31 << QStringLiteral("Enero");
    // Days 30 and 31 fill cells 35 and 36 of the sixth row.
    QTest::newRow("domingo") << 2000 << 10 << 6 << 31 << QStringLiteral("Octubre");
    QTest::newRow("febrero 2004") << 2004 << 2 << 6 << 29 << QStringLiteral("Febrero");
    QTest::newRow("febrero 2001") << 2001 << 2 << 3 << 28 << QStringLiteral("Febrero");
    QTest::newRow("febrero 1900") << 1900 << 2 << 3 << 28 << QStringLiteral("Febrero");
    // February 2021 starts on a Monday and fills exactly cells 0 to 27, leaving the last two rows
    // hidden.
    QTest::newRow("cuatro semanas justas") << 2021 << 2 << 0 << 28 << QStringLiteral("Febrero");
}

void TstCalendario::rejilla()
{
    QFETCH(int, ano);
    QFETCH(int, mes);
    QFETCH(int, primera);
    QFETCH(int, dias);
    QFETCH(QString, nombre);
    Banco b;
    FrmCalend &f = b.Abrir();
    // The year is set first, so the month change then lands on the wanted month. Each change alone
    // moves the shown date to day 1, as the year change in anosAmplios shows.
    b.Ano()->PonerValor(ano);
    b.Mes()->PonerValor(mes);
    QCOMPARE(f.FechaMostrada(), QDate(ano, mes, 1));
    QCOMPARE(b.Texto("TxtMes"), nombre);
    QCOMPARE(b.Texto("TxtAnno"), QString::number(ano));
    for (int c = 0; c < 42; ++c) {
        // Cells outside the range [primera, primera + dias) must be hidden, and cells inside it
        // must show their day number.
        const bool dentro = c >= primera && c < primera + dias;
        QCOMPARE(b.Celda(c)->isVisible(), dentro);
        if (dentro)
            QCOMPARE(b.Celda(c)->text(), QString::number(c - primera + 1));
    }
    QCOMPARE(b.Dia()->text(), QStringLiteral("1"));
    QCOMPARE(b.Dia()->geometry(), b.Celda(primera)->geometry());
    // Saturdays blue, Sundays red, the rest black.
    QCOMPARE(b.Celda(5)->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(b.Celda(13)->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(b.Celda(7)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TstCalendario::barras()
{
    Banco b;
    b.entorno.Escribir(kDiario, Reg("01/04/2026", "Primero de abril") + Reg("01/04/2027", "Otro a\xF1o"));
    FrmCalend &f = b.Abrir();

    // The Up key and the upper arrow go to the next month, with its first day and note.
    b.Mes()->setFocus();
    // On these bars Up moves forward in time. A month change shows day 1, whatever day was
    // selected before.
    Pulsar(Qt::Key_Up);
    QCOMPARE(f.FechaMostrada(), QDate(2026, 4, 1));
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Primero de abril"));
    QCOMPARE(b.TituloNota(), QStringLiteral("Nota del día 1 de Abril del 2026"));
    // 1 April 2026 is a Wednesday, so the selection button sits on cell 2.
    QCOMPARE(b.Dia()->geometry(), b.Celda(2)->geometry());
    Pulsar(Qt::Key_Down);
    QCOMPARE(f.FechaMostrada(), QDate(2026, 3, 1));
    QCOMPARE(b.Nota()->toPlainText(), QString());
    QVERIFY(PulsarFlechaDeArriba(b.Mes()));
    QCOMPARE(f.FechaMostrada(), QDate(2026, 4, 1));

    b.Ano()->setFocus();
    Pulsar(Qt::Key_Up);
    // A year change keeps the month and shows day 1.
    QCOMPARE(f.FechaMostrada(), QDate(2027, 4, 1));
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Otro año"));
    QVERIFY(PulsarFlechaDeArriba(b.Ano()));
    QCOMPARE(f.FechaMostrada(), QDate(2028, 4, 1));

    // December does not wrap round to January.
    b.Mes()->PonerValor(12);
    b.Clic(15);
    QCOMPARE(f.FechaMostrada(), QDate(2028, 12, 15));
    b.Mes()->setFocus();
    Pulsar(Qt::Key_Up);
    QVERIFY(PulsarFlechaDeArriba(b.Mes()));
    // Even day 15 stays selected, which shows that nothing is reloaded when the month is already
    // at its limit.
    QCOMPARE(f.FechaMostrada(), QDate(2028, 12, 15));
    b.Mes()->PonerValor(1);
    // Focus is still on the month bar. PonerValor(1) already moved to 1 January, and Down at
    // January leaves that date as it is.
    Pulsar(Qt::Key_Down);
    QCOMPARE(f.FechaMostrada(), QDate(2028, 1, 1));
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstCalendario::anosAmplios()
{
    {
        Banco b;
        FrmCalend &f = b.Abrir();
        QVERIFY(b.Ano()->Minimo() <= 1900);
        QVERIFY(b.Ano()->Maximo() >= 2100);
        // At the maximum, Up must leave the year at the maximum rather than wrap or go past it.
        b.Ano()->PonerValor(b.Ano()->Maximo());
        b.Ano()->setFocus();
        Pulsar(Qt::Key_Up);
        QCOMPARE(f.FechaMostrada().year(), b.Ano()->Maximo());
        b.Ano()->PonerValor(1900);
        QCOMPARE(f.FechaMostrada(), QDate(1900, 3, 1));
    }
    // A clock far ahead still opens on its own day.
    Banco b;
    FrmCalend &f = b.Abrir(QDate(2150, 7, 31));
    QCOMPARE(f.FechaMostrada(), QDate(2150, 7, 31));
    // The year range widens to take in the clock's year when that year lies beyond the range
    // checked above.
    QCOMPARE(b.Ano()->Maximo(), 2150);
    QCOMPARE(b.Texto("TxtAnno"), QStringLiteral("2150"));
}

void TstCalendario::escribirYGuardar()
{
    Banco b;
    FrmCalend &f = b.Abrir();
    Teclear(QStringLiteral("Dentista"));
    Pulsar(Qt::Key_Return);
    Teclear(QStringLiteral("a las 5"));
    QVERIFY(f.NotaModificada());
    Pulsar(Qt::Key_G, Qt::AltModifier);
    // QTRY_COMPARE keeps processing events until the file matches. No CRLF was typed after "a las
    // 5", so none is stored after it.
    QTRY_COMPARE(b.Archivo(), Reg("05/03/2026", "Dentista\r\na las 5"));
    QVERIFY(!f.NotaModificada());
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));
    QVERIFY(b.dialogos.vistos.isEmpty());

    // Another day: empty, and the saved one marked.
    b.Clic(6);
    QCOMPARE(f.FechaMostrada(), QDate(2026, 3, 6));
    QCOMPARE(b.Nota()->toPlainText(), QString());
    QCOMPARE(b.Marcados(), QStringList{QStringLiteral("5")});
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));
    Teclear(QStringLiteral("Seis"));
    QTest::mouseClick(b.Control<QPushButton>(QStringLiteral("CmdGua")), Qt::LeftButton);
    // The new day's record goes after the existing one. The button saves before the click returns,
    // so a plain compare is enough here.
    QCOMPARE(b.Archivo(), Reg("05/03/2026", "Dentista\r\na las 5") + Reg("06/03/2026", "Seis"));
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));

    // Back on the first: shown again, and replaced in place.
    b.Clic(5);
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Dentista\na las 5"));
    // Ctrl+End moves to the end of the note. The edited record keeps its place ahead of the 6
    // March one.
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    Teclear(QStringLiteral("."));
    Pulsar(Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(b.Archivo(), Reg("05/03/2026", "Dentista\r\na las 5.") + Reg("06/03/2026", "Seis"));
    // The selection button only gives the focus back to the note.
    b.Control<QPushButton>(QStringLiteral("CmdSal"))->setFocus();
    QTest::mouseClick(b.Dia(), Qt::LeftButton);
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));
    QCOMPARE(f.FechaMostrada(), QDate(2026, 3, 5));
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstCalendario::cambiosAlCambiarDeDia()
{
    Banco b;
    const QByteArray diario = Reg("05/03/2026", "Cinco\r\n") + Reg("06/03/2026", "Seis");
    b.entorno.Escribir(kDiario, diario);
    FrmCalend &f = b.Abrir();

    // No: the other day is shown and the change is lost.
    Teclear(QStringLiteral("X"));
    b.Clic(6);
    // With no answer queued the question ends as No, as this case shows. Resource text 372 is the
    // question asked.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(372)});
    QCOMPARE(f.FechaMostrada(), QDate(2026, 3, 6));
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Seis"));
    QVERIFY(!f.NotaModificada());
    QCOMPARE(b.Archivo(), diario);
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));

    // Yes: saved first, then the other day.
    b.dialogos.Limpiar();
    // A note that has just been shown gets the cursor at its start, so typing "Y" into "Seis"
    // gives "YSeis".
    Teclear(QStringLiteral("Y"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Clic(5);
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(372)});
    // The 6 March record is rewritten in place before the window moves to 5 March.
    QCOMPARE(b.Archivo(), Reg("05/03/2026", "Cinco\r\n") + Reg("06/03/2026", "YSeis"));
    QCOMPARE(f.FechaMostrada(), QDate(2026, 3, 5));
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Cinco\n"));

    // Nothing typed, nothing asked.
    b.dialogos.Limpiar();
    b.Clic(7);
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstCalendario::cambiosAlCambiarDeMes()
{
    Banco b;
    FrmCalend &f = b.Abrir();
    Teclear(QStringLiteral("Marzo"));
    // The Yes answer saves the note under 5 March, the day still shown, before the month moves to
    // 1 April.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Mes()->setFocus();
    Pulsar(Qt::Key_Up);
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(372)});
    QCOMPARE(b.Archivo(), Reg("05/03/2026", "Marzo"));
    QCOMPARE(f.FechaMostrada(), QDate(2026, 4, 1));
    QCOMPARE(b.Nota()->toPlainText(), QString());

    // No on a change of year: the year moves and the text is dropped.
    b.Nota()->setFocus();
    Teclear(QStringLiteral("Abril"));
    b.Ano()->setFocus();
    Pulsar(Qt::Key_Up);
    // The recorded dialogs were not cleared, so this count of 2 includes the earlier question.
    QCOMPARE(b.Preguntas().size(), 2);
    QCOMPARE(f.FechaMostrada(), QDate(2027, 4, 1));
    QCOMPARE(b.Nota()->toPlainText(), QString());
    QCOMPARE(b.Archivo(), Reg("05/03/2026", "Marzo"));
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));
}

void TstCalendario::borrarNota()
{
    Banco b;
    // A second record of the day, hidden behind the first, must not come back.
    b.entorno.Escribir(kDiario, Reg("05/03/2026", "Borrar\r\n") + Reg("06/03/2026", "Seis\r\n") +
                                     Reg("05/03/2026", "Vieja"));
    FrmCalend &f = b.Abrir();
    QCOMPARE(b.Marcados(), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
    // Select all and Delete leave the note empty. Saving an empty note removes that day's record
    // from the file.
    Pulsar(Qt::Key_A, Qt::ControlModifier);
    Pulsar(Qt::Key_Delete);
    Pulsar(Qt::Key_G, Qt::AltModifier);
    // Both 5 March records are gone, and the 6 March record keeps its own CRLF.
    QTRY_COMPARE(b.Archivo(), Reg("06/03/2026", "Seis\r\n"));
    QCOMPARE(b.Marcados(), QStringList{QStringLiteral("6")});
    // Going away and back reloads 5 March from the window's data, which must no longer hold the
    // older duplicate.
    b.Clic(6);
    b.Clic(5);
    QCOMPARE(b.Nota()->toPlainText(), QString());
    QCOMPARE(f.FechaMostrada(), kHoy);
}

void TstCalendario::cerrar_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("si");

    // Four ways of closing times two answers gives eight rows. "si" decides whether Yes is queued
    // before the close.
    for (const char *como : {"Cancelar", "Esc", "Alt+C", "cierre de la ventana"}) {
        QTest::addRow("%s, Sí", como) << QString::fromLatin1(como) << true;
        QTest::addRow("%s, No", como) << QString::fromLatin1(como) << false;
    }
}

void TstCalendario::cerrar()
{
    QFETCH(QString, como);
    QFETCH(bool, si);
    // Maps the row to a user action. The last row closes the window directly, which sends a close
    // event as the title bar would.
    const auto cerrar = [&](Banco &b) {
        if (como == QLatin1String("Cancelar"))
            QTest::mouseClick(b.Control<QPushButton>(QStringLiteral("CmdSal")), Qt::LeftButton);
        else if (como == QLatin1String("Esc"))
            Pulsar(Qt::Key_Escape);
        else if (como == QLatin1String("Alt+C"))
            Pulsar(Qt::Key_C, Qt::AltModifier);
        else
            b.f->close();
    };
    {
        // Unchanged: closes at once, nothing asked.
        Banco b;
        b.Abrir();
        cerrar(b);
        QTRY_VERIFY(!b.f->isVisible());
        QVERIFY(b.dialogos.vistos.isEmpty());
        // The fresh folder had no diary, so an unchanged close must not create one.
        QVERIFY(!QFile::exists(b.entorno.Ruta(kDiario)));
    }
    Banco b;
    b.Abrir();
    Teclear(QStringLiteral("Cena"));
    if (si)
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    cerrar(b);
    QTRY_VERIFY(!b.f->isVisible());
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(372)});
    if (si)
        QCOMPARE(b.Archivo(), Reg("05/03/2026", "Cena"));
    else
        QVERIFY(!QFile::exists(b.entorno.Ruta(kDiario)));
}

void TstCalendario::raya()
{
    Banco b;
    b.entorno.Escribir(kDiario, Reg("06/03/2026", "Seis"));
    FrmCalend &f = b.Abrir();
    Teclear(QStringLiteral("Examen "));
    // The typed character is a dash that no key code sends, so it goes in as the text of the key
    // event.
    TeclearCaracter(QChar(0x2013));
    Teclear(QStringLiteral(" tema 6"));
    QCOMPARE(b.Nota()->toPlainText(), QString::fromUtf8("Examen – tema 6"));
    Pulsar(Qt::Key_G, Qt::AltModifier);
    // Stored as a hyphen, so the note is neither cut nor split into another day.
    QTRY_COMPARE(b.Archivo(), Reg("06/03/2026", "Seis") + Reg("05/03/2026", "Examen - tema 6"));
    // After saving, the editor itself shows the stored form, and the note no longer counts as
    // modified.
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Examen - tema 6"));
    QVERIFY(!f.NotaModificada());
    b.Clic(6);
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Seis"));
}

void TstCalendario::notaLlena()
{
    Banco b;
    b.Abrir();
    // Nineteen lines of nineteen letters and a break, 21 characters each on disk, and one more.
    QString esperada;
    for (int i = 0; i < 19; ++i) {
        // Letters 'a' to 's', one per line, so every line differs.
        const QString linea(19, QChar(u'a' + i));
        Teclear(linea);
        Pulsar(Qt::Key_Return);
        esperada += linea + QLatin1Char('\n');
    }
    // On disk the 19 lines take 19 × 21 = 399 bytes, so one more letter reaches 400. The limit
    // counts each break as two characters, which is why the 'Z' is refused. So is the final
    // Return.
    Teclear(QStringLiteral("zZ"));
    esperada += QLatin1Char('z');
    QCOMPARE(b.Nota()->toPlainText(), esperada);
    Pulsar(Qt::Key_Return);
    QCOMPARE(b.Nota()->toPlainText(), esperada);
    Pulsar(Qt::Key_G, Qt::AltModifier);
    // Marker, date and CRLF take 13 bytes, and the note fills the rest. The sum 1 + 10 + 2 + 400
    // ties MaxNota to the note computed above.
    QTRY_COMPARE(b.Archivo().size(), 1 + 10 + 2 + MaxNota);
    QCOMPARE(b.Archivo(), Reg("05/03/2026", esperada.toLatin1().replace("\n", "\r\n")));

    // Shown whole at the next opening.
    Banco otra;
    // A second fixture with its own folder loads the saved bytes, to check that a full note
    // survives reopening.
    otra.entorno.Escribir(kDiario, b.Archivo());
    otra.Abrir();
    QCOMPARE(otra.Nota()->toPlainText(), esperada);
}

void TstCalendario::notaLargaCargada()
{
    // A longer note written by another program is shown whole and saved whole.
    const QString larga = CampoLleno(QStringLiteral("fin"));
    Banco b;
    b.entorno.Escribir(kDiario, Reg("05/03/2026", larga.toLatin1().replace("\n", "\r\n")));
    FrmCalend &f = b.Abrir();
    // The typing limit does not trim a note that is already stored.
    QCOMPARE(b.Nota()->toPlainText(), larga);
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    Pulsar(Qt::Key_Backspace);
    QVERIFY(f.NotaModificada());
    Pulsar(Qt::Key_G, Qt::AltModifier);
    // Removing one character marks the note modified, and the save writes everything but that
    // character.
    QTRY_COMPARE(b.Archivo(), Reg("05/03/2026", larga.chopped(1).toLatin1().replace("\n", "\r\n")));
}

void TstCalendario::diarioIlegible()
{
    Banco b;
    // A folder where the diary should be: nothing can be read, nothing must be lost.
    QVERIFY(QDir(b.entorno.Carpeta()).mkpath(QStringLiteral("Calenda.cal/dentro")));
    FrmCalend &f = b.Abrir();
    // An unreadable diary opens as an empty month, with no marks and no message.
    QCOMPARE(b.Nota()->toPlainText(), QString());
    QVERIFY(b.Marcados().isEmpty());
    QVERIFY(b.dialogos.vistos.isEmpty());
    Teclear(QStringLiteral("Nota"));
    Pulsar(Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(b.dialogos.Mensajes().size(), 1);
    // The message starts with resource text TextoNotaNoGuardada followed by '\r'; the error detail
    // comes after it.
    QVERIFY(b.dialogos.Mensajes().first().startsWith(CargarTexto(TextoNotaNoGuardada) + QLatin1Char('\r')));
    // A failed save keeps both the modified flag and the typed text, and leaves the directory in
    // place.
    QVERIFY(f.NotaModificada());
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Nota"));
    QVERIFY(QFileInfo(b.entorno.Ruta(kDiario)).isDir());
}

void TstCalendario::guardarEnCarpetaDeSoloLectura()
{
    Banco b;
    const QString carpeta = QDir(b.entorno.Carpeta()).filePath(QStringLiteral("datos"));
    QVERIFY(QDir().mkpath(carpeta));
    const QByteArray viejo = Reg("05/03/2026", "Vieja");
    {
        // The diary is written directly, before the folder is made read-only, so Abrir has a note
        // to load.
        QFile a(QDir(carpeta).filePath(kDiario));
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write(viejo);
    }
    FrmCalend &f = b.Abrir(kHoy, carpeta);
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Vieja"));
    Teclear(QStringLiteral("Nueva "));
    // The folder stays read-only while solo lives; when Activa reports false the test is skipped.
    SoloLectura solo(carpeta);
    if (!solo.Activa())
        QSKIP("no se puede dejar la carpeta de solo lectura");
    const QString aviso = CargarTexto(TextoNotaNoGuardada) + QLatin1Char('\r') +
                          DescripcionError(ErrorArchivo::PermisoDenegado);
    Pulsar(Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(b.dialogos.Mensajes(), QStringList{aviso});
    QVERIFY(f.NotaModificada());
    // The cursor was at the start of the loaded note, so the typed text comes before "Vieja".
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Nueva Vieja"));

    // Leaving with Yes cannot save either: the window stays, the note in it.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    Pulsar(Qt::Key_Escape);
    // Yes makes the window try to save, which fails with the same message a second time. The
    // window then stays open.
    QCOMPARE(b.dialogos.Mensajes(), (QStringList{aviso, aviso}));
    QVERIFY(f.isVisible());
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Nueva Vieja"));
    // Nor may it move to another day.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    // A failed save on leaving the day keeps the window on 5 March, with the month bar unchanged.
    b.Clic(6);
    QCOMPARE(f.FechaMostrada(), kHoy);
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Nueva Vieja"));
    QCOMPARE(b.Mes()->Valor(), 3);

    QFile a(QDir(carpeta).filePath(kDiario));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), viejo);
    // The diary still holds its old bytes, and no other file, hidden or not, was left in the
    // folder.
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{kDiario});
    // No drops the change and closes.
    Pulsar(Qt::Key_Escape);
    QTRY_VERIFY(!f.isVisible());
}

void TstCalendario::veinteAnos()
{
    Banco b;
    QByteArray d;
    const QDate desde(2006, 3, 1);
    // 7300 consecutive days, each with a record whose date key comes from ClaveFecha, the same
    // form the window looks up.
    for (int i = 0; i < 7300; ++i) {
        const QDate x = desde.addDays(i);
        d += M + ClaveFecha(x) + "\r\nNota del d\xED" "a " + QByteArray::number(x.day()) + ".\r\n";
    }
    b.entorno.Escribir(kDiario, d);
    FrmCalend &f = b.Abrir(QDate(2016, 2, 10));
    // February 2016 is a leap month, so all 29 of its days are marked.
    QCOMPARE(b.Marcados().size(), 29);
    QCOMPARE(b.Nota()->toPlainText(), QStringLiteral("Nota del día 10.\n"));
    b.Ano()->PonerValor(2026);
    QCOMPARE(f.FechaMostrada(), QDate(2026, 2, 1));
    // The diary ends on 23 February 2026.
    QCOMPARE(b.Marcados().size(), 23);
    QCOMPARE(b.Marcados().last(), QStringLiteral("23"));
}

void TstCalendario::ayuda()
{
    Banco b;
    b.Abrir();
    QTest::mouseClick(b.Control<QPushButton>(QStringLiteral("CmdAyu")), Qt::LeftButton);
    // Both the help button and Alt+A emit code 950, and the button hands focus back to the note.
    QCOMPARE(b.ayudas, QList<int>{950});
    QCOMPARE(Foco(), QStringLiteral("TxtNotDia"));
    Pulsar(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(b.ayudas, (QList<int>{950, 950}));
}

void TstCalendario::ordenes()
{
    EntornoPrueba entorno;
    entorno.Escribir(kDiario, Reg("05/03/2026", "Hoy"));
    Variables v;
    v.CarpetaDatos = entorno.Carpeta();
    DialogosGuion dialogos;
    QList<int> ayudas;
    // The help callback stands in for the signal, and PonerHoy replaces the clock with kHoy.
    OrdenesCalendario o(v, dialogos, [&](int c) { ayudas.append(c); }, nullptr);
    o.PonerHoy([] { return kHoy; });

    QDate vista;
    QString nota;
    // Handles each window the commands show through the scripted dialogs. A calendar has its date
    // and note read and its help button pressed, then it is rejected. Any other dialog is answered
    // Accepted.
    const auto mirar = [&](QDialog *d) {
        auto *f = qobject_cast<FrmCalend *>(d);
        if (!f)
            return int(QDialog::Accepted);
        vista = f->FechaMostrada();
        nota = f->findChild<TextoLimitado *>(QStringLiteral("TxtNotDia"))->toPlainText();
        f->findChild<QPushButton *>(QStringLiteral("CmdAyu"))->click();
        f->reject();
        return f->result();
    };
    dialogos.ventanas.enqueue(mirar);
    o.MenCalend();
    QCOMPARE(vista, kHoy);
    QCOMPARE(nota, QStringLiteral("Hoy"));
    QCOMPARE(ayudas, QList<int>{950});
    QCOMPARE(dialogos.vistos.size(), 1);
    // The single dialog recorded is the calendar, listed under the text "FrmCalend".
    QCOMPARE(dialogos.vistos.first().texto, QStringLiteral("FrmCalend"));

    // At start-up only when the setting asks for it.
    dialogos.Limpiar();
    v.CalendarioAlInicio = QStringLiteral("False");
    // With the setting "False", AbrirAlInicio returns false and shows nothing.
    QVERIFY(!o.AbrirAlInicio());
    QVERIFY(dialogos.vistos.isEmpty());
    v.CalendarioAlInicio = QStringLiteral("True");
    vista = QDate();
    dialogos.ventanas.enqueue(mirar);
    // With "True" it opens the calendar on the clock's day and returns true.
    QVERIFY(o.AbrirAlInicio());
    QCOMPARE(vista, kHoy);
}

// Creates the QApplication that the window needs, then runs the slots.
QTEST_MAIN(TstCalendario)
#include "tst_calendario.moc"
