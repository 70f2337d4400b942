#include "guardado.h"

#include "errores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

struct GuardadoConjunto::Destino {
    QString ruta;
    QByteArray datos;
    QSaveFile archivo;
    explicit Destino(const QString &r, const QByteArray &d) : ruta(r), datos(d), archivo(r) {}
};

namespace {

// Writes the temporary and checks each step: a write the file system refused at flush time
// must never be committed as an empty or short file.
int Preparar(QSaveFile &f, const QString &ruta, const QByteArray &datos)
{
    // A file that cannot be replaced (a folder in its place) is never written beside.
    f.setDirectWriteFallback(false);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int e = errno;
        // QSaveFile refuses a folder with no errno; a plain open calls that a path access error.
        if (e == 0 && QFileInfo(ruta).isDir())
            return ErrorArchivo::AccesoRuta;
        return NumeroErrorDesdeArchivo(f, e);
    }
    errno = 0;
    if (f.write(datos) != datos.size())
        return NumeroErrorDesdeArchivo(f, errno);
    errno = 0;
    if (!f.flush())
        return NumeroErrorDesdeArchivo(f, errno);
    if (f.handle() >= 0 && ::fsync(f.handle()) != 0)
        return NumeroErrorDesdeErrno(errno);
    return 0;
}

int Confirmar(QSaveFile &f)
{
    errno = 0;
    if (!f.commit())
        return NumeroErrorDesdeArchivo(f, errno);
    return 0;
}

}  // namespace

int GuardarArchivo(const QString &ruta, const QByteArray &datos)
{
    if (ruta.isEmpty())
        return ErrorArchivo::NombreIncorrecto;
    QSaveFile f(ruta);
    if (const int e = Preparar(f, ruta, datos)) {
        f.cancelWriting();
        return e;
    }
    return Confirmar(f);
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
    for (auto &d : destinos_) {
        if (d->ruta.isEmpty()) {
            fallido_ = d->ruta;
            return ErrorArchivo::NombreIncorrecto;
        }
        if (const int e = Preparar(d->archivo, d->ruta, d->datos)) {
            fallido_ = d->ruta;
            for (auto &x : destinos_)
                x->archivo.cancelWriting();
            return e;
        }
    }
    // A rename that fails after others went through cannot be undone; each file is whole.
    for (auto &d : destinos_) {
        if (const int e = Confirmar(d->archivo)) {
            fallido_ = d->ruta;
            return e;
        }
    }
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
    // The temporary's name is the file's own with a dot and six letters or digits after it;
    // only the kinds of file the program writes count.
    static const QRegularExpression patron(
        QStringLiteral("^.+\\.(prg|loo|dio|con|vek|exa|dl2|ftl|doc|esq|bbb|cal|ini|dic|vcf|pst)\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    return patron.match(nombre).hasMatch();
}

void LimpiarTemporalesDeGuardado(const QString &carpeta, const QDateTime &antes)
{
    const QDir d(carpeta);
    const QFileInfoList archivos = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &i : archivos) {
        if (EsTemporalDeGuardado(i.fileName()) && i.lastModified() < antes)
            QFile::remove(i.absoluteFilePath());
    }
}
