// The agenda and its list played as the user plays them: opened through the main window's
// command, keys to the focused box, clicks on the toolbar and the grid, the dialog seam
// answering the questions, and what reaches "MiBase.Bbb" checked byte for byte.
#include "catalogo.h"
#include "configuracion.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "errores.h"
#include "frmbuscartexto.h"
#include "frmmibas.h"
#include "frmrejage.h"
#include "ordenesagenda.h"
#include "regficha.h"
#include "textolimitado.h"
#include "twips.h"
#include "variables.h"
#include "vcard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Bytes of one stored card. Ficha pads its ten fields to 30, 30, 30, 4, 10, 7, 30, 30, 20 and 500
// bytes, 691 in all, and the tests take that to be kLong. So the number starts at byte 90 of a
// card and the notes at byte 191, the offsets that cerrarConCambios and guardarCamposLlenos patch.
constexpr int kLong = RegFicha::LongFicha;
// File name of the agenda in the data folder. Tests compare folder listings against it, so its
// case matters on a case-sensitive file system.
const QString kAgenda = QStringLiteral("MiBase.Bbb");

// Pads texto on the right with blanks up to ancho bytes, the way each field sits in the file. For
// example, Relleno("Ana", kLong) is the whole card that agendaVacia expects: the name followed by
// blanks to the end of the card.
QByteArray Relleno(const QByteArray &texto, int ancho)
{
    return texto + QByteArray(ancho - texto.size(), ' ');
}

// Card k of a made-up agenda: every field says which card it is.
QByteArray Ficha(int k)
{
    // The card number also fills the 4-byte number field through n.right(4), so card 10000 stores
    // "0000" there, which listaGrande reads back. The notes hold a two-byte "\r\n" break, which
    // the notes box shows as "\n".
    const QByteArray n = QByteArray::number(k);
    return Relleno("Nombre" + n, 30) + Relleno("Apellidos" + n, 30) + Relleno("Calle" + n, 30) +
           Relleno(n.right(4), 4) + Relleno("P" + n, 10) + Relleno("CP" + n, 7) + Relleno("Loc" + n, 30) +
           Relleno("Prov" + n, 30) + Relleno("Tel" + n, 20) + Relleno("Notas " + n + "\r\nsegunda", 500);
}

// Cards 1 to fichas one after another, so Agenda(0) is empty and card k starts at byte
// (k-1)*kLong. The reserve keeps the 10000 cards of listaGrande to one allocation.
QByteArray Agenda(int fichas)
{
    QByteArray a;
    a.reserve(qsizetype(fichas) * kLong);
    for (int k = 1; k <= fichas; ++k)
        a += Ficha(k);
    return a;
}

// Text of a field's box as the user sees it. The notes box is a TextoLimitado, read through
// toPlainText; the other boxes are line edits.
QString Texto(const FrmMiBas &w, int campo)
{
    QWidget *c = w.Caja(campo);
    if (auto *t = qobject_cast<TextoLimitado *>(c))
        return t->toPlainText();
    return qobject_cast<QLineEdit *>(c)->text();
}

// Object name of the widget with keyboard focus, or an empty string when nothing has focus, so a
// focus check fails as a plain mismatch.
QString Foco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// A toolbar button, clicked where the user clicks it.
void Clic(FrmMiBas &w, const char *clave)
{
    // Goes from the action's key to the button the toolbar made for it. A missing action or button
    // only warns, and the test's next comparison then fails.
    QAction *a = w.Accion(QString::fromLatin1(clave));
    QWidget *b = a ? w.Barra()->widgetForAction(a) : nullptr;
    if (!b) {
        qWarning("falta el botón %s", clave);
        return;
    }
    // A real mouse click on the button, so the action runs only if the button is enabled and takes
    // the same event path as a user's click.
    QTest::mouseClick(b, Qt::LeftButton);
}

// A character Teclear cannot send: the key press carries it as its text.
void TeclearCaracter(QChar c)
{
    // Key_unknown with the character as the event's text reaches the focused widget as typed
    // input, so the box's own checks on what it accepts run as they would for a user.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Text typed key by key: Return for a line break, the character itself for the rest.
void Escribir(const QString &texto)
{
    // Each character becomes its own key event, so a box's length limit judges them one at a time;
    // this is how the two extra letters at the end of guardarCamposLlenos' notes get refused.
    for (const QChar c : texto) {
        // A line break is the Return key, so a multi-line box inserts it as a user's Enter does.
        // Below 0x80 Teclear can type the character; anything else goes through TeclearCaracter.
        if (c == QLatin1Char('\n'))
            Pulsar(Qt::Key_Return);
        else if (c.unicode() < 0x80)
            Teclear(QString(c));
        else
            TeclearCaracter(c);
    }
}

// Files of this process cannot grow past `limite` bytes while it lives: a full disk.
class DiscoLleno {
public:
    // SIGXFSZ is ignored so that a write past the limit fails with an error the code under test
    // sees, instead of ending the process. The old limits are saved and only the soft limit is
    // lowered; the hard one is kept. activa_ ends true only when both getrlimit and setrlimit
    // succeed.
    explicit DiscoLleno(rlim_t limite)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        activa_ = ::getrlimit(RLIMIT_FSIZE, &antes_) == 0;
        rlimit r = antes_;
        r.rlim_cur = limite;
        activa_ = activa_ && ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    // Restores the saved limits only when they were changed, so a constructor that failed leaves
    // the process limits alone.
    ~DiscoLleno()
    {
        if (activa_)
            ::setrlimit(RLIMIT_FSIZE, &antes_);
    }
    // False when the limit could not be set; borrarDiscoLleno then skips its checks on the
    // outcome.
    bool Activa() const { return activa_; }

private:
    rlimit antes_{};
    bool activa_ = false;
};

// Runs pdftotext on the file with -raw output in UTF-8, writing to standard output ("-"), and
// waits up to 60 seconds. On a timeout or a nonzero exit it returns an empty string, so the later
// comparison of lines fails instead of hanging.
QString Pdftotext(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text as the lines a reader sees. simplified collapses each line's runs of white space
// to one blank and trims its ends, form feeds are removed, and lines left empty are dropped, so
// blank lines and page breaks are not compared.
QStringList Lineas(const QString &texto)
{
    QStringList r;
    for (const QString &l : texto.split(QLatin1Char('\n'))) {
        const QString s = l.simplified().remove(QChar(0x0C));
        if (!s.isEmpty())
            r << s;
    }
    return r;
}

// Everything one test needs: a temporary data folder and settings store, the Variables pointed at
// that folder, and the scripted dialogs that answer in place of the user and record what was
// shown. It also keeps the help topics asked for, in order, and the printers offered to the
// agenda, which these tests leave empty.
struct Banco {
    EntornoPrueba entorno;
    Variables v;
    DialogosGuion dialogos;
    QList<int> ayudas;
    QStringList impresoras;

    // Points the program at the test's folder before anything is played, so the commands read and
    // write only there.
    Banco() { v.CarpetaDatos = entorno.Carpeta(); }
    void Poner(const QByteArray &datos) { entorno.Escribir(kAgenda, datos); }
    // Reads the agenda file whole; calling it after Jugar checks the bytes actually on disk.
    QByteArray Archivo() const { return entorno.Leer(kAgenda); }

    // "Agenda..." of the main window; `pasos` plays the agenda window shown and active, which
    // then closes as the user closes it. False when no window was shown.
    bool Jugar(const std::function<void(FrmMiBas &)> &pasos)
    {
        // Set from inside the window handler, which runs while MenAge is still on the stack, and
        // read after MenAge returns.
        bool mostrada = false;
        // Queued before the command runs, so the first modal window the agenda opens is handed to
        // this handler rather than executed. A window that is not a FrmMiBas, or cannot be shown
        // active, is answered Rejected.
        dialogos.ventanas.enqueue([&](QDialog *d) {
            auto *w = qobject_cast<FrmMiBas *>(d);
            if (!w || !MostrarActiva(w))
                return int(QDialog::Rejected);
            mostrada = true;
            pasos(*w);
            // close() rather than hide, so leaving with unsaved changes goes through the same
            // question a user gets. Tests that leave a change behind, such as borrar and copiar,
            // queue the answer that question takes.
            if (w->isVisible())
                w->close();
            return w->result();
        });
        // The command object uses the test's settings store, appends each help topic asked for to
        // ayudas, and gets impresoras as it stands whenever it asks for printers.
        OrdenesAgenda ordenes(v, dialogos, entorno.Almacen(), [this](int c) { ayudas.append(c); }, nullptr);
        ordenes.PonerImpresoras([this] { return impresoras; });
        // Runs the agenda command; the handler queued above plays the whole window within this
        // call.
        ordenes.MenAge();
        // The handler captures mostrada and pasos by reference. If no window opened, it is still
        // queued, so it is dropped here, before those locals go out of scope and before it could
        // answer some later window.
        if (!mostrada)
            dialogos.ventanas.clear();
        return mostrada;
    }
    // The next modal window of the agenda, shown and active, played by `pasos`.
    template <class T>
    void Despues(const std::function<void(T &)> &pasos)
    {
        // pasos is captured by value because the handler runs later, when the agenda opens its
        // next modal window, usually inside a key press of the outer steps. By then the caller's
        // std::function argument may be gone.
        dialogos.ventanas.enqueue([pasos](QDialog *d) {
            auto *w = qobject_cast<T *>(d);
            if (!w || !MostrarActiva(w)) {
                qWarning("no se mostró la ventana esperada: %s", qPrintable(d->objectName()));
                return int(QDialog::Rejected);
            }
            pasos(*w);
            // A window still open after the steps is rejected, as cancelling it would do. Its
            // result is what the agenda gets back.
            if (w->isVisible())
                w->reject();
            return w->result();
        });
    }
    // Print jobs run as on screen, into `pdf` (there is no printer).
    void APdf(const QString &pdf)
    {
        // Queues three answers for one print: 0 as the next button pressed (on the message about
        // the missing printer that imprimirFicha checks), pdf as the next file chosen, and a
        // handler that executes the next window modally, so the print job really runs.
        dialogos.pulsados.enqueue(0);
        dialogos.archivos.enqueue(pdf);
        dialogos.ventanas.enqueue([](QDialog *d) { return d->exec(); });
    }
    QStringList Preguntas() const
    {
        // Only the questions, in the order they were asked; plain messages are read through
        // Mensajes instead.
        QStringList l;
        for (const auto &x : dialogos.vistos) {
            if (x.tipo == QLatin1String("pregunta"))
                l << x.texto;
        }
        return l;
    }
    QString Ajuste(const QString &clave)
    {
        // Reads the key inside the group that GrupoConfiguracion() names and gives an empty string
        // when the key is absent. endGroup returns the store to its top level so later reads are
        // not nested.
        QSettings &s = entorno.Almacen();
        s.beginGroup(GrupoConfiguracion());
        const QString valor = s.value(clave).toString();
        s.endGroup();
        return valor;
    }
};

} // namespace

// Each private slot is one test. Qt Test runs the slots in declaration order, and a slot with a
// _data twin runs once for each row that twin adds.
class TstAgendaVentanas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controles();
    void abrirSinAgenda_data();
    void abrirSinAgenda();
    void agendaVacia();
    void moverse();
    void cambios_data();
    void cambios();
    void fichaSinTocar();
    void cerrarConCambios_data();
    void cerrarConCambios();
    void guardarCamposLlenos();
    void caracteresQueNoCaben();
    void nueva();
    void borrar_data();
    void borrar();
    void borrarDiscoLleno();
    void guardarSoloLectura();
    void archivoDesaparecido();
    void buscarYRepetir();
    void buscarSinResultado();
    void lista();
    void listaVariasFilas();
    void listaGrande();
    void listaConCambios();
    void copiar();
    void imprimirFicha();
    void imprimirLista();
    void exportarVCard();
    void importarVCard();
    void importarNoVCard();
    void importarVCardRechazado_data();
    void importarVCardRechazado();
    void importarVCardCodificaciones();
    void cancelarImportacion();
    void ayudaYAcercaDe();
};

