/*
 * Question area: a question box and four answer boxes inside two group boxes, the answer buttons A
 * to D and six command buttons, all created hidden. AspectoEdicion, AspectoPractica and
 * AspectoInactivo show or hide them for each mode, and each showing ends in Dimensiones, which
 * places every widget from the outer window size. Everything the area needs from its host window
 * (status line, actions, help, view changes) goes through the callbacks in enlaces_; each is
 * checked before it is called. An event filter on the area and its children writes hints to the
 * status line.
 */
#include "zonapregunta.h"

#include "catalogo.h"
#include "regpregunta.h"
#include "textolimitado.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

ZonaPregunta::ZonaPregunta(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("area"));
    setAutoFillBackground(true);
    setMouseTracking(true);

    // Labels are red and named "Label1_" plus their index; index 4 is the question's label and 0
    // to 3 are the answers'.
    auto etiqueta = [](QWidget *dentro, const QString &texto, int i) {
        auto *l = new QLabel(texto, dentro);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        return l;
    };
    // Every box starts read-only, disabled and hidden, holding at most RegPregunta::LongCampo. Its
    // CaracteresQuitados is forwarded as the area's own signal.
    auto caja = [this](QWidget *dentro, const QString &nombre) {
        auto *t = new TextoLimitado(RegPregunta::LongCampo, dentro);
        t->setObjectName(nombre);
        t->setReadOnly(true);
        t->setEnabled(false);
        t->hide();
        connect(t, &TextoLimitado::CaracteresQuitados, this, &ZonaPregunta::CaracteresQuitados);
        return t;
    };

    Frame1_ = new QGroupBox(CargarTexto(216), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    TxbPe_ = caja(Frame1_, QStringLiteral("TxbPe"));
    Label1_[4] = etiqueta(Frame1_, QStringLiteral("P :"), 4);

    Frame2_ = new QGroupBox(CargarTexto(217), this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    static const char *const letras[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const QString letra = QString::fromLatin1(letras[i]);
        // Index i ties a box, its label and its button together: the button emits
        // RespuestaPulsada(i), 0 for A through 3 for D.
        TxbRe_[size_t(i)] = caja(Frame2_, QStringLiteral("TxbRe_%1").arg(i));
        Label1_[size_t(i)] = etiqueta(Frame2_, letra + QStringLiteral(" :"), i);
        // The '&' makes the letter the button's Alt access key.
        auto *b = new QPushButton(QLatin1Char('&') + letra + QStringLiteral(" :"), Frame2_);
        b->setObjectName(QStringLiteral("cmdabcd_%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoFillBackground(true);
        // With tab focus only, clicking an answer button does not take the focus from where it
        // was.
        b->setFocusPolicy(Qt::TabFocus);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { emit RespuestaPulsada(i); });
        cmdabcd_[size_t(i)] = b;
    }

    // The numbers are text ids for CargarTexto. BotonDe indexes botones_ by the Boton value, so
    // the order of this array decides which button each Boton names.
    static const std::pair<int, const char *> kBotones[] = {{12, "CmdSalir"},      {154, "CmdRetroceder"},
                                                            {32, "cmdExp"},        {73, "CmdSeguir"},
                                                            {101, "CmdSiguienteP"}, {16, "CmdHlp"}};
    for (size_t i = 0; i < botones_.size(); ++i) {
        auto *b = new QPushButton(CargarTexto(kBotones[i].first), this);
        b->setObjectName(QString::fromLatin1(kBotones[i].second));
        b->hide();
        botones_[i] = b;
    }

    // The status line follows the pointer over the area.
    installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1_, Frame2_, TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2],
                                                       TxbRe_[3]})
        w->installEventFilter(this);
    for (QLabel *l : Label1_)
        l->installEventFilter(this);
    for (QPushButton *b : cmdabcd_)
        b->installEventFilter(this);
}

QPushButton *ZonaPregunta::BotonDe(Boton b) const
{
    // There is no range check; the Boton value is used directly as the index.
    return botones_[size_t(b)];
}

