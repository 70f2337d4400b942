// The agenda window: its controls, showing a card, the change check and closing.
#include "frmmibas.h"

#include "archivoagenda.h"
#include "campoficha.h"
#include "catalogo.h"
#include "colocacion.h"
#include "configuracion.h"
#include "dialogos.h"
#include "errores.h"
#include "textolimitado.h"
#include "variables.h"
#include "ventanas.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Indexed by field number: entry i names the box of field i, with the notes last.
constexpr const char *kNombresCajas[RegFicha::NumCampos] = {"TxtNom", "TxtApe", "TxtCal", "TxtNum", "TxtPis",
                                                            "TxtCP",  "TxtLoc", "TxtPro", "TxtTel", "TxtNot"};

QFont LetraCajas()
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPointSize(TamanoEntero(9.75));
    return f;
}

// The notes as typed: the document's own line separators as "\n", and hard blanks kept (the
// plain text of a document turns them into blanks, which would read as a change).
QString TextoDe(const TextoLimitado *caja)
{
    // toRawText keeps hard blanks that plain text would turn into spaces. Paragraph and line
    // separators become "\n" so the text compares equal to the stored notes.
    QString t = caja->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

}  // namespace

FrmMiBas::FrmMiBas(Variables &v, Dialogos &dialogos, QSettings &almacen, std::function<void(int)> ayuda,
                   QWidget *padre)
    : QDialog(padre, VentanaDialogo()), v_(v), dialogos_(dialogos), almacen_(almacen), ayuda_(std::move(ayuda)),
      impresion_(v, dialogos)
{
    setObjectName(QStringLiteral("FrmMiBas"));
    setWindowTitle(NombreProducto());

    // The menu bar must sit on the layout before CrearMenus, which finds it through
    // layout()->menuBar().
    auto *l = new QVBoxLayout(this);
    auto *barraMenus = new QMenuBar(this);
    barraMenus->setObjectName(QStringLiteral("BarraMenus"));
    l->setMenuBar(barraMenus);
    CrearMenus();
    CrearBarra();
    // Toolbar1_ exists only after CrearBarra has run.
    l->addWidget(Toolbar1_);
    l->addWidget(CrearCajas());
    TamanoFijo(this);
}

// Every command is recorded in acciones_ under its object name, so it can be found later by that
// name. A null atajo means no shortcut.
QAction *FrmMiBas::NuevaAccion(QMenu *menu, const char *nombre, const QString &titulo, const char *atajo,
                               void (FrmMiBas::*orden)())
{
    QAction *a = menu->addAction(titulo);
    a->setObjectName(QString::fromLatin1(nombre));
    if (atajo)
        a->setShortcut(QKeySequence(QString::fromLatin1(atajo)));
    connect(a, &QAction::triggered, this, orden);
    acciones_.insert(a->objectName(), a);
    return a;
}

