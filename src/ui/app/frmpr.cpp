#include "frmpr.h"

#include "catalogo.h"
#include "colores.h"
#include "dialogos.h"
#include "editortest.h"
#include "ordenesbusqueda.h"
#include "ordenespreguntas.h"
#include "ordenesesquemas.h"
#include "frmmovpre.h"
#include "exportar.h"
#include "frmayuda.h"
#include "imprimir.h"
#include "ordenescopias.h"
#include "panelestudio.h"
#include "textolimitado.h"
#include "twips.h"
#include "rutas.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

FrmPr::FrmPr(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen,
             QWidget *padre)
    : QMainWindow(padre), v_(v), dialogos_(dialogos), almacen_(almacen), azar_(azar), sesion_(v, azar),
      sonido_(this)
{
    setObjectName(QStringLiteral("FrmPr"));
    // Start-up, in the order the program always did it.
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        const int w = int(r.width() * 0.98);
        const int h = int(r.height() * 0.93);
        resize(w, h);
        move(r.x() + (r.width() - w) / 2, r.y() + (r.height() - h) / 2 - Twips(190, this));
    }
    setWindowTitle(NombreProducto());
    setWindowIcon(QIcon(QStringLiteral(":/iconos/sabelotin.png")));

    CrearControles();
    editor_ = std::make_unique<EditorTest>(v_, dialogos_, static_cast<AreaPregunta &>(*this));
    busqueda_ = std::make_unique<OrdenesBusqueda>(v_, dialogos_, static_cast<AreaPregunta &>(*this), *editor_);
    CargarConfiguracion();
    const CrearSeleccion seleccion = [this](const QString &test, bool exportar) { return NuevaSeleccion(test, exportar); };
    exportar_ = std::make_unique<OrdenesExportar>(v_, dialogos_, azar_, almacen_, this, seleccion);
    imprimir_ = std::make_unique<OrdenesImprimir>(v_, dialogos_, azar_, this, seleccion);
    imprimir_->PonerAyuda(AyudaEnTema());
    copias_ = std::make_unique<OrdenesCopias>(v_, dialogos_, almacen_, this);
    preguntas_ = std::make_unique<OrdenesPreguntas>(
        v_, dialogos_, azar_, this, [this] { return AparienciaVista::Desde(apariencia_, v_.ColorFondo); },
        AyudaEnTema());
    esquemas_ = std::make_unique<OrdenesEsquemas>(
        v_, dialogos_, almacen_, AyudaEsquemas{AyudaEnTema(), [this] { Mencon(); }, [this] { MenBus(); }}, this);
    CrearMenus();
    CrearBarra();
    CrearPanel();

    StbBarMen_ = new QLabel(CargarTexto(351));
    StbBarMen_->setObjectName(QStringLiteral("StbBarMen"));
    statusBar()->addWidget(StbBarMen_, 1);
    statusBar()->setSizeGripEnabled(false);

    estado_ = Inactivo;
    v_.NumFalladas = 0;
    Accion(QStringLiteral("MenCalIni"))->setChecked(v_.CalendarioAlInicio.contains(QLatin1String("True")));
    AplicarTeclado();
    v_.EsquemasAbierto = false;
    v_.ModoProfesor = true;
    IniciarModoProfesor();
    OcultarCuadros();
    RecuperarModo();

    qApp->installEventFilter(this);
}

std::unique_ptr<FrmImpPre> FrmPr::NuevaSeleccion(const QString &test, bool exportar)
{
    return std::make_unique<FrmImpPre>(dialogos_, v_.CarpetaDatos, test, exportar, TxbPe_->font(),
                                       ColorDesdeEntero(apariencia_.ColorTexto), ColorDesdeEntero(v_.ColorFondo), this);
}

FrmPr::~FrmPr()
{
    qApp->removeEventFilter(this);
    delete ayuda_;
}

