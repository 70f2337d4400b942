/*
 * Scores one sitting of an exam. EstadosDe turns each recorded answer into right, wrong or blank.
 * Anular swaps annulled questions for reserves, Contar tallies what remains, and Puntuar turns the
 * tallies into points, a mark and its word under the model's rule and scale. All arithmetic is in
 * whole hundredths. The words below are shared by PalabraNota, TextoApto, TextoNoApto and
 * EsCalificacion, so any word Puntuar gives is one EsCalificacion accepts.
 */
#include "notaexamen.h"

#include <algorithm>
#include <cmath>

namespace {

// The words are part of the register's rows as well as the result: never translated.
const QString kInsuficiente = QStringLiteral("Insuficiente");
const QString kSuficiente = QStringLiteral("Suficiente");
const QString kBien = QStringLiteral("Bien");
const QString kNotable = QStringLiteral("Notable");
const QString kSobresaliente = QStringLiteral("Sobresaliente");
const QString kMatricula = QStringLiteral("Matrícula de Honor");
const QString kApto = QStringLiteral("Apto");
const QString kNoApto = QStringLiteral("No apto");

long long Centesimas(double v)
{
    return std::isfinite(v) ? std::max(0LL, std::llround(v * 100)) : 0;
}

} // namespace

EstadoPregunta EstadoDe(const RegPregExamen &r)
{
    // Any other byte counts as unanswered, lower-case letters included, whatever the true letter
    // is.
    if (r.Respuesta < 'A' || r.Respuesta > 'D')
        return EstadoPregunta::Blanco;
    return r.Respuesta == r.LetraVerdadera ? EstadoPregunta::Acierto : EstadoPregunta::Fallo;
}

std::vector<EstadoPregunta> EstadosDe(const std::vector<RegPregExamen> &examen)
{
    std::vector<EstadoPregunta> e;
    e.reserve(examen.size());
    for (const RegPregExamen &r : examen)
        e.push_back(EstadoDe(r));
    return e;
}

Anulacion Anular(const std::vector<EstadoPregunta> &examen, const std::vector<EstadoPregunta> &reservas,
                 const std::vector<int> &numerosAnulados)
{
    Anulacion a;
    // Indexed by question number 1..N, with slot 0 unused. A repeated number just sets its slot
    // again, so it counts once.
    std::vector<bool> anulada(examen.size() + 1, false);
    for (const int n : numerosAnulados) {
        if (n >= 1 && size_t(n) <= examen.size())
            anulada[size_t(n)] = true;
    }
    a.puntuadas.reserve(examen.size());
    for (size_t i = 1; i <= examen.size(); ++i) {
        if (!anulada[i]) {
            a.puntuadas.push_back({int(i), false, examen[i - 1]});
            continue;
        }
        a.anuladas.push_back(int(i));
        // Reserves are handed out in order of increasing annulled number. E.g. annulling 5 and 2
        // with one reserve: question 2 takes reserve 1, question 5 is dropped, and puntuadas has N
        // - 1 entries.
        if (size_t(a.reservasUsadas) < reservas.size()) {
            a.puntuadas.push_back({a.reservasUsadas + 1, true, reservas[size_t(a.reservasUsadas)]});
            ++a.reservasUsadas;
        }
    }
    return a;
}

CuentasExamen Contar(const std::vector<PreguntaPuntuada> &puntuadas)
{
    CuentasExamen c;
    c.preguntas = int(puntuadas.size());
    for (const PreguntaPuntuada &p : puntuadas) {
        switch (p.estado) {
        case EstadoPregunta::Acierto:
            ++c.aciertos;
            break;
        case EstadoPregunta::Fallo:
            ++c.fallos;
            break;
        case EstadoPregunta::Blanco:
            ++c.blancos;
            break;
        }
    }
    return c;
}

NotaExamen Puntuar(const CuentasExamen &c, const ConfigExamen &config, const ModeloExamen &modelo)
{
    // Everything in hundredths, and under the Oposiciones rule in thirds of them, so the
    // points and the mark are exact and a mark of 4.999... never passes for a 5.
    const bool tercios = modelo.regla == ReglaPuntos::Oposiciones;
    // Under Oposiciones every value is scaled by k = 3, so a wrong answer (fallo = acierto in
    // these units) costs a third of a right one. E.g. 10 questions at 1 point, 7 right, 3 wrong,
    // restar on: puntos = 3*7*100 - 3*100 = 1800 and maximo = 3000, giving 600 hundredths of
    // points and a mark of 600.
    const long long k = tercios ? RespuestasPorPregunta - 1 : 1;
    const long long acierto = Centesimas(config.PuntosAcierto);
    const long long fallo = tercios ? acierto : k * Centesimas(config.PuntosFallo);
    const long long restado = config.RestarPuntos != 0 ? c.fallos * fallo : 0;
    const long long puntos = k * c.aciertos * acierto - restado;
    const long long maximo = k * c.preguntas * acierto;

    NotaExamen n;
    // Cut toward zero like the mark, so 4.666... shows as 4,66 in both.
    n.puntos = puntos / k;
    // The reported maximum leaves out k. The local maximo keeps it, so it matches puntos in the
    // division below.
    n.maximo = c.preguntas * acierto;
    if (c.preguntas <= 0)
        return n;
    switch (modelo.escala) {
    case EscalaNota::Diez:
        // maximo is 0 when the points per right answer round to nothing. The mark and its word
        // then stay empty instead of dividing by zero.
        if (maximo > 0) {
            // Integer division cuts the mark down: 1999 of 3000 gives 666, shown as 6.66, never
            // 6.67.
            const long long nota = puntos <= 0 ? 0 : std::min(1000LL, puntos * 1000 / maximo);
            n.nota = int(nota);
            n.calificacion = PalabraNota(int(nota), modelo.matricula);
        }
        break;
    // E.g. with maxFallosApto 3, two wrong and one blank pass; two wrong and two blank do not.
    case EscalaNota::Apto:
        // A question left blank is a question not passed, as in the driving test.
        n.calificacion = c.fallos + c.blancos <= modelo.maxFallosApto ? kApto : kNoApto;
        break;
    case EscalaNota::Ninguna:
        break;
    }
    return n;
}

// Bands in hundredths: below 500 Insuficiente, 500-599 Suficiente, 600-699 Bien, 700-899 Notable,
// 900 and up Sobresaliente. Matrícula comes only at 1000 and only when the model allows it.
QString PalabraNota(int notaCentesimas, bool matricula)
{
    if (notaCentesimas < 500)
        return kInsuficiente;
    if (notaCentesimas < 600)
        return kSuficiente;
    if (notaCentesimas < 700)
        return kBien;
    if (notaCentesimas < 900)
        return kNotable;
    if (notaCentesimas >= 1000 && matricula)
        return kMatricula;
    return kSobresaliente;
}

QString TextoApto()
{
    return kApto;
}

QString TextoNoApto()
{
    return kNoApto;
}

bool EsCalificacion(const QString &texto)
{
    // Exact, case-sensitive match against the eight words, so another spelling does not count as
    // one.
    for (const QString *p :
         {&kInsuficiente, &kSuficiente, &kBien, &kNotable, &kSobresaliente, &kMatricula, &kApto, &kNoApto})
        if (*p == texto)
            return true;
    return false;
}