void FrmMiBas::CrearMenus()
{
    auto *barra = qobject_cast<QMenuBar *>(layout()->menuBar());
    auto menu = [this, barra](const char *nombre, const QString &titulo) {
        QMenu *m = barra->addMenu(titulo);
        m->setObjectName(QString::fromLatin1(nombre));
        m->menuAction()->setObjectName(QString::fromLatin1(nombre));
        // A menu's own action is recorded under the menu's name too, so whole menus are looked up
        // like commands.
        acciones_.insert(m->objectName(), m->menuAction());
        return m;
    };

    QMenu *reg = menu("MenReg", CargarTexto(286));
    NuevaAccion(reg, "MenNue", CargarTexto(268), "Ctrl+N", &FrmMiBas::MenNue);
    reg->addSeparator();
    NuevaAccion(reg, "MenGua", CargarTexto(411), "Ctrl+G", &FrmMiBas::MenGua);
    reg->addSeparator();
    NuevaAccion(reg, "MenEli", ConAcceso(84, false), nullptr, &FrmMiBas::MenEli);
    reg->addSeparator();
    NuevaAccion(reg, "mnuPri", ConAcceso(485, false), nullptr, &FrmMiBas::mnuPri);
    NuevaAccion(reg, "mnuAnt", ConAcceso(486, false), nullptr, &FrmMiBas::mnuAnt);
    NuevaAccion(reg, "mnuSig", ConAcceso(487, false), nullptr, &FrmMiBas::mnuSig);
    NuevaAccion(reg, "mnuUlt", ConAcceso(488, false), nullptr, &FrmMiBas::mnuUlt);
    reg->addSeparator();
    // The title is text 233 cut to eight characters, with an access key on its first letter.
    NuevaAccion(reg, "MenImp", QStringLiteral("&") + CargarTexto(233).left(8), nullptr, &FrmMiBas::MenImp);
    NuevaAccion(reg, "MenCopFic", CargarTexto(287), nullptr, &FrmMiBas::MenCopFic);
    reg->addSeparator();
    // The text has its own access key; another '&' before it would give two.
    NuevaAccion(reg, "mnuSal", CargarTexto(492), nullptr, &FrmMiBas::mnuSal);

    QMenu *buscar = menu("MenBuscar", ConAcceso(141, false));
    NuevaAccion(buscar, "MenBus", ConAcceso(141, false), "Ctrl+B", &FrmMiBas::MenBus);
    // Repeat search starts disabled.
    NuevaAccion(buscar, "MenRepBus", ConAcceso(106, false), "F3", &FrmMiBas::MenRepBus)->setEnabled(false);

    QMenu *uti = menu("mnuUti", CargarTexto(69));
    NuevaAccion(uti, "mnuLis", CargarTexto(39), "Ctrl+L", &FrmMiBas::mnuLis);
    uti->addSeparator();
    NuevaAccion(uti, "MenExpVcf", CargarTexto(TextoMenuExportarVCard), nullptr, &FrmMiBas::MenExpVcf);
    NuevaAccion(uti, "MenImpVcf", CargarTexto(TextoMenuImportarVCard), nullptr, &FrmMiBas::MenImpVcf);

    QMenu *ayu = menu("mnuAyu", CargarTexto(24));
    NuevaAccion(ayu, "mnuCont", Elipsis(56), "F1", &FrmMiBas::mnuCont);
    NuevaAccion(ayu, "mnuInf", ConAcceso(491, true), nullptr, &FrmMiBas::mnuInf);
    ayu->addSeparator();
    NuevaAccion(ayu, "mnuAcer", CargarTexto(25), nullptr, &FrmMiBas::mnuAcer);
}

void FrmMiBas::CrearBarra()
{
    Toolbar1_ = new QToolBar;
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setFloatable(false);
    Toolbar1_->setMovable(false);
    const QStyle *s = style();
    auto propio = [](const char *nombre) { return QIcon(QStringLiteral(":/iconos/%1.png").arg(QLatin1String(nombre))); };
    auto tema = [s](const char *nombre, QStyle::StandardPixmap otro) {
        return QIcon::fromTheme(QString::fromLatin1(nombre), s->standardIcon(otro));
    };
    struct Boton {
        const char *clave;
        int texto;
        QIcon icono;
        void (FrmMiBas::*orden)();
    };
    // Entries without a key are separators; the list order is the toolbar's order.
    const QList<Boton> botones = {
        {nullptr, 0, {}, nullptr},
        {"Salir", 98, propio("salir"), &FrmMiBas::mnuSal},
        {nullptr, 0, {}, nullptr},
        {"Nueva", 83, propio("nuevo"), &FrmMiBas::MenNue},
        {"Primera", 485, tema("go-first", QStyle::SP_MediaSkipBackward), &FrmMiBas::mnuPri},
        {"Anterior", 486, tema("go-previous", QStyle::SP_ArrowLeft), &FrmMiBas::mnuAnt},
        {"Siguiente", 487, tema("go-next", QStyle::SP_ArrowRight), &FrmMiBas::mnuSig},
        {"Ultima", 488, tema("go-last", QStyle::SP_MediaSkipForward), &FrmMiBas::mnuUlt},
        {"Eliminar", 84, propio("borrar"), &FrmMiBas::MenEli},
        {nullptr, 0, {}, nullptr},
        {"Guardar", 489, tema("document-save", QStyle::SP_DialogSaveButton), &FrmMiBas::MenGua},
        {nullptr, 0, {}, nullptr},
        {"Copiar", 490, tema("edit-copy", QStyle::SP_FileDialogDetailedView), &FrmMiBas::MenCopFic},
        {nullptr, 0, {}, nullptr},
        {"Buscar", 141, tema("edit-find", QStyle::SP_FileDialogContentsView), &FrmMiBas::MenBus},
        {nullptr, 0, {}, nullptr},
        {"Informacion", 491, tema("dialog-information", QStyle::SP_MessageBoxInformation), &FrmMiBas::mnuInf},
        {"Ayuda", 99, propio("ayuda"), &FrmMiBas::mnuCont},
        {"Acerca", 87, propio("acerca"), &FrmMiBas::mnuAcer},
    };
    for (const Boton &b : botones) {
        if (!b.clave) {
            Toolbar1_->addSeparator();
            continue;
        }
        // One catalog text serves as both the button's text and its tooltip.
        const QString ayuda = CargarTexto(b.texto);
        QAction *a = Toolbar1_->addAction(b.icono, ayuda);
        a->setObjectName(QString::fromLatin1(b.clave));
        a->setToolTip(ayuda);
        // The same command as the menu's: it reports its own failures.
        connect(a, &QAction::triggered, this, b.orden);
        acciones_.insert(a->objectName(), a);
    }
}

