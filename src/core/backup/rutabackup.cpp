/*
 * Stores the backup folder under the configuration group of the settings, picks a default on a
 * writable removable medium, and checks that a folder can be reached. Reading opens and closes the
 * group itself, while saving goes through GuardarAjustes and hands back its error number.
 */
#include "rutabackup.h"

#include "configuracion.h"
#include "errores.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

QString ClaveRutaBackup()
{
    return QStringLiteral("RutaBackup");
}

QString LeerRutaBackup(QSettings &almacen)
{
    almacen.beginGroup(GrupoConfiguracion());
    const QString carpeta = almacen.value(ClaveRutaBackup()).toString();
    almacen.endGroup();
    return carpeta;
}

int GuardarRutaBackup(QSettings &almacen, const QString &carpeta)
{
    return GuardarAjustes(almacen, [&carpeta](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(ClaveRutaBackup(), carpeta);
        s.endGroup();
    });
}

QString SoporteExtraible()
{
    // Without USER no per-user mount root can be built, so the home folder is the answer.
    const QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty())
        return QDir::homePath();
    const QStringList raices{QStringLiteral("/media/") + usuario + QLatin1Char('/'),
                             QStringLiteral("/run/media/") + usuario + QLatin1Char('/')};
    const QList<QStorageInfo> volumenes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &s : volumenes) {
        // Read-only, unready or invalid volumes are skipped: a backup must be written there.
        if (!s.isValid() || !s.isReady() || s.isReadOnly())
            continue;
        for (const QString &r : raices) {
            // The trailing slash makes "/media/ana/STICK" match user ana, while
            // "/media/anabel/STICK" does not.
            if (s.rootPath().startsWith(r))
                return s.rootPath();
        }
    }
    return QDir::homePath();
}

int ComprobarRutaBackup(const QString &carpeta)
{
    // An empty path or a plain file counts as an unplugged medium.
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
        return ErrorArchivo::DiscoNoPreparado;
    return ErrorArchivo::Ninguno;
}