// The printing tests read their PDFs back with pdftotext, so without it on the path the whole run
// stops here.
void TstAgendaVentanas::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "hace falta pdftotext (poppler-utils)");
}

void TstAgendaVentanas::controles()
{
    // Two cards, so that what card 1 shows can be told apart from a later card.
    Banco b;
    b.Poner(Agenda(2));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        QCOMPARE(w.windowTitle(), NombreProducto());
        // Neither a minimise nor a maximise button, and a fixed size, since the minimum size
        // equals the maximum.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The menus as the user reads them, separators where they stand.
        const QMenuBar *barra = w.findChild<QMenuBar *>();
        QStringList menus;
        // Each menu becomes "caption:entries", with the entries joined by "|", a separator written
        // as "-" and any shortcut appended after "=", as in "&Buscar:&Buscar=Ctrl+B|&Repetir=F3".
        for (QAction *m : barra->actions()) {
            QStringList entradas;
            for (QAction *a : m->menu()->actions())
                entradas << (a->isSeparator() ? QStringLiteral("-")
                                              : a->text() + (a->shortcut().isEmpty() ? QString()
                                                                                       : QLatin1Char('=') + a->shortcut().toString()));
            menus << m->text() + QLatin1Char(':') + entradas.join(QLatin1Char('|'));
        }
        QCOMPARE(menus, (QStringList{
                            QStringLiteral("&Fichas:&Nueva=Ctrl+N|-|&Guardar=Ctrl+G|-|&Borrar|-|&Primera|&Anterior|"
                                           "&Siguiente|&Última|-|&Imprimir|&Copiar al portapapeles|-|Sa&lir"),
                            QStringLiteral("&Buscar:&Buscar=Ctrl+B|&Repetir=F3"),
                            QStringLiteral("&Herramientas:&Lista=Ctrl+L|-|E&xportar a vCard...|I&mportar de vCard..."),
                            QStringLiteral("&Ayuda:&Contenido...=F1|&Información...|-|Ac&erca de..."),
                        }));
        // 19 toolbar places, keys and tooltips.
        QStringList barraHerramientas;
        // Each toolbar place is written as objectName=tooltip, so the keys Clic uses and the tips
        // users see are checked together.
        for (QAction *a : w.Barra()->actions())
            barraHerramientas << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->toolTip());
        QCOMPARE(barraHerramientas,
                 (QStringList{QStringLiteral("-"), QStringLiteral("Salir=Salir"), QStringLiteral("-"),
                              QStringLiteral("Nueva=Nuevo"), QStringLiteral("Primera=Primera"),
                              QStringLiteral("Anterior=Anterior"), QStringLiteral("Siguiente=Siguiente"),
                              QStringLiteral("Ultima=Última"), QStringLiteral("Eliminar=Borrar"), QStringLiteral("-"),
                              QStringLiteral("Guardar=Guardar"), QStringLiteral("-"),
                              QStringLiteral("Copiar=Copiar al portapapeles"), QStringLiteral("-"),
                              QStringLiteral("Buscar=Buscar"), QStringLiteral("-"),
                              QStringLiteral("Informacion=Información"), QStringLiteral("Ayuda=Ayuda"),
                              QStringLiteral("Acerca=Acerca de")}));
        // Repetir has nothing to repeat until a search has found a card.
        QVERIFY(!w.Accion(QStringLiteral("MenRepBus"))->isEnabled());
        // Each box holds what its field holds, and shows card 1 without its padding.
        for (int i = 0; i < RegFicha::Notas; ++i)
            QCOMPARE(qobject_cast<QLineEdit *>(w.Caja(i))->maxLength(), RegFicha::Anchos[size_t(i)]);
        // The notes box takes 500 bytes, its field's width on disk.
        QCOMPARE(qobject_cast<TextoLimitado *>(w.Caja(RegFicha::Notas))->Maximo(), 500);
        QCOMPARE(w.NumFichaActual(), 1);
        QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("Nombre1"));
        // The stored "\r\n" is shown as "\n", and the padding is gone.
        QCOMPARE(Texto(w, RegFicha::Notas), QStringLiteral("Notas 1\nsegunda"));
        QCOMPARE(Foco(), QStringLiteral("TxtNom"));
        QCOMPARE(w.Caja(RegFicha::Nombre)->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w.Caja(RegFicha::Nombre)->font().pointSize(), 10);
    }));
    // Only the agenda window itself was seen: opening it raised no message or question.
    QCOMPARE(b.dialogos.vistos.size(), 1);
}

