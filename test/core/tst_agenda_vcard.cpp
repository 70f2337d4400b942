// The agenda's vCard files: what is written byte for byte, what is read from files of other
// programs (several cards, unknown properties, no N, other alphabets, other encodings, folded
// lines, files that are no vCard), hostile files read in bounded time and refused past their
// limits, and cards that come back as they left.
#include "regficha.h"
#include "vcard.h"

#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTest>

namespace {

// Builds a card with only the listed fields set, by field index, and leaves every other field as a
// new RegFicha has it. For example, Ficha({{RegFicha::Telefono, "112"}}) is a card whose only set
// field is the telephone.
RegFicha Ficha(std::initializer_list<std::pair<int, QString>> campos)
{
    RegFicha f;
    for (const auto &[i, t] : campos)
        f.Campo(i) = t;
    return f;
}

// A sample card with every field filled, accented letters, an ordinal sign and a two-line note.
// exportarBytes and the round trip both use it.
RegFicha Nueva()
{
    return Ficha({{RegFicha::Nombre, QStringLiteral("Íñigo")},
                  {RegFicha::Apellidos, QStringLiteral("Muñoz Peña")},
                  {RegFicha::Calle, QStringLiteral("Avenida de Castilla")},
                  {RegFicha::Numero, QStringLiteral("12")},
                  {RegFicha::Piso, QStringLiteral("3º B")},
                  {RegFicha::CP, QStringLiteral("28001")},
                  {RegFicha::Localidad, QStringLiteral("Madrid")},
                  {RegFicha::Provincia, QStringLiteral("Madrid")},
                  {RegFicha::Telefono, QStringLiteral("+34 600 111 222")},
                  {RegFicha::Notas, QStringLiteral("Madre de Ana (3º A).\nLlamar por la tarde.")}});
}

// Joins each card's fields with " | " and the cards with newlines, so that a failed QVERIFY2
// prints what was actually read.
QString Mostrar(const QList<RegFicha> &fichas)
{
    QStringList l;
    for (const RegFicha &f : fichas)
        l << QStringList(f.campos.begin(), f.campos.end()).join(QStringLiteral(" | "));
    return l.join(QLatin1Char('\n'));
}

// Expected files are written with bare \n and turned into the \r\n the export writes. Text that
// already holds \r\n would come out as \r\r\n, so only bare \n is passed in.
QByteArray Crlf(const char *lineas)
{
    return QByteArray(lineas).replace("\n", "\r\n");
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows of the slot
// with the same name without the suffix.
class TstAgendaVCard : public QObject {
    Q_OBJECT

private slots:
    void exportarBytes();
    void exportarPlegado();
    void importar_data();
    void importar();
    void tarjetasSinDatos();
    void valoresIlegibles();
    void hostiles_data();
    void hostiles();
    void limites();
    void avanceYCancelar();
    void importarRecortes();
    void noEsVCard_data();
    void noEsVCard();
    void idaYVuelta_data();
    void idaYVuelta();
};

void TstAgendaVCard::exportarBytes()
{
    // Its fields hold the separators a vCard value must escape: semicolon, comma and backslash.
    // The name also has leading and trailing spaces, which the expected output shows trimmed.
    const RegFicha signos = Ficha({{RegFicha::Nombre, QStringLiteral("  Ana;María ")},
                                   {RegFicha::Apellidos, QStringLiteral("Gil, de la Vega")},
                                   {RegFicha::Piso, QStringLiteral("Ático")},
                                   {RegFicha::Notas, QStringLiteral("C:\\Datos\\n")}});
    // N is family;given, and FN is given then family. ADR puts street, number and floor, joined by
    // ", ", in the third component, then locality, province and postal code. A newline in the note
    // becomes \n, and ";", "," and "\" gain a backslash, as in Ana\;María.
    const QByteArray esperado = Crlf("BEGIN:VCARD\n"
                                     "VERSION:3.0\n"
                                     "N:Muñoz Peña;Íñigo;;;\n"
                                     "FN:Íñigo Muñoz Peña\n"
                                     "ADR;TYPE=HOME:;;Avenida de Castilla, 12, 3º B;Madrid;Madrid;28001;\n"
                                     "TEL;TYPE=HOME,VOICE:+34 600 111 222\n"
                                     "NOTE:Madre de Ana (3º A).\\nLlamar por la tarde.\n"
                                     "END:VCARD\n"
                                     "BEGIN:VCARD\n"
                                     "VERSION:3.0\n"
                                     "N:Gil\\, de la Vega;Ana\\;María;;;\n"
                                     "FN:Ana\\;María Gil\\, de la Vega\n"
                                     // No street or number: their places stay, the floor is third.
                                     "ADR;TYPE=HOME:;;, , Ático;;;;\n"
                                     "NOTE:C:\\\\Datos\\\\n\n"
                                     "END:VCARD\n");
    // Comparing as QString makes a failure show readable text instead of raw bytes.
    const QByteArray escrito = ExportarVCard({Nueva(), signos});
    QCOMPARE(QString::fromUtf8(escrito), QString::fromUtf8(esperado));
    // A card with nothing but a telephone still has its N and FN.
    QCOMPARE(ExportarVCard({Ficha({{RegFicha::Telefono, QStringLiteral("112")}})}),
             Crlf("BEGIN:VCARD\nVERSION:3.0\nN:;;;;\nFN:\nTEL;TYPE=HOME,VOICE:112\nEND:VCARD\n"));
}

void TstAgendaVCard::exportarPlegado()
{
    // Full notes of two-byte letters: every line at most 75 bytes, never cut inside a letter.
    RegFicha f;
    // Each U+00F1 takes two bytes in UTF-8, so the note alone is 500 bytes and must be folded over
    // several lines.
    f.Campo(RegFicha::Notas) = QString(250, QChar(0xF1));
    f.Campo(RegFicha::Calle) = QString(30, QLatin1Char('e'));
    const QByteArray vcf = ExportarVCard({f});
    QString desplegado;
    // The file ends with CR LF, so splitting on '\n' leaves an empty last piece, which the next
    // line checks.
    const QList<QByteArray> lineas = vcf.split('\n');
    QCOMPARE(lineas.last(), QByteArray());
    for (qsizetype i = 0; i + 1 < lineas.size(); ++i) {
        QByteArray l = lineas[i];
        QVERIFY(l.endsWith('\r'));
        l.chop(1);
        // The 75-byte limit is checked after the CR is removed, so the line ending is not counted.
        QVERIFY2(l.size() <= 75, l.constData());
        // Each line is whole UTF-8 on its own.
        QVERIFY(!QString::fromUtf8(l).contains(QChar::ReplacementCharacter));
        // A line starting with a space continues the previous one. Dropping that one space and
        // appending the rest undoes the fold. Any other line starts a new property.
        if (l.startsWith(' '))
            desplegado += QString::fromUtf8(l.mid(1));
        else
            desplegado += QLatin1Char('\n') + QString::fromUtf8(l);
    }
    // Once unfolded, the whole note is one NOTE line again, so no letter was lost or split at a
    // fold.
    QVERIFY(desplegado.contains(QStringLiteral("\nNOTE:") + QString(250, QChar(0xF1)) + QLatin1Char('\n')));
    // Reading the folded file back gives the same card, so the importer joins these folds too.
    QCOMPARE(ImportarVCard(vcf).fichas, QList<RegFicha>{f});
}

void TstAgendaVCard::importar_data()
{
    // vcf is the file's bytes and fichas the cards expected from it. quitados says whether letters
    // the agenda cannot hold were dropped.
    QTest::addColumn<QByteArray>("vcf");
    QTest::addColumn<QList<RegFicha>>("fichas");
    QTest::addColumn<bool>("quitados");

    // From N only the given and additional names are kept, and the prefix "Dr." is dropped. EMAIL,
    // the folded PHOTO and the X- properties are ignored. The grouped item1.TEL is the telephone
    // taken, not the later work number. In the ADR the escaped comma stays inside the street. The
    // extended part becomes the floor and the post box and country are dropped. The two NOTEs join
    // with a newline.
    QTest::newRow("varias con propiedades desconocidas")
        << Crlf("BEGIN:VCARD\nVERSION:3.0\nPRODID:-//Otro programa//ES\nN:García López;Luis;Alberto;Dr.;\n"
                "FN:Dr. Luis Alberto García López\nEMAIL;TYPE=INTERNET:luis@example.com\n"
                "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD\n /2wBDAAMCAgICAgMC\n"
                "item1.TEL;TYPE=CELL:+34 611 22 33 44\nitem1.X-ABLabel:móvil\nTEL;TYPE=WORK:91 000 00 00\n"
                "X-SOCIALPROFILE:https://example.com\nEND:VCARD\n"
                "\n"
                "BEGIN:VCARD\nVERSION:3.0\nN:Ruiz;Eva;;;\nADR;TYPE=WORK:Apdo. 7;Edificio B;Calle Mayor\\, "
                "5;Soria;Soria;42001;España\n"
                "NOTE:Primera\nNOTE:Segunda\nEND:VCARD\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("Luis Alberto")},
                                  {RegFicha::Apellidos, QStringLiteral("García López")},
                                  {RegFicha::Telefono, QStringLiteral("+34 611 22 33 44")}}),
                           Ficha({{RegFicha::Nombre, QStringLiteral("Eva")},
                                  {RegFicha::Apellidos, QStringLiteral("Ruiz")},
                                  {RegFicha::Calle, QStringLiteral("Calle Mayor, 5")},
                                  {RegFicha::Piso, QStringLiteral("Edificio B")},
                                  {RegFicha::Localidad, QStringLiteral("Soria")},
                                  {RegFicha::Provincia, QStringLiteral("Soria")},
                                  {RegFicha::CP, QStringLiteral("42001")},
                                  {RegFicha::Notas, QStringLiteral("Primera\nSegunda")}})}
        << false;
    // With no N, all of FN becomes the given name. A fold may start with more than one space or
    // with a tab, and only the first such character is removed. The unescaped commas in the street
    // part split it into street, number and floor, and the tel: scheme is stripped from the
    // number.
    QTest::newRow("sin N, en minúsculas y plegada")
        << Crlf("begin:vcard\nversion:4.0\nfn:Carmen\n  Sánchez\ntel;value=uri:tel:+34-600\n\t-000-000\n"
                "adr:;;Gran Vía, 28, 4º Izda.;Madrid;;28013;\nend:vcard\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("Carmen Sánchez")},
                                  {RegFicha::Calle, QStringLiteral("Gran Vía")},
                                  {RegFicha::Numero, QStringLiteral("28")},
                                  {RegFicha::Piso, QStringLiteral("4º Izda.")},
                                  {RegFicha::Localidad, QStringLiteral("Madrid")},
                                  {RegFicha::CP, QStringLiteral("28013")},
                                  {RegFicha::Telefono, QStringLiteral("+34-600-000-000")}})}
        << false;
    // The extended address is the floor where it fits and the street part gives none, and
    // follows the street otherwise; a telephone URI keeps its number and extension.
    QTest::newRow("versión 4.0: dirección ampliada y teléfono como URI")
        << Crlf("BEGIN:VCARD\nVERSION:4.0\nN:Gil;Ana;;;\nTEL;VALUE=uri;TYPE=\"voice,cell\":tel:+34-91-555-12-"
                "34\n"
                "ADR;TYPE=home:;3º B;Calle Mayor,5;Madrid;;28001;España\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nFN:Simon Perreault\nTEL;VALUE=uri:TEL:+1-418-656;ext=102\n"
                "ADR;LABEL=\"Suite D2-630\":;Suite D2-630;2875 Laurier;Quebec;QC;G1V 2M2;Canada\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nN:Ruiz;Eva;;;\nADR:;Bajo;Real,2,1º;Lugo;;;\nEND:VCARD\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("Ana")},
                                  {RegFicha::Apellidos, QStringLiteral("Gil")},
                                  {RegFicha::Calle, QStringLiteral("Calle Mayor")},
                                  {RegFicha::Numero, QStringLiteral("5")},
                                  {RegFicha::Piso, QStringLiteral("3º B")},
                                  {RegFicha::Localidad, QStringLiteral("Madrid")},
                                  {RegFicha::CP, QStringLiteral("28001")},
                                  {RegFicha::Telefono, QStringLiteral("+34-91-555-12-34")}}),
                           Ficha({{RegFicha::Nombre, QStringLiteral("Simon Perreault")},
                                  {RegFicha::Calle, QStringLiteral("2875 Laurier, Suite D2-630")},
                                  {RegFicha::Localidad, QStringLiteral("Quebec")},
                                  {RegFicha::Provincia, QStringLiteral("QC")},
                                  {RegFicha::CP, QStringLiteral("G1V 2M2")},
                                  {RegFicha::Telefono, QStringLiteral("+1-418-656 ext. 102")}}),
                           Ficha({{RegFicha::Nombre, QStringLiteral("Eva")},
                                  {RegFicha::Apellidos, QStringLiteral("Ruiz")},
                                  {RegFicha::Calle, QStringLiteral("Real, Bajo")},
                                  {RegFicha::Numero, QStringLiteral("2")},
                                  {RegFicha::Piso, QStringLiteral("1º")},
                                  {RegFicha::Localidad, QStringLiteral("Lugo")}})}
        << false;
    // Letters outside what the agenda holds are removed and quitados is set. The Cyrillic card
    // keeps only its telephone, "Zoë 李" loses its last letter and the space before it, and the
    // all-Chinese card gives no card at all.
    QTest::newRow("otros alfabetos")
        << Crlf("BEGIN:VCARD\nVERSION:3.0\nN:Петров;Иван;;;\nFN:Иван Петров\nTEL:+7 495 000\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nN:Müller;Zoë 李;;;\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nN:王;小明;;;\nEND:VCARD\n")
        << QList<RegFicha>{Ficha({{RegFicha::Telefono, QStringLiteral("+7 495 000")}}),
                           Ficha({{RegFicha::Nombre, QStringLiteral("Zoë")},
                                  {RegFicha::Apellidos, QStringLiteral("Müller")}})}
        << true;
    // Version 2.1 writes parameters without names, such as HOME and VOICE, and values in
    // quoted-printable. A trailing "=" joins the next line, and an encoded CR LF pair becomes one
    // newline in the note.
    QTest::newRow("versión 2.1 con quoted-printable")
        << Crlf("BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:N=C3=BA=C3=B1ez;Mar=C3=ADa;;;\n"
                "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:L=C3=ADnea uno=0D=0AL=C3=ADnea =\ndos\n"
                "TEL;HOME;VOICE:555\nEND:VCARD\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("María")},
                                  {RegFicha::Apellidos, QStringLiteral("Núñez")},
                                  {RegFicha::Telefono, QStringLiteral("555")},
                                  {RegFicha::Notas, QStringLiteral("Línea uno\nLínea dos")}})}
        << false;
    // Built without Crlf because it already has CR LF. The name bytes are not valid UTF-8, so the
    // value is read as Windows-1252 to give the accented names expected.
    QTest::newRow("en Windows-1252")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ib\xE1\xF1\x65z;Jos\xE9;;;\r\nEND:VCARD\r\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("José")},
                                  {RegFicha::Apellidos, QStringLiteral("Ibáñez")}})}
        << false;
    // The charset is decided for each value once its lines are joined: a fold inside a
    // letter, or one card of another program's file, leaves the other values as they are.
    QTest::newRow("plegada dentro de una letra")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Mu\xC3\r\n \xB1oz;Jos\xC3\r\n \xA9;;;\r\n"
                      "NOTE:Tel\xC3\xA9\x66ono de casa\r\nEND:VCARD\r\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("José")},
                                  {RegFicha::Apellidos, QStringLiteral("Muñoz")},
                                  {RegFicha::Notas, QStringLiteral("Teléfono de casa")}})}
        << false;
    // Three cards from different sources in one file. Each value is decoded on its own, so the
    // first card reads as UTF-8 and the second as Windows-1252. The third names WINDOWS-1252, and
    // that is obeyed even though its bytes are valid UTF-8, which gives the odd expected surname.
    QTest::newRow("dos exportaciones unidas: UTF-8 y Windows-1252")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Mu\xC3\xB1oz;Jos\xC3\xA9;;;\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Pe\xF1\x61;\xC1ngel;;;\r\nADR:;;Plaza;Le\xF3n;;;\r\n"
                      "END:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=WINDOWS-1252:Ib\xC3\xA1\xF1\x65z;;;;\r\nEND:"
                      "VCARD\r\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("José")},
                                  {RegFicha::Apellidos, QStringLiteral("Muñoz")}}),
                           Ficha({{RegFicha::Nombre, QStringLiteral("Ángel")},
                                  {RegFicha::Apellidos, QStringLiteral("Peña")},
                                  {RegFicha::Calle, QStringLiteral("Plaza")},
                                  {RegFicha::Localidad, QStringLiteral("León")}}),
                           // The charset it names is kept, even where UTF-8 would read.
                           Ficha({{RegFicha::Apellidos, QStringLiteral("IbÃ¡ñez")}})}
        << false;
    // The encoder writes a byte order mark before UTF-16LE text. The importer must recognise the
    // encoding from it, and here even a card with no VERSION line is read.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("en UTF-16")
        << QByteArray(utf16.encode(QStringLiteral("BEGIN:VCARD\r\nN:Peña;Olga;;;\r\nEND:VCARD\r\n")))
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("Olga")},
                                  {RegFicha::Apellidos, QStringLiteral("Peña")}})}
        << false;
    // An embedded card (AGENT of version 2.1) is part of its card, not one of its own; a card
    // with nothing the agenda keeps gives none; a file cut short still gives its last card.
    QTest::newRow("anidada, vacía y sin final")
        << Crlf("BEGIN:VCARD\nVERSION:2.1\nN:Uno;;;;\nAGENT:\nBEGIN:VCARD\nN:Agente;;;;\nEND:VCARD\nTEL:1\n"
                "END:VCARD\nBEGIN:VCARD\nVERSION:3.0\nEMAIL:x@example.com\nEND:VCARD\n"
                "BEGIN:VCARD\nN:Tres;;;;")
        << QList<RegFicha>{Ficha({{RegFicha::Apellidos, QStringLiteral("Uno")}, {RegFicha::Telefono, QStringLiteral("1")}}),
                           Ficha({{RegFicha::Apellidos, QStringLiteral("Tres")}})}
        << false;
    // N is a one-line field, so an escaped newline or a tab inside it becomes a single space.
    QTest::newRow("saltos en campos de una línea")
        << Crlf("BEGIN:VCARD\nN:Vega\\nAlta;Rosa\tMar;;;\nEND:VCARD\n")
        << QList<RegFicha>{Ficha({{RegFicha::Nombre, QStringLiteral("Rosa Mar")},
                                  {RegFicha::Apellidos, QStringLiteral("Vega Alta")}})}
        << false;
}

