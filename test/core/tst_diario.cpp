// The diary file "Calenda.cal": finding a day's note, the month's marks, and saving a note,
// byte for byte.
#include "carpetaprueba.h"
#include "diario.h"
#include "errores.h"
#include "limitearchivo.h"

#include <QFileInfo>
#include <QLocale>
#include <QTest>


namespace {

// The marker byte, written out so the fixtures read as the file does.
const QByteArray M("\x96");

// Builds one record the way the fixtures need it: the marker, the date key, any extra text on the
// header line, CR LF, and then the note bytes with nothing after them. Records are joined by plain
// concatenation, so a note that must end in a line break carries its own CR LF, as in
// Reg("05/03/2000", "Uno\r\n").
QByteArray Reg(const char *fecha, const QByteArray &nota, const char *resto = "")
{
    return M + fecha + resto + "\r\n" + nota;
}

// Twenty years of daily notes, as the benchmark has them.
QByteArray VeinteAnos(const QDate &desde, int dias)
{
    // Each day adds the marker, the key from ClaveFecha, CR LF and a two-line note whose last line
    // also ends in CR LF, so the data holds exactly one marker per day. From 2000-01-01, 400 days
    // run well past 05/03/2000, which guardarEnDiscoLleno then saves over.
    QByteArray d;
    for (int i = 0; i < dias; ++i) {
        const QDate f = desde.addDays(i);
        d += M + ClaveFecha(f) + "\r\nNota del " + ClaveFecha(f) + ".\r\nSegunda l\xEDnea.\r\n";
    }
    return d;
}


} // namespace

// CarpetaPrueba supplies dir_ and the helpers NuevaCarpeta, Escribir, Contenido, Ruta and Entradas
// used by the disk tests; the parsing tests only build a Diario from bytes and never touch the
// folder.
class TstDiario : public QObject, private CarpetaPrueba {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function, so every test gets its own folder; the checks on
    // Entradas(), such as the empty listing after a removal that writes nothing, rely on that.
    void init() { QVERIFY(NuevaCarpeta()); }

    void claveFija();
    void nota_data();
    void nota();
    void diasConNota_data();
    void diasConNota();
    void conNota_data();
    void conNota();
    void notaGuardadaSeRelee_data();
    void notaGuardadaSeRelee();
    void lectura();
    void guardarEnDisco();
    void guardarSinPoderLeer();
    void guardarEnDiscoLleno();
    void guardarEnCarpetaDeSoloLectura();
    void veinteAnos();
};

void TstDiario::claveFija()
{
    // Whatever the user's date format, the key stays dd/MM/yyyy.
    const QLocale antes;
    // Month-first English is set so that a key built from the default locale would read 03/05/2026
    // and fail the first comparison.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(ClaveFecha(QDate(2026, 3, 5)), QByteArray("05/03/2026"));
    QCOMPARE(ClaveFecha(QDate(1900, 1, 1)), QByteArray("01/01/1900"));
    QCOMPARE(ClaveFecha(QDate(2100, 12, 31)), QByteArray("31/12/2100"));
    // Puts back the default captured in antes, so later tests format dates as before.
    QLocale::setDefault(antes);
}

