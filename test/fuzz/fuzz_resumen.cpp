// The study panel's summary Resumen.pan: what the reader accepts reads back the same once
// written again and never counts more weak questions than a Test has; anything else is no
// summary at all, read from the folder as from the bytes.

#include "comun.h"

#include "resumenpanel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(tam));
    const ResumenPanel r = ResumenPanelDesdeBytes(bytes);
    for (const EntradaResumenPanel &e : r)
        Exigir(e.debiles >= 0 && e.debiles <= e.preguntas && e.nanosegundos < 1000000000, "cada cuenta es posible");
    if (!r.isEmpty()) {
        const QByteArray escrito = ResumenPanelABytes(r);
        Exigir(ResumenPanelDesdeBytes(escrito) == r, "lo escrito se vuelve a leer igual");
    }
    PonerArchivo(NombreResumenPanel(), bytes);
    Exigir(LeerResumenPanel(CarpetaFuzz()) == r, "el archivo se lee como sus bytes");
    return 0;
}
