// Backups and restores played through the main window's menus, the keyboard and the dialog
// seam, against real folders: a data folder and a folder standing for the USB stick.
#include "archivocopia.h"
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmcoptot.h"
#include "frmimpbox.h"
#include "frmpr.h"
#include "rutabackup.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>
#include <sys/resource.h>

namespace {

using Instantanea = std::map<QString, QByteArray>;

// Maps each plain file in the folder, hidden ones included, to its bytes; subfolders are left out.
// Two snapshots compared with == prove a folder unchanged, and std::map keeps that independent of
// listing order. A file that cannot be opened is recorded with a marker instead of empty bytes, so
// it never matches an empty file.
Instantanea Tomar(const QString &carpeta)
{
    Instantanea r;
    const QDir d(carpeta);
    for (const QString &n : d.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile f(d.filePath(n));
        r[n] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegible>");
    }
    return r;
}

// Every entry, folders and hidden ones included, sorted by name, so a stray temporary file or
// folder makes an exact list comparison fail. QDir::Name without IgnoreCase sorts by case, so
// "Beta.cig" comes before "alfa.CIG".
QStringList Nombres(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A question as full as the files allow, each field different.
RegPregunta Llena(int k)
{
    // Each field carries k, so two questions never share a field; for k = 3 the question is "¿3?",
    // the right answer "V3" and the false ones "F1-3" to "F3-3".
    RegPregunta r;
    const QString n = QString::number(k);
    r.Pregunta = CampoLleno(QStringLiteral("¿") + n + QStringLiteral("?"));
    r.Verdadera = CampoLleno(QStringLiteral("V") + n);
    r.Falsa1 = CampoLleno(QStringLiteral("F1-") + n);
    r.Falsa2 = CampoLleno(QStringLiteral("F2-") + n);
    r.Falsa3 = CampoLleno(QStringLiteral("F3-") + n);
    r.Explicacion = CampoLleno(QStringLiteral("Explicación ") + n);
    return r;
}

// Numbers the questions desde to desde + n - 1; Llenas(3, 300) gives 300, 301 and 302. Separate
// ranges keep the Tests in one scenario different, so a backup taken from the wrong Test cannot
// pass a byte comparison.
QList<RegPregunta> Llenas(int n, int desde = 1)
{
    QList<RegPregunta> l;
    for (int k = desde; k < desde + n; ++k)
        l.append(Llena(k));
    return l;
}

// Joins each record's ABytes in list order, giving the bytes a Test file is expected to hold;
// CopiaDeTest over this result is what a backup of that Test should contain.
QByteArray Bytes(const QList<RegPregunta> &l)
{
    QByteArray b;
    for (const RegPregunta &r : l)
        b += r.ABytes();
    return b;
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one; the checks that use it expect non-empty contents.
QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates an existing file; if opening fails nothing is written and nothing is
// reported.
void Escribir(const QString &ruta, const QByteArray &b)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}

// Adds to the window bench a temporary folder standing for the stick, removed together with the
// Banco, plus helpers to fire menu actions and to answer the overwrite question.
struct Banco : BancoVentana {
    QTemporaryDir usb;

    QString Usb(const QString &nombre = QString()) const
    {
        // An empty name gives the folder itself, which is how the folder is offered to the chooser
        // and compared with the saved setting.
        return nombre.isEmpty() ? usb.path() : QDir(usb.path()).filePath(nombre);
    }
    // Called before Abrir, it stores the folder so the window finds a backup folder already chosen
    // and does not ask for one.
    void CarpetaGuardada(const QString &c) { GuardarRutaBackup(entorno.Almacen(), c); }
    // trigger() runs the action's handlers before returning, so every dialog answered from the
    // queues has been shown by the time the checks after Orden run.
    void Orden(const char *nombre) { ventana->Accion(QString::fromLatin1(nombre))->trigger(); }
    // Texts of the recorded dialogs of one kind, in the order they were shown.
    QStringList Vistos(const char *tipo) const
    {
        QStringList l;
        for (const auto &x : dialogos.vistos)
            if (x.tipo == QLatin1String(tipo))
                l << x.texto;
        return l;
    }
    // The overwrite question answered with a key, as the user would, after checking its text.
    // What each one gave back goes to `respondidas`: negative when the key did not work.
    void Responder(const QString &copia, std::function<void(QDialog *)> tecla, QStringList *textos)
    {
        // Captures copia, tecla and the textos pointer by value because the handler runs later,
        // when the window shows the question; the list that textos points to must outlive the
        // Orden that uses it.
        dialogos.ventanas.enqueue([=, this](QDialog *d) {
            const int r = Contestar(d, copia, tecla, textos);
            respondidas.append(r);
            return r;
        });
    }
    // Returns the dialog's own result, or a negative code naming the step that failed: -1 when the
    // dialog is not an FrmCopTot or does not name the expected backup, -2 when it never became
    // active, -3 when the key did not close it. A queue out of step with the questions therefore
    // shows up as a negative entry and not as a wrong answer.
    static int Contestar(QDialog *d, const QString &copia, const std::function<void(QDialog *)> &tecla,
                         QStringList *textos)
    {
        auto *f = qobject_cast<FrmCopTot *>(d);
        if (!f)
            return -1;
        // The text is recorded before it is checked, so a question about the wrong file still
        // appears in textos.
        textos->append(f->Texto());
        if (!f->Texto().contains(copia))
            return -1;
        // Modal, as the seam shows it; active itself, not only through the window below it.
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        // Keys from Tecla go to whichever window is active, so the key is sent only once the
        // question itself has focus.
        if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }))
            return -2;
        tecla(d);
        // A button pressed by its access key animates before it answers.
        if (!QTest::qWaitFor([d] { return !d->isVisible(); }))
            return -3;
        // The answer code the form set when it closed, compared later with FrmCopTot::Si, SiATodo,
        // No or Cancelar.
        return d->result();
    }
    // One entry per overwrite question answered through Responder, in the order the questions
    // appeared.
    QList<int> respondidas;
};

