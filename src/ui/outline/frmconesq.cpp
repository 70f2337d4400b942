/*
 * Reads the outline's two style settings and offers the dialog that changes them.
 * LeerEstilosEsquema gives in-range values with defaults, and the dialog uses it both to start and
 * to undo. Aplicar passes the chosen styles to the `aplicar_` callback without saving. Aceptar
 * applies and saves, and Cancelar or Esc re-applies what the settings still hold, which undoes any
 * Aplicar.
 */
#include "frmconesq.h"

#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "errores.h"
#include "temasayuda.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// The value is read as trimmed text. Anything that is not a number in 0..maximo gives porDefecto:
// " 3 " gives 3, while "9" with maximo 7 gives the default.
int LeerEstilo(QSettings &almacen, const QString &clave, int porDefecto, int maximo)
{
    bool ok = false;
    const int n = almacen.value(clave).toString().trimmed().toInt(&ok);
    return ok && n >= 0 && n <= maximo ? n : porDefecto;
}

} // namespace

EstilosEsquema LeerEstilosEsquema(QSettings &almacen)
{
    // endGroup returns the shared QSettings to the group the caller had.
    almacen.beginGroup(GrupoConfiguracion());
    EstilosEsquema e;
    // Line style is 0..1 with default 0; tree style is 0..7 with default 7.
    e.lineas = LeerEstilo(almacen, QStringLiteral("EstiloLíneas"), 0, 1);
    e.esquema = LeerEstilo(almacen, QStringLiteral("EstiloEsquema"), 7, 7);
    almacen.endGroup();
    return e;
}

frmConEsq::frmConEsq(Dialogos &dialogos, QSettings &almacen, Aplicar aplicar, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), almacen_(almacen), aplicar_(std::move(aplicar))
{
    setObjectName(QStringLiteral("frmConEsq"));
    setWindowTitle(NombreProducto() + QLatin1Char(' ') + CargarTexto(469));

    auto *Frame1 = new QGroupBox(CargarTexto(480));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *l1 = new QVBoxLayout(Frame1);
    auto *grupo1 = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(CargarTexto(470 + i));
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The button id is the style number, so the toggled id can be stored as the setting as it
        // is.
        grupo1->addButton(o, i);
        l1->addWidget(o);
        Option1_[size_t(i)] = o;
    }
    l1->addStretch(1);

    auto *Frame2 = new QGroupBox(CargarTexto(481));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *l2 = new QVBoxLayout(Frame2);
    auto *grupo2 = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        auto *o = new QRadioButton(CargarTexto(472 + i));
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // Ids 0..7 match the tree style values and the Option2_ indices.
        grupo2->addButton(o, i);
        l2->addWidget(o);
        Option2_[size_t(i)] = o;
    }

    auto *botones = new QHBoxLayout;
    auto boton = [&](const char *nombre, int texto) {
        auto *b = new QPushButton(CargarTexto(texto));
        b->setObjectName(QString::fromLatin1(nombre));
        // Only Aceptar is the default button, so Enter accepts from any option.
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    QPushButton *ace = boton("cmdAce", 60);
    ace->setDefault(true);
    QPushButton *apl = boton("cmdApl", 11);
    QPushButton *can = boton("cmdCan", 8);
    QPushButton *ayu = boton("cmdAyu", 16);

    auto *grupos = new QHBoxLayout;
    grupos->addWidget(Frame1);
    grupos->addWidget(Frame2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(grupos);
    l->addLayout(botones);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);

    // "Líneas de árbol" first, then what the settings hold.
    Option1_[0]->setChecked(true);
    const EstilosEsquema e = LeerEstilosEsquema(almacen_);
    // Indexing is within the arrays because LeerEstilo keeps both values in range.
    Option1_[size_t(e.lineas)]->setChecked(true);
    Option2_[size_t(e.esquema)]->setChecked(true);
    lineas_ = e.lineas;
    esquema_ = e.esquema;
    // By click or by arrow keys, the option last selected is the one remembered.
    connect(grupo1, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            lineas_ = i;
    });
    connect(grupo2, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            esquema_ = i;
    });

    connect(ace, &QPushButton::clicked, this, &frmConEsq::cmdAce);
    connect(apl, &QPushButton::clicked, this, &frmConEsq::cmdApl);
    connect(can, &QPushButton::clicked, this, &frmConEsq::cmdCan);
    connect(ayu, &QPushButton::clicked, this, [this] { emit PedirAyuda(Tema::ExportarDocumentos); });
}

void frmConEsq::cmdApl()
{
    aplicar_(Option1_[0]->isChecked() ? 0 : 1, esquema_);
}

void frmConEsq::cmdAce()
{
    // Applies before saving, so the tree shows the choice even when saving fails.
    cmdApl();
    // Copied into locals so the lambda captures plain values.
    const int lineas = lineas_;
    const int esquema = esquema_;
    const int e = GuardarAjustes(almacen_, [lineas, esquema](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(QStringLiteral("EstiloLíneas"), QString::number(lineas));
        s.setValue(QStringLiteral("EstiloEsquema"), QString::number(esquema));
        s.endGroup();
    });
    // A failed save is reported, but the dialog still closes as accepted.
    if (e != 0)
        dialogos_.Mensaje(this,
                          CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(e),
                          Dialogos::Icono::Critico);
    accept();
}

void frmConEsq::cmdCan()
{
    // Re-reads the saved styles rather than keeping the opening ones, then applies them so that
    // any Aplicar is undone.
    const EstilosEsquema e = LeerEstilosEsquema(almacen_);
    aplicar_(e.lineas, e.esquema);
    reject();
}

void frmConEsq::keyPressEvent(QKeyEvent *e)
{
    // Esc is the Cancelar button; the close box only closes (what Aplicar did stays).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Goes through cmdCan so the styles are restored, which plain reject() would not do.
        cmdCan();
        return;
    }
    QDialog::keyPressEvent(e);
}
