// The results table Rejilla.dio: every row read has its eight fields, the program's own
// rewrites give back the rows they keep, and a run recorded on top of any table is its
// last row with the earlier rows kept.

#include "comun.h"

#include "campos.h"
#include "resultados.h"

#include <QDateTime>
#include <algorithm>

#include <cstddef>
#include <cstdint>

namespace {

const QString kTest = QStringLiteral("Fuzz.prg");

// Rows of a Test are found without regard to case, as the program finds them.
bool MismoTest(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString NombreAusente(const QList<QStringList> &filas)
{
    QString nombre = QStringLiteral("Nadie.prg");
    const auto usado = [&](const QString &n) {
        return std::any_of(filas.begin(), filas.end(), [&](const QStringList &f) { return MismoTest(f.first(), n); });
    };
    while (usado(nombre))
        nombre.prepend(QLatin1Char('x'));
    return nombre;
}

void ExigirIguales(const QList<QStringList> &esperadas, const QList<QStringList> &leidas, const char *propiedad)
{
    if (leidas != esperadas)
        Incumplida(propiedad, QStringLiteral("esperadas: ") + Describir(esperadas) + QStringLiteral("\nleídas: ") +
                                  Describir(leidas));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QString carpeta = CarpetaFuzz();
    PonerArchivo(QStringLiteral("Rejilla.dio"), QByteArrayView(datos, qsizetype(tam)));

    bool existe = false;
    int error = -1;
    const QList<QStringList> filas = LeerRejilla(carpeta, &existe, &error);
    Exigir(existe && error == 0, "una tabla que está se lee sin error");
    for (const QStringList &f : filas) {
        Exigir(f.size() == CamposRejilla, "cada fila de la tabla tiene ocho campos");
        for (const QString &campo : f)
            Exigir(!campo.contains(QLatin1Char('\r')) && !campo.contains(QLatin1Char('\n')),
                   "ningún campo de la tabla cruza una línea");
    }

    // Rewritten by the program with no row taken out, the table reads the same.
    Exigir(!EliminarTemarioDeRejilla(carpeta, NombreAusente(filas)), "la tabla se reescribe");
    ExigirIguales(filas, LeerRejilla(carpeta), "reescrita sin quitar nada, la tabla se lee igual");

    QList<QStringList> quedan = filas;
    if (!filas.isEmpty()) {
        const QString quitado = filas.first().first();
        Exigir(!EliminarTemarioDeRejilla(carpeta, quitado), "se quitan las filas de un Test");
        quedan.removeIf([&](const QStringList &f) { return MismoTest(f.first(), quitado); });
        ExigirIguales(quedan, LeerRejilla(carpeta), "quitar un Test deja las demás filas como estaban");
    }

    // The table keeps its last 100 rows before each new one, and one row per Test.
    Ejecucion e;
    e.test = kTest;
    e.numPregActual = 4;
    e.contestadas = 7;
    e.falladas = 2;
    e.listaFalladas = {1, 5};
    e.momento = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    Exigir(!RegistrarEjecucion(carpeta, e), "una ejecución se registra sobre cualquier tabla");
    QList<QStringList> esperadas = quedan.mid(qMax<qsizetype>(0, quedan.size() - MaxFilasRejilla));
    esperadas.removeIf([](const QStringList &f) { return MismoTest(f.first(), kTest); });
    esperadas.append(LeerCampos(FilaRejilla(e)));
    ExigirIguales(esperadas, LeerRejilla(carpeta), "la ejecución registrada es la última fila y las demás siguen");
    return 0;
}