QWidget *FrmMiBas::CrearCajas()
{
    auto *marco = new QGroupBox;
    marco->setObjectName(QStringLiteral("Frame1"));
    const QFont letra = LetraCajas();
    const QFontMetrics medidas(letra);
    auto *rejilla = new QGridLayout(marco);
    // Each row is a line of labelled boxes as wide as their fields; the first box of every row
    // (all four of 30 characters) stands in one column.
    const QList<QList<int>> filas = {
        {RegFicha::Nombre, RegFicha::Apellidos},
        {RegFicha::Calle, RegFicha::Numero, RegFicha::Piso, RegFicha::CP},
        {RegFicha::Localidad},
        {RegFicha::Provincia, RegFicha::Telefono},
    };
    for (int f = 0; f < filas.size(); ++f) {
        auto *resto = new QHBoxLayout;
        for (qsizetype n = 0; n < filas[f].size(); ++n) {
            const int campo = filas[f][n];
            // Labels are consecutive catalog texts, numbered from 276 by field index.
            auto *etiqueta = new QLabel(CargarTexto(276 + campo));
            etiqueta->setFont(letra);
            auto *caja = new CampoFicha(RegFicha::Anchos[size_t(campo)]);
            caja->setObjectName(QString::fromLatin1(kNombresCajas[campo]));
            caja->setFont(letra);
            // The width is the field's width in average characters, at least three, plus 14
            // pixels. A two-character field gets the width of three.
            caja->setFixedWidth(medidas.averageCharWidth() * std::max(RegFicha::Anchos[size_t(campo)], 3) + 14);
            etiqueta->setBuddy(caja);
            connect(caja, &CampoFicha::CaracteresQuitados, this, &FrmMiBas::AvisarQuitados);
            cajas_[size_t(campo)] = caja;
            // The first box of each row takes columns 0 and 1, so those boxes line up. The others
            // share column 2, each after a gap of one average character.
            if (n == 0) {
                rejilla->addWidget(etiqueta, f, 0);
                rejilla->addWidget(caja, f, 1);
            } else {
                resto->addSpacing(medidas.averageCharWidth());
                resto->addWidget(etiqueta);
                resto->addWidget(caja);
            }
        }
        // The stretch holds a short row's boxes to the left.
        resto->addStretch();
        rejilla->addLayout(resto, f, 2);
    }
    auto *etiquetaNotas = new QLabel(CargarTexto(285));
    etiquetaNotas->setFont(letra);
    TxtNot_ = new TextoLimitado(RegFicha::Anchos[RegFicha::Notas]);
    TxtNot_->setObjectName(QString::fromLatin1(kNombresCajas[RegFicha::Notas]));
    TxtNot_->setFont(letra);
    TxtNot_->setFixedHeight(medidas.lineSpacing() * 7);
    etiquetaNotas->setBuddy(TxtNot_);
    connect(TxtNot_, &TextoLimitado::CaracteresQuitados, this, &FrmMiBas::AvisarQuitados);
    // The notes label and box span all three columns below the last row.
    rejilla->addWidget(etiquetaNotas, int(filas.size()), 0, 1, 3);
    rejilla->addWidget(TxtNot_, int(filas.size()) + 1, 0, 1, 3);

    // The tab order follows the card's fields.
    for (int i = 0; i + 1 < RegFicha::NumCampos; ++i)
        setTabOrder(Caja(i), Caja(i + 1));
    return marco;
}

