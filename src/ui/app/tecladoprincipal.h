#pragma once

#include <QObject>
#include <functional>

class EditorTest;
class MenuPrincipal;
class PracticaEnArea;
class QKeyEvent;
class QMainWindow;
class QPushButton;
class ZonaPregunta;

// The keys of the main window, seen before its controls: the answer letters in a run, the
// access keys of the buttons under the question, the editor's keys, Esc, and the menu keys
// that must beat a box's own use of them. Each key press is judged once, where it starts.
class TecladoPrincipal : public QObject {
    Q_OBJECT
public:
    TecladoPrincipal(QMainWindow &ventana, const MenuPrincipal &menu, ZonaPregunta &zona, PracticaEnArea &practica,
                     EditorTest &editor, std::function<void()> comandoOculto);
    ~TecladoPrincipal() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool PrimerDestino(const QObject *o) const;
    bool Comprobar(QKeyEvent *k);
    QPushButton *BotonPorAcceso(const QKeyEvent *k) const;

    QMainWindow &ventana_;
    const MenuPrincipal &menu_;
    ZonaPregunta &zona_;
    PracticaEnArea &practica_;
    EditorTest &editor_;
    std::function<void()> comandoOculto_;
};