std::function<void(QDialog *)> Tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // The dialog argument is ignored: the key goes through Pulsar to the focused widget, which
    // Contestar has made the question.
    return [k, m](QDialog *) { Pulsar(k, m); };
}

QString Aviso(const QString &copia)
{
    // Expected overwrite question for one backup: text 82, the backup's file name and text 96,
    // joined by single spaces.
    return CargarTexto(82) + QLatin1Char(' ') + copia + QLatin1Char(' ') + CargarTexto(96);
}

// Files cannot grow past `bytes` while it lives: a nearly full stick, for this process only.
class LimiteDeArchivo {
public:
    explicit LimiteDeArchivo(rlim_t bytes)
    {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error the program can report,
        // instead of ending the process.
        anterior_ = std::signal(SIGXFSZ, SIG_IGN);
        // If getrlimit fails, ok_ stays false and the && below skips setrlimit, so nothing is
        // changed and nothing is restored.
        ok_ = ::getrlimit(RLIMIT_FSIZE, &viejo_) == 0;
        rlimit nuevo = viejo_;
        // Only the soft limit is lowered; the hard limit is left as it was, which lets the
        // destructor raise it back.
        nuevo.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &nuevo) == 0;
    }
    // Restores the old limit only if it was changed, but always puts back the previous signal
    // handler.
    ~LimiteDeArchivo()
    {
        if (ok_)
            ::setrlimit(RLIMIT_FSIZE, &viejo_);
        std::signal(SIGXFSZ, anterior_);
    }
    bool Puesto() const { return ok_; }

private:
    // Limits in force before the constructor, put back by the destructor.
    rlimit viejo_{};
    bool ok_ = false;
    // Handler in place for SIGXFSZ before it was ignored.
    void (*anterior_)(int) = nullptr;
};

} // namespace

// Each slot opens a fresh Banco, so every case starts with its own data folder, stick folder and
// dialog queues.
class TstCopiasVentanas : public QObject {
    Q_OBJECT
private slots:
    void completoLaPrimeraVez();
    void respuestasDelAviso_data();
    void respuestasDelAviso();
    void cancelarElProgreso();
    void parcialConElTeclado();
    void carpetaQueFalta();
    void destinoLleno();
    void sinTests();
    void restaurarSiYNo();
    void restaurarCopiaDanada_data();
    void restaurarCopiaDanada();
    void restaurarSoloEnOtraLetra();
    void restaurarNombreProhibido_data();
    void restaurarNombreProhibido();
    void convertir();
    void cambiarCarpeta();
};

