// The agenda file byte for byte: the card's fields at their offsets and widths, a card saved
// in place touching nothing else, appends, deletion as one rewrite, a partial last card left
// alone, file names in any letters, and the search of the cards.
#include "archivoagenda.h"
#include "carpetaprueba.h"
#include "errores.h"
#include "limitearchivo.h"
#include "regficha.h"
#include "regpregunta.h"
#include "win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

constexpr int kLong = RegFicha::LongFicha;
const QString kAgenda = QStringLiteral("MiBase.Bbb");

QByteArray Relleno(const QByteArray &texto, int ancho)
{
    return texto + QByteArray(ancho - texto.size(), ' ');
}

// Card k of a made-up agenda, written out field by field: every field says which card it is.
QByteArray Ficha(int k)
{
    const QByteArray n = QByteArray::number(k);
    return Relleno("Nombre" + n, 30) + Relleno("Apellidos" + n, 30) + Relleno("Calle" + n, 30) +
           Relleno(n.right(4), 4) + Relleno("P" + n, 10) + Relleno("CP" + n, 7) + Relleno("Loc" + n, 30) +
           Relleno("Prov" + n, 30) + Relleno("Tel" + n, 20) + Relleno("Notas " + n + "\r\nsegunda", 500);
}

QByteArray Agenda(int fichas)
{
    QByteArray a;
    for (int k = 1; k <= fichas; ++k)
        a += Ficha(k);
    return a;
}

RegFicha Nueva()
{
    RegFicha f;
    f.Campo(RegFicha::Nombre) = QStringLiteral("Íñigo");
    f.Campo(RegFicha::Apellidos) = QStringLiteral("Muñoz Peña");
    f.Campo(RegFicha::Calle) = QStringLiteral("Avenida de Castilla");
    f.Campo(RegFicha::Numero) = QStringLiteral("12");
    f.Campo(RegFicha::Piso) = QStringLiteral("3º B");
    f.Campo(RegFicha::CP) = QStringLiteral("28001");
    f.Campo(RegFicha::Localidad) = QStringLiteral("Madrid");
    f.Campo(RegFicha::Provincia) = QStringLiteral("Madrid");
    f.Campo(RegFicha::Telefono) = QStringLiteral("+34 600 111 222");
    f.Campo(RegFicha::Notas) = QStringLiteral("Madre de Ana (3º A).\nLlamar por la tarde.");
    return f;
}

// Nueva() as the file must hold it.
const QByteArray kNueva = Relleno("\xCD\xF1igo", 30) + Relleno("Mu\xF1oz Pe\xF1" "a", 30) +
                          Relleno("Avenida de Castilla", 30) + Relleno("12", 4) + Relleno("3\xBA B", 10) +
                          Relleno("28001", 7) + Relleno("Madrid", 30) + Relleno("Madrid", 30) +
                          Relleno("+34 600 111 222", 20) +
                          Relleno("Madre de Ana (3\xBA A).\r\nLlamar por la tarde.", 500);

// A pending card as the save writes it: mark, the agenda's length, the card's number (little
// endian), the card and an FNV-1a sum of all that.
QByteArray Pendiente(qint64 longitud, int k, const QByteArray &ficha)
{
    QByteArray b("SABFICHA");
    for (int i = 0; i < 8; ++i)
        b += char((quint64(longitud) >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i)
        b += char((quint32(k) >> (8 * i)) & 0xFF);
    b += ficha;
    quint64 h = 14695981039346656037ULL;
    for (char c : std::as_const(b)) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    for (int i = 0; i < 8; ++i)
        b += char((h >> (8 * i)) & 0xFF);
    return b;
}


} // namespace

class TstAgendaArchivo : public QObject, private CarpetaPrueba {
    Q_OBJECT

private slots:
    void init() { QVERIFY(NuevaCarpeta()); }
    void enlaceFuera();

    void bytesDeLaFicha();
    void camposLlenosYCortados_data();
    void camposLlenosYCortados();
    void leerLaFicha();
    void fichaCambiada_data();
    void fichaCambiada();
    void textoParaCopiar_data();
    void textoParaCopiar();

