/*
 * Dialog shown for a word the dictionary does not know: the word sits read-only above a
 * replacement box, and each of five buttons closes the dialog with its own Respuesta code through
 * done(). The caller reads Resultado, and Sustitucion when the answer is Sustituir, once the
 * dialog has run. CmdCam refuses a replacement that holds a double quote, and Esc closes with
 * Salir.
 */
#include "frmagrpal.h"

#include "catalogo.h"
#include "dialogos.h"
#include "temasayuda.h"
#include "titulovisible.h"
#include "validadorwin1252.h"
#include "ventanas.h"
#include "win1252.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

FrmAgrPal::FrmAgrPal(Dialogos &dialogos, const QString &palabra, const QString &sugerencia, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos)
{
    setObjectName(QStringLiteral("FrmAgrPal"));
    setWindowTitle(NombreProducto());

    auto *Label1 = new QLabel(CargarTexto(256));
    Label1->setObjectName(QStringLiteral("Label1"));
    // No length limit here: a long word is shown whole, never cut to the box.
    TxtNApa_ = new QLineEdit(palabra);
    TxtNApa_->setObjectName(QStringLiteral("TxtNApa"));
    TxtNApa_->setReadOnly(true);
    TxtNApa_->setCursorPosition(0);
    // The read-only word box takes the window colour of menus as its base, so it looks unlike the
    // editable replacement box.
    QPalette menu = TxtNApa_->palette();
    menu.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    TxtNApa_->setPalette(menu);
    auto *Label2 = new QLabel(CargarTexto(257));
    Label2->setObjectName(QStringLiteral("Label2"));
    TxtSus_ = new QLineEdit;
    TxtSus_->setObjectName(QStringLiteral("TxtSus"));
    // The length limit is set before the suggestion, so QLineEdit::setText cuts a longer
    // suggestion to MaxSustitucion characters.
    TxtSus_->setMaxLength(MaxSustitucion);
    TxtSus_->setValidator(new ValidadorWin1252(TxtSus_));
    TxtSus_->setText(sugerencia);
    // Room for MaxSustitucion + 3 average characters, 40 in all, in both boxes so they line up.
    const int ancho = TxtSus_->fontMetrics().averageCharWidth() * (MaxSustitucion + 3);
    TxtNApa_->setMinimumWidth(ancho);
    TxtSus_->setMinimumWidth(ancho);

    const auto boton = [](const char *nombre, int texto) {
        auto *b = new QPushButton(CargarTexto(texto));
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    QPushButton *ign = boton("CmdIgn", 261);
    QPushButton *agr = boton("CmdAgr", 260);
    QPushButton *cam = boton("CmdCam", 262);
    QPushButton *can = boton("CmdCan", 259);
    QPushButton *ayu = boton("CmdAyu", 16);
    // Enter ignores the word; the help button is kept from becoming the default when it has the
    // focus.
    ign->setDefault(true);
    ayu->setAutoDefault(false);

    auto *textos = new QVBoxLayout;
    textos->addWidget(Label1);
    textos->addWidget(TxtNApa_);
    textos->addSpacing(8);
    textos->addWidget(Label2);
    textos->addWidget(TxtSus_);
    textos->addStretch(1);
    auto *botones = new QVBoxLayout;
    for (QPushButton *b : {ign, agr, cam, can, ayu})
        botones->addWidget(b);
    auto *fila = new QHBoxLayout;
    fila->addLayout(textos, 1);
    fila->addLayout(botones);
    auto *l = new QVBoxLayout(this);
    l->addLayout(fila);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);

    connect(ign, &QPushButton::clicked, this, [this] { done(Ignorar); });
    connect(agr, &QPushButton::clicked, this, [this] { done(Agregar); });
    connect(cam, &QPushButton::clicked, this, &FrmAgrPal::CmdCam);
    connect(can, &QPushButton::clicked, this, [this] { done(Salir); });
    // After asking for help, the focus goes to the word box.
    connect(ayu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::Ortografia);
        TxtNApa_->setFocus();
    });

    // The suggestion is selected, so typing replaces it at once.
    TxtSus_->setFocus();
    TxtSus_->selectAll();
}

QString FrmAgrPal::Sustitucion() const
{
    return TxtSus_->text();
}

void FrmAgrPal::CmdCam()
{
    // The Test files have no escape for a double quote, the same rule as the editor's.
    if (TxtSus_->text().contains(QLatin1Char('"'))) {
        dialogos_.Mensaje(this, CargarTexto(153));
        TxtSus_->setFocus();
        // The dialog stays open with the focus on the replacement to correct.
        return;
    }
    done(Sustituir);
}

void FrmAgrPal::keyPressEvent(QKeyEvent *e)
{
    // Esc answers like "Salir de verificar"; only the close box leaves the word unanswered.
    if (e->matches(QKeySequence::Cancel)) {
        done(Salir);
        return;
    }
    QDialog::keyPressEvent(e);
}
