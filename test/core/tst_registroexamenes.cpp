/*
 * Tests the exam register: a UTF-8 file "registro.exa" made of a version header line and one
 * CRLF-ended, semicolon-separated line per exam. Two fixture rows with their exact lines pin the
 * format down: ISO date and time, percent escapes for separator characters in names, points and
 * marks in hundredths with a dot, and the annulled question numbers. The tests cover appending
 * (free functions and a RegistroExamenes session), rewriting one row in place, reading with a kind
 * of damage and the line number, refusing invalid rows, a full disk, a symbolic link, a device,
 * building a row from a finished exam, and the CSV export with its formula guard. Whenever a
 * register is damaged or a write fails, the tests check that the file's bytes and the folder's
 * entries are unchanged.
 */
#include "carpetaprueba.h"
#include "errores.h"
#include "limitearchivo.h"
#include "registroexamenes.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The "otra versión" case shows that any other version number makes the header damaged.
const QByteArray kCabecera = "SABELOTIN-REGISTRO 1\r\n";
const QString kNombre = QStringLiteral("registro.exa");

// An oposiciones exam: 14 right, 3 wrong, 3 blank of 20, 13 points, a 6,5.
FilaRegistro FilaA()
{
    FilaRegistro f;
    f.fecha = QDate(2026, 3, 5);
    f.hora = QTime(14, 7, 9);
    f.alumno = QStringLiteral("Ana María");
    f.modelo = QStringLiteral("Oposiciones");
    f.tests = {QStringLiteral("Historia.prg"), QStringLiteral("Geografía, 2.prg")};
    f.preguntas = 20;
    f.aciertos = 14;
    f.fallos = 3;
    f.blancos = 3;
    // Points and mark are in hundredths: 1300 is written "13" and 650 "6.5", with trailing zeros
    // dropped.
    f.puntos = 1300;
    f.nota = 650;
    f.calificacion = QStringLiteral("Bien");
    f.segundos = 1325;
    return f;
}
// With no annulled questions the last field is empty, so the line ends in ";" before CRLF. The
// comma inside a test name becomes %2C, since commas separate the tests.
const QByteArray kLineaA = "2026-03-05T14:07:09;Ana María;Oposiciones;Historia.prg,Geografía%2C "
                           "2.prg;20;14;3;3;13;6.5;Bien;1325;\r\n";

// A MIR exam with two annulled questions, a negative total and a name that breaks naive files.
FilaRegistro FilaB()
{
    FilaRegistro f;
    f.fecha = QDate(2026, 3, 6);
    f.hora = QTime(9, 0, 0);
    // Semicolon and line break are escaped (%3B, %0A); the quotes and the leading = are stored as
    // they are.
    f.alumno = QStringLiteral("=Pérez; \"Toni\"\nJr");
    f.modelo = QStringLiteral("MIR");
    f.tests = {QStringLiteral("Medicina.prg")};
    f.preguntas = 5;
    f.aciertos = 1;
    f.fallos = 4;
    // A total of -100 is written "-1". The mark and grade are left unset and come out as two empty
    // fields; blancos stays 0, and 1 + 4 + 0 makes up the 5 questions.
    f.puntos = -100;
    f.segundos = 61;
    // Annulled numbers are written in ascending order, separated by commas.
    f.anuladas = {2, 7};
    return f;
}
const QByteArray kLineaB =
    "2026-03-06T09:00:00;=Pérez%3B \"Toni\"%0AJr;MIR;Medicina.prg;5;1;4;0;-1;;;61;2,7\r\n";

} // namespace

class TstRegistroExamenes : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void init();

    void lineasExactas();
    void empezarYAnadir();
    void nombresIdaYVuelta_data();
    void nombresIdaYVuelta();
    void reemplazarFila();
    void sesionVeCambiosAjenos();
    void reemplazarFueraDeRango();
    void danado_data();
    void danado();
    void filaNoValida_data();
    void filaNoValida();
    void discoLlenoNoDejaMediaFila();
    void enlaceRechazado();
    void dispositivoEnSuLugar();
    void filaDelExamen();
    void csv();
    void csvFormulas_data();
    void csvFormulas();
};