// First full backup with no saved folder: the folder is asked for once and kept, one .cig per Test
// is written, and a second run asks only about overwriting.
void TstCopiasVentanas::completoLaPrimeraVez()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Grande.prg"), Llenas(250));
    b.entorno.CrearTest(QStringLiteral("Geografía de España.prg"), Llenas(3, 300));
    b.entorno.CrearTest(QStringLiteral("HISTORIA.PRG"), Llenas(2, 400));
    // Taken before the window opens, so anything the backup writes to the data folder shows up in
    // the comparison.
    const Instantanea datos = Tomar(b.entorno.Carpeta());
    b.Abrir();
    // The first time the folder is asked for, and kept.
    b.dialogos.archivos.enqueue(b.Usb());
    b.Orden("MenCopTot");
    QCOMPARE(b.Vistos("archivo"), QStringList{CargarTexto(TextoCarpetaCopias)});
    // Said where it went, and how many.
    QCOMPARE(b.Vistos("mensaje"), QStringList{CargarTexto(TextoCopiaCompletaHecha).arg(b.Usb()).arg(3)});
    QCOMPARE(b.Vistos("ventana"), QStringList());
    // Named as the Tests are, in their own case.
    QCOMPARE(Nombres(b.Usb()), (QStringList{QStringLiteral("Geografía de España.cig"),
                                            QStringLiteral("Grande.cig"), QStringLiteral("HISTORIA.cig")}));
    QCOMPARE(Leer(b.Usb(QStringLiteral("Grande.cig"))), CopiaDeTest(Bytes(Llenas(250))));
    QCOMPARE(Leer(b.Usb(QStringLiteral("HISTORIA.cig"))), CopiaDeTest(Bytes(Llenas(2, 400))));
    // Nothing left beside the Tests but the setting.
    Instantanea despues = Tomar(b.entorno.Carpeta());
    // Read through a separate QSettings on the same file, so the value must have reached the disk.
    QSettings leido(b.entorno.Almacen().fileName(), QSettings::IniFormat);
    QCOMPARE(leido.value(QStringLiteral("Configuración/RutaBackup")).toString(), b.Usb());
    // The settings file is removed from both snapshots because saving the folder changes it; erase
    // does nothing when the key is absent.
    despues.erase(QStringLiteral("ajustes.ini"));
    Instantanea antes = datos;
    antes.erase(QStringLiteral("ajustes.ini"));
    QVERIFY(despues == antes);

    // The next time nothing is asked about the folder; each backup there is asked about.
    b.dialogos.Limpiar();
    QStringList textos;
    for (int i = 0; i < 3; ++i)
        b.Responder(QStringLiteral(".cig"), Tecla(Qt::Key_Return), &textos);
    b.Orden("MenCopTot");
    QCOMPARE(b.Vistos("archivo"), QStringList());
    QCOMPARE(textos,
             (QStringList{Aviso(QStringLiteral("Geografía de España.cig")),
                          Aviso(QStringLiteral("Grande.cig")), Aviso(QStringLiteral("HISTORIA.cig"))}));
    QCOMPARE(b.respondidas, (QList<int>{FrmCopTot::Si, FrmCopTot::Si, FrmCopTot::Si}));
    // Still three files: each backup was overwritten under its own name, not written beside it.
    QCOMPARE(Nombres(b.Usb()).size(), 3);
}

void TstCopiasVentanas::respuestasDelAviso_data()
{
    QTest::addColumn<int>("respuesta"); // 0 Si, 1 Si a todo, 2 No, 3 Cancelar (Esc), 4 close box
    QTest::addColumn<int>("avisos");
    QTest::addColumn<bool>("alfaNueva");
    QTest::addColumn<bool>("betaNueva");
    QTest::newRow("si") << 0 << 2 << true << true;
    QTest::newRow("si a todo") << 1 << 1 << true << true;
    QTest::newRow("no") << 2 << 2 << false << true;
    QTest::newRow("cancelar") << 3 << 1 << false << false;
    QTest::newRow("cierre") << 4 << 1 << false << false;
}

void TstCopiasVentanas::respuestasDelAviso()
{
    QFETCH(int, respuesta);
    QFETCH(int, avisos);
    QFETCH(bool, alfaNueva);
    QFETCH(bool, betaNueva);
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Alfa.prg"), Llenas(250));
    b.entorno.CrearTest(QStringLiteral("Beta.prg"), Llenas(250, 251));
    // Short old contents that differ from any real backup, so each file shows whether it was
    // replaced.
    Escribir(b.Usb(QStringLiteral("Alfa.cig")), "\"vieja alfa\"\r\n");
    Escribir(b.Usb(QStringLiteral("Beta.cig")), "\"vieja beta\"\r\n");
    // A saved folder means no chooser is expected; the checks below count only questions and
    // messages.
    b.CarpetaGuardada(b.Usb());
    const Instantanea datos = Tomar(b.entorno.Carpeta());
    b.Abrir();

    // Indexed by the respuesta column, in the same order as codigos below.
    const std::function<void(QDialog *)> teclas[] = {Tecla(Qt::Key_Return), Tecla(Qt::Key_I, Qt::AltModifier),
                                                     Tecla(Qt::Key_N, Qt::AltModifier), Tecla(Qt::Key_Escape),
                                                     [](QDialog *d) { d->close(); }};
    QStringList textos;
    b.Responder(QStringLiteral("Alfa.cig"), teclas[respuesta], &textos);
    b.Responder(QStringLiteral("Beta.cig"), Tecla(Qt::Key_Return), &textos);
    b.Orden("MenCopTot");

    // textos grows on every question shown, even one whose key failed, so it counts the questions
    // themselves.
    QCOMPARE(textos.size(), avisos);
    QCOMPARE(textos.first(), Aviso(QStringLiteral("Alfa.cig")));
    // Esc and the close box are Cancelar: closing the question never overwrites.
    const int codigos[] = {FrmCopTot::Si, FrmCopTot::SiATodo, FrmCopTot::No, FrmCopTot::Cancelar,
                           FrmCopTot::Cancelar};
    QCOMPARE(b.respondidas.first(), codigos[respuesta]);
    // No answer may be negative: every question named the expected file, got focus and closed on
    // its key.
    for (const int r : std::as_const(b.respondidas))
        QVERIFY(r >= 0);
    QCOMPARE(Leer(b.Usb(QStringLiteral("Alfa.cig"))),
             alfaNueva ? CopiaDeTest(Bytes(Llenas(250))) : QByteArray("\"vieja alfa\"\r\n"));
    QCOMPARE(Leer(b.Usb(QStringLiteral("Beta.cig"))),
             betaNueva ? CopiaDeTest(Bytes(Llenas(250, 251))) : QByteArray("\"vieja beta\"\r\n"));
    QCOMPARE(Nombres(b.Usb()), (QStringList{QStringLiteral("Alfa.cig"), QStringLiteral("Beta.cig")}));
    // No answer writes anything to the data folder.
    QVERIFY(Tomar(b.entorno.Carpeta()) == datos);
    // Only what was copied is counted; nothing copied, nothing said.
    const int copiados = int(alfaNueva) + int(betaNueva);
    QCOMPARE(b.Vistos("mensaje"), copiados ? QStringList{CargarTexto(TextoCopiaCompletaHecha).arg(b.Usb()).arg(copiados)}
                                           : QStringList());
}