void TstDiario::nota_data()
{
    // Each row gives the raw file bytes, the day asked for and the text Nota must return; the rows
    // with no note for that day expect a null QString.
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QString>("esperada");

    const QDate d5(2000, 3, 5);
    QTest::newRow("vacío") << QByteArray() << d5 << QString();
    QTest::newRow("una") << Reg("05/03/2000", "Dentista") << d5 << QStringLiteral("Dentista");
    // The CR LF before the next marker belongs to the note.
    QTest::newRow("acaba antes de la siguiente")
        << Reg("05/03/2000", "Uno\r\n") + Reg("06/03/2000", "Dos") << d5 << QStringLiteral("Uno\n");
    // The second day's note starts right after its own header, so none of the first note's CR LF
    // leaks into it.
    QTest::newRow("la siguiente") << Reg("05/03/2000", "Uno\r\n") + Reg("06/03/2000", "Dos") << QDate(2000, 3, 6)
                                  << QStringLiteral("Dos");
    QTest::newRow("la primera cuenta") << Reg("05/03/2000", "Primera") + Reg("05/03/2000", "Segunda") << d5
                                       << QStringLiteral("Primera");
    // Every form of line break comes back as one \n: in "a\r\n\r\nb\nc\rd" the two CR LF, the LF
    // and the lone CR become four \n, giving "a\n\nb\nc\nd".
    QTest::newRow("varias líneas") << Reg("05/03/2000", "a\r\n\r\nb\nc\rd") << d5 << QStringLiteral("a\n\nb\nc\nd");
    QTest::newRow("Windows-1252") << Reg("05/03/2000", "Ni\xF1o \x80 5") << d5
                                  << QStringLiteral("Niño € 5");
    // Whatever follows the date on the header line is skipped up to the CR LF; only what comes
    // after it is the note.
    QTest::newRow("texto tras la fecha") << Reg("05/03/2000", "Nota", " domingo") << d5 << QStringLiteral("Nota");
    // A marker and date with no line break after them give no note text.
    QTest::newRow("sin salto de línea") << M + "05/03/2000" << d5 << QString();
    // Bytes before the first marker belong to no record and are passed over.
    QTest::newRow("basura delante") << "cabecera\r\n" + Reg("05/03/2000", "Nota") << d5 << QStringLiteral("Nota");
    // Other formats are never taken for another day.
    QTest::newRow("d/M/yyyy") << Reg("5/3/2000", "Corta") << d5 << QString();
    QTest::newRow("M/d/yyyy") << Reg("3/5/2000", "Americana") << QDate(2000, 5, 3) << QString();
    QTest::newRow("dd/MM/yy no es 2020") << Reg("01/01/20", "Corto") << QDate(2020, 1, 1) << QString();
    // The year must end after four digits: "01/01/20201" begins with the 2020 key, but its fifth
    // digit rules it out.
    QTest::newRow("una cifra más es otro año") << Reg("01/01/20201", "Lejos") << QDate(2020, 1, 1) << QString();
    // A rejected key does not end the search, so the proper record behind it is still found.
    QTest::newRow("y la buena detrás") << Reg("01/01/20201", "Lejos") + Reg("01/01/2020", "Aqu\xED") << QDate(2020, 1, 1)
                                       << QStringLiteral("Aquí");
    // Unlike the extra digit above, a letter right after the year still lets the key match, and
    // the note starts after the CR LF.
    QTest::newRow("fecha pegada a la nota") << M + "05/03/2000x\r\nNota" << d5 << QStringLiteral("Nota");
    // A marker byte left inside an old note ends it there.
    QTest::newRow("marca en una nota") << Reg("05/03/2000", "uno\x96" "dos") << d5 << QStringLiteral("uno");
}

void TstDiario::nota()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QDate, fecha);
    QFETCH(QString, esperada);
    // Each row parses the bytes straight into a Diario, with no file involved.
    QCOMPARE(Diario(archivo).Nota(fecha), esperada);
}

void TstDiario::diasConNota_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<quint32>("dias");

    // Sets bit d for each day d and leaves bit 0 unused: {1, 31} gives 2 | 0x80000000 =
    // 0x80000002, so a quint32 covers days 1 to 31.
    auto bits = [](std::initializer_list<int> l) {
        quint32 b = 0;
        for (int d : l)
            b |= quint32(1) << d;
        return b;
    };
    QTest::newRow("vacío") << QByteArray() << quint32(0);
    // Only March 2000 counts: 15/04/2000 is in another month and 15/03/2001 in another year.
    QTest::newRow("del mes, no de otros")
        << Reg("01/03/2000", "a") + Reg("31/03/2000", "b") + Reg("15/04/2000", "c") + Reg("15/03/2001", "d")
        << bits({1, 31});
    // A note of only blanks and line breaks does not mark its day, while day 3 with "x" does.
    QTest::newRow("nota en blanco") << Reg("02/03/2000", " \r\n ") + Reg("03/03/2000", "x") << bits({3});
    // The first record decides, as when the note is shown.
    QTest::newRow("primera vacía") << Reg("04/03/2000", "") + Reg("04/03/2000", "vieja") << quint32(0);
    // None of these keys is exact dd/MM/yyyy, so none marks a day; 08/03/20000 fails on its fifth
    // year digit.
    QTest::newRow("otros formatos") << Reg("5/3/2000", "a") + Reg("06/3/2000", "b") + Reg("07/03/00", "c") +
                                           Reg("08/03/20000", "d")
                                    << quint32(0);
    QTest::newRow("sin salto") << M + "09/03/2000" << quint32(0);
}

void TstDiario::diasConNota()
{
    QFETCH(QByteArray, archivo);
    QFETCH(quint32, dias);
    // Every row asks for March 2000, the month all the fixtures use.
    QCOMPARE(Diario(archivo).DiasConNota(2000, 3), dias);
}