void TstAgendaVCard::importar()
{
    QFETCH(QByteArray, vcf);
    QFETCH(QList<RegFicha>, fichas);
    QFETCH(bool, quitados);
    // The file should have no field cut to its width and no unreadable card; both are checked
    // below.
    const ImportacionVCard r = ImportarVCard(vcf);
    QVERIFY(r.esVCard);
    QVERIFY2(r.fichas == fichas, qPrintable(Mostrar(r.fichas)));
    QCOMPARE(r.caracteresQuitados, quitados);
    QCOMPARE(r.recortadas, QList<int>());
    QCOMPARE(r.ilegibles, 0);
    // What was read, written by the export and read again, stays where it landed.
    QVERIFY(ImportarVCard(ExportarVCard(r.fichas)).fichas == r.fichas);
}

// A card in letters the agenda cannot hold, or with nothing it keeps, is left out and counted,
// so the user can be told.
void TstAgendaVCard::tarjetasSinDatos()
{
    // The first card becomes empty once its Cyrillic letters are removed, and the second has only
    // an e-mail, which the agenda does not keep. Neither gives a card; both are counted in
    // sinDatos.
    const ImportacionVCard r = ImportarVCard(QStringLiteral(
        "BEGIN:VCARD\r\nN:Петров;Иван;;;\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nEMAIL:x@example.com\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nN:Ruiz;Ana;;;\r\nEND:VCARD\r\n").toUtf8());
    QCOMPARE(r.fichas.size(), 1);
    QCOMPARE(r.sinDatos, 2);
    // Letters dropped from a card that was itself left out still set caracteresQuitados.
    QVERIFY(r.caracteresQuitados);
}

