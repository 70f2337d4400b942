#pragma once

#include <functional>

class Dialogos;
class QSettings;
class QWidget;

// The VAT calculator of the Options menu: a fresh window at each opening, its percentage kept
// as "Iva" when it closes.
class OrdenesIva {
public:
    OrdenesIva(Dialogos &dialogos, QSettings &almacen, std::function<void(int)> ayuda, QWidget *ventana);

    void MenIva();

private:
    Dialogos &dialogos_;
    QSettings &almacen_;
    std::function<void(int)> ayuda_;
    QWidget *ventana_;
};
