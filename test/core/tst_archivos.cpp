// The existence check and the message that ends the program on an open failure.
#include "archivos.h"
#include "variables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstArchivos : public QObject {
    Q_OBJECT
private slots:
    void comprobar();
    void mensajeFin_data();
    void mensajeFin();
};

// The file is created as HISTORIA.PRG and looked up as historia.prg, so the lookup ignores letter
// case.
void TstArchivos::comprobar()
{
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("HISTORIA.PRG")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Variables v;
    v.CarpetaDatos = dir.path();
    v.UltimoTest = QStringLiteral("Roma.prg");
    QCOMPARE(ComprobarArchivo(v, QStringLiteral("historia.prg")), Comprobacion::Presente);
    QCOMPARE(ComprobarArchivo(v, QStringLiteral("Grecia.prg")), Comprobacion::Falta);
    QCOMPARE(v.UltimoTest, QStringLiteral("Roma.prg"));
    // The Test of the last run is forgotten, not fatal.
    QCOMPARE(ComprobarArchivo(v, QStringLiteral("ROMA.prg")), Comprobacion::UltimoOlvidado);
    QVERIFY(v.UltimoTest.isEmpty());
    // The message has two spaces after the colon.
    QCOMPARE(MensajeFalta(QStringLiteral("Grecia.prg")),
             QStringLiteral("Fin del programa. Falta el archivo:  Grecia.prg"));
}

void TstArchivos::mensajeFin_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    // Lines in these messages are separated by '\r'. Errors 53 and 70 give the same "Falta el
    // archivo" text.
    QTest::newRow("falta") << 53 << "Historia.prg"
                           << "Falta el archivo\rNombre del archivo:  Historia.prg\rFin del programa.";
    QTest::newRow("permiso") << 70 << "Rejilla.dio"
                             << "Falta el archivo\rNombre del archivo:  Rejilla.dio\rFin del programa.";
    // For indice.FTL the file name is left blank in the message.
    QTest::newRow("contraseña sin nombre") << 53 << "indice.FTL"
                                           << "Falta el archivo\rNombre del archivo:  \rFin del programa.";
    QTest::newRow("disco lleno") << 61 << "Historia.dio"
                                 << "Error nº: 61. El disco está lleno\rNombre del archivo:  Historia.dio\r"
                                    "Fin del programa.";
}

void TstArchivos::mensajeFin()
{
    QFETCH(int, error);
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QCOMPARE(MensajeFinPorApertura(error, nombre), mensaje);
}

// No application object is created, so the functions tested must not need one.
QTEST_APPLESS_MAIN(TstArchivos)
#include "tst_archivos.moc"
