/*
 * Converts twips to pixels at the logical DPI of the widget's screen, falling back to the primary
 * screen and then to 96 DPI.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

double PixelesPorTwip(const QWidget *w)
{
    const QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    // There are 1440 twips to an inch, so at 96 DPI one twip is 1/15 pixel and 1440 twips make 96
    // pixels.
    return dpi / 1440.0;
}

int Twips(double twips, const QWidget *w)
{
    // The result is rounded to the nearest pixel: 380 twips at 96 DPI is 25.33, which becomes 25.
    return static_cast<int>(std::lround(twips * PixelesPorTwip(w)));
}
