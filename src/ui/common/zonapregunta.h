#pragma once

#include "areapregunta.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

// The question area: the question and answer boxes, their letters, the answer buttons A to D
// and the buttons beneath, laid out in the proportions of the window, with the look the
// settings give them. The window it sits in lends it the menu items, the status line and the
// help through `Enlaces`.
class ZonaPregunta : public QWidget, public AreaPregunta {
    Q_OBJECT
public:
    enum class Boton { Salir, Retroceder, Explicacion, Seguir, Siguiente, Ayuda };

    struct Enlaces {
        std::function<QAction *(const QString &)> accion;
        std::function<void(const QString &)> ponerEstado;
        std::function<QString()> estado;
        std::function<void(int)> ayuda;
        // The area shows its boxes (true) or goes back to the idle look (false).
        std::function<void(bool)> alCambiarVista;
        // The pointer over the area outside a box: the status line of what is on.
        std::function<void()> estadoDeLaVista;
        // The pointer leaves a box while a Test is edited.
        std::function<void()> alDejarCaja;
    };

    explicit ZonaPregunta(QWidget *padre = nullptr);
    void PonerEnlaces(Enlaces e) { enlaces_ = std::move(e); }

    QPushButton *BotonDe(Boton b) const;
    // The six buttons beneath the boxes, for their access keys.
    QList<QPushButton *> Botones() const;
    bool CuadrosVisibles() const;

    // The proportions are of the whole window, as the program always laid itself out.
    void Dimensiones();
    void MostrarCuadros();
    void OcultarCuadros();
    void AplicarLetra(const QFont &letra, const QColor &texto);
    void AplicarColorFondo(const QColor &fondo);
    QColor ColorFondo() const;

    std::array<TextoLimitado *, 5> Cajas() const override;
    void AspectoEdicion() override;
    void AspectoInactivo() override;
    bool BotonesEdicionVisibles() const override;
    QString LineaEstado() const override;
    void PonerLineaEstado(const QString &texto) override;
    QAction *Accion(const QString &nombre) const override;
    QColor ColorTexto() const override;
    void MostrarAyuda(int contexto) override;
    QWidget *Ventana() override { return window(); }
    void AspectoPractica() override;
    void PonerPregunta(const QString &pregunta, const std::array<QString, 4> &respuestas) override;
    bool RespuestaVisible(int indice) const override;
    void MarcarRespuesta(int elegida, int correcta) override;
    void BotonesVerdes() override;
    void MostrarSiguiente(bool si) override;
    bool SiguienteVisible() const override;
    QFont Letra() const override;
    void FocoEnPregunta() override;

signals:
    void RespuestaPulsada(int indice);
    // A character a Test cannot hold was left out of a box.
    void CaracteresQuitados();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ColorBoton(QPushButton *b, const QColor &c);
    void PonerFondo(const QColor &c);
    void Pista(QObject *o);

    Enlaces enlaces_;
    QColor colorTexto_;
    QGroupBox *Frame1_ = nullptr;
    QGroupBox *Frame2_ = nullptr;
    TextoLimitado *TxbPe_ = nullptr;
    std::array<TextoLimitado *, 4> TxbRe_{};
    std::array<QLabel *, 5> Label1_{};
    std::array<QPushButton *, 4> cmdabcd_{};
    std::array<QPushButton *, 6> botones_{};
};
