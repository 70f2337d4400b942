// Copying and moving one question between two Tests, checked byte for byte on both Tests and
// on the results kept for each, with full fields, full Tests, missing and unwritable files.
#include "carpetaprueba.h"
#include "edicion.h"
#include "errores.h"
#include "limitearchivo.h"
#include "traslado.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int kLong = RegPregunta::LongRegistro;
constexpr int kCampo = RegPregunta::LongCampo;

// Record k of Test `t`: every field as full as it gets, with a line break and a letter of the
// code page's upper half in it, so a record that went through text and back would show.
QByteArray Registro(char t, int k)
{
    QByteArray r;
    for (int c = 0; c < RegPregunta::NumCampos; ++c) {
        QByteArray campo = QByteArray(1, t) + QByteArray::number(k) + "C" + QByteArray::number(c) + " a\r\nb \xF1";
        while (campo.size() < kCampo)
            campo += char('a' + campo.size() % 26);
        r += campo;
    }
    return r;
}

QByteArray TestDe(char t, int preguntas)
{
    QByteArray d;
    d.reserve(qsizetype(preguntas) * kLong);
    for (int k = 1; k <= preguntas; ++k)
        d += Registro(t, k);
    return d;
}

// The test's records from `desde` to `hasta`, skipping `sin`.
QByteArray Registros(char t, int desde, int hasta, int sin = 0)
{
    QByteArray d;
    for (int k = desde; k <= hasta; ++k) {
        if (k != sin)
            d += Registro(t, k);
    }
    return d;
}

QByteArray Fila(const char *test)
{
    return QByteArray("\"") + test + "\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\",\"05/03/2026\",\"14:07\"\r\n";
}

QString Caso(const ResultadoTraslado &r)
{
    static const char *const kNombres[] = {"Hecho", "MismoTest", "DestinoLleno", "Falta", "Fallo"};
    return QString::fromLatin1(kNombres[int(r.caso)]) +
           (r.error ? QStringLiteral(" %1 en \"%2\"").arg(r.error).arg(r.archivo) : QString());
}

QStringList Ordenada(QStringList l)
{
    l.sort();
    return l;
}

using Traslado = ResultadoTraslado (*)(const QString &, const QString &, int, const QString &);

} // namespace

Q_DECLARE_METATYPE(RegPregunta)

class TstTraslado : public QObject, protected CarpetaPrueba {
    Q_OBJECT

private slots:
    void init();

    void copiar_data();
    void copiar();
    void mover_data();
    void mover();
    void moverLaUnica();
    void moverLaUnicaJuntoAOtraGrafia();
    void sinCambios_data();
    void sinCambios();
    void moverSinTablaDeResultados();
    void carpetaDeSoloLectura_data();
    void carpetaDeSoloLectura();
    void origenSinSitio();
    void vistaPrevia_data();
    void vistaPrevia();

private:
    // Historia (source) and Geo (destination), each with its results, and the table.
    void Fixture(int enOrigen, int enDestino, const QByteArray &colaDestino = {});
    // Every file of the fixture other than the two Tests, to check what must stay.
    QMap<QString, QByteArray> Resultados(const QStringList &nombres) const;
};

void TstTraslado::init()
{
    QVERIFY(NuevaCarpeta());
}

void TstTraslado::Fixture(int enOrigen, int enDestino, const QByteArray &colaDestino)
{
    QVERIFY(Escribir(QStringLiteral("Historia.prg"), TestDe('H', enOrigen)));
    QVERIFY(Escribir(QStringLiteral("Geo.prg"), TestDe('G', enDestino) + colaDestino));
    QVERIFY(Escribir(QStringLiteral("Historia.dio"), "1\r\n"));
    QVERIFY(Escribir(QStringLiteral("HISTORIA.DOC"), "doc"));
    QVERIFY(Escribir(QStringLiteral("historia.con"), "3\r\n"));
    QVERIFY(Escribir(QStringLiteral("Historia.loo"), "h"));
    QVERIFY(Escribir(QStringLiteral("Geo.dio"), "0\r\n"));
    QVERIFY(Escribir(QStringLiteral("Geo.con"), "2\r\n"));
    QVERIFY(Escribir(QStringLiteral("Geo.doc"), "g"));
    QVERIFY(Escribir(QStringLiteral("Rejilla.dio"), Fila("Geo.prg") + Fila("Historia.prg") + Fila("Mates.prg") +
                                                        Fila("Historia.prg")));
}

QMap<QString, QByteArray> TstTraslado::Resultados(const QStringList &nombres) const
{
    QMap<QString, QByteArray> m;
    for (const QString &n : nombres)
        m.insert(n, Contenido(n));
    return m;
}

