// The spell-check without windows: how a text is cut into words, the walk through the six
// texts of a question and what each answer does, the personal word list on disk and the
// dictionaries of the system.
#include "carpetaprueba.h"
#include "ortografia.h"
#include "regpregunta.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <unistd.h>

namespace {

// A list of known words of the test's own; what the user adds goes to the real personal list.
class ListaFija : public Diccionario {
public:
    ListaFija(const QString &carpeta, const QStringList &conocidas)
        : personal(carpeta), conocidas_(conocidas.begin(), conocidas.end())
    {
    }
    bool Disponible() override { return true; }
    bool Conoce(const QString &p) override
    {
        ++consultas;
        return conocidas_.contains(p) || personal.Contiene(p);
    }
    int Agregar(const QString &p) override { return personal.Agregar(p); }
    QStringList Sugerencias(const QString &p) override
    {
        ++sugeridas;
        return {p + QStringLiteral("s")};
    }

    ListaPersonal personal;
    int consultas = 0;
    int sugeridas = 0;

private:
    QSet<QString> conocidas_;
};

using Textos = std::array<QString, RevisionOrtografica::NumCampos>;

// "campo:inicio:palabra" for every word the walk asks about, answering nothing.
QStringList Recorrer(RevisionOrtografica &r)
{
    QStringList vistas;
    while (const auto p = r.Siguiente())
        vistas.append(QStringLiteral("%1:%2:%3").arg(p->campo).arg(p->inicio).arg(p->palabra));
    return vistas;
}

// A field that takes exactly 600 characters on disk (one line break in it) ending in `final`.
QString Lleno(const QString &final)
{
    QString t = QStringLiteral("Primera línea.\n");
    while (LongitudEnDisco(t) + 5 + final.size() <= RegPregunta::LongCampo)
        t += QStringLiteral("bien ");
    t += QString(RegPregunta::LongCampo - LongitudEnDisco(t) - final.size(), QLatin1Char(' '));
    return t + final;
}

const QStringList kConocidas = {QStringLiteral("Primera"), QStringLiteral("línea"), QStringLiteral("bien"),
                                QStringLiteral("una"),     QStringLiteral("Una"),   QStringLiteral("con"),
                                QStringLiteral("canción"), QStringLiteral("de"),    QStringLiteral("la")};

} // namespace

class TstOrtografia : public QObject, CarpetaPrueba {
    Q_OBJECT
private slots:
    void init() { QVERIFY(NuevaCarpeta()); }
    void palabras_data();
    void palabras();
    void recorrido();
    void ignorarYSeguir();
    void agregar();
    void listaPersonalLeida();
    void listaNoEscribible_data();
    void listaNoEscribible();
    void listaIlegible();
    void sustituir();
    void sustituirMasDe600();
    void terminar();
    void sugerenciaSoloRapida();
    void busqueda_data();
    void busqueda();
    void diccionarioPropio_data();
    void diccionarioPropio();
    void sinDiccionario();
    void diccionarioDelSistema();
};

void TstOrtografia::palabras_data()
{
    QTest::addColumn<QString>("texto");
    // Each word as "palabra@inicio".
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("acentos y eñe dentro")
        << QStringLiteral("Una canción del año pasado")
        << QStringList{QStringLiteral("Una@0"), QStringLiteral("canción@4"), QStringLiteral("del@12"),
                       QStringLiteral("año@16"), QStringLiteral("pasado@20")};
    QTest::newRow("diéresis y mayúsculas")
        << QStringLiteral("PINGÜINO, Ñandú y ÁRBOL")
        << QStringList{QStringLiteral("PINGÜINO@0"), QStringLiteral("Ñandú@10"), QStringLiteral("ÁRBOL@18")};
    QTest::newRow("signos de abrir y cerrar")
        << QStringLiteral("¿Qué es?¡Hola!(dijo)«sí»")
        << QStringList{QStringLiteral("Qué@1"), QStringLiteral("es@5"), QStringLiteral("Hola@9"),
                       QStringLiteral("dijo@15"), QStringLiteral("sí@21")};
    QTest::newRow("cifras") << QStringLiteral("H2O, 3er lugar, 1ª fila, nº 5, 25 km²")
                            << QStringList{QStringLiteral("lugar@9"), QStringLiteral("fila@19")};
    QTest::newRow("una letra") << QStringLiteral("a e y o u, ni") << QStringList{QStringLiteral("ni@11")};
    QTest::newRow("saltos de línea") << QStringLiteral("uno\ndos\n\ntres")
                                     << QStringList{QStringLiteral("uno@0"), QStringLiteral("dos@4"),
                                                    QStringLiteral("tres@9")};
    // Each part of a compound is a word of its own; so are the two sides of an apostrophe.
    QTest::newRow("guion") << QStringLiteral("teórico-práctico")
                           << QStringList{QStringLiteral("teórico@0"), QStringLiteral("práctico@8")};
    QTest::newRow("apóstrofo") << QStringLiteral("O'Higgins d'Ors")
                               << QStringList{QStringLiteral("Higgins@2"), QStringLiteral("Ors@12")};
    QTest::newRow("vacío y sin letras") << QStringLiteral(" .,;: 123 ") << QStringList{};
    QTest::newRow("palabra al final sin signo")
        << QStringLiteral("fin") << QStringList{QStringLiteral("fin@0")};
}

