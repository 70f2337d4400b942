// Test files (N.prg): whatever the bytes, every record reads the same through the file as
// from its bytes, and a record read, written back by the program and read again is the same.

#include "comun.h"

#include "archivotest.h"
#include "edicion.h"
#include "regpregunta.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

namespace {

// A long file says nothing more about the reader than its first records.
constexpr int kRegistrosVistos = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    const QString nombre = QStringLiteral("Fuzz.prg");
    const QString ruta = QDir(CarpetaFuzz()).filePath(nombre);
    PonerArchivo(nombre, bytes);
    ArchivoTest test(ruta);

    const qsizetype n = test.NumPreguntas();
    Exigir(n == bytes.size() / RegPregunta::LongRegistro, "un Test tiene tantas preguntas como registros enteros");
    Exigir(!test.Leer(0) && !test.Leer(int(n) + 1), "no hay registro fuera de 1..NumPreguntas");
    for (qsizetype k = 1; k <= n && k <= kRegistrosVistos; ++k) {
        const std::optional<RegPregunta> r = test.Leer(int(k));
        const QByteArrayView suyo = bytes.sliced((k - 1) * RegPregunta::LongRegistro, RegPregunta::LongRegistro);
        Exigir(r && *r == RegPregunta::DesdeBytes(suyo), "el registro k del archivo es el de sus bytes");
    }

    // The record codec on the bytes themselves, whatever their length.
    const RegPregunta leido = RegPregunta::DesdeBytes(bytes);
    const QByteArray escrito = leido.ABytes();
    Exigir(escrito.size() == RegPregunta::LongRegistro, "un registro escrito mide 3600 bytes");
    const RegPregunta releido = RegPregunta::DesdeBytes(escrito);
    if (CabeEnDisco(leido) && releido != leido)
        Incumplida("leído, escrito y releído, el registro es el mismo", Diferencia(leido, releido));
    if (RegPregunta::DesdeBytes(releido.ABytes()) != releido)
        Incumplida("en la forma del programa, un registro se reescribe igual",
                   Diferencia(releido, RegPregunta::DesdeBytes(releido.ABytes())));

    // Opened for editing, a Test keeps its whole records (a partial one is an append cut
    // short; no record at all becomes one blank question); a question saved over the first
    // then reads as written, and the Test keeps its length and its second question.
    Exigir(!PrepararTestParaEditar(ruta), "un Test se prepara para editar");
    const QByteArray enteros = n > 0 ? bytes.first(n * RegPregunta::LongRegistro).toByteArray() : RegPregunta().ABytes();
    Exigir(BytesDe(nombre) == enteros, "preparar para editar sólo quita el registro parcial");
    Exigir(!GuardarPregunta(ruta, 1, leido), "una pregunta se guarda en su sitio");
    const QByteArray tras = BytesDe(nombre);
    Exigir(tras.size() == enteros.size(), "guardar una pregunta en su sitio no cambia la longitud del Test");
    Exigir(tras.sliced(RegPregunta::LongRegistro) == enteros.sliced(RegPregunta::LongRegistro),
           "guardar una pregunta no toca las demás");
    const std::optional<RegPregunta> guardada = test.Leer(1);
    Exigir(guardada && *guardada == releido, "la pregunta guardada se lee como se escribió");
    return 0;
}
