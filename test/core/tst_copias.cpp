// Backup files N.cig byte for byte, reading damaged ones, and backing up and restoring Tests
// against real folders, a full target and names in any letter case.
#include "archivocopia.h"
#include "carpetaprueba.h"
#include "copias.h"
#include "errores.h"
#include "limitearchivo.h"
#include "regpregunta.h"
#include "rutabackup.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int kLong = RegPregunta::LongRegistro;

// One record from six fields given as they lie on disk (CR LF inside), blank-padded.
QByteArray Registro(const QList<QByteArray> &campos)
{
    QByteArray r(kLong, ' ');
    for (int i = 0; i < campos.size() && i < RegPregunta::NumCampos; ++i)
        r.replace(i * RegPregunta::LongCampo, qMin<qsizetype>(campos.at(i).size(), RegPregunta::LongCampo),
                  campos.at(i).left(RegPregunta::LongCampo));
    return r;
}

QByteArray Simple(int k)
{
    const QByteArray n = QByteArray::number(k);
    return Registro({"Pregunta " + n, "Verdadera " + n, "Falsa uno " + n, "Falsa dos " + n, "Falsa tres " + n,
                     "Explicaci\xf3n " + n});
}

// As full as a field gets: 600 bytes, a line break in it, and a different letter at its end.
QByteArray Lleno(char final)
{
    QByteArray c = "Primera l\xednea.\r\n";
    while (c.size() < RegPregunta::LongCampo - 1)
        c += char('a' + c.size() % 26);
    return c + final;
}

QByteArray TestLleno(int preguntas)
{
    QByteArray t;
    for (int k = 0; k < preguntas; ++k)
        t +=
            Registro({Lleno('P'), Lleno('V'), Lleno('1'), Lleno('2'), Lleno('3'), Lleno(char('a' + k % 26))});
    return t;
}

QByteArray Lineas(const QList<QByteArray> &lineas)
{
    QByteArray b;
    for (const QByteArray &l : lineas)
        b += l + "\r\n";
    return b;
}

const QByteArray kFilaUno = "\"Uno.prg\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\",\"01/02/2026\",\"10:00\"\r\n";
const QByteArray kFilaOtro = "\"Otro.prg\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\",\"01/02/2026\",\"09:00\"\r\n";

} // namespace

class TstCopias : public QObject, CarpetaPrueba {
    Q_OBJECT
private slots:
    void init() { QVERIFY(NuevaCarpeta()); }
    void nombres();
    void bytesDeLaCopia_data();
    void bytesDeLaCopia();
    void idaYVuelta_data();
    void idaYVuelta();
    void lecturasRaras_data();
    void lecturasRaras();
    void copiasDanadas_data();
    void copiasDanadas();
    void copiarEnCarpeta();
    void copiarFallos();
    void destinoLlenoConservaLaCopia();
    void destinoDeSoloLectura();
    void restaurarSobreExistente();
    void restaurarNombresRaros();
    void restaurarNombresProhibidos_data();
    void restaurarNombresProhibidos();
    void restaurarConDiscoLleno();
    void archivoDemasiadoGrande();
    void temporalesDelDestino();
    void carpetaDeCopias();
};

void TstCopias::nombres()
{
    QCOMPARE(NombreCopia(QStringLiteral("Historia.prg")), QStringLiteral("Historia.cig"));
    QCOMPARE(NombreTestDeCopia(QStringLiteral("Geografía de España.cig")),
             QStringLiteral("Geografía de España.prg"));
}

