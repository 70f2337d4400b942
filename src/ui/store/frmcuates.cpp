/*
 * Lists the files matching one pattern in one folder and lets the user pick one. Each row shows
 * the entry's display name with an icon and tooltip, and keeps the name to return under
 * Qt::UserRole. Aceptar copies that value into resultado_ before closing. Elegir builds the dialog
 * and checks it has rows before showing it; it returns empty on cancel or when there is nothing to
 * choose.
 */
#include "frmcuates.h"

#include "catalogo.h"
#include "ventanas.h"
#include "dialogos.h"
#include "listadoarchivos.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

frmCuaTes::frmCuaTes(const QString &titulo, const QString &patron, const QString &ruta,
                     QWidget *padre)
    : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("frmCuaTes"));
    setWindowTitle(titulo);

    auto *marco = new QGroupBox(CargarTexto(7));
    marco->setObjectName(QStringLiteral("Frame1"));
    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("LstTes"));
    // One name a row, whole: names of 40 characters that differ only at their end must
    // never be cut to the same label.
    lista_->setViewMode(QListView::ListMode);
    lista_->setMovement(QListView::Static);
    lista_->setIconSize(QSize(32, 32));
    lista_->setWordWrap(false);
    lista_->setTextElideMode(Qt::ElideNone);
    auto *lm = new QVBoxLayout(marco);
    lm->addWidget(lista_);

    auto *botones = new QDialogButtonBox;
    auto *aceptar = botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    aceptar->setDefault(true);
    auto *cancelar = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("CmdCancelar"));

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(marco);
    l->addWidget(botones);

    const QIcon icono(QStringLiteral(":/iconos/prueba.png"));
    for (const EntradaListado &e : ListarParaElegir(ruta, patron)) {
        auto *it = new QListWidgetItem(icono, e.mostrado, lista_);
        it->setData(Qt::UserRole, e.devuelto);
        it->setToolTip(e.mostrado);
    }
    // Wide enough for the longest name beside its icon and the scroll bar.
    const int marcos = 2 * lista_->frameWidth() +
                       lista_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista_);
    // At least 520 by 260 pixels: a longest name needing 600 pixels, with 20 for frames and scroll
    // bar, widens the list to 628.
    lista_->setMinimumSize(std::max(520, lista_->sizeHintForColumn(0) + marcos + 8), 260);
    if (lista_->count() > 0)
        lista_->setCurrentRow(0);

    connect(botones, &QDialogButtonBox::accepted, this, &frmCuaTes::Aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-click or Enter on an item accepts like the Aceptar button.
    connect(lista_, &QListWidget::itemActivated, this, &frmCuaTes::Aceptar);
}

bool frmCuaTes::HayArchivos() const
{
    return lista_->count() > 0;
}

void frmCuaTes::Aceptar()
{
    const QListWidgetItem *it = lista_->currentItem();
    // With no current item the dialog stays open.
    if (!it)
        return;
    resultado_ = it->data(Qt::UserRole).toString();
    accept();
}

QString frmCuaTes::Elegir(Dialogos &dialogos, QWidget *padre, const QString &titulo,
                          const QString &patron, const QString &ruta)
{
    frmCuaTes dlg(titulo, patron, ruta, padre);
    if (!dlg.HayArchivos()) {
        // With an empty list the dialog is never shown: *.cig, matched ignoring case, gets one
        // text and every other pattern another.
        const bool copias = patron.compare(QLatin1String("*.cig"), Qt::CaseInsensitive) == 0;
        dialogos.Mensaje(padre, CargarTexto(copias ? 117 : 92));
        return QString();
    }
    if (dialogos.Ejecutar(&dlg) != QDialog::Accepted)
        return QString();
    return dlg.Resultado();
}
