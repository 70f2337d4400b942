#pragma once

#include <QLabel>
#include <QScrollBar>

// A day of the month grid: its number, and a dot when the day holds a note.
class CeldaDia : public QLabel {
    Q_OBJECT
public:
    explicit CeldaDia(QWidget *padre = nullptr);
    bool ConNota() const { return conNota_; }
    void PonerNota(bool conNota);

signals:
    void Pulsada();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool conNota_ = false;
};

// A month or year scroll bar whose upper arrow (and Up key) moves to the next one. Qt's
// scroll bars grow downwards, so the bar holds the value negated.
class BarraFecha : public QScrollBar {
public:
    explicit BarraFecha(QWidget *padre = nullptr);
    void PonerRango(int minimo, int maximo) { setRange(-maximo, -minimo); }
    int Valor() const { return -value(); }
    void PonerValor(int v) { setValue(-v); }
    int Minimo() const { return -maximum(); }
    int Maximo() const { return -minimum(); }
    // Stops an arrow held down: a question is about to open and would keep the release away.
    void Soltar();
};