// Bytes that are neither UTF-8 nor Windows-1252 (the five the code page leaves undefined),
// or not what the charset a value names allows, are left out and their cards counted.
void TstAgendaVCard::valoresIlegibles()
{
    // Unreadable bytes are removed from a value and the rest kept, so the first card keeps "Peña"
    // and "600". The third declares UTF-8, but its bytes are not valid UTF-8, so those bytes go
    // and "Ibez" is left. The fourth has N, so its damaged FN is not used and not counted.
    const ImportacionVCard r =
        ImportarVCard(QByteArray("BEGIN:VCARD\r\nN:Pe\x81\xF1\x61;Ana;;;\r\nTEL:600\x9D\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nN:Gil;Eva;;;\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nN;CHARSET=UTF-8:Ib\xE1\xF1\x65z;Luis;;;\r\nEND:VCARD\r\n"
                                 // Only where FN stands for the name does its damage count.
                                 "BEGIN:VCARD\r\nN:Sanz;Rosa;;;\r\nFN:Rosa \x8F\xFFSanz\r\nEND:VCARD\r\n"));
    QCOMPARE(r.fichas.size(), 4);
    // Only the first and third cards count; a card is counted once however many of its values were
    // damaged.
    QCOMPARE(r.ilegibles, 2);
    QCOMPARE(r.fichas[0].Campo(RegFicha::Apellidos), QStringLiteral("Peña"));
    QCOMPARE(r.fichas[0].Campo(RegFicha::Telefono), QStringLiteral("600"));
    QCOMPARE(r.fichas[2].Campo(RegFicha::Apellidos), QStringLiteral("Ibez"));
    // Bytes removed as unreadable are reported through ilegibles, not caracteresQuitados.
    QVERIFY(!r.caracteresQuitados);
}