void TstAgendaVentanas::abrirSinAgenda_data()
{
    QTest::addColumn<bool>("crear");
    QTest::newRow("no") << false;
    QTest::newRow("sí") << true;
}

void TstAgendaVentanas::abrirSinAgenda()
{
    QFETCH(bool, crear);
    Banco b;
    // What an interrupted deletion of the old program left must not come into the agenda.
    b.entorno.Escribir(QStringLiteral("Temporal.BBB"), Agenda(3));
    // The single answer to whether the missing agenda should be created.
    b.dialogos.respuestas.enqueue(crear ? Dialogos::Respuesta::Si : Dialogos::Respuesta::No);
    int ficha = -1;
    QString nombre = QStringLiteral("?");
    const bool mostrada = b.Jugar([&](FrmMiBas &w) {
        ficha = w.NumFichaActual();
        nombre = Texto(w, RegFicha::Nombre);
    });
    QCOMPARE(mostrada, crear);
    // Two texts joined by "\r\n" make one question, and it is asked in both rows.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(354) + QStringLiteral("\r\n") + CargarTexto(355)});
    // The listing shows Temporal.BBB gone in both rows, and MiBase.Bbb present only when the
    // answer was yes.
    QCOMPARE(QDir(b.entorno.Carpeta()).entryList(QDir::Files), crear ? QStringList{kAgenda} : QStringList());
    if (crear) {
        // A new agenda is one blank card of kLong spaces, shown as card 1 with empty boxes.
        QCOMPARE(b.Archivo(), QByteArray(kLong, ' '));
        QCOMPARE(ficha, 1);
        QCOMPARE(nombre, QString());
    }
}

void TstAgendaVentanas::agendaVacia()
{
    Banco b;
    // The agenda exists but holds no bytes, so nothing is asked about creating it.
    b.Poner(QByteArray());
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        QCOMPARE(w.NumFichaActual(), 0);
        // With no card there is nowhere to type.
        QVERIFY(!w.Caja(RegFicha::Nombre)->isEnabled());
        // Ctrl+G with no card to save only shows message 298.
        Pulsar(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(298));
        // Ctrl+N adds card 1, tells the user with message 296, and puts the focus in the name box.
        Pulsar(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.NumFichaActual(), 1);
        QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(296));
        QCOMPARE(Foco(), QStringLiteral("TxtNom"));
        Teclear(QStringLiteral("Ana"));
        Pulsar(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(b.dialogos.Mensajes().last(), CargarTexto(295));
    }));
    QCOMPARE(b.dialogos.Mensajes().first(), CargarTexto(298));
    // The saved card is "Ana" followed by blanks up to kLong.
    QCOMPARE(b.Archivo(), Relleno("Ana", kLong));
}

void TstAgendaVentanas::moverse()
{
    Banco b;
    b.Poner(Agenda(3));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        auto vista = [&w] { return QStringLiteral("%1 %2").arg(w.NumFichaActual()).arg(Texto(w, RegFicha::Nombre)); };
        // At the first card, Anterior shows message 297 and leaves the card where it is.
        Clic(w, "Anterior");
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(297)});
        QCOMPARE(vista(), QStringLiteral("1 Nombre1"));
        Clic(w, "Siguiente");
        QCOMPARE(vista(), QStringLiteral("2 Nombre2"));
        QCOMPARE(Foco(), QStringLiteral("TxtNom"));
        Clic(w, "Ultima");
        QCOMPARE(vista(), QStringLiteral("3 Nombre3"));
        QCOMPARE(Texto(w, RegFicha::Piso), QStringLiteral("P3"));
        // Past the last card, Siguiente shows a second message and stays on card 3.
        Clic(w, "Siguiente");
        QCOMPARE(b.dialogos.Mensajes().size(), 2);
        QCOMPARE(vista(), QStringLiteral("3 Nombre3"));
        Clic(w, "Primera");
        QCOMPARE(vista(), QStringLiteral("1 Nombre1"));
    }));
    QVERIFY(b.Preguntas().isEmpty());
    // Moving without typing neither asks nor writes.
    QCOMPARE(b.Archivo(), Agenda(3));
}

void TstAgendaVentanas::cambios_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("seleccionar");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QByteArray>("nombreGuardado");

    const int si = int(Dialogos::Respuesta::Si);
    const int no = int(Dialogos::Respuesta::No);
    // tecleado is typed after End, or over a Ctrl+A selection when seleccionar is set. respuesta
    // answers the change question, with -1 meaning none is asked. nombreGuardado is the name
    // expected in card 1's first 30 bytes afterwards.
    QTest::newRow("cambio, sí") << QStringLiteral(" Luis") << false << si << QByteArray("Nombre1 Luis");
    QTest::newRow("cambio, no") << QStringLiteral(" Luis") << false << no << QByteArray("Nombre1");
    // Correcting letter case alone is a change that is kept.
    QTest::newRow("solo mayúsculas, sí") << QStringLiteral("NOMBRE1") << true << si << QByteArray("NOMBRE1");
    // Blanks at the ends are no change: nothing is asked.
    QTest::newRow("blancos al final") << QStringLiteral("   ") << false << -1 << QByteArray("Nombre1");
}

void TstAgendaVentanas::cambios()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, seleccionar);
    QFETCH(int, respuesta);
    QFETCH(QByteArray, nombreGuardado);
    Banco b;
    // "resto" is a partial card after three whole ones; the expected bytes show it kept as it was.
    b.Poner(Agenda(3) + "resto");
    if (respuesta >= 0)
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta(respuesta));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        // End puts the cursor after "Nombre1"; Ctrl+A selects the whole name, so typing replaces
        // it.
        Pulsar(seleccionar ? Qt::Key_A : Qt::Key_End, seleccionar ? Qt::ControlModifier : Qt::NoModifier);
        Teclear(tecleado);
        // Leaving card 1 asks the change question, and card 2 is shown whatever the answer.
        Clic(w, "Siguiente");
        QCOMPARE(w.NumFichaActual(), 2);
        Clic(w, "Primera");
        QCOMPARE(Texto(w, RegFicha::Nombre), QString::fromLatin1(nombreGuardado));
    }));
    QCOMPARE(b.Preguntas(), respuesta >= 0 ? QStringList{CargarTexto(299)} : QStringList());
    QByteArray esperado = Agenda(3) + "resto";
    // Only card 1's name changes. In the "cambio, sí" row it becomes "Nombre1 Luis" padded to 30
    // bytes; with No it stays "Nombre1".
    esperado.replace(0, 30, Relleno(nombreGuardado, 30));
    QCOMPARE(b.Archivo(), esperado);
}

void TstAgendaVentanas::fichaSinTocar()
{
    // What the boxes show of a card nobody touched reads back as the card: no question.
    Banco b;
    // A card whose stored text differs from what a box can show: a no-break space, leading blanks,
    // a tab, a run of line breaks and trailing blanks.
    RegFicha rara;
    rara.Campo(RegFicha::Nombre) = QStringLiteral("José\u00A0Luis");
    rara.Campo(RegFicha::Calle) = QStringLiteral("  Mayor");
    rara.Campo(RegFicha::Notas) = QStringLiteral("\u00A0Tab\tuno\n\n\nfin con blancos   ");
    // ABytes gives the card's stored form, placed between two copies of card 1.
    b.Poner(Agenda(1) + rara.ABytes() + Agenda(1));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Siguiente");
        // The box shows the street without its leading blanks, yet leaving the card asks nothing.
        QCOMPARE(Texto(w, RegFicha::Calle), QStringLiteral("Mayor"));
        Clic(w, "Siguiente");
        Clic(w, "Anterior");
        // Focus goes to the notes box, so the next move leaves from there.
        w.Caja(RegFicha::Notas)->setFocus();
        Clic(w, "Primera");
        Clic(w, "Ultima");
    }));
    QVERIFY(b.Preguntas().isEmpty());
    // Moving round the untouched card left every byte as it was.
    QCOMPARE(b.Archivo(), Agenda(1) + rara.ABytes() + Agenda(1));
}