void TstDiario::conNota_data()
{
    // antes is the file before the call, nota the text saved for 05/03/2000, and despues the exact
    // bytes ConNota must return.
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QByteArray>("despues");

    const QByteArray cinco = Reg("05/03/2000", "Vieja\r\n");
    const QByteArray seis = Reg("06/03/2000", "Seis\r\n");
    const QByteArray siete = Reg("07/03/2000", "Siete");
    // In an empty file the result is a single record with no trailing CR LF.
    QTest::newRow("primera del archivo") << QByteArray() << QStringLiteral("Nueva") << Reg("05/03/2000", "Nueva");
    // With no record for the day, the new one goes after everything else and not in date order.
    QTest::newRow("se añade al final") << seis + siete << QStringLiteral("Nueva")
                                       << seis + siete + Reg("05/03/2000", "Nueva");
    // The old record is swapped in place, and the CR LF that ended "Vieja\r\n" goes with it, so
    // siete's marker follows "Otra" directly.
    QTest::newRow("se reemplaza en su sitio") << seis + cinco + siete << QStringLiteral("Otra")
                                              << seis + Reg("05/03/2000", "Otra") + siete;
    // Text after the date on the old header, here " lunes", is not kept.
    QTest::newRow("la cabecera se rehace") << Reg("05/03/2000", "Vieja", " lunes") + seis << QStringLiteral("Otra")
                                           << Reg("05/03/2000", "Otra") + seis;
    // Only the first record of the day is replaced; the later one is left byte for byte.
    QTest::newRow("solo la primera de dos") << cinco + seis + Reg("05/03/2000", "Muerta")
                                            << QStringLiteral("Otra")
                                            << Reg("05/03/2000", "Otra") + seis + Reg("05/03/2000", "Muerta");
    // The d/M/yyyy record is not taken for the same day, so it stays and a proper record is
    // appended.
    QTest::newRow("otros formatos intactos") << Reg("5/3/2000", "Corta") << QStringLiteral("Nueva")
                                             << Reg("5/3/2000", "Corta") + Reg("05/03/2000", "Nueva");
    // An empty note removes the day's record instead of writing an empty one; the next row shows
    // that blanks and breaks alone count as empty too.
    QTest::newRow("vacía la quita") << seis + cinco + siete << QString() << seis + siete;
    QTest::newRow("en blanco la quita") << cinco + seis << QStringLiteral(" \n ") << seis;
    // Otherwise a removed note would bring back an older one of the same day.
    QTest::newRow("vacía quita también las repetidas")
        << cinco + seis + Reg("05/03/2000", "Muerta") << QString() << seis;
    // With no record to remove, the bytes come back unchanged.
    QTest::newRow("vacía sin nota no cambia nada") << seis + siete << QString() << seis + siete;
    // Bytes before the first marker are kept as they are.
    QTest::newRow("basura delante intacta") << "cabecera" + cinco << QStringLiteral("Otra")
                                            << "cabecera" + Reg("05/03/2000", "Otra");
    // Each \n is written as CR LF and a final break is kept, so "a\nb\n\nc\n" ends in "c\r\n".
    QTest::newRow("saltos CR LF") << QByteArray() << QStringLiteral("a\nb\n\nc\n")
                                  << Reg("05/03/2000", "a\r\nb\r\n\r\nc\r\n");
    // Each lone CR takes a byte more on disk; the end of the note must still be there.
    QTest::newRow("CR sueltos") << QByteArray() << QStringLiteral("uno\rdos\r\ntres\rcuatro")
                                << Reg("05/03/2000", "uno\r\ndos\r\ntres\r\ncuatro");
    // The en dash is the marker on disk: it would cut the note and make a day of its rest.
    QTest::newRow("raya") << seis << QString::fromUtf8("Examen – 06/03/2000\nfin")
                          << seis + Reg("05/03/2000", "Examen - 06/03/2000\r\nfin");
    // The note is written one byte per character, as the expected bytes for ñ and € show.
    QTest::newRow("Windows-1252") << QByteArray() << QStringLiteral("Año €") << Reg("05/03/2000", "A\xF1o \x80");
}

void TstDiario::conNota()
{
    QFETCH(QByteArray, antes);
    QFETCH(QString, nota);
    QFETCH(QByteArray, despues);
    QCOMPARE(Diario(antes).ConNota(QDate(2000, 3, 5), nota), despues);
}