void TstOrtografia::palabras()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, esperadas);
    QStringList vistas;
    for (const PalabraEnTexto &p : PalabrasDe(texto))
        vistas.append(texto.mid(p.inicio, p.longitud) + QLatin1Char('@') + QString::number(p.inicio));
    QCOMPARE(vistas, esperadas);
}

void TstOrtografia::recorrido()
{
    // One unknown word in each text; the check starts in the box of answer B (field 2) and goes
    // round, the explanation after the last answer.
    ListaFija dic(dir_, kConocidas);
    const Textos textos = {QStringLiteral("Una cero"), QStringLiteral("uno con"),
                           QStringLiteral("con dos"),  QStringLiteral("tres"),
                           QStringLiteral("\ncuatro"), QStringLiteral("la cinco")};
    RevisionOrtografica r(dic, textos, 2);
    QCOMPARE(Recorrer(r), (QStringList{QStringLiteral("2:4:dos"), QStringLiteral("3:0:tres"),
                                       QStringLiteral("4:1:cuatro"), QStringLiteral("5:3:cinco"),
                                       QStringLiteral("0:4:cero"), QStringLiteral("1:0:uno")}));
    QVERIFY(!r.Siguiente());
}

void TstOrtografia::ignorarYSeguir()
{
    ListaFija dic(dir_, kConocidas);
    const Textos textos = {
        QStringLiteral("cancion otra cancion"), QStringLiteral("Cancion"), QString(), QString(), QString(),
        QStringLiteral("cancion y otra")};
    RevisionOrtografica r(dic, textos, 0);
    // Left unanswered, a word is asked about again where it appears again.
    auto p = r.Siguiente();
    QCOMPARE(p->palabra, QStringLiteral("cancion"));
    p = r.Siguiente();
    QCOMPARE(p->palabra, QStringLiteral("otra"));
    p = r.Siguiente();
    QCOMPARE(p->inicio, 13);
    r.Ignorar();
    // Ignored: not asked in any field for the rest of the check; other spellings still are.
    QCOMPARE(Recorrer(r), (QStringList{QStringLiteral("1:0:Cancion"), QStringLiteral("5:10:otra")}));
}

void TstOrtografia::agregar()
{
    // An existing list with accents (Windows-1252) and CR LF lines: kept, the word added at its end.
    QVERIFY(Escribir(QStringLiteral("Usuario.dic"), "Vovurizi\r\nmetaf\xF3rico\r\n"));
    ListaFija dic(dir_, kConocidas);
    QVERIFY(dic.Conoce(QStringLiteral("metafórico")));
    const Textos textos = {
        QStringLiteral("Sabelotín y Sabelotín"), QString(), QString(), QString(), QString(),
        QStringLiteral("Sabelotín Sabelotodo")};
    RevisionOrtografica r(dic, textos, 0);
    QCOMPARE(r.Siguiente()->palabra, QStringLiteral("Sabelotín"));
    QCOMPARE(r.Agregar(), 0);
    QCOMPARE(Recorrer(r), QStringList{QStringLiteral("5:10:Sabelotodo")});
    QCOMPARE(Contenido(QStringLiteral("Usuario.dic")),
             QByteArray("Vovurizi\r\nmetaf\xF3rico\r\nSabelot\xEDn\r\n"));
    QCOMPARE(Entradas(), QStringList{QStringLiteral("Usuario.dic")});

    // A dictionary built afresh on the folder knows it.
    ListaFija otro(dir_, {});
    QVERIFY(otro.Conoce(QStringLiteral("Sabelotín")));
    QVERIFY(otro.Conoce(QStringLiteral("Vovurizi")));
    QVERIFY(!otro.Conoce(QStringLiteral("Sabelotodo")));
}