void TstAgendaVentanas::cerrarConCambios_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::newRow("sí") << int(Dialogos::Respuesta::Si);
    QTest::newRow("no") << int(Dialogos::Respuesta::No);
}

void TstAgendaVentanas::cerrarConCambios()
{
    QFETCH(int, respuesta);
    Banco b;
    b.Poner(Agenda(2));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta(respuesta));
    bool cerrada = false;
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Siguiente");
        QWidget *notas = w.Caja(RegFicha::Notas);
        notas->setFocus();
        // Ctrl+End, and then Return inside Escribir, add a line after "segunda" in card 2's notes.
        Pulsar(Qt::Key_End, Qt::ControlModifier);
        Escribir(QStringLiteral("\nTercera"));
        // Esc closes it, whatever the answer.
        Pulsar(Qt::Key_Escape);
        cerrada = !w.isVisible();
    }));
    QVERIFY(cerrada);
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(299)});
    QByteArray esperado = Agenda(2);
    if (respuesta == int(Dialogos::Respuesta::Si))
        esperado.replace(kLong + 191, 500, Relleno("Notas 2\r\nsegunda\r\nTercera", 500));
    QCOMPARE(b.Archivo(), esperado);
}

void TstAgendaVentanas::guardarCamposLlenos()
{
    Banco b;
    b.Poner(Agenda(3) + "resto");
    // Full notes: one line break (two bytes) and letters up to the 500 bytes of the field.
    const QString notas = QStringLiteral("Linea uno.\n") + QString(488, QLatin1Char('n'));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Siguiente");
        // Ctrl+A selects "Nombre2", so the x's replace it.
        Pulsar(Qt::Key_A, Qt::ControlModifier);
        // Five letters more than the box holds: they are not taken.
        Teclear(QString(35, QLatin1Char('x')));
        QCOMPARE(Texto(w, RegFicha::Nombre), QString(30, QLatin1Char('x')));
        // Three tabs from the name box pass Apellidos and Calle and land on TxtNum.
        Pulsar(Qt::Key_Tab);
        Pulsar(Qt::Key_Tab);
        Pulsar(Qt::Key_Tab);
        QCOMPARE(Foco(), QStringLiteral("TxtNum"));
        Pulsar(Qt::Key_A, Qt::ControlModifier);
        Teclear(QStringLiteral("12345"));
        // The number box is 4 wide, so of "12345" only "1234" is kept.
        QCOMPARE(Texto(w, RegFicha::Numero), QStringLiteral("1234"));
        w.Caja(RegFicha::Notas)->setFocus();
        Pulsar(Qt::Key_A, Qt::ControlModifier);
        // The notes are already at 500 bytes, so the "zz" after them is refused.
        Escribir(notas + QStringLiteral("zz"));
        QCOMPARE(Texto(w, RegFicha::Notas), notas);
        Pulsar(Qt::Key_G, Qt::ControlModifier);
    }));
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(295)});
    QVERIFY(b.Preguntas().isEmpty());
    QByteArray esperado = Agenda(3) + "resto";
    esperado.replace(kLong, 30, QByteArray(30, 'x'));
    esperado.replace(kLong + 90, 4, "1234");
    // "Linea uno.\n" is 11 characters but 12 bytes stored; with the 488 letters that makes the 500
    // bytes of the field. The name is at kLong and the number at kLong + 90.
    esperado.replace(kLong + 191, 500, "Linea uno.\r\n" + QByteArray(488, 'n'));
    QCOMPARE(b.Archivo(), esperado);
}

void TstAgendaVentanas::caracteresQueNoCaben()
{
    Banco b;
    b.Poner(Agenda(1));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        // The cursor goes to the end of the name box, after "Nombre1".
        Pulsar(Qt::Key_End);
        // Ω cannot be stored, so the box keeps its text and the user gets TextoCaracteresAgenda.
        TeclearCaracter(QChar(0x03A9));
        QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("Nombre1"));
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoCaracteresAgenda)});
        // Pasted: what the file can hold goes in, the rest is left out and the user told.
        QGuiApplication::clipboard()->setText(QStringLiteral(" Ωmega€"));
        Pulsar(Qt::Key_V, Qt::ControlModifier);
        // Of " Ωmega€" only Ω is left out and the Euro sign is kept; that is the second message.
        QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("Nombre1 mega€"));
        QCOMPARE(b.dialogos.Mensajes().size(), 2);
        // setFocus leaves the cursor at the start of the notes, so the paste goes in before "Notas
        // 1".
        w.Caja(RegFicha::Notas)->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("李 y ñ"));
        Pulsar(Qt::Key_V, Qt::ControlModifier);
        // 李 is dropped and the rest goes in; that is the third message.
        QVERIFY(Texto(w, RegFicha::Notas).startsWith(QStringLiteral(" y ñ")));
        QCOMPARE(b.dialogos.Mensajes().size(), 3);
        Pulsar(Qt::Key_G, Qt::ControlModifier);
    }));
    // Read back through SinBlancos, which trims the leading blank of " y ñ"; hence the .trimmed()
    // on the expected text.
    const RegFicha f = RegFicha::DesdeBytes(b.Archivo()).SinBlancos();
    QCOMPARE(f.Campo(RegFicha::Nombre), QStringLiteral("Nombre1 mega€"));
    QCOMPARE(f.Campo(RegFicha::Notas), QStringLiteral(" y ñNotas 1\nsegunda").trimmed());
}

void TstAgendaVentanas::nueva()
{
    Banco b;
    // A 300-byte partial card after two whole ones.
    b.Poner(Agenda(2) + QByteArray(300, 'z'));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Teclear(QStringLiteral("X"));
        // The change check first; then a blank card at the end, where the partial one was.
        Clic(w, "Nueva");
        QCOMPARE(w.NumFichaActual(), 3);
        QCOMPARE(Texto(w, RegFicha::Nombre), QString());
        QCOMPARE(Foco(), QStringLiteral("TxtNom"));
    }));
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(299)});
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(296)});
    // The 300 partial bytes are gone: the new blank card takes their place, so the file holds
    // whole cards only.
    QCOMPARE(b.Archivo(), Agenda(2) + QByteArray(kLong, ' '));
}

void TstAgendaVentanas::borrar_data()
{
    QTest::addColumn<int>("fichas");
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QList<int>>("quedan");
    QTest::addColumn<QStringList>("mensajes");

    const int si = int(Dialogos::Respuesta::Si);
    // Columns: cards in the agenda, the card deleted, the answer to the confirmation, the numbers
    // of the cards left, and the expected messages. In "la única" the only card is kept with
    // message 292 even after yes.
    QTest::newRow("la 3 de 5") << 5 << 3 << si << QList<int>{1, 2, 4, 5} << QStringList{CargarTexto(294)};
    QTest::newRow("no") << 5 << 3 << int(Dialogos::Respuesta::No) << QList<int>{1, 2, 3, 4, 5} << QStringList();
    QTest::newRow("la única") << 1 << 1 << si << QList<int>{1} << QStringList{CargarTexto(292)};
}