void TstCopias::bytesDeLaCopia_data()
{
    QTest::addColumn<QByteArray>("test");
    QTest::addColumn<QByteArray>("copia");

    // Three questions without line breaks: 18 lines, nothing else.
    QTest::newRow("tres preguntas") << Simple(1) + Simple(2) + Simple(3)
                                    << Lineas({"\"Pregunta 1\"", "\"Verdadera 1\"", "\"Falsa uno 1\"",
                                               "\"Falsa dos 1\"", "\"Falsa tres 1\"", "\"Explicaci\xf3n 1\"",
                                               "\"Pregunta 2\"", "\"Verdadera 2\"", "\"Falsa uno 2\"",
                                               "\"Falsa dos 2\"", "\"Falsa tres 2\"", "\"Explicaci\xf3n 2\"",
                                               "\"Pregunta 3\"", "\"Verdadera 3\"", "\"Falsa uno 3\"",
                                               "\"Falsa dos 3\"", "\"Falsa tres 3\"",
                                               "\"Explicaci\xf3n 3\""});
    // Every field, the explanation too: one quote left would shift every later field.
    QTest::newRow("comillas en los seis")
        << Registro({"\"Qu\xe9\" es", "el \"uno\"", "\"", "a\"b", "c \"\"", "dijo \"s\xed\""})
        << Lineas({"\"'Qu\xe9' es\"", "\"el 'uno'\"", "\"'\"", "\"a'b\"", "\"c ''\"", "\"dijo 's\xed'\""});
    QTest::newRow("campos vacios") << Registro({"", "S\xed", "", "", "", ""})
                                   << Lineas({"\"\"", "\"S\xed\"", "\"\"", "\"\"", "\"\"", "\"\""});
    // Line breaks are the field's own; leading blanks and a tab at the end are text.
    QTest::newRow("salto de linea") << Registro({"Primera\r\nsegunda\r\n", "  dentro", "fin\t", "x", "y",
                                                 "l\xednea 1\r\nl\xednea 2"})
                                    << Lineas({"\"Primera\r\nsegunda\r\n\"", "\"  dentro\"", "\"fin\t\"",
                                               "\"x\"", "\"y\"", "\"l\xednea 1\r\nl\xednea 2\""});
    // A partial last record is no question.
    QTest::newRow("registro parcial")
        << Simple(1) + QByteArray(1000, 'x')
        << Lineas({"\"Pregunta 1\"", "\"Verdadera 1\"", "\"Falsa uno 1\"", "\"Falsa dos 1\"",
                   "\"Falsa tres 1\"", "\"Explicaci\xf3n 1\""});
    QTest::newRow("sin preguntas") << QByteArray() << QByteArray();
}

void TstCopias::bytesDeLaCopia()
{
    QFETCH(QByteArray, test);
    QFETCH(QByteArray, copia);
    QCOMPARE(CopiaDeTest(test), copia);

    // The same through the files: the Test itself is not changed, only the backup is new.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("usb")));
    QVERIFY(Escribir(QStringLiteral("Uno.prg"), test));
    QVERIFY(!CopiarTest(dir_, QStringLiteral("Uno.prg"), Ruta(QStringLiteral("usb"))));
    QCOMPARE(Contenido(QStringLiteral("usb/Uno.cig")), copia);
    QCOMPARE(Contenido(QStringLiteral("Uno.prg")), test);
}

void TstCopias::idaYVuelta_data()
{
    QTest::addColumn<QByteArray>("test");
    QTest::newRow("tres") << Simple(1) + Simple(2) + Simple(3);
    QTest::newRow("250 llenas") << TestLleno(250);
    QTest::newRow("en blanco") << QByteArray(3 * kLong, ' ');
    // Every byte the code page has, the five it leaves undefined and the controls included.
    QByteArray todos;
    for (int b = 0; b < 256; ++b) {
        if (b != '"')
            todos += char(b);
    }
    QTest::newRow("todos los bytes") << Registro({todos.left(200), todos.mid(200), "\x81\x8d\x8f\x90\x9d",
                                                  "\x80", QByteArray("\x00\x01 medio", 8), " "});
    // A field whose 600 bytes end in a line break.
    QTest::newRow("salto al final") << Registro({QByteArray(598, 'z') + "\r\n", "v", "", "", "", "e"});
}

