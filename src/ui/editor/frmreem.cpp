/*
 * Builds the replace dialog: a search box and a replace box, both limited to MaxCaracteres and
 * filtered by ValidadorCampo, three scope radio buttons and a case option. Reemplazar checks the
 * two boxes and packs everything into a PeticionReemplazo. It hands that request to the ejecutar_
 * callback and closes the dialog only when the callback returns true. The box scope can be chosen
 * only when the caller says a box is active.
 */
#include "frmreem.h"

#include "catalogo.h"
#include "dialogos.h"
#include "temasayuda.h"
#include "ventanas.h"
#include "win1252.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

#include <utility>

namespace {

// Only what the Test files can hold, on one line: a line break or a tab pasted into the
// replacement would end up inside every field it reaches.
class ValidadorCampo : public QValidator {
public:
    using QValidator::QValidator;
    // A single character outside Windows-1252, or a control character, rejects the whole change.
    // For example, pasting "a<tab>b" leaves the box as it was.
    State validate(QString &texto, int &) const override
    {
        for (const QChar c : texto) {
            if (!EsWin1252(c) || c.category() == QChar::Other_Control)
                return Invalid;
        }
        return Acceptable;
    }
};

QLineEdit *Caja(const char *nombre, QValidator *validador)
{
    auto *t = new QLineEdit;
    t->setObjectName(QLatin1String(nombre));
    // The same 40 sets both the typing limit and the minimum width.
    t->setMaxLength(FrmReem::MaxCaracteres);
    t->setValidator(validador);
    t->setMinimumWidth(t->fontMetrics().averageCharWidth() * FrmReem::MaxCaracteres);
    return t;
}

QPushButton *Boton(const QString &texto, const char *nombre)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmReem::FrmReem(Dialogos &dialogos, bool hayCuadroActivo,
                 std::function<bool(const PeticionReemplazo &)> ejecutar, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), ejecutar_(std::move(ejecutar))
{
    setObjectName(QStringLiteral("FrmReem"));
    setWindowTitle(NombreProducto());

    // The first ten characters of text 495 label both the replace box and the single-replace
    // button. The whole of text 495 goes on the other button.
    const QString reemplazar = CargarTexto(495).left(10);
    auto *validador = new ValidadorCampo(this);
    auto *lblBus = new QLabel(CargarTexto(141) + QLatin1Char(':'));
    lblBus->setObjectName(QStringLiteral("lblBus"));
    txtBus_ = Caja("txtBus", validador);
    auto *lblRee = new QLabel(reemplazar + QLatin1Char(' ') + CargarTexto(496));
    lblRee->setObjectName(QStringLiteral("lblRee"));
    txtRee_ = Caja("txtRee", validador);

    auto *frmeOpc = new QGroupBox(CargarTexto(141) + QLatin1Char(' ') + CargarTexto(500));
    frmeOpc->setObjectName(QStringLiteral("frmeOpc"));
    optcua_ = new QRadioButton(CargarTexto(497));
    optcua_->setObjectName(QStringLiteral("optcua"));
    optpre_ = new QRadioButton(CargarTexto(498));
    optpre_->setObjectName(QStringLiteral("optpre"));
    opttem_ = new QRadioButton(CargarTexto(499));
    opttem_->setObjectName(QStringLiteral("opttem"));
    auto *lo = new QVBoxLayout(frmeOpc);
    lo->addWidget(optcua_);
    lo->addWidget(optpre_);
    lo->addWidget(opttem_);
    // Without an active box, the box scope is disabled and the question scope is preselected. One
    // of the other two buttons is then always checked, so Reemplazar never builds a Cuadro
    // request.
    if (hayCuadroActivo) {
        optcua_->setChecked(true);
    } else {
        optcua_->setEnabled(false);
        optpre_->setChecked(true);
    }

    chkMayMin_ = new QCheckBox(CargarTexto(143));
    chkMayMin_->setObjectName(QStringLiteral("chkMayMin"));

    cmdRee_ = Boton(QLatin1Char('&') + reemplazar, "cmdRee");
    cmdRee_->setDefault(true);
    // Both replace buttons start disabled and are enabled by the first edit of the search box.
    cmdRee_->setEnabled(false);
    cmdReeTod_ = Boton(CargarTexto(495), "cmdReeTod");
    cmdReeTod_->setEnabled(false);
    auto *cmdCan = Boton(CargarTexto(493), "cmdCan");
    auto *cmdAyu = Boton(CargarTexto(16), "cmdAyu");

    auto *izquierda = new QGridLayout;
    izquierda->addWidget(lblBus, 0, 0);
    izquierda->addWidget(txtBus_, 0, 1);
    izquierda->addWidget(lblRee, 1, 0);
    izquierda->addWidget(txtRee_, 1, 1);
    izquierda->addWidget(frmeOpc, 2, 0, 1, 2);
    izquierda->addWidget(chkMayMin_, 3, 0, 1, 2);
    auto *botones = new QVBoxLayout;
    botones->addWidget(cmdRee_);
    botones->addWidget(cmdReeTod_);
    botones->addWidget(cmdCan);
    botones->addStretch();
    botones->addWidget(cmdAyu);
    auto *l = new QHBoxLayout(this);
    TamanoFijo(this);
    l->addLayout(izquierda);
    l->addLayout(botones);

    // Once something was typed the buttons stay: an empty search is simply not run.
    connect(txtBus_, &QLineEdit::textChanged, this, [this] {
        cmdRee_->setEnabled(true);
        cmdReeTod_->setEnabled(true);
    });
    connect(cmdRee_, &QPushButton::clicked, this, [this] { Reemplazar(false); });
    connect(cmdReeTod_, &QPushButton::clicked, this, [this] { Reemplazar(true); });
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAyu, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::BuscarReemplazar);
        txtBus_->setFocus();
    });
    txtBus_->setFocus();
}

void FrmReem::Reemplazar(bool todo)
{
    // A double quote in a field would shift every later field of a backup.
    for (QLineEdit *t : {txtBus_, txtRee_}) {
        if (t->text().contains(QLatin1Char('"'))) {
            dialogos_.Mensaje(this, CargarTexto(153));
            t->setFocus();
            return;
        }
    }
    // An empty search just returns focus to the box and runs nothing.
    if (txtBus_->text().isEmpty()) {
        txtBus_->setFocus();
        return;
    }
    PeticionReemplazo p;
    // The whole Test scope is checked first, then the question scope. Any other state means the
    // active box.
    p.ambito = opttem_->isChecked()   ? PeticionReemplazo::Test
               : optpre_->isChecked() ? PeticionReemplazo::Pregunta
                                      : PeticionReemplazo::Cuadro;
    p.opciones.buscado = txtBus_->text();
    p.opciones.nuevo = txtRee_->text();
    p.opciones.todo = todo;
    p.opciones.mayusculas = chkMayMin_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // With no callback, nothing runs and the dialog stays open. It closes only on a true result.
    if (ejecutar_ && ejecutar_(p))
        accept();
}
