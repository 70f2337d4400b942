// Any bytes as an Aiken file.
// Every question offered for import fits a Test record; writing the offered questions as
// Aiken leaves out only those the platform would misread, and reading the file back gives the
// rest as they were, their line breaks made spaces and without explanation (Aiken keeps
// neither).

#include "comun.h"

#include "edicion.h"
#include "moodle.h"
#include "win1252.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datos(reinterpret_cast<const char *>(data), qsizetype(size));
    int error = 0;
    QString detalle;
    const LecturaMoodle l = Clasificar(FormatoMoodle::Aiken, LeerAiken(datos, &error, &detalle), 0);
    if (error)
        return 0;
    const QList<RegPregunta> registros = RegistrosImportables(l);
    QList<int> omitidas;
    QList<int> otrosFormatos;
    const QByteArray b = EscribirAiken(registros, &omitidas, &otrosFormatos);
    Exigir(omitidas.isEmpty(), "lo importado se exporta");
    if (registros.size() == otrosFormatos.size())
        return 0;
    const LecturaMoodle vuelta = LeerArchivoMoodle(QStringLiteral("v.txt"), b, 0);
    Exigir(vuelta.leido && vuelta.NumOmitidas() == 0, "Moodle lee todo lo escrito");
    Exigir(vuelta.preguntas.size() == registros.size() - otrosFormatos.size(),
           "ida y vuelta: las mismas preguntas");
    int k = 0;
    for (int i = 0; i < registros.size(); ++i) {
        if (otrosFormatos.contains(i + 1))
            continue;
        RegPregunta esperado = registros.at(i);
        for (int c = 0; c < RegPregunta::NumCampos; ++c)
            esperado.Campo(c).replace(QLatin1Char('\n'), QLatin1Char(' '));
        esperado.Explicacion.clear();
        const RegPregunta &leido = vuelta.preguntas.at(k++).registro;
        if (!(leido == esperado))
            Incumplida("ida y vuelta: el mismo registro", Diferencia(esperado, leido));
    }
    return 0;
}