void TstOrtografia::listaPersonalLeida()
{
    // Written by hand or by another system: LF or CR lines, blanks, empty lines, repeats and a
    // name in other capitals. Written back whole, in the program's own form, to the same file.
    QVERIFY(Escribir(QStringLiteral("USUARIO.DIC"), "uno\n\n  dos \rtres\r\n\r\nuno\r\n\xF1"
                                                    "and\xFA"));
    ListaPersonal l(dir_);
    QCOMPARE(l.ErrorLectura(), 0);
    QCOMPARE(l.Palabras(), (QStringList{QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres"),
                                        QStringLiteral("ñandú")}));
    QCOMPARE(l.Agregar(QStringLiteral("dos")), 0); // already there: nothing to write
    QCOMPARE(l.Agregar(QStringLiteral("cuatro")), 0);
    QCOMPARE(Entradas(), QStringList{QStringLiteral("USUARIO.DIC")});
    QCOMPARE(Contenido(QStringLiteral("USUARIO.DIC")), QByteArray("uno\r\ndos\r\ntres\r\n\xF1"
                                                                  "and\xFA\r\ncuatro\r\n"));
}

void TstOrtografia::listaNoEscribible_data()
{
    QTest::addColumn<QString>("causa");
    QTest::newRow("carpeta de solo lectura") << QStringLiteral("permisos");
    QTest::newRow("una carpeta con su nombre") << QStringLiteral("carpeta");
    QTest::newRow("carpeta de datos borrada") << QStringLiteral("sin datos");
}

void TstOrtografia::listaNoEscribible()
{
    // The error comes back, the word counts as known for the rest of the check, and nothing
    // on disk changes.
    QFETCH(QString, causa);
    QString datos = dir_;
    if (causa == QLatin1String("permisos")) {
        if (::geteuid() == 0)
            QSKIP("root writes in a read-only folder");
        QVERIFY(Escribir(QStringLiteral("Usuario.dic"), "Vovurizi\r\n"));
        QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else if (causa == QLatin1String("carpeta")) {
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("Usuario.dic")));
    } else {
        datos = Ruta(QStringLiteral("borrada"));
    }
    const QStringList antes = Entradas();
    {
        ListaFija dic(datos, kConocidas);
        const Textos textos = {QStringLiteral("Sabelotín Sabelotín"),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QStringLiteral("Sabelotín")};
        RevisionOrtografica r(dic, textos, 0);
        QVERIFY(r.Siguiente());
        QVERIFY(r.Agregar() != 0);
        QVERIFY(!r.Siguiente());
    }
    QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(Entradas(), antes);
    if (causa == QLatin1String("permisos"))
        QCOMPARE(Contenido(QStringLiteral("Usuario.dic")), QByteArray("Vovurizi\r\n"));
}

