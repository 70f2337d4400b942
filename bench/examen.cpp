// Time of drawing an exam at its largest: 500 questions out of 100 Tests of 250 each,
// beside the floor of the same file work done by hand (reading the 500 drawn records one
// by one and writing a 500-record exam atomically). Building the Tests is not timed.
#include "examen.h"
#include "mediana.h"
#include "aleatorio.h"
#include "archivotest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kTests = 100;
constexpr int kPreguntasTest = 250;
constexpr int kPreguntasExamen = 500;
constexpr int kRepeticiones = 11;

QString NombreTest(int t)
{
    return QStringLiteral("Tema%1.prg").arg(t, 3, 10, QLatin1Char('0'));
}

RegPregunta Pregunta(int t, int k)
{
    RegPregunta r;
    // The first words say where the question comes from, so the floor can read the same ones.
    r.Pregunta = QStringLiteral("%1 %2 ¿Pregunta con algo de texto para llenar la línea?").arg(t).arg(k);
    r.Verdadera = QStringLiteral("La respuesta verdadera de la %1").arg(k);
    r.Falsa1 = QStringLiteral("Una falsa");
    r.Falsa2 = QStringLiteral("Otra falsa");
    r.Falsa3 = QStringLiteral("La última falsa");
    r.Explicacion = QStringLiteral("Explicación de la %1.\nCon dos líneas.").arg(k);
    return r;
}

bool Construir(const QDir &dir)
{
    ConfigExamen c;
    c.NumPreguntas = kPreguntasExamen;
    c.Minutos = 300;
    c.PuntosAcierto = 0.5;
    c.PuntosFallo = 0.25;
    c.RestarPuntos = 1;
    for (int t = 0; t < kTests; ++t) {
        QByteArray bytes;
        bytes.reserve(qsizetype(kPreguntasTest) * RegPregunta::LongRegistro);
        for (int k = 1; k <= kPreguntasTest; ++k)
            bytes += Pregunta(t, k).ABytes();
        QFile f(dir.filePath(NombreTest(t)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return false;
        c.Tests.append(NombreTest(t));
    }
    return !GuardarOpciones(dir.path(), c);
}

struct Origen {
    QString ruta;
    int registro;
};

// Where each drawn question came from, read back from its text.
std::vector<Origen> Origenes(const QDir &dir, const std::vector<RegPregExamen> &examen)
{
    std::vector<Origen> o;
    for (const RegPregExamen &r : examen) {
        const QStringList palabras = r.pregunta.Pregunta.split(QLatin1Char(' '));
        o.push_back({dir.filePath(NombreTest(palabras.value(0).toInt())), palabras.value(1).toInt()});
    }
    return o;
}

// The least any implementation must do: one read per drawn record and one atomic write.
bool Suelo(const QDir &dir, const std::vector<Origen> &origenes)
{
    QByteArray contenido;
    contenido.reserve(qsizetype(origenes.size()) * LongRegExamen);
    for (const Origen &o : origenes) {
        std::optional<RegPregunta> reg = ArchivoTest(o.ruta).Leer(o.registro);
        if (!reg)
            return false;
        RegPregExamen r;
        r.pregunta = std::move(*reg);
        contenido += r.ABytes();
    }
    QSaveFile f(dir.filePath(QStringLiteral("pregun.exa")));
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size() && f.commit();
}

// Median in milliseconds; negative when the operation failed.
double Mediana(const std::function<bool()> &operacion)
{
    return MedianaMs(kRepeticiones, {}, operacion);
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
    const QDir dir(tmp.path());
    if (!Construir(dir)) {
        std::fprintf(stderr, "no se pudieron preparar los Test\n");
        return 1;
    }

    AleatorioSistema azar;
    Preparacion ultima;
    const double preparar = Mediana([&] {
        ultima = PrepararExamen(dir.path(), azar, false);
        return ultima.resultado == ResultadoPreparacion::Listo &&
               ultima.examen.size() == size_t(kPreguntasExamen);
    });
    if (preparar < 0) {
        std::fprintf(stderr, "falló la preparación del examen\n");
        return 1;
    }
    const std::vector<Origen> origenes = Origenes(dir, ultima.examen);
    const double suelo = Mediana([&] { return Suelo(dir, origenes); });
    if (suelo < 0) {
        std::fprintf(stderr, "falló la medida del suelo\n");
        return 1;
    }

    std::printf("%d Test de %d preguntas, examen de %d\n", kTests, kPreguntasTest, kPreguntasExamen);
    std::printf("preparar el examen: %.3f ms\n", preparar);
    std::printf("suelo (leer %d registros y escribir pregun.exa): %.3f ms\n", kPreguntasExamen, suelo);
    std::printf("proporción: %.2f (objetivo: como mucho 3)\n", preparar / suelo);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
