/*
 * Tests the question file of fixed-size records: counting records, reading and writing them by
 * their number from 1, and the error recorded after each failure. QTest calls init before every
 * test, so each test gets a new temporary directory and a path that does not exist yet. The
 * helpers write or read the file's bytes directly, and the results are then compared with what
 * ArchivoTest reports. Error() holds the result of the last call: 0 after a success, or an
 * ErrorArchivo value. The last two tests check the mapping from errno to error numbers and from
 * numbers to message text.
 */
#include "archivotest.h"
#include "errores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

// Truncates the file first, and returns true only if it opened and every byte was written.
bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Gives an empty array if the file cannot be opened, just as it does for an empty file.
QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Record k of a made-up file: every field says which record and field it is.
QByteArray RegistroDePrueba(int k)
{
    QByteArray r;
    for (int c = 0; c < RegPregunta::NumCampos; ++c) {
        QByteArray campo = "R" + QByteArray::number(k) + "C" + QByteArray::number(c);
        // Pads each field with spaces to LongCampo, so the record is exactly NumCampos × LongCampo
        // bytes.
        r += campo + QByteArray(RegPregunta::LongCampo - campo.size(), ' ');
    }
    return r;
}

// A record with three fields set, one holding a newline, used whenever a test writes a record.
RegPregunta Nuevo()
{
    RegPregunta reg;
    reg.Pregunta = QStringLiteral("¿Nueva?");
    reg.Verdadera = QStringLiteral("Sí");
    reg.Explicacion = QStringLiteral("Línea 1\nLínea 2");
    return reg;
}

} // namespace

class TstArchivoTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void numPreguntas_data();
    void numPreguntas();
    void leerRegistro();
    void registroParcialNoSeLee();
    void escribirEnSuSitio();
    void escribirFueraDeRango();
    void archivoQueFalta();
    void carpetaQueFalta();
    void carpetaEnLugarDeArchivo();
    void soloLectura();

    void numeroDesdeErrno_data();
    void numeroDesdeErrno();
    void motivoError_data();
    void motivoError();

private:
    // Held in a unique_ptr so init can replace it for each test; the directory it replaces is
    // deleted.
    std::unique_ptr<QTemporaryDir> tmp_;
    QString ruta_;
};

void TstArchivoTest::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    ruta_ = tmp_->filePath(QStringLiteral("Historia.prg"));
}

void TstArchivoTest::numPreguntas_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("preguntas");

    // The rows take a record to be 3600 bytes. The count is the size divided by 3600, rounded
    // down, so 7300 bytes give 2.
    QTest::newRow("vacío") << 0 << 0;
    QTest::newRow("menos de un registro") << 3599 << 0;
    QTest::newRow("uno") << 3600 << 1;
    QTest::newRow("registro parcial al final") << 2 * 3600 + 100 << 2;
}

void TstArchivoTest::numPreguntas()
{
    QFETCH(int, bytes);
    QFETCH(int, preguntas);
    QVERIFY(Escribir(ruta_, QByteArray(bytes, 'x')));
    ArchivoTest test(ruta_);
    QVERIFY(test.Existe());
    QCOMPARE(test.NumPreguntas(), preguntas);
    QCOMPARE(test.Error(), 0);
}

void TstArchivoTest::leerRegistro()
{
    QVERIFY(Escribir(ruta_, RegistroDePrueba(1) + RegistroDePrueba(2) + RegistroDePrueba(3)));
    ArchivoTest test(ruta_);
    // Reading out of order shows that each read goes to its own record, not the next one after the
    // last read.
    for (int k : {2, 3, 1}) {
        const std::optional<RegPregunta> reg = test.Leer(k);
        QVERIFY(reg);
        QCOMPARE(test.Error(), 0);
        for (int c = 0; c < RegPregunta::NumCampos; ++c)
            QCOMPARE(RecortarDerecha(reg->Campo(c)), QStringLiteral("R%1C%2").arg(k).arg(c));
    }
    // Past the last record the error is FinDeArchivo, and record 0 gives RegistroIncorrecto.
    QVERIFY(!test.Leer(4));
    QCOMPARE(test.Error(), ErrorArchivo::FinDeArchivo);
    QVERIFY(!test.Leer(0));
    QCOMPARE(test.Error(), ErrorArchivo::RegistroIncorrecto);
    // A success clears the last error.
    QVERIFY(test.Leer(1));
    QCOMPARE(test.Error(), 0);
}

