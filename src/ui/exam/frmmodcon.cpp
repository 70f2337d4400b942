/*
 * Sets a new examiner password for the folder from two masked boxes built by the same helpers.
 * Aceptar checks the pair in order: the two must match, then must not be empty, and only then does
 * GuardarClave write it. A mismatch clears both boxes; an empty pair or a failed save keeps the
 * dialog open; success clears the boxes, tells the user and accepts. Help requests leave through
 * PedirAyuda.
 */
#include "frmmodcon.h"

#include "botones.h"
#include "catalogo.h"
#include "clave.h"
#include "dialogos.h"
#include "errores.h"
#include "temasayuda.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each box masks what is typed and holds at most MaxLongClave characters; its width is sized from
// the font's average character, with room for four more.
QLineEdit *CajaClave(const QString &nombre)
{
    auto *t = new QLineEdit;
    t->setObjectName(nombre);
    t->setEchoMode(QLineEdit::Password);
    t->setMaxLength(MaxLongClave);
    t->setMinimumWidth(t->fontMetrics().averageCharWidth() * (MaxLongClave + 4));
    return t;
}

// The label is right-aligned beside its box and is the box's buddy, so its shortcut focuses that
// box.
QLabel *Etiqueta(const QString &nombre, int texto, QLineEdit *caja)
{
    auto *l = new QLabel(CargarTexto(texto));
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setBuddy(caja);
    return l;
}

}  // namespace

FrmModCon::FrmModCon(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmModCon"));
    setWindowTitle(NombreProducto());

    txtCon1_ = CajaClave(QStringLiteral("txtCon1"));
    txtCon2_ = CajaClave(QStringLiteral("txtCon2"));
    auto *cajas = new QGridLayout;
    cajas->addWidget(Etiqueta(QStringLiteral("Label1"), 441, txtCon1_), 0, 0);
    cajas->addWidget(txtCon1_, 0, 1);
    cajas->addWidget(Etiqueta(QStringLiteral("Label2"), 443, txtCon2_), 1, 0);
    cajas->addWidget(txtCon2_, 1, 1);

    auto *botones = new QDialogButtonBox;
    auto *ace = AnadirBoton(botones, 60, QDialogButtonBox::ActionRole, "cmdAce");
    ace->setDefault(true);
    auto *can = AnadirBoton(botones, 8, QDialogButtonBox::RejectRole, "cmdCan");
    auto *ayu = AnadirBoton(botones, 16, QDialogButtonBox::HelpRole, "cmdAyu");
    ayu->setAutoDefault(false);

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addLayout(cajas);
    l->addWidget(botones);

    connect(ace, &QPushButton::clicked, this, &FrmModCon::Aceptar);
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::CambiarContrasena);
        txtCon1_->setFocus();
    });
    txtCon1_->setFocus();
}

void FrmModCon::Aceptar()
{
    // Both rejections start with the same text and a blank line.
    const QString rechazo = CargarTexto(442) + QStringLiteral("\r\n\r\n");
    // Equality is tested first: two different entries are reported as a mismatch even if one is
    // empty, while two empty boxes pass on to the next check.
    if (txtCon1_->text() != txtCon2_->text()) {
        dialogos_.Mensaje(this, rechazo + CargarTexto(444));
        // Both are cleared, so the pair is typed again from the start.
        txtCon1_->clear();
        txtCon2_->clear();
        txtCon1_->setFocus();
        return;
    }
    // Only the first box is tested, since the two are already equal.
    if (txtCon1_->text().isEmpty()) {
        dialogos_.Mensaje(this, rechazo + CargarTexto(468) + QStringLiteral("\r\n"),
                          Dialogos::Icono::Informacion);
        txtCon1_->setFocus();
        return;
    }
    int error = 0;
    // On failure the boxes keep their text, so the user can try to save again.
    if (!GuardarClave(carpeta_, txtCon1_->text(), &error)) {
        // The password file's name is never shown.
        dialogos_.Mensaje(this, DescripcionError(error), Dialogos::Icono::Critico);
        txtCon1_->setFocus();
        return;
    }
    // The boxes are emptied before the dialog closes.
    txtCon1_->clear();
    txtCon2_->clear();
    dialogos_.Mensaje(this, CargarTexto(445));
    accept();
}