void TstRegistroExamenes::init()
{
    QVERIFY(NuevaCarpeta());
}

void TstRegistroExamenes::lineasExactas()
{
    QCOMPARE(LineaRegistro(FilaA()), kLineaA);
    QCOMPARE(LineaRegistro(FilaB()), kLineaB);
    // InterpretarLineaRegistro takes a line without its CRLF.
    QCOMPARE(InterpretarLineaRegistro(QByteArrayView(kLineaB).chopped(2)), FilaB());
}

// A missing register is started by the first row; later rows go at its end.
void TstRegistroExamenes::empezarYAnadir()
{
    LecturaRegistro l = LeerRegistro(dir_);
    // A register that does not exist reads as Falta, not as damaged.
    QCOMPARE(l.estado, EstadoArchivoExamen::Falta);
    // An empty optional means the append succeeded; the first append writes the header before the
    // row.
    QVERIFY(!AnadirAlRegistro(dir_, FilaA()));
    QCOMPARE(Contenido(kNombre), kCabecera + kLineaA);
    QVERIFY(!AnadirAlRegistro(dir_, FilaB()));
    QCOMPARE(Contenido(kNombre), kCabecera + kLineaA + kLineaB);
    QCOMPARE(Entradas(), QStringList{kNombre});
    l = LeerRegistro(dir_);
    QCOMPARE(l.estado, EstadoArchivoExamen::Bien);
    QCOMPARE(l.filas, (std::vector<FilaRegistro>{FilaA(), FilaB()}));

    // A register of the header alone takes rows too, and so does another spelling of its name.
    QVERIFY(NuevaCarpeta());
    // The name is found whatever its case, and the existing file is used instead of a new
    // "registro.exa" being created.
    QVERIFY(Escribir(QStringLiteral("REGISTRO.exa"), kCabecera));
    QVERIFY(!AnadirAlRegistro(dir_, FilaB()));
    QCOMPARE(Contenido(QStringLiteral("REGISTRO.exa")), kCabecera + kLineaB);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("REGISTRO.exa")});
}

void TstRegistroExamenes::nombresIdaYVuelta_data()
{
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<QString>("test");
    QTest::newRow("vacío") << QString() << QStringLiteral("a.prg");
    QTest::newRow("punto y coma y comillas")
        << QStringLiteral("O'Neill; \"Pepe\"") << QStringLiteral("a;b.prg");
    QTest::newRow("saltos de línea") << QStringLiteral("Ana\r\nMaría\rLuz\n") << QStringLiteral("a,b,c.prg");
    // A literal "%0A" in a name must itself be escaped so it reads back as those three characters.
    QTest::newRow("escape aparente") << QStringLiteral("100%0A") << QStringLiteral("%2C.prg");
    // Characters that Windows-1252 lacks survive because the register is UTF-8.
    QTest::newRow("fuera de Windows-1252") << QStringLiteral("Łukasz 李") << QStringLiteral("€.prg");
    // Names at the maximum length allowed by MaxLargoAlumno and MaxLargoNombreTest are accepted
    // and read back.
    QTest::newRow("cien") << QString(MaxLargoAlumno, QChar(0x00F1))
                          << QString(MaxLargoNombreTest, QLatin1Char('t'));
}

void TstRegistroExamenes::nombresIdaYVuelta()
{
    QFETCH(QString, alumno);
    QFETCH(QString, test);
    FilaRegistro f = FilaA();
    f.alumno = alumno;
    f.tests = {test, QStringLiteral("Otro.prg")};
    // The odd row sits between two known rows, so any spill into neighbouring lines would show.
    QVERIFY(!AnadirAlRegistro(dir_, FilaB()));
    QVERIFY(!AnadirAlRegistro(dir_, f));
    QVERIFY(!AnadirAlRegistro(dir_, FilaB()));
    const LecturaRegistro l = LeerRegistro(dir_);
    QCOMPARE(l.estado, EstadoArchivoExamen::Bien);
    QCOMPARE(l.filas, (std::vector<FilaRegistro>{FilaB(), f, FilaB()}));
    // Each row one line: the other rows are where they were.
    QVERIFY(Contenido(kNombre).endsWith(kLineaB));
    // Header plus three rows make four CRLF: no line break from a name reached the file unescaped.
    QCOMPARE(Contenido(kNombre).count("\r\n"), 4);
}