QList<QPushButton *> ZonaPregunta::Botones() const
{
    return QList<QPushButton *>(botones_.begin(), botones_.end());
}

bool ZonaPregunta::CuadrosVisibles() const
{
    // isHidden reports the frame's own state, even while the window itself is not shown.
    return !Frame1_->isHidden();
}

void ZonaPregunta::Dimensiones()
{
    // Sizes come from the whole outer window, frame included, while horizontal centring uses this
    // widget's width. For a window 800 by 600 and an area 790 wide, f1w is 772 and Frame1 sits at
    // x 9, y 8, with a height of 102.
    const QSize exterior = window()->frameGeometry().size();
    const double W = exterior.width();
    const double H = exterior.height();
    const int anchoArea = width();

    const int f1w = int(0.965 * W);
    const int f1h = int(0.17 * H);
    Frame1_->setGeometry((anchoArea - f1w) / 2, int((H - f1h) / 60), f1w, f1h);
    const int f2h = int(3.5 * f1h);
    // Frame2 is 3.5 times Frame1's height. With f1h 102, f2h is 357 and its top is (600 - 357) /
    // 2.2, which gives 110.
    Frame2_->setGeometry((anchoArea - f1w) / 2, int((H - f2h) / 2.2), f1w, f2h);

    // Continuing the example: the box width is 725, the box height 81, and the left inset (102 -
    // 81) * 1.8 gives 37.
    const int cw = int(0.94 * f1w);
    const int ch = int(0.8 * f1h);
    const int izq = int((f1h - ch) * 1.8);
    TxbPe_->setGeometry(izq, int((f1h - ch) / 1.3), cw, ch);

    const int anchoLetra = Twips(270, this);
    // The answer button is 380 twips less 2 pixels wide, or wider when "D :" plus 8 pixels needs
    // more. At 96 DPI that is 23 pixels.
    const int anchoBoton = std::max(Twips(380, this) - 2, fontMetrics().horizontalAdvance(QStringLiteral("D :")) + 8);
    const int altoBoton = fontMetrics().height() + 10;
    Label1_[4]->setGeometry(izq - anchoLetra, TxbPe_->y(), anchoLetra, altoBoton);
    // These divisors spread the four answers down Frame2. With a free height of 357 - 81 = 276,
    // the tops are 18, 102, 186 and 270; the last box ends at 351, inside 357.
    static const double divisores[] = {15, 2.7, 1.48, 1.022};
    for (size_t i = 0; i < 4; ++i) {
        const int top = int((f2h - ch) / divisores[i]);
        TxbRe_[i]->setGeometry(izq, top, cw, ch);
        Label1_[i]->setGeometry(izq - anchoLetra, top, anchoLetra, altoBoton);
        // The button takes the place left of the box, where the letter label also sits. max(0,
        // ...) keeps it from going left of the frame.
        cmdabcd_[i]->setGeometry(std::max(0, izq - Twips(380, this)), top, anchoBoton, altoBoton);
    }

    // The width is the larger of 1300 twips (87 pixels at 96 DPI) and CargarTexto(32) plus 24
    // pixels.
    const int bw = std::max(Twips(1300, this), fontMetrics().horizontalAdvance(CargarTexto(32)) + 24);
    const int bh = fontMetrics().height() + 14;
    const int top = int((H - bh) / 1.2);
    // Each button's x is the free width divided by its entry, in botones_ order. With W 800 and bw
    // 87, the first sits at 14 and the last at 692. Entries 3 and 4, CmdSeguir and CmdSiguienteP,
    // share one place.
    static const double posiciones[] = {49, 2.04, 3.95, 1.36, 1.36, 1.03};
    for (size_t i = 0; i < botones_.size(); ++i)
        botones_[i]->setGeometry(int((W - bw) / posiciones[i]), top, bw, bh);
}

