// The texts of the exported documents and print jobs, and starting the word processor.
#include "aleatorio.h"
#include "carpetaprueba.h"
#include "exportacion.h"
#include "procesador.h"
#include "textoimpresion.h"
#include "win1252.h"

#include <QQueue>
#include <QTest>

namespace {

// Queued draws, then 0.0 once empty; siembras counts Sembrar calls so a test can check which jobs
// seed the generator.
class AzarFijo : public FuenteAleatoria {
public:
    void Sembrar() override { ++siembras; }
    double Siguiente() override { return valores.isEmpty() ? 0.0 : valores.dequeue(); }
    QQueue<double> valores;
    int siembras = 0;
};

// Every field carries n, and the question has trailing blanks and non-ASCII letters, so trimming
// and the byte encoding both show in the output.
RegPregunta Reg(int n)
{
    RegPregunta r;
    r.Pregunta = QStringLiteral("¿Pregunta %1?   ").arg(n);
    r.Verdadera = QStringLiteral("Verdadera %1").arg(n);
    r.Falsa1 = QStringLiteral("Falsa uno %1").arg(n);
    r.Falsa2 = QStringLiteral("Falsa dos %1").arg(n);
    r.Falsa3 = QStringLiteral("Falsa tres %1").arg(n);
    r.Explicacion = QStringLiteral("Explicación %1").arg(n);
    return r;
}

}  // namespace

class TstTextoImpresion : public QObject, CarpetaPrueba {
    Q_OBJECT
private slots:
    void init() { QVERIFY(NuevaCarpeta()); }
    void documentoCorrectas();
    void trabajos_data();
    void trabajos();
    void documentoDeTrabajo();
    void documentoDesdeLosBytes_data();
    void documentoDesdeLosBytes();
    void leerPreguntas();
    void procesadorUnSoloArgumento_data();
    void procesadorUnSoloArgumento();
    void procesadorQueNoSirve();
};

void TstTextoImpresion::documentoCorrectas()
{
    RegPregunta dos = Reg(2);
    dos.Pregunta = QStringLiteral("Dos líneas\ny la segunda");
    const QByteArray doc =
        DocumentoCorrectas(QStringLiteral("Historia.prg"), {Reg(1), dos}, QDate(2026, 12, 7));
    // Each question gives its number and text, a blank, "-. " with the right answer, and two
    // blanks, except that the last has one; the question's trailing blanks are dropped.
    const QByteArray esperado = "lunes, 7 de diciembre de 2026\r\n"
                                "Historia.prg\r\n"
                                " \r\n"
                                " \r\n"
                                "1-. \xBFPregunta 1?\r\n"
                                " \r\n"
                                "-. Verdadera 1\r\n"
                                " \r\n"
                                " \r\n"
                                "2-. Dos l\xEDneas\r\ny la segunda\r\n"
                                " \r\n"
                                "-. Verdadera 2\r\n"
                                " \r\n";
    // The line break inside question 2 comes out as a CR LF pair like every other, so the count
    // below has one extra.
    QCOMPARE(doc, esperado);
    // 3 + 2 x 5 lines; a line break inside a text is written as it is.
    QCOMPARE(doc.count("\r\n"), 13 + 1);
}

void TstTextoImpresion::trabajos_data()
{
    QTest::addColumn<int>("trabajo");
    QTest::addColumn<QString>("texto");
    // Job 1 lists right answers without letters, so it draws nothing and has an empty answer
    // sheet.
    QTest::addColumn<QString>("hoja");
    // Draws 0.3, 0.0, 0.9 put the right answer under B, A and D.
    QTest::newRow("correctas") << 1
                               << "Historia.prg\n\n 1-. ¿Pregunta 1?\n\nVerdadera 1\n\n 2-. ¿Pregunta 2?\n\nVerdadera 2"
                               << QString();
    // The false answers keep their order and V is put in at the drawn letter: 0.3 gives B, so A)
    // Falsa uno, B) Verdadera; 0.0 gives A. Only this job leaves the numbers unindented.
    QTest::newRow("elegidas")
        << 2
        << "\nHistoria.prg\n\n1-. ¿Pregunta 1?\n\nA) Falsa uno 1\n\nB) Verdadera 1\n\nC) Falsa dos 1\n\nD) Falsa tres 1\n"
           "\n\n2-. ¿Pregunta 2?\n\nA) Verdadera 2\n\nB) Falsa uno 2\n\nC) Falsa dos 2\n\nD) Falsa tres 2\n"
        << "Hoja de respuestas correctas del Test: \nHistoria.prg\n\n1 B , 2 A , ";
    // The whole Test differs from the chosen questions only in its two leading line breaks and the
    // blank before each number; the answer sheet is the same.
    QTest::newRow("test entero")
        << 4
        << "\n\nHistoria.prg\n\n 1-. ¿Pregunta 1?\n\nA) Falsa uno 1\n\nB) Verdadera 1\n\nC) Falsa dos 1\n\nD) Falsa tres 1\n"
           "\n\n 2-. ¿Pregunta 2?\n\nA) Verdadera 2\n\nB) Falsa uno 2\n\nC) Falsa dos 2\n\nD) Falsa tres 2\n"
        << "Hoja de respuestas correctas del Test: \nHistoria.prg\n\n1 B , 2 A , ";
}