void TstArchivoTest::registroParcialNoSeLee()
{
    QVERIFY(Escribir(ruta_, RegistroDePrueba(1) + RegistroDePrueba(2) + QByteArray(100, 'z')));
    ArchivoTest test(ruta_);
    QCOMPARE(test.NumPreguntas(), 2);
    QVERIFY(test.Leer(2));
    QVERIFY(!test.Leer(3));
    QCOMPARE(test.Error(), ErrorArchivo::FinDeArchivo);
}

void TstArchivoTest::escribirEnSuSitio()
{
    const QByteArray original = RegistroDePrueba(1) + RegistroDePrueba(2) + RegistroDePrueba(3);
    QVERIFY(Escribir(ruta_, original));
    ArchivoTest test(ruta_);
    const RegPregunta reg = Nuevo();

    QVERIFY(test.Escribir(2, reg));
    QCOMPARE(test.Error(), 0);
    QByteArray esperado = original;
    // Record 2 occupies bytes 3600 to 7199. Only those bytes may change.
    esperado.replace(3600, 3600, reg.ABytes());
    QCOMPARE(Contenido(ruta_), esperado);

    // One past the end appends.
    QVERIFY(test.Escribir(4, reg));
    esperado += reg.ABytes();
    QCOMPARE(Contenido(ruta_), esperado);
    QCOMPARE(test.NumPreguntas(), 4);
    QCOMPARE(RecortarDerecha(test.Leer(4)->Explicacion), reg.Explicacion);

    // A partial record at the end is overwritten by the appended one.
    QVERIFY(Escribir(ruta_, RegistroDePrueba(1) + QByteArray(100, 'z')));
    QVERIFY(test.Escribir(2, reg));
    QCOMPARE(Contenido(ruta_), RegistroDePrueba(1) + reg.ABytes());
}

void TstArchivoTest::escribirFueraDeRango()
{
    QVERIFY(Escribir(ruta_, RegistroDePrueba(1)));
    ArchivoTest test(ruta_);
    // Only existing records, or the one just past the end, can be written. Record 3 of a
    // one-record file is refused and the file stays untouched.
    QVERIFY(!test.Escribir(3, Nuevo()));
    QCOMPARE(test.Error(), ErrorArchivo::RegistroIncorrecto);
    QVERIFY(!test.Escribir(0, Nuevo()));
    QCOMPARE(Contenido(ruta_), RegistroDePrueba(1));

    // An empty file is truncated under the open ArchivoTest, so record 1 is now the one past the
    // end and is appended.
    QVERIFY(Escribir(ruta_, QByteArray()));
    QVERIFY(test.Escribir(1, Nuevo()));
    QCOMPARE(Contenido(ruta_), Nuevo().ABytes());
}

void TstArchivoTest::archivoQueFalta()
{
    ArchivoTest test(ruta_);
    QVERIFY(!test.Existe());
    QVERIFY(!test.Leer(1));
    QCOMPARE(test.Error(), ErrorArchivo::NoEncontrado);
    // A missing file gives -1 questions, which is distinct from an empty file's 0.
    QCOMPARE(test.NumPreguntas(), -1);
    QCOMPARE(test.Error(), ErrorArchivo::NoEncontrado);
    QVERIFY(!test.Escribir(1, Nuevo()));
    QCOMPARE(test.Error(), ErrorArchivo::NoEncontrado);
    // None of the failed calls creates the file.
    QVERIFY(!QFile::exists(ruta_));
}

void TstArchivoTest::carpetaQueFalta()
{
    const QString ruta = tmp_->filePath(QStringLiteral("no-existe/Historia.prg"));
    ArchivoTest test(ruta);
    QVERIFY(!test.Leer(1));
    QCOMPARE(test.Error(), ErrorArchivo::RutaNoEncontrada);
    QVERIFY(!test.Escribir(1, Nuevo()));
    QCOMPARE(test.Error(), ErrorArchivo::RutaNoEncontrada);
    QVERIFY(!QFile::exists(ruta));
}

