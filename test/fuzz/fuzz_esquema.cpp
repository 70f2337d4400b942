// The outline file (.Esq): any file reads without harm; one that reads is written back as a
// file that reads to the same outline, and the exported lines are one per line of it; one
// that does not read gives nothing and says where.

#include "comun.h"

#include "archivoesquema.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const LecturaEsquema l = InterpretarEsquema(QByteArrayView(datos, qsizetype(tam)));
    if (!l.esquema) {
        Exigir(l.fallo != FalloEsquema::Ninguno, "un esquema que no se lee dice por qué");
        return 0;
    }
    Exigir(l.fallo == FalloEsquema::Ninguno, "un esquema leído no trae fallo");
    const Esquema &e = *l.esquema;
    Exigir(LineasSangradas(e).size() == e.Lineas(), "una línea exportada por línea del esquema");
    const QByteArray escrito = BytesEsquema(e);
    const LecturaEsquema releido = InterpretarEsquema(escrito);
    Exigir(releido.esquema.has_value(), "lo escrito se vuelve a leer");
    Exigir(releido.esquema->Lineas() == e.Lineas(), "se relee con las mismas líneas");
    Exigir(BytesEsquema(*releido.esquema) == escrito, "escribir lo releído da los mismos bytes");
    Exigir(DocumentoEsquema(*releido.esquema) == DocumentoEsquema(e), "el documento exportado no cambia");
    return 0;
}