// Shapes that once took time growing with the square of their length, or memory with the
// number of their pieces: each is read whole, in bounded time, and the card after it is kept
// (but for the cards nested in a card, which are part of it).
void TstAgendaVCard::hostiles_data()
{
    // datos is the whole file and fichas the number of cards expected from it.
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<int>("fichas");
    // A plain card follows each hostile shape, to show the reader recovers and keeps reading after
    // it.
    const QByteArray despues = "BEGIN:VCARD\r\nN:Gil;Ana;;;\r\nEND:VCARD\r\n";
    // A property name continued over about 113,000 folded lines of 73 bytes each, never reaching a
    // colon. Its card gives nothing, so only the card after it remains.
    QByteArray plegada = "BEGIN:VCARD\r\nNOTE";
    for (int i = 0; i < 8 * 1024 * 1024 / 74; ++i)
        plegada += "\r\n " + QByteArray(73, 'x');
    QTest::newRow("línea plegada de 8 MB sin dos puntos") << plegada + "\r\nEND:VCARD\r\n" + despues << 1;
    // Over a million ";X" parameters on N before the colon. The card is still read, so both cards
    // come back.
    QByteArray cabeza = "BEGIN:VCARD\r\nN";
    for (int i = 0; i < 1024 * 1024; ++i)
        cabeza += ";X";
    QTest::newRow("un millón de parámetros") << cabeza + ":Ruiz;Eva;;;\r\nEND:VCARD\r\n" + despues << 2;
    // replace works left to right on pairs that do not overlap, turning 1 MiB of commas into
    // ",a,a,…" with about half a million comma-separated pieces. These fill the name parts and the
    // address, where commas split the street part.
    const QByteArray comas = QByteArray(1024 * 1024, ',').replace(",,", ",a");
    QTest::newRow("medio millón de nombres y de pisos")
        << "BEGIN:VCARD\r\nN:" + comas + ";" + comas + ";;;\r\nADR:;" + comas + ";a,b" + comas + ";" + comas +
               "\r\nEND:VCARD\r\n" + despues
        << 2;
    QByteArray notas = "BEGIN:VCARD\r\nN:Gil;Eva;;;\r\n";
    for (int i = 0; i < 500000; ++i)
        notas += "NOTE:nota\r\n";
    QTest::newRow("medio millón de notas") << notas + "END:VCARD\r\n" + despues << 2;
    // A million BEGIN lines and no END. The final card sits nested inside them, so it is part of
    // an unclosed card and no card is returned.
    QTest::newRow("un millón de tarjetas anidadas")
        << QByteArray("BEGIN:VCARD\r\n").repeated(1000000) + despues << 0;
}

