// The question history N.pst: a file the reader accepts describes answers that can have
// happened, reads back the same once written again, is cut to the Test it belongs to, and
// a damaged one is ignored whole, so the next answers start a sound history.

#include "comun.h"

#include "historialpreguntas.h"

#include <QDateTime>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool Posible(const HistoriaPregunta &h)
{
    if (h.Vacia())
        return h.fallada == 0 && h.ultimas.isEmpty();
    const qsizetype ultimas = std::min<qsizetype>(h.preguntada, UltimasRespuestas);
    if (h.fallada < 0 || h.fallada > h.preguntada || h.ultimas.size() != ultimas || !h.ultimaVez.isValid())
        return false;
    if (h.ultimoFallo.isValid() != (h.fallada > 0))
        return false;
    const qsizetype fallos = h.ultimas.count(QLatin1Char('F'));
    if (fallos + h.ultimas.count(QLatin1Char('A')) != h.ultimas.size() || fallos > h.fallada ||
        h.ultimas.size() - fallos > h.preguntada - h.fallada)
        return false;
    // The streak is the right answers at the end of the last ones, as far as they reach.
    int racha = 0;
    for (qsizetype i = h.ultimas.size() - 1; i >= 0 && h.ultimas.at(i) == QLatin1Char('A'); --i)
        ++racha;
    return racha == std::min(h.racha, int(h.ultimas.size())) && h.racha <= h.preguntada - h.fallada;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    const std::optional<HistorialPreguntas> h = InterpretarHistorialPreguntas(bytes);
    if (h) {
        for (const HistoriaPregunta &p : *h)
            Exigir(Posible(p), "cada entrada describe respuestas posibles");
        const QByteArray escrito = EscribirHistorialPreguntas(*h);
        const std::optional<HistorialPreguntas> releido = InterpretarHistorialPreguntas(escrito);
        Exigir(releido.has_value(), "lo escrito se vuelve a leer");
        Exigir(EscribirHistorialPreguntas(*releido) == escrito, "escribir lo leído no cambia nada");
        std::vector<int> debiles = OrdenDebiles(*h);
        Exigir(int(debiles.size()) == ContarDebiles(*h), "el orden de las débiles las tiene todas");
        std::sort(debiles.begin(), debiles.end());
        Exigir(std::adjacent_find(debiles.begin(), debiles.end()) == debiles.end(), "ninguna débil dos veces");
    }

    // Beside a Test of three questions: never an entry past the third, and a file the reader
    // refuses gives no history at all.
    PonerArchivo(QStringLiteral("Fuzz.pst"), bytes);
    bool existe = false;
    HistorialPreguntas leido = LeerHistorialPreguntas(CarpetaFuzz(), QStringLiteral("Fuzz.prg"), 3, &existe);
    Exigir(leido.size() <= 3, "ninguna entrada pasa de la última pregunta");
    Exigir(existe == h.has_value(), "un archivo dañado se ignora entero");
    if (!h)
        Exigir(std::all_of(leido.begin(), leido.end(), [](const HistoriaPregunta &p) { return p.Vacia(); }),
               "un archivo dañado no da memoria");

    // The next answers are noted on whatever was read.
    AnotarRespuestas(leido, {{0, false}, {2, true}, {7, false}}, 3, QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
    Exigir(leido.size() <= 3 && leido.size() >= 3, "las respuestas se anotan en su pregunta");
    for (const HistoriaPregunta &p : leido)
        Exigir(Posible(p), "tras anotar, cada entrada sigue siendo posible");
    Exigir(InterpretarHistorialPreguntas(EscribirHistorialPreguntas(leido)).has_value(), "lo anotado se escribe bien");
    return 0;
}
