#pragma once

#include <QColor>

// Colours are stored as red + 256 green + 65536 blue.
inline QColor ColorDesdeEntero(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline int EnteroDesdeColor(const QColor &c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}