void FrmPr::CrearControles()
{
    area_ = new QWidget;
    area_->setObjectName(QStringLiteral("area"));
    area_->setAutoFillBackground(true);
    area_->setMouseTracking(true);
    setCentralWidget(area_);

    auto etiqueta = [this](QWidget *padre, const QString &texto, int i) {
        auto *l = new QLabel(texto, padre);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        return l;
    };
    auto caja = [this](QWidget *padre, const QString &nombre) {
        auto *t = new TextoLimitado(RegPregunta::LongCampo, padre);
        t->setObjectName(nombre);
        t->setReadOnly(true);
        t->setEnabled(false);
        t->hide();
        connect(t, &TextoLimitado::CaracteresQuitados, this,
                [this] { dialogos_.Mensaje(this, CargarTexto(TextoCaracteresQuitados)); });
        return t;
    };

    Frame1_ = new QGroupBox(CargarTexto(216), area_);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    TxbPe_ = caja(Frame1_, QStringLiteral("TxbPe"));
    Label1_[4] = etiqueta(Frame1_, QStringLiteral("P :"), 4);

    Frame2_ = new QGroupBox(CargarTexto(217), area_);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    static const char *const letras[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const QString letra = QString::fromLatin1(letras[i]);
        TxbRe_[size_t(i)] = caja(Frame2_, QStringLiteral("TxbRe_%1").arg(i));
        Label1_[size_t(i)] = etiqueta(Frame2_, letra + QStringLiteral(" :"), i);
        auto *b = new QPushButton(QLatin1Char('&') + letra + QStringLiteral(" :"), Frame2_);
        b->setObjectName(QStringLiteral("cmdabcd_%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoFillBackground(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Responder(i); });
        cmdabcd_[size_t(i)] = b;
    }

    auto boton = [this](int texto, const char *nombre) {
        auto *b = new QPushButton(CargarTexto(texto), area_);
        b->setObjectName(QString::fromLatin1(nombre));
        b->hide();
        return b;
    };
    CmdSalir_ = boton(12, "CmdSalir");
    CmdRetroceder_ = boton(154, "CmdRetroceder");
    cmdExp_ = boton(32, "cmdExp");
    CmdSeguir_ = boton(73, "CmdSeguir");
    CmdSiguienteP_ = boton(101, "CmdSiguienteP");
    CmdHlp_ = boton(16, "CmdHlp");
    connect(CmdSalir_, &QPushButton::clicked, this, &FrmPr::CmdSalir);
    connect(cmdExp_, &QPushButton::clicked, this, &FrmPr::CmdExp);
    connect(CmdSiguienteP_, &QPushButton::clicked, this, &FrmPr::CmdSiguienteP);
    connect(CmdHlp_, &QPushButton::clicked, this, &FrmPr::CmdHlp);
    connect(CmdSeguir_, &QPushButton::clicked, this, [this] { editor_->CmdSeguir(); });
    connect(CmdRetroceder_, &QPushButton::clicked, this, [this] { editor_->CmdRetroceder(); });
}

void FrmPr::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    Dimensiones();
}

void FrmPr::Dimensiones()
{
    // The proportions are of the whole window, as the program always laid itself out.
    const QSize exterior = frameGeometry().size();
    const double W = exterior.width();
    const double H = exterior.height();
    const int anchoArea = area_->width();

    const int f1w = int(0.965 * W);
    const int f1h = int(0.17 * H);
    Frame1_->setGeometry((anchoArea - f1w) / 2, int((H - f1h) / 60), f1w, f1h);
    const int f2h = int(3.5 * f1h);
    Frame2_->setGeometry((anchoArea - f1w) / 2, int((H - f2h) / 2.2), f1w, f2h);

    const int cw = int(0.94 * f1w);
    const int ch = int(0.8 * f1h);
    const int izq = int((f1h - ch) * 1.8);
    TxbPe_->setGeometry(izq, int((f1h - ch) / 1.3), cw, ch);

    const int anchoLetra = Twips(270, this);
    const int anchoBoton = std::max(Twips(380, this) - 2, fontMetrics().horizontalAdvance(QStringLiteral("D :")) + 8);
    const int altoBoton = fontMetrics().height() + 10;
    Label1_[4]->setGeometry(izq - anchoLetra, TxbPe_->y(), anchoLetra, altoBoton);
    static const double divisores[] = {15, 2.7, 1.48, 1.022};
    for (size_t i = 0; i < 4; ++i) {
        const int top = int((f2h - ch) / divisores[i]);
        TxbRe_[i]->setGeometry(izq, top, cw, ch);
        Label1_[i]->setGeometry(izq - anchoLetra, top, anchoLetra, altoBoton);
        cmdabcd_[i]->setGeometry(std::max(0, izq - Twips(380, this)), top, anchoBoton, altoBoton);
    }

    const int bw = std::max(Twips(1300, this), fontMetrics().horizontalAdvance(CargarTexto(32)) + 24);
    const int bh = fontMetrics().height() + 14;
    const int top = int((H - bh) / 1.2);
    auto colocar = [&](QPushButton *b, double k) { b->setGeometry(int((W - bw) / k), top, bw, bh); };
    colocar(CmdSalir_, 49);
    colocar(CmdRetroceder_, 2.04);
    colocar(cmdExp_, 3.95);
    colocar(CmdSeguir_, 1.36);
    colocar(CmdSiguienteP_, 1.36);
    colocar(CmdHlp_, 1.03);
}

void FrmPr::PonerFondoVentana(const QColor &c)
{
    QPalette p = area_->palette();
    p.setColor(QPalette::Window, c);
    area_->setPalette(p);
}

void FrmPr::ColorBoton(QPushButton *b, const QColor &c)
{
    // A style sheet, because styles are free to ignore the palette of a button.
    const int luz = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #404040;"
                                    " border-radius: 3px; font-weight: bold; }"
                                    "QPushButton:focus { border: 2px solid #202020; }")
                         .arg(c.name(), luz < 128 ? QStringLiteral("white") : QStringLiteral("black")));
    b->setProperty("color", c);
}

