/*
 * A search dialog for the outline. It opens with a proposed text already selected and offers
 * Aceptar, Cancelar and Ayuda. After it closes, the caller reads the text with Texto().
 */
#include "frmbusesq.h"

#include "catalogo.h"
#include "temasayuda.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmBusEsq::FrmBusEsq(const QString &propuesto, QWidget *padre) : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("FrmBusEsq"));
    setWindowTitle(CargarTexto(141));

    auto *etiqueta = new QLabel(CargarTexto(291));
    TxtBus_ = new QLineEdit(propuesto);
    TxtBus_->setObjectName(QStringLiteral("TxtBus"));
    // Wide enough for about 45 average characters, whatever the font.
    TxtBus_->setMinimumWidth(TxtBus_->fontMetrics().averageCharWidth() * 45);
    // Selected, so typing replaces the proposed text at once.
    TxtBus_->selectAll();
    etiqueta->setBuddy(TxtBus_);

    auto *botones = new QDialogButtonBox;
    auto *ace = botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole);
    ace->setObjectName(QStringLiteral("CmdAce"));
    ace->setDefault(true);
    auto *can = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    can->setObjectName(QStringLiteral("CmdCan"));
    auto *ayu = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayu->setObjectName(QStringLiteral("CmdAyu"));
    // Without auto-default, Enter keeps going to Aceptar even after Ayuda has had the focus.
    ayu->setAutoDefault(false);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The help is only a signal. The dialog stays open and gives the focus back to the box.
    connect(ayu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::BuscarEsquema);
        TxtBus_->setFocus();
    });

    auto *l = new QVBoxLayout(this);
    l->addWidget(etiqueta);
    l->addWidget(TxtBus_);
    l->addWidget(botones);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);
    TxtBus_->setFocus();
}

QString FrmBusEsq::Texto() const
{
    return TxtBus_->text();
}
