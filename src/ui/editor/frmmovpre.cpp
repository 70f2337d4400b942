/*
 * A dialog that moves or copies one question from a source Test to a destination Test. Two lists
 * are filled from one listing of the data folder, and a negated scroll bar picks the question
 * number. While the dialog is visible, a 100 ms timer calls Refrescar. Refrescar re-reads the
 * source file, bounds the scroll bar by its question count and redraws the preview. The source's
 * name lives in v_.TestActual: Listar and OrigenElegido write it, and Refrescar and Trasladar read
 * it. Trasladar runs the move or copy, then rebuilds the lists and refreshes before reporting.
 * refrescando_ stops the scroll bar's own value signals from re-entering Refrescar.
 */
#include "frmmovpre.h"

#include "archivotest.h"
#include "catalogo.h"
#include "colores.h"
#include "configuracion.h"
#include "dialogos.h"
#include "errores.h"
#include "letras.h"
#include "listadoarchivos.h"
#include "relojdearena.h"
#include "resultados.h"
#include "rutas.h"
#include "temasayuda.h"
#include "traslado.h"
#include "variables.h"
#include "ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// The scroll bar runs from the last question at its top down to question 1 at its bottom,
// so its up arrow raises the number. A plain vertical scroll bar grows downwards: it holds
// the number negated.

AparienciaVista AparienciaVista::Desde(const Apariencia &a, int colorFondo)
{
    // All three members are overwritten, so the struct's black and white defaults never reach the
    // preview.
    AparienciaVista r;
    r.letra = LetraDe(a);
    r.texto = ColorDesdeEntero(a.ColorTexto);
    r.fondo = ColorDesdeEntero(colorFondo);
    return r;
}

namespace {

QListWidget *ListaDeTests(const QString &nombre)
{
    auto *l = new QListWidget;
    l->setObjectName(nombre);
    l->setWordWrap(false);
    // No wrapping or elision, so each name is shown exactly as it will be matched.
    l->setTextElideMode(Qt::ElideNone);
    // A name of 40 characters and its extension, whole.
    l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 48);
    l->setMinimumHeight(l->fontMetrics().height() * 8);
    return l;
}