void TstCopiasVentanas::cancelarElProgreso()
{
    Banco b;
    // Four Tests, each with an old backup on the stick, so each one is asked about before it is
    // copied.
    for (const char *n : {"T1", "T2", "T3", "T4"}) {
        b.entorno.CrearTest(QString::fromLatin1(n) + QStringLiteral(".prg"), Llenas(250));
        Escribir(b.Usb(QString::fromLatin1(n) + QStringLiteral(".cig")), "vieja");
    }
    b.CarpetaGuardada(b.Usb());
    b.Abrir();
    QStringList textos;
    b.Responder(QStringLiteral("T1.cig"), Tecla(Qt::Key_Return), &textos);
    // While the second Test is asked about, the user presses Cancelar on the progress.
    bool mostrado = false;
    b.Responder(
        QStringLiteral("T2.cig"),
        [&](QDialog *d) {
            // In this flow the overwrite question is a child of the progress dialog, whose label
            // must name the second of four Tests.
            auto *p = qobject_cast<QProgressDialog *>(d->parentWidget());
            mostrado = p && p->isVisible() && p->labelText().contains(QStringLiteral("T2 (2 de 4)"));
            if (p)
                p->cancel();
            Pulsar(Qt::Key_Return);
        },
        &textos);
    b.Orden("MenCopTot");
    QVERIFY(mostrado);
    // Only two questions: the cancel takes effect after T2, so T3 and T4 are never asked about.
    QCOMPARE(b.respondidas, (QList<int>{FrmCopTot::Si, FrmCopTot::Si}));
    // T2 is still written in full, even though Cancelar was pressed while it was being asked
    // about.
    QVERIFY(Leer(b.Usb(QStringLiteral("T2.cig"))) == CopiaDeTest(Bytes(Llenas(250))));
    QCOMPARE(Leer(b.Usb(QStringLiteral("T3.cig"))), QByteArray("vieja"));
    QCOMPARE(Leer(b.Usb(QStringLiteral("T4.cig"))), QByteArray("vieja"));
    QCOMPARE(Nombres(b.Usb()).size(), 4);
    // After the cancel the progress dialog is gone from the window.
    QVERIFY(!b.ventana->findChild<QProgressDialog *>());
}