void TstAgendaVCard::hostiles()
{
    QFETCH(QByteArray, datos);
    QFETCH(int, fichas);
    QElapsedTimer reloj;
    reloj.start();
    const ImportacionVCard r = ImportarVCard(datos);
    const qint64 ms = reloj.elapsed();
    QCOMPARE(r.fichas.size(), fichas);
    // Every imported field must already fit its width, so converting to bytes cuts nothing more,
    // even from the huge inputs.
    for (const RegFicha &f : r.fichas) {
        bool recortada = false;
        f.ABytes(&recortada);
        QVERIFY(!recortada);
    }
    // Linear reading takes a fraction of this, even under the sanitizers on a busy machine; the
    // square of these lengths, many minutes.
    QVERIFY2(ms < 10000, qPrintable(QString::number(ms)));
}

// Past 64 MiB nothing is read; past the cards that may be added, none is given.
void TstAgendaVCard::limites()
{
    const QByteArray tres = QByteArray("BEGIN:VCARD\r\nN:Gil;Ana;;;\r\nEND:VCARD\r\n").repeated(3);
    // A limit equal to the number of cards with data is accepted.
    ImportacionVCard r = ImportarVCard(tres, 3);
    QCOMPARE(r.fichas.size(), 3);
    QVERIFY(!r.demasiadas);
    // Going over the limit refuses the whole file; it does not return the first cards up to the
    // limit.
    r = ImportarVCard(tres + "BEGIN:VCARD\r\nEMAIL:x@example.com\r\nEND:VCARD\r\n", 2);
    QVERIFY(r.demasiadas);
    QVERIFY(r.fichas.isEmpty());
    // Cards without anything to keep do not count toward the limit.
    r = ImportarVCard("BEGIN:VCARD\r\nEMAIL:x@example.com\r\nEND:VCARD\r\n" + tres, 3);
    QCOMPARE(r.fichas.size(), 3);
    QCOMPARE(r.sinDatos, 1);

    QByteArray grande = tres;
    // Padding with spaces to exactly MaxBytesVCard is still accepted; the next byte added makes
    // the file too big, and then nothing is returned.
    grande.resize(MaxBytesVCard, ' ');
    QVERIFY(!ImportarVCard(grande).demasiadoGrande);
    grande += ' ';
    r = ImportarVCard(grande);
    QVERIFY(r.demasiadoGrande);
    QVERIFY(r.fichas.isEmpty());
}