void TstAgendaVentanas::borrar()
{
    QFETCH(int, fichas);
    QFETCH(int, actual);
    QFETCH(int, respuesta);
    QFETCH(QList<int>, quedan);
    QFETCH(QStringList, mensajes);
    Banco b;
    b.Poner(Agenda(fichas));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta(respuesta));
    int despues = 0;
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        // Siguiente pressed actual-1 times moves from card 1 to card actual.
        for (int k = 1; k < actual; ++k)
            Clic(w, "Siguiente");
        // What is typed on the card deleted is not asked about.
        Teclear(QStringLiteral("X"));
        Clic(w, "Eliminar");
        despues = w.NumFichaActual();
        // In the "no" and "la única" rows the card stays with the typed X, so closing asks; No
        // leaves it unsaved.
        if (respuesta != int(Dialogos::Respuesta::Si) || fichas == 1) {
            // The card stays, unsaved text too: leaving asks about it.
            b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
        }
    }));
    QCOMPARE(b.dialogos.Mensajes(), mensajes);
    // In every row the first question is the confirmation, 293; the change question, when there is
    // one, comes later.
    QCOMPARE(b.Preguntas().first(), CargarTexto(293));
    // After a deletion the window shows card 1; otherwise it stays on the card it was on.
    QCOMPARE(despues, quedan.size() < fichas ? 1 : actual);
    QByteArray esperado;
    for (const int q : std::as_const(quedan))
        esperado += Ficha(q);
    QCOMPARE(b.Archivo(), esperado);
    // One rewrite, nothing left beside the agenda.
    QCOMPARE(QDir(b.entorno.Carpeta()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Bbb")),
             QStringList{kAgenda});
}

void TstAgendaVentanas::borrarDiscoLleno()
{
    Banco b;
    b.Poner(Agenda(4));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    bool limitada = true;
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Siguiente");
        {
            // The limit is lowered only around the click, so the test's own reads of the file
            // work. At 1000 bytes, rewriting three cards of kLong bytes each cannot fit.
            DiscoLleno lleno(1000);
            limitada = lleno.Activa();
            Clic(w, "Eliminar");
        }
        // The agenda is whole and the window stays on the card.
        QVERIFY(w.isVisible());
        QCOMPARE(w.NumFichaActual(), 2);
    }));
    // The window must be played through first, so the skip comes after Jugar.
    if (!limitada)
        QSKIP("no se puede limitar el tamaño de los archivos");
    // The single message joins TextoFichaNoBorrada and the error text with "\r".
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{CargarTexto(TextoFichaNoBorrada) + QLatin1Char('\r') + DescripcionError(ErrorArchivo::DiscoLleno)});
    QCOMPARE(b.Archivo(), Agenda(4));
    // No copy with ".Bbb." in its name, in any case, is left in the folder.
    QCOMPARE(QDir(b.entorno.Carpeta()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".Bbb."),
                                                                                     Qt::CaseInsensitive),
             QStringList());
}

void TstAgendaVentanas::guardarSoloLectura()
{
    Banco b;
    b.Poner(Agenda(2));
    bool activa = true;
    // Two yes answers, to saving before Nueva and to saving on close, both while the folder is
    // read-only.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Teclear(QStringLiteral(" Luis"));
        {
            SoloLectura solo(b.entorno.Carpeta(), b.entorno.Ruta(kAgenda));
            activa = solo.Activa();
            if (!activa)
                return;
            // Ctrl+G saves without asking, and its failure is the first of the three messages.
            Pulsar(Qt::Key_G, Qt::ControlModifier);
            Clic(w, "Nueva");
            // Yes to saving, which fails: the window stays with the card the user wanted kept.
            w.close();
            QVERIFY(w.isVisible());
            QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("Nombre1 Luis"));
        }
        // With the folder writable again, the final close asks a third time, and No closes without
        // saving.
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    }));
    if (!activa)
        QSKIP("no se puede dejar la carpeta de solo lectura");
    const QString fallo = CargarTexto(TextoFichaNoGuardada) + QLatin1Char('\r') + DescripcionError(ErrorArchivo::PermisoDenegado);
    // Ctrl+G, Nueva and the close each failed with the same text, and the file is unchanged.
    QCOMPARE(b.dialogos.Mensajes(), (QStringList{fallo, fallo, fallo}));
    QCOMPARE(b.Preguntas(), (QStringList{CargarTexto(299), CargarTexto(299), CargarTexto(299)}));
    QCOMPARE(b.Archivo(), Agenda(2));
}

void TstAgendaVentanas::archivoDesaparecido()
{
    Banco b;
    b.Poner(Agenda(3));
    bool abierta = true;
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Teclear(QStringLiteral("X"));
        // The file is removed while the window holds card 1 with an unsaved change.
        QVERIFY(QFile::remove(b.entorno.Ruta(kAgenda)));
        // The card cannot be read to compare it: the user is told and the window closes.
        Clic(w, "Siguiente");
        abierta = w.isVisible();
    }));
    QVERIFY(!abierta);
    // The error alone, with no question, since the stored card could not be read to compare.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{DescripcionError(ErrorArchivo::NoEncontrado)});
    QVERIFY(b.Preguntas().isEmpty());
    // Nothing brings an empty agenda back in its place.
    QVERIFY(!QFile::exists(b.entorno.Ruta(kAgenda)));
}

void TstAgendaVentanas::buscarYRepetir()
{
    Banco b;
    RegFicha f1, f2, f3, f4;
    f1.Campo(RegFicha::Nombre) = QStringLiteral("Ana");
    f1.Campo(RegFicha::Localidad) = QStringLiteral("Madrid");
    f2.Campo(RegFicha::Nombre) = QStringLiteral("Luis");
    f2.Campo(RegFicha::Localidad) = QStringLiteral("Soria");
    f3.Campo(RegFicha::Nombre) = QStringLiteral("Eva");
    f3.Campo(RegFicha::Notas) = QStringLiteral("Vive en\nMADRID centro");
    f4.Campo(RegFicha::Nombre) = QStringLiteral("Pío");
    // Four cards; only Ana's town and Eva's notes mention madrid, in different letter case.
    b.Poner(f1.ABytes() + f2.ABytes() + f3.ABytes() + f4.ABytes());
    QStringList propuestos;
    FrmMiBas *agenda = nullptr;
    auto buscar = [&](const QString &texto) {
        // The handler records the text the search window proposes and selects it with Ctrl+A so
        // typing replaces it. It then types texto and Enter, or cancels with Escape when texto is
        // empty. texto is captured by value.
        b.Despues<FrmBuscarTexto>([&propuestos, texto](FrmBuscarTexto &d) {
            QCOMPARE(d.objectName(), QStringLiteral("FrmBusAge"));
            propuestos << d.Texto();
            QCOMPARE(Foco(), QStringLiteral("TxtBus"));
            Pulsar(Qt::Key_A, Qt::ControlModifier);
            if (texto.isEmpty())
                Pulsar(Qt::Key_Escape);
            else {
                Teclear(texto);
                Pulsar(Qt::Key_Return);
            }
        });
        // Ctrl+B opens the search window, and the handler above runs within this key press.
        Pulsar(Qt::Key_B, Qt::ControlModifier);
        // The agenda is the active window again, so the keys reach it.
        QTRY_VERIFY(agenda->isActiveWindow());
    };
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        agenda = &w;
        QAction *repetir = w.Accion(QStringLiteral("MenRepBus"));
        // Started from card 4, the search for "madrid" lands on card 1.
        Clic(w, "Ultima");
        buscar(QStringLiteral("madrid"));
        QCOMPARE(w.NumFichaActual(), 1);
        QCOMPARE(w.UltFichaHallada(), 1);
        QVERIFY(repetir->isEnabled());
        // F3 finds card 3, whose notes hold "MADRID" on their second line, so letter case is
        // ignored and the notes are searched too.
        Pulsar(Qt::Key_F3);
        QCOMPARE(w.NumFichaActual(), 3);
        // No further match: message 300, Repetir disabled, UltFichaHallada reset to 0, and the
        // card stays.
        Pulsar(Qt::Key_F3);
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(300)});
        QVERIFY(!repetir->isEnabled());
        QCOMPARE(w.UltFichaHallada(), 0);
        QCOMPARE(w.NumFichaActual(), 3);
        // Disabled, F3 does nothing.
        Pulsar(Qt::Key_F3);
        QCOMPARE(b.dialogos.Mensajes().size(), 1);
        // A single blank: the first card with a field shorter than its width.
        buscar(QStringLiteral(" "));
        QCOMPARE(w.NumFichaActual(), 1);
        // Cancelled: no search, and Repetir is off.
        buscar(QString());
        QVERIFY(!repetir->isEnabled());
        QCOMPARE(w.NumFichaActual(), 1);
    }));
    // Each search proposes the text saved by the one before.
    QCOMPARE(propuestos, (QStringList{QString(), QStringLiteral("madrid"), QStringLiteral(" ")}));
    // The saved search text is the last one that was run; the cancelled search did not replace "
    // ".
    QCOMPARE(b.Ajuste(QStringLiteral("CadABusEnMiBas")), QStringLiteral(" "));
}

