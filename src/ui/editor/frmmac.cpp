/*
 * A dialog for editing nine macro texts, one line edit per Ctrl+1 to Ctrl+9. Each edit sits in one
 * group box and its "Ctrl + n" label in another, at the same grid row. Guardar checks every box
 * before writing any of them, saves them all through GuardarMacros into the given folder, and
 * closes the dialog only when that write succeeds. The help button only emits PedirAyuda for the
 * caller to handle, then puts focus back on the first box.
 */
#include "frmmac.h"

#include "catalogo.h"
#include "dialogos.h"
#include "edicion.h"
#include "errores.h"
#include "temasayuda.h"
#include "validadorwin1252.h"
#include "ventanas.h"
#include "win1252.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

FrmMac::FrmMac(Dialogos &dialogos, const QString &carpeta, const TextosMacros &macros, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmMac"));
    setWindowTitle(NombreProducto());

    auto *marcoTeclas = new QGroupBox(CargarTexto(248));
    auto *marcoTextos = new QGroupBox(CargarTexto(249));
    auto *lt = new QGridLayout(marcoTeclas);
    auto *lx = new QGridLayout(marcoTextos);
    // One validator, owned by the dialog, is shared by all nine edits.
    auto *validador = new ValidadorWin1252(this);
    // Row i pairs the label "Ctrl + i+1" with macro index i. For example, i = 0 is Ctrl + 1 and
    // the first text.
    for (int i = 0; i < 9; ++i) {
        auto *etiqueta = new QLabel(QStringLiteral("Ctrl + %1").arg(i + 1));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *t = new QLineEdit((macros)[size_t(i)]);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // A longer text from the file is shown whole; the limit stops typing only.
        t->setMaxLength(std::max(60, int((macros)[size_t(i)].size())));
        t->setValidator(validador);
        // The width of 60 average characters matches the typing limit of 60 set above.
        t->setMinimumWidth(t->fontMetrics().averageCharWidth() * 60);
        etiqueta->setBuddy(t);
        lt->addWidget(etiqueta, i, 0);
        lx->addWidget(t, i, 0);
        Text1_[size_t(i)] = t;
    }
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(marcoTeclas);
    arriba->addWidget(marcoTextos, 1);

    auto *botones = new QDialogButtonBox;
    auto *gua = botones->addButton(CargarTexto(60), QDialogButtonBox::ActionRole);
    gua->setObjectName(QStringLiteral("CmdGua"));
    gua->setDefault(true);
    auto *can = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    can->setObjectName(QStringLiteral("CmdCan"));
    auto *ayu = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayu->setObjectName(QStringLiteral("CmdAyu"));
    ayu->setAutoDefault(false);

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addLayout(arriba);
    l->addWidget(botones);

    connect(gua, &QPushButton::clicked, this, &FrmMac::Guardar);
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::Macros);
        Text1_[0]->setFocus();
    });
    Text1_[0]->setFocus();
}

void FrmMac::Guardar()
{
    TextosMacros m;
    // A quote in any box stops the save before GuardarMacros runs. The file is left untouched and
    // focus goes to the first offending box.
    for (size_t i = 0; i < m.size(); ++i) {
        // The file has no escape for a double quote.
        if (Text1_[i]->text().contains(QLatin1Char('"'))) {
            dialogos_.Mensaje(this, CargarTexto(153));
            Text1_[i]->setFocus();
            return;
        }
        m[i] = Text1_[i]->text();
    }
    // An empty result means success. On failure the message shows the error's description, a line
    // break, text 94 and the file name reported by GuardarMacros.
    if (const auto fallo = GuardarMacros(carpeta_, m)) {
        dialogos_.Mensaje(this, DescripcionError(fallo->error) + QLatin1Char('\r') + CargarTexto(94) +
                                    QStringLiteral("  ") + fallo->archivo);
        return;
    }
    // The dialog closes only after a successful write. A failure keeps it open with the typed
    // texts.
    accept();
}
