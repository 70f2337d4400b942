/*
 * Edits the print right margin as a count of blanks: a read-only box shows the number and a
 * vertical scroll bar changes it. The bar keeps the value inverted, as Minimo plus Maximo minus
 * the number shown, and Valor turns it back each time it is read. The starting number is the
 * length of the current setting. Aceptar shows a notice, then stores that many blanks, readable
 * through Ajuste.
 */
#include "frmaju.h"

#include "catalogo.h"
#include "dialogos.h"
#include "temasayuda.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

frmAju::frmAju(Dialogos &dialogos, const QString &ajuste, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), ajuste_(ajuste)
{
    setObjectName(QStringLiteral("frmAju"));
    setWindowTitle(NombreProducto());

    Text1_ = new QLineEdit;
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->setFocusPolicy(Qt::NoFocus);
    Text1_->setAlignment(Qt::AlignRight);
    // Wide enough for five digits plus some padding.
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    QPalette p = Text1_->palette();
    p.setColor(QPalette::Base, Qt::gray);
    p.setColor(QPalette::Text, Qt::white);
    Text1_->setPalette(p);

    VScroll1_ = new QScrollBar(Qt::Vertical);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setRange(Minimo, Maximo);
    VScroll1_->setSingleStep(1);
    VScroll1_->setPageStep(10);
    // The bar runs the other way round from the value, so that everything that moves it up
    // (the upper arrow, the Up and PgUp keys, the wheel, the slider) raises the width: Qt's
    // inverted appearance flips the slider but not what the arrows do.
    VScroll1_->setFocusPolicy(Qt::StrongFocus);
    // Tall enough for both arrows to be hit with the mouse.
    VScroll1_->setFixedHeight(2 * Text1_->sizeHint().height());
    VScroll1_->setAccessibleName(CargarTexto(136));
    connect(VScroll1_, &QScrollBar::valueChanged, this,
            [this] { Text1_->setText(QString::number(Valor())); });

    const int n = int(ajuste.size());
    // Example: a setting 23 blanks long puts the bar at 1 + 200 − 23 = 178; a length of 0 or 250
    // falls back to PorDefecto.
    VScroll1_->setValue(Minimo + Maximo - (n >= Minimo && n <= Maximo ? n : PorDefecto));
    Text1_->setText(QString::number(Valor()));

    auto *marco = new QGroupBox(CargarTexto(136));
    marco->setObjectName(QStringLiteral("Frame1"));
    auto *fila = new QHBoxLayout(marco);
    fila->addStretch();
    fila->addWidget(Text1_);
    fila->addWidget(VScroll1_);
    fila->addStretch();

    auto *botones = new QDialogButtonBox;
    auto *ace = botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole);
    ace->setObjectName(QStringLiteral("cmdAce"));
    ace->setDefault(true);
    auto *can = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    can->setObjectName(QStringLiteral("cmdCan"));
    can->setAutoDefault(false);
    auto *ayu = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayu->setObjectName(QStringLiteral("cmdAyu"));
    ayu->setAutoDefault(false);

    auto *l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addWidget(botones);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);

    connect(ace, &QPushButton::clicked, this, &frmAju::Aceptar);
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::Imprimir);
        // Focus goes back to the bar so the keys keep changing the number after help is asked for.
        VScroll1_->setFocus();
    });
    VScroll1_->setFocus();
}

int frmAju::Valor() const
{
    // Inverse of the setValue above: bar 178 gives 23, and the bar at Minimo gives 200.
    return Minimo + Maximo - VScroll1_->value();
}

void frmAju::Aceptar()
{
    dialogos_.Mensaje(this, CargarTexto(373));
    // ajuste_ changes only here, so after Cancel, Ajuste still returns the text given to the
    // constructor.
    ajuste_ = QString(Valor(), QLatin1Char(' '));
    accept();
}