void TstCopias::idaYVuelta()
{
    QFETCH(QByteArray, test);
    const LecturaCopia l = LeerCopia(CopiaDeTest(test));
    QCOMPARE(int(l.dano), int(DanoCopia::Ninguno));
    QCOMPARE(l.preguntas, test.size() / kLong);
    QVERIFY(l.recortadas.isEmpty());
    QCOMPARE(l.registros, test);

    // And through the folders: backed up, read back and restored into another data folder.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("usb")) && QDir(dir_).mkdir(QStringLiteral("otro")));
    QVERIFY(Escribir(QStringLiteral("T.prg"), test));
    QVERIFY(!CopiarTest(dir_, QStringLiteral("T.prg"), Ruta(QStringLiteral("usb"))));
    const CopiaLeida leida = LeerArchivoCopia(Ruta(QStringLiteral("usb/T.cig")));
    QVERIFY(!leida.fallo);
    const Restauracion r =
        RestaurarTest(Ruta(QStringLiteral("otro")), QStringLiteral("T.prg"), leida.lectura.registros);
    QVERIFY(r.testEscrito && !r.fallo);
    QCOMPARE(Contenido(QStringLiteral("otro/T.prg")), test);
}

void TstCopias::lecturasRaras_data()
{
    QTest::addColumn<QByteArray>("copia");
    QTest::addColumn<QByteArray>("registros");
    QTest::addColumn<QList<int>>("recortadas");

    const QByteArray seis = Lineas({"\"a\"", "\"b\"", "\"c\"", "\"d\"", "\"e\"", "\"f\""});
    const QByteArray abc = Registro({"a", "b", "c", "d", "e", "f"});
    // The line ends between fields are skipped whatever they are, blanks too.
    QTest::newRow("saltos de Linux") << QByteArray("\"a\"\n\"b\"\n\"c\"\n  \"d\"\t\n\n\"e\" \n\"f\"") << abc
                                     << QList<int>{};
    QTest::newRow("marca de fin de archivo") << seis + "\x1a" << abc << QList<int>{};
    // An old backup kept the quotes of an explanation: they stay text, as apostrophes.
    QTest::newRow("comillas de una copia antigua")
        << Lineas({"\"a\"", "\"b\"", "\"c\"", "\"d\"", "\"e\"", "\"Dijo:\r\n\"Veni, vidi\" y \"vici\"\""})
        << Registro({"a", "b", "c", "d", "e", "Dijo:\r\n'Veni, vidi' y 'vici'"}) << QList<int>{};
    // Longer than a field: cut to 600 bytes, never inside a line break, and the question named.
    const QByteArray largo = QByteArray(700, 'L');
    const QByteArray cortaSalto = QByteArray(599, 'S') + "\r\nfin";
    QTest::newRow("campos de mas")
        << seis + Lineas({"\"q\"", "\"" + largo + "\"", "\"c\"", "\"d\"", "\"e\"", "\"f\""}) + seis +
               Lineas({"\"q\"", "\"v\"", "\"c\"", "\"d\"", "\"e\"", "\"" + cortaSalto + "\""})
        << abc + Registro({"q", largo.left(600), "c", "d", "e", "f"}) + abc +
               Registro({"q", "v", "c", "d", "e", QByteArray(599, 'S')})
        << QList<int>{2, 4};
    // More than the editor's 250: nothing is lost.
    QByteArray muchas, registros;
    for (int k = 1; k <= 260; ++k) {
        muchas += CopiaDeTest(Simple(k));
        registros += Simple(k);
    }
    QTest::newRow("260 preguntas") << muchas << registros << QList<int>{};
}

void TstCopias::lecturasRaras()
{
    QFETCH(QByteArray, copia);
    QFETCH(QByteArray, registros);
    QFETCH(QList<int>, recortadas);
    const LecturaCopia l = LeerCopia(copia);
    QCOMPARE(int(l.dano), int(DanoCopia::Ninguno));
    QCOMPARE(l.preguntas, registros.size() / kLong);
    QCOMPARE(l.registros, registros);
    QCOMPARE(l.recortadas, recortadas);
}