void TstTextoImpresion::trabajos()
{
    QFETCH(int, trabajo);
    QFETCH(QString, texto);
    QFETCH(QString, hoja);
    AzarFijo azar;
    azar.valores = QQueue<double>(QList<double>{0.3, 0.0, 0.9});
    const TextoTrabajo t =
        ConstruirTrabajo(Trabajo(trabajo), QStringLiteral("Historia.prg"), Numeradas({Reg(1), Reg(2)}), azar);
    QCOMPARE(t.texto, texto);
    QCOMPARE(t.hoja, hoja);
    // Only the jobs that shuffle letters seed the generator, and each does so once.
    QCOMPARE(azar.siembras, trabajo == 1 ? 0 : 1);

    // The printed numbers are the ones handed in: the Test's own, in the order chosen.
    if (trabajo == 2) {
        azar.valores = QQueue<double>(QList<double>{0.99, 0.5});
        // 0.99 gives D and 0.5 gives C; the numbers 7 and 3 come from the pairs, not from their
        // places in the list.
        const TextoTrabajo e = ConstruirTrabajo(Trabajo::Elegidas, QStringLiteral("Historia.prg"),
                                                {{7, Reg(7)}, {3, Reg(3)}}, azar);
        QVERIFY(e.texto.indexOf(QStringLiteral("\n7-. ")) < e.texto.indexOf(QStringLiteral("\n3-. ")));
        QVERIFY(e.hoja.endsWith(QStringLiteral("7 D , 3 C , ")));
    }
}

void TstTextoImpresion::documentoDeTrabajo()
{
    TextoTrabajo t;
    t.texto = QStringLiteral("\n\nExamen\n\n 1-. ¿Sí?");
    t.hoja = QStringLiteral("Hoja: \nExamen\n\n1 C , ");
    // The job text and the sheet are joined by a blank line, every line break becomes CR LF, a
    // final CR LF closes the sheet, and letters outside ASCII become single bytes.
    QCOMPARE(DocumentoDeTrabajo(t), QByteArray("\r\n\r\nExamen\r\n\r\n 1-. \xBFS\xED?\r\n\r\nHoja: \r\nExamen\r\n\r\n1 C , \r\n"));
    QCOMPARE(NombreDocumento(QStringLiteral("Tema 1.prg")), QStringLiteral("Tema 1.doc"));
}

void TstTextoImpresion::documentoDesdeLosBytes_data()
{
    QTest::addColumn<int>("trabajo");
    QTest::newRow("elegidas") << 2;
    QTest::newRow("examen") << 3;
    QTest::newRow("test entero") << 4;
}

void TstTextoImpresion::documentoDesdeLosBytes()
{
    // The document made from the records' bytes is the one made from their text, byte for byte:
    // accents, line breaks, blanks at both ends, an undefined byte, full 600-byte fields.
    QFETCH(int, trabajo);
    RegPregunta raro = Reg(2);
    raro.Pregunta = QStringLiteral("  Dos\nlíneas «sí» \u0081  ");
    raro.Falsa2 = QString();
    RegPregunta lleno = Reg(3);
    // 300 + 1 + 298 = 599 characters, with a line break inside.
    lleno.Verdadera = QString(300, QLatin1Char('v')) + QLatin1Char('\n') + QString(298, QLatin1Char('w'));
    lleno.Falsa3 = QString(600, QChar(0x20AC));
    const QList<RegPregunta> l{Reg(1), raro, lleno};
    QByteArray bytes;
    for (const RegPregunta &r : l)
        bytes += r.ABytes();
    QList<PreguntaImpresa> impresas;
    for (const RegPregunta &r : l)
        impresas.append({int(impresas.size() + 1), RegPregunta::DesdeBytes(r.ABytes())});

    AzarFijo a1, a2;
    a1.valores = QQueue<double>(QList<double>{0.9, 0.3, 0.6});
    // Each route consumes its own draws from an identical queue; one shared generator would give
    // the second route other letters.
    a2.valores = a1.valores;
    const QString titulo = QStringLiteral("Geografía de España.prg");
    const QByteArray esperado = DocumentoDeTrabajo(ConstruirTrabajo(Trabajo(trabajo), titulo, impresas, a1));
    QCOMPARE(DocumentoDeRegistros(Trabajo(trabajo), titulo, RegistrosDe(bytes, RegPregunta::LongRegistro), a2),
             esperado);
}

