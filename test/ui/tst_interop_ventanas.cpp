// The Moodle commands played headless: importing a file into a new or an existing Test with
// the keyboard, what the preview shows, and the export through the chooser and the save dialog.
#include "catalogo.h"
#include "dialogosguion.h"
#include "edicion.h"
#include "entornoprueba.h"
#include "frmimpmoodle.h"
#include "moodle.h"
#include "ordenesmoodle.h"
#include "variables.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Test bench for the Moodle orders. Members are built in declaration order, so `entorno` exists
// before the constructor points `v` at its folder; every test creates one and lets it go at the
// end.
struct Banco {
    EntornoPrueba entorno;
    DialogosGuion dialogos;
    Variables v;
    // Each help code passed to the orders' help callback, in call order. `ayuda` expects exactly
    // {960}.
    QList<int> ayudas;
    // Counts calls of the orders' last callback. Tests expect 1 after a write into a Test, and 0
    // after a refused name or a cancel.
    int cambios = 0;

    // The data folder is the test folder, so the Tests made with `CrearTest` are the ones the
    // orders list, and imports land where `entorno.Leer` finds them.
    Banco() { v.CarpetaDatos = entorno.Carpeta(); }

    // A new OrdenesMoodle on each call. Its callbacks capture `this`, so they write into this
    // bench.
    OrdenesMoodle Ordenes()
    {
        return OrdenesMoodle(v, dialogos, [this](int c) { ayudas.append(c); }, nullptr, [this] { ++cambios; });
    }
    // The import window as the menu opens it; `jugar` acts in it as the user would.
    int Importar(const std::function<void(FrmImpMoodle *)> &jugar)
    {
        // Stays -3 if the queued script never runs. The script gives -1 when the window could not
        // be shown active and -2 when it did not close in time.
        int resultado = -3;
        // `resultado` is captured by reference and read right after `MenImpMoodle` returns, so the
        // script must run during that call.
        dialogos.ventanas.enqueue([jugar, &resultado](QDialog *d) {
            d->setWindowModality(Qt::ApplicationModal);
            // On failure `jugar` is never run and the window is left as it is.
            if (!MostrarActiva(d))
                return -1;
            // `ayuda` ignores the window it is given; the other scripts use it to find the form's
            // widgets.
            jugar(qobject_cast<FrmImpMoodle *>(d));
            // Scripts that end with the window still open, such as a refused name or a failed
            // read, get an Escape. Every run therefore ends closed and rejected unless the script
            // accepted.
            if (d->isVisible()) {
                Pulsar(Qt::Key_Escape);
            }
            // Polls events until the window hides, up to the QTest default wait; otherwise -2 with
            // no result read.
            if (!QTest::qWaitFor([d] { return !d->isVisible(); }))
                return -2;
            // Accepted or Rejected, kept so `Importar` can return it.
            resultado = d->result();
            return resultado;
        });
        Ordenes().MenImpMoodle();
        return resultado;
    }
    // Writes the bytes under `nombre` in the test folder and returns the full path to type or
    // load.
    QString Archivo(const QString &nombre, const QByteArray &datos)
    {
        entorno.Escribir(nombre, datos);
        return entorno.Ruta(nombre);
    }
};

QWidget *Foco()
{
    return QApplication::focusWidget();
}

// 300 questions, one of them true/false: more than one Test can take.
QByteArray Banco300()
{
    // 301 entries in all: 300 multiple choice with one right and two wrong answers, then one
    // true/false. With a capacity of 250 this gives the 250 imported and 51 left over that the
    // keyboard test expects.
    QByteArray b = "$CATEGORY: Repaso\n\n";
    // Both %1 take the same k, e.g. "::P7::¿Pregunta número 7 ...". The accented text is stored as
    // UTF-8.
    for (int k = 1; k <= 300; ++k)
        b += QStringLiteral("::P%1::¿Pregunta número %1 con acentos: camión?{=sí ~no ~quizá}\n\n").arg(k).toUtf8();
    // Last in the file, so it falls among the 51 past the limit.
    b += "::VF::La Tierra es plana.{F}\n";
    return b;
}

}  // namespace

