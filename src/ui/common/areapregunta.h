#pragma once

#include <QString>
#include <array>

class QAction;
class QColor;
class QFont;
class QWidget;
class TextoLimitado;

// The question area of the main window as the Test editor and a practice run see it: the five
// boxes, the buttons beneath them, the look the area takes, the status line and the menu items.
// Whoever works on the area knows it only through this.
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
    // Parent of the dialogs of whoever works on the area.
    virtual QWidget *Ventana() = 0;

    // A run: read-only boxes and the answer buttons A to D, green.
    virtual void AspectoPractica() = 0;
    virtual void PonerPregunta(const QString &pregunta, const std::array<QString, 4> &respuestas) = 0;
    virtual bool RespuestaVisible(int indice) const = 0;
    // The answer given in red, the right one in blue.
    virtual void MarcarRespuesta(int elegida, int correcta) = 0;
    virtual void BotonesVerdes() = 0;
    // "Siguiente" and "Explicación" after an answer (the focus on "Siguiente"), or neither.
    virtual void MostrarSiguiente(bool si) = 0;
    virtual bool SiguienteVisible() const = 0;
    // The letter of the answers, for the windows that show a question's texts.
    virtual QFont Letra() const = 0;
    virtual void FocoEnPregunta() = 0;
};
