#pragma once

#include "atajos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QKeyEvent;
class QMainWindow;
class QToolBar;

// The main window's menus and toolbar, declared once as data (menuprincipal.cpp): each entry's
// caption, the states in which it is on, and the name by which its owner's command, its key
// (atajos.h) and its help are found. Built from that table, it switches the entries on and
// off as the window changes state.
class MenuPrincipal {
public:
    using Ordenes = QHash<QString, std::function<void()>>;

    // Builds the menu bar and the toolbar of `ventana`; each entry runs the command `ordenes`
    // holds under its name, and only while it is on.
    MenuPrincipal(QMainWindow *ventana, const Ordenes &ordenes, Teclado teclado);

    // Menu items, menus and toolbar buttons by their names ("MenSes", "MenTestn", "test"...).
    QAction *Accion(const QString &nombre) const { return acciones_.value(nombre, nullptr); }
    QList<QAction *> Acciones() const { return acciones_.values(); }
    QToolBar *Barra() const { return barra_; }
    // Runs before the menu `nombre` opens.
    void AlAbrir(const char *nombre, std::function<void()> f);

    // Teacher mode at start: its commands on, the editing aids off until a Test is edited.
    void Inicio(bool profesor);
    // The student/teacher switch: what only the teacher may do follows.
    void AplicarModo(bool profesor);
    // The question area shown (runs, editing) or back to the idle look.
    void AplicarVista(bool area, bool profesor);
    // The keys of the set in force on every entry.
    void AplicarTeclado(Teclado teclado);

    // A command is on only while its menu is too: a key must not reach a command whose menu
    // is switched off.
    bool PuedeEjecutar(QAction *a) const;
    // The key pressed is the key of an entry that is on.
    bool EsAtajoActivo(const QKeyEvent *k) const;

private:
    void SincronizarBarra();

    QHash<QString, QAction *> acciones_;
    QToolBar *barra_ = nullptr;
    QList<QAction *> barraSegunHerramientas_;
};