QPushButton *Boton(int texto, const char *nombre)
{
    auto *b = new QPushButton(CargarTexto(texto));
    b->setObjectName(QLatin1String(nombre));
    // Off, so a button does not become the default just by taking focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmMovPre::FrmMovPre(Variables &v, Dialogos &dialogos, Modo modo, const AparienciaVista &apariencia,
                     QWidget *padre)
    : QDialog(padre, VentanaDialogo()), v_(v), dialogos_(dialogos), modo_(modo)
{
    setObjectName(QStringLiteral("FrmMovPre"));
    setWindowTitle(NombreProducto());

    auto *Frme3 = new QGroupBox;
    Frme3->setObjectName(QStringLiteral("Frme3"));
    TxtP_ = new QPlainTextEdit;
    TxtP_->setObjectName(QStringLiteral("TxtP"));
    TxtP_->setReadOnly(true);
    // Read-only, yet reachable and scrollable from the keyboard; Tab still moves on.
    TxtP_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TxtP_->setFocusPolicy(Qt::StrongFocus);
    TxtP_->setTabChangesFocus(true);
    TxtP_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtP_->setFont(apariencia.letra);
    QPalette pal = TxtP_->palette();
    pal.setColor(QPalette::Text, apariencia.texto);
    pal.setColor(QPalette::Base, apariencia.fondo);
    TxtP_->setPalette(pal);
    {
        const QFontMetrics fm(apariencia.letra);
        TxtP_->setMinimumSize(fm.averageCharWidth() * 80, fm.lineSpacing() * 12);
    }
    auto *l3 = new QVBoxLayout(Frme3);
    l3->addWidget(TxtP_);

    auto *Frme1 = new QGroupBox(CargarTexto(179));
    Frme1->setObjectName(QStringLiteral("Frme1"));
    FleOri_ = ListaDeTests(QStringLiteral("FleOri"));
    Label1_ = new QLabel(CargarTexto(175));
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(Qt::AlignCenter);
    Text1_ = new QLineEdit(QStringLiteral("1"));
    Text1_->setObjectName(QStringLiteral("Text1"));
    // The number can only change through the scroll bar. The palette change gives the disabled box
    // the window's background instead of the disabled look.
    Text1_->setEnabled(false);
    Text1_->setAlignment(Qt::AlignRight);
    // Room for four digits plus a margin.
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    {
        QPalette p = Text1_->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Window));
        Text1_->setPalette(p);
    }
    VScroll1_ = new QScrollBar(Qt::Vertical);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // Range -1..-1 with value -1 means question 1 and nowhere to go until Refrescar learns the
    // question count.
    VScroll1_->setRange(-1, -1);
    VScroll1_->setValue(-1);
    VScroll1_->setSingleStep(1);
    // A page step moves ten questions at once. Because of the negation, the page toward the top
    // raises the number by ten.
    VScroll1_->setPageStep(10);
    VScroll1_->setFocusPolicy(Qt::StrongFocus);
    VScroll1_->setFixedHeight(Text1_->sizeHint().height() * 2);
    // The label's mnemonic focuses the scroll bar, the only control that changes the number.
    Label1_->setBuddy(VScroll1_);
    auto *numero = new QHBoxLayout;
    numero->addStretch();
    numero->addWidget(Label1_);
    numero->addWidget(Text1_);
    numero->addWidget(VScroll1_);
    numero->addStretch();
    auto *l1 = new QVBoxLayout(Frme1);
    l1->addWidget(FleOri_);
    l1->addLayout(numero);

    auto *Frme2 = new QGroupBox(CargarTexto(180));
    Frme2->setObjectName(QStringLiteral("Frme2"));
    FleDes_ = ListaDeTests(QStringLiteral("FleDes"));
    auto *l2 = new QVBoxLayout(Frme2);
    l2->addWidget(FleDes_);

    auto *Frme5 = new QGroupBox;
    Frme5->setObjectName(QStringLiteral("Frme5"));
    CmdMov_ = Boton(178, "CmdMov");
    CmdCop_ = Boton(131, "CmdCop");
    cmdSal_ = Boton(493, "cmdSal");
    CmdAyu_ = Boton(16, "CmdAyu");
    CmdCop_->setDefault(true);
    // One place, one of the two buttons.
    CmdMov_->setVisible(modo == Modo::Mover);
    CmdCop_->setVisible(modo == Modo::Copiar);
    auto *l5 = new QVBoxLayout(Frme5);
    l5->addWidget(CmdMov_);
    l5->addWidget(CmdCop_);
    l5->addWidget(cmdSal_);
    l5->addWidget(CmdAyu_);
    l5->addStretch();

    LblAviso_ = new QLabel;
    LblAviso_->setObjectName(QStringLiteral("LblAviso"));
    LblAviso_->setWordWrap(true);
    LblAviso_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblAviso_->setMinimumHeight(LblAviso_->fontMetrics().lineSpacing() * 2);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(Frme1, 1);
    abajo->addWidget(Frme2, 1);
    abajo->addWidget(Frme5);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frme3);
    l->addLayout(abajo);
    l->addWidget(LblAviso_);
    TamanoFijo(this);

    setTabOrder(FleOri_, VScroll1_);
    setTabOrder(VScroll1_, FleDes_);
    setTabOrder(FleDes_, CmdMov_);
    setTabOrder(CmdMov_, CmdCop_);
    setTabOrder(CmdCop_, cmdSal_);
    setTabOrder(cmdSal_, CmdAyu_);
    setTabOrder(CmdAyu_, TxtP_);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timer is started in showEvent and stopped in hideEvent, so the files are polled only
    // while the dialog is visible.
    Timer1_->setInterval(100);

    connect(FleOri_, &QListWidget::currentRowChanged, this, &FrmMovPre::OrigenElegido);
    // Each value change rewrites the number box and refreshes the preview through ValorCambiado.
    connect(VScroll1_, &QScrollBar::valueChanged, this, &FrmMovPre::ValorCambiado);
    connect(Timer1_, &QTimer::timeout, this, &FrmMovPre::Refrescar);
    connect(CmdMov_, &QPushButton::clicked, this, &FrmMovPre::CmdMov);
    connect(CmdCop_, &QPushButton::clicked, this, &FrmMovPre::CmdCop);
    connect(cmdSal_, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdAyu_, &QPushButton::clicked, this,
            [this] { emit PedirAyuda(modo_ == Modo::Mover ? Tema::MoverPreguntas : Tema::CopiarPreguntas); });

    // Both lists open at their first Test, whatever the last command left in TestActual.
    v_.TestActual.clear();
    Listar();
    FleOri_->setFocus();
}

