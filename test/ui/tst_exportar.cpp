// Exporting Tests to documents and opening them in the word processor, played through the
// main window's menus and the dialog seam against real files.
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "examen.h"
#include "frmimppre.h"
#include "frmpr.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

namespace {

// Orden fires the main window's action by its object name, so each menu entry is played without
// opening a menu.
struct Banco : BancoVentana {
    void Orden(const char *nombre) { ventana->Accion(QString::fromLatin1(nombre))->trigger(); }
    // Lineas decodes the document as Latin-1 and drops one trailing CRLF before splitting, so
    // "a\r\nb\r\n" gives ["a","b"] and not a third, empty entry.
    QStringList Lineas(const QString &doc) const
    {
        QString t = QString::fromLatin1(entorno.Leer(doc));
        if (t.endsWith(QStringLiteral("\r\n")))
            t.chop(2);
        return t.split(QStringLiteral("\r\n"));
    }
    // A fake word processor that writes down the arguments it got.
    QString Procesador()
    {
        // The script writes its arguments, one per line, to a .tmp file and then renames it, so a
        // test polling for argumentos.txt never reads it half written.
        const QString salida = entorno.Ruta(QStringLiteral("argumentos.txt"));
        entorno.Escribir(QStringLiteral("procesador.sh"),
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + salida.toLocal8Bit() + ".tmp\"\nmv \"" +
                             salida.toLocal8Bit() + ".tmp\" \"" + salida.toLocal8Bit() + "\"\n");
        const QString p = entorno.Ruta(QStringLiteral("procesador.sh"));
        // Owner execute permission lets the script be launched as a program; read and write stay
        // so the bench can still handle it.
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return p;
    }
};

}  // namespace

class TstExportar : public QObject {
    Q_OBJECT
private slots:
    void correctas();
    void sobrescribirONo();
    void testDesaparecido();
    void testEntero();
    void elegidasConElTeclado();
    void examen();
    void procesadorQueFalla();
    void copiaDeSeguridad();
};

// Exports the correct answers of a three-question test and checks the document line by line.
void TstExportar::correctas()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 3);
    b.Abrir();
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    b.Orden("MenExpSolPR");
    const QStringList l = b.Lineas(QStringLiteral("Mini.doc"));
    // Three heading lines plus five lines per question give 3 + 15 = 18. Question k starts at
    // index 4 + 5*(k-1), so question 3 is at 14, and the true answer of question 1 sits two lines
    // below it, at 6.
    QCOMPARE(l.size(), 3 + 3 * 5);
    QCOMPARE(l.at(1), QStringLiteral("Mini.prg"));
    QCOMPARE(l.at(4), QStringLiteral("1-. Pregunta 1"));
    QCOMPARE(l.at(6), QStringLiteral("-. Verdadera 1"));
    QCOMPARE(l.at(14), QStringLiteral("3-. Pregunta 3"));
    // The user is told where the document went.
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{CargarTexto(TextoDocumentoExportado) + QLatin1Char('\r') + b.entorno.Ruta(QStringLiteral("Mini.doc"))});
}

void TstExportar::sobrescribirONo()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 2);
    // The existing document differs from Mini.doc only in letter case.
    b.entorno.Escribir(QStringLiteral("mini.DOC"), "el documento de antes");
    b.Abrir();
    // Cancel keeps the old document byte for byte.
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    b.Orden("MenExpSolPR");
    // The question names the document as Mini.doc even though the file on disk is mini.DOC.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(125) + QStringLiteral(": Mini.doc")});
    QCOMPARE(b.entorno.Leer(QStringLiteral("mini.DOC")), QByteArray("el documento de antes"));
    // Aceptar replaces it, under the name it already had.
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Aceptar);
    b.Orden("MenExpSolPR");
    QVERIFY(b.entorno.Leer(QStringLiteral("mini.DOC")).contains("2-. Pregunta 2"));
    // On a case-sensitive file system this shows the export reused the existing name and did not
    // create a second file.
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.doc"))));
}

void TstExportar::testDesaparecido()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 2);
    b.Abrir();
    // Removed by another program between the chooser and the export.
    b.dialogos.ventanas.enqueue([&b](QDialog *d) {
        auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstTes"));
        lista->setCurrentRow(0);
        d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
        QFile::remove(b.entorno.Ruta(QStringLiteral("Mini.prg")));
        return d->result();
    });
    b.Orden("MenExpDoc");
    // A message naming the missing test is expected, no document is written, and the seam's
    // terminado flag stays unset.
    QCOMPARE(b.Preguntas(), QStringList{CargarTexto(33) + QStringLiteral(" Mini")});
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.doc"))));
    QVERIFY(!b.dialogos.terminado);
}