QWidget *FrmMiBas::Caja(int campo) const
{
    // cajas_ holds only the one-line boxes; the notes box is kept apart.
    if (campo == RegFicha::Notas)
        return TxtNot_;
    return cajas_[size_t(campo)];
}

RegFicha FrmMiBas::Pantalla() const
{
    RegFicha f;
    // Relies on Notas being the last field index; every field before it has a one-line box.
    for (int i = 0; i < RegFicha::Notas; ++i)
        f.Campo(i) = cajas_[size_t(i)]->text();
    f.Campo(RegFicha::Notas) = TextoDe(TxtNot_);
    return f;
}

void FrmMiBas::Poner(const RegFicha &f)
{
    for (int i = 0; i < RegFicha::Notas; ++i) {
        // Cargar skips the typing filter and widens the length limit, so a stored field longer
        // than its width is shown whole.
        cajas_[size_t(i)]->Cargar(f.Campo(i));
        cajas_[size_t(i)]->setEnabled(true);
    }
    TxtNot_->setPlainText(f.Campo(RegFicha::Notas));
    TxtNot_->setEnabled(true);
}

void FrmMiBas::Vaciar()
{
    // Without a card there is nowhere to keep what would be typed.
    for (int i = 0; i < RegFicha::Notas; ++i) {
        // Loading empty text also puts the length limit back to the field's width.
        cajas_[size_t(i)]->Cargar(QString());
        cajas_[size_t(i)]->setEnabled(false);
    }
    TxtNot_->clear();
    TxtNot_->setEnabled(false);
}

void FrmMiBas::EnfocarNombre()
{
    if (Caja(RegFicha::Nombre)->isEnabled())
        Caja(RegFicha::Nombre)->setFocus();
}