// Progress is told as the bytes are read; a stop gives nothing.
void TstAgendaVCard::avanceYCancelar()
{
    // 5000 cards with a 200-byte note each make a file of about a megabyte, big enough to produce
    // many progress calls.
    const QByteArray datos =
        QByteArray("BEGIN:VCARD\r\nN:Gil;Ana;;;\r\nNOTE:" + QByteArray(200, 'n') + "\r\nEND:VCARD\r\n")
            .repeated(5000);
    QList<qsizetype> avisos;
    // The callback receives the number of bytes read so far; returning true lets the import
    // continue.
    ImportacionVCard r = ImportarVCard(datos, MaxFichasAgenda, [&](qsizetype leidos) {
        avisos.append(leidos);
        return true;
    });
    QCOMPARE(r.fichas.size(), 5000);
    QVERIFY(!r.cancelada);
    // The checks ask for at least 10 calls, counts that never go down, and no count past the
    // file's size.
    QVERIFY(avisos.size() >= 10);
    QVERIFY(std::is_sorted(avisos.begin(), avisos.end()));
    QVERIFY(avisos.last() <= datos.size());

    int llamadas = 0;
    // ++llamadas < 3 is true on the first two calls and false on the third, so the import stops at
    // the third call.
    r = ImportarVCard(datos, MaxFichasAgenda, [&](qsizetype) { return ++llamadas < 3; });
    QCOMPARE(llamadas, 3);
    QVERIFY(r.cancelada);
    // A cancelled import discards the cards it had already read.
    QVERIFY(r.fichas.isEmpty());
    QVERIFY(r.recortadas.isEmpty());
}

