#pragma once

#include "twips.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

// The agenda's windows stand centred across the screen, 400 twips above its middle.
inline void ColocarSobreElCentro(QWidget *ventana)
{
    const QScreen *s = ventana->screen();
    if (!s)
        return;
    const QRect r = s->availableGeometry();
    const int y = r.y() + (r.height() - ventana->height()) / 2 - Twips(400, ventana);
    ventana->move(r.x() + (r.width() - ventana->width()) / 2, std::max(r.y(), y));
}
