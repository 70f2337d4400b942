/*
 * Runs an exam window: the questions one at a time, a countdown, and then the scoring and, in
 * teacher mode, a review. Ejecutar reads the exam model, asks for the student's name when the
 * model wants one, and prepares the exam, trying again with fewer questions if the user agrees. It
 * then shows the window maximized. The window reads question actual_ from the exam file and saves
 * the checked letter each time the student moves. A one-second timer drives the countdown, and its
 * end, the end button, Esc or the close box all lead to TerminarExamen, which saves, scores and
 * notes the exam once. An application-wide event filter lets Page Up/Down, keypad plus and minus
 * and the answer letters work from any control.
 */
#include "frmexa.h"

#include "archivos.h"
#include "catalogo.h"
#include "letras.h"
#include "teclas.h"
#include "colores.h"
#include "dialogos.h"
#include "frmexp.h"
#include "frmregistro.h"
#include "frmresultexa.h"
#include "relojdearena.h"
#include "temasayuda.h"
#include "textolimitado.h"
#include "twips.h"
#include "ultimoexamen.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Index i of the option boxes and answer boxes is letter kLetras[i]; a saved answer is one of
// these letters or ' ' for none.
const char kLetras[] = {'A', 'B', 'C', 'D'};

}  // namespace

void FrmExa::Ejecutar(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, const RelojMonotono &reloj,
                      const Apariencia &letra, QWidget *padre, const std::function<void(int)> &ayuda,
                      RegistroExamenes *registro)
{
    const ModeloExamen modelo = ModeloDelExamen(LeerModelos(v.CarpetaDatos));
    QString alumno;
    if (modelo.pedirNombre) {
        // Asked before anything is drawn: a student who gives none takes no exam.
        for (;;) {
            // The last name typed is offered again; an empty optional ends Ejecutar with no exam.
            const auto nombre = dialogos.PedirTexto(padre, NombreProducto(), CargarTexto(TextoNombreAlumno), alumno);
            if (!nombre)
                return;
            alumno = nombre->simplified();
            // The length is checked on the simplified name, but control characters are looked for
            // in the text as typed.
            if (!alumno.isEmpty() && alumno.size() <= MaxLargoAlumno && !TieneControles(*nombre))
                break;
            dialogos.Mensaje(padre, CargarTexto(TextoNombreAlumnoNoValido).arg(MaxLargoAlumno));
        }
    }
    Preparacion p;
    {
        RelojDeArena arena;
        // Prepared first with false; the second call with true is made only when the user accepts
        // going on with too few questions.
        p = PrepararExamen(v.CarpetaDatos, azar, false, modelo.reservas);
    }
    // Only a warning: the exam goes on with what was read.
    if (p.numTestLeidos > MaxTestExamen)
        dialogos.Mensaje(padre, CargarTexto(47));
    if (p.resultado == ResultadoPreparacion::PocasPreguntas) {
        if (dialogos.Preguntar(padre, CargarTexto(213), Dialogos::Botones::SiNo, Dialogos::Icono::Informacion) !=
            Dialogos::Respuesta::Si)
            return;
        RelojDeArena arena;
        p = PrepararExamen(v.CarpetaDatos, azar, true, modelo.reservas);
    }
    switch (p.resultado) {
    case ResultadoPreparacion::Listo:
        break;
    case ResultadoPreparacion::SinTests:
    case ResultadoPreparacion::PoolVacio:
        dialogos.Mensaje(padre, CargarTexto(193));
        return;
    case ResultadoPreparacion::TestEliminado:
        dialogos.Mensaje(padre, CargarTexto(3) + p.testEliminado);
        return;
    // Still too few after the second call: the exam ends without a message.
    case ResultadoPreparacion::PocasPreguntas:
        return;
    case ResultadoPreparacion::ErrorArchivo:
        // Code 53 is shown with MensajeFalta, any other with MensajeFinPorApertura; both go to
        // FinDelPrograma.
        if (p.error == 53)
            dialogos.FinDelPrograma(padre, MensajeFalta(p.archivo));
        else
            dialogos.FinDelPrograma(padre, MensajeFinPorApertura(p.error, p.archivo));
        return;
    }
    FrmExa ventana(v, dialogos, reloj, p, letra, padre);
    // Set after construction; the constructor has already shown question 1 and started the
    // countdown, and these fields are first read when the exam is scored.
    ventana.modelo_ = modelo;
    ventana.alumno_ = alumno;
    ventana.registroExamenes_ = registro;
    if (ayuda)
        connect(&ventana, &FrmExa::PedirAyuda, &ventana, ayuda);
    ventana.setWindowState(Qt::WindowMaximized);
    dialogos.Ejecutar(&ventana);
}

