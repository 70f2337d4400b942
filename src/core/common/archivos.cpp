#include "archivos.h"

#include "catalogo.h"
#include "errores.h"
#include "rutas.h"
#include "variables.h"

Comprobacion ComprobarArchivo(Variables &v, const QString &nombre)
{
    if (ExisteEnCarpeta(v.CarpetaDatos, nombre))
        return Comprobacion::Presente;
    if (!v.UltimoTest.isEmpty() && nombre.compare(v.UltimoTest, Qt::CaseInsensitive) == 0) {
        v.UltimoTest.clear();
        return Comprobacion::UltimoOlvidado;
    }
    return Comprobacion::Falta;
}

QString MensajeFalta(const QString &nombre)
{
    return CargarTexto(6) + QLatin1Char(' ') + nombre;
}

QString MensajeFinPorApertura(int error, const QString &nombre)
{
    const QString mostrado =
        nombre.contains(QLatin1String("Indice.ftl"), Qt::CaseInsensitive) ? QString() : nombre;
    return MotivoError(error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") + mostrado +
           QLatin1Char('\r') + CargarTexto(29);
}