void TstAgendaVCard::importarRecortes()
{
    // This name is longer than 30 characters. With FN only, it becomes a given name cut to 30
    // characters and trimmed.
    const QString largo = QStringLiteral("Bartolomé Esteban Murillo de la Santísima Trinidad");
    // The second card is cut only for its name; its six-digit postal code is kept whole. The third
    // card's telephone is cut to its first 20 characters.
    const QByteArray vcf = ("BEGIN:VCARD\r\nN:Corto;Ana;;;\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nFN:" + largo.toUtf8() +
                            "\r\nADR:;;Plaza;Sevilla;;410015;\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nN:;Eva;;;\r\nTEL:+34 (91) 123 45 67 ext. 89\r\nEND:VCARD\r\n");
    const ImportacionVCard r = ImportarVCard(vcf);
    QCOMPARE(r.fichas.size(), 3);
    // Which cards lost something, counted from 1 among those read.
    QCOMPARE(r.recortadas, (QList<int>{2, 3}));
    QCOMPARE(r.fichas[1].Campo(RegFicha::Nombre), largo.left(30).trimmed());
    QCOMPARE(r.fichas[1].Campo(RegFicha::CP), QStringLiteral("410015"));
    QCOMPARE(r.fichas[2].Campo(RegFicha::Telefono), QStringLiteral("+34 (91) 123 45 67 e"));
    // What the import cut already fits, so converting to bytes cuts nothing further.
    for (const RegFicha &f : r.fichas) {
        bool recortada = false;
        f.ABytes(&recortada);
        QVERIFY(!recortada);
    }
}

