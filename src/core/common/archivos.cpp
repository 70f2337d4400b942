/*
 * Runs the data-file checks that come before commands, builds the messages that end the program,
 * deletes every spelling of a name, and reads a file by whatever spelling it has. All of these
 * look names up in the folder without regard to letter case. Failures come back as program error
 * numbers taken from the file and errno.
 */
#include "archivos.h"

#include "catalogo.h"
#include "errores.h"
#include "rutas.h"
#include "variables.h"

#include <QFile>
#include <QStringList>

#include <cerrno>

Comprobacion ComprobarArchivo(Variables &v, const QString &nombre)
{
    if (ExisteEnCarpeta(v.CarpetaDatos, nombre))
        return Comprobacion::Presente;
    // The vanished last Test, matched in any case, is cleared from the variables so it is
    // forgotten rather than reported.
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
    // The password file's name, in any case, is shown blank.
    const QString mostrado =
        nombre.contains(QLatin1String("Indice.ftl"), Qt::CaseInsensitive) ? QString() : nombre;
    return MotivoError(error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") + mostrado +
           QLatin1Char('\r') + CargarTexto(29);
}

int BorrarTodasLasGrafias(const QString &carpeta, const QString &nombre, QString *fallido)
{
    QStringList borrados;
    for (;;) {
        const QString real = ResolverNombre(carpeta, nombre);
        // The loop ends once no spelling remains; Rejilla.dio is never deleted here.
        if (real.isEmpty() || real.compare(QLatin1String("Rejilla.dio"), Qt::CaseInsensitive) == 0)
            return 0;
        const QString ruta = UnirRuta(carpeta) + real;
        // Set before each attempt, so on failure it names the path that failed.
        if (fallido)
            *fallido = ruta;
        // A name that would not go away must not keep the loop running.
        if (borrados.contains(real))
            return ErrorArchivo::AccesoRuta;
        QFile f(ruta);
        errno = 0;
        if (!f.remove())
            return NumeroErrorDesdeArchivo(f, errno);
        borrados.append(real);
    }
}

bool LeerArchivo(const QString &carpeta, const QString &nombre, QByteArray *datos, int *error)
{
    *error = ErrorArchivo::Ninguno;
    datos->clear();
    const QString real = ResolverNombre(carpeta, nombre);
    // Absent file: false, with *error left at Ninguno.
    if (real.isEmpty())
        return false;
    QFile f(UnirRuta(carpeta) + real);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        *error = NumeroErrorDesdeArchivo(f, errno);
        // The file exists, so true is returned even though it could not be opened.
        return true;
    }
    errno = 0;
    *datos = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *error = NumeroErrorDesdeArchivo(f, errno);
        // A read error leaves no partial data behind.
        datos->clear();
    }
    return true;
}