    void contar_data();
    void contar();
    void crear();
    void temporalDelPrograma();
    void fichaPendiente_data();
    void fichaPendiente();
    void guardarEnSuSitio_data();
    void guardarEnSuSitio();
    void guardarSinPendiente_data();
    void guardarSinPendiente();
    void guardarFuera_data();
    void guardarFuera();
    void otrasLetras();
    void anadir_data();
    void anadir();
    void anadirSinSitio();
    void anadirVarias();
    void anadirVariasSinSitio();
    void borrar_data();
    void borrar();
    void borrarUltimaFicha();
    void borrarSinSitio();
    void sinArchivo();

    void buscar_data();
    void buscar();
    void buscarComoElTexto();
};

void TstAgendaArchivo::bytesDeLaFicha()
{
    bool recortada = false;
    const QByteArray b = Nueva().ABytes(&recortada);
    QCOMPARE(b.size(), kLong);
    QCOMPARE(b, kNueva);
    QVERIFY(!recortada);
    // Each field where the card's layout puts it.
    for (int i = 0; i < RegFicha::NumCampos; ++i)
        QCOMPARE(RegFicha::Posiciones[size_t(i)] + RegFicha::Anchos[size_t(i)],
                 i + 1 < RegFicha::NumCampos ? RegFicha::Posiciones[size_t(i) + 1] : kLong);
    QCOMPARE(RegFicha().ABytes(), QByteArray(kLong, ' '));
}

void TstAgendaArchivo::camposLlenosYCortados_data()
{
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("guardado");
    QTest::addColumn<bool>("recortada");

    QTest::newRow("nombre lleno") << int(RegFicha::Nombre) << QString(30, QLatin1Char('x')) << QByteArray(30, 'x')
                                  << false;
    QTest::newRow("nombre largo") << int(RegFicha::Nombre) << QStringLiteral("María de los Ángeles Fernández Ruiz")
                                  << QByteArray("Mar\xED" "a de los \xC1ngeles Fern\xE1ndez") << true;
    QTest::newRow("número de cinco") << int(RegFicha::Numero) << QStringLiteral("12345") << QByteArray("1234") << true;
    QTest::newRow("teléfono lleno") << int(RegFicha::Telefono) << QStringLiteral("(+34) 91 555 12 34 5")
                                    << QByteArray("(+34) 91 555 12 34 5") << false;
    // A line break takes two bytes: 498 letters and one break fill the notes.
    QTest::newRow("notas llenas con salto")
        << int(RegFicha::Notas) << QString(249, QLatin1Char('a')) + QLatin1Char('\n') + QString(249, QLatin1Char('b'))
        << QByteArray(249, 'a') + "\r\n" + QByteArray(249, 'b') << false;
    // A break that does not fit whole is left out, never half of it.
    QTest::newRow("salto en el borde") << int(RegFicha::Notas) << QString(499, QLatin1Char('a')) + QStringLiteral("\nb")
                                       << QByteArray(499, 'a') << true;
}

void TstAgendaArchivo::camposLlenosYCortados()
{
    QFETCH(int, campo);
    QFETCH(QString, texto);
    QFETCH(QByteArray, guardado);
    QFETCH(bool, recortada);
    RegFicha f;
    f.Campo(campo) = texto;
    bool cortada = false;
    const QByteArray b = f.ABytes(&cortada);
    QCOMPARE(b.size(), kLong);
    const int ancho = RegFicha::Anchos[size_t(campo)];
    QCOMPARE(b.mid(RegFicha::Posiciones[size_t(campo)], ancho), Relleno(guardado, ancho));
    // Nothing spills into the neighbours.
    QCOMPARE(b.left(RegFicha::Posiciones[size_t(campo)]), QByteArray(RegFicha::Posiciones[size_t(campo)], ' '));
    QCOMPARE(b.mid(RegFicha::Posiciones[size_t(campo)] + ancho),
             QByteArray(kLong - RegFicha::Posiciones[size_t(campo)] - ancho, ' '));
    QCOMPARE(cortada, recortada);
    QCOMPARE(LongitudEnFicha(campo, CortarAlAncho(campo, texto)) <= ancho, true);
}