void TstExportar::testEntero()
{
    // 250 questions with full fields, answers shuffled by the draws, the answer sheet last.
    Banco b;
    QList<RegPregunta> l;
    for (int i = 1; i <= 250; ++i) {
        RegPregunta r = EntornoPrueba::Pregunta(i);
        // The explanation of every question is filled through CampoLleno, so the export handles
        // questions with all fields set.
        r.Explicacion = CampoLleno(QStringLiteral("[FIN.]"));
        l.append(r);
    }
    b.entorno.CrearTest(QStringLiteral("Grande.prg"), l);
    for (int i = 0; i < 250; ++i)
        b.azar.valores.enqueue(i % 4 / 4.0);
    b.Abrir();
    b.dialogos.ElegirEnSelector(QStringLiteral("Grande"));
    b.Orden("MenExpDoc");
    const QString doc = QString::fromLatin1(b.entorno.Leer(QStringLiteral("Grande.doc")));
    QVERIFY(doc.startsWith(QStringLiteral("\r\n\r\nGrande.prg\r\n\r\n 1-. Pregunta 1\r\n\r\nA) Verdadera 1\r\n")));
    QVERIFY(doc.contains(QStringLiteral(" 4-. Pregunta 4\r\n\r\nA) Falsa uno 4\r\n\r\nB) Falsa dos 4\r\n\r\n"
                                        "C) Falsa tres 4\r\n\r\nD) Verdadera 4\r\n")));
    QVERIFY(doc.contains(QStringLiteral("Hoja de respuestas correctas del Test: \r\nGrande.prg\r\n\r\n1 A , 2 B , 3 C , 4 D , 5 A , ")));
    QVERIFY(doc.endsWith(QStringLiteral("249 A , 250 B , \r\n")));
}

void TstExportar::elegidasConElTeclado()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 5);
    b.Abrir();
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    QString vista;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        // -1 ends the dialog if it never became the active window.
        if (!MostrarActiva(d))
            return -1;
        auto *dlg = qobject_cast<FrmImpPre *>(d);
        dlg->Lista()->setFocus();
        // Space adds the number on the left; a second time changes nothing.
        Pulsar(Qt::Key_Down);
        Pulsar(Qt::Key_Down);
        Pulsar(Qt::Key_Space);
        Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Space);
        Pulsar(Qt::Key_Space);
        Pulsar(Qt::Key_Down);
        Pulsar(Qt::Key_Space);
        // The preview is polled with events processed; if it stays empty the dialog is ended with
        // -1.
        if (!QTest::qWaitFor([d] { return !d->findChild<QPlainTextEdit *>(QStringLiteral("TxtPre"))->toPlainText().isEmpty(); }))
            return -1;
        vista = d->findChild<QPlainTextEdit *>(QStringLiteral("TxtPre"))->toPlainText();
        // Space in the right-hand list takes the chosen one out.
        dlg->Seleccion()->setFocus();
        // Row 2 of the chosen list is question 2, the last one added, so removing it leaves 3 and
        // 1.
        dlg->Seleccion()->setCurrentRow(2);
        Pulsar(Qt::Key_Space);
        d->findChild<QCheckBox *>(QStringLiteral("ChkNum"))->setChecked(true);
        d->findChild<QPushButton *>(QStringLiteral("CmdPS_0"))->click();
        return d->result();
    });
    b.Orden("MenExpPre");
    QCOMPARE(vista, QStringLiteral("Pregunta 2"));
    const QString doc = QString::fromLatin1(b.entorno.Leer(QStringLiteral("Mini.doc")));
    // The document keeps the chosen order, 3 then 1, with each question's own number, and the
    // answer sheet lists them in that order.
    QVERIFY2(doc.startsWith(QStringLiteral("\r\nMini.prg\r\n\r\n3-. Pregunta 3\r\n")), qPrintable(doc));
    QVERIFY(doc.contains(QStringLiteral("\r\n\r\n1-. Pregunta 1\r\n")));
    QVERIFY(!doc.contains(QStringLiteral("Pregunta 2")));
    QVERIFY(doc.endsWith(QStringLiteral("\r\n3 A , 1 A , \r\n")));

    // Nothing chosen: told so, nothing written, the dialog stays.
    b.dialogos.Limpiar();
    QFile::remove(b.entorno.Ruta(QStringLiteral("Mini.doc")));
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    bool abierto = false;
    // With nothing chosen, clicking CmdPS_0 must leave the dialog unaccepted. abierto records
    // that, and the handler then closes it as Rejected itself.
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        d->findChild<QPushButton *>(QStringLiteral("CmdPS_0"))->click();
        abierto = d->result() != QDialog::Accepted;
        return int(QDialog::Rejected);
    });
    b.Orden("MenExpPre");
    QVERIFY(abierto);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(152)});
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Mini.doc"))));
}

