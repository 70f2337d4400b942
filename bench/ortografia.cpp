// Spell-checking one full question against the system's Spanish dictionary: six texts of
// almost 600 characters of ordinary Spanish with a few misspellings. The dictionary is loaded
// once per run in the program, so its loading is timed apart from the check. Also the time of
// the suggestions the dialog would offer for each misspelling, which decides which words get one.
#include "ortografia.h"
#include "mediana.h"
#include "regpregunta.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// An odd count, so the median that Mediana takes at index size/2 is one real run: with 21 times it
// is the 11th smallest (index 10), not an average of two.
constexpr int kRepeticiones = 21;

// Misspelt on purpose: tambien, dioxido, fotosintesis, almidon, energia, raices, oscuridaz,
// molecula.
const std::array<QString, RevisionOrtografica::NumCampos> kPregunta = {
    QStringLiteral(
        "¿Cuál de los siguientes procesos permite a las plantas verdes transformar la energía de la luz "
        "del sol en energía química, que después almacenan en forma de azúcares? Para responder, piense en "
        "lo que ocurre dentro de las hojas durante el día: el agua que llega desde las raíces, el dioxido "
        "de carbono que entra por los estomas y el pigmento verde que da color a las hojas. Recuerde tambien "
        "que este proceso libera oxígeno a la atmósfera y que de él depende, directa o indirectamente, casi "
        "toda la vida del planeta, desde las algas más pequeñas hasta los grandes mamíferos."),
    QStringLiteral(
        "La fotosintesis, que tiene lugar en los cloroplastos de las células vegetales y necesita luz, agua "
        "y dióxido de carbono. Gracias a la clorofila, la planta capta la energía luminosa y la emplea para "
        "fabricar glucosa, que luego le sirve como alimento o se guarda en forma de almidon en las raíces, "
        "los tallos y las semillas. Como resultado del proceso se desprende oxígeno, que sale al aire a "
        "través de los estomas. Por eso se dice que los bosques y el fitoplancton de los océanos son los "
        "pulmones de la Tierra, aunque en realidad producen mucho más de lo que consumen."),
    QStringLiteral(
        "La respiración celular, que ocurre en las mitocondrias y consiste en descomponer la glucosa para "
        "obtener energia en forma de ATP. Es un proceso que realizan tanto las plantas como los animales, de "
        "día y de noche, y que consume oxígeno y desprende dióxido de carbono y agua. Aunque está muy "
        "relacionada con la pregunta, porque utiliza los azúcares que la planta ha fabricado antes, no "
        "transforma la energía de la luz, sino que aprovecha la energía química que ya estaba guardada en "
        "las moléculas. Por lo tanto, es en cierto modo el proceso contrario al que se describe en el "
        "enunciado."),
    QStringLiteral(
        "La transpiración, es decir, la pérdida de agua en forma de vapor a través de los estomas de las "
        "hojas. Este fenómeno ayuda a la planta a regular su temperatura y hace posible que el agua y las "
        "sales minerales suban desde las raices hasta las partes más altas, incluso en árboles de más de "
        "cien metros de altura. Sin embargo, no tiene nada que ver con la transformación de la energía "
        "luminosa en energía química. Una planta que transpira mucho en un día caluroso puede marchitarse "
        "si el suelo está seco, pero eso no significa que haya dejado de fabricar su propio alimento."),
    QStringLiteral(
        "La germinación, el conjunto de cambios por los que una semilla despierta de su letargo y empieza a "
        "desarrollarse hasta convertirse en una nueva planta. Para que ocurra hacen falta agua, oxígeno y "
        "una temperatura adecuada, pero no luz: muchas semillas germinan bajo tierra, en completa "
        "oscuridaz, gracias a las reservas de alimento que contienen. Solo cuando aparecen las primeras "
        "hojas verdes la joven planta comienza a fabricar su propio alimento, y es entonces cuando pasa a "
        "depender de la luz del sol. Hasta ese momento vive exclusivamente de lo que la planta madre le "
        "dejó en la semilla."),
    QStringLiteral(
        "La respuesta correcta es la fotosíntesis. En este proceso, que se produce en los cloroplastos, la "
        "clorofila absorbe la luz y la planta utiliza esa energía para unir el dióxido de carbono del aire "
        "con el agua que toman las raíces. El resultado es glucosa, una molecula que almacena energía "
        "química, y oxígeno, que se libera a la atmósfera. La respiración celular hace justo lo contrario, "
        "la transpiración solo mueve agua y la germinación no necesita luz. Conviene no confundir estos "
        "procesos, porque todos ellos ocurren en la misma planta y a menudo al mismo tiempo, aunque en "
        "lugares distintos."),
};

} // namespace