void TstTraslado::copiar_data()
{
    QTest::addColumn<int>("enOrigen");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("enDestino");
    QTest::addColumn<QByteArray>("cola"); // an append cut short at the end of the destination

    QTest::newRow("la primera") << 5 << 1 << 3 << QByteArray();
    QTest::newRow("la del medio") << 5 << 3 << 3 << QByteArray();
    QTest::newRow("la última") << 5 << 5 << 1 << QByteArray();
    QTest::newRow("la única") << 1 << 1 << 2 << QByteArray();
    QTest::newRow("la 250 del destino") << 4 << 2 << 249 << QByteArray();
    QTest::newRow("sobre un registro a medias") << 3 << 2 << 2 << QByteArray(1000, 'z');
}

void TstTraslado::copiar()
{
    QFETCH(int, enOrigen);
    QFETCH(int, numero);
    QFETCH(int, enDestino);
    QFETCH(QByteArray, cola);
    Fixture(enOrigen, enDestino, cola);
    const auto antes = Resultados(Entradas());

    const ResultadoTraslado r =
        CopiarPregunta(dir_, QStringLiteral("Historia.prg"), numero, QStringLiteral("Geo.prg"));
    QCOMPARE(Caso(r), QStringLiteral("Hecho"));
    QVERIFY(!r.origenBorrado);
    QVERIFY(!r.falloResultados);

    QCOMPARE(Contenido(QStringLiteral("Geo.prg")), TestDe('G', enDestino) + Registro('H', numero));
    // Nothing else changes: the source, and the results of both (no numbering changed).
    auto despues = antes;
    despues[QStringLiteral("Geo.prg")] = Contenido(QStringLiteral("Geo.prg"));
    QCOMPARE(Resultados(Entradas()), despues);
}

void TstTraslado::mover_data()
{
    QTest::addColumn<int>("enOrigen");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("llamado");  // the source as the caller names it
    QTest::addColumn<QString>("archivo");  // the source file as it is on disk

    QTest::newRow("la primera") << 4 << 1 << "Historia.prg" << "Historia.prg";
    QTest::newRow("la del medio") << 4 << 2 << "Historia.prg" << "Historia.prg";
    QTest::newRow("la última") << 4 << 4 << "Historia.prg" << "Historia.prg";
    QTest::newRow("de dos, la segunda") << 2 << 2 << "Historia.prg" << "Historia.prg";
    // Found without regard to case; the results go by the name the chooser gives back.
    QTest::newRow("otras letras en disco") << 3 << 2 << "Historia.prg" << "HISTORIA.PRG";
    QTest::newRow("otras letras al llamar") << 3 << 3 << "historia.PRG" << "Historia.prg";
}

void TstTraslado::mover()
{
    QFETCH(int, enOrigen);
    QFETCH(int, numero);
    QFETCH(QString, llamado);
    QFETCH(QString, archivo);
    Fixture(enOrigen, 3);
    if (archivo != QLatin1String("Historia.prg"))
        QVERIFY(QFile::rename(Ruta(QStringLiteral("Historia.prg")), Ruta(archivo)));

    const ResultadoTraslado r = MoverPregunta(dir_, llamado, numero, QStringLiteral("Geo.prg"));
    QCOMPARE(Caso(r), QStringLiteral("Hecho"));
    QVERIFY(!r.origenBorrado);
    QVERIFY(!r.falloResultados);

    QCOMPARE(Contenido(QStringLiteral("Geo.prg")), TestDe('G', 3) + Registro('H', numero));
    QCOMPARE(Contenido(archivo), Registros('H', 1, enOrigen, numero));
    // The source's numbers shifted: its failed list, document, continue marker and table rows
    // go; its history stays. The destination keeps all of its own.
    QCOMPARE(Ordenada(Entradas()),
             Ordenada({QStringLiteral("Geo.con"), QStringLiteral("Geo.dio"), QStringLiteral("Geo.doc"),
                       QStringLiteral("Geo.prg"), archivo, QStringLiteral("Historia.loo"), QStringLiteral("Rejilla.dio")}));
    QCOMPARE(Contenido(QStringLiteral("Geo.dio")), QByteArray("0\r\n"));
    QCOMPARE(Contenido(QStringLiteral("Geo.con")), QByteArray("2\r\n"));
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Geo.prg") + Fila("Mates.prg"));
}

