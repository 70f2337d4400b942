// The data folder: starter files on first use, never over the user's own.
#include "carpetadatos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QVERIFY in a void helper only leaves the helper when it fails. The calling case goes on, though
// the failure is recorded.
void Escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// A file that cannot be opened reads as "<falta>", so a missing file can never equal an expected
// empty content.
QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
}

}  // namespace

class TstCarpetaDatos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void primerUso();
    void noPisaLoDelUsuario();
    void testBorradoNoVuelve();
    void temporalesViejos();

private:
    // The source folder, created once for the whole test object. init writes its four files again
    // before every case.
    QTemporaryDir origen_;
};

void TstCarpetaDatos::init()
{
    const QDir o(origen_.path());
    Escribir(o.filePath(QStringLiteral("Sabelot1.wav")), "RIFF1");
    Escribir(o.filePath(QStringLiteral("Sabelot2.wav")), "RIFF2");
    Escribir(o.filePath(QStringLiteral("Sabeloti.HLP")), "<html>ayuda</html>");
    Escribir(o.filePath(QStringLiteral("Historia.prg")), QByteArray(3600, ' '));
}

void TstCarpetaDatos::primerUso()
{
    QTemporaryDir base;
    const QString carpeta = QDir(base.path()).filePath(QStringLiteral("nueva/datos"));
    // The target folder does not exist yet and is two levels deep. PrepararCarpetaDatos must
    // create it and fill it.
    QVERIFY(PrepararCarpetaDatos(carpeta, origen_.path(), nullptr));
    const QDir d(carpeta);
    // The new folder gets an empty Rejilla.dio, nine lines holding an empty quoted text in
    // Macros.Vek, and the default options, besides copies of the source files.
    QCOMPARE(Leer(d.filePath(QStringLiteral("Rejilla.dio"))), QByteArray());
    QCOMPARE(Leer(d.filePath(QStringLiteral("Macros.Vek"))), QByteArray("\"\"\r\n").repeated(9));
    QCOMPARE(Leer(d.filePath(QStringLiteral("opciones.exa"))),
             QByteArray("\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n0\r\n"));
    QCOMPARE(Leer(d.filePath(QStringLiteral("Sabelot2.wav"))), QByteArray("RIFF2"));
    // The source Historia.prg is only 3600 blanks, so its size shows that it was copied.
    QCOMPARE(Leer(d.filePath(QStringLiteral("Historia.prg"))).size(), 3600);
    QCOMPARE(Leer(d.filePath(QStringLiteral("Sabeloti.HLP"))), QByteArray("<html>ayuda</html>"));
}

void TstCarpetaDatos::noPisaLoDelUsuario()
{
    QTemporaryDir carpeta;
    const QDir d(carpeta.path());
    // The user's own files, some in other letters.
    Escribir(d.filePath(QStringLiteral("REJILLA.DIO")), "\"Mio.prg\"");
    Escribir(d.filePath(QStringLiteral("macros.vek")), "\"hola\"\r\n");
    Escribir(d.filePath(QStringLiteral("sabelot1.wav")), "propio");
    // Only the help file is replaced by the source's copy.
    Escribir(d.filePath(QStringLiteral("Sabeloti.HLP")), "vieja");
    QVERIFY(PrepararCarpetaDatos(carpeta.path(), origen_.path(), nullptr));
    QCOMPARE(Leer(d.filePath(QStringLiteral("REJILLA.DIO"))), QByteArray("\"Mio.prg\""));
    QCOMPARE(Leer(d.filePath(QStringLiteral("macros.vek"))), QByteArray("\"hola\"\r\n"));
    QCOMPARE(Leer(d.filePath(QStringLiteral("sabelot1.wav"))), QByteArray("propio"));
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("Rejilla.dio"))));
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("Sabelot1.wav"))));
    // The help is the program's and is brought up to date.
    QCOMPARE(Leer(d.filePath(QStringLiteral("Sabeloti.HLP"))), QByteArray("<html>ayuda</html>"));
}

void TstCarpetaDatos::testBorradoNoVuelve()
{
    QTemporaryDir carpeta;
    // The folder exists already: sample Tests are not added again.
    QVERIFY(PrepararCarpetaDatos(carpeta.path(), origen_.path(), nullptr));
    // The folder already existed, so Historia.prg from the source is not copied.
    QVERIFY(!QFile::exists(QDir(carpeta.path()).filePath(QStringLiteral("Historia.prg"))));
}

void TstCarpetaDatos::temporalesViejos()
{
    QTemporaryDir carpeta;
    const QDir d(carpeta.path());
    // Tempora and TEMPO.exa must be removed, in whatever case they are written, while Historia.prg
    // stays.
    Escribir(d.filePath(QStringLiteral("Tempora")), "viejo");
    Escribir(d.filePath(QStringLiteral("TEMPO.exa")), "viejo");
    Escribir(d.filePath(QStringLiteral("Historia.prg")), "mio");
    // Tests may be called "RejTem" or "LorTem": their files are the user's.
    const char *const deTests[] = {"rejtem.dio", "RejTem.prg", "LorTem.loo", "lortem.dio", "LORTEM.prg"};
    for (const char *n : deTests)
        Escribir(d.filePath(QString::fromLatin1(n)), "mio");
    LimpiarTemporales(carpeta.path());
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("Tempora"))));
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("TEMPO.exa"))));
    QVERIFY(QFile::exists(d.filePath(QStringLiteral("Historia.prg"))));
    for (const char *n : deTests)
        QVERIFY2(QFile::exists(d.filePath(QString::fromLatin1(n))), n);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TstCarpetaDatos)
#include "tst_carpetadatos.moc"