void TstTextoImpresion::leerPreguntas()
{
    // A partial last record is no question; a missing Test says which file.
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), Reg(1).ABytes() + Reg(2).ABytes() + QByteArray(100, 'x')));
    FalloExportacion f;
    // Found although the case differs; the 100 filler bytes make no third question.
    const auto l = LeerPreguntasTest(dir_, QStringLiteral("historia.PRG"), &f);
    QVERIFY(l.has_value());
    QCOMPARE(l->size(), 2);
    // Fields come back padded, so the right answer is compared after trimming its right end.
    QCOMPARE(RecortarDerecha(l->at(1).Verdadera), QStringLiteral("Verdadera 2"));
    QVERIFY(!LeerPreguntasTest(dir_, QStringLiteral("Otro.prg"), &f));
    QCOMPARE(f.error, 53);
    // The failure names the file exactly as it was asked for.
    QCOMPARE(f.archivo, QStringLiteral("Otro.prg"));

    // Cancelled overwrite aside, writing replaces the old document whole.
    QVERIFY(Escribir(QStringLiteral("Historia.doc"), "viejo y largo"));
    // A false result is the success case here: the name in other letters replaces the existing
    // Historia.doc, leaving one entry whose content keeps no tail of the longer old text.
    QVERIFY(!EscribirDocumento(dir_, QStringLiteral("HISTORIA.doc"), "nuevo"));
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.doc"), QStringLiteral("Historia.prg")}));
    QCOMPARE(Contenido(QStringLiteral("Historia.doc")), QByteArray("nuevo"));
}

void TstTextoImpresion::procesadorUnSoloArgumento_data()
{
    QTest::addColumn<QString>("documento");
    // Each name must reach the program as one argument, untouched: blanks, shell syntax, and
    // quotes with a leading dash.
    QTest::newRow("blancos") << QStringLiteral("Tema 1 con blancos.doc");
    QTest::newRow("orden del intérprete") << QStringLiteral("$(touch hecho); echo x.doc");
    QTest::newRow("comillas y guion") << QStringLiteral("-n 'a' \"b\".doc");
}

void TstTextoImpresion::procesadorUnSoloArgumento()
{
    // A fake word processor that writes down the arguments it got, one a line.
    QFETCH(QString, documento);
    const QString programa = Ruta(QStringLiteral("procesador.sh"));
    const QString salida = Ruta(QStringLiteral("argumentos.txt"));
    // The script writes the argument count and then each argument into a temporary file and
    // renames it, so the output appears only when complete.
    QVERIFY(Escribir(QStringLiteral("procesador.sh"),
                     "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + salida.toLocal8Bit() + ".tmp\"\nmv \"" +
                         salida.toLocal8Bit() + ".tmp\" \"" + salida.toLocal8Bit() + "\"\n"));
    QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(Escribir(documento, "doc"));
    QCOMPARE(AbrirConPrograma(programa, Ruta(documento)), Apertura::Abierto);
    // The check waits up to 10 s, since the output may appear only after AbrirConPrograma returns.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(salida), 10000);
    QCOMPARE(Contenido(QStringLiteral("argumentos.txt")), "1\n" + Ruta(documento).toLocal8Bit() + "\n");
    // No hecho file means the $(touch hecho) text was never run by a shell.
    QVERIFY(!QFile::exists(Ruta(QStringLiteral("hecho"))));
}

void TstTextoImpresion::procesadorQueNoSirve()
{
    QVERIFY(Escribir(QStringLiteral("Historia.doc"), "doc"));
    QVERIFY(Escribir(QStringLiteral("sin_permiso"), "#!/bin/sh\n"));
    const QString doc = Ruta(QStringLiteral("Historia.doc"));
    // A missing program, a file without execute permission, a folder and an empty name all fail to
    // start.
    QCOMPARE(AbrirConPrograma(Ruta(QStringLiteral("no_existe")), doc), Apertura::NoSeInicia);
    QCOMPARE(AbrirConPrograma(Ruta(QStringLiteral("sin_permiso")), doc), Apertura::NoSeInicia);
    QCOMPARE(AbrirConPrograma(dir_, doc), Apertura::NoSeInicia);
    QCOMPARE(AbrirConPrograma(QString(), doc), Apertura::NoSeInicia);
    // A document path of 5001 characters gets its own outcome even with a program that exists.
    QCOMPARE(AbrirConPrograma(QStringLiteral("/bin/true"), QLatin1Char('/') + QString(5000, QLatin1Char('a'))),
             Apertura::RutaDemasiadoLarga);
}

QTEST_GUILESS_MAIN(TstTextoImpresion)
#include "tst_textoimpresion.moc"