void TstCopias::copiasDanadas_data()
{
    QTest::addColumn<QByteArray>("copia");
    QTest::addColumn<int>("dano");
    QTest::addColumn<int>("pregunta");

    const QByteArray seis = CopiaDeTest(Simple(1));
    QTest::newRow("vacia") << QByteArray() << int(DanoCopia::Vacia) << 1;
    QTest::newRow("solo saltos") << QByteArray("\r\n\r\n  \r\n") << int(DanoCopia::Vacia) << 1;
    QTest::newRow("a mitad de pregunta")
        << seis + seis.left(seis.indexOf("\"Falsa dos")) << int(DanoCopia::Incompleta) << 2;
    QTest::newRow("cortada en un campo") << seis + seis.left(20) << int(DanoCopia::ComillasSinCerrar) << 2;
    QTest::newRow("comillas sin cerrar al final")
        << seis + seis + Lineas({"\"a\"", "\"b\"", "\"c\"", "\"d\"", "\"e\""}) + "\"sin cerrar\r\n"
        << int(DanoCopia::ComillasSinCerrar) << 3;
    // Lost in the middle: the fields that follow no longer come out in sixes.
    QTest::newRow("comillas sin cerrar en medio")
        << seis + Lineas({"\"a\"", "\"b sin cerrar", "\"c\"", "\"d\"", "\"e\"", "\"f\""}) + seis
        << int(DanoCopia::Incompleta) << 3;
    QTest::newRow("texto fuera de comillas")
        << seis + Lineas({"\"a\"", "suelto", "\"c\"", "\"d\"", "\"e\"", "\"f\""})
        << int(DanoCopia::FueraDeComillas) << 2;
    // A quote followed by more text on its line is no end of field: one long field.
    QTest::newRow("separadas por comas")
        << QByteArray("\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n") << int(DanoCopia::Incompleta) << 1;
    QTest::newRow("imagen") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(DanoCopia::NoEsCopia)
                            << 1;
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe\"\0a\0\"\0", 8) << int(DanoCopia::NoEsCopia) << 1;
    QTest::newRow("UTF-8 con BOM") << "\xef\xbb\xbf" + seis << int(DanoCopia::NoEsCopia) << 1;
    QTest::newRow("ceros") << QByteArray(4000, '\0') << int(DanoCopia::NoEsCopia) << 1;
}

void TstCopias::copiasDanadas()
{
    QFETCH(QByteArray, copia);
    QFETCH(int, dano);
    QFETCH(int, pregunta);
    const LecturaCopia l = LeerCopia(copia);
    QCOMPARE(int(l.dano), dano);
    QCOMPARE(l.preguntaDanada, pregunta);
    // Never a part of the Test.
    QVERIFY(l.registros.isEmpty());
    QCOMPARE(l.preguntas, 0);

    // From a file: the same answer, and the file is left alone.
    QVERIFY(Escribir(QStringLiteral("X.cig"), copia));
    const CopiaLeida leida = LeerArchivoCopia(Ruta(QStringLiteral("X.cig")));
    QVERIFY(!leida.fallo);
    QCOMPARE(int(leida.lectura.dano), dano);
    QCOMPARE(Contenido(QStringLiteral("X.cig")), copia);
}

void TstCopias::copiarEnCarpeta()
{
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("datos")) && QDir(dir_).mkpath(QStringLiteral("usb")));
    const QString datos = Ruta(QStringLiteral("datos")), usb = Ruta(QStringLiteral("usb"));
    const QByteArray test = TestLleno(3);
    // Blanks and letters outside ASCII in the name; the Test on disk in capitals.
    QVERIFY(Escribir(QStringLiteral("datos/Geografía de España.prg"), test));
    QVERIFY(Escribir(QStringLiteral("datos/HISTORIA.PRG"), Simple(1)));
    // An older backup in other letters is replaced where it is, not doubled.
    QVERIFY(Escribir(QStringLiteral("usb/HISTORIA.CIG"), "vieja"));

    QCOMPARE(TestsParaCopiar(datos),
             (QStringList{QStringLiteral("Geografía de España.prg"), QStringLiteral("HISTORIA.prg")}));
    for (const QString &t : TestsParaCopiar(datos))
        QVERIFY(!CopiarTest(datos, t, usb));
    QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("Geografía de España.cig"), QStringLiteral("HISTORIA.CIG")}));
    QCOMPARE(Contenido(QStringLiteral("usb/Geografía de España.cig")), CopiaDeTest(test));
    QCOMPARE(Contenido(QStringLiteral("usb/HISTORIA.CIG")), CopiaDeTest(Simple(1)));
    QVERIFY(ExisteArchivo(usb, QStringLiteral("historia.cig")));
    // Nothing was written beside the Tests.
    QCOMPARE(QDir(datos).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("Geografía de España.prg"), QStringLiteral("HISTORIA.PRG")}));
}