// CustomizeWindowHint limits the frame to a title bar and a close button.
FrmExa::FrmExa(Variables &v, Dialogos &dialogos, const RelojMonotono &reloj, const Preparacion &p,
               const Apariencia &letra, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      v_(v), dialogos_(dialogos), config_(p.config), reservas_(p.reservas),
      cuenta_(std::make_unique<CuentaAtras>(p.config.Minutos, reloj))
{
    setObjectName(QStringLiteral("FrmExa"));
    setWindowTitle(NombreProducto());

    auto *barra = new QMenuBar(this);
    QMenu *herramientas = barra->addMenu(CargarTexto(69));
    herramientas->setObjectName(QStringLiteral("menexa"));
    menexp_ = herramientas->addAction(CargarTexto(45), this, &FrmExa::MenExp);
    menexp_->setObjectName(QStringLiteral("menexp"));
    // The explanation and results items stay off until TerminarExamen turns them on for the review
    // in teacher mode.
    menexp_->setEnabled(false);
    MenEst_ = herramientas->addAction(CargarTexto(86), this, &FrmExa::MenEst);
    MenEst_->setObjectName(QStringLiteral("MenEst"));
    MenEst_->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    MenEst_->setEnabled(false);
    herramientas->addSeparator();
    QAction *ayuda = herramientas->addAction(CargarTexto(16), this, [this] { emit PedirAyuda(Tema::RealizarExamen); });
    ayuda->setObjectName(QStringLiteral("MenAyu"));
    ayuda->setShortcut(QKeySequence(QStringLiteral("F1")));

    area_ = new QWidget;
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setMenuBar(barra);
    l->addWidget(area_);

    Line1_ = new QFrame(area_);
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setStyleSheet(QStringLiteral("color: white; background: white;"));

    const QFont f = LetraDe(letra);
    auto caja = [&](QWidget *padreCaja, const QString &nombre, bool respuesta) {
        // Read-only with ClickFocus: the text can be selected with the mouse but not typed into,
        // and Tab does not stop in the boxes.
        auto *t = new TextoLimitado(RegPregunta::LongCampo, padreCaja);
        t->setObjectName(nombre);
        t->setReadOnly(true);
        t->setFont(f);
        QPalette pal = t->palette();
        pal.setColor(QPalette::Text, ColorDesdeEntero(letra.ColorTexto));
        if (respuesta)
            pal.setColor(QPalette::Base, ColorDesdeEntero(v_.ColorFondo));
        t->setPalette(pal);
        t->setFocusPolicy(Qt::ClickFocus);
        return t;
    };
    auto etiqueta = [](QWidget *padreEt, const QString &texto) {
        auto *e = new QLabel(texto, padreEt);
        QPalette pal = e->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        e->setPalette(pal);
        return e;
    };
    FrmeP_ = new QGroupBox(CargarTexto(2), area_);
    TxtP_ = caja(FrmeP_, QStringLiteral("TxtP"), false);
    // etiquetas_[4] is the question's label; 0 to 3 are the labels of answers A to D.
    etiquetas_[4] = etiqueta(FrmeP_, QStringLiteral("P :"));
    FrmeR_ = new QGroupBox(CargarTexto(189), area_);
    for (int i = 0; i < 4; ++i) {
        TxtR_[size_t(i)] = caja(FrmeR_, QStringLiteral("TxtR%1").arg(i + 1), true);
        etiquetas_[size_t(i)] = etiqueta(FrmeR_, QString(QLatin1Char(kLetras[i])) + QStringLiteral(" :"));
    }

    frmeOpc_ = new QGroupBox(CargarTexto(190), area_);
    frmeOpc_->setObjectName(QStringLiteral("frmeOpc"));
    auto *lo = new QHBoxLayout(frmeOpc_);
    for (int i = 0; i < 4; ++i) {
        auto *c = new QCheckBox(QStringLiteral("&") + QLatin1Char(kLetras[i]), frmeOpc_);
        c->setObjectName(QStringLiteral("Opt1_%1").arg(i));
        c->setCursor(Qt::PointingHandCursor);
        // Disabled in the review: a style sheet colour holds in every state unless the
        // disabled state has its own, and red bold letters look ready to be clicked.
        c->setStyleSheet(QStringLiteral("QCheckBox { color: red; font-weight: bold; }"
                                        "QCheckBox:disabled { color: #808080; font-weight: normal; }"));
        lo->addWidget(c);
        Opt1_[size_t(i)] = c;
    }
    FrmeBot_ = new QGroupBox(area_);
    auto *lb = new QHBoxLayout(FrmeBot_);
    CmdAtr_ = new QPushButton(CargarTexto(154));
    CmdAtr_->setObjectName(QStringLiteral("CmdAtr"));
    CmdAde_ = new QPushButton(CargarTexto(73));
    CmdAde_->setObjectName(QStringLiteral("CmdAde"));
    CmdAde_->setDefault(true);
    cmdSal_ = new QPushButton(QLatin1Char('&') + CargarTexto(198));
    cmdSal_->setObjectName(QStringLiteral("cmdSal"));
    for (QPushButton *b : {CmdAtr_, CmdAde_, cmdSal_})
        lb->addWidget(b);
    connect(CmdAtr_, &QPushButton::clicked, this, &FrmExa::CmdAtr);
    connect(CmdAde_, &QPushButton::clicked, this, &FrmExa::CmdAde);
    connect(cmdSal_, &QPushButton::clicked, this, &FrmExa::TerminarExamen);

    FrmeNP_ = new QGroupBox(QStringLiteral("Nº"), area_);
    LblNP_ = new QLabel;
    LblNP_->setObjectName(QStringLiteral("LblNP"));
    LblNP_->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(FrmeNP_))->addWidget(LblNP_);
    FrmeTie_ = new QGroupBox(CargarTexto(191), area_);
    FrmeTie_->setObjectName(QStringLiteral("FrmeTie"));
    LblTieMin_ = new QLabel;
    LblTieMin_->setObjectName(QStringLiteral("LblTieMin"));
    LblTieSeg_ = new QLabel;
    LblTieSeg_->setObjectName(QStringLiteral("LblTieSeg"));
    auto *lt = new QHBoxLayout(FrmeTie_);
    for (QLabel *t : {LblTieMin_, LblTieSeg_}) {
        t->setFrameShape(QFrame::Panel);
        t->setFrameShadow(QFrame::Sunken);
        t->setAlignment(Qt::AlignCenter);
        t->setMinimumWidth(48);
        QFont g = t->font();
        g.setBold(true);
        g.setPointSize(g.pointSize() + 3);
        t->setFont(g);
        lt->addWidget(t);
    }
    for (QLabel *t : {LblNP_}) {
        QFont g = t->font();
        g.setBold(true);
        g.setPointSize(g.pointSize() + 3);
        t->setFont(g);
    }

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &FrmExa::Tick);

    resize(1000, 700);
    // Application-wide, removed in the destructor; eventFilter acts only on widgets of this
    // window.
    qApp->installEventFilter(this);
    // actual_ must be set before the first question is read; Tick right after Empezar fills the
    // time labels without waiting a second for the timer.
    actual_ = 1;
    MostrarPregExamen();
    cuenta_->Empezar();
    Tick();
    Timer1_->start();
}

