/*
 * Maps system and Qt file failures onto the program's fixed error numbers and turns those numbers
 * into Spanish text. NumeroErrorDesdeArchivo prefers a saved errno and otherwise uses the kind of
 * QFileDevice error; both paths end in the numbers of ErrorArchivo, which DescripcionError names
 * and MotivoError turns into the first line of the fatal open message.
 */
#include "errores.h"

#include "catalogo.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

using namespace ErrorArchivo;

int NumeroErrorDesdeErrno(int e)
{
    // Only 0 gives Ninguno; every other errno, known or not, gives a nonzero number, so callers
    // can test the result against 0.
    switch (e) {
    case 0:
        return Ninguno;
    case ENOENT:
        return NoEncontrado;
    case EINVAL:
    case ENAMETOOLONG:
        return NombreIncorrecto;
    case EIO:
        return EntradaSalida;
    case ENOSPC:
    // A file over the size limit counts as a full disk, as does an exceeded quota where the system
    // defines EDQUOT.
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return DiscoLleno;
    case EMFILE:
    case ENFILE:
        return DemasiadosArchivos;
    case ENODEV:
    case ENXIO:
        return DispositivoNoDisponible;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return PermisoDenegado;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return DiscoNoPreparado;
#endif
    case EISDIR:
    case ELOOP:
    case EBUSY:
        return AccesoRuta;
    case ENOTDIR:
        return RutaNoEncontrada;
    default:
        // Whatever else the system reports is, to the user, a failure of the device.
        return EntradaSalida;
    }
}

int NumeroErrorDesdeArchivo(const QFileDevice &archivo, int errnoGuardado)
{
    const QString nombre = archivo.fileName();
    // Only ENOENT with a known name is split: for "/x/nada/a.prg" with no folder "/x/nada" the
    // result is 76, RutaNoEncontrada; with the folder present the errno mapping gives 53.
    if (errnoGuardado == ENOENT && !nombre.isEmpty()) {
        // The old system told a missing folder apart from a missing file.
        const QFileInfo info(nombre);
        if (!info.dir().exists())
            return RutaNoEncontrada;
    }
    // A saved errno wins over Qt's error kind; the callers in guardado.cpp set errno to 0 before
    // the call so that an earlier value is not read.
    if (errnoGuardado != 0)
        return NumeroErrorDesdeErrno(errnoGuardado);

    switch (archivo.error()) {
    case QFileDevice::OpenError:
        // Qt refuses a folder itself after a successful open(2), so errno says nothing.
        if (!nombre.isEmpty() && QFileInfo(nombre).isDir())
            return AccesoRuta;
        // An open failure on anything that is not a folder is reported as a missing file.
        return NoEncontrado;
    case QFileDevice::ResourceError:
    case QFileDevice::ResizeError:
        return DiscoLleno;
    case QFileDevice::PermissionsError:
        return PermisoDenegado;
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
        return AccesoRuta;
    case QFileDevice::PositionError:
        return FinDeArchivo;
    case QFileDevice::NoError:
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::CopyError:
        break;
    }
    // The caller knows the operation failed, so even NoError is a failure here.
    return EntradaSalida;
}

QString DescripcionError(int numero)
{
    // Numbers outside ErrorArchivo reach the default, so the text is never empty.
    switch (numero) {
    case Ninguno:
        return QStringLiteral("Sin error");
    case NombreIncorrecto:
        return QStringLiteral("Nombre o número de archivo incorrecto");
    case NoEncontrado:
        return QStringLiteral("No se encuentra el archivo");
    case ModoIncorrecto:
        return QStringLiteral("Modo de archivo incorrecto");
    case YaAbierto:
        return QStringLiteral("El archivo ya está abierto");
    case EntradaSalida:
        return QStringLiteral("Error de entrada/salida en el dispositivo");
    case YaExiste:
        return QStringLiteral("El archivo ya existe");
    case DiscoLleno:
        return QStringLiteral("El disco está lleno");
    case FinDeArchivo:
        return QStringLiteral("Se ha intentado leer más allá del final del archivo");
    case RegistroIncorrecto:
        return QStringLiteral("Número de registro incorrecto");
    case DemasiadosArchivos:
        return QStringLiteral("Demasiados archivos abiertos");
    case DispositivoNoDisponible:
        return QStringLiteral("El dispositivo no está disponible");
    case PermisoDenegado:
        return QStringLiteral("Permiso denegado");
    case DiscoNoPreparado:
        return QStringLiteral("El disco no está preparado");
    case AccesoRuta:
        return QStringLiteral("Error de acceso a la ruta o al archivo");
    case RutaNoEncontrada:
        return QStringLiteral("No se encuentra la ruta");
    default:
        return QStringLiteral("Error desconocido");
    }
}

QString MotivoError(int numero)
{
    // For the missing-file family the line is catalogue text 33 alone, without the number; any
    // other number, for example 61, gives "Error nº: 61. El disco está lleno".
    switch (numero) {
    case NombreIncorrecto:
    case NoEncontrado:
    case ModoIncorrecto:
    case YaAbierto:
    case PermisoDenegado:
    case AccesoRuta:
    case RutaNoEncontrada:
        return CargarTexto(33);
    default:
        return QStringLiteral("Error nº: ") + QString::number(numero) + QStringLiteral(". ")
               + DescripcionError(numero);
    }
}
