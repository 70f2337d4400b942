/*
 * Reads whole Test and exam files into memory, cuts them into fixed-length records, and writes
 * exported documents into the data folder. Every read goes through LeerEntero, which maps the name
 * the user gave to the file's actual spelling in the folder and reports a failure with the name as
 * given. Record counts use integer division, so a trailing partial record is dropped.
 */
#include "exportacion.h"

#include "errores.h"
#include "examen.h"
#include "guardado.h"
#include "rutas.h"

#include <QFile>

#include <cerrno>

namespace {

// fallo may be null, in which case a failure is only signalled by std::nullopt. A name with no
// match in the folder is NoEncontrado before any open is tried.
std::optional<QByteArray> LeerEntero(const QString &carpeta, const QString &nombre, FalloExportacion *fallo)
{
    auto falla = [&](int e) -> std::optional<QByteArray> {
        if (fallo)
            *fallo = {e, nombre};
        return std::nullopt;
    };
    const QString real = ResolverNombre(carpeta, nombre);
    if (real.isEmpty())
        return falla(ErrorArchivo::NoEncontrado);
    QFile f(UnirRuta(carpeta) + real);
    // errno is cleared before each call so that NumeroErrorDesdeArchivo sees the errno of that
    // call alone.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return falla(NumeroErrorDesdeArchivo(f, errno));
    errno = 0;
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return falla(NumeroErrorDesdeArchivo(f, errno));
    return datos;
}

}  // namespace

std::optional<QList<RegPregunta>> LeerPreguntasTest(const QString &carpeta, const QString &test,
                                                    FalloExportacion *fallo)
{
    const auto datos = LeerEntero(carpeta, test, fallo);
    if (!datos)
        return std::nullopt;
    QList<RegPregunta> l;
    // Example: three full records plus 100 bytes give n = 3.
    const qsizetype n = datos->size() / RegPregunta::LongRegistro;
    l.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        l.append(RegPregunta::DesdeBytes(QByteArrayView(*datos).sliced(k * RegPregunta::LongRegistro,
                                                                     RegPregunta::LongRegistro)));
    return l;
}

std::optional<QList<RegPregunta>> LeerPreguntasExamen(const QString &carpeta, FalloExportacion *fallo)
{
    const auto datos = LeerEntero(carpeta, ArchivoExamen(), fallo);
    if (!datos)
        return std::nullopt;
    QList<RegPregunta> l;
    // Exam records are LongRegExamen long; only the question part of each is kept.
    const qsizetype n = datos->size() / LongRegExamen;
    l.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        l.append(RegPregExamen::DesdeBytes(QByteArrayView(*datos).sliced(k * LongRegExamen, LongRegExamen)).pregunta);
    return l;
}

std::optional<QByteArray> LeerBytesTest(const QString &carpeta, const QString &test, FalloExportacion *fallo)
{
    return LeerEntero(carpeta, test, fallo);
}

std::optional<QByteArray> LeerBytesExamen(const QString &carpeta, FalloExportacion *fallo)
{
    return LeerEntero(carpeta, ArchivoExamen(), fallo);
}

QList<RegistroImpreso> RegistrosDe(const QByteArray &datos, int longitudRegistro)
{
    QList<RegistroImpreso> l;
    const qsizetype n = datos.size() / longitudRegistro;
    l.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        l.append({int(k + 1), QByteArrayView(datos).sliced(k * longitudRegistro, RegPregunta::LongRegistro)});
    return l;
}

std::optional<FalloExportacion> EscribirDocumento(const QString &carpeta, const QString &documento,
                                                  const QByteArray &contenido)
{
    // An existing document of another spelling is the same file to the user: replace it.
    const QString real = ResolverNombre(carpeta, documento);
    // With no match, a new path is built from the name as given; with a match, the existing
    // spelling is overwritten.
    const QString ruta = real.isEmpty() ? RutaEnCarpeta(carpeta, documento) : UnirRuta(carpeta) + real;
    if (const int e = GuardarArchivo(ruta, contenido))
        return FalloExportacion{e, documento};
    return std::nullopt;
}