// Partial backup from Ctrl+K: the Test is chosen in the selector, and an existing backup is found
// whatever the case of its name.
void TstCopiasVentanas::parcialConElTeclado()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Alfa.prg"), Llenas(250));
    b.entorno.CrearTest(QStringLiteral("Beta.prg"), Llenas(3));
    // The existing backup differs in case from the Test's name on both the base name and the
    // extension.
    Escribir(b.Usb(QStringLiteral("alfa.CIG")), "vieja");
    b.CarpetaGuardada(b.Usb());
    b.Abrir();

    // Ctrl+K, Alfa, and Cancel in the question: nothing changes.
    b.dialogos.ElegirEnSelector(QStringLiteral("Alfa"));
    // No answer is queued for the question, so it gets the seam's default; the unchanged file
    // shows it was not Aceptar.
    Pulsar(Qt::Key_K, Qt::ControlModifier);
    // The selector window is the only window recorded.
    QCOMPARE(b.Vistos("ventana"), QStringList{QStringLiteral("frmCuaTes")});
    QCOMPARE(b.Vistos("pregunta"), QStringList{Aviso(QStringLiteral("Alfa.cig"))});
    QCOMPARE(Leer(b.Usb(QStringLiteral("alfa.CIG"))), QByteArray("vieja"));

    // Aceptar replaces it under the name it had.
    b.dialogos.ElegirEnSelector(QStringLiteral("Alfa"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Aceptar);
    Pulsar(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(Leer(b.Usb(QStringLiteral("alfa.CIG"))), CopiaDeTest(Bytes(Llenas(250))));
    // A Test without a backup is not asked about.
    b.dialogos.Limpiar();
    b.dialogos.ElegirEnSelector(QStringLiteral("Beta"));
    Pulsar(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(b.Vistos("pregunta"), QStringList());
    // "Beta.cig" sorts first because Nombres sorts by case and 'B' comes before 'a'.
    QCOMPARE(Nombres(b.Usb()), (QStringList{QStringLiteral("Beta.cig"), QStringLiteral("alfa.CIG")}));
    // The Test just backed up becomes the current one.
    QCOMPARE(b.v.TestActual, QStringLiteral("Beta.prg"));
    // The message gives the full path of the single backup written.
    QCOMPARE(b.Vistos("mensaje"), QStringList{CargarTexto(TextoCopiaHecha).arg(b.Usb(QStringLiteral("Beta.cig")))});
}

// The saved folder does not exist: both backup and restore stop with a notice, and a new folder
// chosen from that notice is used and kept.
void TstCopiasVentanas::carpetaQueFalta()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Alfa.prg"), Llenas(2));
    // A subfolder of the stick that is never created.
    const QString falta = b.Usb(QStringLiteral("sin-montar"));
    b.CarpetaGuardada(falta);
    b.Abrir();

    // The stick is not plugged in: said at once, with the folder, and nothing is written.
    const QString aviso74 =
        CargarTexto(74) + QLatin1Char('\r') + CargarTexto(TextoCarpetaCopias) + QStringLiteral(": ") + falta;
    b.Orden("MenCopTot");
    // Without a queued button press the notice is dismissed and no folder chooser appears.
    QCOMPARE(b.Vistos("botones"), QStringList{aviso74});
    QCOMPARE(b.Vistos("archivo"), QStringList());
    b.dialogos.Limpiar();
    b.Orden("MenRes");
    // Restoring gives the same notice, with text 117 in place of text 74.
    QCOMPARE(b.Vistos("botones"),
             QStringList{CargarTexto(117) + QLatin1Char('\r') + CargarTexto(TextoCarpetaCopias) +
                         QStringLiteral(": ") + falta});
    // The missing subfolder was not created either.
    QCOMPARE(Nombres(b.Usb()), QStringList());

    // "Cambiar carpeta..." takes another one, keeps it, and the backup goes there.
    b.dialogos.Limpiar();
    // Button 0 of the notice, followed by the chooser answering with the stick folder.
    b.dialogos.pulsados.enqueue(0);
    b.dialogos.archivos.enqueue(b.Usb());
    b.Orden("MenCopTot");
    QCOMPARE(b.Vistos("botones"), QStringList{aviso74});
    QCOMPARE(Nombres(b.Usb()), QStringList{QStringLiteral("Alfa.cig")});
    // The new folder replaced the missing one in the stored setting.
    QCOMPARE(LeerRutaBackup(b.entorno.Almacen()), b.Usb());
}

// A write that fails because the stick is full is offered again and, when given up, leaves the old
// backup and the data folder as they were.
void TstCopiasVentanas::destinoLleno()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Grande.prg"), Llenas(250));
    Escribir(b.Usb(QStringLiteral("Grande.cig")), "la copia de ayer");
    b.CarpetaGuardada(b.Usb());
    const Instantanea datos = Tomar(b.entorno.Carpeta());
    b.Abrir();
    b.dialogos.ElegirEnSelector(QStringLiteral("Grande"));
    // Overwrite; the stick is full; try again, still full; give up.
    b.dialogos.respuestas << Dialogos::Respuesta::Aceptar << Dialogos::Respuesta::Aceptar
                          << Dialogos::Respuesta::Cancelar;
    {
        // 64 KiB for every file this process writes; the expected "full" question needs the
        // 250-question backup to be larger than that.
        LimiteDeArchivo limite(64 * 1024);
        if (!limite.Puesto())
            QSKIP("no se puede limitar el tamaño de los archivos");
        // MenCopPar backs up only the Test chosen in the selector.
        b.Orden("MenCopPar");
    }
    // Text 36, the retry text and the folder, separated by carriage returns.
    const QString lleno = CargarTexto(36) + QLatin1Char('\r') + CargarTexto(TextoReintentarCopia) +
                          QLatin1Char('\r') + CargarTexto(TextoCarpetaCopias) + QStringLiteral(": ") +
                          b.Usb();
    // The overwrite question once, then the "full" question twice: the first failure and the
    // retry.
    QCOMPARE(b.Vistos("pregunta"), (QStringList{Aviso(QStringLiteral("Grande.cig")), lleno, lleno}));
    QCOMPARE(Leer(b.Usb(QStringLiteral("Grande.cig"))), QByteArray("la copia de ayer"));
    // A single file: the failed writes left no partial or temporary file beside it.
    QCOMPARE(Nombres(b.Usb()), QStringList{QStringLiteral("Grande.cig")});
    QVERIFY(Tomar(b.entorno.Carpeta()) == datos);
}

