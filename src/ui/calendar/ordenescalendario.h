#pragma once

#include <QDate>
#include <functional>

class Dialogos;
class QWidget;
struct Variables;

// The calendar and diary as the main window opens it: from its menu entry and toolbar button,
// and once at start-up when "Calendario al inicio" is ticked.
class OrdenesCalendario {
public:
    OrdenesCalendario(Variables &v, Dialogos &dialogos, std::function<void(int)> ayuda, QWidget *ventana);

    // A fresh calendar, modal over `ventana`, on today's date.
    void MenCalend();
    // At start-up, before the main window is shown: opens the calendar when the setting asks
    // for it. True when it was shown.
    bool AbrirAlInicio();

    // The day the calendar opens on; tests hand in their own.
    void PonerHoy(std::function<QDate()> hoy) { hoy_ = std::move(hoy); }

private:
    Variables &v_;
    Dialogos &dialogos_;
    std::function<void(int)> ayuda_;
    QWidget *ventana_;
    std::function<QDate()> hoy_;
};
