#pragma once

class QWidget;

// Positions and sizes the program states in twips (1/1440 inch), at the screen's logical DPI.
double PixelesPorTwip(const QWidget *w = nullptr);
int Twips(double twips, const QWidget *w = nullptr);
