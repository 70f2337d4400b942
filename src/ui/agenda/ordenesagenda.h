#pragma once

#include <QStringList>
#include <functional>

class Dialogos;
class QSettings;
class QWidget;
struct Variables;

// The main window's "Agenda..." command (menu, Ctrl+G and the toolbar button "agenda").
class OrdenesAgenda {
public:
    // `ayuda` opens a topic of the help file by its context number; AyudaContenido (0, in
    // frmmibas.h) asks for the contents page.
    OrdenesAgenda(Variables &v, Dialogos &dialogos, QSettings &almacen, std::function<void(int)> ayuda,
                  QWidget *ventana);

    // A fresh agenda window, modal, every time.
    void MenAge();

    // The installed printers, by default the system's (tests give their own).
    void PonerImpresoras(std::function<QStringList()> impresoras) { impresoras_ = std::move(impresoras); }

private:
    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    std::function<void(int)> ayuda_;
    QWidget *ventana_;
    std::function<QStringList()> impresoras_;
};