class TstInteropVentanas : public QObject {
    Q_OBJECT
private slots:
    void importarEnTestNuevoConElTeclado();
    void nombreExistenteOProhibido();
    void anadirAlFinalDeUnTest();
    void archivoQueNoSeLee();
    void cancelarNoEscribe();
    void lecturaLargaConProgresoYCancelar();
    void vistaPreviaDiceQueFallaYQueSePierde();
    void ayuda();
    void exportar_data();
    void exportar();
    void exportarTestSinPreguntasValidas();
    void exportarAikenListaLoQueMoodleLeeriaMal();
};

void TstInteropVentanas::importarEnTestNuevoConElTeclado()
{
    Banco b;
    const QString ruta = b.Archivo(QStringLiteral("banco.gift"), Banco300());
    QString cuenta;
    int filas = 0;
    // Focus starts in the file box, and Accept stays disabled until a file has been read.
    const int r = b.Importar([&](FrmImpMoodle *d) {
        QCOMPARE(Foco()->objectName(), QStringLiteral("TxtArc"));
        QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("CmdAce"))->isEnabled());
        Teclear(ruta);
        // Reading happens on leaving the box, so the count and rows are taken right after the Tab.
        Pulsar(Qt::Key_Tab);   // leaving the box reads the file
        cuenta = d->findChild<QLabel *>(QStringLiteral("LblCue"))->text();
        filas = d->findChild<QListWidget *>(QStringLiteral("LstPre"))->count();
        // The option's access key leads straight to the name box.
        Pulsar(Qt::Key_N, Qt::AltModifier);
        QVERIFY(d->findChild<QRadioButton *>(QStringLiteral("OptNue"))->isChecked());
        // QTRY because focus moves after the access key, not at once.
        QTRY_COMPARE(Foco()->objectName(), QStringLiteral("TxtNom"));
        Teclear(QStringLiteral("Repaso general de Moodle"));
        Pulsar(Qt::Key_Return);
    });
    QCOMPARE(r, int(QDialog::Accepted));
    // 301 entries against 250 free records: 250 go in and 301 - 250 = 51 are reported as left out.
    QCOMPARE(cuenta, CargarTexto(TextoCuentaImportacion).arg(250).arg(51));
    QCOMPARE(filas, 301);
    QCOMPARE(b.dialogos.Mensajes().constLast(),
             CargarTexto(TextoMoodleImportado).arg(QStringLiteral("Repaso general de Moodle")).arg(250));
    const QByteArray test = b.entorno.Leer(QStringLiteral("Repaso general de Moodle.prg"));
    // A full Test is exactly MaxPreguntasTest fixed-length records. Its last record holds question
    // 250, so nothing past it was written.
    QCOMPARE(test.size(), MaxPreguntasTest * RegPregunta::LongRegistro);
    const RegPregunta ultima = RegPregunta::DesdeBytes(test.right(RegPregunta::LongRegistro));
    QCOMPARE(ultima.Pregunta.trimmed(), QStringLiteral("¿Pregunta número 250 con acentos: camión?"));
    // These GIFT questions carry only two wrong answers, so the third false field is blank.
    QCOMPARE(ultima.Falsa3.trimmed(), QString());
    QCOMPARE(b.cambios, 1);
}

