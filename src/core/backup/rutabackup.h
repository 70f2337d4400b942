#pragma once

#include <QString>

class QSettings;

// The backup folder, kept in the settings as "RutaBackup": where the old program had its
// diskette drive. Usually a USB stick, so it may be missing when a command needs it.

QString ClaveRutaBackup();
// The stored folder; empty when none was chosen yet.
QString LeerRutaBackup(QSettings &almacen);
// 0, or the error number when the settings could not be saved.
int GuardarRutaBackup(QSettings &almacen, const QString &carpeta);

// The first removable medium mounted for the user (under /media/<user> or
// /run/media/<user>), where backups usually go; the home folder when there is none.
QString SoporteExtraible();

// 0 when `carpeta` is a folder that can be reached; 71 (no diskette) when it is missing or
// is not a folder, as an unplugged stick is.
int ComprobarRutaBackup(const QString &carpeta);
