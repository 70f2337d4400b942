// Exam options opciones.exa: any file reads as options within their ranges; saved back by
// the program (or refused, leaving the file as it was) it reads as the same options, the
// points to the hundredth the file keeps, and a second save changes nothing.

#include "comun.h"

#include "errores.h"
#include "examen.h"
#include "rutas.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// The file keeps points to the hundredth.
constexpr double kPrecision = 0.005 + 1e-9;

// Reads opciones.exa from the fuzz folder and fails `propiedad` unless it reads with no error
// code. It then holds every field to its allowed range and returns a copy of what was read.
LecturaOpciones Leer(const char *propiedad)
{
    int error = -1;
    const std::optional<LecturaOpciones> l = LeerOpciones(CarpetaFuzz(), &error);
    if (!l || error != ErrorArchivo::Ninguno)
        Incumplida(propiedad, QStringLiteral("error %1").arg(error));
    const ConfigExamen &c = l->config;
    Exigir(c.NumPreguntas >= 1 && c.NumPreguntas <= 500, "NumPreguntas en 1..500");
    Exigir(c.Minutos >= 1 && c.Minutos <= 300, "Minutos en 1..300");
    Exigir(c.PuntosAcierto >= 0.1 && c.PuntosAcierto <= 10, "PuntosAcierto en 0,1..10");
    Exigir(c.PuntosFallo >= 0.01 && c.PuntosFallo <= 10, "PuntosFallo en 0,01..10");
    Exigir(c.RestarPuntos == 0 || c.RestarPuntos == 1, "RestarPuntos es 0 o 1");
    // The reader may announce more Tests than it lists, but never keep more than announced or more
    // than MaxTestExamen. For example, numTest 3 with five names listed allows at most three.
    Exigir(l->numTest >= 0 && c.Tests.size() <= qMin<qsizetype>(l->numTest, MaxTestExamen),
           "no se leen más Tests que los anunciados ni más de 100");
    return *l;
}

// One-line dump of the options for a failure message. Points are printed at 17 significant digits,
// so a difference smaller than kPrecision still shows. `::Describir` reaches the global overload
// for the Tests list, which this function's own name hides.
QString Describir(const ConfigExamen &c)
{
    return QStringLiteral("%1 %2 %3 %4 %5 ")
               .arg(c.NumPreguntas)
               .arg(c.Minutos)
               .arg(c.PuntosAcierto, 0, 'g', 17)
               .arg(c.PuntosFallo, 0, 'g', 17)
               .arg(c.RestarPuntos) +
           ::Describir(c.Tests);
}

} // namespace

// Runs once before any input; with a Spanish default locale, the points in a saved file are
// written with a decimal comma, as a Spanish user's would be.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Points are written in the user's form; a Spanish user's is "0,5".
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    return 0;
}

// Each input becomes opciones.exa. It is read and checked for ranges, then saved by the program. A
// refused save must leave the file as it was; an accepted one must reread to the same options, and
// a second save must give the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    // A view over the fuzzer's bytes, kept so the file can be compared with them after a refused
    // save.
    const QByteArrayView bytes(datos, qsizetype(tam));
    PonerArchivo(QStringLiteral("opciones.exa"), bytes);
    const LecturaOpciones leidas = Leer("unas opciones que están se leen");
    const ConfigExamen &c = leidas.config;

    // GuardarOpciones gives an error code when it refuses and nothing when it saves.
    if (const std::optional<int> error = GuardarOpciones(CarpetaFuzz(), c)) {
        // The one acceptable refusal is NombreIncorrecto, and only when at least one Test name
        // fails NombreAdmisible.
        Exigir(*error == ErrorArchivo::NombreIncorrecto &&
                   std::any_of(c.Tests.begin(), c.Tests.end(), [](const QString &t) { return !NombreAdmisible(t); }),
               "sólo un nombre que el archivo no puede guardar impide guardar las opciones");
        Exigir(BytesDe(QStringLiteral("opciones.exa")) == bytes, "unas opciones rechazadas dejan el archivo como estaba");
        return 0;
    }
    const LecturaOpciones releidas = Leer("las opciones guardadas se leen");
    const ConfigExamen &r = releidas.config;
    // Counts, the flag and the names must match exactly, and numTest must equal the number of
    // names written. Points only need to agree within kPrecision: for example, 0.333 saved as 0,33
    // differs by 0.003 and passes.
    if (r.NumPreguntas != c.NumPreguntas || r.Minutos != c.Minutos || r.RestarPuntos != c.RestarPuntos ||
        r.Tests != c.Tests || releidas.numTest != c.Tests.size() ||
        std::abs(r.PuntosAcierto - c.PuntosAcierto) > kPrecision || std::abs(r.PuntosFallo - c.PuntosFallo) > kPrecision)
        Incumplida("las opciones guardadas se releen iguales", Describir(c) + QStringLiteral("\n") + Describir(r));

    // The bytes of the first save are kept to compare with the second.
    const QByteArray primera = BytesDe(QStringLiteral("opciones.exa"));
    // `r` is already rounded to what the file keeps, and its names were accepted once, so this
    // save must succeed.
    Exigir(!GuardarOpciones(CarpetaFuzz(), r), "las opciones releídas se guardan");
    Exigir(BytesDe(QStringLiteral("opciones.exa")) == primera, "guardar otra vez lo mismo escribe lo mismo");
    return 0;
}