void TstInteropVentanas::nombreExistenteOProhibido()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), 2);
    const QByteArray antes = b.entorno.Leer(QStringLiteral("Historia.prg"));
    // Aiken: a question, lettered options and an ANSWER line. The format is checked from the
    // loaded reading.
    const QString ruta = b.Archivo(QStringLiteral("p.txt"), "P\nA. a\nB. b\nANSWER: B\n");
    QStringList vistos;
    b.Importar([&](FrmImpMoodle *d) {
        d->CargarArchivo(ruta);
        QCOMPARE(d->Lectura().formato, FormatoMoodle::Aiken);
        auto *nombre = d->findChild<QLineEdit *>(QStringLiteral("TxtNom"));
        nombre->setFocus();
        // Differs from "Historia" only in case, and is still refused with message 95.
        Teclear(QStringLiteral("HISTORIA"));
        Pulsar(Qt::Key_Return);
        QVERIFY(d->isVisible());
        // After the refusal, focus is back in the name box and the window stays open.
        QCOMPARE(Foco(), nombre);
        nombre->clear();
        // Refused with a message starting with text 114; no file of that name is made.
        Teclear(QStringLiteral("Ciencias: 2"));
        Pulsar(Qt::Key_Return);
        QVERIFY(d->isVisible());
        vistos = b.dialogos.Mensajes();
    });
    QCOMPARE(vistos.size(), 2);
    QCOMPARE(vistos.at(0), CargarTexto(95));
    QVERIFY(vistos.at(1).startsWith(CargarTexto(114)));
    // Neither refusal touched the existing Test or sent a change.
    QCOMPARE(b.entorno.Leer(QStringLiteral("Historia.prg")), antes);
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Ciencias: 2.prg"))));
    QCOMPARE(b.cambios, 0);
}

void TstInteropVentanas::anadirAlFinalDeUnTest()
{
    Banco b;
    // MaxPreguntasTest - 2 questions leave room for exactly two of the three imported.
    b.entorno.CrearTest(QStringLiteral("Casi lleno.prg"), MaxPreguntasTest - 2);
    b.entorno.CrearTest(QStringLiteral("Arte.prg"), 1);
    const QByteArray antes = b.entorno.Leer(QStringLiteral("Casi lleno.prg"));
    const QString ruta = b.Archivo(QStringLiteral("banco.xml"), EscribirMoodleXml(QStringLiteral("X"), {
        EntornoPrueba::Pregunta(1), EntornoPrueba::Pregunta(2), EntornoPrueba::Pregunta(3)}, nullptr));
    QString cuenta;
    b.Importar([&](FrmImpMoodle *d) {
        d->CargarArchivo(ruta);
        Pulsar(Qt::Key_E, Qt::AltModifier);
        // An access key clicks its button a moment later, as the user sees it pressed.
        QTRY_VERIFY(d->findChild<QRadioButton *>(QStringLiteral("OptExi"))->isChecked());
        auto *combo = d->findChild<QComboBox *>(QStringLiteral("CboTes"));
        QVERIFY(combo->isEnabled());
        QTRY_COMPARE(Foco(), static_cast<QWidget *>(combo));
        // "Arte" comes first; one step down is the nearly full Test.
        Pulsar(Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Casi lleno"));
        cuenta = d->findChild<QLabel *>(QStringLiteral("LblCue"))->text();
        Pulsar(Qt::Key_Return);
    });
    // 3 read, 2 free: 2 to import, 1 left out.
    QCOMPARE(cuenta, CargarTexto(TextoCuentaImportacion).arg(2).arg(1));
    const QByteArray despues = b.entorno.Leer(QStringLiteral("Casi lleno.prg"));
    QCOMPARE(despues.size(), MaxPreguntasTest * RegPregunta::LongRegistro);
    // The old records are kept byte for byte; the import is appended after them.
    QCOMPARE(despues.left(antes.size()), antes);
    // The record right after the old end is the file's first question.
    const RegPregunta r = RegPregunta::DesdeBytes(despues.mid(antes.size()));
    QCOMPARE(RecortarDerecha(r.Pregunta), RecortarDerecha(EntornoPrueba::Pregunta(1).Pregunta));
    QCOMPARE(b.cambios, 1);
}

void TstInteropVentanas::archivoQueNoSeLee()
{
    Banco b;
    // Declares an entity in a DOCTYPE. The read is refused with a message starting with
    // TextoXmlConDtd, no rows are listed and Accept stays disabled.
    const QString ruta = b.Archivo(QStringLiteral("bomba.xml"),
                                   "<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY a \"b\">]><quiz>&a;</quiz>");
    b.Importar([&](FrmImpMoodle *d) {
        d->CargarArchivo(ruta);
        QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("CmdAce"))->isEnabled());
        QCOMPARE(d->findChild<QListWidget *>(QStringLiteral("LstPre"))->count(), 0);
        // A path that does not exist gives a second message naming the file.
        d->CargarArchivo(b.entorno.Ruta(QStringLiteral("no-existe.gift")));
    });
    const QStringList m = b.dialogos.Mensajes();
    QCOMPARE(m.size(), 2);
    QVERIFY(m.at(0).startsWith(CargarTexto(TextoXmlConDtd)));
    QVERIFY(m.at(1).contains(QStringLiteral("no-existe.gift")));
}

