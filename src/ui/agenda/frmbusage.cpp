/*
 * Builds the agenda search dialog: a label bound to a line edit that holds the proposed text,
 * fully selected, and Accept, Cancel and Help buttons. Accept and Cancel close the dialog, and the
 * caller reads the typed text through Texto(). Help leaves the dialog open, emits PedirAyuda with
 * the agenda search topic and gives the focus back to the box.
 */
#include "frmbusage.h"

#include "catalogo.h"
#include "temasayuda.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmBusAge::FrmBusAge(const QString &propuesto, QWidget *padre) : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("FrmBusAge"));
    setWindowTitle(CargarTexto(141));

    auto *etiqueta = new QLabel(CargarTexto(291));
    TxtBus_ = new QLineEdit(propuesto);
    TxtBus_->setObjectName(QStringLiteral("TxtBus"));
    // About forty average characters wide, whatever the proposed text's length.
    TxtBus_->setMinimumWidth(TxtBus_->fontMetrics().averageCharWidth() * 40);
    TxtBus_->selectAll();
    etiqueta->setBuddy(TxtBus_);

    auto *botones = new QDialogButtonBox;
    auto *aceptar = botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    aceptar->setDefault(true);
    auto *cancelar = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("CmdCancelar"));
    auto *ayuda = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayuda->setObjectName(QStringLiteral("CmdAyuda"));
    // Help must not become the default while it has focus; Enter should always accept.
    ayuda->setAutoDefault(false);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayuda, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::BuscarAgenda);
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
