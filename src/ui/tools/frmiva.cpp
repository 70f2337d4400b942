/*
 * Adds VAT to an amount typed by the user, at a percentage set with a vertical scroll bar. The bar
 * holds the percentage negated, and a read-only box shows it, kept in step by the valueChanged
 * connection. AnadirIva parses the amount, shows the result, locks the input and enables Nueva
 * operación; NuevaOperacion reverses this. Porcentaje reads the bar, so the caller gets the last
 * chosen value when the dialog closes.
 */
#include "frmiva.h"

#include "catalogo.h"
#include "dialogos.h"
#include "iva.h"
#include "temasayuda.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

FrmIva::FrmIva(Dialogos &dialogos, int porcentaje, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos)
{
    setObjectName(QStringLiteral("FrmIva"));
    setWindowTitle(NombreProducto());

    auto *Label1 = new QLabel(CargarTexto(272));
    Label1->setObjectName(QStringLiteral("Label1"));
    TextCantidad_ = new QLineEdit;
    TextCantidad_->setObjectName(QStringLiteral("TextCantidad"));
    TextCantidad_->setMaxLength(LongCantidad);
    TextCantidad_->setAlignment(Qt::AlignRight);
    // Figures, the decimal comma and the points: every other key, typed or pasted, is refused.
    TextCantidad_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), TextCantidad_));
    TextCantidad_->setMinimumWidth(TextCantidad_->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    Label1->setBuddy(TextCantidad_);

    auto *Label2 = new QLabel(CargarTexto(271));
    Label2->setObjectName(QStringLiteral("Label2"));
    LabelCanConIva_ = new QLabel;
    LabelCanConIva_->setObjectName(QStringLiteral("LabelCanConIva"));
    LabelCanConIva_->setAlignment(Qt::AlignCenter);
    LabelCanConIva_->setFrameShape(QFrame::Panel);
    LabelCanConIva_->setFrameShadow(QFrame::Sunken);
    LabelCanConIva_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The result label takes the input's height so both rows line up.
    LabelCanConIva_->setMinimumHeight(TextCantidad_->sizeHint().height());

    auto *Label3 = new QLabel(CargarTexto(270));
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1_ = new QLineEdit;
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    // The percentage box only displays; gray as Base in all three colour groups keeps the disabled
    // box the same gray.
    Text1_->setEnabled(false);
    Text1_->setAlignment(Qt::AlignCenter);
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    QPalette p = Text1_->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, Qt::gray);
    Text1_->setPalette(p);

    VScroll1_ = new QScrollBar(Qt::Vertical);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // Qt's scroll bars grow downwards: holding the percentage negated, the upper arrow (and
    // the Up key) raises it.
    VScroll1_->setRange(-IvaMaximo, -IvaMinimo);
    // A percentage of 21 is held as -21; one step up gives -22, shown as 22.
    VScroll1_->setSingleStep(1);
    VScroll1_->setPageStep(10);
    VScroll1_->setFocusPolicy(Qt::StrongFocus);
    VScroll1_->setFixedHeight(2 * TextCantidad_->sizeHint().height());
    VScroll1_->setAccessibleName(CargarTexto(270));
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int v) { Text1_->setText(QString::number(-v)); });
    // Out-of-range stored values are clamped before being negated.
    VScroll1_->setValue(-std::clamp(porcentaje, IvaMinimo, IvaMaximo));
    // setValue emits nothing when the value is unchanged, as when the stored percentage already
    // equals the bar's starting value, so the box text is set directly too.
    Text1_->setText(QString::number(Porcentaje()));

    cmdAnaIva_ = new QPushButton(CargarTexto(138));
    cmdAnaIva_->setObjectName(QStringLiteral("cmdAnaIva"));
    cmdAnaIva_->setDefault(true);
    cmdNueOpe_ = new QPushButton(CargarTexto(268));
    cmdNueOpe_->setObjectName(QStringLiteral("cmdNueOpe"));
    cmdNueOpe_->setEnabled(false);
    cmdSal_ = new QPushButton(CargarTexto(8));
    cmdSal_->setObjectName(QStringLiteral("cmdSal"));
    // Only the calculate button is default, so Enter in the amount field calculates instead of
    // leaving or asking for help.
    cmdSal_->setAutoDefault(false);
    cmdAyu_ = new QPushButton(CargarTexto(16));
    cmdAyu_->setObjectName(QStringLiteral("cmdAyu"));
    cmdAyu_->setAutoDefault(false);

    auto *datos = new QGridLayout;
    datos->addWidget(Label1, 0, 0);
    datos->addWidget(TextCantidad_, 1, 0);
    datos->addWidget(Label2, 2, 0);
    datos->addWidget(LabelCanConIva_, 3, 0);
    auto *porcentajeFila = new QHBoxLayout;
    porcentajeFila->addWidget(Label3);
    porcentajeFila->addWidget(Text1_);
    porcentajeFila->addWidget(VScroll1_);
    porcentajeFila->addStretch();
    datos->addLayout(porcentajeFila, 4, 0);

    auto *botones = new QVBoxLayout;
    botones->addWidget(cmdAnaIva_);
    botones->addWidget(cmdNueOpe_);
    botones->addWidget(cmdSal_);
    botones->addWidget(cmdAyu_);
    botones->addStretch();

    auto *fila = new QHBoxLayout;
    fila->addLayout(datos);
    fila->addLayout(botones);
    auto *l = new QVBoxLayout(this);
    l->addLayout(fila);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);

    // Tab order: amount, calculate, new operation, percentage, exit, help.
    setTabOrder(TextCantidad_, cmdAnaIva_);
    setTabOrder(cmdAnaIva_, cmdNueOpe_);
    setTabOrder(cmdNueOpe_, VScroll1_);
    setTabOrder(VScroll1_, cmdSal_);
    setTabOrder(cmdSal_, cmdAyu_);

    connect(cmdAnaIva_, &QPushButton::clicked, this, &FrmIva::AnadirIva);
    connect(cmdNueOpe_, &QPushButton::clicked, this, &FrmIva::NuevaOperacion);
    connect(cmdSal_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAyu_, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::CalculadoraIva);
        // After a calculation the amount field is disabled, so focus stays where it is.
        if (TextCantidad_->isEnabled())
            TextCantidad_->setFocus();
    });
    TextCantidad_->setFocus();
}