void TstInteropVentanas::cancelarNoEscribe()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Arte.prg"), 3);
    const QByteArray antes = b.entorno.Leer(QStringLiteral("Arte.prg"));
    const QString ruta = b.Archivo(QStringLiteral("p.gift"), "P{=a ~b ~c ~d}");
    const int r = b.Importar([&](FrmImpMoodle *d) {
        d->CargarArchivo(ruta);
        Pulsar(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(d->findChild<QRadioButton *>(QStringLiteral("OptExi"))->isChecked());
        QVERIFY(d->findChild<QPushButton *>(QStringLiteral("CmdAce"))->isEnabled());
        // Escape after choosing a target Test rejects the window; the Test and the change count
        // stay as they were.
        Pulsar(Qt::Key_Escape);
    });
    QCOMPARE(r, int(QDialog::Rejected));
    QCOMPARE(b.entorno.Leer(QStringLiteral("Arte.prg")), antes);
    QCOMPARE(b.cambios, 0);
}

void TstInteropVentanas::lecturaLargaConProgresoYCancelar()
{
    Banco b;
    // A small file is loaded first, so there is a state to come back to after the cancel.
    const QString pequeno = b.Archivo(QStringLiteral("p.gift"), "::Una::P{=a ~b ~c ~d}");
    // Far more than half a second of reading on any machine.
    QByteArray grande;
    // 200000 questions, each "::Pk::Pregunta k{=a ~b ~c}".
    for (int k = 1; k <= 200000; ++k)
        grande += QStringLiteral("::P%1::Pregunta %1{=a ~b ~c}\n\n").arg(k).toUtf8();
    const QString ruta = b.Archivo(QStringLiteral("grande.gift"), grande);
    bool visto = false;
    qint64 ms = 0;
    b.Importar([&](FrmImpMoodle *d) {
        d->CargarArchivo(pequeno);
        auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstPre"));
        const QString cuenta = d->findChild<QLabel *>(QStringLiteral("LblCue"))->text();
        QCOMPARE(lista->count(), 1);
        // While the reading goes on, the progress window comes up; its Cancel is pressed.
        std::function<void()> vigilar = [&] {
            auto *p = d->findChild<QProgressDialog *>(QStringLiteral("PrgImpMoodle"));
            if (p && p->isVisible()) {
                visto = true;
                // The first push button found in the progress window is clicked as its Cancel.
                QTest::mouseClick(p->findChild<QPushButton *>(), Qt::LeftButton);
                return;
            }
            // The timer takes a copy of `vigilar` and is bound to `d`, so it stops with the
            // window.
            QTimer::singleShot(10, d, vigilar);
        };
        QTimer::singleShot(0, d, vigilar);
        QElapsedTimer reloj;
        reloj.start();
        // Returns only once the reading has stopped. `ms` then measures how soon Cancel took
        // effect.
        d->CargarArchivo(ruta);
        ms = reloj.elapsed();
        // Everything as it was before.
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("TxtArc"))->text(), pequeno);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("LblCue"))->text(), cuenta);
        QCOMPARE(lista->count(), 1);
        QCOMPARE(d->Lectura().preguntas.size(), 1);
        QCOMPARE(d->Lectura().preguntas.at(0).titulo, QStringLiteral("Una"));
        // With no name given, no progress window is left among the dialog's children.
        QVERIFY(!d->findChild<QProgressDialog *>());
        // Offscreen, no window manager gives the dialog back its activation.
        QVERIFY(MostrarActiva(d));
    });
    QVERIFY(visto);
    // Cancel must end the reading within 5 s; the time is printed on failure.
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    // A cancelled read shows no message.
    QVERIFY(b.dialogos.Mensajes().isEmpty());
}

