#include "guardado.h"

#include "errores.h"
#include "rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporaries are named by this mark and six letters or digits, never after the file they
// replace: a clean-up that removes them can never take a user's "Historia.prg.copia1", and a
// long file name does not make its temporary's name too long.
const QString kMarcaTemporal = QStringLiteral(".sabelotin-guardado-");

QString NombreTemporalNuevo()
{
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString n = kMarcaTemporal;
    for (int i = 0; i < 6; ++i)
        n += QLatin1Char(letras[QRandomGenerator::system()->bounded(int(sizeof letras) - 1)]);
    return n;
}

int ErrorDeRuta(int e, const QString &carpeta)
{
    // The old system told a missing folder apart from a missing file.
    if (e == ENOENT && !QFileInfo(carpeta).isDir())
        return ErrorArchivo::RutaNoEncontrada;
    return NumeroErrorDesdeErrno(e);
}

// A file this save may replace: absent, or a plain file. A link is never written through,
// nor replaced: its target may lie outside the folder, and the link is not the program's.
int ComprobarDestino(const QString &ruta, struct stat *st, bool *existe)
{
    *existe = false;
    if (::lstat(QFile::encodeName(ruta).constData(), st) != 0)
        return errno == ENOENT ? 0 : ErrorDeRuta(errno, QFileInfo(ruta).absolutePath());
    *existe = true;
    if (S_ISLNK(st->st_mode) || S_ISDIR(st->st_mode) || !S_ISREG(st->st_mode))
        return ErrorArchivo::AccesoRuta;
    return 0;
}

int EscribirTodo(int fd, const QByteArray &datos)
{
    const char *p = datos.constData();
    qsizetype quedan = datos.size();
    while (quedan > 0) {
        const ssize_t n = ::write(fd, p, size_t(quedan));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return NumeroErrorDesdeErrno(errno);
        }
        if (n == 0)
            return ErrorArchivo::DiscoLleno;
        p += n;
        quedan -= n;
    }
    return 0;
}

}  // namespace

struct GuardadoConjunto::Destino {
    QString ruta;
    QByteArray datos;
    QString temporal; // written, then synced, not yet renamed; empty when there is none
    int fd = -1;      // the temporary, open until it is synced
    explicit Destino(const QString &r, const QByteArray &d) : ruta(r), datos(d) {}
    ~Destino() { Descartar(); }

    void Descartar()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!temporal.isEmpty())
            ::unlink(QFile::encodeName(temporal).constData());
        temporal.clear();
    }

    // The temporary beside the file, written whole; the file is untouched.
    int Escribir()
    {
        if (ruta.isEmpty())
            return ErrorArchivo::NombreIncorrecto;
        struct stat st {};
        bool existe = false;
        if (const int e = ComprobarDestino(ruta, &st, &existe))
            return e;
        const QString carpeta = QFileInfo(ruta).absolutePath();
        QString nombre;
        for (int intento = 0; intento < 64 && fd < 0; ++intento) {
            nombre = UnirRuta(carpeta) + NombreTemporalNuevo();
            fd = ::open(QFile::encodeName(nombre).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                return ErrorDeRuta(errno, carpeta);
        }
        if (fd < 0)
            return ErrorArchivo::YaExiste;
        temporal = nombre;
        // The new file keeps the old one's permissions; some file systems cannot, and need not.
        if (existe)
            (void)::fchmod(fd, st.st_mode & 07777);
        const int e = EscribirTodo(fd, datos);
        if (e == 0)
            // Its way to the disk starts now, beside the other files of the save.
            (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        return e;
    }

    // On the disk before any file of the save is replaced.
    int Sincronizar()
    {
        int e = ::fsync(fd) != 0 ? NumeroErrorDesdeErrno(errno) : 0;
        // Some file systems report a failed write only when the file is closed.
        if (::close(fd) != 0 && e == 0)
            e = NumeroErrorDesdeErrno(errno);
        fd = -1;
        return e;
    }

    int Confirmar()
    {
        if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
            const int e = errno;
            Descartar();
            return e == EISDIR || e == ENOTDIR ? ErrorArchivo::AccesoRuta : NumeroErrorDesdeErrno(e);
        }
        temporal.clear();
        return 0;
    }
};

int GuardarArchivo(const QString &ruta, const QByteArray &datos)
{
    GuardadoConjunto uno;
    uno.Anadir(ruta, datos);
    return uno.Guardar();
}

GuardadoConjunto::GuardadoConjunto() = default;
GuardadoConjunto::~GuardadoConjunto() = default;

void GuardadoConjunto::Anadir(const QString &ruta, const QByteArray &datos)
{
    destinos_.push_back(std::make_unique<Destino>(ruta, datos));
}

int GuardadoConjunto::Guardar()
{
    fallido_.clear();
    auto fallo = [this](const Destino &d, int e) {
        fallido_ = d.ruta;
        for (auto &x : destinos_)
            x->Descartar();
        return e;
    };
    // Every file written first, then all synced in one pass: the disk takes them together
    // instead of one wait per file. Nothing is replaced until all are on the disk.
    for (auto &d : destinos_) {
        if (const int e = d->Escribir())
            return fallo(*d, e);
    }
    for (auto &d : destinos_) {
        if (const int e = d->Sincronizar())
            return fallo(*d, e);
    }
    // A rename that fails after others went through cannot be undone; each file is whole.
    for (auto &d : destinos_) {
        if (const int e = d->Confirmar())
            return fallo(*d, e);
    }
    return 0;
}

int AbrirParaCambiar(QFile &archivo, QIODevice::OpenMode modo)
{
    if (QFileInfo(archivo.fileName()).isSymLink())
        return ErrorArchivo::AccesoRuta;
    errno = 0;
    if (!archivo.open(modo))
        return NumeroErrorDesdeArchivo(archivo, errno);
    return 0;
}

int SincronizarArchivo(QFile &archivo)
{
    errno = 0;
    if (!archivo.flush())
        return NumeroErrorDesdeArchivo(archivo, errno);
    if (archivo.handle() >= 0 && ::fdatasync(archivo.handle()) != 0)
        return NumeroErrorDesdeErrno(errno);
    return 0;
}

bool EsTemporalDeGuardado(const QString &nombre)
{
    static const QRegularExpression patron(QRegularExpression::escape(kMarcaTemporal) +
                                           QStringLiteral("[A-Za-z0-9]{6}$"));
    return nombre.startsWith(kMarcaTemporal) && patron.match(nombre).hasMatch();
}

void LimpiarTemporalesDeGuardado(const QString &carpeta, const QDateTime &antes)
{
    const QDir d(carpeta);
    const QFileInfoList archivos =
        d.entryInfoList({kMarcaTemporal + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &i : archivos) {
        // A link is not the program's, whatever its name.
        if (EsTemporalDeGuardado(i.fileName()) && !i.isSymLink() && i.lastModified() < antes)
            QFile::remove(i.absoluteFilePath());
    }
}