// After an annulment only that row changes; the others keep their bytes, also a spelling
// the program would not write itself (lower-case escapes, "6.50").
void TstRegistroExamenes::reemplazarFila()
{
    // Uses a lower-case escape and "13.00"/"6.50". The reader accepts them, and a rewrite of
    // another row leaves these lines byte for byte.
    const QByteArray ajena =
        "2026-03-05T14:07:09;Ana%3bMaría;Oposiciones;Historia.prg;20;14;3;3;13.00;6.50;Bien;1325;\r\n";
    QVERIFY(Escribir(kNombre, kCabecera + ajena + kLineaA + ajena));
    FilaRegistro nueva = FilaA();
    nueva.aciertos = 15;
    nueva.fallos = 2;
    nueva.puntos = 1433;
    nueva.nota = 716;
    nueva.calificacion = QStringLiteral("Notable");
    nueva.anuladas = {4};
    // The row index counts from 0, so 1 is the second row.
    QVERIFY(!ReemplazarFilaRegistro(dir_, 1, nueva));
    // 1433 hundredths are written "14.33" and 716 "7.16".
    const QByteArray linea = "2026-03-05T14:07:09;Ana María;Oposiciones;Historia.prg,Geografía%2C "
                             "2.prg;20;15;2;3;14.33;7.16;Notable;1325;4\r\n";
    QCOMPARE(Contenido(kNombre), kCabecera + ajena + linea + ajena);
    QCOMPARE(Entradas(), QStringList{kNombre});
    QCOMPARE(LeerRegistro(dir_).filas.at(1), nueva);
}