FrmExa::~FrmExa()
{
    qApp->removeEventFilter(this);
}

QString FrmExa::Pregunta() const
{
    return TxtP_->toPlainText();
}

QString FrmExa::Respuesta(int i) const
{
    return TxtR_[size_t(i)]->toPlainText();
}

QString FrmExa::LetraCorrectaMostrada() const
{
    // In the review this label holds the true letter, set by CorregirExamen and MostrarPregExamen,
    // so the name reads right only then.
    return LblTieMin_->text();
}

void FrmExa::Fatal(int error, const QString &archivo)
{
    // terminado_ makes Tick, TerminarExamen and ConfirmarFin do nothing more.
    terminado_ = true;
    Timer1_->stop();
    dialogos_.FinDelPrograma(this, MensajeFinPorApertura(error, archivo));
}

void FrmExa::MostrarPregExamen()
{
    int error = 0;
    // Questions are numbered from 1; a record that cannot be read ends the program through Fatal.
    const auto r = LeerRegistroExamen(v_.CarpetaDatos, actual_, &error);
    if (!r) {
        Fatal(error, QStringLiteral("pregun.exa"));
        return;
    }
    registro_ = *r;
    TxtP_->setPlainText(RecortarDerecha(registro_.pregunta.Pregunta));
    const auto respuestas = RespuestasExamen(registro_);
    for (size_t i = 0; i < 4; ++i) {
        TxtR_[i]->setPlainText(respuestas[i]);
        // The boxes show the saved letter only; ' ' leaves all four clear.
        Opt1_[i]->setChecked(registro_.Respuesta == kLetras[i]);
    }
    // The reserves come after the exam's questions, and say so.
    const bool reserva = actual_ > config_.NumPreguntas;
    // Example: NumPreguntas 20 and actual_ 22 show "R2" and "reserve 2 of reservas_" as the title.
    LblNP_->setText(reserva ? QStringLiteral("R%1").arg(actual_ - config_.NumPreguntas) : QString::number(actual_));
    FrmeP_->setTitle(reserva ? CargarTexto(TextoReservaDe).arg(actual_ - config_.NumPreguntas).arg(reservas_)
                             : CargarTexto(2));
    // In the review the true letter follows the question on screen.
    if (corrigiendo_)
        LblTieMin_->setText(QString(QLatin1Char(registro_.LetraVerdadera)));
}

