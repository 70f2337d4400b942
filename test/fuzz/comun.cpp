/*
 * Gives every fuzz target one temporary folder for the whole process, created on first use, with
 * helpers to fill and read it, to fail an input on a broken property, and to check and describe
 * question records. Each input starts with PonerArchivo, which empties the folder first, so files
 * from one input never reach the next. Incumplida removes the folder before aborting.
 */
#include "comun.h"

#include "edicion.h"
#include "moodle.h"
#include "win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QString Base()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

} // namespace

const QString &CarpetaFuzz()
{
    // Static locals are built once, on the first call; the template's X's become a unique name,
    // and the folder is removed at normal exit.
    static const QTemporaryDir carpeta(Base() + QStringLiteral("/sabelotin-fuzz-XXXXXX"));
    static const QString ruta = [] {
        // Aborts at once, since no input could run without the folder.
        if (!carpeta.isValid()) {
            std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
            std::abort();
        }
        return carpeta.path();
    }();
    return ruta;
}

void PonerArchivo(const QString &nombre, QByteArrayView datos)
{
    QDir carpeta(CarpetaFuzz());
    // Hidden and System are included so dotfiles and special entries go too; subfolders are left.
    const QStringList restos = carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &r : restos)
        carpeta.remove(r);
    QFile f(carpeta.filePath(nombre));
    // A short write fails the same way a failed open does.
    if (!f.open(QIODevice::WriteOnly) || f.write(datos.data(), datos.size()) != datos.size()) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(f.fileName()));
        std::abort();
    }
}

QByteArray BytesDe(const QString &nombre)
{
    QFile f(QDir(CarpetaFuzz()).filePath(nombre));
    // A missing or unreadable file gives the same empty array as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void Incumplida(const char *propiedad, const QString &detalle)
{
    std::fprintf(stderr, "\n*** Propiedad incumplida: %s\n", propiedad);
    if (!detalle.isEmpty())
        std::fprintf(stderr, "%s\n", detalle.toUtf8().constData());
    std::fflush(stderr);
    // abort skips the destructor that would remove the folder.
    QDir(CarpetaFuzz()).removeRecursively();
    std::abort();
}

QString Describir(const QStringList &campos)
{
    QStringList citados;
    for (const QString &c : campos) {
        QString t = c;
        // Escapes CR and LF so each row prints on one line; quotes inside a field are left as they
        // are.
        t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        citados << QLatin1Char('"') + t + QLatin1Char('"');
    }
    return citados.join(QLatin1Char(','));
}

QString Describir(const QList<QStringList> &filas)
{
    QStringList lineas;
    for (const QStringList &f : filas)
        lineas << Describir(f);
    // Two rows give "2 filas", then one line per row.
    return QStringLiteral("%1 filas\n").arg(filas.size()) + lineas.join(QLatin1Char('\n'));
}

bool CabeEnDisco(const RegPregunta &r)
{
    for (int i = 0; i < RegPregunta::NumCampos; ++i) {
        if (LongitudEnDisco(r.Campo(i)) > RegPregunta::LongCampo)
            return false;
    }
    return true;
}

void ExigirCamposImportables(const RegPregunta &r)
{
    for (int c = 0; c < RegPregunta::NumCampos; ++c) {
        Exigir(LongitudEnDisco(r.Campo(c)) <= RegPregunta::LongCampo, "cada campo cabe en 600 bytes");
        Exigir(PrimerNoWin1252(r.Campo(c)) < 0, "solo caracteres de Windows-1252");
    }
}

QList<RegPregunta> RegistrosImportables(const LecturaMoodle &l)
{
    // Checked before any field, so an oversize import fails whatever its content.
    Exigir(l.preguntas.size() <= MaxPreguntasTest, "nunca más de un Test lleno");
    QList<RegPregunta> registros;
    for (const Importable &i : l.preguntas) {
        ExigirCamposImportables(i.registro);
        registros.append(i.registro);
    }
    return registros;
}

QString Diferencia(const RegPregunta &a, const RegPregunta &b)
{
    for (int i = 0; i < RegPregunta::NumCampos; ++i) {
        // Only the first differing field is reported; equal records give an empty string.
        if (a.Campo(i) != b.Campo(i))
            return QStringLiteral("campo %1:\n%2\n%3").arg(i).arg(Describir({a.Campo(i)}), Describir({b.Campo(i)}));
    }
    return QString();
}
