// The failed list N.dio: the review never gets more numbers than it asked for nor one
// outside the Test, asking for fewer gives the first of the same numbers, and the list
// written back as a run records it reads the same.

#include "comun.h"

#include "resultados.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

const QString kTest = QStringLiteral("Fuzz.prg");
const QString kDio = QStringLiteral("Fuzz.dio");

struct Consulta {
    int numFalladas, numPreguntas;
};
// Where one asks for no more than the next, with the same number of questions, its list is
// the start of the next one.
constexpr Consulta kConsultas[] = {
    {1, 250}, {3, 250}, {250, 250}, {3, 5}, {INT_MAX, 5}, {2, INT_MAX}, {INT_MAX, INT_MAX}, {0, 250},
};

bool EsPrefijo(const std::vector<int> &corta, const std::vector<int> &larga)
{
    return corta.size() <= larga.size() && std::equal(corta.begin(), corta.end(), larga.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    PonerArchivo(kDio, bytes);

    std::vector<std::vector<int>> listas;
    for (size_t i = 0; i < std::size(kConsultas); ++i) {
        const Consulta &c = kConsultas[i];
        const std::vector<int> l = LeerFalladas(CarpetaFuzz(), kTest, c.numFalladas, c.numPreguntas);
        Exigir(qsizetype(l.size()) <= qMax(0, c.numFalladas), "no se leen más falladas que las pedidas");
        for (const int k : l)
            Exigir(k >= 0 && k < c.numPreguntas, "toda fallada leída es una pregunta del Test");
        if (i > 0 && kConsultas[i - 1].numPreguntas == c.numPreguntas &&
            kConsultas[i - 1].numFalladas <= c.numFalladas)
            Exigir(EsPrefijo(listas.back(), l), "pedir menos falladas da las primeras de las mismas");
        listas.push_back(l);
    }

    // Written as a run records it (the failed ones, then filler up to the answered count),
    // then read for as many as failed.
    for (size_t i = 0; i < listas.size(); ++i) {
        const std::vector<int> &l = listas[i];
        Ejecucion e;
        e.test = kTest;
        e.listaFalladas = l;
        e.falladas = int(l.size());
        e.contestadas = int(l.size()) + 2;
        PonerArchivo(kDio, ContenidoFalladas(e));
        const std::vector<int> releida = LeerFalladas(CarpetaFuzz(), kTest, e.falladas, kConsultas[i].numPreguntas);
        Exigir(releida == l, "la lista de falladas escrita se relee igual");
    }
    return 0;
}