void TstDiario::notaGuardadaSeRelee_data()
{
    // Rows pair the text saved with the text Nota must give back; the two differ only where the
    // dash is turned into a hyphen.
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QString>("releida");

    QTest::newRow("corta") << QStringLiteral("Dentista a las 5") << QStringLiteral("Dentista a las 5");
    QTest::newRow("raya") << QString::fromUtf8("a – b") << QStringLiteral("a - b");
    // 400 characters on disk, line breaks counting two.
    QString larga;
    // Twenty lines of 17 letters, each with a break that takes two bytes on disk, make 20 × 19 =
    // 380 bytes; the 20 'z' added next bring the total to 400, while the QString itself holds 380
    // characters.
    for (int i = 0; i < 20; ++i)
        larga += QString(17, QChar(u'a' + i)) + QLatin1Char('\n');
    larga += QString(400 - 20 * 19, QLatin1Char('z'));
    QTest::newRow("400 con saltos") << larga << larga;
    QTest::newRow("acaba en salto") << QStringLiteral("uno\n\n") << QStringLiteral("uno\n\n");
}

void TstDiario::notaGuardadaSeRelee()
{
    QFETCH(QString, nota);
    QFETCH(QString, releida);
    // Among neighbours on both sides, so an end in the wrong place shows.
    const QByteArray alrededor = Reg("04/03/2000", "antes\r\n") + Reg("05/03/2000", "vieja") + Reg("06/03/2000", "despu\xE9s");
    // The saved bytes are parsed again, so the check covers ConNota and Nota together.
    const Diario d(Diario(alrededor).ConNota(QDate(2000, 3, 5), nota));
    QCOMPARE(d.Nota(QDate(2000, 3, 5)), releida);
    QCOMPARE(d.Nota(QDate(2000, 3, 4)), QStringLiteral("antes\n"));
    QCOMPARE(d.Nota(QDate(2000, 3, 6)), QStringLiteral("después"));
    // Exactly three markers means the save neither split a note in two nor merged two records.
    QCOMPARE(d.Datos().count(M), 3);
}

void TstDiario::lectura()
{
    // Starts at -1 so that the next check proves Leer wrote 0 instead of leaving the value alone.
    int error = -1;
    // Missing: an empty diary, no error.
    std::optional<Diario> d = Diario::Leer(dir_, &error);
    QVERIFY(d);
    QCOMPARE(error, 0);
    QVERIFY(d->Datos().isEmpty());

    QVERIFY(Escribir(QStringLiteral("Calenda.cal"), QByteArray()));
    d = Diario::Leer(dir_, &error);
    QVERIFY(d && d->Datos().isEmpty());

    // Found whatever the case of its name.
    QVERIFY(QFile::remove(Ruta(QStringLiteral("Calenda.cal"))));
    // Only the capitalised name exists, so the note can only come from a lookup that ignores
    // letter case.
    QVERIFY(Escribir(QStringLiteral("CALENDA.CAL"), Reg("05/03/2000", "May\xFAsculas")));
    d = Diario::Leer(dir_, &error);
    QVERIFY(d);
    QCOMPARE(d->Nota(QDate(2000, 3, 5)), QStringLiteral("Mayúsculas"));

    // Something that cannot be read is not an empty diary.
    QVERIFY(QFile::remove(Ruta(QStringLiteral("CALENDA.CAL"))));
    // A folder under the diary's name cannot be read as a file, so Leer must return no diary and a
    // non-zero error.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Calenda.cal")));
    d = Diario::Leer(dir_, &error);
    QVERIFY(!d);
    QVERIFY(error != 0);
}

void TstDiario::guardarEnDisco()
{
    // GuardarNota returns 0 on success and an error number otherwise.
    const QDate d5(2000, 3, 5);
    // Removing a note that is not there makes no file.
    QCOMPARE(GuardarNota(dir_, d5, QString()), 0);
    QVERIFY(Entradas().isEmpty());

    QCOMPARE(GuardarNota(dir_, d5, QStringLiteral("Uno\nDos")), 0);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Calenda.cal")});
    // The \n typed in the note is on disk as CR LF, and the record has no line break after it.
    QCOMPARE(Contenido(QStringLiteral("Calenda.cal")), Reg("05/03/2000", "Uno\r\nDos"));

    QCOMPARE(GuardarNota(dir_, QDate(2000, 3, 6), QStringLiteral("Seis")), 0);
    // Removing day 5 leaves only the record for day 6, rewritten without it.
    QCOMPARE(GuardarNota(dir_, d5, QString()), 0);
    QCOMPARE(Contenido(QStringLiteral("Calenda.cal")), Reg("06/03/2000", "Seis"));

    // Rewritten under the name it has, never beside it.
    QVERIFY(QFile::rename(Ruta(QStringLiteral("Calenda.cal")), Ruta(QStringLiteral("calenda.CAL"))));
    QCOMPARE(GuardarNota(dir_, d5, QStringLiteral("Cinco")), 0);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("calenda.CAL")});
    // The new day goes after day 6, inside the file under its existing mixed-case name.
    QCOMPARE(Contenido(QStringLiteral("calenda.CAL")), Reg("06/03/2000", "Seis") + Reg("05/03/2000", "Cinco"));
}