bool FrmMovPre::HayTests() const
{
    // Both lists are filled from the same listing, so an empty source list means no Test at all.
    return FleOri_->count() > 0;
}

int FrmMovPre::NumeroMostrado() const
{
    // For example, a value of -7 means question 7.
    return -VScroll1_->value();
}

QString FrmMovPre::Elegido(const QListWidget *lista) const
{
    const QListWidgetItem *it = lista->currentItem();
    // Returns the name stored with the row. It is empty when the list has no current row, for
    // instance when it is empty.
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void FrmMovPre::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Started only after the base class has shown the dialog.
    Timer1_->start();
}

void FrmMovPre::hideEvent(QHideEvent *e)
{
    Timer1_->stop();
    QDialog::hideEvent(e);
}

void FrmMovPre::Listar()
{
    // Both selections are read before the lists are cleared, so they can be restored below.
    const QString origen = v_.TestActual;
    const QString destino = Elegido(FleDes_);
    const QList<EntradaListado> tests = ListarParaElegir(v_.CarpetaDatos, QStringLiteral("*.prg"));

    // Fills one list and reselects the earlier name, compared without case, on its first match.
    // Otherwise it picks row 0, or -1 when there are no Tests. It returns whether the earlier name
    // was found. The signal blocker keeps clear() and setCurrentRow from calling OrigenElegido
    // halfway through the fill.
    auto llenar = [&tests](QListWidget *lista, const QString &antes) {
        const QSignalBlocker bloqueo(lista);
        lista->clear();
        int fila = tests.isEmpty() ? -1 : 0;
        bool sigue = false;
        for (const EntradaListado &t : tests) {
            auto *it = new QListWidgetItem(t.devuelto, lista);
            it->setData(Qt::UserRole, t.devuelto);
            it->setToolTip(t.devuelto);
            if (!sigue && !antes.isEmpty() && t.devuelto.compare(antes, Qt::CaseInsensitive) == 0) {
                fila = lista->count() - 1;
                sigue = true;
            }
        }
        lista->setCurrentRow(fila);
        return sigue;
    };
    // The destination's result is ignored: a missing name simply falls back to the first row.
    llenar(FleDes_, destino);
    // The source still listed keeps its number (clamped on the next refresh); another one
    // starts again at question 1.
    if (llenar(FleOri_, origen)) {
        // Takes the name as listed, whose case may differ from the stored name.
        v_.TestActual = Elegido(FleOri_);
        return;
    }
    // Signals were blocked during the fill, so the new source is taken up by a direct call.
    OrigenElegido();
}

void FrmMovPre::OrigenElegido()
{
    // With an empty list this is empty: the preview is cleared and nothing else changes.
    v_.TestActual = Elegido(FleOri_);
    TxtP_->clear();
    if (v_.TestActual.isEmpty())
        return;
    Text1_->setText(QStringLiteral("1"));
    // setValue only signals when the value changes. The explicit Refrescar covers a value that was
    // already -1.
    VScroll1_->setValue(-1);
    Refrescar();
}

void FrmMovPre::ValorCambiado(int valor)
{
    // For example, a value of -5 shows "5".
    Text1_->setText(QString::number(-valor));
    Refrescar();
}

