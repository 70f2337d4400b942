/*
 * Asks for the examiner password and acts on what ComprobarClave reports for the folder. Aceptar
 * accepts the dialog and sets the flag read through ModoCambiado only when the password is right.
 * Cambiar, on a right password, opens FrmModCon to set a new one and keeps this dialog open. In
 * both, a wrong password shows a message and rejects, and a missing or unreadable stored password
 * goes through Recuperar. Help requests from this dialog and from the FrmModCon it opens leave
 * through PedirAyuda.
 */
#include "frmexador.h"

#include "botones.h"
#include "catalogo.h"
#include "clave.h"
#include "dialogos.h"
#include "errores.h"
#include "frmmodcon.h"
#include "temasayuda.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmExador::FrmExador(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmExador"));
    setWindowTitle(NombreProducto());

    txtCon_ = new QLineEdit;
    txtCon_->setObjectName(QStringLiteral("txtCon"));
    txtCon_->setEchoMode(QLineEdit::Password);
    txtCon_->setMaxLength(MaxLongClave);
    // Width comes from the font's average character: room for MaxLongClave characters and four
    // more.
    txtCon_->setMinimumWidth(txtCon_->fontMetrics().averageCharWidth() * (MaxLongClave + 4));
    auto *lbl = new QLabel(CargarTexto(441));
    lbl->setObjectName(QStringLiteral("lblCon"));
    lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl->setBuddy(txtCon_);
    auto *fila = new QHBoxLayout;
    fila->addWidget(lbl);
    fila->addWidget(txtCon_, 1);

    auto *botones = new QDialogButtonBox;
    auto *ace = AnadirBoton(botones, 60, QDialogButtonBox::ActionRole, "cmdAce");
    // Aceptar is the default button, so Enter checks the password; Cambiar and Ayuda are not
    // auto-default, so focusing them does not take Enter away from Aceptar.
    ace->setDefault(true);
    auto *camb = AnadirBoton(botones, 451, QDialogButtonBox::ActionRole, "cmdCamb");
    camb->setAutoDefault(false);
    auto *can = AnadirBoton(botones, 8, QDialogButtonBox::RejectRole, "cmdCan");
    auto *ayu = AnadirBoton(botones, 16, QDialogButtonBox::HelpRole, "cmdAyu");
    ayu->setAutoDefault(false);

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addLayout(fila);
    l->addWidget(botones);

    connect(ace, &QPushButton::clicked, this, &FrmExador::Aceptar);
    connect(camb, &QPushButton::clicked, this, &FrmExador::Cambiar);
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::ContrasenaExaminador);
        // Focus goes back to the password box after help is asked for.
        txtCon_->setFocus();
    });
    txtCon_->setFocus();
}

void FrmExador::Vaciar()
{
    txtCon_->clear();
    txtCon_->setFocus();
}

void FrmExador::NuevaClave()
{
    FrmModCon dlg(dialogos_, carpeta_, this);
    // The change dialog's help requests go out through this dialog's own signal, so the caller
    // connects only once.
    connect(&dlg, &FrmModCon::PedirAyuda, this, &FrmExador::PedirAyuda);
    dialogos_.Ejecutar(&dlg);
}

// No password yet, or the stored one is lost: the only way on is a new one. Only a file that
// holds something unreadable is called damaged.
void FrmExador::Recuperar(EstadoClave estado)
{
    // SinClave and Ilegible get different explanations before the same path to a new password.
    dialogos_.Mensaje(this, CargarTexto(estado == EstadoClave::SinClave ? TextoPrimeraClave : 447));
    NuevaClave();
    // Called whether or not a new password was saved in the dialog just closed.
    SellarHoraClave(carpeta_);
    // The dialog stays open with an empty box, so the password just set can be typed.
    Vaciar();
}

void FrmExador::AvisarMejoraFallida(int error)
{
    // The right password still counts; its file keeps the old form until a save succeeds.
    if (error != 0)
        dialogos_.Mensaje(this, CargarTexto(41) + QLatin1Char('\r') + DescripcionError(error),
                          Dialogos::Icono::Critico);
}

void FrmExador::Aceptar()
{
    int errorAlMejorar = 0;
    const EstadoClave estado = ComprobarClave(carpeta_, txtCon_->text(), &errorAlMejorar);
    // The typed text is cleared right after the check, whatever the result, so it never stays in
    // the box.
    txtCon_->clear();
    // Any failed upgrade is reported first, before the result of the check.
    AvisarMejoraFallida(errorAlMejorar);
    switch (estado) {
    case EstadoClave::Correcta:
        // The caller reads this through ModoCambiado once the dialog returns accepted.
        modoCambiado_ = true;
        accept();
        return;
    case EstadoClave::Incorrecta:
        dialogos_.Mensaje(this, CargarTexto(442));
        // A wrong password closes the dialog; another try means opening it again.
        reject();
        return;
    case EstadoClave::SinClave:
    case EstadoClave::Ilegible:
        Recuperar(estado);
        return;
    }
}

void FrmExador::Cambiar()
{
    int errorAlMejorar = 0;
    const EstadoClave estado = ComprobarClave(carpeta_, txtCon_->text(), &errorAlMejorar);
    txtCon_->clear();
    AvisarMejoraFallida(errorAlMejorar);
    switch (estado) {
    case EstadoClave::Correcta:
        NuevaClave();
        Vaciar();
        return;
    case EstadoClave::Incorrecta:
        // Unlike Aceptar, the wrong-password message here adds a further text and uses the
        // information icon.
        dialogos_.Mensaje(this, CargarTexto(442) + QStringLiteral("\r\n\r\n") + CargarTexto(446),
                          Dialogos::Icono::Informacion);
        reject();
        return;
    case EstadoClave::SinClave:
    case EstadoClave::Ilegible:
        Recuperar(estado);
        return;
    }
}
