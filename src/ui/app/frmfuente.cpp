#include "frmfuente.h"

#include "catalogo.h"
#include "ventanas.h"
#include "colores.h"
#include "dialogos.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Enter in the font box accepts the dialog, as in every other box of it. The box takes the
// key to complete the name typed and then keeps it; once the name is complete it goes on
// to the dialog's default button.
class CajaFuente : public QFontComboBox {
public:
    using QFontComboBox::QFontComboBox;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        QFontComboBox::keyPressEvent(e);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            e->ignore();
    }
};

}  // namespace

FrmFuente::FrmFuente(Dialogos &dialogos, const Apariencia &a, QWidget *padre)
    : QDialog(padre, VentanaDialogo()),
      dialogos_(dialogos), color_(a.ColorTexto), fuenteInicial_(a.Fuente)
{
    setObjectName(QStringLiteral("FrmFuente"));
    setWindowTitle(NombreProducto());

    cboFuente_ = new CajaFuente;
    cboFuente_->setObjectName(QStringLiteral("CboFuente"));
    cboFuente_->setCurrentFont(QFont(a.Fuente));
    // The box shows the installed font that stands in for the stored name.
    fuenteMostrada_ = cboFuente_->currentFont().family();
    spnTamano_ = new QSpinBox;
    spnTamano_->setObjectName(QStringLiteral("SpnTamano"));
    spnTamano_->setRange(1, 12);
    spnTamano_->setValue(qBound(1, TamanoEntero(a.Tamano), 12));
    chkNegrita_ = new QCheckBox(QStringLiteral("&Negrita"));
    chkNegrita_->setChecked(a.Negrita);
    chkCursiva_ = new QCheckBox(QStringLiteral("C&ursiva"));
    chkCursiva_->setChecked(a.Cursiva);
    chkSubrayado_ = new QCheckBox(QStringLiteral("&Subrayado"));
    chkSubrayado_->setChecked(a.Subrayado);
    // "&Aceptar" owns the A: access keys of one dialog never share a letter.
    chkTachado_ = new QCheckBox(QStringLiteral("Tac&hado"));
    chkTachado_->setChecked(a.Tachado);
    cmdColor_ = new QPushButton(QStringLiteral("C&olor..."));
    cmdColor_->setObjectName(QStringLiteral("CmdColor"));
    cmdColor_->setAutoDefault(false);
    lblMuestra_ = new QLabel(QStringLiteral("AaBbÁáÑñ ¿?"));
    lblMuestra_->setMinimumHeight(48);
    lblMuestra_->setAlignment(Qt::AlignCenter);
    lblMuestra_->setFrameShape(QFrame::StyledPanel);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Fuente:"), cboFuente_);
    form->addRow(QStringLiteral("&Tamaño:"), spnTamano_);
    auto *estilos = new QHBoxLayout;
    for (QCheckBox *c : {chkNegrita_, chkCursiva_, chkSubrayado_, chkTachado_}) {
        estilos->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &FrmFuente::ActualizarMuestra);
    }
    form->addRow(QStringLiteral("Estilo:"), estilos);
    form->addRow(QStringLiteral("Color:"), cmdColor_);
    form->addRow(QStringLiteral("Muestra:"), lblMuestra_);

    auto *botones = new QDialogButtonBox;
    botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole)->setDefault(true);
    botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addLayout(form);
    l->addWidget(botones);

    connect(cboFuente_, &QFontComboBox::currentFontChanged, this, &FrmFuente::ActualizarMuestra);
    connect(spnTamano_, &QSpinBox::valueChanged, this, &FrmFuente::ActualizarMuestra);
    connect(cmdColor_, &QPushButton::clicked, this, [this] {
        if (const auto c = dialogos_.ElegirColor(this, ColorDesdeEntero(color_))) {
            color_ = EnteroDesdeColor(*c);
            ActualizarMuestra();
        }
    });
    ActualizarMuestra();
    cboFuente_->setFocus();
}

Apariencia FrmFuente::Resultado() const
{
    Apariencia a;
    // Keep the stored name while the user did not pick another font: "MS Sans Serif" is
    // shown as a local font but stays what the settings say.
    const QString elegida = cboFuente_->currentFont().family();
    a.Fuente = elegida == fuenteMostrada_ ? fuenteInicial_ : elegida;
    a.Tamano = spnTamano_->value();
    a.Negrita = chkNegrita_->isChecked();
    a.Cursiva = chkCursiva_->isChecked();
    a.Subrayado = chkSubrayado_->isChecked();
    a.Tachado = chkTachado_->isChecked();
    a.ColorTexto = color_;
    return a;
}

void FrmFuente::ActualizarMuestra()
{
    QFont f = cboFuente_->currentFont();
    f.setPointSize(spnTamano_->value());
    f.setBold(chkNegrita_->isChecked());
    f.setItalic(chkCursiva_->isChecked());
    f.setUnderline(chkSubrayado_->isChecked());
    f.setStrikeOut(chkTachado_->isChecked());
    lblMuestra_->setFont(f);
    QPalette p = lblMuestra_->palette();
    p.setColor(QPalette::WindowText, ColorDesdeEntero(color_));
    lblMuestra_->setPalette(p);
}