void TstAgendaArchivo::leerLaFicha()
{
    const RegFicha f = RegFicha::DesdeBytes(kNueva);
    // The padding stays until the window trims it.
    QCOMPARE(f.Campo(RegFicha::Nombre), QStringLiteral("Íñigo") + QString(25, QLatin1Char(' ')));
    QCOMPARE(f.SinBlancos(), Nueva());
    // Bytes that are no card of this program still read back as they were written.
    QByteArray raro = QByteArray(kLong, ' ');
    raro.replace(0, 5, "a\r\nb\x81");
    raro.replace(191, 5, "x\ry\rz");
    const RegFicha r = RegFicha::DesdeBytes(raro);
    QCOMPARE(r.Campo(RegFicha::Nombre).left(5), QStringLiteral("a\r\nb\u0081"));
    QCOMPARE(r.ABytes().left(191), raro.left(191));
    // A lone CR in the notes shows as the break it looks like.
    QCOMPARE(RecortarBlancos(r.Campo(RegFicha::Notas)), QStringLiteral("x\ny\nz"));
    // A short card reads blank-padded.
    QCOMPARE(RegFicha::DesdeBytes(QByteArray("Ana")).SinBlancos().Campo(RegFicha::Nombre), QStringLiteral("Ana"));
}

void TstAgendaArchivo::fichaCambiada_data()
{
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<bool>("cambiada");

    QTest::newRow("igual") << int(RegFicha::Localidad) << QStringLiteral("Madrid") << false;
    QTest::newRow("blancos a los lados") << int(RegFicha::Localidad) << QStringLiteral("  Madrid ") << false;
    // A correction of letter case alone is kept, not dropped.
    QTest::newRow("solo mayúsculas") << int(RegFicha::Localidad) << QStringLiteral("MADRID") << true;
    QTest::newRow("tilde") << int(RegFicha::Nombre) << QStringLiteral("Iñigo") << true;
    QTest::newRow("blanco dentro") << int(RegFicha::Piso) << QStringLiteral("3º  B") << true;
    QTest::newRow("otra línea en notas")
        << int(RegFicha::Notas) << QStringLiteral("Madre de Ana (3º A).\nLlamar por la tarde.\n") << true;
    QTest::newRow("vacío") << int(RegFicha::Telefono) << QString() << true;
}

void TstAgendaArchivo::fichaCambiada()
{
    QFETCH(int, campo);
    QFETCH(QString, pantalla);
    QFETCH(bool, cambiada);
    const RegFicha guardada = RegFicha::DesdeBytes(kNueva);
    RegFicha p = Nueva();
    p.Campo(campo) = pantalla;
    QCOMPARE(FichaCambiada(guardada, p), cambiada);
}

void TstAgendaArchivo::textoParaCopiar_data()
{
    QTest::addColumn<RegFicha>("ficha");
    QTest::addColumn<QString>("texto");

    RegFicha nt;
    nt.Campo(RegFicha::Nombre) = QStringLiteral("Nuria");
    nt.Campo(RegFicha::Telefono) = QStringLiteral(" 600 ");
    // Only a name and a telephone: the separators of the empty parts stay.
    QTest::newRow("nombre y teléfono") << nt << QStringLiteral("Nuria \r\n  - \r\n \r\n\r\n600\r\n");
    QTest::newRow("completa") << Nueva()
                              << QStringLiteral("Íñigo Muñoz Peña\r\nAvenida de Castilla 12 - 3º B\r\n28001 Madrid\r\n"
                                                "Madrid\r\n+34 600 111 222\r\nMadre de Ana (3º A).\r\nLlamar por la tarde.");
}

void TstAgendaArchivo::textoParaCopiar()
{
    QFETCH(RegFicha, ficha);
    QFETCH(QString, texto);
    QCOMPARE(TextoParaCopiar(ficha), texto);
}

void TstAgendaArchivo::contar_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<int>("fichas");

    QTest::newRow("vacío") << QByteArray() << 0;
    QTest::newRow("media ficha") << Ficha(1).left(300) << 0;
    QTest::newRow("una") << Ficha(1) << 1;
    QTest::newRow("tres y un resto") << Agenda(3) + Ficha(4).left(690) << 3;
}