bool FrmExa::GuardarRespuesta()
{
    // The first checked box wins: with A and C both checked only 'A' is saved, and with none, ' '.
    char letra = ' ';
    for (size_t i = 0; i < 4; ++i) {
        if (Opt1_[i]->isChecked()) {
            letra = kLetras[i];
            break;
        }
    }
    registro_.Respuesta = letra;
    if (const auto error = GuardarRespuestaExamen(v_.CarpetaDatos, actual_, letra)) {
        Fatal(*error, QStringLiteral("pregun.exa"));
        return false;
    }
    return true;
}

void FrmExa::CmdAde()
{
    // Going past Total() or below 1 shows a message and stays on the same question.
    if (actual_ + 1 > Total()) {
        dialogos_.Mensaje(this, CargarTexto(119));
        return;
    }
    // In the review nothing is saved, so changed boxes never reach the file.
    if (!corrigiendo_ && !GuardarRespuesta())
        return;
    ++actual_;
    MostrarPregExamen();
}

void FrmExa::CmdAtr()
{
    if (actual_ - 1 < 1) {
        dialogos_.Mensaje(this, CargarTexto(155));
        return;
    }
    if (!corrigiendo_ && !GuardarRespuesta())
        return;
    --actual_;
    MostrarPregExamen();
}