void TstCopias::copiarFallos()
{
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("usb")));
    QVERIFY(Escribir(QStringLiteral("Uno.prg"), Simple(1)));
    const QString usb = Ruta(QStringLiteral("usb"));

    // The Test went away: nothing reaches the target.
    std::optional<FalloCopia> f = CopiarTest(dir_, QStringLiteral("Otro.prg"), usb);
    QVERIFY(f);
    QCOMPARE(f->error, ErrorArchivo::NoEncontrado);
    QVERIFY(QDir(usb).isEmpty());

    // The stick is not plugged in, or the folder is a file: no diskette.
    f = CopiarTest(dir_, QStringLiteral("Uno.prg"), Ruta(QStringLiteral("no-montada")));
    QVERIFY(f);
    QCOMPARE(f->error, ErrorArchivo::DiscoNoPreparado);
    f = CopiarTest(dir_, QStringLiteral("Uno.prg"), Ruta(QStringLiteral("Uno.prg")));
    QVERIFY(f);
    QCOMPARE(f->error, ErrorArchivo::DiscoNoPreparado);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Uno.prg"), QStringLiteral("usb")}));
}

void TstCopias::destinoLlenoConservaLaCopia()
{
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("usb")));
    const QByteArray vieja = CopiaDeTest(Simple(7));
    QVERIFY(Escribir(QStringLiteral("usb/Grande.cig"), vieja));
    QVERIFY(Escribir(QStringLiteral("Grande.prg"), TestLleno(250)));
    // Room for a few kilobytes only, as on a stick that is nearly full.
    const QString usb = Ruta(QStringLiteral("usb"));
    const int e = ConLimite(64 * 1024, [&] {
        const auto f = CopiarTest(dir_, QStringLiteral("Grande.prg"), usb);
        return f ? f->error : 0;
    });
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    QCOMPARE(Contenido(QStringLiteral("usb/Grande.cig")), vieja);
    QCOMPARE(QDir(usb).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Grande.cig")});
}

void TstCopias::destinoDeSoloLectura()
{
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("usb")));
    const QString usb = Ruta(QStringLiteral("usb"));
    QVERIFY(Escribir(QStringLiteral("usb/Uno.cig"), "vieja"));
    QVERIFY(Escribir(QStringLiteral("Uno.prg"), Simple(1)));
    // Root writes through permissions: a stick mounted read-only stops it too.
    bool montado = false;
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(QFile::encodeName(usb).constData(), QFile::encodeName(usb).constData(), nullptr, MS_BIND,
                    nullptr) == 0) {
            montado = ::mount(nullptr, QFile::encodeName(usb).constData(), nullptr,
                              MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            if (!montado)
                ::umount2(QFile::encodeName(usb).constData(), MNT_DETACH);
        }
        if (!montado)
            QSKIP("no se puede montar la carpeta de solo lectura");
    } else {
        QFile::setPermissions(usb, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const std::optional<FalloCopia> f = CopiarTest(dir_, QStringLiteral("Uno.prg"), usb);
    if (montado)
        ::umount2(QFile::encodeName(usb).constData(), MNT_DETACH);
    else
        QFile::setPermissions(usb, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(f);
    QCOMPARE(f->error, ErrorArchivo::PermisoDenegado);
    QCOMPARE(Contenido(QStringLiteral("usb/Uno.cig")), QByteArray("vieja"));
    QCOMPARE(QDir(usb).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Uno.cig")});
}

void TstCopias::restaurarSobreExistente()
{
    QVERIFY(Escribir(QStringLiteral("Uno.prg"), Simple(1) + Simple(2) + Simple(3) + Simple(4)));
    QVERIFY(Escribir(QStringLiteral("Uno.con"), "3\r\n"));
    QVERIFY(Escribir(QStringLiteral("uno.DIO"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("Uno.dio"), "2\r\n"));
    QVERIFY(Escribir(QStringLiteral("Uno.loo"),
                     "\"01/02/2026\",\"10:00\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\"\r\n"));
    QVERIFY(Escribir(QStringLiteral("Uno.doc"), "exportado"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), kFilaUno + kFilaOtro + kFilaUno));

    // As many questions as the backup, fewer than before; the old results are forgotten.
    const QByteArray nuevo = Simple(8) + Simple(9);
    const Restauracion r = RestaurarTest(dir_, QStringLiteral("Uno.prg"), nuevo);
    QVERIFY(r.testEscrito);
    QVERIFY(!r.fallo);
    QCOMPARE(Contenido(QStringLiteral("Uno.prg")), nuevo);
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), kFilaOtro);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Rejilla.dio"), QStringLiteral("Uno.doc"),
                                      QStringLiteral("Uno.loo"), QStringLiteral("Uno.prg")}));
}