void TstAgendaArchivo::contar()
{
    QFETCH(QByteArray, contenido);
    QFETCH(int, fichas);
    QVERIFY(Escribir(kAgenda, contenido));
    int error = -1;
    QCOMPARE(ContarFichas(dir_, &error), std::optional<int>(fichas));
    QCOMPARE(error, 0);
    // No card beyond the whole ones, the partial one included.
    QCOMPARE(LeerFicha(dir_, fichas + 1, &error), std::nullopt);
    QCOMPARE(error, ErrorArchivo::FinDeArchivo);
    if (fichas > 0)
        QCOMPARE(LeerFicha(dir_, fichas, &error)->ABytes(), Ficha(fichas));
}

void TstAgendaArchivo::crear()
{
    QVERIFY(!ExisteAgenda(dir_));
    QCOMPARE(CrearAgenda(dir_), 0);
    QCOMPARE(Contenido(kAgenda), QByteArray(kLong, ' '));
    QCOMPARE(Entradas(), QStringList{kAgenda});
    // An agenda that is there, in any letters, is never replaced.
    QVERIFY(QFile::rename(Ruta(kAgenda), Ruta(QStringLiteral("MIBASE.BBB"))));
    QVERIFY(Escribir(QStringLiteral("MIBASE.BBB"), Agenda(2)));
    QCOMPARE(CrearAgenda(dir_), ErrorArchivo::YaExiste);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("MIBASE.BBB")});
    QCOMPARE(Contenido(QStringLiteral("MIBASE.BBB")), Agenda(2));
}

void TstAgendaArchivo::temporalDelPrograma()
{
    QVERIFY(Escribir(kAgenda, Agenda(2)));
    QVERIFY(Escribir(QStringLiteral("temporal.Bbb"), Agenda(5)));
    QVERIFY(Escribir(QStringLiteral("TEMPORAL.BBB"), Agenda(1)));
    QCOMPARE(QuitarTemporalAgenda(dir_), 0);
    QCOMPARE(Entradas(), QStringList{kAgenda});
    QCOMPARE(Contenido(kAgenda), Agenda(2));
    // Nothing to remove is no failure.
    QCOMPARE(QuitarTemporalAgenda(dir_), 0);
}

// A save killed inside its one write leaves card 2 torn across a page; the pending card
// finishes it. A pending card that is itself damaged or stale changes nothing.
void TstAgendaArchivo::fichaPendiente_data()
{
    QTest::addColumn<QByteArray>("agenda");
    QTest::addColumn<QByteArray>("pendiente");
    QTest::addColumn<QByteArray>("queda");

    const QByteArray rota = Ficha(1) + kNueva.left(300) + Ficha(2).mid(300) + Ficha(3);
    const QByteArray buena = Pendiente(3 * kLong, 2, kNueva);
    QByteArray mala = buena;
    mala[40] = char(mala[40] ^ 1);
    QTest::newRow("rota en dos") << rota << buena << Ficha(1) + kNueva + Ficha(3);
    QTest::newRow("suma que no cuadra") << rota << mala << rota;
    QTest::newRow("cortada") << rota << buena.left(500) << rota;
    QTest::newRow("vacía") << rota << QByteArray() << rota;
    QTest::newRow("de otra longitud") << rota + Ficha(4) << buena << rota + Ficha(4);
    QTest::newRow("fuera de la agenda") << rota << Pendiente(3 * kLong, 4, kNueva) << rota;
    QTest::newRow("con resto") << rota + "xyz" << Pendiente(3 * kLong + 3, 2, kNueva)
                               << Ficha(1) + kNueva + Ficha(3) + "xyz";
    QTest::newRow("ya escrita") << Agenda(3) << Pendiente(3 * kLong, 3, Ficha(3)) << Agenda(3);
}

void TstAgendaArchivo::fichaPendiente()
{
    QFETCH(QByteArray, agenda);
    QFETCH(QByteArray, pendiente);
    QFETCH(QByteArray, queda);
    QVERIFY(Escribir(kAgenda, agenda));
    QVERIFY(Escribir(NombrePendienteAgenda(), pendiente));
    QCOMPARE(RepararAgenda(dir_), 0);
    QCOMPARE(Contenido(kAgenda), queda);
    QCOMPARE(Entradas(), QStringList{kAgenda});
    QCOMPARE(RepararAgenda(dir_), 0);

    // Every change of the agenda repairs first: a deletion shifts cards, and a pending card
    // kept past it would land on the wrong one.
    QVERIFY(Escribir(NombrePendienteAgenda(), Pendiente(agenda.size(), 2, kNueva)));
    bool ultima = false;
    QCOMPARE(BorrarFicha(dir_, 1, &ultima), 0);
    QCOMPARE(Entradas(), QStringList{kAgenda});
    QCOMPARE(Contenido(kAgenda).left(kLong), kNueva);
}