// With no Tests there is only text 52: no folder is asked for and none is saved.
void TstCopiasVentanas::sinTests()
{
    Banco b;
    b.Abrir();
    b.Orden("MenCopTot");
    QCOMPARE(b.Vistos("pregunta"), QStringList{CargarTexto(52)});
    QCOMPARE(b.dialogos.vistos.size(), 1);
    // An empty string shows that nothing was stored for the backup folder.
    QCOMPARE(LeerRutaBackup(b.entorno.Almacen()), QString());
}

// Restoring replaces the Test with the backup's questions only after Si; No leaves every file as
// it was.
void TstCopiasVentanas::restaurarSiYNo()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Uno.prg"), Llenas(5));
    // Side files of Uno beside the Test; the checks below show which ones a restore removes and
    // which it keeps.
    b.entorno.Escribir(QStringLiteral("Uno.con"), "3\r\n");
    b.entorno.Escribir(QStringLiteral("Uno.dio"), "1\r\n2\r\n");
    b.entorno.Escribir(QStringLiteral("Uno.loo"),
                       "\"01/02/2026\",\"10:00\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\"\r\n");
    // Row for another Test in Rejilla.dio, which must survive when Uno's row is removed.
    const QByteArray filaOtro =
        "\"Otro.prg\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\",\"01/02/2026\",\"09:00\"\r\n";
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"),
                       "\"Uno.prg\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\",\"01/02/2026\",\"10:00\"\r\n" +
                           filaOtro);
    // 250 questions numbered from 1000, unlike the 5 in the current Test, so the restored file can
    // only match the backup.
    const QByteArray nuevo = Bytes(Llenas(250, 1000));
    Escribir(b.Usb(QStringLiteral("Uno.cig")), CopiaDeTest(nuevo));
    b.CarpetaGuardada(b.Usb());
    const Instantanea datos = Tomar(b.entorno.Carpeta());
    b.Abrir();

    // The question names the Test as "Uno.prg" between texts 82 and 508.
    const QString pregunta = CargarTexto(82) + QStringLiteral(" Uno.prg ") + CargarTexto(508);
    b.dialogos.ElegirEnSelector(QStringLiteral("Uno"));
    // Answering No leaves the data folder exactly as in the snapshot.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    b.Orden("MenRes");
    QCOMPARE(b.Vistos("pregunta"), QStringList{pregunta});
    QVERIFY(Tomar(b.entorno.Carpeta()) == datos);

    b.dialogos.Limpiar();
    b.dialogos.ElegirEnSelector(QStringLiteral("Uno"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Orden("MenRes");
    QCOMPARE(b.Vistos("pregunta"), QStringList{pregunta});
    // The message takes the name without extension and the number of questions restored.
    QCOMPARE(b.Vistos("mensaje"), QStringList{CargarTexto(TextoTestRestaurado).arg(QStringLiteral("Uno")).arg(250)});
    // Exactly the backup's 250 questions; the stale marker and failed list gone, the history kept.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Uno.prg")), nuevo);
    // Only Otro's row is left: Uno's row was removed.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")), filaOtro);
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Uno.con"))));
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Uno.dio"))));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Uno.loo")), datos.at(QStringLiteral("Uno.loo")));
    QCOMPARE(b.v.TestActual, QStringLiteral("Uno.prg"));
    // No working copy and no temporary anywhere.
    QCOMPARE(Nombres(b.entorno.Carpeta()),
             (QStringList{QStringLiteral("Macros.Vek"), QStringLiteral("Rejilla.dio"), QStringLiteral("Uno.loo"),
                          QStringLiteral("Uno.prg"), QStringLiteral("ajustes.ini")}));
    // The backup on the stick is neither moved nor changed by the restore.
    QCOMPARE(Nombres(b.Usb()), QStringList{QStringLiteral("Uno.cig")});
    QCOMPARE(Leer(b.Usb(QStringLiteral("Uno.cig"))), CopiaDeTest(nuevo));
}

// Four damaged backups, each paired with the reason the message must give.
void TstCopiasVentanas::restaurarCopiaDanada_data()
{
    QTest::addColumn<QByteArray>("copia");
    QTest::addColumn<QString>("motivo");
    const QByteArray buena = CopiaDeTest(Bytes(Llenas(250, 7)));
    // Cut a little into question 126, inside its first field, or right after that field.
    const qsizetype corte = buena.size() / 250 * 125 + 100;
    QTest::newRow("truncada") << buena.left(corte) << CargarTexto(TextoCopiaDanada).arg(126);
    QTest::newRow("sin una pregunta entera")
        << buena.left(buena.indexOf("\"\r\n\"", corte) + 3) << CargarTexto(TextoCopiaIncompleta).arg(126);
    // An empty file has its own reason, with no question number.
    QTest::newRow("vacia") << QByteArray() << CargarTexto(TextoCopiaVacia);
    // Eight bytes that are not a backup of any kind.
    QTest::newRow("no es una copia") << QByteArray("\x89PNG\r\n\x1a\n", 8) << CargarTexto(TextoNoEsCopia);
}