void TstTraslado::moverLaUnica()
{
    Fixture(1, 2);
    QVERIFY(Escribir(QStringLiteral("Mates.prg"), TestDe('M', 2)));
    const ResultadoTraslado r =
        MoverPregunta(dir_, QStringLiteral("Historia.prg"), 1, QStringLiteral("Geo.prg"));
    QCOMPARE(Caso(r), QStringLiteral("Hecho"));
    QVERIFY(r.origenBorrado);
    QVERIFY(!r.falloResultados);

    QCOMPARE(Contenido(QStringLiteral("Geo.prg")), TestDe('G', 2) + Registro('H', 1));
    // No Test without questions: the source goes with every file kept for it.
    QCOMPARE(Entradas(), (QStringList{QStringLiteral("Geo.con"), QStringLiteral("Geo.dio"), QStringLiteral("Geo.doc"),
                                      QStringLiteral("Geo.prg"), QStringLiteral("Mates.prg"),
                                      QStringLiteral("Rejilla.dio")}));
    QCOMPARE(Contenido(QStringLiteral("Rejilla.dio")), Fila("Geo.prg") + Fila("Mates.prg"));
    QCOMPARE(Contenido(QStringLiteral("Mates.prg")), TestDe('M', 2));
}

void TstTraslado::moverLaUnicaJuntoAOtraGrafia()
{
    // Two files whose names differ only in case: the one named goes, never the other.
    Fixture(2, 1);
    QVERIFY(Escribir(QStringLiteral("historia.prg"), TestDe('h', 1)));
    const ResultadoTraslado r =
        MoverPregunta(dir_, QStringLiteral("historia.prg"), 1, QStringLiteral("Geo.prg"));
    QCOMPARE(Caso(r), QStringLiteral("Hecho"));
    QVERIFY(r.origenBorrado);
    QVERIFY(!QFileInfo::exists(Ruta(QStringLiteral("historia.prg"))));
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), TestDe('H', 2));
    QCOMPARE(Contenido(QStringLiteral("Geo.prg")), TestDe('G', 1) + Registro('h', 1));
}

void TstTraslado::sinCambios_data()
{
    QTest::addColumn<bool>("mover");
    QTest::addColumn<int>("enDestino");
    QTest::addColumn<QString>("origen");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("caso");

    for (const bool mover : {true, false}) {
        const QByteArray o = mover ? "mover: " : "copiar: ";
        QTest::newRow(o + "sobre sí misma") << mover << 3 << "Historia.prg" << "Historia.prg" << 1 << "MismoTest";
        QTest::newRow(o + "sobre sí misma, en otras letras")
            << mover << 3 << "Historia.prg" << "HISTORIA.prg" << 2 << "MismoTest";
        QTest::newRow(o + "destino lleno") << mover << 250 << "Historia.prg" << "Geo.prg" << 1 << "DestinoLleno";
        QTest::newRow(o + "origen borrado") << mover << 3 << "Borrado.prg" << "Geo.prg" << 1
                                            << "Falta 53 en \"Borrado.prg\"";
        QTest::newRow(o + "destino borrado") << mover << 3 << "Historia.prg" << "Borrado.prg" << 1
                                             << "Falta 53 en \"Borrado.prg\"";
        QTest::newRow(o + "número 0") << mover << 3 << "Historia.prg" << "Geo.prg" << 0
                                      << "Fallo 63 en \"Historia.prg\"";
        QTest::newRow(o + "número tras la última") << mover << 3 << "Historia.prg" << "Geo.prg" << 4
                                                   << "Fallo 63 en \"Historia.prg\"";
    }
}

void TstTraslado::sinCambios()
{
    QFETCH(bool, mover);
    QFETCH(int, enDestino);
    QFETCH(QString, origen);
    QFETCH(QString, destino);
    QFETCH(int, numero);
    QFETCH(QString, caso);
    Fixture(3, enDestino);
    const auto antes = Resultados(Entradas());

    const Traslado f = mover ? &MoverPregunta : &CopiarPregunta;
    const ResultadoTraslado r = f(dir_, origen, numero, destino);
    QCOMPARE(Caso(r), caso);
    QVERIFY(!r.origenBorrado);
    // Nothing written, nothing created, nothing deleted.
    QCOMPARE(Resultados(Entradas()), antes);
}

void TstTraslado::moverSinTablaDeResultados()
{
    // The table went away: the question is moved all the same, and the caller is told.
    Fixture(3, 1);
    QVERIFY(QFile::remove(Ruta(QStringLiteral("Rejilla.dio"))));
    const ResultadoTraslado r =
        MoverPregunta(dir_, QStringLiteral("Historia.prg"), 2, QStringLiteral("Geo.prg"));
    QCOMPARE(Caso(r), QStringLiteral("Hecho"));
    QVERIFY(r.falloResultados);
    QCOMPARE(r.falloResultados->error, ErrorArchivo::NoEncontrado);
    QCOMPARE(r.falloResultados->archivo, QStringLiteral("Rejilla.dio"));
    QCOMPARE(Contenido(QStringLiteral("Geo.prg")), TestDe('G', 1) + Registro('H', 2));
    QCOMPARE(Contenido(QStringLiteral("Historia.prg")), Registro('H', 1) + Registro('H', 3));
    QVERIFY(!QFileInfo::exists(Ruta(QStringLiteral("Historia.dio"))));
    QVERIFY(!QFileInfo::exists(Ruta(QStringLiteral("Rejilla.dio"))));
}