void TstAgendaArchivo::guardarEnSuSitio_data()
{
    QTest::addColumn<int>("fichas");
    QTest::addColumn<int>("resto");
    QTest::addColumn<int>("k");

    QTest::newRow("la única") << 1 << 0 << 1;
    QTest::newRow("la primera de cinco") << 5 << 0 << 1;
    QTest::newRow("la del medio") << 5 << 0 << 3;
    QTest::newRow("la última") << 5 << 0 << 5;
    // The partial card after the last one is no card and keeps its bytes.
    QTest::newRow("la última, con resto") << 5 << 400 << 5;
    QTest::newRow("con resto de 690") << 2 << 690 << 1;
}

void TstAgendaArchivo::guardarEnSuSitio()
{
    QFETCH(int, fichas);
    QFETCH(int, resto);
    QFETCH(int, k);
    const QByteArray original = Agenda(fichas) + QByteArray(resto, 'z');
    QVERIFY(Escribir(kAgenda, original));
    bool recortada = true;
    QCOMPARE(GuardarFicha(dir_, k, Nueva(), &recortada), 0);
    QVERIFY(!recortada);
    QByteArray esperado = original;
    esperado.replace(qsizetype(k - 1) * kLong, kLong, kNueva);
    QCOMPARE(Contenido(kAgenda), esperado);
    QCOMPARE(Entradas(), QStringList{kAgenda});
}

// Where the pending card cannot be written but the agenda can, the card is saved in place.
void TstAgendaArchivo::guardarSinPendiente_data()
{
    QTest::addColumn<bool>("soloLectura");
    QTest::newRow("carpeta de solo lectura") << true;
    // Room for card 1 in place, not for the pending card's 759 bytes.
    QTest::newRow("disco lleno") << false;
}

void TstAgendaArchivo::guardarSinPendiente()
{
    QFETCH(bool, soloLectura);
    QVERIFY(Escribir(kAgenda, Agenda(3)));
    const auto guardar = [&] { return GuardarFicha(dir_, 1, Nueva()); };
    const int r =
        soloLectura ? EnSoloLectura(dir_, guardar, Ruta(kAgenda)) : ConLimite(kLong, guardar);
    if (r == kSinLimite)
        QSKIP("no se puede preparar la carpeta o el límite");
    QCOMPARE(r, 0);
    QCOMPARE(Contenido(kAgenda), kNueva + Ficha(2) + Ficha(3));
    QCOMPARE(Entradas(), QStringList{kAgenda});
}

void TstAgendaArchivo::enlaceFuera()
{
    // An agenda that is a link to a file elsewhere: no card goes through it, whatever the way.
    QTemporaryDir fuera;
    QVERIFY(fuera.isValid());
    const QString ajeno = QDir(fuera.path()).filePath(QStringLiteral("ajeno.Bbb"));
    {
        QFile f(ajeno);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(Agenda(2)), qint64(Agenda(2).size()));
    }
    QVERIFY(QFile::link(ajeno, Ruta(kAgenda)));
    QCOMPARE(GuardarFicha(dir_, 1, Nueva()), ErrorArchivo::AccesoRuta);
    int numero = 0;
    QVERIFY(AnadirFicha(dir_, Nueva(), &numero) != 0);
    QFile f(ajeno);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Agenda(2));
    QVERIFY(QFileInfo(Ruta(kAgenda)).isSymLink());
}

void TstAgendaArchivo::guardarFuera_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("cero") << 0;
    // The place of the partial card is no card to save into.
    QTest::newRow("tras la última") << 3;
    QTest::newRow("lejos") << 100;
}

void TstAgendaArchivo::guardarFuera()
{
    QFETCH(int, k);
    const QByteArray original = Agenda(2) + QByteArray(100, 'z');
    QVERIFY(Escribir(kAgenda, original));
    QCOMPARE(GuardarFicha(dir_, k, Nueva()), ErrorArchivo::RegistroIncorrecto);
    QCOMPARE(Contenido(kAgenda), original);
}

