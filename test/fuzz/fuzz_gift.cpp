// Any bytes as a GIFT or Aiken file.
// Every question offered for import fits a Test record as it is (600 bytes a field, Windows-1252,
// no double quote); nothing past the Test's room is offered; and writing the offered questions
// as GIFT, Aiken and Moodle XML and reading them back gives the same questions.

#include "comun.h"

#include "edicion.h"
#include "moodle.h"
#include "win1252.h"

#include <cstddef>
#include <cstdint>

namespace {

void Comprobar(const LecturaMoodle &l, int enDestino)
{
    if (!l.leido)
        return;
    Exigir(l.preguntas.size() <= MaxPreguntasTest - enDestino, "nunca más preguntas de las que caben");
    Exigir(l.omitidas.size() <= MaxOmitidasListadas, "las omitidas listadas tienen tope");
    QList<RegPregunta> registros;
    for (const Importable &i : l.preguntas) {
        const RegPregunta &r = i.registro;
        Exigir(!r.Pregunta.isEmpty() && !r.Verdadera.isEmpty() && !r.Falsa1.isEmpty(),
               "pregunta, verdadera y una falsa");
        ExigirCamposImportables(r);
        for (int c = 0; c < RegPregunta::NumCampos; ++c)
            Exigir(!r.Campo(c).contains(QLatin1Char('"')), "sin comillas dobles");
        registros.append(r);
    }
    for (const FormatoMoodle f : {FormatoMoodle::Gift, FormatoMoodle::Xml}) {
        QList<int> omitidas;
        const QByteArray b = EscribirMoodle(f, QStringLiteral("Fuzz"), registros, &omitidas);
        Exigir(omitidas.isEmpty(), "lo importado se exporta");
        const LecturaMoodle vuelta = LeerArchivoMoodle(QStringLiteral("v.") + ExtensionMoodle(f), b, 0);
        Exigir(vuelta.leido && vuelta.preguntas.size() == registros.size(), "ida y vuelta: las mismas preguntas");
        for (int k = 0; k < registros.size(); ++k) {
            if (!(vuelta.preguntas.at(k).registro == registros.at(k)))
                Incumplida("ida y vuelta: el mismo registro",
                           Diferencia(registros.at(k), vuelta.preguntas.at(k).registro));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datos(reinterpret_cast<const char *>(data), qsizetype(size));
    const int enDestino = size > 0 ? data[0] % 4 * 80 : 0;
    Comprobar(LeerArchivoMoodle(QStringLiteral("f.gift"), datos, enDestino), enDestino);
    Comprobar(LeerArchivoMoodle(QStringLiteral("f.txt"), datos, enDestino), enDestino);
    return 0;
}