void TstAgendaVentanas::buscarSinResultado()
{
    Banco b;
    b.Poner(Agenda(3));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Siguiente");
        // An unsaved change is made before searching.
        Teclear(QStringLiteral("Z"));
        b.Despues<FrmBuscarTexto>([&](FrmBuscarTexto &d) {
            // The help button opens its topic and leaves the box as it was.
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("CmdAyuda")), Qt::LeftButton);
            // The help button asked for topic 910.
            QCOMPARE(b.ayudas, QList<int>{910});
            QCOMPARE(Foco(), QStringLiteral("TxtBus"));
            Teclear(QStringLiteral("Zamora"));
            Pulsar(Qt::Key_Return);
        });
        Pulsar(Qt::Key_B, Qt::ControlModifier);
        // "Zamora" matches nothing: message 145, card 2 stays, and Repetir stays off.
        QCOMPARE(w.NumFichaActual(), 2);
        QVERIFY(!w.Accion(QStringLiteral("MenRepBus"))->isEnabled());
    }));
    // The change check comes before the search; the answer saved the card.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(299)});
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(145)});
    // The yes answer saved card 2's name as "Nombre2Z".
    QCOMPARE(b.Archivo().mid(kLong, 30), Relleno("Nombre2Z", 30));
}

void TstAgendaVentanas::lista()
{
    Banco b;
    QByteArray agenda = Agenda(3);
    // Card 2's name is blanked, so its grid cell shows empty.
    agenda.replace(kLong, 30, QByteArray(30, ' '));
    b.Poner(agenda);
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Siguiente");
        b.Despues<FrmRejAge>([&](FrmRejAge &l) {
            QTableView *grd = l.Rejilla();
            QCOMPARE(l.windowTitle(), NombreProducto() + QStringLiteral(" Agenda lista "));
            QCOMPARE(grd->model()->rowCount(), 3);
            // Nine columns, one per field before the notes; the notes are not in the list.
            QCOMPARE(grd->model()->columnCount(), 9);
            QStringList cabecera;
            for (int c = 0; c < 9; ++c)
                cabecera << grd->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(cabecera, (QStringList{QStringLiteral("Nombre:"), QStringLiteral("Apellidos:"),
                                            QStringLiteral("Calle:"), QStringLiteral("Nº :"), QStringLiteral("Piso:"),
                                            QStringLiteral("CP:"), QStringLiteral("Localidad:"),
                                            QStringLiteral("Provincia:"), QStringLiteral("Teléfono:")}));
            // Widths are given in twips and converted for the grid by Twips.
            QCOMPARE(grd->columnWidth(3), Twips(700, grd));
            QCOMPARE(grd->columnWidth(8), Twips(2025, grd));
            // Row 1 is chosen whatever card the agenda showed; blanks show as an empty cell.
            QCOMPARE(grd->selectionModel()->selectedRows(), QModelIndexList{grd->model()->index(0, 0)});
            QCOMPARE(grd->model()->index(1, 0).data().toString(), QString());
            QCOMPARE(grd->model()->index(1, 1).data().toString(), QStringLiteral("Apellidos2"));
            QCOMPARE(grd->model()->index(2, 8).data().toString(), QStringLiteral("Tel3"));
            QCOMPARE(Foco(), QStringLiteral("grdAge"));
            // Two rows down from row 1 reaches row 3; Enter takes that card and closes the list.
            Pulsar(Qt::Key_Down);
            Pulsar(Qt::Key_Down);
            Pulsar(Qt::Key_Return);
            QVERIFY(!l.isVisible());
        });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
        // Card 3 is shown, though the agenda was on card 2 when the list opened.
        QCOMPARE(w.NumFichaActual(), 3);
        QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("Nombre3"));
        // QTRY waits for the event that moves the focus back to the name box once the list is
        // gone.
        QTRY_COMPARE(Foco(), QStringLiteral("TxtNom"));
        // Esc leaves the card as it was.
        b.Despues<FrmRejAge>([](FrmRejAge &) { Pulsar(Qt::Key_Escape); });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.NumFichaActual(), 3);
        // Waits until the agenda is active again, so the next Ctrl+L reaches it.
        QTRY_VERIFY(w.isActiveWindow());
        // A double click shows that card.
        b.Despues<FrmRejAge>([](FrmRejAge &l) {
            QTableView *grd = l.Rejilla();
            // Row index 1, column 2: card 2's street cell.
            const QRect r = grd->visualRect(grd->model()->index(1, 2));
            // As a mouse sends it: the first click, then the double click.
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            QTest::mouseDClick(grd->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.NumFichaActual(), 2);
        QCOMPARE(Texto(w, RegFicha::Apellidos), QStringLiteral("Apellidos2"));
    }));
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    QVERIFY(b.Preguntas().isEmpty());
}

void TstAgendaVentanas::listaVariasFilas()
{
    Banco b;
    b.Poner(Agenda(3));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        b.Despues<FrmRejAge>([&](FrmRejAge &l) {
            QTableView *grd = l.Rejilla();
            // Rows 2 and 3: Enter asks for one, and the list stays.
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grd->visualRect(grd->model()->index(1, 0)).center());
            // A shift-click on row 3 after a click on row 2 selects both. Enter with two rows
            // selected asks for one with message 68, and the list stays.
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              grd->visualRect(grd->model()->index(2, 0)).center());
            Pulsar(Qt::Key_Return);
            QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(68)});
            QVERIFY(l.isVisible());
            // With a single row selected, cmdIrA takes it and closes the list.
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grd->visualRect(grd->model()->index(2, 0)).center());
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("cmdIrA")), Qt::LeftButton);
            QVERIFY(!l.isVisible());
        });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.NumFichaActual(), 3);
    }));
}

void TstAgendaVentanas::listaGrande()
{
    Banco b;
    // "resto" is not a whole card and gives no row.
    b.Poner(Agenda(10000) + "resto");
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        b.Despues<FrmRejAge>([](FrmRejAge &l) {
            QCOMPARE(l.Rejilla()->model()->rowCount(), 10000);
            // Ctrl+End goes to the last of the 10000 rows, index 9999.
            Pulsar(Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(l.Rejilla()->currentIndex().row(), 9999);
            QCOMPARE(l.Rejilla()->model()->index(9999, 0).data().toString(), QStringLiteral("Nombre10000"));
            Pulsar(Qt::Key_Return);
        });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.NumFichaActual(), 10000);
        // Card 10000 stores "0000" as its number, as Ficha builds it.
        QCOMPARE(Texto(w, RegFicha::Numero), QStringLiteral("0000"));
    }));
}

void TstAgendaVentanas::listaConCambios()
{
    Banco b;
    b.Poner(Agenda(3));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        // Z is typed after "Nombre1" on card 1.
        Teclear(QStringLiteral("Z"));
        // Saved before the list is taken, so it shows the change.
        b.Despues<FrmRejAge>([](FrmRejAge &l) {
            QCOMPARE(l.Rejilla()->model()->index(0, 0).data().toString(), QStringLiteral("Nombre1Z"));
            Pulsar(Qt::Key_Escape);
        });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.NumFichaActual(), 1);
    }));
    // The question before the list is 254, not the 299 asked when moving between cards.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(254)});
}