void FrmPr::BotonesVerdes()
{
    for (QPushButton *b : cmdabcd_)
        ColorBoton(b, Qt::green);
}

void FrmPr::OcultarCuadros()
{
    Frame1_->hide();
    Frame2_->hide();
    for (TextoLimitado *t : {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]}) {
        t->setEnabled(false);
        t->hide();
    }
    for (QPushButton *b : {CmdSalir_, CmdRetroceder_, cmdExp_, CmdSeguir_, CmdSiguienteP_, CmdHlp_})
        b->hide();
    for (QPushButton *b : cmdabcd_) {
        b->hide();
        b->setEnabled(false);
    }
    BotonesVerdes();
    tlbpr_->show();
    PonerFondoVentana(Qt::white);
    Accion(QStringLiteral("MenTestn"))->setEnabled(true);
    Accion(QStringLiteral("menexamenes"))->setEnabled(true);
    // Student mode keeps these off whatever look the window takes.
    Accion(QStringLiteral("MenHerram"))->setEnabled(v_.ModoProfesor);
    Accion(QStringLiteral("MenEdn"))->setEnabled(v_.ModoProfesor);
    SincronizarBarra();
    RefrescarPanel();
}

void FrmPr::MostrarCuadros()
{
    for (const char *m : {"MenTestn", "MenEdn", "menexamenes", "MenHerram"})
        Accion(QString::fromLatin1(m))->setEnabled(false);
    Frame1_->show();
    Frame2_->show();
    for (TextoLimitado *t : {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]}) {
        t->setEnabled(true);
        t->setReadOnly(true);
        t->show();
    }
    CmdHlp_->show();
    CmdSalir_->show();
    BotonesVerdes();
    tlbpr_->hide();
    if (panel_)
        panel_->hide();
    PonerFondoVentana(QApplication::palette().color(QPalette::Button));
    SincronizarBarra();
    Dimensiones();
}

QString FrmPr::LineaPregunta(int textoInicial, const QString &archivo) const
{
    QString l = CargarTexto(textoInicial) + QStringLiteral("    ") + CargarTexto(82) + QLatin1Char(' ') +
                archivo.left(std::max<qsizetype>(0, archivo.size() - 4));
    return l;
}

void FrmPr::MostrarEstado()
{
    const QString n = QString::number(v_.NumPregActual);
    switch (Estado()) {
    case Inactivo:
        StbBarMen_->setText(CargarTexto(351));
        break;
    case Practica:
        StbBarMen_->setText(LineaPregunta(79, v_.TestActual) + QStringLiteral("   ") + CargarTexto(67) + n +
                            CargarTexto(TextoDeTotal) + QString::number(sesion_.TotalPreguntas()));
        break;
    case Edicion:
        if (!StbBarMen_->text().contains(CargarTexto(157)))
            StbBarMen_->setText(LineaPregunta(157, v_.TestActual) + QStringLiteral("   ") + CargarTexto(67) + n);
        break;
    case RepasoFallos:
        StbBarMen_->setText(LineaPregunta(80, v_.UltimoTest) + QStringLiteral("   ") + CargarTexto(67) + n +
                            CargarTexto(TextoDeTotal) + QString::number(sesion_.TotalPreguntas()));
        break;
    default:
        StbBarMen_->setText(LineaPregunta(80, v_.UltimoTest) + QStringLiteral("   ") + CargarTexto(67) + n);
        break;
    }
}

QString FrmPr::LineaEstado() const
{
    return StbBarMen_->text();
}

void FrmPr::PistaCampo(QObject *o)
{
    static const int pistas[] = {89, 90, 91, 236};
    if (estado_ == Practica || estado_ == RepasoFallos)
        return;
    if (o == TxbPe_) {
        StbBarMen_->setText(CargarTexto(88));
        return;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (o == TxbRe_[i]) {
            StbBarMen_->setText(CargarTexto(pistas[i]));
            return;
        }
    }
}

bool FrmPr::PrimerDestino(const QObject *o) const
{
    // A key that no widget takes climbs from the focused widget through its parents, and the
    // application's filter sees it at every step: it is judged once, where it starts.
    const QWidget *foco = QApplication::focusWidget();
    return o == (foco ? foco : static_cast<const QObject *>(this));
}

