// The continue marker N.con: the question it gives is always one of the Test (or the first),
// it is the same number whatever the size of the Test that holds it, and the marker a run
// writes reads back as that question.

#include "comun.h"

#include "resultados.h"

#include <QDateTime>

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

const QString kTest = QStringLiteral("Fuzz.prg");

constexpr int kTamanos[] = {0, 1, 2, 250, INT_MAX};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    PonerArchivo(QStringLiteral("Fuzz.con"), QByteArrayView(datos, qsizetype(tam)));

    // Against the largest Test the marker shows its own number; a smaller Test shows it
    // only when it has that question.
    const int marca = LeerMarcaContinuar(CarpetaFuzz(), kTest, INT_MAX);
    Exigir(marca >= 1, "la marca da una pregunta");
    for (const int n : kTamanos) {
        const int k = LeerMarcaContinuar(CarpetaFuzz(), kTest, n);
        Exigir(k == (marca <= n ? marca : 1), "la marca es la misma pregunta en todo Test que la tiene");
    }

    Ejecucion e;
    e.test = kTest;
    e.numPregActual = marca;
    e.contestadas = 1;
    e.momento = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    Exigir(!RegistrarEjecucion(CarpetaFuzz(), e), "una ejecución se registra");
    Exigir(LeerMarcaContinuar(CarpetaFuzz(), kTest, INT_MAX) == marca, "la marca escrita se relee igual");
    return 0;
}