// A session reads the register once; a change made behind its back since (here one byte,
// the size unchanged) is still found before its next append.
void TstRegistroExamenes::sesionVeCambiosAjenos()
{
    RegistroExamenes sesion(dir_);
    QCOMPARE(sesion.Leer().estado, EstadoArchivoExamen::Falta);
    QVERIFY(!sesion.Anadir(FilaA()));
    QVERIFY(!sesion.Anadir(FilaA()));
    // Leer after the appends already sees both rows.
    QCOMPARE(sesion.Leer().filas.size(), size_t(2));
    QVERIFY(!sesion.Anadir(FilaB()));
    QByteArray datos = Contenido(kNombre);
    QCOMPARE(datos, kCabecera + kLineaA + kLineaA + kLineaB);
    const qsizetype p = datos.indexOf(";20;14;");
    datos[p + 1] = '3';
    QVERIFY(Escribir(kNombre, datos));
    // As an editor that keeps the time would leave it, and whatever the clock's grain.
    QFile editado(Ruta(kNombre));
    QVERIFY(editado.open(QIODevice::ReadWrite));
    // Moving the modification time an hour back means a newer time cannot be what reveals the
    // edit.
    QVERIFY(
        editado.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    editado.close();
    const std::optional<FalloRegistro> f = sesion.Anadir(FilaB());
    QVERIFY(f);
    QCOMPARE(int(f->dano), int(DanoArchivo::Fila));
    QCOMPARE(f->linea, 2);
    // The refused append leaves the edited bytes exactly as they were.
    QCOMPARE(Contenido(kNombre), datos);
    // Mended by hand, it takes rows again.
    QVERIFY(Escribir(kNombre, kCabecera + kLineaA));
    QVERIFY(!sesion.Anadir(FilaB()));
    QCOMPARE(Contenido(kNombre), kCabecera + kLineaA + kLineaB);
}

void TstRegistroExamenes::reemplazarFueraDeRango()
{
    // Any index is out of range when there is no register, and no file is created.
    std::optional<FalloRegistro> f = ReemplazarFilaRegistro(dir_, 0, FilaA());
    QVERIFY(f && f->fueraDeRango);
    QVERIFY(Entradas().isEmpty());
    QVERIFY(Escribir(kNombre, kCabecera + kLineaA));
    // With a single row, both -1 and 1 are out of range.
    for (const int i : {-1, 1}) {
        f = ReemplazarFilaRegistro(dir_, i, FilaB());
        QVERIFY(f && f->fueraDeRango);
    }
    QCOMPARE(Contenido(kNombre), kCabecera + kLineaA);
}

void TstRegistroExamenes::danado_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<int>("dano");
    QTest::addColumn<int>("linea");

    QTest::newRow("vacío") << QByteArray() << int(DanoArchivo::Cabecera) << 1;
    QTest::newRow("otra versión") << QByteArray("SABELOTIN-REGISTRO 2\r\n") + kLineaA
                                  << int(DanoArchivo::Cabecera) << 1;
    QTest::newRow("sin cabecera") << kLineaA << int(DanoArchivo::Cabecera) << 1;
    // An append cut short.
    QTest::newRow("última fila cortada")
        << kCabecera + kLineaA + kLineaB.left(30) << int(DanoArchivo::LineaSinTerminar) << 3;
    QTest::newRow("última fila sin CR LF")
        << kCabecera + kLineaA + kLineaB.chopped(2) << int(DanoArchivo::LineaSinTerminar) << 3;
    // A bare LF does not end a line; only CRLF does.
    QTest::newRow("última fila con LF solo") << kCabecera + kLineaA + kLineaB.chopped(2) + "\n"
                                             << int(DanoArchivo::LineaSinTerminar) << 3;
    // Negative seconds make the row itself invalid.
    QTest::newRow("última fila mala")
        << kCabecera + kLineaA + QByteArray(kLineaB).replace(";61;", ";-61;") << int(DanoArchivo::Fila) << 3;
    // 21 ≠ 14 + 3 + 3, so a row in the middle is reported even though later rows are fine.
    QTest::newRow("fila mala en medio")
        << kCabecera + kLineaA + QByteArray(kLineaA).replace(";20;14;", ";21;14;") + kLineaB
        << int(DanoArchivo::Fila) << 3;
    // 30 February is not a date.
    QTest::newRow("fecha imposible") << kCabecera + QByteArray(kLineaA).replace("03-05", "02-30") + kLineaB
                                     << int(DanoArchivo::Fila) << 2;
    // A mark above 10 is refused.
    QTest::newRow("nota de 11") << kCabecera + QByteArray(kLineaA).replace(";6.5;", ";11;")
                                << int(DanoArchivo::Fila) << 2;
    QTest::newRow("palabra desconocida")
        << kCabecera + QByteArray(kLineaA).replace(";Bien;", ";Regular;") << int(DanoArchivo::Fila) << 2;
    // Annulled numbers must be ascending.
    QTest::newRow("anuladas desordenadas")
        << kCabecera + QByteArray(kLineaB).replace(";2,7", ";7,2") << int(DanoArchivo::Fila) << 2;
    // One field too many is refused.
    QTest::newRow("campo de más") << kCabecera + QByteArray(kLineaA).replace("\r\n", ";\r\n")
                                  << int(DanoArchivo::Fila) << 2;
    // A lone byte that is not valid UTF-8 makes the row damaged.
    QTest::newRow("no es UTF-8") << kCabecera + QByteArray(kLineaA).replace("María", "Mar\xED"
                                                                                     "a")
                                 << int(DanoArchivo::Fila) << 2;
    QTest::newRow("fila vacía") << kCabecera + "\r\n" + kLineaA << int(DanoArchivo::Fila) << 2;
    // A line longer than MaxLargoFilaRegistro is reported as LineaLarga instead of being parsed.
    QTest::newRow("fila larguísima") << kCabecera + QByteArray(MaxLargoFilaRegistro + 1, 'x') + "\r\n"
                                     << int(DanoArchivo::LineaLarga) << 2;
}

