// The history N.loo: rows of seven fields, never more than 100 shown; good rows before the
// bytes do not change how they read; the program's own rewrite (the cut to 100) gives back
// the rows it keeps; and a run recorded on top of any history is its last row.

#include "comun.h"

#include "campos.h"
#include "resultados.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

namespace {

const QString kLoo = QStringLiteral("Fuzz.loo");

Ejecucion Ejemplo(int minuto)
{
    Ejecucion e;
    e.test = QStringLiteral("Fuzz.prg");
    e.numPregActual = 0;
    e.contestadas = 10;
    e.falladas = 3;
    e.listaFalladas = {0, 4, 8};
    e.momento = QDateTime(QDate(2026, 3, 5), QTime(0, 0)).addSecs(60 * minuto);
    return e;
}

// A full history of good rows, written as the program records them.
struct Relleno {
    QByteArray bytes;
    QList<QStringList> filas;
};
const Relleno &RellenoLleno()
{
    static const Relleno r = [] {
        Relleno x;
        for (int i = 0; i < MaxFilasHistorial; ++i) {
            const QByteArray fila = FilaHistorial(Ejemplo(i));
            x.bytes += fila;
            x.filas.append(LeerCampos(fila));
        }
        return x;
    }();
    return r;
}

QList<QStringList> Ultimas(const QList<QStringList> &filas, qsizetype n)
{
    return filas.mid(qMax<qsizetype>(0, filas.size() - n));
}

QList<QStringList> Leer(const char *propiedad)
{
    bool existe = false;
    std::optional<FalloEscritura> fallo;
    const QList<QStringList> filas = LeerHistorial(CarpetaFuzz(), kLoo, &existe, &fallo);
    Exigir(existe && !fallo, propiedad);
    Exigir(filas.size() <= MaxFilasHistorial, "nunca se muestran más de 100 filas");
    for (const QStringList &f : filas)
        Exigir(f.size() == CamposHistorial, "cada fila del historial tiene siete campos");
    return filas;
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
    const QByteArrayView bytes(datos, qsizetype(tam));

    PonerArchivo(kLoo, bytes);
    const QList<QStringList> filas = Leer("un historial que está se lee sin error");
    const QByteArray tras = BytesDe(kLoo);
    if (tras != bytes) {
        Exigir(filas.size() == MaxFilasHistorial, "sólo un historial de más de 100 filas se recorta");
        ExigirIguales(filas, Leer("el historial recortado se lee"), "recortado, el historial se lee igual");
        Exigir(BytesDe(kLoo) == tras, "un historial recortado no se vuelve a recortar");
    }

    // A run recorded after whatever the file holds is its last row, and the rows of its whole
    // lines stay as they were: a partial last line is taken for an append cut short (a CR at
    // the very end only lacks its LF).
    const QByteArray antes = BytesDe(kLoo);
    QList<QStringList> enteras = filas;
    if (!antes.isEmpty() && !antes.endsWith('\n') && !antes.endsWith('\r')) {
        PonerArchivo(kLoo, antes.first(antes.lastIndexOf('\n') + 1));
        enteras = Leer("las líneas enteras de un historial se leen");
        PonerArchivo(kLoo, antes);
    }
    const Ejecucion e = Ejemplo(24 * 60 - 1);
    Exigir(!RegistrarEjecucion(CarpetaFuzz(), e), "una ejecución se registra sobre cualquier historial");
    const QList<QStringList> despues = Leer("el historial con la ejecución se lee");
    const QStringList nueva = LeerCampos(FilaHistorial(e));
    if (despues.isEmpty() || despues.last() != nueva)
        Incumplida("la ejecución registrada es la última fila del historial", Describir(despues));
    ExigirIguales(Ultimas(enteras, MaxFilasHistorial - 1), despues.first(despues.size() - 1),
                  "registrar no cambia las filas de las líneas enteras");

    // Full rows of the program's own before the bytes: they read as they are and the bytes
    // read as they did alone. The file then holds more than 100 rows, so the read rewrites it
    // with its last 100, and that rewrite reads the same.
    const Relleno &relleno = RellenoLleno();
    PonerArchivo(kLoo, relleno.bytes + bytes.toByteArray());
    const QList<QStringList> conRelleno = Leer("un historial tras filas buenas se lee");
    ExigirIguales(Ultimas(relleno.filas + filas, MaxFilasHistorial), conRelleno,
                  "filas buenas delante no cambian cómo se leen los bytes");
    ExigirIguales(conRelleno, Leer("el historial reescrito se lee"), "el historial reescrito se lee igual");
    return 0;
}
