#include "listadoarchivos.h"

#include "rutas.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <utility>

QString NombreMostrado(const QString &archivo)
{
    // The last dot, so that mi.prg and mi.test.prg never show the same name.
    // The case stays as the file holds it: a system that keeps case would otherwise show
    // (and write back) a name the user never gave.
    const qsizetype punto = archivo.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? archivo : archivo.left(punto);
}

QList<EntradaListado> ListarParaElegir(const QString &carpeta, const QString &patron)
{
    QDir dir(carpeta.isEmpty() ? QStringLiteral(".") : carpeta);
    // Name filters ignore case unless QDir::CaseSensitive is given.
    const QStringList archivos =
        dir.entryList(QStringList{patron}, QDir::Files, QDir::NoSort);
    return EntradasParaElegir(archivos, QLatin1Char('.') + patron.right(3));
}

QList<EntradaListado> EntradasParaElegir(const QStringList &archivos, const QString &extension)
{
    QList<EntradaListado> entradas;
    entradas.reserve(archivos.size());
    for (const QString &archivo : archivos) {
        EntradaListado e;
        e.mostrado = NombreMostrado(archivo);
        if (e.mostrado.isEmpty())
            continue;
        e.devuelto = e.mostrado + extension;
        e.archivo = archivo;
        // The shown name can leave the code page too (U+00B5 turns into a Greek capital).
        if (!NombreAdmisible(archivo) || !NombreAdmisible(e.devuelto))
            continue;
        entradas.append(std::move(e));
    }

    // Spanish order, so "Álgebra" sits beside "Algebra" and not after "Zoología".
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entradas.begin(), entradas.end(),
              [&orden](const EntradaListado &a, const EntradaListado &b) {
                  if (const int c = orden.compare(a.mostrado, b.mostrado))
                      return c < 0;
                  if (const int c = a.archivo.compare(b.archivo, Qt::CaseInsensitive))
                      return c < 0;
                  return a.archivo < b.archivo;
              });

    // Case variants of one name sit together now; keep the one ResolverNombre would pick.
    QList<EntradaListado> resultado;
    resultado.reserve(entradas.size());
    for (const EntradaListado &e : std::as_const(entradas)) {
        if (!resultado.isEmpty()
            && resultado.last().archivo.compare(e.archivo, Qt::CaseInsensitive) == 0) {
            if (e.archivo == e.devuelto && resultado.last().archivo != resultado.last().devuelto)
                resultado.last() = e;
            continue;
        }
        resultado.append(e);
    }
    return resultado;
}