void ZonaPregunta::PonerFondo(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void ZonaPregunta::ColorBoton(QPushButton *b, const QColor &c)
{
    // A style sheet, because styles are free to ignore the palette of a button.
    const int luz = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #404040;"
                                    " border-radius: 3px; font-weight: bold; }"
                                    "QPushButton:focus { border: 2px solid #202020; }")
                         .arg(c.name(), luz < 128 ? QStringLiteral("white") : QStringLiteral("black")));
    // The colour is also kept as the dynamic property "color", where other code can read it back.
    b->setProperty("color", c);
}

void ZonaPregunta::BotonesVerdes()
{
    for (QPushButton *b : cmdabcd_)
        ColorBoton(b, Qt::green);
}

void ZonaPregunta::OcultarCuadros()
{
    Frame1_->hide();
    Frame2_->hide();
    for (TextoLimitado *t : Cajas()) {
        t->setEnabled(false);
        t->hide();
    }
    for (QPushButton *b : botones_)
        b->hide();
    for (QPushButton *b : cmdabcd_) {
        b->hide();
        b->setEnabled(false);
    }
    // Answer buttons go back to green, so a later showing starts without the red and blue marks.
    BotonesVerdes();
    PonerFondo(Qt::white);
    // It is told false after hiding, while MostrarCuadros tells it true before showing.
    if (enlaces_.alCambiarVista)
        enlaces_.alCambiarVista(false);
}

void ZonaPregunta::MostrarCuadros()
{
    if (enlaces_.alCambiarVista)
        enlaces_.alCambiarVista(true);
    Frame1_->show();
    Frame2_->show();
    for (TextoLimitado *t : Cajas()) {
        t->setEnabled(true);
        // The boxes are enabled but read-only. TextoLimitado refuses inserts and lets keys through
        // unchecked while read-only.
        t->setReadOnly(true);
        t->show();
    }
    BotonDe(Boton::Ayuda)->show();
    BotonDe(Boton::Salir)->show();
    BotonesVerdes();
    PonerFondo(QApplication::palette().color(QPalette::Button));
    // Placement runs last, once the frames are visible and the font and buttons are set.
    Dimensiones();
}

void ZonaPregunta::AplicarLetra(const QFont &letra, const QColor &texto)
{
    colorTexto_ = texto;
    for (TextoLimitado *t : Cajas()) {
        t->setFont(letra);
        QPalette p = t->palette();
        p.setColor(QPalette::Text, texto);
        // The Disabled group gets the colour too, so disabled boxes show their text in it instead
        // of greyed.
        p.setColor(QPalette::Disabled, QPalette::Text, texto);
        t->setPalette(p);
    }
    // The question box always gets a white background; the answer boxes get theirs from
    // AplicarColorFondo.
    QPalette p = TxbPe_->palette();
    p.setColor(QPalette::Base, Qt::white);
    TxbPe_->setPalette(p);
}

void ZonaPregunta::AplicarColorFondo(const QColor &fondo)
{
    for (TextoLimitado *t : TxbRe_) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, fondo);
        p.setColor(QPalette::Disabled, QPalette::Base, fondo);
        t->setPalette(p);
    }
}

QColor ZonaPregunta::ColorFondo() const
{
    // AplicarColorFondo sets all four answer boxes together, so the first one stands for them.
    return TxbRe_[0]->palette().color(QPalette::Base);
}

std::array<TextoLimitado *, 5> ZonaPregunta::Cajas() const
{
    return {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]};
}

void ZonaPregunta::AspectoEdicion()
{
    // MostrarCuadros does not touch the answer buttons, so this method hides and disables them
    // itself.
    MostrarCuadros();
    for (Boton b : {Boton::Seguir, Boton::Retroceder, Boton::Explicacion}) {
        BotonDe(b)->show();
        BotonDe(b)->setEnabled(true);
    }
    for (QPushButton *b : cmdabcd_) {
        b->hide();
        b->setEnabled(false);
    }
}

void ZonaPregunta::AspectoInactivo()
{
    OcultarCuadros();
}