// Reported with its line, and never written to: appending and rewriting refuse, and the
// file keeps every byte.
void TstRegistroExamenes::danado()
{
    QFETCH(QByteArray, datos);
    QFETCH(int, dano);
    QFETCH(int, linea);
    QVERIFY(Escribir(kNombre, datos));
    const LecturaRegistro l = LeerRegistro(dir_);
    QCOMPARE(l.estado, EstadoArchivoExamen::Danado);
    QCOMPARE(int(l.dano), dano);
    QCOMPARE(l.lineaDanada, linea);
    // A damaged register yields no rows at all, not the ones read before the damage.
    QVERIFY(l.filas.empty());
    for (const std::optional<FalloRegistro> &f :
         {AnadirAlRegistro(dir_, FilaA()), ReemplazarFilaRegistro(dir_, 0, FilaA())}) {
        QVERIFY(f);
        QCOMPARE(f->error, 0);
        QCOMPARE(int(f->dano), dano);
        QCOMPARE(f->linea, linea);
    }
    QCOMPARE(Contenido(kNombre), datos);
    QCOMPARE(Entradas(), QStringList{kNombre});
}

void TstRegistroExamenes::filaNoValida_data()
{
    QTest::addColumn<FilaRegistro>("fila");
    // Copies FilaA and applies one change, so each row breaks exactly one rule.
    const auto con = [](auto cambio) {
        FilaRegistro f = FilaA();
        cambio(f);
        return f;
    };
    // 14 + 3 + 4 = 21 does not match the 20 questions.
    QTest::newRow("cuentas que no suman") << con([](FilaRegistro &f) { f.blancos = 4; });
    // 1001 hundredths is a mark above 10.
    QTest::newRow("nota de 10,01") << con([](FilaRegistro &f) { f.nota = 1001; });
    QTest::newRow("palabra desconocida")
        << con([](FilaRegistro &f) { f.calificacion = QStringLiteral("Regular"); });
    QTest::newRow("modelo con salto de línea")
        << con([](FilaRegistro &f) { f.modelo = QStringLiteral("a\nb"); });
    QTest::newRow("modelo vacío") << con([](FilaRegistro &f) { f.modelo.clear(); });
    QTest::newRow("alumno de 101") << con([](FilaRegistro &f) { f.alumno = QString(101, QLatin1Char('a')); });
    QTest::newRow("Test sin nombre") << con([](FilaRegistro &f) { f.tests << QString(); });
    QTest::newRow("anuladas repetidas") << con([](FilaRegistro &f) { f.anuladas = {3, 3}; });
    QTest::newRow("sin fecha") << con([](FilaRegistro &f) { f.fecha = QDate(); });
    // Lines hold whole seconds, so a time with milliseconds is refused.
    QTest::newRow("milisegundos") << con([](FilaRegistro &f) { f.hora = QTime(14, 7, 9, 5); });
    QTest::newRow("segundos negativos") << con([](FilaRegistro &f) { f.segundos = -1; });
}

// A row the reader would refuse is never written: it would make the register unreadable.
void TstRegistroExamenes::filaNoValida()
{
    QFETCH(FilaRegistro, fila);
    // FilaValida must agree with what appending and rewriting refuse.
    QVERIFY(!FilaValida(fila));
    std::optional<FalloRegistro> f = AnadirAlRegistro(dir_, fila);
    // The refusal comes before the file is created, so the folder stays empty.
    QVERIFY(f && f->filaNoValida);
    QVERIFY(Entradas().isEmpty());
    QVERIFY(Escribir(kNombre, kCabecera + kLineaA));
    f = AnadirAlRegistro(dir_, fila);
    QVERIFY(f && f->filaNoValida);
    f = ReemplazarFilaRegistro(dir_, 0, fila);
    QVERIFY(f && f->filaNoValida);
    QCOMPARE(Contenido(kNombre), kCabecera + kLineaA);
}

