/*
 * Builds read-only table widgets that select whole rows from lists of strings, and sizes their
 * columns to their content with a minimum per column.
 */
#include "rejilla.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget *NuevaRejilla(const QString &nombre, const QStringList &cabecera, const QList<QStringList> &filas,
                           int primeraNumerica, int ultimaNumerica)
{
    // The table is sized up front, so setItem below fills cells without inserting rows.
    auto *grd = new QTableWidget(int(filas.size()), int(cabecera.size()));
    grd->setObjectName(nombre);
    grd->setHorizontalHeaderLabels(cabecera);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setSelectionMode(QAbstractItemView::SingleSelection);
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->verticalHeader()->setVisible(false);
    for (int f = 0; f < filas.size(); ++f) {
        // A row shorter than the header leaves its last cells empty, and fields beyond the
        // header's count are ignored.
        for (int c = 0; c < cabecera.size() && c < filas[f].size(); ++c) {
            auto *it = new QTableWidgetItem(c == 0 ? filas[f][c] : filas[f][c].trimmed());
            // The bounds are inclusive: (1, 3) right-aligns columns 1, 2 and 3. If primeraNumerica
            // is greater than ultimaNumerica, no column is aligned right.
            if (c >= primeraNumerica && c <= ultimaNumerica)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grd->setItem(f, c, it);
        }
    }
    return grd;
}

int AjustarColumnas(QTableWidget *grd, const QList<int> &minimos)
{
    int total = 0;
    for (int c = 0; c < grd->columnCount(); ++c) {
        grd->resizeColumnToContents(c);
        // minimos.value(c) is 0 past the end of the list, so only content plus 8 pixels counts
        // there. For example, content 60 with minimum 100 gives 100, and content 120 gives 128.
        grd->setColumnWidth(c, std::max(minimos.value(c), grd->columnWidth(c) + 8));
        total += grd->columnWidth(c);
    }
    return total;
}