void TstInteropVentanas::vistaPreviaDiceQueFallaYQueSePierde()
{
    Banco b;
    const QString ruta =
        b.Archivo(QStringLiteral("p.txt"), "Rota\nA. a\n\nCon foto <img src=x>\nA. a\nB. b\nANSWER: B) b\n");
    // The XML text carries an escaped image tag. Its row shows only "¿Qué es?" and joins two
    // warnings with "; ".
    const QString xml =
        b.Archivo(QStringLiteral("p.xml"), "<quiz><question type=\"multichoice\"><questiontext><text>"
                                           "&lt;img src=\"@@PLUGINFILE@@/a.png\"&gt;¿Qué es?</text>"
                                           "</questiontext><answer fraction=\"100\"><text>a</text>"
                                           "</answer><answer fraction=\"0\"><text>b</text></answer>"
                                           "</question></quiz>");
    QStringList filas;
    QStringList filasXml;
    b.Importar([&](FrmImpMoodle *d) {
        auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstPre"));
        d->CargarArchivo(ruta);
        for (int i = 0; i < lista->count(); ++i)
            filas << lista->item(i)->text();
        d->CargarArchivo(xml);
        for (int i = 0; i < lista->count(); ++i)
            filasXml << lista->item(i)->text();
    });
    // Aiken text is plain: the tag stays and nothing is lost.
    QCOMPARE(filas, QStringList({CargarTexto(TextoLineaImportacion)
                                     .arg(1)
                                     .arg(QStringLiteral("Rota — ") + CargarTexto(TextoOmitidaMalEscrita) +
                                          QStringLiteral(": ") + CargarTexto(721)),
                                 CargarTexto(TextoLineaImportacion)
                                     .arg(4)
                                     .arg(QStringLiteral("Con foto <img src=x> — ") +
                                          CargarTexto(TextoAvisoFaltanFalsas))}));
    QCOMPARE(filasXml,
             QStringList{CargarTexto(TextoLineaImportacion)
                             .arg(1)
                             .arg(QStringLiteral("¿Qué es? — ") + CargarTexto(TextoAvisoFaltanFalsas) +
                                  QStringLiteral("; ") + CargarTexto(TextoAvisoImagenes))});
}