void TstAgendaVCard::noEsVCard_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::newRow("vacío") << QByteArray();
    QTest::newRow("texto") << QByteArray("Nombre;Apellidos;Teléfono\r\nAna;Gil;600\r\n");
    // The length is given because the literal contains NUL bytes; without it the array would end
    // at the first one.
    QTest::newRow("binario") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // An END and properties without any BEGIN are not taken as a vCard.
    QTest::newRow("solo el final") << QByteArray("N:Gil;Ana;;;\r\nEND:VCARD\r\n");
}

void TstAgendaVCard::noEsVCard()
{
    QFETCH(QByteArray, datos);
    const ImportacionVCard r = ImportarVCard(datos);
    QVERIFY(!r.esVCard);
    QVERIFY(r.fichas.isEmpty());
}

void TstAgendaVCard::idaYVuelta_data()
{
    QTest::addColumn<QList<RegFicha>>("fichas");

    // Every separator the format escapes appears in every field. The telephone and note also hold
    // backslashes followed by letters that could be mistaken for escapes.
    QTest::newRow("comas, puntos y comas, saltos y tildes")
        << QList<RegFicha>{Nueva(),
                           Ficha({{RegFicha::Nombre, QStringLiteral("José;Luis")},
                                  {RegFicha::Apellidos, QStringLiteral("Ortiz, hijo")},
                                  {RegFicha::Calle, QStringLiteral("Plaza Mayor, s/n; bajo")},
                                  {RegFicha::Numero, QStringLiteral("1,5")},
                                  {RegFicha::Piso, QStringLiteral("2º;D, int.")},
                                  {RegFicha::CP, QStringLiteral("09001")},
                                  {RegFicha::Localidad, QStringLiteral("Burgos; capital")},
                                  {RegFicha::Provincia, QStringLiteral("Burgos, Castilla")},
                                  {RegFicha::Telefono, QStringLiteral("947\\000;111")},
                                  {RegFicha::Notas, QStringLiteral("Uno, dos; tres\n\nCuatro \\n cinco\nÀÉÎÕÜ çñ ¿¡ € œ Ÿ")}})};
    // Three cards with every field filled to its full width (RegFicha::Anchos). The sign is
    // shifted by k, so the same field holds a different sign in each card. A full field must come
    // back without being cut.
    QList<RegFicha> llenas;
    for (int k = 0; k < 3; ++k) {
        RegFicha f;
        for (int i = 0; i < RegFicha::NumCampos; ++i)
            f.Campo(i) = QString(RegFicha::Anchos[size_t(i)], QStringLiteral("á,;\\").at((i + k) % 4));
        llenas << f;
    }
    QTest::newRow("campos llenos de signos") << llenas;
    // Only a telephone given as a URI loses its scheme.
    QTest::newRow("teléfono que empieza por tel:")
        << QList<RegFicha>{Ficha({{RegFicha::Telefono, QStringLiteral("tel:600 11 22 33")}}),
                           Ficha({{RegFicha::Telefono, QStringLiteral("TEL:tel:1")}})};
    // An address with no street must keep its empty places on export, so the number, floor or
    // locality returns to its own field.
    QTest::newRow("solo la dirección sin calle")
        << QList<RegFicha>{Ficha({{RegFicha::Numero, QStringLiteral("7")}}),
                           Ficha({{RegFicha::Piso, QStringLiteral("bajo")}}),
                           Ficha({{RegFicha::Localidad, QStringLiteral("Teruel")}})};
}

void TstAgendaVCard::idaYVuelta()
{
    QFETCH(QList<RegFicha>, fichas);
    const ImportacionVCard r = ImportarVCard(ExportarVCard(fichas));
    QVERIFY2(r.fichas == fichas, qPrintable(Mostrar(r.fichas) + QStringLiteral("\n---\n") + Mostrar(fichas)));
    // The round trip must cut no field and drop no letter.
    QVERIFY(r.recortadas.isEmpty());
    QVERIFY(!r.caracteresQuitados);
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstAgendaVCard)
#include "tst_agenda_vcard.moc"
