/*
 * Edits the next exam's configuration for a folder: four number boxes, a box for deducting points,
 * and the list of the folder's .prg Tests, all filled from the last saved options. A PanelModelo
 * sits on top; choosing a model rewrites the number boxes and the deduct box from AplicarModelo
 * but leaves the Test selection alone. Configuracion reads the widgets back into a ConfigExamen.
 * Aceptar commits any pending typing, requires at least one Test, saves the options with
 * GuardarOpciones and only then saves the chosen model. Mostrar builds the dialog first and shows
 * a message instead of the dialog when the folder offers no Test.
 */
#include "frmopcexa.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "panelmodelo.h"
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

#include <algorithm>
#include <initializer_list>

namespace {

// The arrows move a value one step, Page Up and Page Down ten, and digits may be typed; the
// wheel does not turn it by accident.
template <class Base> class CajaPasoAPaso : public Base {
public:
    using Base::Base;

protected:
    // Keys other than the four arrows and page keys reach the base unchanged, so digits and
    // editing keys work as usual.
    void keyPressEvent(QKeyEvent *e) override
    {
        const int k = e->key();
        if (k != Qt::Key_PageUp && k != Qt::Key_PageDown && k != Qt::Key_Up && k != Qt::Key_Down) {
            Base::keyPressEvent(e);
            return;
        }
        // Page keys call stepBy directly with ten steps: an integer box at 20 goes to 30, a box
        // with step 0.1 goes from 1.0 to 2.0, and one with step 0.01 moves by 0.1.
        if (k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
            this->stepBy(k == Qt::Key_PageUp ? 10 : -10);
            e->accept();
            return;
        }
        // Without the modifier that would make an arrow go ten steps.
        const auto diez =
            Qt::KeyboardModifiers(this->style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, this));
        // The copy keeps the event type, key, auto-repeat and count; only the modifiers change.
        QKeyEvent flecha(e->type(), k, e->modifiers() & ~diez, QString(), e->isAutoRepeat(), e->count());
        Base::keyPressEvent(&flecha);
        // The original event takes the copy's acceptance, so it propagates exactly as the base
        // decided.
        e->setAccepted(flecha.isAccepted());
    }
    // An ignored wheel event goes on to the parent widget, so scrolling over a box scrolls the
    // dialog instead of changing the value.
    void wheelEvent(QWheelEvent *e) override { e->ignore(); }
};

using CajaEntera = CajaPasoAPaso<QSpinBox>;

// Values are shown as the files keep them: "0,5", "1" (never "1,0").
class CajaReal : public CajaPasoAPaso<QDoubleSpinBox> {
public:
    using CajaPasoAPaso<QDoubleSpinBox>::CajaPasoAPaso;
    QString textFromValue(double v) const override { return TextoReal(v); }
};

// A held arrow keeps its pace: no acceleration that overshoots the value wanted.
template <class T> void SinAcelerar(T *caja)
{
    caja->setAccelerated(false);
}

// A titled group box that holds one widget, with an object name so it can be found by name.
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
    // The help connection is made before the Test check; the dialog is never shown when the folder
    // offers no Test.
    FrmOpcExa dlg(dialogos, carpeta, padre);
    // An empty help function is not connected.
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
    // setValue clamps to these ranges, so a saved count above 500 shows as 500 and a saved 0 shows
    // as 1.
    Vsc1_->setRange(1, 500);
    Vsc2_ = new CajaEntera;
    Vsc2_->setObjectName(QStringLiteral("Vsc2"));
    Vsc2_->setRange(1, 300);
    Vsc3_ = new CajaReal;
    Vsc3_->setObjectName(QStringLiteral("Vsc3"));
    // Points per right answer: one decimal, from 0.1 to 10.
    Vsc3_->setDecimals(1);
    Vsc3_->setRange(0.1, 10);
    Vsc3_->setSingleStep(0.1);
    VScroll1_ = new CajaReal;
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // Points per wrong answer: two decimals, from 0.01 to 10.
    VScroll1_->setDecimals(2);
    VScroll1_->setRange(0.01, 10);
    VScroll1_->setSingleStep(0.01);
    SinAcelerar(Vsc1_);
    SinAcelerar(Vsc2_);
    SinAcelerar(Vsc3_);
    SinAcelerar(VScroll1_);
    ChkRes_ = new QCheckBox(CargarTexto(187));
    ChkRes_->setObjectName(QStringLiteral("ChkRes"));

    FleTem_ = new QListWidget;
    FleTem_->setObjectName(QStringLiteral("FleTem"));
    // Several Tests can be chosen, with Shift and Ctrl selection.
    FleTem_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FleTem_->setMinimumHeight(220);
    QStringList tests;
    for (const QString &n : QDir(carpeta).entryList({QStringLiteral("*.prg")}, QDir::Files)) {
        // Names the quoted configuration file cannot hold are not offered.
        if (NombreAdmisible(n))
            tests << n;
    }
    // Spanish collation ignoring case, so for example "b.prg" sorts between "A.prg" and "C.prg".
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(tests.begin(), tests.end(), orden);
    FleTem_->addItems(tests);
    // Must run after the list is filled, since it selects rows by name.
    PonerUltimaConfiguracion();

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

    // The panel gets a callback that reads the boxes at the time it is called, not once at
    // construction.
    modelo_ = new PanelModelo(dialogos_, carpeta_, [this] { return Configuracion(); });
    connect(modelo_, &PanelModelo::Elegido, this, [this](const ModeloExamen &m) {
        // The model is combined with the current boxes; the Test selection in the list is not
        // touched.
        const ConfigExamen c = AplicarModelo(m, Configuracion());
        Vsc1_->setValue(c.NumPreguntas);
        Vsc2_->setValue(c.Minutos);
        Vsc3_->setValue(c.PuntosAcierto);
        VScroll1_->setValue(c.PuntosFallo);
        ChkRes_->setChecked(c.RestarPuntos != 0);
    });

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(modelo_);
    l->addWidget(con);
    l->addWidget(botones);
    FleTem_->setFocus();
}

