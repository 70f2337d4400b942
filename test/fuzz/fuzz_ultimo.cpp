// The last exam's file ultimo.exa: what the reader accepts is written back to the same
// bytes' meaning and scores without fault; anything else is no last exam at all.

#include "comun.h"

#include "ultimoexamen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(tam));
    const std::optional<UltimoExamen> u = InterpretarUltimo(bytes);
    if (u) {
        Exigir(InterpretarUltimo(ContenidoUltimo(*u)) == u, "lo escrito se vuelve a leer igual");
        const Puntuacion p = PuntuarExamen(*u);
        Exigir(p.lineas.size() == 10, "diez líneas de resultado");
        Exigir(p.cuentas.preguntas <= int(u->preguntas.size()),
               "nunca cuentan más preguntas que las del examen");
        LineasNota(*u, p);
    }
    PonerArchivo(NombreArchivoUltimo(), bytes);
    Exigir(LeerUltimo(CarpetaFuzz()) == u, "el archivo se lee como sus bytes");
    return 0;
}