// Returns false when the window should not open: the user declines to create the agenda, creation
// fails, or counting or reading the first card fails. An empty agenda opens with NumFichaActual_
// at 0 and the boxes disabled.
bool FrmMiBas::Abrir()
{
    // Cards of an interrupted deletion of the old program must never come back.
    QuitarTemporalAgenda(v_.CarpetaDatos);
    // A card save cut short by a crash is finished before any card is read.
    if (const int e = RepararAgenda(v_.CarpetaDatos))
        dialogos_.Mensaje(parentWidget(), DescripcionError(e));
    if (!ExisteAgenda(v_.CarpetaDatos)) {
        // Two catalog texts joined by CRLF make the question.
        const QString pregunta = CargarTexto(354) + QStringLiteral("\r\n") + CargarTexto(355);
        if (dialogos_.Preguntar(parentWidget(), pregunta, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
            return false;
        if (CrearAgenda(v_.CarpetaDatos) != 0) {
            dialogos_.Mensaje(parentWidget(), CargarTexto(290));
            return false;
        }
    }
    int error = 0;
    const std::optional<int> cuenta = ContarFichas(v_.CarpetaDatos, &error);
    if (!cuenta) {
        dialogos_.Mensaje(parentWidget(), CargarTexto(290));
        return false;
    }
    if (*cuenta == 0) {
        NumFichaActual_ = 0;
        Vaciar();
        dialogos_.Mensaje(parentWidget(), CargarTexto(298));
        return true;
    }
    const std::optional<RegFicha> f = LeerFicha(v_.CarpetaDatos, 1, &error);
    if (!f) {
        dialogos_.Mensaje(parentWidget(), CargarTexto(290));
        return false;
    }
    NumFichaActual_ = 1;
    Poner(f->SinBlancos());
    return true;
}

void FrmMiBas::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Centring and focusing happen on the first show only, not each time the window is shown
    // again.
    if (!colocada_) {
        colocada_ = true;
        ColocarSobreElCentro(this);
        EnfocarNombre();
        // An opening dialog gives its first box the focus as Tab does, all its text selected:
        // a key typed then would replace the name shown.
        QTimer::singleShot(0, this, [this] {
            // Runs after the pending events, once the dialog's own focus handling has selected the
            // text; the cursor is moved to the end.
            CampoFicha *nombre = cajas_[RegFicha::Nombre];
            if (nombre->hasFocus() && nombre->hasSelectedText()) {
                nombre->deselect();
                nombre->end(false);
            }
        });
    }
}

bool FrmMiBas::MostrarFicha(int n)
{
    int error = 0;
    // The agenda is counted anew on each move, so the range check uses the file as it is now.
    const std::optional<int> cuenta = ContarFichas(v_.CarpetaDatos, &error);
    if (!cuenta) {
        FalloLectura(error);
        return false;
    }
    // Going past the last or first card, n is out of range: a message is shown and the current
    // card stays. This returns true because the window stays open.
    if (n < 1 || n > *cuenta) {
        dialogos_.Mensaje(this, CargarTexto(297));
        return true;
    }
    const std::optional<RegFicha> f = LeerFicha(v_.CarpetaDatos, n, &error);
    if (!f) {
        // A read failure closes the window through FalloLectura, so false tells the caller to
        // stop.
        FalloLectura(error);
        return false;
    }
    NumFichaActual_ = n;
    Poner(f->SinBlancos());
    return true;
}

// `texto` is the catalog number of the question. No card, no change, a "No" answer or a successful
// save all give Siguen. A read failure closes the window and gives Cerrada. A failed save gives
// NoGuardados.
FrmMiBas::Cambios FrmMiBas::ComprobarCambios(int texto)
{
    if (NumFichaActual_ == 0)
        return Cambios::Siguen;
    int error = 0;
    const std::optional<RegFicha> guardada = LeerFicha(v_.CarpetaDatos, NumFichaActual_, &error);
    if (!guardada) {
        FalloLectura(error);
        return Cambios::Cerrada;
    }
    if (!FichaCambiada(*guardada, Pantalla()))
        return Cambios::Siguen;
    if (dialogos_.Preguntar(this, CargarTexto(texto), Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return Cambios::Siguen;
    // A card that could not be saved stays on screen: going on would lose it.
    return GuardarActual(false) ? Cambios::Siguen : Cambios::NoGuardados;
}

bool FrmMiBas::GuardarActual(bool avisar)
{
    // The screen card is written at the current card's number; a nonzero result is an error
    // number.
    if (const int e = GuardarFicha(v_.CarpetaDatos, NumFichaActual_, Pantalla())) {
        AvisarEscritura(TextoFichaNoGuardada, e);
        return false;
    }
    if (avisar)
        dialogos_.Mensaje(this, CargarTexto(295));
    return true;
}

void FrmMiBas::FalloLectura(int error)
{
    dialogos_.Mensaje(this, DescripcionError(error));
    // cerrada_ is set before closing, so a later reject closes at once instead of rereading a card
    // that cannot be read.
    cerrada_ = true;
    // QDialog's own reject is called, which skips this class's change check.
    QDialog::reject();
}

void FrmMiBas::AvisarEscritura(int texto, int error)
{
    // A carriage return separates the message from the error's description.
    dialogos_.Mensaje(this, CargarTexto(texto) + QLatin1Char('\r') + DescripcionError(error),
                      Dialogos::Icono::Exclamacion);
}

void FrmMiBas::AvisarQuitados()
{
    dialogos_.Mensaje(this, CargarTexto(TextoCaracteresAgenda));
}

void FrmMiBas::reject()
{
    // The window was already closed by a read failure; the change check is not repeated.
    if (cerrada_) {
        QDialog::reject();
        return;
    }
    // The window closes whatever the answer, unless the card the user wanted saved was not.
    if (ComprobarCambios(299) == Cambios::NoGuardados)
        return;
    // ComprobarCambios may already have closed the window through FalloLectura, which sets
    // cerrada_; this check keeps it from being rejected twice.
    if (!cerrada_) {
        cerrada_ = true;
        QDialog::reject();
    }
}
