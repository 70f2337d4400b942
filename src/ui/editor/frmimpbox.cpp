/*
 * Dialog that asks for the name of a new Test. Pedir runs it and returns the trimmed name, or an
 * empty string when it is not accepted. Aceptar checks for forbidden characters, then checks the
 * name against the folder with ValidarNombreTest, and the dialog closes only when the name is
 * valid. The help button shows the naming rules. Names are limited to 40 characters.
 */
#include "frmimpbox.h"

#include "catalogo.h"
#include "dialogos.h"
#include "edicion.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString FrmImpBox::Pedir(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
{
    FrmImpBox dlg(dialogos, carpeta, padre);
    if (dialogos.Ejecutar(&dlg) != QDialog::Accepted)
        return QString();
    return dlg.Resultado();
}

// Text 114, the forbidden characters, then text 356; the double quote is added as a separate
// character between the two runs of the list.
QString FrmImpBox::TextoReglas()
{
    return QStringLiteral("\r") + CargarTexto(114) + QStringLiteral("\r\n\r\n") +
           QStringLiteral("  \\ / : * ? ª º ! @ · # $ % & ( ) = ' ¿ ¡") + QLatin1Char('"') +
           QStringLiteral(" < > | ; , . ^ ` [ ] + { } Ç ¨ - _") + QStringLiteral("\r\n\r\n") + CargarTexto(356);
}

FrmImpBox::FrmImpBox(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmImpBox"));
    setWindowTitle(NombreProducto());
    auto *marco = new QGroupBox(CargarTexto(1));
    txt_ = new QLineEdit;
    txt_->setObjectName(QStringLiteral("TxtNombre"));
    txt_->setMaxLength(40);
    txt_->setMinimumWidth(360);
    auto *lm = new QVBoxLayout(marco);
    lm->addWidget(txt_);

    auto *botones = new QDialogButtonBox;
    // ActionRole rather than AcceptRole, so the button box never accepts by itself; acceptance
    // comes only through Aceptar's checks.
    auto *aceptar = botones->addButton(CargarTexto(60), QDialogButtonBox::ActionRole);
    aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    aceptar->setDefault(true);
    auto *cancelar = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("CmdCancelar"));
    auto *ayuda = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayuda->setObjectName(QStringLiteral("CmdAyuda"));
    ayuda->setAutoDefault(false);

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(marco);
    l->addWidget(botones);

    connect(aceptar, &QPushButton::clicked, this, &FrmImpBox::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayuda, &QPushButton::clicked, this, &FrmImpBox::Ayuda);
    txt_->setFocus();
}

void FrmImpBox::Ayuda()
{
    dialogos_.Mensaje(this, TextoReglas());
    txt_->setFocus();
}

void FrmImpBox::Aceptar()
{
    // Forbidden characters are checked on the raw text, before trimming; the box is emptied and
    // the rules are shown.
    if (CaracterProhibido(txt_->text())) {
        txt_->clear();
        Ayuda();
        return;
    }
    const QString nombre = txt_->text().trimmed();
    switch (ValidarNombreTest(carpeta_, nombre)) {
    // An empty name just returns the focus, with no message.
    case NombreTest::Vacio:
        txt_->setFocus();
        return;
    case NombreTest::Prohibido:
        txt_->clear();
        Ayuda();
        return;
    // A Test of that name already exists: text 95 is shown and the box is emptied.
    case NombreTest::Existe:
        dialogos_.Mensaje(this, CargarTexto(95));
        txt_->clear();
        txt_->setFocus();
        return;
    case NombreTest::Valido:
        break;
    }
    resultado_ = nombre;
    accept();
}