void TstCopias::restaurarNombresRaros()
{
    // The Test only in capitals: replaced where it is.
    QVERIFY(Escribir(QStringLiteral("HISTORIA.PRG"), Simple(1)));
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), kFilaOtro));
    Restauracion r = RestaurarTest(dir_, QStringLiteral("Historia.prg"), Simple(2));
    QVERIFY(r.testEscrito && !r.fallo);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("HISTORIA.PRG"), QStringLiteral("Rejilla.dio")}));
    QCOMPARE(Contenido(QStringLiteral("HISTORIA.PRG")), Simple(2));

    // Without a results table there are no rows to remove; a Test already there keeps a name
    // the rule of new names would refuse.
    QVERIFY(QFile::remove(Ruta(QStringLiteral("Rejilla.dio"))));
    QVERIFY(Escribir(QStringLiteral("Geografía de España.prg"), Simple(1)));
    r = RestaurarTest(dir_, QStringLiteral("Geografía de España.prg"), Simple(4));
    QVERIFY(r.testEscrito && !r.fallo);
    QCOMPARE(Contenido(QStringLiteral("Geografía de España.prg")), Simple(4));
}

void TstCopias::restaurarNombresProhibidos_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("yaEsta"); // a Test of that name is in the folder already
    // Its failed list N.dio would be the results table: every Test's results gone.
    QTest::newRow("la tabla") << QStringLiteral("Rejilla.prg") << false;
    QTest::newRow("la tabla, aunque esté") << QStringLiteral("REJILLA.prg") << true;
    QTest::newRow("las macros") << QStringLiteral("macros.prg") << false;
    QTest::newRow("la clave") << QStringLiteral("Indice.prg") << true;
    QTest::newRow("la agenda") << QStringLiteral("MiBase.prg") << false;
    QTest::newRow("el diario") << QStringLiteral("Calenda.prg") << false;
    QTest::newRow("la ayuda") << QStringLiteral("Sabeloti.prg") << false;
    QTest::newRow("la copia de la pregunta") << QStringLiteral("Tempora.prg") << false;
    QTest::newRow("una opción") << QStringLiteral("-rf.prg") << false;
    QTest::newRow("órdenes") << QStringLiteral("x;y $(touch P).prg") << false;
    QTest::newRow("dos puntos") << QStringLiteral("a.b.prg") << false;
    QTest::newRow("tabulador") << QStringLiteral("a\tb.prg") << false;
    QTest::newRow("oculto") << QStringLiteral("..prg") << false;
    QTest::newRow("sin nombre") << QStringLiteral(".prg") << false;
    QTest::newRow("blanco delante") << QStringLiteral(" Roma.prg") << false;
    QTest::newRow("acento") << QStringLiteral("Geografía.prg") << false;
    QTest::newRow("41 letras") << QString(41, QLatin1Char('a')) + QStringLiteral(".prg") << false;
    QTest::newRow("251 letras") << QString(251, QLatin1Char('a')) + QStringLiteral(".prg") << false;
    QTest::newRow("comillas") << QStringLiteral("a\"b.prg") << false;
}