void TstInteropVentanas::ayuda()
{
    Banco b;
    b.Importar([&](FrmImpMoodle *) {
        // Alt+H puts focus in the file box; Alt+Y asks for help, which arrives a moment later,
        // hence QTRY.
        Pulsar(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(Foco()->objectName(), QStringLiteral("TxtArc"));
        Pulsar(Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(!b.ayudas.isEmpty());
    });
    QCOMPARE(b.ayudas, QList<int>{960});
}

void TstInteropVentanas::exportar_data()
{
    QTest::addColumn<QString>("elegido");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<FormatoMoodle>("formato");
    // With no extension the file is written as GIFT with ".gift" added. ".txt" gives Aiken, and
    // ".XML" in capitals is kept and gives XML.
    QTest::newRow("gift sin extensión") << QStringLiteral("Salida") << QStringLiteral("Salida.gift")
                                        << FormatoMoodle::Gift;
    QTest::newRow("aiken") << QStringLiteral("Salida.txt") << QStringLiteral("Salida.txt") << FormatoMoodle::Aiken;
    QTest::newRow("xml") << QStringLiteral("Salida.XML") << QStringLiteral("Salida.XML") << FormatoMoodle::Xml;
}

void TstInteropVentanas::exportar()
{
    QFETCH(QString, elegido);
    QFETCH(QString, escrito);
    QFETCH(FormatoMoodle, formato);
    Banco b;
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= MaxPreguntasTest; ++k) {
        RegPregunta r = EntornoPrueba::Pregunta(k);
        r.Pregunta = CampoLleno(QStringLiteral("¿%1?").arg(k));
        preguntas.append(r);
    }
    // Index 4 is question 5, so the message names 5 and one fewer question is exported.
    preguntas[4] = RegPregunta();   // a blank one, which the platform would refuse
    b.entorno.CrearTest(QStringLiteral("Historia.prg"), preguntas);
    // The selector answer picks the Test; the queued path answers the save dialog.
    b.dialogos.ElegirEnSelector(QStringLiteral("Historia"));
    b.dialogos.archivos.enqueue(b.entorno.Ruta(elegido));
    b.Ordenes().MenExpMoodle();
    const QByteArray datos = b.entorno.Leer(escrito);
    QVERIFY(!datos.isEmpty());
    const LecturaMoodle l = LeerArchivoMoodle(escrito, datos, 0);
    QCOMPARE(l.formato, formato);
    QCOMPARE(l.preguntas.size(), MaxPreguntasTest - 1);
    // For GIFT and XML the last question is read back as its text trimmed of padding.
    if (formato != FormatoMoodle::Aiken)
        QCOMPARE(l.preguntas.constLast().registro.Pregunta, preguntas.constLast().Pregunta.trimmed());
    const QString m = b.dialogos.Mensajes().constLast();
    QVERIFY(m.startsWith(CargarTexto(TextoMoodleExportado).arg(MaxPreguntasTest - 1)));
    QVERIFY(m.contains(CargarTexto(TextoMoodleNoExportadas).arg(5)));
    // The note about explanations appears only for Aiken.
    QCOMPARE(m.contains(CargarTexto(TextoAikenSinExplicaciones)), formato == FormatoMoodle::Aiken);
}

void TstInteropVentanas::exportarTestSinPreguntasValidas()
{
    Banco b;
    // A Test whose only record is blank ends with the nothing-to-export message, before any save
    // dialog.
    b.entorno.CrearTest(QStringLiteral("Nuevo.prg"), QList<RegPregunta>{RegPregunta()});
    b.dialogos.ElegirEnSelector(QStringLiteral("Nuevo"));
    b.Ordenes().MenExpMoodle();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoNadaQueExportarMoodle)});
    // No save dialog was offered.
    QVERIFY(std::none_of(b.dialogos.vistos.cbegin(), b.dialogos.vistos.cend(),
                         [](const DialogosGuion::Visto &v) { return v.tipo == QStringLiteral("archivo"); }));
}

void TstInteropVentanas::exportarAikenListaLoQueMoodleLeeriaMal()
{
    Banco b;
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= 4; ++k)
        preguntas.append(EntornoPrueba::Pregunta(k));
    // Question 2 starts with "D. " and question 4 is only "?". Both are held back from Aiken and
    // listed as "2, 4", leaving 2 exported, which read back with no omissions.
    preguntas[1].Pregunta = QStringLiteral("D. Quijote de la Mancha fue escrito por");
    preguntas[3].Pregunta = QStringLiteral("?");
    b.entorno.CrearTest(QStringLiteral("Letras.prg"), preguntas);
    b.dialogos.ElegirEnSelector(QStringLiteral("Letras"));
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("Letras.txt")));
    b.Ordenes().MenExpMoodle();
    const LecturaMoodle l =
        LeerArchivoMoodle(QStringLiteral("Letras.txt"), b.entorno.Leer(QStringLiteral("Letras.txt")), 0);
    QCOMPARE(l.preguntas.size(), 2);
    QCOMPARE(l.NumOmitidas(), 0);
    const QString m = b.dialogos.Mensajes().constLast();
    QVERIFY(m.startsWith(CargarTexto(TextoMoodleExportado).arg(2)));
    QVERIFY(m.contains(CargarTexto(TextoAikenNoExportadas).arg(QStringLiteral("2, 4"))));
    // The text before the first % of the general not-exported message must be absent, so the check
    // does not depend on any count.
    QVERIFY(!m.contains(CargarTexto(TextoMoodleNoExportadas).section(QLatin1Char('%'), 0, 0)));
}

QTEST_MAIN(TstInteropVentanas)
#include "tst_interop_ventanas.moc"
