/*
 * Shows the rows of the results table in a fixed-size dialog and lets the user pick one. The
 * constructor builds the grid, selects its first row and wires OK, Cancel and a double-click to
 * the same check. Aceptar fills elegida_ only when it accepts, so Elegida stays empty after a
 * cancel.
 */
#include "frmrejilla.h"

#include "botones.h"
#include "catalogo.h"
#include "rejilla.h"
#include "resultados.h"
#include "twips.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

FrmRejilla::FrmRejilla(const QList<QStringList> &filas, QWidget *padre) : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("FrmRejilla"));
    setWindowTitle(NombreProducto());

    auto *marco = new QGroupBox(CargarTexto(97));
    marco->setObjectName(QStringLiteral("Frame1"));
    // The second heading is cut to its first nine characters.
    grd_ = NuevaRejilla(QStringLiteral("GrdRej"),
                        {CargarTexto(82), CargarTexto(109).left(9), CargarTexto(53), QStringLiteral("%"),
                         CargarTexto(54), QStringLiteral("%"), CargarTexto(110), CargarTexto(111)},
                        filas, 1, 5);
    // The old twip widths, widened where today's fonts need more room.
    QList<int> anchos;
    // One width per heading, in the same order; AjustarColumnas's result plus 40 becomes the
    // grid's minimum width, with a minimum height of 300.
    for (int t : {3450, 900, 700, 400, 600, 400, 900, 600})
        anchos << Twips(t, this);
    grd_->setMinimumSize(AjustarColumnas(grd_, anchos) + 40, 300);
    if (grd_->rowCount() > 0)
        grd_->selectRow(0);

    auto *lm = new QVBoxLayout(marco);
    lm->addWidget(grd_);
    auto *botones = new QDialogButtonBox;
    auto *aceptar = AnadirBoton(botones, 60, QDialogButtonBox::AcceptRole, "CmdAceptar");
    aceptar->setDefault(true);
    AnadirBoton(botones, 8, QDialogButtonBox::RejectRole, "CmdCancelar");
    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(marco);
    l->addWidget(botones);

    connect(botones, &QDialogButtonBox::accepted, this, &FrmRejilla::Aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(grd_, &QTableWidget::cellDoubleClicked, this, &FrmRejilla::Aceptar);
    grd_->setFocus();
}

void FrmRejilla::Aceptar()
{
    const int f = grd_->currentRow();
    const QTableWidgetItem *primera = f >= 0 ? grd_->item(f, 0) : nullptr;
    // With no current row, or a first cell that is empty, nothing is chosen: the dialog stays open
    // and the row is selected again.
    if (!primera || primera->text().isEmpty()) {
        if (f >= 0)
            grd_->selectRow(f);
        return;
    }
    elegida_.clear();
    // Each cell without an item gives an empty string, so Elegida always holds CamposRejilla
    // fields.
    for (int c = 0; c < CamposRejilla; ++c)
        elegida_.append(grd_->item(f, c) ? grd_->item(f, c)->text() : QString());
    accept();
}