void TstExportar::examen()
{
    Banco b;
    b.Abrir();
    b.Orden("MenExpExa");
    // Without pregun.exa two messages are shown, the second naming the missing file, and no
    // Examen.doc is written.
    QCOMPARE(b.dialogos.Mensajes(), (QStringList{CargarTexto(506), CargarTexto(33) + QStringLiteral(" pregun.exa")}));
    QVERIFY(!QFile::exists(b.entorno.Ruta(QStringLiteral("Examen.doc"))));

    QByteArray exa;
    for (int i = 1; i <= 2; ++i) {
        RegPregExamen r;
        r.pregunta = EntornoPrueba::Pregunta(i);
        // The exam file is the concatenated byte form of two records.
        exa += r.ABytes();
    }
    b.entorno.Escribir(QStringLiteral("pregun.exa"), exa);
    // Draws 0.6 and 0.2 place the true answers at C and A, as the sheet check below shows.
    b.azar.valores = QQueue<double>(QList<double>{0.6, 0.2});
    b.Orden("MenExpExa");
    const QString doc = QString::fromLatin1(b.entorno.Leer(QStringLiteral("Examen.doc")));
    QVERIFY(doc.startsWith(QStringLiteral("\r\n\r\nExamen\r\n\r\n 1-. Pregunta 1\r\n\r\nA) Falsa uno 1\r\n")));
    QVERIFY(doc.endsWith(QStringLiteral("Examen\r\n\r\n1 C , 2 A , \r\n")));
}

void TstExportar::procesadorQueFalla()
{
    Banco b;
    b.entorno.CrearTest(QStringLiteral("Mini.prg"), 1);
    b.entorno.Escribir(QStringLiteral("Mini.doc"), "doc");
    b.Abrir();
    // Set after start-up, which takes the one in the settings.
    b.v.RutaProcesador = QStringLiteral("/ya/no/existe");
    // The combined message, then the choice of another; cancelled, the path stays.
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    b.Orden("MenAbrDoc");
    // One message joins two texts with a double carriage return, and then a file chooser titled
    // for picking the processor follows.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(126) + QStringLiteral("\r\r") + CargarTexto(13)});
    QCOMPARE(b.dialogos.vistos.last().tipo, QStringLiteral("archivo"));
    QCOMPARE(b.dialogos.vistos.last().texto, QStringLiteral("Seleccionar procesador..."));
    // No file was queued for the chooser, so the choice is cancelled and the stale path is kept.
    QCOMPARE(b.v.RutaProcesador, QStringLiteral("/ya/no/existe"));

    // A file that is no program is refused; a program is kept at once in the settings.
    b.dialogos.Limpiar();
    const QString programa = b.Procesador();
    // The chooser first returns Mini.doc, which is refused with a message, then the script, which
    // is taken.
    b.dialogos.archivos.enqueue(b.entorno.Ruta(QStringLiteral("Mini.doc")));
    b.dialogos.archivos.enqueue(programa);
    b.Orden("MenSelDoc");
    QCOMPARE(b.dialogos.Mensajes(),
             QStringList{CargarTexto(TextoNoEsPrograma) + QLatin1Char('\r') + b.entorno.Ruta(QStringLiteral("Mini.doc"))});
    QCOMPARE(b.v.RutaProcesador, programa);
    // A separate QSettings reading the same file shows the path was written to disk at once, not
    // only held in memory.
    QSettings leido(b.entorno.Almacen().fileName(), QSettings::IniFormat);
    QCOMPARE(leido.value(QStringLiteral("Configuración/RutaProcesador")).toString(), programa);

    // Now the document opens in it, its path as one argument.
    b.dialogos.ElegirEnSelector(QStringLiteral("Mini"));
    b.Orden("MenAbrDoc");
    const QString salida = b.entorno.Ruta(QStringLiteral("argumentos.txt"));
    // The processor runs as its own process, so its output is polled for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(salida), 10000);
    // The whole path arrives as a single line, that is, as exactly one argument.
    QCOMPARE(b.entorno.Leer(QStringLiteral("argumentos.txt")), b.entorno.Ruta(QStringLiteral("Mini.doc")).toLocal8Bit() + "\n");
}

void TstExportar::copiaDeSeguridad()
{
    Banco b;
    QTemporaryDir usb;
    // The backup name holds a space, a semicolon and $( ), and must still reach the processor
    // unchanged as one argument.
    QFile copia(QDir(usb.path()).filePath(QStringLiteral("Tema 1; $(x).cig")));
    QVERIFY(copia.open(QIODevice::WriteOnly));
    copia.close();
    FrmPr &w = b.Abrir();
    b.v.RutaProcesador = b.Procesador();
    // The first time the backup folder is asked for and kept.
    b.dialogos.textos.enqueue(QStringLiteral("K7"));
    b.dialogos.archivos.enqueue(usb.path());
    b.dialogos.ElegirEnSelector(QStringLiteral("Tema 1; $(x)"));
    // Shift+Escape starts the backup, with no menu action involved.
    Pulsar(Qt::Key_Escape, Qt::ShiftModifier);
    const QString salida = b.entorno.Ruta(QStringLiteral("argumentos.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(salida), 10000);
    QCOMPARE(b.entorno.Leer(QStringLiteral("argumentos.txt")), copia.fileName().toLocal8Bit() + "\n");
    QSettings leido(b.entorno.Almacen().fileName(), QSettings::IniFormat);
    QCOMPARE(leido.value(QStringLiteral("Configuración/RutaBackup")).toString(), usb.path());
    // The main window is still shown once the backup has been opened.
    QVERIFY(w.isVisible());
}

QTEST_MAIN(TstExportar)
#include "tst_exportar.moc"