void TstAgendaArchivo::otrasLetras()
{
    // One file, whatever its letters: no second agenda may appear beside it.
    const QString nombre = QStringLiteral("mibase.BBB");
    QVERIFY(Escribir(nombre, Agenda(3)));
    QVERIFY(ExisteAgenda(dir_));
    QCOMPARE(GuardarFicha(dir_, 2, Nueva()), 0);
    int numero = 0;
    QCOMPARE(AnadirFicha(dir_, Nueva(), &numero), 0);
    QCOMPARE(numero, 4);
    bool ultima = true;
    QCOMPARE(BorrarFicha(dir_, 1, &ultima), 0);
    QVERIFY(!ultima);
    QCOMPARE(Entradas(), QStringList{nombre});
    QCOMPARE(Contenido(nombre), kNueva + Ficha(3) + kNueva);
}

void TstAgendaArchivo::anadir_data()
{
    QTest::addColumn<int>("fichas");
    QTest::addColumn<int>("resto");

    QTest::newRow("a una vacía") << 0 << 0;
    QTest::newRow("tras tres") << 3 << 0;
    // The partial card of an append cut short gives its place to the new one.
    QTest::newRow("sobre un resto") << 3 << 500;
    QTest::newRow("sobre un resto de 690") << 1 << 690;
}

void TstAgendaArchivo::anadir()
{
    QFETCH(int, fichas);
    QFETCH(int, resto);
    QVERIFY(Escribir(kAgenda, Agenda(fichas) + QByteArray(resto, 'z')));
    int numero = 0;
    QCOMPARE(AnadirFicha(dir_, Nueva(), &numero), 0);
    QCOMPARE(numero, fichas + 1);
    QCOMPARE(Contenido(kAgenda), Agenda(fichas) + kNueva);
}