void TstCopias::restaurarNombresProhibidos()
{
    QFETCH(QString, test);
    QFETCH(bool, yaEsta);
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), kFilaOtro));
    if (yaEsta)
        QVERIFY(Escribir(test, Simple(1)));
    const QStringList antes = Entradas();

    QVERIFY(!NombreRestaurable(dir_, test));
    const Restauracion r = RestaurarTest(dir_, test, Simple(5));
    QVERIFY(!r.testEscrito && r.fallo);
    QCOMPARE(r.fallo->error, ErrorArchivo::NombreIncorrecto);
    QCOMPARE(Entradas(), antes);
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), kFilaOtro);
}

void TstCopias::restaurarConDiscoLleno()
{
    const QByteArray viejo = Simple(1) + Simple(2);
    QVERIFY(Escribir(QStringLiteral("Uno.prg"), viejo));
    QVERIFY(Escribir(QStringLiteral("Uno.con"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), kFilaUno));
    const QStringList antes = Entradas();
    const int e = ConLimite(kLong, [&] {
        const Restauracion r = RestaurarTest(dir_, QStringLiteral("Uno.prg"), TestLleno(5));
        return r.testEscrito ? 100 : r.fallo->error;
    });
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    // Not a byte changed, no temporary left.
    QCOMPARE(Contenido(QStringLiteral("Uno.prg")), viejo);
    QCOMPARE(Contenido(QStringLiteral("Uno.con")), QByteArray("1\r\n"));
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), kFilaUno);
    QCOMPARE(Entradas(), antes);
}

void TstCopias::archivoDemasiadoGrande()
{
    // A file of 64 MB and one byte is no backup, and is not read into memory to find that out.
    QFile f(Ruta(QStringLiteral("Grande.cig")));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(MaxBytesCopia + 1));
    f.close();
    const CopiaLeida l = LeerArchivoCopia(f.fileName());
    QVERIFY(!l.fallo);
    QCOMPARE(int(l.lectura.dano), int(DanoCopia::NoEsCopia));

    const CopiaLeida falta = LeerArchivoCopia(Ruta(QStringLiteral("Falta.cig")));
    QVERIFY(falta.fallo);
    QCOMPARE(falta.fallo->error, ErrorArchivo::NoEncontrado);
}

void TstCopias::temporalesDelDestino()
{
    // The user's own copies keep their names, however much they look like a temporary.
    for (const char *n : {".sabelotin-guardado-AbC123", "Uno.cig", "Historia.cig.viejas", "Uno.cig.AbC123",
                          "notas.txt", ".sabelotin-guardado-x1y2z3"})
        QVERIFY(Escribir(QString::fromLatin1(n), "x"));
    const QDateTime despues = QDateTime::currentDateTime().addSecs(5);
    LimpiarTemporalesDeCopias(dir_, QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(Entradas().size(), 6); // all too new: a backup may be writing them
    LimpiarTemporalesDeCopias(dir_, despues);
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Historia.cig.viejas"), QStringLiteral("Uno.cig"),
                                      QStringLiteral("Uno.cig.AbC123"), QStringLiteral("notas.txt")}));
}

void TstCopias::carpetaDeCopias()
{
    QSettings s(Ruta(QStringLiteral("ajustes.ini")), QSettings::IniFormat);
    QCOMPARE(LeerRutaBackup(s), QString());
    QCOMPARE(GuardarRutaBackup(s, QStringLiteral("/media/ana/USB")), 0);
    QSettings leido(Ruta(QStringLiteral("ajustes.ini")), QSettings::IniFormat);
    QCOMPARE(leido.value(QStringLiteral("Configuración/RutaBackup")).toString(),
             QStringLiteral("/media/ana/USB"));
    QCOMPARE(LeerRutaBackup(leido), QStringLiteral("/media/ana/USB"));

    QCOMPARE(ComprobarRutaBackup(dir_), 0);
    QCOMPARE(ComprobarRutaBackup(Ruta(QStringLiteral("no-montada"))), ErrorArchivo::DiscoNoPreparado);
    QCOMPARE(ComprobarRutaBackup(Ruta(QStringLiteral("ajustes.ini"))), ErrorArchivo::DiscoNoPreparado);
    QCOMPARE(ComprobarRutaBackup(QString()), ErrorArchivo::DiscoNoPreparado);
}

QTEST_GUILESS_MAIN(TstCopias)
#include "tst_copias.moc"