void TstArchivoTest::carpetaEnLugarDeArchivo()
{
    // A directory named like the file does not count as existing. Reading and writing it both give
    // AccesoRuta.
    QVERIFY(QDir(tmp_->path()).mkdir(QStringLiteral("Historia.prg")));
    ArchivoTest test(ruta_);
    QVERIFY(!test.Existe());
    QVERIFY(!test.Leer(1));
    QCOMPARE(test.Error(), ErrorArchivo::AccesoRuta);
    QVERIFY(!test.Escribir(1, Nuevo()));
    QCOMPARE(test.Error(), ErrorArchivo::AccesoRuta);
}

void TstArchivoTest::soloLectura()
{
    // root ignores file permissions, so the read-only check would not hold and the test is
    // skipped.
    if (geteuid() == 0)
        QSKIP("root writes through file permissions");
    QVERIFY(Escribir(ruta_, RegistroDePrueba(1)));
    // After this only the owner may read and nobody may write. Writing fails while reading still
    // works.
    QVERIFY(QFile::setPermissions(ruta_, QFileDevice::ReadOwner));
    ArchivoTest test(ruta_);
    QVERIFY(!test.Escribir(1, Nuevo()));
    QCOMPARE(test.Error(), ErrorArchivo::PermisoDenegado);
    QVERIFY(test.Leer(1));
    QCOMPARE(Contenido(ruta_), RegistroDePrueba(1));
}

void TstArchivoTest::numeroDesdeErrno_data()
{
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("numero");

    // Several errno values share one number, such as ENOSPC, EDQUOT and EFBIG, which all give 61.
    // An errno not in the table, here EPIPE, gives 57.
    QTest::newRow("ENOENT") << ENOENT << 53;
    QTest::newRow("EINVAL") << EINVAL << 52;
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 52;
    QTest::newRow("EIO") << EIO << 57;
    QTest::newRow("ENOSPC") << ENOSPC << 61;
    QTest::newRow("EDQUOT") << EDQUOT << 61;
    QTest::newRow("EFBIG") << EFBIG << 61;
    QTest::newRow("EMFILE") << EMFILE << 67;
    QTest::newRow("ENFILE") << ENFILE << 67;
    QTest::newRow("ENXIO") << ENXIO << 68;
    QTest::newRow("EACCES") << EACCES << 70;
    QTest::newRow("EPERM") << EPERM << 70;
    QTest::newRow("EROFS") << EROFS << 70;
    QTest::newRow("ENOMEDIUM") << ENOMEDIUM << 71;
    QTest::newRow("EISDIR") << EISDIR << 75;
    QTest::newRow("ELOOP") << ELOOP << 75;
    QTest::newRow("ENOTDIR") << ENOTDIR << 76;
    QTest::newRow("otro") << EPIPE << 57;
}

void TstArchivoTest::numeroDesdeErrno()
{
    QFETCH(int, e);
    QFETCH(int, numero);
    QCOMPARE(NumeroErrorDesdeErrno(e), numero);
}

void TstArchivoTest::motivoError_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("motivo");

    const QString falta = QStringLiteral("Falta el archivo");
    // Every number listed here gives the same "Falta el archivo" text; the rows are named after
    // the number itself.
    for (int n : {52, 53, 54, 55, 70, 75, 76})
        QTest::addRow("%d", n) << n << falta;
    QTest::newRow("61") << 61 << QStringLiteral("Error nº: 61. El disco está lleno");
    QTest::newRow("57")
        << 57 << QStringLiteral("Error nº: 57. Error de entrada/salida en el dispositivo");
    QTest::newRow("desconocido") << 999 << QStringLiteral("Error nº: 999. Error desconocido");
}

void TstArchivoTest::motivoError()
{
    QFETCH(int, numero);
    QFETCH(QString, motivo);
    QCOMPARE(MotivoError(numero), motivo);
    // Every number, even an unknown one, has a non-empty description.
    QVERIFY(!DescripcionError(numero).isEmpty());
}

QTEST_GUILESS_MAIN(TstArchivoTest)
#include "tst_archivotest.moc"