void FrmMovPre::Refrescar()
{
    // Range changes below come back here through the value; one pass does it all.
    if (refrescando_ || v_.TestActual.isEmpty())
        return;
    // An empty result means the file is gone, and the pass ends silently.
    const QString real = ResolverNombre(v_.CarpetaDatos, v_.TestActual);
    if (real.isEmpty())
        return;
    // Set before any scroll bar change, so the nested call through ValorCambiado returns at once.
    refrescando_ = true;
    ArchivoTest test(UnirRuta(v_.CarpetaDatos) + real);
    const int cuenta = test.NumPreguntas();
    // A negative count leaves the scroll bar, the number and the preview as they were.
    if (cuenta >= 0) {
        // With 12 questions, the range becomes -12..-1. If the value was -15, the scroll bar
        // clamps it to -12, so the number shown drops to 12. An empty Test still gets -1..-1.
        VScroll1_->setMinimum(-std::max(1, cuenta));
        // The number is read after the clamp, so the box and the preview agree with the scroll
        // bar.
        Text1_->setText(QString::number(NumeroMostrado()));
        // When no record comes back, the preview is set to empty text.
        const std::optional<RegPregunta> reg = test.Leer(NumeroMostrado());
        const QString texto = reg ? VistaPreviaPregunta(*reg) : QString();
        // Put back only when it changed: the reader keeps the place in a long question.
        if (TxtP_->toPlainText() != texto)
            TxtP_->setPlainText(texto);
    }
    refrescando_ = false;
}

void FrmMovPre::CmdMov()
{
    Trasladar(true);
}

void FrmMovPre::CmdCop()
{
    Trasladar(false);
}

void FrmMovPre::Trasladar(bool mover)
{
    const QString origen = v_.TestActual;
    const QString destino = Elegido(FleDes_);
    if (origen.isEmpty() || destino.isEmpty())
        return;
    // Captured before Listar and Refrescar can change it, so the notice names the question that
    // was sent.
    const int numero = NumeroMostrado();
    LblAviso_->clear();
    ResultadoTraslado r;
    {
        // The object's scope covers only the file operation and ends before any message box opens.
        RelojDeArena reloj;
        r = mover ? MoverPregunta(v_.CarpetaDatos, origen, numero, destino)
                  : CopiarPregunta(v_.CarpetaDatos, origen, numero, destino);
    }
    using Caso = ResultadoTraslado::Caso;
    switch (r.caso) {
    // Each refusal shows its own text for move or copy and changes nothing.
    case Caso::MismoTest:
        dialogos_.Mensaje(this, CargarTexto(mover ? 181 : 460));
        return;
    case Caso::DestinoLleno:
        dialogos_.Mensaje(this, CargarTexto(mover ? 182 : 461));
        return;
    case Caso::Falta:
        // Deleted behind the dialog's back: the lists show what is there now.
        Listar();
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + r.archivo);
        emit TestsCambiados();
        return;
    // On a failure the lists and the preview stay as they were.
    case Caso::Fallo:
        dialogos_.Mensaje(this, CargarTexto(41) + QLatin1Char('\r') + DescripcionError(r.error) +
                                    QStringLiteral(": ") + r.archivo);
        return;
    case Caso::Hecho:
        break;
    }
    // The lists, the source and the number are right before anything else is said, so the
    // next tick never looks for a Test that is gone.
    Listar();
    Refrescar();
    // %1 is the question number sent and %2 is the destination's name without its extension.
    LblAviso_->setText(CargarTexto(mover ? TextoPreguntaMovida : TextoPreguntaCopiada)
                           .arg(numero)
                           .arg(NombreSinExtension(destino)));
    // This is reported after Listar has already rebuilt the lists from the folder.
    if (r.origenBorrado)
        dialogos_.Mensaje(this, CargarTexto(212));
    // A failure with the results is reported separately. The move or copy itself has already been
    // done.
    if (r.falloResultados)
        dialogos_.Mensaje(this, DescripcionError(r.falloResultados->error) + QStringLiteral(": ") +
                                    r.falloResultados->archivo);
    // Emitted on every successful move or copy, in addition to the missing-file case above.
    emit TestsCambiados();
}
