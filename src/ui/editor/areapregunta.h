#pragma once

#include <QString>
#include <array>

class QAction;
class QColor;
class QWidget;
class TextoLimitado;

// What the Test editor needs of the window it works in: the five boxes of the question area,
// the look that area takes, the status line and the menu items. The main window provides it.
class AreaPregunta {
public:
    virtual ~AreaPregunta() = default;

    // The question box, then the answers A to D.
    virtual std::array<TextoLimitado *, 5> Cajas() const = 0;
    // The area with writable boxes and the editor's buttons, or back to the idle look.
    virtual void AspectoEdicion() = 0;
    virtual void AspectoInactivo() = 0;
    // The editor's buttons on screen: they also decide whether its keys act.
    virtual bool BotonesEdicionVisibles() const = 0;
    virtual QString LineaEstado() const = 0;
    virtual void PonerLineaEstado(const QString &texto) = 0;
    virtual QAction *Accion(const QString &nombre) const = 0;
    virtual QColor ColorTexto() const = 0;
    virtual void MostrarAyuda(int contexto) = 0;
    // Parent of the editor's dialogs.
    virtual QWidget *Ventana() = 0;
};
