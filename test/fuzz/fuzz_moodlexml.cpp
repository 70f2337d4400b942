// Any bytes as a Moodle XML file: no DTD or entity is ever expanded, every question offered
// fits a Test record, and what is offered survives being written as Moodle XML and read again.

#include "comun.h"

#include "edicion.h"
#include "moodle.h"
#include "win1252.h"

#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>

namespace {

bool TieneDtd(const QByteArray &datos)
{
    QXmlStreamReader x(datos);
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::DTD)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datos(reinterpret_cast<const char *>(data), qsizetype(size));
    const LecturaMoodle l = LeerArchivoMoodle(QStringLiteral("f.xml"), datos, 0);
    // "<!DOCTYPE" inside a CDATA section is text; only a real DTD must stop the import.
    if (TieneDtd(datos))
        Exigir(!l.leido || l.preguntas.isEmpty(), "con DTD no se importa nada");
    if (!l.leido)
        return 0;
    const QList<RegPregunta> registros = RegistrosImportables(l);
    const QByteArray b = EscribirMoodleXml(QStringLiteral("Fuzz"), registros, nullptr);
    const LecturaMoodle vuelta = LeerArchivoMoodle(QStringLiteral("v.xml"), b, 0);
    Exigir(vuelta.leido && vuelta.preguntas.size() == registros.size(), "ida y vuelta: las mismas preguntas");
    for (int k = 0; k < registros.size(); ++k)
        if (!(vuelta.preguntas.at(k).registro == registros.at(k)))
            Incumplida("ida y vuelta: el mismo registro", Diferencia(registros.at(k), vuelta.preguntas.at(k).registro));
    return 0;
}