// Every failure before the report goes to stderr and returns 1, so a script can tell a broken
// setup from a slow result; 0 only after all timings are printed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The dictionary is built with this folder's path, so the run stops here, before any timing,
    // when the folder cannot be made.
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
        return 1;
    }
    // Checked before any timing, so that a missing dictionary ends the run with its own message
    // instead of a failed measure.
    if (BuscarDiccionarioEspanol(CarpetasDiccionarios()).isEmpty()) {
        std::fprintf(stderr, "no hay diccionario de español (paquete hunspell-es)\n");
        return 1;
    }
    // Total words of the six texts, used only in the report line beside the number of unknown
    // ones.
    int palabras = 0;
    for (const QString &t : kPregunta) {
        // A text longer than a question field on disk could not be a real question, so such a run
        // is refused rather than timed.
        if (LongitudEnDisco(t) > RegPregunta::LongCampo) {
            std::fprintf(stderr, "un texto de la pregunta pasa de 600 caracteres\n");
            return 1;
        }
        palabras += int(PalabrasDe(t).size());
    }

    // Built anew in the untimed preparation of each of the five rounds, so the timed part is
    // Disponible() on a fresh dictionary; after the last round it stays for every later measure.
    std::unique_ptr<DiccionarioEspanol> dic;
    const double carga = MedianaMs(
        5,
        [&] {
            dic = std::make_unique<DiccionarioEspanol>(tmp.path());
            return true;
        },
        [&] { return dic->Disponible(); });

    // Cleared at the start of each run, so after the 21 runs it holds the unknown words of one
    // check, not 21 copies; the suggestion loop below walks them.
    QStringList dudosas;
    const double revision = MedianaMs(kRepeticiones, {}, [&] {
        dudosas.clear();
        // Each run builds a new check over all six texts and drains Siguiente() until it yields
        // nothing, appending every word it stops at.
        RevisionOrtografica r(*dic, kPregunta, 0);
        while (const auto p = r.Siguiente())
            dudosas.append(p->palabra);
        return true;
    });
    // MedianaMs gives -1 when a preparation or a run returns false, so either median below zero
    // means the figures are meaningless.
    if (carga < 0 || revision < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("diccionario: %s\n", qPrintable(dic->Archivo()));
    std::printf("cargar el diccionario (una vez por sesión): %.1f ms\n", carga);
    std::printf("verificar una pregunta entera (6 textos, %d palabras, %d desconocidas): %.3f ms\n", palabras,
                int(dudosas.size()), revision);
    std::printf("objetivo de la verificación: menos de 50 ms\n");

    // What the dialog would wait for before it opens, word by word.
    std::printf("primera sugerencia de Hunspell por palabra (mediana de 3):\n");
    // std::as_const keeps the range-for from detaching the QStringList's shared data.
    for (const QString &w : std::as_const(dudosas)) {
        QString primera;
        // Only three runs per word; primera keeps the first suggestion of the last run, an empty
        // string when Hunspell offers none, since value(0) of an empty list is a default QString.
        const double ms = MedianaMs(3, {}, [&] {
            const QStringList s = dic->Sugerencias(w);
            primera = s.value(0);
            return true;
        });
        // The comparison is strict, so a word of exactly LetrasSugerenciaRapida letters is still
        // marked as offered; longer ones are timed anyway and only flagged.
        std::printf("  %-14s %2d letras  %6.1f ms  %s%s\n", qPrintable(w), int(w.size()), ms,
                    qPrintable(primera),
                    w.size() > LetrasSugerenciaRapida ? "  (no se ofrece: palabra larga)" : "");
    }
    // Letters swapped, the slow case for Hunspell, and how it grows with the length of the word.
    std::printf("letras cambiadas de sitio (sugerencia solo hasta %d letras):\n", LetrasSugerenciaRapida);
    // Fixed words of growing length, from 8 letters (pregunat) to 22 (esternocleidomastoidio), to
    // show how suggestion time rises with length.
    for (const char *w : {"pregunat", "conjutno", "temperatrua", "germinacóin", "exclusivametne",
                          "hidroelectrisidad", "contrarevolucionarios", "esternocleidomastoidio"}) {
        // Decoded from UTF-8 so that the ó of germinacóin counts as one letter in palabra.size(),
        // which gives 11.
        const QString palabra = QString::fromUtf8(w);
        const double ms = MedianaMs(3, {}, [&] {
            (void)dic->Sugerencias(palabra);
            return true;
        });
        // The letter count comes from the QString, not from the bytes of w.
        std::printf("  %-22s %2d letras  %6.1f ms\n", w, int(palabra.size()), ms);
    }
    // Only the spell-check used kRepeticiones; the load took five runs and each suggestion three,
    // as its own heading says.
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
