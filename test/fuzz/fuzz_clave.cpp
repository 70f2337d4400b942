// The examiner password Indice.ftl: a file either reads as a password or as no password, the
// same for every check; a wrong password is refused and never changes the file; a right one
// still opens, and a wrong one is still refused, after the program rewrote the file; each
// check leaves the file's fixed time. Each input is tried as the bytes on disk and as the
// clear text the program would scramble.

#include "comun.h"

#include "clave.h"
#include "examen.h"
#include "win1252.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

namespace {

// The password the seeds were written with; an old clear file says its own.
const QString kClaveSemillas = QStringLiteral("clave");

// An old file holds the password itself: "<password>" and the line end, scrambled.
QString ClaveEnClaro(const QByteArray &enDisco)
{
    QByteArray plano = CodificarBytes(enDisco);
    while (plano.endsWith('\n') || plano.endsWith('\r'))
        plano.chop(1);
    if (plano.size() < 3 || !plano.startsWith('"') || !plano.endsWith('"'))
        return kClaveSemillas;
    const QByteArray dentro = plano.mid(1, plano.size() - 2);
    if (dentro.startsWith("pbkdf2-sha256$"))
        return kClaveSemillas;
    return DecodificarWin1252(dentro);
}

void ExigirSellado()
{
    const QFileInfo info(QDir(CarpetaFuzz()).filePath(ArchivoClave()));
    const QDateTime hora = info.lastModified().toUTC();
    Exigir(hora.date() == QDate(1998, 12, 26) && hora.time().hour() == 11 && hora.time().minute() == 35 &&
               hora.time().second() == 24,
           "cada comprobación deja la hora fija del archivo");
}

EstadoClave Comprobar(const QString &tecleada)
{
    int error = -1;
    const EstadoClave e = ComprobarClave(CarpetaFuzz(), tecleada, &error);
    Exigir(error == 0, "comprobar no falla al reescribir");
    ExigirSellado();
    return e;
}

void Probar(const QByteArray &enDisco)
{
    PonerArchivo(ArchivoClave(), enDisco);
    const QString clave = ClaveEnClaro(enDisco);
    const QString otra = clave + QStringLiteral("x");

    const bool hay = HayClave(CarpetaFuzz());
    const EstadoClave conOtra = Comprobar(otra);
    // An empty file is no password yet; anything else without one is a damaged one.
    const EstadoClave sinClave = enDisco.isEmpty() ? EstadoClave::SinClave : EstadoClave::Ilegible;
    Exigir(conOtra == (hay ? EstadoClave::Incorrecta : sinClave),
           "una clave que no es la del archivo se rechaza, o el archivo no tiene clave");
    Exigir(BytesDe(ArchivoClave()) == enDisco, "una clave rechazada no cambia el archivo");
    Exigir(HayClave(CarpetaFuzz()) == hay, "el archivo se lee igual en cada comprobación");

    if (Comprobar(clave) != EstadoClave::Correcta)
        return;
    // The right check may have rewritten the file as a fresh record: it still opens with the
    // same password and no other.
    Exigir(HayClave(CarpetaFuzz()), "tras una clave correcta el archivo tiene clave");
    Exigir(Comprobar(clave) == EstadoClave::Correcta, "la clave correcta sigue abriendo tras reescribir el archivo");
    Exigir(Comprobar(otra) == EstadoClave::Incorrecta, "otra clave sigue rechazada tras reescribir el archivo");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Records with fewer iterations than this are rewritten by a right check; the seeds hold
    // one iteration, so that path is taken without making each check slow.
    FijarIteracionesEnUso(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(tam));
    Probar(bytes);
    Probar(CodificarBytes(bytes));
    return 0;
}
