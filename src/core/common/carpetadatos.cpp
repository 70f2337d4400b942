#include "carpetadatos.h"

#include "catalogo.h"

#include "errores.h"
#include "guardado.h"
#include "rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The first failure is kept for the message: the file and the reason.
bool Escribir(const QString &ruta, const QByteArray &datos, QString &primerFallo)
{
    const int e = GuardarArchivo(ruta, datos);
    if (e != 0 && primerFallo.isEmpty())
        primerFallo = ruta + QStringLiteral(": ") + DescripcionError(e);
    return e == 0;
}

bool CopiarSiFalta(const QString &carpeta, const QString &origen, const QString &nombre, QString &primerFallo)
{
    if (ExisteEnCarpeta(carpeta, nombre))
        return true;
    QFile fuente(QDir(origen).filePath(nombre));
    if (!fuente.open(QIODevice::ReadOnly)) {
        if (primerFallo.isEmpty())
            primerFallo = fuente.fileName();
        return false;
    }
    return Escribir(QDir(carpeta).filePath(nombre), fuente.readAll(), primerFallo);
}

QByteArray MacrosVacias()
{
    QByteArray b;
    for (int i = 0; i < 9; ++i)
        b += "\"\"\r\n";
    return b;
}

}  // namespace

QString CarpetaDatosPorDefecto()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool PrepararCarpetaDatos(const QString &carpeta, const QString &origen, QString *error)
{
    QString primerFallo;
    QDir dir(carpeta);
    const bool nueva = !dir.exists();
    if (nueva && !QDir().mkpath(carpeta)) {
        if (error)
            *error = carpeta;
        return false;
    }

    bool ok = true;
    auto crear = [&](const QString &nombre, const QByteArray &contenido) {
        if (!ExisteEnCarpeta(carpeta, nombre))
            ok = Escribir(dir.filePath(nombre), contenido, primerFallo) && ok;
    };
    crear(QStringLiteral("Rejilla.dio"), QByteArray());
    crear(QStringLiteral("Macros.Vek"), MacrosVacias());
    // No Test chosen yet: the exam command then asks for a configuration.
    crear(QStringLiteral("opciones.exa"), QByteArrayLiteral("\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n0\r\n"));

    for (const char *n : {"Sabelot1.wav", "Sabelot2.wav"})
        ok = CopiarSiFalta(carpeta, origen, QString::fromLatin1(n), primerFallo) && ok;

    // The help belongs to the program, not to the user: keep it current.
    const QString ayuda = QStringLiteral("Sabeloti.HLP");
    QFile fuenteAyuda(QDir(origen).filePath(ayuda));
    if (fuenteAyuda.open(QIODevice::ReadOnly)) {
        const QByteArray nuevo = fuenteAyuda.readAll();
        const QString destino = RutaEnCarpeta(carpeta, ayuda);
        QFile actual(destino);
        if (!actual.open(QIODevice::ReadOnly) || actual.readAll() != nuevo)
            ok = Escribir(destino, nuevo, primerFallo) && ok;
    }

    if (nueva) {
        const QStringList tests = QDir(origen).entryList({QStringLiteral("*.prg")}, QDir::Files);
        for (const QString &t : tests)
            ok = CopiarSiFalta(carpeta, origen, t, primerFallo) && ok;
    }
    if (!ok && error)
        *error = primerFallo.isEmpty() ? carpeta : primerFallo;
    return ok;
}

int ProblemaCarpetaDatos(const QString &carpeta)
{
    const QFileInfo i(carpeta);
    if (i.exists() && !i.isDir())
        return TextoCarpetaEsArchivo;
    if (!i.exists())
        return TextoCarpetaNoCreada;
    // Permissions say too little (read-only mounts, ACLs): try it.
    QTemporaryFile prueba(QDir(carpeta).filePath(QStringLiteral("escritura.XXXXXX")));
    if (!prueba.open())
        return TextoCarpetaSoloLectura;
    return 0;
}

void LimpiarTemporales(const QString &carpeta)
{
    // Only names no Test can own: a Test called "RejTem" or "LorTem" keeps its N.dio and
    // N.loo. Results files are replaced atomically now, so those two are never left behind.
    for (const char *n : {"Tempora", "Tempo.exa"}) {
        const QString real = ResolverNombre(carpeta, QString::fromLatin1(n));
        if (!real.isEmpty())
            QFile::remove(QDir(carpeta).filePath(real));
    }
}

QString ProcesadorPorDefecto()
{
    for (const char *p : {"libreoffice", "xdg-open", "gedit", "mousepad"}) {
        const QString r = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!r.isEmpty())
            return r;
    }
    return QStringLiteral("/usr/bin/xdg-open");
}