void TstDiario::guardarSinPoderLeer()
{
    // A diary that cannot be read must not be replaced by one holding a single note.
    QVERIFY(QDir(dir_).mkdir(QStringLiteral("Calenda.cal")));
    // The file inside the folder lets the test show that the folder's content survives the failed
    // save.
    QVERIFY(Escribir(QStringLiteral("Calenda.cal/dentro"), "notas"));
    QVERIFY(GuardarNota(dir_, QDate(2000, 3, 5), QStringLiteral("Nueva")) != 0);
    QVERIFY(QFileInfo(Ruta(QStringLiteral("Calenda.cal"))).isDir());
    QCOMPARE(Contenido(QStringLiteral("Calenda.cal/dentro")), QByteArray("notas"));
}

void TstDiario::guardarEnDiscoLleno()
{
    // Four hundred days of two-line notes, with 05/03/2000 among them, so the save has to rewrite
    // an existing note.
    const QByteArray viejo = VeinteAnos(QDate(2000, 1, 1), 400);
    QVERIFY(Escribir(QStringLiteral("Calenda.cal"), viejo));
    // Half the old size leaves no room for a complete new copy. A result of kSinLimite means the
    // platform could not set the limit, and the test is skipped.
    const int e = ConLimite(viejo.size() / 2, [&] { return GuardarNota(dir_, QDate(2000, 3, 5), QStringLiteral("Otra")); });
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    QCOMPARE(Contenido(QStringLiteral("Calenda.cal")), viejo);
    // The old file is the only entry, so no partial copy is left beside it.
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Calenda.cal")});
}

void TstDiario::guardarEnCarpetaDeSoloLectura()
{
    const QByteArray viejo = Reg("05/03/2000", "Vieja");
    QVERIFY(Escribir(QStringLiteral("Calenda.cal"), viejo));
    // EnSoloLectura runs the save with dir_ made read-only and gives kSinLimite when that cannot
    // be done.
    const int e = EnSoloLectura(dir_, [&] { return GuardarNota(dir_, QDate(2000, 3, 5), QStringLiteral("Otra")); });
    if (e == kSinLimite)
        QSKIP("no se puede dejar la carpeta de solo lectura");
    QCOMPARE(e, ErrorArchivo::PermisoDenegado);
    QCOMPARE(Contenido(QStringLiteral("Calenda.cal")), viejo);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Calenda.cal")});
}

void TstDiario::veinteAnos()
{
    const QDate desde(2006, 1, 1);
    // 7300 days from 2006-01-01: the twenty years to 2025-12-31 hold 7305 days, five of them leap
    // days, so the last record is for 2025-12-26.
    const QByteArray datos = VeinteAnos(desde, 7300);
    const Diario d(datos);
    // addDays(7299) is that last day, whose record ends the data.
    const QDate ultima = desde.addDays(7299);
    QCOMPARE(d.Nota(ultima), QStringLiteral("Nota del ") + QString::fromLatin1(ClaveFecha(ultima)) +
                                 QStringLiteral(".\nSegunda línea.\n"));
    // Every day of a full month is marked, and nothing of a month the diary does not reach.
    QCOMPARE(d.DiasConNota(2016, 2), quint32(0x3FFFFFFE));   // 29 days
    // The mask above is (1 << 30) − 2, bits 1 to 29 for every day of February 2016; 2030 lies
    // after the last record, in 2025.
    QCOMPARE(d.DiasConNota(2030, 2), quint32(0));

    // Saving in the middle touches no other note.
    const QDate medio(2016, 2, 29);
    // 29/02/2016 sits in the middle of the data, so any shift of the records around it would show.
    const QByteArray nuevo = d.ConNota(medio, QStringLiteral("Bisiesto"));
    const QByteArray viejo = Reg("29/02/2016", "Nota del 29/02/2016.\r\nSegunda l\xEDnea.\r\n");
    // The old record is found byte for byte, with its trailing CR LF; donde is positive because
    // earlier days come before it.
    const qsizetype donde = datos.indexOf(viejo);
    QVERIFY(donde > 0);
    // Only that record changes. The new note has no trailing CR LF, so the 01/03/2016 marker
    // follows "Bisiesto" directly.
    QCOMPARE(nuevo, datos.left(donde) + Reg("29/02/2016", "Bisiesto") + datos.mid(donde + viejo.size()));
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TstDiario)
#include "tst_diario.moc"