int FrmIva::Porcentaje() const
{
    return -VScroll1_->value();
}

void FrmIva::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Centred in the available area of its own screen at every showing, after Qt has placed it;
    // with no screen it stays where Qt put it.
    if (const QScreen *s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void FrmIva::AnadirIva()
{
    const std::optional<Moneda> cantidad = LeerCantidad(TextCantidad_->text());
    // An amount LeerCantidad rejects keeps the dialog in input mode, with the text selected for
    // retyping.
    if (!cantidad) {
        dialogos_.Mensaje(this, CargarTexto(TextoCantidadNoValida));
        TextCantidad_->setFocus();
        TextCantidad_->selectAll();
        return;
    }
    cmdNueOpe_->setEnabled(true);
    cmdNueOpe_->setFocus();
    cmdAnaIva_->setEnabled(false);
    TextCantidad_->setEnabled(false);
    // The percentage is read now; moving the bar later leaves the shown result as it is until a
    // new operation.
    LabelCanConIva_->setText(TextoCantidad(CantidadConIva(*cantidad, Porcentaje())));
}

void FrmIva::NuevaOperacion()
{
    cmdAnaIva_->setEnabled(true);
    TextCantidad_->setEnabled(true);
    TextCantidad_->clear();
    LabelCanConIva_->clear();
    TextCantidad_->setFocus();
    cmdNueOpe_->setEnabled(false);
}