void TstAgendaArchivo::anadirSinSitio()
{
    const QByteArray original = Agenda(2);
    QVERIFY(Escribir(kAgenda, original));
    const int r = ConLimite(original.size() + 300, [&] {
        int numero = 0;
        return AnadirFicha(dir_, Nueva(), &numero);
    });
    if (r == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(r, ErrorArchivo::DiscoLleno);
    // At most a partial card is left, which is no card.
    int error = 0;
    QCOMPARE(ContarFichas(dir_, &error), std::optional<int>(2));
    QCOMPARE(Contenido(kAgenda).left(original.size()), original);
}

void TstAgendaArchivo::anadirVarias()
{
    QVERIFY(Escribir(kAgenda, Agenda(2) + QByteArray(100, 'z')));
    RegFicha otra;
    otra.Campo(RegFicha::Nombre) = QStringLiteral("Otra");
    int primera = 0;
    QCOMPARE(AnadirFichas(dir_, {Nueva(), otra}, &primera), 0);
    QCOMPARE(primera, 3);
    QCOMPARE(Contenido(kAgenda), Agenda(2) + kNueva + otra.ABytes());
    QCOMPARE(Entradas(), QStringList{kAgenda});
}

void TstAgendaArchivo::anadirVariasSinSitio()
{
    // All the cards or none: a full disk leaves the agenda as it was.
    const QByteArray original = Agenda(2);
    QVERIFY(Escribir(kAgenda, original));
    const int r = ConLimite(original.size() + 2 * kLong, [&] {
        int primera = 0;
        return AnadirFichas(dir_, {Nueva(), Nueva(), Nueva()}, &primera);
    });
    if (r == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(r, ErrorArchivo::DiscoLleno);
    QCOMPARE(Contenido(kAgenda), original);
    QCOMPARE(Entradas(), QStringList{kAgenda});
}

void TstAgendaArchivo::borrar_data()
{
    QTest::addColumn<int>("fichas");
    QTest::addColumn<int>("resto");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("quedan");

    QTest::newRow("la 3 de 5") << 5 << 0 << 3 << QList<int>{1, 2, 4, 5};
    QTest::newRow("la primera") << 5 << 0 << 1 << QList<int>{2, 3, 4, 5};
    QTest::newRow("la última") << 5 << 0 << 5 << QList<int>{1, 2, 3, 4};
    QTest::newRow("de dos") << 2 << 0 << 2 << QList<int>{1};
    // The partial card stays at the end, untouched, and is still no card.
    QTest::newRow("con resto") << 4 << 200 << 2 << QList<int>{1, 3, 4};
}

void TstAgendaArchivo::borrar()
{
    QFETCH(int, fichas);
    QFETCH(int, resto);
    QFETCH(int, k);
    QFETCH(QList<int>, quedan);
    QVERIFY(Escribir(kAgenda, Agenda(fichas) + QByteArray(resto, 'z')));
    bool ultima = true;
    QCOMPARE(BorrarFicha(dir_, k, &ultima), 0);
    QVERIFY(!ultima);
    QByteArray esperado;
    for (const int q : std::as_const(quedan))
        esperado += Ficha(q);
    esperado += QByteArray(resto, 'z');
    QCOMPARE(Contenido(kAgenda), esperado);
    // One rewrite, nothing left beside the agenda.
    QCOMPARE(Entradas(), QStringList{kAgenda});
}

void TstAgendaArchivo::borrarUltimaFicha()
{
    const QByteArray original = Ficha(1) + QByteArray(10, 'z');
    QVERIFY(Escribir(kAgenda, original));
    bool ultima = false;
    QCOMPARE(BorrarFicha(dir_, 1, &ultima), 0);
    QVERIFY(ultima);
    QCOMPARE(Contenido(kAgenda), original);
    QVERIFY(Escribir(kAgenda, Agenda(3)));
    QCOMPARE(BorrarFicha(dir_, 4, &ultima), ErrorArchivo::RegistroIncorrecto);
    QCOMPARE(Contenido(kAgenda), Agenda(3));
}

void TstAgendaArchivo::borrarSinSitio()
{
    // The new agenda cannot be written whole: the old one stays as it was.
    const QByteArray original = Agenda(4);
    QVERIFY(Escribir(kAgenda, original));
    const int r = ConLimite(kLong + 100, [&] {
        bool ultima = false;
        return BorrarFicha(dir_, 2, &ultima);
    });
    if (r == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(r, ErrorArchivo::DiscoLleno);
    QCOMPARE(Contenido(kAgenda), original);
    QCOMPARE(Entradas(), QStringList{kAgenda});

    // A folder that cannot be written to (only a user other than root is refused).
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        bool ultima = false;
        const int e = BorrarFicha(dir_, 2, &ultima);
        QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(e, ErrorArchivo::PermisoDenegado);
        QCOMPARE(Contenido(kAgenda), original);
    }
}

void TstAgendaArchivo::sinArchivo()
{
    // No command but creating it makes an agenda appear.
    int error = 0;
    QCOMPARE(ContarFichas(dir_, &error), std::nullopt);
    QCOMPARE(error, ErrorArchivo::NoEncontrado);
    QCOMPARE(GuardarFicha(dir_, 1, Nueva()), ErrorArchivo::NoEncontrado);
    int numero = 0;
    QCOMPARE(AnadirFicha(dir_, Nueva(), &numero), ErrorArchivo::NoEncontrado);
    bool ultima = false;
    QCOMPARE(BorrarFicha(dir_, 1, &ultima), ErrorArchivo::NoEncontrado);
    QCOMPARE(BuscarFicha(dir_, QStringLiteral("a"), 1, &error), std::nullopt);
    QCOMPARE(error, ErrorArchivo::NoEncontrado);
    QCOMPARE(Entradas(), QStringList());
    // A folder in its place is reported, not written beside.
    QVERIFY(QDir(dir_).mkdir(kAgenda));
    QCOMPARE(GuardarFicha(dir_, 1, Nueva()), ErrorArchivo::AccesoRuta);
    QCOMPARE(Entradas(), QStringList{kAgenda});
}

void TstAgendaArchivo::buscar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hallada");

    // Cards: 1 Nueva(), 2 "ANA" and notes with "ñandú", 3 every field full, 4 Š and ÿ.
    QTest::newRow("capitales halla minúsculas") << QStringLiteral("CASTILLA") << 1 << 1;
    QTest::newRow("en las notas") << QStringLiteral("ÑANDÚ") << 1 << 2;
    QTest::newRow("desde la siguiente") << QStringLiteral("madrid") << 2 << 0;
    QTest::newRow("minúsculas halla capitales") << QStringLiteral("ana") << 2 << 2;
    QTest::newRow("letras de 0x80 a 0x9F") << QStringLiteral("šŸ") << 1 << 4;
    QTest::newRow("un blanco: la primera con un campo corto") << QStringLiteral(" ") << 3 << 4;
    QTest::newRow("un blanco, sin campos cortos") << QStringLiteral(" x") << 3 << 0;
    // A text across the end of one field and the start of the next is in no field.
    QTest::newRow("entre dos campos") << QStringLiteral("xy") << 3 << 0;
    QTest::newRow("dentro de un campo lleno") << QStringLiteral("xx") << 1 << 3;
    QTest::newRow("no está") << QStringLiteral("Zamora") << 1 << 0;
    QTest::newRow("un carácter que el archivo no guarda") << QStringLiteral("Ωmega") << 1 << 0;
    QTest::newRow("desde más allá del final") << QStringLiteral("a") << 9 << 0;
}

void TstAgendaArchivo::buscar()
{
    QFETCH(QString, texto);
    QFETCH(int, desde);
    QFETCH(int, hallada);
    RegFicha ana;
    ana.Campo(RegFicha::Nombre) = QStringLiteral("ANA");
    ana.Campo(RegFicha::Notas) = QStringLiteral("Tiene un\nñandú");
    RegFicha llena;
    for (int i = 0; i < RegFicha::NumCampos; ++i)
        llena.Campo(i) = QString(RegFicha::Anchos[size_t(i)], i % 2 ? QLatin1Char('y') : QLatin1Char('x'));
    RegFicha rara;
    rara.Campo(RegFicha::Telefono) = QStringLiteral("ŠÿŽ");
    const QByteArray datos = Nueva().ABytes() + ana.ABytes() + llena.ABytes() + rara.ABytes() + "resto";
    QCOMPARE(BuscarEnFichas(datos, texto, desde), hallada);
    QVERIFY(Escribir(kAgenda, datos));
    int error = -1;
    QCOMPARE(BuscarFicha(dir_, texto, desde, &error), std::optional<int>(hallada));
    QCOMPARE(error, 0);
}

void TstAgendaArchivo::buscarComoElTexto()
{
    // Against the plain rule on random cards: the first card from `desde` with a field that,
    // as stored, holds the text without regard to case.
    QRandomGenerator azar(20260305);
    const QString letras = QStringLiteral("aAbBñÑáÁ šŠœŒÿŸ\n");
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        QByteArray datos;
        const int fichas = 1 + int(azar.bounded(6));
        for (int k = 0; k < fichas; ++k) {
            RegFicha f;
            for (int i = 0; i < RegFicha::NumCampos; ++i) {
                const int n = int(azar.bounded(RegFicha::Anchos[size_t(i)] / 2 + 2));
                for (int c = 0; c < n; ++c)
                    f.Campo(i) += letras.at(int(azar.bounded(letras.size())));
            }
            datos += f.ABytes();
        }
        QString texto;
        const int largo = 1 + int(azar.bounded(3));
        for (int c = 0; c < largo; ++c)
            texto += letras.at(int(azar.bounded(letras.size() - 1)));
        const int desde = 1 + int(azar.bounded(fichas));
        int esperada = 0;
        for (int k = desde; k <= fichas && !esperada; ++k) {
            for (int i = 0; i < RegFicha::NumCampos; ++i) {
                const QByteArray campo =
                    datos.mid(qsizetype(k - 1) * kLong + RegFicha::Posiciones[size_t(i)], RegFicha::Anchos[size_t(i)]);
                if (DecodificarWin1252(campo).contains(texto, Qt::CaseInsensitive)) {
                    esperada = k;
                    break;
                }
            }
        }
        QVERIFY2(BuscarEnFichas(datos, texto, desde) == esperada,
                 qPrintable(QStringLiteral("vuelta %1: \"%2\" desde %3").arg(vuelta).arg(texto).arg(desde)));
    }
}

QTEST_GUILESS_MAIN(TstAgendaArchivo)
#include "tst_agenda_archivo.moc"