bool FrmPr::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *w = qobject_cast<QWidget *>(o);
        // The window sees every key before its controls; only keys meant for this window
        // (not for a dialog above it) count.
        if (w && PrimerDestino(o) && w->window() == this && isActiveWindow() &&
            QApplication::activeModalWidget() == nullptr) {
            bool consumida = false;
            ComprobarTeclas(static_cast<QKeyEvent *>(e), consumida);
            if (consumida)
                return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // In a run the answer keys beat any menu shortcut or access key (Alt+A is also
        // the Help menu): claim them so they arrive as key presses.
        auto *w = PrimerDestino(o) ? qobject_cast<QWidget *>(o) : nullptr;
        auto *k = static_cast<QKeyEvent *>(e);
        if (w && w->window() == this && (estado_ == Practica || estado_ == RepasoFallos) &&
            k->key() >= Qt::Key_A && k->key() <= Qt::Key_D) {
            e->accept();
            return true;
        }
        // A switched-off menu must not steal the access key of a button on screen
        // (E&xplicación against E&xamen).
        if (w && w->window() == this && BotonPorAcceso(k)) {
            e->accept();
            return true;
        }
        // While a menu item is on, its shortcut beats the box's own use of the key
        // (Del runs "Eliminar", Shift+Ins "Pegar"...).
        if (w && w->window() == this && AtajoDeMenu(k)) {
            e->ignore();
            return true;
        }
        // Ctrl+1..Ctrl+9 are macros while a Test is edited, never text.
        if (w && w->window() == this && editor_->Activo() && (k->modifiers() & Qt::ControlModifier) &&
            k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9) {
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::Enter:
        if (o == TxbPe_ || std::find(TxbRe_.begin(), TxbRe_.end(), o) != TxbRe_.end())
            PistaCampo(o);
        else if (o == area_ || o == Frame1_ || o == Frame2_ ||
                 std::find(Label1_.begin(), Label1_.end(), o) != Label1_.end() ||
                 std::find(cmdabcd_.begin(), cmdabcd_.end(), o) != cmdabcd_.end())
            MostrarEstado();
        break;
    case QEvent::Leave:
        // A box's hint lasts while the pointer is over it.
        if (editor_->Activo() && (o == TxbPe_ || std::find(TxbRe_.begin(), TxbRe_.end(), o) != TxbRe_.end()))
            StbBarMen_->setText(editor_->TextoEstado());
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

QPushButton *FrmPr::BotonPorAcceso(const QKeyEvent *k) const
{
    if (!(k->modifiers() & Qt::AltModifier))
        return nullptr;
    const QKeySequence pulsada(k->keyCombination());
    for (QPushButton *b : {CmdSalir_, CmdRetroceder_, cmdExp_, CmdSeguir_, CmdSiguienteP_, CmdHlp_}) {
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pulsada)
            return b;
    }
    return nullptr;
}

void FrmPr::ComprobarTeclas(QKeyEvent *k, bool &consumida)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (k->key() == Qt::Key_Escape && mods == Qt::ShiftModifier) {
        consumida = true;
        ComandoOculto();
        return;
    }
    if (QPushButton *b = BotonPorAcceso(k)) {
        b->click();
        consumida = true;
        return;
    }
    if (editor_->Activo() && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        consumida = editor_->Tecla(k);
        return;
    }
    const bool teclado = k->modifiers() & Qt::KeypadModifier;
    if (k->key() == Qt::Key_Escape && CmdSalir_->isVisible() &&
        !(k->modifiers() & Qt::ShiftModifier)) {
        CmdSalir_->click();
        consumida = true;
        return;
    }
    if (estado_ == Practica || estado_ == RepasoFallos) {
        int respuesta = -1;
        switch (k->key()) {
        case Qt::Key_A:
            respuesta = 0;
            break;
        case Qt::Key_B:
            respuesta = 1;
            break;
        case Qt::Key_C:
            respuesta = 2;
            break;
        case Qt::Key_D:
            respuesta = 3;
            break;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
            if (teclado)
                respuesta = k->key() - Qt::Key_1;
            break;
        case Qt::Key_PageDown:
        case Qt::Key_Plus:
            if ((k->key() == Qt::Key_PageDown || teclado) && CmdSiguienteP_->isVisible()) {
                CmdSiguienteP();
                consumida = true;
            }
            return;
        default:
            break;
        }
        if (respuesta >= 0) {
            Responder(respuesta);
            consumida = true;
        }
    }
}

void FrmPr::closeEvent(QCloseEvent *e)
{
    // The question on screen and the outline are offered for saving; a refusal keeps the
    // window open.
    if (!editor_->PuedeCerrar() || !esquemas_->Cerrar()) {
        e->ignore();
        return;
    }
    GuardarConfiguracion();
    if (ayuda_)
        ayuda_->close();
    e->accept();
}
