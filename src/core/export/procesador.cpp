#include "procesador.h"

#include <QFileInfo>
#include <QProcess>

#include <climits>

bool EsProgramaEjecutable(const QString &ruta)
{
    const QFileInfo i(ruta);
    return !ruta.isEmpty() && i.isFile() && i.isExecutable();
}

Apertura AbrirConPrograma(const QString &programa, const QString &documento)
{
    // An absolute path also keeps a name beginning with "-" from being read as an option.
    const QString ruta = QFileInfo(documento).absoluteFilePath();
    if (ruta.toLocal8Bit().size() >= PATH_MAX)
        return Apertura::RutaDemasiadoLarga;
    if (!EsProgramaEjecutable(programa))
        return Apertura::NoSeInicia;
    return QProcess::startDetached(programa, {ruta}) ? Apertura::Abierto : Apertura::NoSeInicia;
}