// A damaged backup is reported before any question is asked, and the Test, its side files and the
// backup stay byte for byte as they were.
void TstCopiasVentanas::restaurarCopiaDanada()
{
    QFETCH(QByteArray, copia);
    QFETCH(QString, motivo);
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Uno.prg"), Llenas(250));
    b.entorno.Escribir(QStringLiteral("Uno.con"), "3\r\n");
    Escribir(b.Usb(QStringLiteral("Uno.cig")), copia);
    b.CarpetaGuardada(b.Usb());
    const Instantanea datos = Tomar(b.entorno.Carpeta());
    b.Abrir();
    b.dialogos.ElegirEnSelector(QStringLiteral("Uno"));
    b.Orden("MenRes");
    // Said before anything is asked, and the old Test is byte for byte as it was.
    QCOMPARE(b.Vistos("pregunta"), QStringList());
    // Text 223, the reason, the backup's path and TextoNadaCambiado, separated by carriage
    // returns.
    QCOMPARE(b.Vistos("mensaje"), QStringList{CargarTexto(223) + QLatin1Char('\r') + motivo +
                                              QLatin1Char('\r') + b.Usb(QStringLiteral("Uno.cig")) +
                                              QLatin1Char('\r') + CargarTexto(TextoNadaCambiado)});
    QVERIFY(Tomar(b.entorno.Carpeta()) == datos);
    QCOMPARE(Leer(b.Usb(QStringLiteral("Uno.cig"))), copia);
}

// The Test's name and the backup's name differ only in case; the restore goes into the existing
// HISTORIA.PRG.
void TstCopiasVentanas::restaurarSoloEnOtraLetra()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("HISTORIA.PRG"), Llenas(2));
    const QByteArray nuevo = Bytes(Llenas(4, 50));
    Escribir(b.Usb(QStringLiteral("Historia.cig")), CopiaDeTest(nuevo));
    b.CarpetaGuardada(b.Usb());
    b.Abrir();
    b.dialogos.ElegirEnSelector(QStringLiteral("Historia"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    b.Orden("MenRes");
    // The question uses the backup's spelling, "Historia.prg", even though the file kept is
    // HISTORIA.PRG.
    QCOMPARE(b.Vistos("pregunta"),
             QStringList{CargarTexto(82) + QStringLiteral(" Historia.prg ") + CargarTexto(508)});
    // Replaced where it was: never a second Test beside it.
    QCOMPARE(b.entorno.Leer(QStringLiteral("HISTORIA.PRG")), nuevo);
    // entryList compares names by case, so a second file spelled "Historia.prg" would be listed
    // separately.
    QVERIFY(!QDir(b.entorno.Carpeta()).entryList().contains(QStringLiteral("Historia.prg")));
}

// An empty name stands for cancelling the name dialog; any other name is typed and accepted.
void TstCopiasVentanas::restaurarNombreProhibido_data()
{
    QTest::addColumn<QString>("nuevo"); // typed in the name dialog; empty: cancelled
    QTest::newRow("otro nombre") << QStringLiteral("Notas de clase");
    QTest::newRow("cancelado") << QString();
}

// A backup whose name matches the results table, Rejilla, is refused with the naming rule, and a
// new name is asked for in FrmImpBox.
void TstCopiasVentanas::restaurarNombreProhibido()
{
    QFETCH(QString, nuevo);
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), Llenas(2));
    const QByteArray tabla = "\"Historia.prg\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\",\"05/03/2026\",\"14:07\"\r\n";
    b.entorno.Escribir(QStringLiteral("Rejilla.dio"), tabla);
    const QByteArray registros = Bytes(Llenas(3, 20));
    Escribir(b.Usb(QStringLiteral("Rejilla.cig")), CopiaDeTest(registros));
    b.CarpetaGuardada(b.Usb());
    b.Abrir();
    const Instantanea antes = Tomar(b.entorno.Carpeta());
    b.dialogos.ElegirEnSelector(QStringLiteral("Rejilla"));
    // Any dialog other than FrmImpBox, or the cancelled row, is rejected; otherwise the name is
    // typed and CmdAceptar clicked, and the dialog's own result is returned.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *dlg = qobject_cast<FrmImpBox *>(d);
        if (!dlg || nuevo.isEmpty())
            return int(QDialog::Rejected);
        dlg->Entrada()->setText(nuevo);
        dlg->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
        return dlg->result();
    });
    b.Orden("MenRes");
    // Said why, with the rule; then the name asked for; never a Test over the results table.
    QCOMPARE(b.Vistos("mensaje").value(0),
             CargarTexto(TextoNombreCopiaNoValido).arg(QStringLiteral("Rejilla")) + QLatin1Char('\r') +
                 FrmImpBox::TextoReglas());
    QVERIFY(b.Vistos("ventana").contains(QStringLiteral("FrmImpBox")));
    // The results table is left byte for byte, and no Rejilla.prg appears in either row.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Rejilla.dio")), tabla);
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Rejilla.prg"))));
    if (nuevo.isEmpty()) {
        // Cancelling the name leaves the data folder as in the snapshot taken after opening.
        QVERIFY(Tomar(b.entorno.Carpeta()) == antes);
        return;
    }
    // The backup's three records are written under the typed name, which becomes the current Test.
    QCOMPARE(b.entorno.Leer(nuevo + QStringLiteral(".prg")), registros);
    QCOMPARE(b.v.TestActual, nuevo + QStringLiteral(".prg"));
}

