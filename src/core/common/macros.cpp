/*
 * Reads Macros.Vek from the data folder into the nine macro slots, taking the fields in order
 * through LeerCampos. Extra fields are ignored, and slots without a field stay empty.
 */
#include "macros.h"

#include "campos.h"
#include "errores.h"
#include "rutas.h"

#include <QFile>
#include <cerrno>

std::optional<TextosMacros> LeerMacros(const QString &carpeta, int *error)
{
    QFile f(RutaEnCarpeta(carpeta, QStringLiteral("Macros.Vek")));
    // errno is cleared so the error number passed on comes from this open alone.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = NumeroErrorDesdeArchivo(f, errno);
        return std::nullopt;
    }
    const QStringList campos = LeerCampos(f.readAll());
    TextosMacros m;
    for (qsizetype i = 0; i < qsizetype(m.size()) && i < campos.size(); ++i)
        m[size_t(i)] = campos[i];
    return m;
}