void TstTraslado::carpetaDeSoloLectura_data()
{
    QTest::addColumn<bool>("mover");
    QTest::addColumn<int>("enOrigen");
    QTest::newRow("copiar") << false << 3;
    QTest::newRow("mover") << true << 3;
    QTest::newRow("mover la única") << true << 1;
}

void TstTraslado::carpetaDeSoloLectura()
{
    QFETCH(bool, mover);
    QFETCH(int, enOrigen);
    Fixture(enOrigen, 2);
    const auto antes = Resultados(Entradas());
    const QByteArray carpeta = QFile::encodeName(dir_);

    // Root writes through permissions: a folder mounted read-only stops it too.
    bool montado = false;
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(carpeta.constData(), carpeta.constData(), nullptr, MS_BIND, nullptr) == 0) {
            montado = ::mount(nullptr, carpeta.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            if (!montado)
                ::umount2(carpeta.constData(), MNT_DETACH);
        }
        if (!montado)
            QSKIP("no se puede montar la carpeta de solo lectura");
    } else {
        QVERIFY(QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const auto restaurar = qScopeGuard([&] {
        if (montado)
            ::umount2(carpeta.constData(), MNT_DETACH);
        else
            QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    const Traslado f = mover ? &MoverPregunta : &CopiarPregunta;
    const ResultadoTraslado r = f(dir_, QStringLiteral("Historia.prg"), 1, QStringLiteral("Geo.prg"));
    QCOMPARE(r.caso, ResultadoTraslado::Caso::Fallo);
    QVERIFY(r.error != 0);
    QCOMPARE(r.archivo, QStringLiteral("Geo.prg"));
    QVERIFY(!r.origenBorrado);
    // Both Tests and every result as they were, and no temporary left behind.
    QCOMPARE(Resultados(Entradas()), antes);
}

void TstTraslado::origenSinSitio()
{
    // The destination grows to 7200 bytes and fits; the source's new 10800 bytes do not.
    // The destination must not take the question while the source keeps it.
    Fixture(4, 1);
    const auto antes = Resultados(Entradas());
    const int e = ConLimite(9000, [&] {
        const ResultadoTraslado r =
            MoverPregunta(dir_, QStringLiteral("Historia.prg"), 2, QStringLiteral("Geo.prg"));
        return r.caso == ResultadoTraslado::Caso::Fallo && r.archivo == QLatin1String("Historia.prg") ? r.error : 0;
    });
    if (e == kSinLimite)
        QSKIP("no se puede limitar el tamaño de los archivos");
    QCOMPARE(e, ErrorArchivo::DiscoLleno);
    QCOMPARE(Resultados(Entradas()), antes);
}

void TstTraslado::vistaPrevia_data()
{
    QTest::addColumn<RegPregunta>("reg");
    QTest::addColumn<QString>("texto");

    RegPregunta llena;
    llena.Pregunta = QStringLiteral("¿Capital de Francia?   ");
    llena.Verdadera = QStringLiteral("París");
    llena.Falsa1 = QStringLiteral("Roma\ncon dos líneas  ");
    llena.Falsa2 = QStringLiteral("  Lisboa");
    llena.Falsa3 = QStringLiteral("Berlín");
    llena.Explicacion = QStringLiteral("No se muestra");
    QTest::newRow("completa") << llena
                              << QStringLiteral("- ¿Capital de Francia?\n\nA) París\n\nB) Roma\ncon dos líneas\n\n"
                                                "C)   Lisboa\n\nD) Berlín");
    RegPregunta sinFalsas;
    sinFalsas.Pregunta = QStringLiteral("P");
    sinFalsas.Verdadera = QStringLiteral("V");
    QTest::newRow("sin respuestas falsas") << sinFalsas << QStringLiteral("- P\n\nA) V\n\nB) \n\nC) \n\nD) ");
    // As read from a file: every field padded to 600.
    QTest::newRow("registro en blanco") << RegPregunta::DesdeBytes(QByteArray(kLong, ' '))
                                        << QStringLiteral("- \n\nA) \n\nB) \n\nC) \n\nD) ");
}

void TstTraslado::vistaPrevia()
{
    QFETCH(RegPregunta, reg);
    QFETCH(QString, texto);
    QCOMPARE(VistaPreviaPregunta(reg), texto);
}

QTEST_GUILESS_MAIN(TstTraslado)
#include "tst_traslado.moc"
