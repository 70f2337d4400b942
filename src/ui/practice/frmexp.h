#pragma once

#include <QDialog>
#include <QFont>
#include <QColor>
#include <functional>

class Dialogos;
class TextoLimitado;
struct EstadoBusqueda;
class QPushButton;

// The explanation of the question on screen: read-only in a run, editable while editing.
class FrmExp : public QDialog {
    Q_OBJECT
public:
    FrmExp(Dialogos &dialogos, const QString &carpetaDatos, const QString &texto, bool soloLectura,
           const QFont &letra, const QColor &colorTexto, QWidget *padre);

    // The box's text once the window has closed; becomes the shared explanation.
    QString Texto() const;
    TextoLimitado *Caja() const { return txtExp_; }

    // The text search opens the window on its explanation: before the window is shown, looks
    // for the searched text from PosBusqueda on and selects it. False when it is not there: the
    // window is then not to be shown. While it shows, F3 (when `repetirPermitido` says the
    // editor's repeat command is available) moves to the next match, or, with none left,
    // marks the search to go on with the next question and closes the window.
    bool BuscarAlAbrir(EstadoBusqueda &e, std::function<bool()> repetirPermitido);

    static constexpr int MaxCaracteres = 597;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    bool TieneComillas() const;
    void InsertarMacro(int n);
    bool EsRepetirBusqueda(const QKeyEvent *k) const;
    void RepetirBusqueda();
    void Seleccionar(int posicion, int longitud);

    Dialogos &dialogos_;
    QString carpeta_;
    TextoLimitado *txtExp_;
    QPushButton *cmdSalir_;
    bool cerrando_ = false;
    EstadoBusqueda *busqueda_ = nullptr;
    std::function<bool()> repetirPermitido_;
};
