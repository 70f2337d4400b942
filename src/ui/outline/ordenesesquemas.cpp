#include "ordenesesquemas.h"

#include "variables.h"

OrdenesEsquemas::OrdenesEsquemas(Variables &v, Dialogos &dialogos, QSettings &almacen, AyudaEsquemas ayuda,
                                 QWidget *ventana)
    : v_(v), dialogos_(dialogos), almacen_(almacen), ayuda_(std::move(ayuda)), padre_(ventana)
{
}

OrdenesEsquemas::~OrdenesEsquemas()
{
    // The window needs what it was given; it does not outlive them.
    if (ventana_) {
        delete ventana_.data();
        v_.EsquemasAbierto = false;
    }
}

void OrdenesEsquemas::Menesq()
{
    // A window that has just closed is gone even if it is not deleted yet.
    if (v_.EsquemasAbierto && ventana_ && ventana_->isVisible()) {
        if (ventana_->isMinimized())
            ventana_->showMaximized();
        ventana_->raise();
        ventana_->activateWindow();
        return;
    }
    v_.EsquemasAbierto = true;
    auto *w = new frmMain(v_, dialogos_, almacen_, ayuda_, padre_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    ventana_ = w;
    w->showMaximized();
    w->activateWindow();
}

bool OrdenesEsquemas::Cerrar()
{
    if (!ventana_ || !ventana_->isVisible())
        return true;
    return ventana_->close();
}