void FrmExa::Tick()
{
    if (corrigiendo_ || terminado_)
        return;
    if (cuenta_->Terminado()) {
        // Once only: ticks that arrive while the message is open find the timer stopped.
        Timer1_->stop();
        // Set while the message is open, so Esc or the close box meanwhile neither asks nor ends
        // the exam a second time; cleared before calling TerminarExamen, which would return at
        // once with it set.
        terminado_ = true;
        dialogos_.Mensaje(this, CargarTexto(192));
        terminado_ = false;
        TerminarExamen();
        return;
    }
    LblTieMin_->setText(QString::number(cuenta_->MinutosRestantes()));
    LblTieSeg_->setText(QString::number(cuenta_->SegundosRestantes()));
}

void FrmExa::TerminarExamen()
{
    // In the review the same button closes the window.
    if (corrigiendo_) {
        accept();
        return;
    }
    // Guards against a second end, from the timer and the button, or from reject followed by
    // closeEvent.
    if (terminado_)
        return;
    terminado_ = true;
    Timer1_->stop();
    cuenta_->Detener();
    // A failed save has already called Fatal, so nothing more is done.
    if (!GuardarRespuesta())
        return;
    // In teacher mode the window stays open as a review with the option boxes disabled and the two
    // menu items on; otherwise the exam is scored and the window closes.
    if (v_.ModoProfesor) {
        menexp_->setEnabled(true);
        MenEst_->setEnabled(true);
        CorregirExamen();
        for (QCheckBox *c : Opt1_)
            c->setEnabled(false);
    } else {
        CorregirExamen();
        accept();
    }
}

void FrmExa::CorregirExamen()
{
    frmeOpc_->setTitle(CargarTexto(195));
    FrmeTie_->setTitle(CargarTexto(196));
    // The same key as "Fin examen": Alt+F ends the review as it ended the exam.
    cmdSal_->setText(QLatin1Char('&') + CargarTexto(197));
    // The true letter replaces the minutes, and the seconds are cleared.
    LblTieMin_->setText(QString(QLatin1Char(registro_.LetraVerdadera)));
    LblTieSeg_->clear();
    corrigiendo_ = true;

    // Scored and noted once; asked again, the result is only shown.
    if (!anotado_) {
        std::vector<RegPregExamen> examen;
        examen.reserve(size_t(Total()));
        // Every record, reserves included, is read back from the file, since only the one on
        // screen is in memory.
        for (int k = 1; k <= Total(); ++k) {
            int error = 0;
            const auto r = LeerRegistroExamen(v_.CarpetaDatos, k, &error);
            if (!r) {
                Fatal(error, QStringLiteral("pregun.exa"));
                return;
            }
            examen.push_back(*r);
        }
        UltimoExamen u = DescribirExamen(examen, config_.NumPreguntas);
        u.modelo = modelo_;
        u.config = config_;
        const QDateTime ahora = QDateTime::currentDateTime();
        // Milliseconds are dropped, so the moment holds whole seconds.
        u.momento = QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
        u.alumno = alumno_;
        u.segundos = cuenta_->SegundosExamen();
        const Puntuacion p = PuntuarExamen(u);
        const FilaRegistro fila = FilaDelExamen(u.momento, u.alumno, u.modelo, u.config, p.anulacion, u.segundos);
        // The given register is used when there is one, else the one in the data folder; on
        // failure u.fila is not set here and the warning is shown.
        if (const auto fallo = registroExamenes_ ? registroExamenes_->Anadir(fila) : AnadirAlRegistro(v_.CarpetaDatos, fila))
            dialogos_.Mensaje(this, CargarTexto(TextoExamenNoAnotado).arg(MotivoRegistro(*fallo, v_.CarpetaDatos)),
                              Dialogos::Icono::Exclamacion);
        else
            u.fila = fila;
        // A failed save of the result is fatal, and anotado_ stays false.
        if (const int error = GuardarResultadoYUltimo(v_.CarpetaDatos, p.lineas, u)) {
            Fatal(error, QStringLiteral("Ccomp.dl2"));
            return;
        }
        anotado_ = true;
    }
    // Teacher mode is the shared flag, never the look of a menu.
    if (v_.ModoProfesor) {
        FrmResultExa resultado(v_.CarpetaDatos, this);
        dialogos_.Ejecutar(&resultado);
    }
}