// A backup from outside the stick folder is turned into a Test; an over-long answer is cut and
// reported, and a damaged file is refused.
void TstCopiasVentanas::convertir()
{
    Banco b;
    QTemporaryDir otra;
    // From any folder; question 2 has an answer longer than a field.
    QByteArray copia = CopiaDeTest(Bytes(Llenas(3)));
    // indexOf finds "V2" followed by its closing quote; adding 2 points at that quote, so the 50
    // x's go inside question 2's right answer.
    const qsizetype respuesta = copia.indexOf("V2\"") + 2;
    copia.insert(respuesta, QByteArray(50, 'x'));
    const QString ruta = QDir(otra.path()).filePath(QStringLiteral("TEMA ANTIGUO.CIG"));
    Escribir(ruta, copia);
    b.Abrir();
    b.dialogos.archivos.enqueue(ruta);
    b.Orden("MenConv");
    // The chooser is shown once, with text 210.
    QCOMPARE(b.Vistos("archivo"), QStringList{CargarTexto(210)});
    // Text 222, the restore message with the name and 3 questions, a blank line and the note that
    // question 2 was cut.
    QCOMPARE(b.Vistos("mensaje"),
             QStringList{CargarTexto(222) + QLatin1Char('\r') +
                         CargarTexto(TextoTestRestaurado).arg(QStringLiteral("TEMA ANTIGUO")).arg(3) +
                         QStringLiteral("\r\r") + CargarTexto(TextoCamposRecortados).arg(2)});
    // Restored under the backup's own name, in its case.
    const QByteArray test = b.entorno.Leer(QStringLiteral("TEMA ANTIGUO.prg"));
    // The cut keeps the field's first 600 bytes: the answer as it was before the extra text.
    QCOMPARE(test, Bytes(Llenas(3)));
    QCOMPARE(b.v.TestActual, QStringLiteral("TEMA ANTIGUO.prg"));
    // The source file is only read.
    QCOMPARE(Leer(ruta), copia);

    // A damaged one: text 223, and the Test made before stays.
    b.dialogos.Limpiar();
    const QString otraRuta = QDir(otra.path()).filePath(QStringLiteral("Tema antiguo 2.cig"));
    // Dropping the last 10 bytes damages the backup.
    Escribir(otraRuta, copia.left(copia.size() - 10));
    b.dialogos.archivos.enqueue(otraRuta);
    b.Orden("MenConv");
    QCOMPARE(b.Vistos("mensaje").size(), 1);
    QVERIFY(b.Vistos("mensaje").first().startsWith(CargarTexto(223) + QLatin1Char('\r')));
    // The damaged backup makes no Test, and the one converted before keeps its bytes.
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Tema antiguo 2.prg"))));
    QCOMPARE(b.entorno.Leer(QStringLiteral("TEMA ANTIGUO.prg")), test);
}

// The menu item shows its text; a cancelled chooser keeps the folder, and a chosen folder is
// stored without its trailing separator.
void TstCopiasVentanas::cambiarCarpeta()
{
    Banco b;
    b.CarpetaGuardada(b.entorno.Carpeta());
    FrmPr &w = b.Abrir();
    QCOMPARE(w.Accion(QStringLiteral("MenCarBac"))->text(), CargarTexto(TextoMenuCarpetaCopias));
    // Cancelled: the folder stays.
    b.Orden("MenCarBac");
    QCOMPARE(LeerRutaBackup(b.entorno.Almacen()), b.entorno.Carpeta());
    b.dialogos.archivos.enqueue(b.Usb() + QLatin1Char('/'));
    b.Orden("MenCarBac");
    // One chooser per trigger, the cancelled one included.
    QCOMPARE(b.Vistos("archivo"),
             (QStringList{CargarTexto(TextoCarpetaCopias), CargarTexto(TextoCarpetaCopias)}));
    QSettings leido(b.entorno.Almacen().fileName(), QSettings::IniFormat);
    QCOMPARE(leido.value(QStringLiteral("Configuración/RutaBackup")).toString(), b.Usb());
}

QTEST_MAIN(TstCopiasVentanas)
#include "tst_copiasventanas.moc"
