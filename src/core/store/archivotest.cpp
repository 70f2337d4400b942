#include "archivotest.h"

#include "errores.h"
#include "guardado.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

namespace {

constexpr qint64 kLongRegistro = RegPregunta::LongRegistro;

// Callers clear errno right before the failing call, so a stale value from an
// earlier one is never taken for the cause.
int ErrorTrasFallo(const QFile &archivo)
{
    const int e = errno;
    return NumeroErrorDesdeArchivo(archivo, e);
}

// Unbuffered, so a read fetches one record and no more.
int Abrir(QFile &archivo, QIODevice::OpenMode modo)
{
    errno = 0;
    if (archivo.open(modo | QIODevice::Unbuffered))
        return ErrorArchivo::Ninguno;
    return ErrorTrasFallo(archivo);
}

} // namespace

ArchivoTest::ArchivoTest(QString rutaCompleta) : ruta_(std::move(rutaCompleta)) {}

bool ArchivoTest::Existe() const
{
    return QFileInfo(ruta_).isFile();
}

int ArchivoTest::NumPreguntas()
{
    QFile archivo(ruta_);
    error_ = Abrir(archivo, QIODevice::ReadOnly);
    if (error_ != ErrorArchivo::Ninguno)
        return -1;
    return int(std::min<qint64>(archivo.size() / kLongRegistro, INT_MAX));
}

std::optional<RegPregunta> ArchivoTest::Leer(int k)
{
    QFile archivo(ruta_);
    error_ = Abrir(archivo, QIODevice::ReadOnly);
    if (error_ != ErrorArchivo::Ninguno)
        return std::nullopt;

    if (k < 1) {
        error_ = ErrorArchivo::RegistroIncorrecto;
        return std::nullopt;
    }
    if (k > archivo.size() / kLongRegistro) {
        error_ = ErrorArchivo::FinDeArchivo;
        return std::nullopt;
    }

    errno = 0;
    if (!archivo.seek((k - 1) * kLongRegistro)) {
        error_ = ErrorTrasFallo(archivo);
        return std::nullopt;
    }
    QByteArray bytes(kLongRegistro, Qt::Uninitialized);
    qint64 leidos = 0;
    while (leidos < kLongRegistro) {
        errno = 0;
        const qint64 n = archivo.read(bytes.data() + leidos, kLongRegistro - leidos);
        if (n < 0) {
            error_ = ErrorTrasFallo(archivo);
            return std::nullopt;
        }
        if (n == 0) {
            // The file shrank after its size was taken.
            error_ = ErrorArchivo::FinDeArchivo;
            return std::nullopt;
        }
        leidos += n;
    }
    error_ = ErrorArchivo::Ninguno;
    return RegPregunta::DesdeBytes(bytes);
}

bool ArchivoTest::Escribir(int k, const RegPregunta &reg)
{
    QFile archivo(ruta_);
    // ExistingOnly: a Test that vanished must not come back as an empty file.
    error_ = QFileInfo(ruta_).isSymLink() ? ErrorArchivo::AccesoRuta
                                          : Abrir(archivo, QIODevice::ReadWrite | QIODevice::ExistingOnly);
    if (error_ != ErrorArchivo::Ninguno)
        return false;

    if (k < 1 || k > archivo.size() / kLongRegistro + 1) {
        error_ = ErrorArchivo::RegistroIncorrecto;
        return false;
    }

    errno = 0;
    if (!archivo.seek((k - 1) * kLongRegistro)) {
        error_ = ErrorTrasFallo(archivo);
        return false;
    }
    const QByteArray bytes = reg.ABytes();
    errno = 0;
    if (archivo.write(bytes) != bytes.size()) {
        error_ = ErrorTrasFallo(archivo);
        return false;
    }
    // On the disk before it is called saved: a power cut must not lose it or leave it torn.
    if (const int e = SincronizarArchivo(archivo)) {
        error_ = e;
        return false;
    }
    errno = 0;
    archivo.close();
    if (archivo.error() != QFileDevice::NoError) {
        error_ = ErrorTrasFallo(archivo);
        return false;
    }
    error_ = ErrorArchivo::Ninguno;
    return true;
}
