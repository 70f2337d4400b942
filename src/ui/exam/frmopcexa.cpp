#include "frmopcexa.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "rutas.h"
#include "temasayuda.h"
#include "ventanas.h"

#include <QCheckBox>
#include <QCollator>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A value moves one step at a time, as on the old scroll bars, where a page (a click on the
// track, Page Up, Page Down) was one step too; the wheel does not turn it by accident.
template <class Base> class CajaPasoAPaso : public Base {
public:
    using Base::Base;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        const int k = e->key();
        if (k != Qt::Key_PageUp && k != Qt::Key_PageDown && k != Qt::Key_Up && k != Qt::Key_Down) {
            Base::keyPressEvent(e);
            return;
        }
        // Without the modifier that would make an arrow go ten steps.
        const auto diez =
            Qt::KeyboardModifiers(this->style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, this));
        QKeyEvent flecha(e->type(), k == Qt::Key_PageUp || k == Qt::Key_Up ? Qt::Key_Up : Qt::Key_Down,
                         e->modifiers() & ~diez, QString(), e->isAutoRepeat(), e->count());
        Base::keyPressEvent(&flecha);
        e->setAccepted(flecha.isAccepted());
    }
    void wheelEvent(QWheelEvent *e) override { e->ignore(); }
};

using CajaEntera = CajaPasoAPaso<QSpinBox>;

// Values are shown as the files keep them: "0,5", "1" (never "1,0").
class CajaReal : public CajaPasoAPaso<QDoubleSpinBox> {
public:
    using CajaPasoAPaso<QDoubleSpinBox>::CajaPasoAPaso;
    QString textFromValue(double v) const override { return TextoReal(v); }
};

// Only the arrows change a value, as the old scroll bars did.
template <class T> void SoloFlechas(T *caja)
{
    auto *texto = caja->template findChild<QLineEdit *>();
    caja->setAccelerated(false);
    if (!texto)
        return;
    texto->setReadOnly(true);
    QPalette p = texto->palette();
    p.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Text, caja->palette().color(QPalette::Window));
    texto->setPalette(p);
}

QGroupBox *Marco(int texto, QWidget *contenido, const char *nombre)
{
    auto *m = new QGroupBox(CargarTexto(texto));
    m->setObjectName(QString::fromLatin1(nombre));
    auto *l = new QVBoxLayout(m);
    l->addWidget(contenido);
    return m;
}

}  // namespace

void FrmOpcExa::Mostrar(Dialogos &dialogos, const QString &carpeta, QWidget *padre,
                        const std::function<void(int)> &ayuda)
{
    FrmOpcExa dlg(dialogos, carpeta, padre);
    if (ayuda)
        connect(&dlg, &FrmOpcExa::PedirAyuda, &dlg, ayuda);
    if (!dlg.HayTests()) {
        dialogos.Mensaje(padre, CargarTexto(92));
        return;
    }
    dialogos.Ejecutar(&dlg);
}

FrmOpcExa::FrmOpcExa(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmOpcExa"));
    setWindowTitle(NombreProducto());

    Vsc1_ = new CajaEntera;
    Vsc1_->setObjectName(QStringLiteral("Vsc1"));
    Vsc1_->setRange(1, 500);
    Vsc2_ = new CajaEntera;
    Vsc2_->setObjectName(QStringLiteral("Vsc2"));
    Vsc2_->setRange(1, 300);
    Vsc3_ = new CajaReal;
    Vsc3_->setObjectName(QStringLiteral("Vsc3"));
    Vsc3_->setDecimals(1);
    Vsc3_->setRange(0.1, 10);
    Vsc3_->setSingleStep(0.1);
    VScroll1_ = new CajaReal;
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setDecimals(2);
    VScroll1_->setRange(0.01, 10);
    VScroll1_->setSingleStep(0.01);
    SoloFlechas(Vsc1_);
    SoloFlechas(Vsc2_);
    SoloFlechas(Vsc3_);
    SoloFlechas(VScroll1_);
    ChkRes_ = new QCheckBox(CargarTexto(187));
    ChkRes_->setObjectName(QStringLiteral("ChkRes"));

    FleTem_ = new QListWidget;
    FleTem_->setObjectName(QStringLiteral("FleTem"));
    FleTem_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FleTem_->setMinimumHeight(220);
    QStringList tests;
    for (const QString &n : QDir(carpeta).entryList({QStringLiteral("*.prg")}, QDir::Files)) {
        // Names the quoted configuration file cannot hold are not offered.
        if (NombreAdmisible(n))
            tests << n;
    }
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(tests.begin(), tests.end(), orden);
    FleTem_->addItems(tests);
    if (FleTem_->count() > 0)
        FleTem_->setCurrentRow(0);

    auto *valores = new QGridLayout;
    valores->addWidget(Marco(183, Vsc1_, "FrmeNPre"), 0, 0);
    valores->addWidget(Marco(184, Vsc2_, "FrmeTie"), 0, 1);
    valores->addWidget(Marco(185, Vsc3_, "FrmePun"), 1, 0);
    valores->addWidget(Marco(220, VScroll1_, "Frame1"), 1, 1);
    valores->addWidget(ChkRes_, 2, 0, 1, 2);
    auto *con = new QGroupBox(CargarTexto(188));
    con->setObjectName(QStringLiteral("FrmeCon"));
    auto *lc = new QVBoxLayout(con);
    lc->addLayout(valores);
    lc->addWidget(Marco(186, FleTem_, "FrmeTem"));

    auto *botones = new QDialogButtonBox;
    auto *ace = botones->addButton(CargarTexto(60), QDialogButtonBox::ActionRole);
    ace->setObjectName(QStringLiteral("CmdAce"));
    ace->setDefault(true);
    auto *can = botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole);
    can->setObjectName(QStringLiteral("CmdCan"));
    auto *ayu = botones->addButton(CargarTexto(16), QDialogButtonBox::HelpRole);
    ayu->setObjectName(QStringLiteral("CmdAyu"));
    ayu->setAutoDefault(false);
    connect(ace, &QPushButton::clicked, this, &FrmOpcExa::Aceptar);
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayu, &QPushButton::clicked, this, [this] { emit PedirAyuda(Tema::ConfigurarExamen); });

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(con);
    l->addWidget(botones);
    FleTem_->setFocus();
}

bool FrmOpcExa::HayTests() const
{
    return FleTem_->count() > 0;
}

ConfigExamen FrmOpcExa::Configuracion() const
{
    ConfigExamen c;
    c.NumPreguntas = Vsc1_->value();
    c.Minutos = Vsc2_->value();
    c.PuntosAcierto = Vsc3_->value();
    c.PuntosFallo = VScroll1_->value();
    c.RestarPuntos = ChkRes_->isChecked() ? 1 : 0;
    for (int i = 0; i < FleTem_->count(); ++i) {
        if (FleTem_->item(i)->isSelected())
            c.Tests << FleTem_->item(i)->text();
    }
    return c;
}

void FrmOpcExa::Aceptar()
{
    const ConfigExamen c = Configuracion();
    if (c.Tests.isEmpty()) {
        dialogos_.Mensaje(this, CargarTexto(194));
        return;
    }
    if (const auto error = GuardarOpciones(carpeta_, c)) {
        dialogos_.Mensaje(this, DescripcionError(*error) + QLatin1Char('\r') + CargarTexto(94) +
                                    QStringLiteral("  opciones.exa"));
        return;
    }
    accept();
}