void TstAgendaVentanas::copiar()
{
    Banco b;
    // Only the name and the phone are set.
    RegFicha f;
    f.Campo(RegFicha::Nombre) = QStringLiteral("Nuria");
    f.Campo(RegFicha::Telefono) = QStringLiteral("600 111 222");
    b.Poner(Agenda(1) + f.ABytes());
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        Clic(w, "Ultima");
        QGuiApplication::clipboard()->setText(QStringLiteral("otra cosa"));
        Clic(w, "Copiar");
        // Empty fields still leave their separators and line ends, and the copy replaced what the
        // clipboard held before.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Nuria \r\n  - \r\n \r\n\r\n600 111 222\r\n"));
        // The boxes as they stand, saved or not.
        Pulsar(Qt::Key_End);
        // " Gil" is typed but not saved.
        Teclear(QStringLiteral(" Gil"));
        w.Accion(QStringLiteral("MenCopFic"))->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Nuria Gil \r\n")));
        // Closing asks about " Gil", and No leaves the stored card as it was.
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    }));
}

void TstAgendaVentanas::imprimirFicha()
{
    Banco b;
    RegFicha f;
    f.Campo(RegFicha::Nombre) = QStringLiteral("Íñigo");
    f.Campo(RegFicha::Apellidos) = QStringLiteral("Muñoz");
    f.Campo(RegFicha::Calle) = QStringLiteral("Mayor");
    f.Campo(RegFicha::Numero) = QStringLiteral("5");
    f.Campo(RegFicha::Piso) = QStringLiteral("3º B");
    f.Campo(RegFicha::CP) = QStringLiteral("28001");
    f.Campo(RegFicha::Localidad) = QStringLiteral("Madrid");
    f.Campo(RegFicha::Telefono) = QStringLiteral("600");
    f.Campo(RegFicha::Notas) = QStringLiteral("Primera nota\nSegunda nota");
    b.Poner(f.ABytes());
    const QString pdf = b.entorno.Ruta(QStringLiteral("ficha.pdf"));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        // The print answers are queued before the action runs.
        b.APdf(pdf);
        // MenImp prints the card on screen.
        w.Accion(QStringLiteral("MenImp"))->trigger();
    }));
    // No printer: the message says so and offers the PDF.
    QCOMPARE(b.dialogos.vistos.at(1).tipo, QStringLiteral("botones"));
    // Entry 0 of vistos is the agenda window itself, so the message with buttons is the next thing
    // seen.
    QVERIFY(b.dialogos.vistos.at(1).texto.startsWith(CargarTexto(267)));
    // Name and surname on one line, street and number joined with " - " to the floor, then
    // postcode and town, phone, and each line of the notes.
    QCOMPARE(Lineas(Pdftotext(pdf)), (QStringList{QStringLiteral("Íñigo Muñoz"), QStringLiteral("Mayor 5 - 3º B"),
                                                  QStringLiteral("28001 Madrid"), QStringLiteral("600"),
                                                  QStringLiteral("Primera nota"), QStringLiteral("Segunda nota")}));
}

void TstAgendaVentanas::imprimirLista()
{
    Banco b;
    b.Poner(Agenda(3));
    const QString pdf = b.entorno.Ruta(QStringLiteral("lista.pdf"));
    QVERIFY(b.Jugar([&](FrmMiBas &) {
        b.Despues<FrmRejAge>([&](FrmRejAge &l) {
            // Queued inside the list handler, once the list's own window has left the queue, so
            // the print window is next in line.
            b.APdf(pdf);
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("cmdImp")), Qt::LeftButton);
            // Printing leaves the list open.
            QVERIFY(l.isVisible());
        });
        Pulsar(Qt::Key_L, Qt::ControlModifier);
    }));
    QStringList esperado{QStringLiteral("Agenda lista")};
    // The heading "Agenda lista", then one line per card with its groups joined by " · ".
    for (int k = 1; k <= 3; ++k)
        esperado << QStringLiteral("Nombre%1 Apellidos%1 · Calle%1 %1 P%1 · CP%1 Loc%1 · Prov%1 · Tel%1").arg(k);
    QCOMPARE(Lineas(Pdftotext(pdf)), esperado);
}

void TstAgendaVentanas::exportarVCard()
{
    Banco b;
    b.Poner(Agenda(3) + "resto");
    // The chosen name has no extension.
    const QString vcf = b.entorno.Ruta(QStringLiteral("familias"));
    b.dialogos.archivos.enqueue(vcf);
    QVERIFY(b.Jugar([&](FrmMiBas &w) { w.Accion(QStringLiteral("MenExpVcf"))->trigger(); }));
    // The extension is added to a name typed without one.
    QFile f(vcf + QStringLiteral(".vcf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    // Three cards are exported; the partial "resto" is not.
    QCOMPARE(datos.count("BEGIN:VCARD\r\n"), 3);
    // The N line gives surnames, then name, then empty parts.
    QVERIFY(datos.contains("N:Apellidos2;Nombre2;;;\r\n"));
    // The line break in the notes is escaped as "\n".
    QVERIFY(datos.contains("NOTE:Notas 3\\nsegunda\r\n"));
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{CargarTexto(TextoVCardExportado).arg(3) + QLatin1Char('\r') + vcf + QStringLiteral(".vcf")});
    QCOMPARE(b.Archivo(), Agenda(3) + "resto");
}

void TstAgendaVentanas::importarVCard()
{
    Banco b;
    b.Poner(Agenda(2));
    const QString vcf = b.entorno.Ruta(QStringLiteral("contactos.vcf"));
    // Two cards; Ana's surnames are longer than the 30-byte field.
    b.entorno.Escribir(QStringLiteral("contactos.vcf"),
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ruiz;Eva;;;\r\nTEL:600\r\nEND:VCARD\r\n"
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Fern\xC3\xA1ndez de la Santa Trinidad y Montes;Ana;;;\r\n"
                       "NOTE:Dos\\nl\xC3\xADneas\r\nEND:VCARD\r\n");
    b.dialogos.archivos.enqueue(vcf);
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        w.Accion(QStringLiteral("MenImpVcf"))->trigger();
        // The first card added is shown.
        QCOMPARE(w.NumFichaActual(), 3);
        QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("Eva"));
    }));
    // Two cards imported and one cut. The "4" is the place Ana's card takes after cards 1, 2 and
    // Eva's card 3.
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{CargarTexto(TextoVCardImportado).arg(2) + QLatin1Char('\r') +
                         CargarTexto(TextoVCardRecortado).arg(1).arg(QStringLiteral("4"))});
    RegFicha eva, ana;
    eva.Campo(RegFicha::Nombre) = QStringLiteral("Eva");
    eva.Campo(RegFicha::Apellidos) = QStringLiteral("Ruiz");
    eva.Campo(RegFicha::Telefono) = QStringLiteral("600");
    ana.Campo(RegFicha::Nombre) = QStringLiteral("Ana");
    // The surnames are cut to their first 30 characters, dropping " y Montes".
    ana.Campo(RegFicha::Apellidos) = QStringLiteral("Fernández de la Santa Trinidad");
    // The escaped "\n" in the vCard became a real line break.
    ana.Campo(RegFicha::Notas) = QStringLiteral("Dos\nlíneas");
    // The new cards are appended after the existing ones.
    QCOMPARE(b.Archivo(), Agenda(2) + eva.ABytes() + ana.ABytes());
}

void TstAgendaVentanas::importarNoVCard()
{
    Banco b;
    b.Poner(Agenda(2));
    b.entorno.Escribir(QStringLiteral("notas.txt"), "Esto no es una tarjeta.\r\n");
    // Two files are chosen in turn: one that is not a vCard, then one that does not exist.
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("notas.txt")));
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("no-existe.vcf")));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        w.Accion(QStringLiteral("MenImpVcf"))->trigger();
        w.Accion(QStringLiteral("MenImpVcf"))->trigger();
        QCOMPARE(w.NumFichaActual(), 1);
    }));
    // For the missing file: the error, "\r", text 94, two spaces and the path.
    QCOMPARE(b.dialogos.Mensajes(),
             (QStringList{CargarTexto(TextoNoEsVCard),
                          DescripcionError(ErrorArchivo::NoEncontrado) + QLatin1Char('\r') + CargarTexto(94) +
                              QStringLiteral("  ") + b.entorno.Ruta(QStringLiteral("no-existe.vcf"))}));
    QCOMPARE(b.Archivo(), Agenda(2));
}

