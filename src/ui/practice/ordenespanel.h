#pragma once

#include "panelestudio.h"

#include <QObject>
#include <functional>

class Dialogos;
class PracticaEnArea;
struct Variables;

// The study panel's commands: each button does what its menu command does, on the Test the
// panel has chosen, and only while that command is on. Editing and the exam belong to others,
// reached through `Enlaces`.
class OrdenesPanel : public QObject {
    Q_OBJECT
public:
    struct Enlaces {
        // The window shows its idle look: no run, no Test edited, no question area.
        std::function<bool()> inactivo;
        // Whether the menu command behind a button is on.
        std::function<bool(PanelEstudio::Orden)> permitido;
        std::function<void(const QString &)> editar;
        std::function<void()> examen;
    };

    OrdenesPanel(PanelEstudio &panel, PracticaEnArea &practica, Variables &v, Dialogos &dialogos, Enlaces enlaces);

    // Shown and read again in the idle look, hidden in every other. Until `Empezar` the panel
    // is only shown: nothing that grows with the folder delays the first sight of the window.
    void Refrescar();
    // The window is on screen: from now on the panel reads the folder.
    void Empezar();

private:
    void Orden(PanelEstudio::Orden orden, const QString &test);

    PanelEstudio &panel_;
    PracticaEnArea &practica_;
    Variables &v_;
    Dialogos &dialogos_;
    Enlaces enlaces_;
    bool pintado_ = false;
};
