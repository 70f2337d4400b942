/*
 * Finds the backup folder for a command and keeps it in the settings store through LeerRutaBackup
 * and GuardarRutaBackup. ParaUsar is the entry point. It returns the stored folder when
 * ComprobarRutaBackup gives 0, sends a first-time user straight to Cambiar, and passes a missing
 * folder to Falta, which may in turn call Cambiar. The object holds references only, and its
 * callers build it on the spot.
 */
#include "carpetacopias.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "rutabackup.h"

#include <QDir>

CarpetaCopias::CarpetaCopias(Dialogos &dialogos, QSettings &almacen, QWidget *ventana)
    : dialogos_(dialogos), almacen_(almacen), ventana_(ventana)
{
}

QString CarpetaCopias::Cambiar()
{
    const QString guardada = LeerRutaBackup(almacen_);
    // A stored folder that fails the check (0 means usable) is not proposed; the dialog opens on
    // the removable media instead.
    const QString inicio = ComprobarRutaBackup(guardada) == 0 ? guardada : SoporteExtraible();
    const auto elegida = dialogos_.ElegirArchivo(ventana_, CargarTexto(TextoCarpetaCopias), QString(), inicio,
                                                 Dialogos::ModoArchivo::Carpeta);
    if (!elegida)
        return QString();
    const QString carpeta = QDir::cleanPath(*elegida);
    if (const int e = GuardarRutaBackup(almacen_, carpeta))
        // The folder still serves this time; only remembering it failed.
        dialogos_.Mensaje(ventana_,
                          CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(e),
                          Dialogos::Icono::Critico);
    return carpeta;
}

QString CarpetaCopias::Falta(const QString &carpeta, int textoFalta)
{
    const QString texto = CargarTexto(textoFalta) + QLatin1Char('\r') + CargarTexto(TextoCarpetaCopias) +
                          QStringLiteral(": ") + carpeta;
    // The last button is the one Esc presses: it only closes the message.
    const int b = dialogos_.ElegirBoton(ventana_, texto, {CargarTexto(TextoCambiarCarpeta), CargarTexto(60)},
                                        Dialogos::Icono::Informacion);
    // Any button but the first, Esc included, gives an empty result.
    if (b != 0)
        return QString();
    return Cambiar();
}

QString CarpetaCopias::ParaUsar(int textoFalta)
{
    const QString guardada = LeerRutaBackup(almacen_);
    if (guardada.isEmpty())
        return Cambiar();
    if (ComprobarRutaBackup(guardada) == 0)
        return guardada;
    return Falta(guardada, textoFalta);
}
