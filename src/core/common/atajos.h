#pragma once

#include <QList>
#include <QString>

// The two sets of keys of the main window and the Test editor: the program's own, which
// long-time users know, and the ones today's programs use (Ctrl+C/X/V in the boxes, Ctrl+F to
// search...). Keys are written in Qt's portable form ("Ctrl+PgDown").
enum class Teclado { DelPrograma, Habitual };

// Moving between questions while a Test is edited; not menu commands.
inline constexpr const char *NavSiguiente = "NavSiguiente";
inline constexpr const char *NavAnterior = "NavAnterior";
inline constexpr const char *NavPrimera = "NavPrimera";
inline constexpr const char *NavUltima = "NavUltima";
// Redo in the box being edited: only today's keys have it.
inline constexpr const char *OrdenRehacer = "Rehacer";

// The key of a command (a menu item's name, or one of the names above) under a set of keys;
// empty when it has none there.
QString TeclaDe(const QString &orden, Teclado teclado);

// Every command that has a key under either set, in the menus' order.
QList<QString> OrdenesConTecla();

// A key as the help and the hints write it in Spanish ("Ctrl+Av Pág", "Mayús+Supr").
QString TeclaLegible(const QString &portable);

// The help file's text for a set of keys: "[[tecla NAME]]" becomes the command's key, and the
// passages between "<!--si TECLADO-->" and "<!--fin si-->" (TECLADO being "del programa" or
// "habituales") stay only under their set. One pass over the text; an unknown name or an
// unclosed passage is left as it stands.
QString AyudaConTeclas(const QString &html, Teclado teclado);
