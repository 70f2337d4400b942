// Replacing a word through a whole Test of 250 full questions, beside reading the Test once and
// saving it once the safe way; and a search through all of it without a match, beside reading
// and decoding all its records. Each replace starts from the same file; preparing it is not timed.
#include "busqueda.h"
#include "edicion.h"
#include "guardado.h"
#include "mediana.h"
#include "reemplazo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

// Each measure is the median of 21 timed runs; the replace and its floor get the Test rewritten
// before every run through the preparation they pass.
constexpr int kRepeticiones = 21;
// The question treated as open in the editor, halfway through the 250; its fields go to the
// replace and the search as the in-memory copy.
constexpr int kPantalla = 125;

// A field nearly as full as the file allows, with room for the replacement to grow.
QString Lleno(const QString &inicio)
{
    const QString frase = QStringLiteral(" El caudal medio cambia según la estación y el año.\n");
    QString t = inicio;
    while (LongitudEnDisco(t + frase) <= RegPregunta::LongCampo - 10)
        t += frase;
    return t;
}

// Only the question field holds "Ebro", once; the true answer and the explanation carry k, so no
// two records are the same.
RegPregunta Pregunta(int k)
{
    RegPregunta r;
    r.Pregunta = Lleno(QStringLiteral("¿Qué longitud tiene el Ebro según la medida %1?").arg(k));
    r.Verdadera = Lleno(QStringLiteral("Unos 930 kilómetros (%1)").arg(k));
    r.Falsa1 = Lleno(QStringLiteral("Unos 500 kilómetros"));
    r.Falsa2 = Lleno(QStringLiteral("Unos 1200 kilómetros"));
    r.Falsa3 = Lleno(QStringLiteral("Unos 300 kilómetros"));
    r.Explicacion = Lleno(QStringLiteral("Explicación de la %1.").arg(k));
    return r;
}

// True only when the whole buffer was written over the truncated file.
bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Empty optional when the file cannot be opened, so a failed read is told apart from an empty
// file.
std::optional<QByteArray> Leer(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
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
    const QString ruta = tmp.filePath(QStringLiteral("Rios.prg"));
    QByteArray test;
    for (int k = 1; k <= MaxPreguntasTest; ++k)
        test += Pregunta(k).ABytes();
    const CamposPregunta enPantalla = CamposDe(Pregunta(kPantalla));
    // Rewrites the Test from the buffer; it creates the file now and is the untimed preparation of
    // the replace and of its floor.
    const auto original = [&] { return Escribir(ruta, test); };
    if (!original())
        return 1;

    OpcionesReemplazo o;
    // The word is lower-case while the questions hold "Ebro", so the replace counts as done only
    // if its match ignores case.
    o.buscado = QStringLiteral("ebro");
    o.nuevo = QStringLiteral("Duero");
    o.todo = true;
    int cambiadas = 0;
    const double reemplazar = MedianaMs(kRepeticiones, original, [&] {
        CamposPregunta pantalla = enPantalla;
        const ResultadoReemplazoTest r = ReemplazarEnTest(ruta, kPantalla, pantalla, o);
        // Set on every run, so the check after the measures sees the last one: it needs no field
        // reported too long and the on-screen copy changed.
        cambiadas = r.largas.isEmpty() && r.pantallaCambiada ? 1 : 0;
        return r.error == 0 && r.reemplazado;
    });
    const double sueloReemplazo = MedianaMs(kRepeticiones, original, [&] {
        // The floor saves back the very bytes it read, so after it the file is the original Test
        // again and the searches below run on it.
        const auto datos = Leer(ruta);
        return datos && datos->size() == test.size() && GuardarArchivo(ruta, *datos) == 0;
    });

    EstadoBusqueda e;
    const double buscar = MedianaMs(kRepeticiones, nullptr, [&] {
        // A fresh state for each run, so every search starts at the beginning instead of carrying
        // on from where the last one stopped.
        e = EstadoBusqueda();
        e.TextoBuscado = QStringLiteral("Guadiana");
        // No record holds "Guadiana", so success means the search reached the end of the Test.
        return BuscarSiguiente(e, ruta, kPantalla, enPantalla).tipo == ResultadoBusqueda::Fin;
    });
    qsizetype leidos = 0;
    const double sueloBusqueda = MedianaMs(kRepeticiones, nullptr, [&] {
        const auto datos = Leer(ruta);
        if (!datos)
            return false;
        // Summing the decoded question lengths keeps the decoding's result in use; the loop takes
        // whole records only and skips a short tail.
        leidos = 0;
        for (qsizetype i = 0; i + RegPregunta::LongRegistro <= datos->size();
             i += RegPregunta::LongRegistro) {
            const RegPregunta r =
                RegPregunta::DesdeBytes(QByteArrayView(*datos).sliced(i, RegPregunta::LongRegistro));
            leidos += r.Pregunta.size();
        }
        return leidos > 0;
    });
    // A negative median means a run or its preparation failed; cambiadas guards against a replace
    // that left the screen copy as it was.
    if (reemplazar < 0 || sueloReemplazo < 0 || buscar < 0 || sueloBusqueda < 0 || cambiadas != 1) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("Test de %d preguntas de campos llenos (%lld bytes)\n", MaxPreguntasTest,
                static_cast<long long>(test.size()));
    std::printf("reemplazar una palabra de todas las preguntas: %.3f ms\n", reemplazar);
    std::printf("suelo (leer el Test y guardarlo con GuardarArchivo): %.3f ms\n", sueloReemplazo);
    std::printf("razón: %.2f (objetivo: como mucho 3)\n", reemplazar / sueloReemplazo);
    std::printf("buscar sin coincidencia en todo el Test: %.3f ms\n", buscar);
    std::printf("suelo (leer el Test y descodificar todos sus registros): %.3f ms\n", sueloBusqueda);
    std::printf("razón: %.2f (objetivo: como mucho 3)\n", buscar / sueloBusqueda);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
