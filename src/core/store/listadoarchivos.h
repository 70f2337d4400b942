#pragma once

#include <QList>
#include <QString>

// What the Test chooser lists: each real file of a folder that matches a pattern such as
// "*.prg", once, under the name the user sees.
struct EntradaListado {
    QString mostrado;   // part before the last ".", in the case the file holds
    QString devuelto;   // mostrado + "." + the last three characters of the pattern
    QString archivo;    // the real file name in the folder
};

QString NombreMostrado(const QString &archivo);

// Sorted by shown name without regard to case. Names that the quoted results files cannot
// hold (double quote, CR, LF, outside Windows-1252) are left out. When two files differ only
// in case, the one whose name equals `devuelto` is kept, otherwise the first by name.
QList<EntradaListado> ListarParaElegir(const QString &carpeta, const QString &patron);

// The same for names a listing already gave, all of them matching the pattern, whose
// `extension` is such as ".prg": for a caller that needs the other files of the folder too.
QList<EntradaListado> EntradasParaElegir(const QStringList &archivos, const QString &extension);