// A disk that fills half-way through the row: what was written of it goes, so the register
// still reads.
void TstRegistroExamenes::discoLlenoNoDejaMediaFila()
{
    const QByteArray antes = kCabecera + kLineaA;
    QVERIFY(Escribir(kNombre, antes));
    // Allows only 20 bytes beyond the current file, less than row B needs, so the append fails
    // partway through.
    const int e = ConLimite(antes.size() + 20, [&] {
        const std::optional<FalloRegistro> f = AnadirAlRegistro(dir_, FilaB());
        return f ? f->error : 0;
    });
    if (e == kSinLimite)
        QSKIP("No se pudo limitar el tamaño de los archivos");
    QVERIFY(e != 0);
    // The bytes written of the half row are taken off again, leaving the file as before.
    QCOMPARE(Contenido(kNombre), antes);
    // The register still takes rows afterwards and reads with two rows.
    QVERIFY(!AnadirAlRegistro(dir_, FilaB()));
    QCOMPARE(LeerRegistro(dir_).filas.size(), size_t(2));
}

void TstRegistroExamenes::enlaceRechazado()
{
    // The target reads as a register, so only the save path stands in the way.
    QVERIFY(Escribir(QStringLiteral("otro.txt"), kCabecera + kLineaA));
    // "registro.exa" is a symbolic link to "otro.txt".
    QVERIFY(QFile::link(Ruta(QStringLiteral("otro.txt")), Ruta(kNombre)));
    for (const std::optional<FalloRegistro> &f :
         {AnadirAlRegistro(dir_, FilaB()), ReemplazarFilaRegistro(dir_, 0, FilaB())}) {
        QVERIFY(f);
        // Both operations refuse the link with AccesoRuta; the target keeps its bytes and the link
        // stays a link.
        QCOMPARE(f->error, ErrorArchivo::AccesoRuta);
    }
    QCOMPARE(Contenido(QStringLiteral("otro.txt")), kCabecera + kLineaA);
    QVERIFY(QFileInfo(Ruta(kNombre)).isSymLink());
}

// A link to an endless device reads as an error, at once and without filling the memory.
void TstRegistroExamenes::dispositivoEnSuLugar()
{
    // /dev/zero never ends. Reading must stop with Ilegible and AccesoRuta instead of taking it
    // in.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Ruta(kNombre)));
    const LecturaRegistro l = LeerRegistro(dir_);
    QCOMPARE(l.estado, EstadoArchivoExamen::Ilegible);
    QCOMPARE(l.error, ErrorArchivo::AccesoRuta);
    const std::optional<FalloRegistro> f = AnadirAlRegistro(dir_, FilaA());
    QVERIFY(f);
    QCOMPARE(f->error, ErrorArchivo::AccesoRuta);
}

void TstRegistroExamenes::filaDelExamen()
{
    ConfigExamen c;
    c.Tests = {QStringLiteral("Historia.prg")};
    const ModeloExamen opo = ModeloIncorporado(TipoModelo::Oposiciones);
    // AplicarModelo fills the configuration from the built-in Oposiciones model.
    c = AplicarModelo(opo, c);
    // 6 right, 2 wrong, 2 blank; question 9 (blank) annulled and replaced by a right reserve.
    const std::vector<EstadoPregunta> examen = {
        EstadoPregunta::Acierto, EstadoPregunta::Acierto, EstadoPregunta::Acierto, EstadoPregunta::Acierto,
        EstadoPregunta::Acierto, EstadoPregunta::Acierto, EstadoPregunta::Fallo,   EstadoPregunta::Fallo,
        EstadoPregunta::Blanco,  EstadoPregunta::Blanco};
    // After the annulment the counts are 7 right, 2 wrong and 1 blank, which the expected line
    // below shows.
    const Anulacion a = Anular(examen, {EstadoPregunta::Acierto}, {9});
    // The 640 milliseconds are dropped; the line shows 14:07:09.
    const QDateTime momento(QDate(2026, 3, 5), QTime(14, 7, 9, 640));
    // The blanks around "  Ana " are trimmed; 600 is the number of seconds.
    const FilaRegistro f = FilaDelExamen(momento, QStringLiteral("  Ana "), opo, c, a, 600);
    QCOMPARE(
        LineaRegistro(f),
        QByteArray("2026-03-05T14:07:09;Ana;Oposiciones;Historia.prg;10;7;2;1;6.33;6.33;Bien;600;9\r\n"));
    QCOMPARE(InterpretarLineaRegistro(LineaRegistro(f).chopped(2)), f);
    // A name longer than the register holds is cut, and the exam still recorded.
    const FilaRegistro larga = FilaDelExamen(momento, QString(150, QLatin1Char('n')), opo, c, a, 600);
    // The name is cut to MaxLargoAlumno, and the row is still valid to append.
    QCOMPARE(larga.alumno, QString(MaxLargoAlumno, QLatin1Char('n')));
    QVERIFY(!AnadirAlRegistro(dir_, larga));
}

