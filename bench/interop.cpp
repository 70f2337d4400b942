// Importing a 5,000-question GIFT file and a 5,000-question Moodle XML file into a new Test
// (reading, judging every question, writing the 250 a Test takes through the safe save),
// beside the floor: reading the same file and saving the resulting records alike. The reading
// alone of all 5,000 questions is shown beside reading the file and saving 5,000 records.
// Then each reader and text converter on a hostile input and on one 4 times longer (for XML
// also 4 times deeper), in the same run: a reader linear in its input takes about 4 times as long.
#include "guardado.h"
#include "importacionmoodle.h"
#include "mediana.h"
#include "moodle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRepeticiones = 11;
constexpr int kPreguntas = 5000;
constexpr int kRepeticionesEscala = 3;

RegPregunta Pregunta(int k)
{
    RegPregunta r;
    r.Pregunta = QStringLiteral("¿Cuál es la respuesta correcta de la pregunta número %1 del banco? "
                                "Lea con atención: {llaves}, = iguales, ~ virgulillas y # almohadillas.\n"
                                "Segunda línea del enunciado.")
                     .arg(k);
    r.Verdadera = QStringLiteral("La verdadera de la %1, con acentos: camión, pingüino, ñandú").arg(k);
    r.Falsa1 = QStringLiteral("Una respuesta falsa bastante larga para parecer plausible");
    r.Falsa2 = QStringLiteral("Otra falsa: 3 < 4 & 5 > 2");
    r.Falsa3 = QStringLiteral("La última falsa");
    r.Explicacion = QStringLiteral("Explicación de la %1.\nCon dos líneas y 'apóstrofos'.").arg(k);
    return r;
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Repetido(const char *trozo, int veces)
{
    return QByteArray(trozo).repeated(veces);
}

// The shapes that made the converters scan ahead from every mark: emphasis never closed, "&"
// with no ";" and "<a" with no ">", all on one line.
QByteArray HtmlHostil(int n)
{
    return Repetido("&aacute &nbsp x<a b <b ", n);
}

QByteArray MarkdownHostil(int n)
{
    return Repetido("**x _x __y *z ![", n);
}

QByteArray GiftHostil(int n)
{
    QByteArray b = "[html]" + HtmlHostil(n) + "{=a ~b}\n\n[markdown]" + MarkdownHostil(n) + "{=a ~b}\n\n";
    b += "P{=a" + Repetido(" ~\\{x", n) + "}\n\n";
    return b + Repetido("::T::P{=a ~b ~c}\n\n", n / 4);
}

QByteArray AikenHostil(int n)
{
    // Options repeated without end, a long run of blank lines before an answer line.
    return "P\n" + Repetido("A. x\n", n) + "ANSWER: A\n" + Repetido("P\nA. a\nB. b\nANSWER: B\n\n", n / 4) +
           Repetido(" \n", n) + "ANSWER: A\n";
}

QByteArray XmlLargo(int n)
{
    QByteArray b = "<?xml version=\"1.0\"?>\n<quiz>\n";
    b += "<question type=\"multichoice\"><questiontext format=\"html\"><text>" +
         HtmlHostil(n / 4).replace("&", "&amp;").replace("<", "&lt;") +
         "</text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
         "<answer fraction=\"0\"><text>b</text></answer></question>\n";
    b += Repetido(
        "<question type=\"multichoice\"><questiontext><text>P</text></questiontext>"
        "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer>"
        "</question>\n",
        n / 8);
    return b + "</quiz>\n";
}

// The same number of nests, each `profundidad` deep; one nest as deep as the whole file is
// refused at once.
QByteArray XmlProfundo(int profundidad)
{
    const QByteArray nido = Repetido("<b>", profundidad) + "x" + Repetido("</b>", profundidad);
    return "<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><questiontext><text>" +
           nido.repeated(2048) + "</text></questiontext></question></quiz>\n";
}

// One row: the same work on the input of size `n` and of size 4n.
bool Escalado(const char *nombre, int n, const std::function<QByteArray(int)> &generar,
              const std::function<bool(const QByteArray &)> &leer)
{
    const QByteArray uno = generar(n);
    const QByteArray cuatro = generar(4 * n);
    const double t1 = MedianaMs(kRepeticionesEscala, nullptr, [&] { return leer(uno); });
    const double t4 = MedianaMs(kRepeticionesEscala, nullptr, [&] { return leer(cuatro); });
    std::printf("%-22s 1x %8.1f KB %9.2f ms   4x %8.1f KB %9.2f ms   razón %6.2f\n", nombre,
                double(uno.size()) / 1024, t1, double(cuatro.size()) / 1024, t4, t1 > 0 ? t4 / t1 : 0);
    return t1 >= 0 && t4 >= 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
        return 1;
    }
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= kPreguntas; ++k)
        preguntas.append(Pregunta(k));
    std::printf("Importar %d preguntas (mediana de %d; ms)\n", kPreguntas, kRepeticiones);
    bool bien = true;
    for (const FormatoMoodle formato : {FormatoMoodle::Gift, FormatoMoodle::Xml}) {
        const QString archivo = tmp.filePath(QStringLiteral("banco.") + ExtensionMoodle(formato));
        const QByteArray datos = EscribirMoodle(formato, QStringLiteral("Banco"), preguntas, nullptr);
        {
            QFile f(archivo);
            if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
                return 1;
        }
        QByteArray registros250;
        QByteArray registrosTodos;
        for (int k = 0; k < kPreguntas; ++k) {
            const QByteArray r = preguntas.at(k).ABytes();
            if (k < 250)
                registros250 += r;
            registrosTodos += r;
        }
        const QString destino = tmp.filePath(QStringLiteral("Banco.prg"));
        auto borrar = [&] { return !QFile::exists(destino) || QFile::remove(destino); };
        int importadas = 0;
        const double importar = MedianaMs(kRepeticiones, borrar, [&] {
            const LecturaMoodle l = LeerArchivoMoodle(archivo, Leer(archivo), 0);
            QList<RegPregunta> r;
            for (const Importable &i : l.preguntas)
                r.append(i.registro);
            importadas = int(r.size());
            return CrearTestConPreguntas(tmp.path(), QStringLiteral("Banco"), r).error == 0;
        });
        const double suelo = MedianaMs(kRepeticiones, borrar, [&] {
            return !Leer(archivo).isEmpty() && GuardarArchivo(destino, registros250) == 0;
        });
        const double sueloTodo = MedianaMs(kRepeticiones, nullptr, [&] {
            return !Leer(archivo).isEmpty() &&
                   GuardarArchivo(tmp.filePath(QStringLiteral("Todo.prg")), registrosTodos) == 0;
        });
        // The floor of reading: for XML one bare pass of Qt's own reader over the file, the
        // least any XML reading does; for GIFT, the file read and cut into its questions at
        // the blank lines between them. Taken in turns with the reading itself.
        int leidas = 0;
        const auto [leerTodo, sueloLectura] = MedianasAlternas(
            kRepeticiones,
            [&] {
                int textoError = 0;
                QString detalle;
                const QByteArray d = Leer(archivo);
                const QList<PreguntaLeida> l = formato == FormatoMoodle::Gift
                                                   ? LeerGift(d, &textoError, &detalle)
                                                   : LeerMoodleXml(d, &textoError, &detalle);
                leidas = int(l.size());
                return textoError == 0;
            },
            [&] {
                const QByteArray d = Leer(archivo);
                if (formato != FormatoMoodle::Gift) {
                    QXmlStreamReader x(d);
                    while (!x.atEnd())
                        x.readNext();
                    return !x.hasError();
                }
                const QString texto = QString::fromUtf8(d);
                qsizetype trozos = 0;
                for (qsizetype i = 0; i < texto.size();) {
                    qsizetype fin = texto.indexOf(QStringLiteral("\n\n"), i);
                    if (fin < 0)
                        fin = texto.size();
                    trozos += fin > i;
                    i = fin + 2;
                }
                return trozos > 0;
            });
        const char *nombre = formato == FormatoMoodle::Gift ? "GIFT" : "Moodle XML";
        FilaTabla(formato == FormatoMoodle::Gift ? "Importar GIFT (5.000 preguntas)"
                                                 : "Importar Moodle XML (5.000 preguntas)",
                  leerTodo, sueloLectura, formato == FormatoMoodle::Gift ? 2 : 1.5);
        std::printf("%-10s %7.1f KB  importar (%d al Test): %8.2f  suelo: %8.2f  razón %5.2f\n", nombre,
                    double(datos.size()) / 1024, importadas, importar, suelo,
                    suelo > 0 ? importar / suelo : 0);
        std::printf(
            "%-10s            leer las %d:          %8.2f  leer y guardar %d registros: %8.2f  razón %5.2f\n",
            nombre, leidas, leerTodo, kPreguntas, sueloTodo, sueloTodo > 0 ? leerTodo / sueloTodo : 0);
        bien = bien && importar > 0 && suelo > 0 && importadas == 250 && leidas == kPreguntas;
    }
    std::printf("objetivo: razón de importar <= 5\n\n");

    // A small size can be given to see the old quadratic readers finish.
    const int n = argc > 1 ? std::max(16, QByteArray(argv[1]).toInt()) : 8192;
    std::printf("Entradas hostiles, 4 veces más largas (o profundas) en la misma ejecución (mediana de %d; "
                "lineal: razón cerca de 4)\n",
                kRepeticionesEscala);
    auto gift = [](const QByteArray &d) {
        int e = 0;
        QString det;
        LeerGift(d, &e, &det);
        return e == 0;
    };
    auto aiken = [](const QByteArray &d) { return LeerArchivoMoodle(QStringLiteral("a.txt"), d, 0).leido; };
    auto xml = [](const QByteArray &d) {
        LeerArchivoMoodle(QStringLiteral("a.xml"), d, 0);
        return true;
    };
    bien = Escalado("GIFT", n, GiftHostil, gift) && bien;
    bien = Escalado("Aiken", 4 * n, AikenHostil, aiken) && bien;
    bien = Escalado("Moodle XML largo", n, XmlLargo, xml) && bien;
    // 15 and 60 levels inside <text>: both within what a question bank may nest.
    bien = Escalado("Moodle XML profundo", 15, XmlProfundo, xml) && bien;
    bien = Escalado("HtmlATexto", n, HtmlHostil,
                    [](const QByteArray &d) { return !HtmlATexto(QString::fromLatin1(d)).isEmpty(); }) &&
           bien;
    bien = Escalado("MarkdownATexto", n, MarkdownHostil,
                    [](const QByteArray &d) { return !MarkdownATexto(QString::fromLatin1(d)).isEmpty(); }) &&
           bien;
    return bien ? 0 : 1;
}
