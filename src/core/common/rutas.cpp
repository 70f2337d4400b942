#include "rutas.h"

#include "win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool NombreSimple(const QString &nombre)
{
    return !nombre.isEmpty() && nombre != QLatin1String(".") && nombre != QLatin1String("..")
           && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QChar(QChar::Null));
}

} // namespace

QString UnirRuta(const QString &ruta)
{
    // An empty folder means the current one; "/" would silently become the root.
    if (ruta.isEmpty() || ruta.endsWith(QLatin1Char('/')))
        return ruta;
    return ruta + QLatin1Char('/');
}

QString ResolverNombre(const QString &carpeta, const QString &nombre)
{
    if (!NombreSimple(nombre))
        return QString();
    if (QFileInfo(UnirRuta(carpeta) + nombre).isFile())
        return nombre;

    // Compared one by one: a name may hold * ? [ and must never act as a pattern.
    const QStringList entradas =
        QDir(carpeta.isEmpty() ? QStringLiteral(".") : carpeta)
            .entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    QString elegido;
    for (const QString &e : entradas) {
        if (e.compare(nombre, Qt::CaseInsensitive) != 0)
            continue;
        // Several case variants: the first by name, as the Test chooser keeps.
        if (elegido.isEmpty() || e < elegido)
            elegido = e;
    }
    return elegido;
}

QString RutaEnCarpeta(const QString &carpeta, const QString &nombre)
{
    // A name that could step out of the folder gets no path at all, so opening it fails.
    if (!NombreSimple(nombre))
        return QString();
    const QString real = ResolverNombre(carpeta, nombre);
    return UnirRuta(carpeta) + (real.isEmpty() ? nombre : real);
}

bool ExisteEnCarpeta(const QString &carpeta, const QString &nombre)
{
    return !ResolverNombre(carpeta, nombre).isEmpty();
}

bool NombreAdmisible(const QString &nombre)
{
    for (const QChar c : nombre) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return PrimerNoWin1252(nombre) < 0;
}