void TstOrtografia::listaIlegible()
{
    if (::geteuid() == 0)
        QSKIP("root reads a file without read permission");
    // A list that exists but cannot be read is never written over with the new word alone.
    QVERIFY(Escribir(QStringLiteral("Usuario.dic"), "Vovurizi\r\n"));
    QFile::setPermissions(Ruta(QStringLiteral("Usuario.dic")), QFileDevice::WriteOwner);
    ListaPersonal l(dir_);
    const int error = l.ErrorLectura();
    QFile::setPermissions(Ruta(QStringLiteral("Usuario.dic")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(error != 0);
    QCOMPARE(l.Agregar(QStringLiteral("Sabelotín")), error);
    QVERIFY(l.Contiene(QStringLiteral("Sabelotín")));
    QCOMPARE(Contenido(QStringLiteral("Usuario.dic")), QByteArray("Vovurizi\r\n"));
}

void TstOrtografia::sustituir()
{
    ListaFija dic(dir_, kConocidas);
    const Textos textos = {QStringLiteral("Una cancion con cancion de zzz."),
                           QString(),
                           QString(),
                           QString(),
                           QString(),
                           QStringLiteral("la esplicasion")};
    RevisionOrtografica r(dic, textos, 0);
    QCOMPARE(r.Siguiente()->inicio, 4);
    // The replacement is not looked at again, and later words are found at their new places.
    QVERIFY(r.Sustituir(QStringLiteral("canción qqq")));
    QCOMPARE(r.Texto(0), QStringLiteral("Una canción qqq con cancion de zzz."));
    const auto p = r.Siguiente();
    QCOMPARE(p->inicio, 20);
    QCOMPARE(r.Texto(0).mid(p->inicio, p->longitud), QStringLiteral("cancion"));
    QVERIFY(r.Sustituir(QString()));
    QCOMPARE(r.Texto(0), QStringLiteral("Una canción qqq con  de zzz."));
    QCOMPARE(r.Siguiente()->palabra, QStringLiteral("zzz"));
    QCOMPARE(r.Siguiente()->palabra, QStringLiteral("esplicasion"));
    QVERIFY(r.Sustituir(QStringLiteral("explicación")));
    QCOMPARE(r.Texto(5), QStringLiteral("la explicación"));
    QVERIFY(!r.Siguiente());
    // With no word asked about there is nothing to replace.
    QVERIFY(!r.Sustituir(QStringLiteral("x")));
    QCOMPARE(r.Texto(5), QStringLiteral("la explicación"));
}

void TstOrtografia::sustituirMasDe600()
{
    // Full fields: the line break counts two. A longer replacement is refused whole and the
    // walk goes on; one as long, or shorter, fits.
    ListaFija dic(dir_, kConocidas);
    const QString lleno = Lleno(QStringLiteral(" cancion"));
    QCOMPARE(LongitudEnDisco(lleno), 600);
    const Textos textos = {lleno, lleno, lleno, QString(), QString(), Lleno(QStringLiteral(" cancion"))};
    RevisionOrtografica r(dic, textos, 0);
    QVERIFY(r.Siguiente());
    QVERIFY(!r.Sustituir(QStringLiteral("canciones")));
    QCOMPARE(r.Texto(0), lleno);
    QCOMPARE(r.Siguiente()->campo, 1);
    QVERIFY(r.Sustituir(QStringLiteral("canción")));
    QCOMPARE(LongitudEnDisco(r.Texto(1)), 600);
    QCOMPARE(r.Siguiente()->campo, 2);
    QVERIFY(r.Sustituir(QStringLiteral("canto")));
    QCOMPARE(r.Siguiente()->campo, 5);
    QVERIFY(!r.Sustituir(QStringLiteral("cancion\u00e9")));
    QVERIFY(!r.Siguiente());
}

void TstOrtografia::terminar()
{
    ListaFija dic(dir_, kConocidas);
    const Textos textos = {
        QStringLiteral("uno dos"), QStringLiteral("tres"), QString(), QString(), QString(), QString()};
    RevisionOrtografica r(dic, textos, 0);
    QVERIFY(r.Siguiente());
    r.Terminar();
    const int consultas = dic.consultas;
    QVERIFY(!r.Siguiente());
    QCOMPARE(dic.consultas, consultas);
}

void TstOrtografia::sugerenciaSoloRapida()
{
    // Suggestions for a long run of letters would keep the user waiting (a full field can be
    // one word of almost 600): those are never asked for.
    ListaFija dic(dir_, {});
    QCOMPARE(SugerenciaRapida(dic, QStringLiteral("cancion"), 37), QStringLiteral("cancions"));
    QCOMPARE(SugerenciaRapida(dic, QString(LetrasSugerenciaRapida, QLatin1Char('a')), 37),
             QString(LetrasSugerenciaRapida, QLatin1Char('a')) + QLatin1Char('s'));
    QCOMPARE(dic.sugeridas, 2);
    QCOMPARE(SugerenciaRapida(dic, QString(LetrasSugerenciaRapida + 1, QLatin1Char('a')), 37), QString());
    QCOMPARE(SugerenciaRapida(dic, QString(585, QLatin1Char('a')), 37), QString());
    QCOMPARE(dic.sugeridas, 2);
    // A suggestion the replacement box could not hold whole is not offered.
    QCOMPARE(SugerenciaRapida(dic, QStringLiteral("cancion"), 7), QString());
}

void TstOrtografia::busqueda_data()
{
    QTest::addColumn<QStringList>("archivos"); // "carpeta/nombre" with their .aff's SET line
    QTest::addColumn<QString>("elegido");
    QTest::newRow("es_ES antes que otro de la misma carpeta")
        << QStringList{QStringLiteral("a/es_AR UTF-8"), QStringLiteral("a/es_ES UTF-8")}
        << QStringLiteral("a/es_ES");
    QTest::newRow("es_ES de la segunda carpeta antes que otro de la primera")
        << QStringList{QStringLiteral("a/es_MX UTF-8"), QStringLiteral("b/es_ES UTF-8")}
        << QStringLiteral("b/es_ES");
    QTest::newRow("sin es_ES, el primero por carpeta y nombre")
        << QStringList{QStringLiteral("b/es_AR UTF-8"), QStringLiteral("c/es_CO UTF-8"),
                       QStringLiteral("b/es_VE UTF-8")}
        << QStringLiteral("b/es_AR");
    QTest::newRow("sin su .dic no vale")
        << QStringList{QStringLiteral("a/es_ES.aff UTF-8"), QStringLiteral("b/es_CL UTF-8")}
        << QStringLiteral("b/es_CL");
    QTest::newRow("código desconocido")
        << QStringList{QStringLiteral("a/es_ES KOI8-R"), QStringLiteral("a/es_UY ISO8859-1")}
        << QStringLiteral("a/es_UY");
    QTest::newRow("otra lengua") << QStringList{QStringLiteral("a/en_US UTF-8"), QStringLiteral("a/eu UTF-8")}
                                 << QString();
    QTest::newRow("nada") << QStringList{} << QString();
}

void TstOrtografia::busqueda()
{
    QFETCH(QStringList, archivos);
    QFETCH(QString, elegido);
    for (const QString &a : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        QVERIFY(QDir(dir_).mkpath(a));
    for (const QString &a : archivos) {
        const QString nombre = a.section(QLatin1Char(' '), 0, 0);
        const QByteArray afijos = "SET " + a.section(QLatin1Char(' '), 1).toLatin1() + "\n";
        if (nombre.endsWith(QStringLiteral(".aff"))) {
            QVERIFY(Escribir(nombre, afijos));
            continue;
        }
        QVERIFY(Escribir(nombre + QStringLiteral(".aff"), afijos));
        QVERIFY(Escribir(nombre + QStringLiteral(".dic"), "1\ncasa\n"));
    }
    const QStringList carpetas = {Ruta(QStringLiteral("a")), Ruta(QStringLiteral("b")),
                                  Ruta(QStringLiteral("c")), Ruta(QStringLiteral("no-existe"))};
    QCOMPARE(BuscarDiccionarioEspanol(carpetas), elegido.isEmpty() ? QString() : Ruta(elegido));
}

void TstOrtografia::diccionarioPropio_data()
{
    QTest::addColumn<QByteArray>("afijos");
    QTest::addColumn<QByteArray>("palabras");
    QTest::addColumn<QString>("conocida");
    QTest::newRow("UTF-8") << QByteArray("SET UTF-8\nTRY aeiou\n")
                           << QByteArray("2\ncanci\xC3\xB3n\nping\xC3\xBCino\n")
                           << QStringLiteral("pingüino");
    QTest::newRow("Latin-1") << QByteArray("SET ISO8859-1\nTRY aeiou\n")
                             << QByteArray("2\ncanci\xF3n\nping\xFCino\n") << QStringLiteral("pingüino");
    QTest::newRow("Latin-9") << QByteArray("SET ISO8859-15\nTRY aeiou\n")
                             << QByteArray("2\ncanci\xF3n\n\xBDil\n") << QStringLiteral("œil");
    QTest::newRow("sin SET, Latin-1")
        << QByteArray("TRY aeiou\n") << QByteArray("2\ncanci\xF3n\nping\xFCino\n")
        << QStringLiteral("pingüino");
}

void TstOrtografia::diccionarioPropio()
{
    // A small dictionary of the test's own in each code page a Spanish one comes in.
    QFETCH(QByteArray, afijos);
    QFETCH(QByteArray, palabras);
    QFETCH(QString, conocida);
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("sistema")));
    QVERIFY(Escribir(QStringLiteral("sistema/es_ES.aff"), afijos));
    QVERIFY(Escribir(QStringLiteral("sistema/es_ES.dic"), palabras));
    QVERIFY(Escribir(QStringLiteral("Usuario.dic"), "Vovurizi\r\n"));
    DiccionarioEspanol dic(dir_, {Ruta(QStringLiteral("sistema"))});
    QVERIFY(dic.Archivo().isEmpty()); // nothing loaded before it is used
    QVERIFY(dic.Disponible());
    QCOMPARE(dic.Archivo(), Ruta(QStringLiteral("sistema/es_ES")));
    QVERIFY(dic.Conoce(QStringLiteral("canción")));
    QVERIFY(dic.Conoce(QStringLiteral("Canción")));
    QVERIFY(dic.Conoce(conocida));
    QVERIFY(dic.Conoce(QStringLiteral("Vovurizi")));
    QVERIFY(!dic.Conoce(QStringLiteral("cancion")));
    QVERIFY(dic.Sugerencias(QStringLiteral("cancion")).contains(QStringLiteral("canción")));

    // Added words, also one the dictionary's code page cannot hold (œ is not Latin-1), are
    // known at once and to the next dictionary built on the folder.
    QCOMPARE(dic.Agregar(QStringLiteral("Sabelotín")), 0);
    QCOMPARE(dic.Agregar(QStringLiteral("œuvre")), 0);
    QVERIFY(dic.Conoce(QStringLiteral("Sabelotín")));
    QVERIFY(dic.Conoce(QStringLiteral("œuvre")));
    QCOMPARE(Contenido(QStringLiteral("Usuario.dic")),
             QByteArray("Vovurizi\r\nSabelot\xEDn\r\n\x9Cuvre\r\n"));
    DiccionarioEspanol otro(dir_, {Ruta(QStringLiteral("sistema"))});
    QVERIFY(otro.Conoce(QStringLiteral("Sabelotín")));
    QVERIFY(otro.Conoce(QStringLiteral("œuvre")));
}

void TstOrtografia::sinDiccionario()
{
    // No folder, an empty one, or half a dictionary: not available, and asking it is harmless.
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("vacia")));
    QVERIFY(QDir(dir_).mkpath(QStringLiteral("media")));
    QVERIFY(Escribir(QStringLiteral("media/es_ES.dic"), "1\ncasa\n"));
    DiccionarioEspanol dic(dir_, {Ruta(QStringLiteral("no-existe")), Ruta(QStringLiteral("vacia")),
                                  Ruta(QStringLiteral("media"))});
    QVERIFY(!dic.Disponible());
    QVERIFY(!dic.Conoce(QStringLiteral("casa")));
    QVERIFY(dic.Sugerencias(QStringLiteral("casa")).isEmpty());
    QCOMPARE(dic.Agregar(QStringLiteral("casa")), 0);
    QVERIFY(!QFile::exists(Ruta(QStringLiteral("Usuario.dic"))));
    // Found once it is there, without a new object.
    QVERIFY(Escribir(QStringLiteral("media/es_ES.aff"), "SET UTF-8\n"));
    QVERIFY(dic.Disponible());
    QVERIFY(dic.Conoce(QStringLiteral("casa")));
}

