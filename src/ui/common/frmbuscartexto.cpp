/*
 * Builds a fixed-size search dialog whose window, buttons, help topic and box width all come from
 * a Forma, so two callers get distinct named windows from one class. The caller's proposed text
 * arrives selected, so typing replaces it, and Texto() reads the box once the dialog closes. The
 * help button does not close the dialog: it emits PedirAyuda with the form's topic and gives focus
 * back to the text box.
 */
#include "frmbuscartexto.h"

#include "catalogo.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmBuscarTexto::FrmBuscarTexto(const QString &propuesto, const Forma &forma, QWidget *padre)
    : QDialog(padre, VentanaDialogo())
{
    setObjectName(QString::fromLatin1(forma.ventana));
    setWindowTitle(CargarTexto(141));

    auto *etiqueta = new QLabel(CargarTexto(291));
    TxtBus_ = new QLineEdit(propuesto);
    TxtBus_->setObjectName(QStringLiteral("TxtBus"));
    // The minimum width is counted in average characters. For example, with forma.letras at 40 and
    // an average character 7 pixels wide, the box is at least 280 pixels.
    TxtBus_->setMinimumWidth(TxtBus_->fontMetrics().averageCharWidth() * forma.letras);
    TxtBus_->selectAll();
    etiqueta->setBuddy(TxtBus_);

    auto *botones = new QDialogButtonBox;
    auto *aceptar = botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QString::fromLatin1(forma.aceptar));
    aceptar->setDefault(true);
    auto *cancelar = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QString::fromLatin1(forma.cancelar));
    auto *ayuda = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayuda->setObjectName(QString::fromLatin1(forma.ayuda));
    // If this were left on, the help button would become the default while it has focus, and Enter
    // would then ask for help instead of accepting.
    ayuda->setAutoDefault(false);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The lambda captures this local copy, so it does not depend on `forma` after the constructor
    // returns.
    const int tema = forma.tema;
    connect(ayuda, &QPushButton::clicked, this, [this, tema] {
        emit PedirAyuda(tema);
        TxtBus_->setFocus();
    });

    auto *l = new QVBoxLayout(this);
    l->addWidget(etiqueta);
    l->addWidget(TxtBus_);
    l->addWidget(botones);
    // This must come after setWindowTitle, whose text it measures, and before TamanoFijo, so that
    // the fixed size includes the reserved width.
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);
    TxtBus_->setFocus();
}

QString FrmBuscarTexto::Texto() const
{
    return TxtBus_->text();
}
