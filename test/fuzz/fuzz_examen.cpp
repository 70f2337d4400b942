// The drawn exam pregun.exa: every record reads the same through the file as from its
// bytes, the four answers shown are the record's four in some order, a record read and
// written back reads the same, and saving an answer changes those two bytes and no other.

#include "comun.h"

#include "errores.h"
#include "examen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

const QString kPregun = QStringLiteral("pregun.exa");
constexpr int kRegistrosVistos = 4;
// Where the answer sits inside one exam record: eight bytes past the embedded question record.
// Each save writes the answer there and a blank in the byte after it.
constexpr qsizetype kPosRespuesta = RegPregunta::LongRegistro + 8;

// Both arrays are sorted before they are compared. The check therefore holds for any shuffle of
// the answers on screen, and the record's own answers are trimmed on the right first.
void ComprobarRegistro(const RegPregExamen &r)
{
    Exigir(r.Respuesta == ' ' || (r.Respuesta >= 'A' && r.Respuesta <= 'D'), "la respuesta es A..D o en blanco");
    std::array<QString, 4> mostradas = RespuestasExamen(r);
    std::array<QString, 4> propias = {RecortarDerecha(r.pregunta.Verdadera), RecortarDerecha(r.pregunta.Falsa1),
                                      RecortarDerecha(r.pregunta.Falsa2), RecortarDerecha(r.pregunta.Falsa3)};
    std::sort(mostradas.begin(), mostradas.end());
    std::sort(propias.begin(), propias.end());
    Exigir(mostradas == propias, "se muestran las cuatro respuestas del registro");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    const QString carpeta = CarpetaFuzz();
    PonerArchivo(kPregun, bytes);

    const int n = NumRegistrosExamen(carpeta);
    // Only whole records count, so a trailing fragment is ignored. For example, 7225 bytes at 3610
    // a record give n = 2.
    Exigir(n == bytes.size() / LongRegExamen, "el examen tiene tantos registros como enteros caben");
    // 0 and n+1 sit just outside 1..n; with n = 0 they are 0 and 1. Both must fail with
    // RegistroIncorrecto and not return a record.
    for (const int fuera : {0, n + 1}) {
        int error = 0;
        Exigir(!LeerRegistroExamen(carpeta, fuera, &error) && error == ErrorArchivo::RegistroIncorrecto,
               "fuera de 1..n no hay registro");
    }
    // At most the first four records are compared with their own byte slices, which keeps each run
    // short on large inputs.
    for (int k = 1; k <= n && k <= kRegistrosVistos; ++k) {
        const std::optional<RegPregExamen> r = LeerRegistroExamen(carpeta, k);
        Exigir(r && *r == RegPregExamen::DesdeBytes(bytes.sliced(qsizetype(k - 1) * LongRegExamen, LongRegExamen)),
               "el registro k del archivo es el de sus bytes");
        ComprobarRegistro(*r);
    }

    // The whole input, whatever its length, is parsed as a single record.
    const RegPregExamen leido = RegPregExamen::DesdeBytes(bytes);
    ComprobarRegistro(leido);
    const QByteArray escrito = leido.ABytes();
    Exigir(escrito.size() == LongRegExamen, "un registro de examen escrito mide 3610 bytes");
    const RegPregExamen releido = RegPregExamen::DesdeBytes(escrito);
    // The first round trip is only required when the question fits on disk. The second, from the
    // program's own written form, must be stable always.
    if (CabeEnDisco(leido.pregunta) && releido != leido)
        Incumplida("leído, escrito y releído, el registro de examen es el mismo",
                   Diferencia(leido.pregunta, releido.pregunta));
    const RegPregExamen otraVez = RegPregExamen::DesdeBytes(releido.ABytes());
    if (otraVez != releido)
        Incumplida("en la forma del programa, un registro de examen se reescribe igual",
                   Diferencia(releido.pregunta, otraVez.pregunta));

    // The last record gets three answers in turn, ending on a different letter after a blank. The
    // expected bytes are patched step by step, so each save is checked against all earlier ones.
    if (n > 0) {
        QByteArray esperado = bytes.toByteArray();
        const int k = n;
        for (const char respuesta : {'C', ' ', 'A'}) {
            Exigir(!GuardarRespuestaExamen(carpeta, k, respuesta), "una respuesta se guarda");
            esperado[qsizetype(k - 1) * LongRegExamen + kPosRespuesta] = respuesta;
            esperado[qsizetype(k - 1) * LongRegExamen + kPosRespuesta + 1] = ' ';
            Exigir(BytesDe(kPregun) == esperado, "guardar una respuesta sólo cambia sus dos bytes");
            const std::optional<RegPregExamen> r = LeerRegistroExamen(carpeta, k);
            Exigir(r && r->Respuesta == respuesta, "la respuesta guardada se lee");
        }
    }
    return 0;
}