void FrmOpcExa::PonerUltimaConfiguracion()
{
    // What was saved last time is what a teacher most often wants again; the minimums only
    // when there is nothing to go on.
    const std::optional<LecturaOpciones> leida = LeerOpciones(carpeta_);
    // With nothing read, a default ConfigExamen is used; setValue clamps any value outside a box's
    // range.
    const ConfigExamen c = leida ? leida->config : ConfigExamen();
    Vsc1_->setValue(c.NumPreguntas);
    Vsc2_->setValue(c.Minutos);
    Vsc3_->setValue(c.PuntosAcierto);
    VScroll1_->setValue(c.PuntosFallo);
    ChkRes_->setChecked(c.RestarPuntos != 0);
    // Index of the first selected row, or -1 when no saved Test is in the list.
    int primera = -1;
    for (int i = 0; i < FleTem_->count(); ++i) {
        // Names are compared ignoring case; a saved Test that is no longer in the folder selects
        // nothing.
        const bool elegido = std::any_of(c.Tests.begin(), c.Tests.end(), [&](const QString &t) {
            return t.compare(FleTem_->item(i)->text(), Qt::CaseInsensitive) == 0;
        });
        FleTem_->item(i)->setSelected(elegido);
        if (elegido && primera < 0)
            primera = i;
    }
    if (primera >= 0) {
        // NoUpdate moves the current row without disturbing the selection just made, and the row
        // is scrolled into view.
        FleTem_->setCurrentRow(primera, QItemSelectionModel::NoUpdate);
        FleTem_->scrollToItem(FleTem_->item(primera));
    } else if (FleTem_->count() > 0) {
        // With no saved Test found, the first row becomes the current one.
        FleTem_->setCurrentRow(0);
    }
}

bool FrmOpcExa::HayTests() const
{
    // Counts only the names that passed NombreAdmisible.
    return FleTem_->count() > 0;
}

ConfigExamen FrmOpcExa::Configuracion() const
{
    ConfigExamen c;
    c.NumPreguntas = Vsc1_->value();
    c.Minutos = Vsc2_->value();
    c.PuntosAcierto = Vsc3_->value();
    c.PuntosFallo = VScroll1_->value();
    // Stored as 1 or 0.
    c.RestarPuntos = ChkRes_->isChecked() ? 1 : 0;
    for (int i = 0; i < FleTem_->count(); ++i) {
        if (FleTem_->item(i)->isSelected())
            c.Tests << FleTem_->item(i)->text();
    }
    return c;
}

void FrmOpcExa::Aceptar()
{
    // A number still being typed counts as typed.
    for (QAbstractSpinBox *caja : std::initializer_list<QAbstractSpinBox *>{Vsc1_, Vsc2_, Vsc3_, VScroll1_})
        caja->interpretText();
    const ConfigExamen c = Configuracion();
    if (c.Tests.isEmpty()) {
        // With no Test selected the dialog stays open.
        dialogos_.Mensaje(this, CargarTexto(194));
        return;
    }
    // A failed save shows the error with the options file name and keeps the dialog open; the
    // model is not saved.
    if (const auto error = GuardarOpciones(carpeta_, c)) {
        dialogos_.Mensaje(this, DescripcionError(*error) + QLatin1Char('\r') + CargarTexto(94) +
                                    QStringLiteral("  opciones.exa"));
        return;
    }
    // The boxes are kept whatever happens to the model: the teacher is told if it was not.
    modelo_->GuardarElegido();
    accept();
}