void TstRegistroExamenes::csv()
{
    // The export starts with a UTF-8 byte order mark and a header row. It writes dates as
    // dd/MM/yyyy and decimals with a comma, and joins tests and annulled numbers with ", " and no
    // escapes. A cell holding a semicolon, quote or line break is quoted with its quotes doubled,
    // and the name starting with = also gets an apostrophe.
    const QByteArray esperado =
        "\xEF\xBB\xBF"
        "Fecha;Hora;Alumno;Modelo;Test;Preguntas;Aciertos;Fallos;En "
        "blanco;Puntos;Nota;Calificación;Segundos;Anuladas\r\n"
        "05/03/2026;14:07:09;Ana María;Oposiciones;Historia.prg, Geografía, "
        "2.prg;20;14;3;3;13;6,5;Bien;1325;\r\n"
        "06/03/2026;09:00:00;\"'=Pérez; \"\"Toni\"\"\nJr\";MIR;Medicina.prg;5;1;4;0;-1;;;61;2, 7\r\n";
    QCOMPARE(CsvRegistro({FilaA(), FilaB()}), esperado);
}

void TstRegistroExamenes::csvFormulas_data()
{
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<QByteArray>("celda");
    // The apostrophe goes first and the cell is quoted because it holds quotes.
    QTest::newRow("igual") << QStringLiteral("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("más") << QStringLiteral("+34 600") << QByteArray("'+34 600");
    QTest::newRow("menos") << QStringLiteral("-2+3") << QByteArray("'-2+3");
    QTest::newRow("arroba") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)");
    QTest::newRow("tabulador") << QStringLiteral("\t=1") << QByteArray("'\t=1");
    // A leading CR gets the apostrophe and, being a line break character, the quotes too.
    QTest::newRow("retorno") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
    // An = that is not at the start is left alone.
    QTest::newRow("dentro no") << QStringLiteral("Ana=1") << QByteArray("Ana=1");
    // A name that already starts with an apostrophe is written unchanged.
    QTest::newRow("apóstrofo") << QStringLiteral("'Ana") << QByteArray("'Ana");
}

// In the spreadsheet only: the register keeps the name as it was typed.
void TstRegistroExamenes::csvFormulas()
{
    QFETCH(QString, alumno);
    QFETCH(QByteArray, celda);
    FilaRegistro f = FilaA();
    f.alumno = alumno;
    // The model "-Mío" gets the apostrophe too, so the guard covers other text cells as well, not
    // just the name.
    f.modelo = QStringLiteral("-Mío");
    const QByteArray csv = CsvRegistro({f});
    // Skips the header row of the export.
    const QByteArray fila = csv.mid(csv.indexOf("\r\n") + 2);
    QCOMPARE(fila, "05/03/2026;14:07:09;" + celda +
                       ";'-Mío;Historia.prg, Geografía, 2.prg;20;14;3;3;13;6,5;Bien;1325;\r\n");
    QVERIFY(!AnadirAlRegistro(dir_, f));
    // The register itself stores the name exactly as given.
    QCOMPARE(LeerRegistro(dir_).filas.at(0).alumno, alumno);
}

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstRegistroExamenes)
#include "tst_registroexamenes.moc"
