#pragma once

#include <QDialog>
#include <QLayout>

// A fixed dialog border without minimise or maximise buttons.
inline Qt::WindowFlags VentanaDialogo()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

inline void TamanoFijo(QDialog *d)
{
    if (d->layout())
        d->layout()->setSizeConstraint(QLayout::SetFixedSize);
}