void FrmExa::MenExp()
{
    if (!corrigiendo_)
        return;
    // Also left in the shared v_.ExplicacionActual before the dialog opens.
    v_.ExplicacionActual = RecortarDerecha(registro_.pregunta.Explicacion);
    // The explanation uses the font and text colour of the answer boxes.
    FrmExp dlg(dialogos_, v_.CarpetaDatos, v_.ExplicacionActual, true, TxtR_[0]->font(),
               TxtR_[0]->palette().color(QPalette::Text), this);
    dialogos_.Ejecutar(&dlg);
    TxtP_->setFocus();
}

void FrmExa::MenEst()
{
    if (corrigiendo_)
        CorregirExamen();
}

bool FrmExa::eventFilter(QObject *o, QEvent *e)
{
    // The window sees the keys before its controls (Page Down must not scroll a box).
    if (e->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(o);
        // Only keys bound for this window's child widgets while it is the active modal window are
        // taken; keys in dialogs opened above it pass through, and the window's own keys reach
        // keyPressEvent.
        if (w && w != this && w->window() == this && QApplication::activeModalWidget() == this &&
            Tecla(static_cast<QKeyEvent *>(e)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmExa::keyPressEvent(QKeyEvent *e)
{
    if (!Tecla(e))
        QDialog::keyPressEvent(e);
}

bool FrmExa::Tecla(QKeyEvent *e)
{
    // Ctrl and Alt combinations go on untouched, so menu shortcuts such as Ctrl+N and Alt+F still
    // work.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool teclado = e->modifiers() & Qt::KeypadModifier;
    // A non-negative result is used as the index of the option box to toggle.
    const int letra = RespuestaDeTecla(e);
    switch (e->key()) {
    case Qt::Key_PageDown:
        CmdAde();
        return true;
    case Qt::Key_PageUp:
        CmdAtr();
        return true;
    // Plus and minus move only from the keypad; from the main keys they fall through to the letter
    // check.
    case Qt::Key_Plus:
        if (teclado) {
            CmdAde();
            return true;
        }
        break;
    case Qt::Key_Minus:
        if (teclado) {
            CmdAtr();
            return true;
        }
        break;
    default:
        break;
    }
    if (letra >= 0) {
        // In the review the boxes change on screen only.
        Opt1_[size_t(letra)]->setChecked(!Opt1_[size_t(letra)]->isChecked());
        return true;
    }
    return false;
}

int FrmExa::SinContestar() const
{
    int n = 0;
    for (int k = 1; k <= Total(); ++k) {
        // The question on screen counts by its boxes, since its choice may not be saved yet; the
        // others are read from the file, and an unreadable record counts as unanswered.
        if (k == actual_) {
            n += std::none_of(Opt1_.begin(), Opt1_.end(), [](const QCheckBox *c) { return c->isChecked(); });
            continue;
        }
        const std::optional<RegPregExamen> r = LeerRegistroExamen(v_.CarpetaDatos, k);
        n += !r || r->Respuesta == ' ';
    }
    return n;
}

bool FrmExa::ConfirmarFin()
{
    // A stray Esc or a click on the close box must not hand in the exam: asked first, No
    // being what Enter gives. The review and an exam already ended go without asking.
    if (corrigiendo_ || terminado_)
        return true;
    const int quedan = SinContestar();
    // One question left takes its own text; any other count, zero included, goes into the general
    // one.
    const QString texto = quedan == 1 ? CargarTexto(TextoTerminarExamenUna)
                                      : CargarTexto(TextoTerminarExamen).arg(quedan);
    // No is the default button, so Enter keeps the exam going.
    return dialogos_.Preguntar(this, texto, Dialogos::Botones::SiNo, Dialogos::Icono::Pregunta,
                               Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void FrmExa::reject()
{
    // Esc is "Fin examen" / "Fin corregir", once the student has said so.
    if (!ConfirmarFin())
        return;
    // During the exam this ends it; in the review TerminarExamen closes the window.
    TerminarExamen();
}

void FrmExa::closeEvent(QCloseEvent *e)
{
    // In the review the window just closes; during the exam the student confirms and the exam is
    // ended first.
    if (!corrigiendo_) {
        if (!ConfirmarFin()) {
            e->ignore();
            return;
        }
        TerminarExamen();
    }
    e->accept();
    // done(Accepted) closes the window even in teacher mode, where TerminarExamen left it open for
    // the review.
    QDialog::done(QDialog::Accepted);
}

void FrmExa::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    DimensionesControles();
}

void FrmExa::DimensionesControles()
{
    // Sizes are fractions of the area. Example: W 1000 and H 700 give pw 940, ph 119, left 30,
    // FrmeP_ at y 6, rh 428 and FrmeR_ at y 121.
    const double W = area_->width();
    const double H = area_->height();
    Line1_->setGeometry(0, 0, int(W), 2);
    const int pw = int(0.94 * W);
    const int ph = int(0.17 * H);
    const int left = int((W - pw) / 2);
    FrmeP_->setGeometry(left, int((H - ph) / 95), pw, ph);
    const int rh = int(3.6 * ph);
    FrmeR_->setGeometry(left, int((H - rh) / 2.23), pw, rh);
    const int cw = int(0.95 * pw);
    const int tph = int(0.78 * ph);
    const int trh = int(0.79 * ph);
    // With ph 119: tph 92, trh 94, cl 33 and ct 20, positions inside the group boxes.
    const int cl = int((ph - tph) / 0.8);
    const int ct = int((ph - tph) / 1.3);
    TxtP_->setGeometry(cl, ct, cw, tph);
    TxtR_[0]->setGeometry(cl, ct, cw, trh);
    TxtR_[1]->setGeometry(cl, int((H - trh) / 5), cw, trh);
    TxtR_[2]->setGeometry(cl, int((H - trh) / 2.7), cw, trh);
    TxtR_[3]->setGeometry(cl, int((H - trh) / 1.862), cw, trh);
    // The letter labels are 200 twips plus 4 pixels wide and sit 2 pixels left of their boxes, at
    // each box's y.
    const int anchoLetra = Twips(200, this) + 4;
    etiquetas_[4]->setGeometry(cl - anchoLetra - 2, ct, anchoLetra, fontMetrics().height() + 4);
    for (int i = 0; i < 4; ++i)
        etiquetas_[size_t(i)]->setGeometry(cl - anchoLetra - 2, TxtR_[size_t(i)]->y(), anchoLetra,
                                           fontMetrics().height() + 4);
    const int oh = std::max(frmeOpc_->sizeHint().height(), FrmeBot_->sizeHint().height());
    // The smaller of the two, so the bottom row stays at least 4 pixels above the bottom edge on
    // short windows.
    const int top = std::min(int((H - oh) / 1.13), int(H) - oh - 4);
    frmeOpc_->setGeometry(int(W / 47), top, frmeOpc_->sizeHint().width() + 20, oh);
    FrmeBot_->setGeometry(int(W / 3.2), top, FrmeBot_->sizeHint().width() + 20, oh);
    FrmeNP_->setGeometry(int(W / 1.44), top, std::max(70, FrmeNP_->sizeHint().width()), oh);
    FrmeTie_->setGeometry(int(W / 1.248), top, std::max(int(W - W / 1.248) - 10, FrmeTie_->sizeHint().width()), oh);
}