// Past 64 MiB the file is refused before it is read; an import that would take the agenda
// past the cards its windows serve is refused whole, saying how many fit. The agenda and the
// vCard file are sparse: their size is what counts.
void TstAgendaVentanas::importarVCardRechazado_data()
{
    QTest::addColumn<qint64>("tamanoVcf");
    QTest::addColumn<int>("fichasAgenda");
    QTest::addColumn<QString>("mensaje");
    // tamanoVcf 0 keeps the two-card file as written, and fichasAgenda is the size the agenda is
    // stretched to. The message's numbers have dots between thousands; the last one is how many
    // cards still fit: 1, then 0, for an import of two.
    QTest::newRow("más de 64 MiB") << qint64(MaxBytesVCard) + 1 << 2
                                   << CargarTexto(TextoVCardDemasiadoGrande).arg(64);
    QTest::newRow("más tarjetas de las que caben")
        << qint64(0) << MaxFichasAgenda - 1
        << CargarTexto(TextoVCardDemasiadas)
               .arg(QStringLiteral("100.000"), QStringLiteral("99.999"), QStringLiteral("1"));
    QTest::newRow("agenda llena") << qint64(0) << MaxFichasAgenda
                                  << CargarTexto(TextoVCardDemasiadas)
                                         .arg(QStringLiteral("100.000"), QStringLiteral("100.000"),
                                              QStringLiteral("0"));
}

void TstAgendaVentanas::importarVCardRechazado()
{
    QFETCH(qint64, tamanoVcf);
    QFETCH(int, fichasAgenda);
    QFETCH(QString, mensaje);
    Banco b;
    b.Poner(Agenda(2));
    // QFile::resize stretches the agenda to fichasAgenda cards. Past the first two, the added
    // bytes read back as zeros.
    QVERIFY(QFile::resize(b.entorno.Ruta(kAgenda), qint64(fichasAgenda) * kLong));
    b.entorno.Escribir(QStringLiteral("contactos.vcf"),
                       QByteArray("BEGIN:VCARD\r\nN:Ruiz;Eva;;;\r\nEND:VCARD\r\n").repeated(2));
    // Only the first row makes the vCard file bigger than its two cards.
    if (tamanoVcf > 0)
        QVERIFY(QFile::resize(b.entorno.Ruta(QStringLiteral("contactos.vcf")), tamanoVcf));
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("contactos.vcf")));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        w.Accion(QStringLiteral("MenImpVcf"))->trigger();
        QCOMPARE(w.NumFichaActual(), 1);
    }));
    QCOMPARE(b.dialogos.Mensajes(), QStringList{mensaje});
    QFile agenda(b.entorno.Ruta(kAgenda));
    // The size and the first two cards are unchanged: the import was refused whole.
    QCOMPARE(agenda.size(), qint64(fichasAgenda) * kLong);
    QVERIFY(agenda.open(QIODevice::ReadOnly));
    QCOMPARE(agenda.read(2 * kLong), Agenda(2));
}

// One file joins a phone's UTF-8 export, folded inside a letter, and an old program's
// Windows-1252 cards: each card keeps its accents, and bytes neither explains are counted.
void TstAgendaVentanas::importarVCardCodificaciones()
{
    Banco b;
    b.Poner(Agenda(1));
    // Three cards in one file. The first card's N line is folded across "\r\n " inside the given
    // name; the other two say VERSION:2.1.
    b.entorno.Escribir(QStringLiteral("unidas.vcf"),
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Mu\xC3\xB1oz;Jos\xC3\r\n \xA9;;;\r\nEND:VCARD\r\n"
                       "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Pe\xF1\x61;\xC1ngel;;;\r\nEND:VCARD\r\n"
                       "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Le\xF3n\x81;Eva;;;\r\nEND:VCARD\r\n");
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("unidas.vcf")));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        w.Accion(QStringLiteral("MenImpVcf"))->trigger();
        QCOMPARE(Texto(w, RegFicha::Nombre), QStringLiteral("José"));
    }));
    // Three cards imported, and one byte reported through TextoVCardIlegible.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoVCardImportado).arg(3) + QLatin1Char('\r') +
                                                CargarTexto(TextoVCardIlegible).arg(1)});
    RegFicha jose, angel, eva;
    jose.Campo(RegFicha::Nombre) = QStringLiteral("José");
    jose.Campo(RegFicha::Apellidos) = QStringLiteral("Muñoz");
    angel.Campo(RegFicha::Nombre) = QStringLiteral("Ángel");
    angel.Campo(RegFicha::Apellidos) = QStringLiteral("Peña");
    eva.Campo(RegFicha::Nombre) = QStringLiteral("Eva");
    eva.Campo(RegFicha::Apellidos) = QStringLiteral("León");
    // All three cards are appended with the names spelled as the expected records show.
    QCOMPARE(b.Archivo(), Agenda(1) + jose.ABytes() + angel.ABytes() + eva.ABytes());
}

// A long import shows its progress; Cancelar there leaves the agenda as it was.
void TstAgendaVentanas::cancelarImportacion()
{
    Banco b;
    b.Poner(Agenda(2));
    // 20000 cards with 300-byte notes, so the import is still running when the timer acts.
    b.entorno.Escribir(QStringLiteral("muchas.vcf"), QByteArray("BEGIN:VCARD\r\nN:Ruiz;Eva;;;\r\nNOTE:" +
                                                                QByteArray(300, 'n') + "\r\nEND:VCARD\r\n")
                                                         .repeated(20000));
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("muchas.vcf")));
    QString rotulo;
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        w.PonerEsperaProgreso(0);
        QTimer cancelar;
        // Fired from the event loop that runs while the import goes on, the timer waits until
        // PrgImpVcf is visible and past 0. It then keeps the label, clicks the dialog's button and
        // stops, so it acts once.
        QObject::connect(&cancelar, &QTimer::timeout, [&] {
            auto *p = w.findChild<QProgressDialog *>(QStringLiteral("PrgImpVcf"));
            if (!p || !p->isVisible() || p->value() <= 0)
                return;
            rotulo = p->labelText();
            if (auto *boton = p->findChild<QPushButton *>())
                QTest::mouseClick(boton, Qt::LeftButton);
            cancelar.stop();
        });
        // 1 ms, so the check runs at nearly every turn of the event loop.
        cancelar.start(1);
        w.Accion(QStringLiteral("MenImpVcf"))->trigger();
        // After the cancel the agenda is still on card 1, and the progress window is gone.
        QCOMPARE(w.NumFichaActual(), 1);
        QVERIFY(!w.findChild<QProgressDialog *>());
    }));
    QCOMPARE(rotulo, CargarTexto(TextoLeyendoVCard));
    QCOMPARE(b.dialogos.Mensajes(), QStringList());
    // No message, and nothing was written.
    QCOMPARE(b.Archivo(), Agenda(2));
}

void TstAgendaVentanas::ayudaYAcercaDe()
{
    Banco b;
    b.Poner(Agenda(1));
    QVERIFY(b.Jugar([&](FrmMiBas &w) {
        // F1 asks for AyudaContenido, and Informacion then asks for topic 902.
        Pulsar(Qt::Key_F1);
        Clic(w, "Informacion");
        // The focus is back in the name box after the help request.
        QCOMPARE(Foco(), QStringLiteral("TxtNom"));
        Clic(w, "Acerca");
        // Salir closes the window; nothing was changed, so nothing is asked.
        Clic(w, "Salir");
        QVERIFY(!w.isVisible());
    }));
    QCOMPARE(b.ayudas, (QList<int>{AyudaContenido, 902}));
    // The last entry seen is the Acerca window, recorded with "FrmIni" as its text.
    QCOMPARE(b.dialogos.vistos.last().texto, QStringLiteral("FrmIni"));
}

// QTEST_MAIN builds the QApplication the widgets need and runs every slot.
QTEST_MAIN(TstAgendaVentanas)
#include "tst_agenda_ventanas.moc"
