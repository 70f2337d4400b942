#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// A read-only grid chosen by whole rows, filled with the fields of `filas`. Columns from
// `primeraNumerica` on up to `ultimaNumerica` hold counts and are right-aligned; the first
// column keeps its text exactly (a Test name), the others are trimmed.
QTableWidget *NuevaRejilla(const QString &nombre, const QStringList &cabecera, const QList<QStringList> &filas,
                           int primeraNumerica, int ultimaNumerica);

// Widths no narrower than `minimo` pixels a column nor than what the column shows; the grid's
// minimum width follows. Returns the total.
int AjustarColumnas(QTableWidget *grd, const QList<int> &minimos);
