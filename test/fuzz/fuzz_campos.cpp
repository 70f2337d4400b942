// The comma-separated text files: every field the reader gives can be written back in one
// of the two forms, and reads the same whether the fields share a line or have one each.

#include "comun.h"

#include "campos.h"

#include <cstddef>
#include <cstdint>

namespace {

bool EsBlanco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A bare field runs to the next comma or line end, loses its outer blanks and cannot start
// with a quote (that would open a quoted one).
bool CabeSinComillas(const QString &t)
{
    if (t.isEmpty() || EsBlanco(t.front()) || EsBlanco(t.back()) || t.front() == QLatin1Char('"'))
        return false;
    for (const QChar c : t) {
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    const QStringList campos = LeerCampos(bytes);

    QList<Campo> fila;
    QByteArray unoPorLinea;
    for (const QString &t : campos) {
        // A quoted field has no escape for the quote itself.
        const Campo campo{t, !t.contains(QLatin1Char('"'))};
        if (!campo.entreComillas && !CabeSinComillas(t))
            Incumplida("todo campo leído se puede escribir", Describir({t}));
        fila.append(campo);
        unoPorLinea += EscribirFila({campo});

        if (const std::optional<long long> n = LeerEntero(t)) {
            Exigir(LeerEntero(TextoNumero(*n)) == n && LeerEntero(QString::number(*n)) == n,
                   "un número leído se escribe y se relee igual");
        }
    }

    const QStringList enUnaLinea = LeerCampos(EscribirFila(fila));
    if (enUnaLinea != campos)
        Incumplida("los campos escritos en una línea se releen iguales",
                   Describir(campos) + QStringLiteral("\n") + Describir(enUnaLinea));
    const QStringList enLineas = LeerCampos(unoPorLinea);
    if (enLineas != campos)
        Incumplida("los campos escritos uno por línea se releen iguales",
                   Describir(campos) + QStringLiteral("\n") + Describir(enLineas));
    return 0;
}