bool ZonaPregunta::BotonesEdicionVisibles() const
{
    // isVisible is also false while the window is hidden.
    return BotonDe(Boton::Retroceder)->isVisible();
}

QString ZonaPregunta::LineaEstado() const
{
    // With no callback set, this gives an empty string. Accion likewise gives nullptr, and the
    // setters do nothing.
    return enlaces_.estado ? enlaces_.estado() : QString();
}

void ZonaPregunta::PonerLineaEstado(const QString &texto)
{
    if (enlaces_.ponerEstado)
        enlaces_.ponerEstado(texto);
}

QAction *ZonaPregunta::Accion(const QString &nombre) const
{
    return enlaces_.accion ? enlaces_.accion(nombre) : nullptr;
}

QColor ZonaPregunta::ColorTexto() const
{
    return colorTexto_;
}

void ZonaPregunta::MostrarAyuda(int contexto)
{
    if (enlaces_.ayuda)
        enlaces_.ayuda(contexto);
}

void ZonaPregunta::AspectoPractica()
{
    MostrarCuadros();
    for (QPushButton *b : cmdabcd_) {
        b->show();
        b->setEnabled(true);
    }
}

void ZonaPregunta::PonerPregunta(const QString &pregunta, const std::array<QString, 4> &respuestas)
{
    TxbPe_->setPlainText(pregunta);
    for (size_t i = 0; i < 4; ++i)
        TxbRe_[i]->setPlainText(respuestas[i]);
}

bool ZonaPregunta::RespuestaVisible(int indice) const
{
    // An index outside 0 to 3 gives false instead of being used as an index.
    return indice >= 0 && indice < 4 && cmdabcd_[size_t(indice)]->isVisible();
}

void ZonaPregunta::MarcarRespuesta(int elegida, int correcta)
{
    // When elegida equals correcta, the second call wins and the button ends up blue.
    ColorBoton(cmdabcd_[size_t(elegida)], Qt::red);
    ColorBoton(cmdabcd_[size_t(correcta)], Qt::blue);
}

void ZonaPregunta::MostrarSiguiente(bool si)
{
    for (Boton b : {Boton::Siguiente, Boton::Explicacion}) {
        BotonDe(b)->setVisible(si);
        BotonDe(b)->setEnabled(si);
    }
    // The focus moves to Siguiente, so the keyboard goes straight to it.
    if (si)
        BotonDe(Boton::Siguiente)->setFocus();
}

bool ZonaPregunta::SiguienteVisible() const
{
    return BotonDe(Boton::Siguiente)->isVisible();
}

QFont ZonaPregunta::Letra() const
{
    return TxbRe_[0]->font();
}

void ZonaPregunta::FocoEnPregunta()
{
    TxbPe_->setFocus();
}

void ZonaPregunta::Pista(QObject *o)
{
    // Text ids for the hints of answer boxes 0 to 3.
    static const int pistas[] = {89, 90, 91, 236};
    // In a run the boxes are the question, not places to write.
    if (cmdabcd_[0]->isVisible())
        return;
    if (o == TxbPe_) {
        PonerLineaEstado(CargarTexto(88));
        return;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (o == TxbRe_[i]) {
            PonerLineaEstado(CargarTexto(pistas[i]));
            return;
        }
    }
}

bool ZonaPregunta::eventFilter(QObject *o, QEvent *e)
{
    const auto cajas = Cajas();
    // This checks whether `o` is one of the five boxes.
    const bool esCaja = std::find(cajas.begin(), cajas.end(), o) != cajas.end();
    if (e->type() == QEvent::Enter) {
        if (esCaja)
            Pista(o);
        else if (enlaces_.estadoDeLaVista)
            enlaces_.estadoDeLaVista();
    } else if (e->type() == QEvent::Leave && esCaja && enlaces_.alDejarCaja) {
        // A box's hint lasts while the pointer is over it.
        enlaces_.alDejarCaja();
    }
    // The base result is returned, so every event still reaches its target.
    return QWidget::eventFilter(o, e);
}