void TstOrtografia::diccionarioDelSistema()
{
    if (BuscarDiccionarioEspanol(CarpetasDiccionarios()).isEmpty())
        QSKIP("no Spanish dictionary installed (hunspell-es)");
    DiccionarioEspanol dic(dir_);
    QVERIFY(dic.Disponible());
    for (const char *p : {"canción", "año", "cigüeña", "vergüenza", "Canción", "AÑO", "ñandú"})
        QVERIFY2(dic.Conoce(QString::fromUtf8(p)), p);
    for (const char *p : {"cancion", "cigueña", "Sabelotín"})
        QVERIFY2(!dic.Conoce(QString::fromUtf8(p)), p);
    QVERIFY(dic.Sugerencias(QStringLiteral("cancion")).contains(QStringLiteral("canción")));
    QCOMPARE(dic.Agregar(QStringLiteral("Sabelotín")), 0);
    QVERIFY(dic.Conoce(QStringLiteral("Sabelotín")));
    QCOMPARE(Contenido(QStringLiteral("Usuario.dic")), QByteArray("Sabelot\xEDn\r\n"));
    DiccionarioEspanol otro(dir_);
    QVERIFY(otro.Conoce(QStringLiteral("Sabelotín")));
}

QTEST_GUILESS_MAIN(TstOrtografia)
#include "tst_ortografia.moc"
