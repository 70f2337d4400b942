// N.cig, the backup of a Test: any bytes are read whole or reported damaged, never in part;
// what is read, backed up again by the program and read back, is the same Test.

#include "comun.h"

#include "archivocopia.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const LecturaCopia l = LeerCopia(QByteArrayView(datos, qsizetype(tam)));
    if (l.dano != DanoCopia::Ninguno) {
        Exigir(l.registros.isEmpty() && l.preguntas == 0, "una copia dañada no da ninguna pregunta");
        Exigir(l.preguntaDanada >= 0, "el lugar del daño es una pregunta");
        return 0;
    }
    Exigir(l.preguntas >= 1, "una copia leída tiene preguntas");
    Exigir(l.registros.size() == qsizetype(l.preguntas) * RegPregunta::LongRegistro,
           "una copia leída da registros enteros");
    Exigir(!l.registros.contains('"'), "ningún campo leído guarda comillas");
    for (const int k : l.recortadas)
        Exigir(k >= 1 && k <= l.preguntas, "las preguntas recortadas existen");

    const LecturaCopia otra = LeerCopia(CopiaDeTest(l.registros));
    Exigir(otra.dano == DanoCopia::Ninguno, "la copia que hace el programa se lee");
    Exigir(otra.registros == l.registros, "copiado y leído otra vez es el mismo Test");
    Exigir(otra.recortadas.isEmpty(), "la copia del programa no tiene campos de más");
    return 0;
}
