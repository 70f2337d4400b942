/*
 * Shows a month grid with one note per day, read from and saved to a diary in `carpeta_`. The
 * scroll bars and the cells drive the view through CambioDeBarras and ClicEnCelda, which first let
 * ComprobarCambios ask about an unsaved note. DibujarMes then redraws the grid and reads the diary
 * once for both the note marks and the day's note. notaModificada_ tracks the user's edits,
 * cargando_ keeps programmatic loads from counting as edits, and ocupado_ blocks the bars, the
 * cells and closing while a question is open.
 */
#include "frmcalend.h"

#include "calendario.h"
#include "catalogo.h"
#include "celdadia.h"
#include "dialogos.h"
#include "diario.h"
#include "errores.h"
#include "temasayuda.h"
#include "textolimitado.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kAmarillo(255, 255, 0);
const QColor kAmarilloClaro(255, 255, 192);
const QColor kVerde(0, 128, 0);

constexpr int kTextoMeses = 360;     // "Enero" .. "Diciembre" are 360 to 371
constexpr int kTextoSemana = 381;    // "Lunes" .. "Domingo" are 381 to 387

// Month 1 gives the first month text and 12 the last.
QString NombreMes(int mes)
{
    return CargarTexto(kTextoMeses + mes - 1);
}

// The last two columns of the week get their own colours; every other column takes `otros`.
QColor ColorColumna(int columna, const QColor &otros)
{
    if (columna == 5)
        return Qt::blue;
    if (columna == 6)
        return Qt::red;
    return otros;
}

// A read-only box that never takes focus, as wide as `muestra` plus 16 pixels.
QLineEdit *CajaGris(const QString &nombre, const QString &muestra)
{
    auto *c = new QLineEdit;
    c->setObjectName(nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignCenter);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, Qt::gray);
    p.setColor(QPalette::Text, Qt::white);
    c->setPalette(p);
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(muestra) + 16);
    return c;
}

} // namespace

FrmCalend::FrmCalend(Dialogos &dialogos, const QString &carpeta, const QDate &hoy, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmCalend"));
    setWindowTitle(NombreProducto());
    CrearControles();

    // An invalid `hoy` starts the calendar on 1 January 2000.
    const QDate inicio = hoy.isValid() ? hoy : QDate(2000, 1, 1);
    const RangoAnos anos = AnosDelCalendario(inicio);
    {
        const QSignalBlocker b1(VscMes_);
        const QSignalBlocker b2(VscAno_);
        VscMes_->PonerRango(1, 12);
        VscAno_->PonerRango(anos.primero, anos.ultimo);
    }
    DibujarMes(inicio.year(), inicio.month(), inicio.day());
    TxtNotDia_->setFocus();
}

FrmCalend::~FrmCalend() = default;

QGroupBox *FrmCalend::MarcoBarra(const QString &nombre, int texto, BarraFecha *barra, QLineEdit *caja)
{
    auto *marco = new QGroupBox(CargarTexto(texto));
    marco->setObjectName(nombre);
    barra->setAccessibleName(CargarTexto(texto));
    // Tall enough for both arrows to be hit with the mouse.
    barra->setFixedHeight(2 * caja->sizeHint().height());
    auto *fila = new QHBoxLayout(marco);
    fila->addWidget(caja);
    fila->addWidget(barra);
    return marco;
}

void FrmCalend::CrearControles()
{
    VscMes_ = new BarraFecha;
    VscMes_->setObjectName(QStringLiteral("VscMes"));
    // One page step is one month on the month bar and ten years on the year bar.
    VscMes_->setPageStep(1);
    VscAno_ = new BarraFecha;
    VscAno_->setObjectName(QStringLiteral("VscAno"));
    VscAno_->setPageStep(10);
    TxtMes_ = CajaGris(QStringLiteral("TxtMes"), CargarTexto(368) + QStringLiteral("MM"));
    TxtAnno_ = CajaGris(QStringLiteral("TxtAnno"), QStringLiteral("00000"));
    QGroupBox *mes = MarcoBarra(QStringLiteral("Frame1_1"), 388, VscMes_, TxtMes_);
    QGroupBox *ano = MarcoBarra(QStringLiteral("Frame1_0"), 389, VscAno_, TxtAnno_);

    // The grid: headings, a green line under them, six weeks of cells.
    Picture1_ = new QWidget;
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAutoFillBackground(true);
    QPalette fondo = Picture1_->palette();
    fondo.setColor(QPalette::Window, kAmarillo);
    Picture1_->setPalette(fondo);

    QFont letraDia(QStringLiteral("Courier"), 12, QFont::Bold);
    letraDia.setUnderline(true);
    const QFontMetrics fm(font());
    const QFontMetrics fmDia(letraDia);
    // The column width fits both a two-digit day in the bold day font and every weekday heading;
    // the largest of these widths decides.
    int ancho = fmDia.horizontalAdvance(QStringLiteral("00")) + 16;
    for (int i = 0; i < 7; ++i)
        ancho = std::max(ancho, fm.horizontalAdvance(CargarTexto(kTextoSemana + i)) + 12);
    // The row height fits the taller of the two fonts plus 12 pixels.
    const int alto = std::max(fm.height(), fmDia.height()) + 12;
    const int margen = 6;
    const int altoCabecera = fm.height() + 4;

    for (int i = 0; i < 7; ++i) {
        auto *l = new QLabel(CargarTexto(kTextoSemana + i), Picture1_);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ColorColumna(i, kVerde));
        l->setPalette(p);
        l->setGeometry(margen + i * ancho, margen, ancho, altoCabecera);
        Label1_[size_t(i)] = l;
    }
    auto *linea = new QFrame(Picture1_);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setAutoFillBackground(true);
    QPalette pl = linea->palette();
    pl.setColor(QPalette::Window, kVerde);
    linea->setPalette(pl);
    linea->setGeometry(margen, margen + altoCabecera + 2, 7 * ancho, 2);

    // Cells start 8 pixels below the headings, past the green line.
    const int arriba = margen + altoCabecera + 8;
    // Cells go row by row, seven to a row: cell c sits in column c % 7 and row c / 7, so cell 9 is
    // in the third column of the second row. Each cell is inset by one pixel, so the yellow
    // background shows as grid lines.
    for (int c = 0; c < CeldasCalendario; ++c) {
        auto *celda = new CeldaDia(Picture1_);
        celda->setObjectName(QStringLiteral("Label2_%1").arg(c));
        QPalette p = celda->palette();
        p.setColor(QPalette::Window, kAmarilloClaro);
        p.setColor(QPalette::WindowText, ColorColumna(c % 7, Qt::black));
        celda->setPalette(p);
        celda->setGeometry(margen + (c % 7) * ancho + 1, arriba + (c / 7) * alto + 1, ancho - 2, alto - 2);
        // A cell stays hidden until DibujarMes gives it a day.
        celda->hide();
        connect(celda, &CeldaDia::Pulsada, this, [this, c] { ClicEnCelda(c); });
        Label2_[size_t(c)] = celda;
    }
    // The grid has a fixed size for six rows, however many rows the month uses.
    Picture1_->setFixedSize(2 * margen + 7 * ancho, arriba + 6 * alto + margen);

    // The selected day is a button laid over its cell, not a state of the cell.
    CmdDia_ = new QPushButton(Picture1_);
    CmdDia_->setObjectName(QStringLiteral("CmdDia"));
    CmdDia_->setFont(letraDia);
    CmdDia_->setFocusPolicy(Qt::NoFocus);
    CmdDia_->setAutoDefault(false);
    // A style sheet, because styles are free to ignore the palette of a button.
    CmdDia_->setStyleSheet(QStringLiteral("QPushButton { background-color: cyan; color: black;"
                                          " border: 2px solid #006060; }"));
    connect(CmdDia_, &QPushButton::clicked, this, [this] { TxtNotDia_->setFocus(); });

    TxtNotDia_ = new TextoLimitado(MaxNota);
    TxtNotDia_->setObjectName(QStringLiteral("TxtNotDia"));
    QPalette pn = TxtNotDia_->palette();
    pn.setColor(QPalette::Base, Qt::white);
    pn.setColor(QPalette::Text, kVerde);
    TxtNotDia_->setPalette(pn);
    QFont letraNota = TxtNotDia_->font();
    letraNota.setBold(true);
    TxtNotDia_->setFont(letraNota);
    // Six lines high.
    TxtNotDia_->setFixedHeight(QFontMetrics(letraNota).lineSpacing() * 6 + 12);
    // Only the user's edits set notaModificada_; PonerTextoNota raises cargando_ around its own
    // changes.
    connect(TxtNotDia_, &QPlainTextEdit::textChanged, this, [this] {
        if (!cargando_)
            notaModificada_ = true;
    });
    Frame2_ = new QGroupBox;
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    auto *capaNota = new QVBoxLayout(Frame2_);
    capaNota->addWidget(TxtNotDia_);

    auto *Frame3 = new QGroupBox;
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto boton = [](const char *nombre, int texto) {
        auto *b = new QPushButton(CargarTexto(texto));
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    CmdGua_ = boton("CmdGua", 390);
    CmdSal_ = boton("CmdSal", 8);
    CmdAyu_ = boton("CmdAyu", 24);
    auto *capaBotones = new QHBoxLayout(Frame3);
    capaBotones->addWidget(CmdGua_);
    capaBotones->addStretch();
    capaBotones->addWidget(CmdSal_);
    capaBotones->addWidget(CmdAyu_);

    // Saving keeps the window open and returns focus to the note.
    connect(CmdGua_, &QPushButton::clicked, this, [this] {
        GuardarNota();
        TxtNotDia_->setFocus();
    });
    // Exit goes through reject, which asks about an unsaved note.
    connect(CmdSal_, &QPushButton::clicked, this, &FrmCalend::reject);
    connect(CmdAyu_, &QPushButton::clicked, this, [this] {
        emit PedirAyuda(Tema::Calendario);
        TxtNotDia_->setFocus();
    });
    // Both bars share one handler, which reads both values.
    connect(VscMes_, &QScrollBar::valueChanged, this, &FrmCalend::CambioDeBarras);
    connect(VscAno_, &QScrollBar::valueChanged, this, &FrmCalend::CambioDeBarras);

    auto *arriba2 = new QHBoxLayout;
    arriba2->addWidget(mes);
    arriba2->addWidget(ano);
    arriba2->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addLayout(arriba2);
    l->addWidget(Picture1_);
    l->addWidget(Frame2_);
    l->addWidget(Frame3);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);

    // Tab runs from the note through the buttons to the bars; the day cells and CmdDia_ take no
    // focus.
    setTabOrder(TxtNotDia_, CmdGua_);
    setTabOrder(CmdGua_, CmdSal_);
    setTabOrder(CmdSal_, CmdAyu_);
    setTabOrder(CmdAyu_, VscMes_);
    setTabOrder(VscMes_, VscAno_);
}

void FrmCalend::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // After the base class has shown the dialog, it is centred on the available area of its screen
    // on each show.
    if (const QScreen *s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void FrmCalend::PonerTextoNota(const QString &texto)
{
    // The flag makes the textChanged handler skip this change.
    cargando_ = true;
    TxtNotDia_->setPlainText(texto);
    cargando_ = false;
}

void FrmCalend::DibujarMes(int ano, int mes, int dia)
{
    ano_ = ano;
    mes_ = mes;
    {
        const QSignalBlocker b1(VscMes_);
        const QSignalBlocker b2(VscAno_);
        VscMes_->PonerValor(mes);
        VscAno_->PonerValor(ano);
    }
    TxtAnno_->setText(QString::number(ano));
    TxtMes_->setText(NombreMes(mes));

    // Every cell is emptied first, so no day of the previous month stays visible.
    for (CeldaDia *c : Label2_) {
        c->hide();
        c->clear();
    }
    const int primera = PrimeraCelda(ano, mes);
    const int dias = DiasDelMes(ano, mes);
    // Day d goes in cell primera + d - 1: with primera 3, day 1 is cell 3 and day 31 is cell 33.
    for (int d = 1; d <= dias; ++d) {
        CeldaDia *c = Label2_[size_t(primera + d - 1)];
        c->setText(QString::number(d));
        c->setAccessibleName(QString::number(d));
        c->show();
    }
    // A day past the month's end is clamped: 31 in a 30-day month selects 30.
    ColocarSeleccion(std::clamp(dia, 1, dias));

    // One reading gives both the marks of the month and the note of the day.
    const std::optional<Diario> diario = Diario::Leer(carpeta_);
    // With no readable diary, the month shows no marks and the note box is left as it is.
    PonerMarcas(diario ? diario->DiasConNota(ano, mes) : 0);
    CargarNota(diario ? &*diario : nullptr);
}

void FrmCalend::ColocarSeleccion(int dia)
{
    dia_ = dia;
    // The button takes the geometry of the day's cell and is raised above it, so it covers that
    // cell.
    const CeldaDia *c = Label2_[size_t(CeldaDelDia(ano_, mes_, dia))];
    CmdDia_->setGeometry(c->geometry());
    CmdDia_->setText(QString::number(dia));
    CmdDia_->raise();
    CmdDia_->show();
}

void FrmCalend::PonerMarcas(quint32 dias)
{
    // Bit d of `dias` stands for day d; bit 0 is never read.
    marcas_ = dias;
    const int primera = PrimeraCelda(ano_, mes_);
    for (int c = 0; c < CeldasCalendario; ++c) {
        // Cells before the first day give d of 0 or less, and cells past the end give d beyond the
        // month. visible is tested first, so the shift never runs on those values.
        const int d = c - primera + 1;
        const bool visible = d >= 1 && d <= DiasDelMes(ano_, mes_);
        Label2_[size_t(c)]->PonerNota(visible && (dias & (quint32(1) << d)) != 0);
    }
}

void FrmCalend::CargarNota(const Diario *diario)
{
    const QString de = CargarTexto(358);
    Frame2_->setTitle(CargarTexto(357) + QLatin1Char(' ') + QString::number(dia_) + QLatin1Char(' ') + de +
                      QLatin1Char(' ') + NombreMes(mes_) + QLatin1Char(' ') + de + QStringLiteral("l ") +
                      QString::number(ano_));
    // Without a diary the box text is left untouched, yet the note still counts as unmodified.
    if (diario)
        PonerTextoNota(diario->Nota(FechaMostrada()));
    notaModificada_ = false;
}

bool FrmCalend::GuardarNota()
{
    // The en dash is the record marker on disk: the box shows what is stored.
    QTextCursor c(TxtNotDia_->document());
    while (!(c = TxtNotDia_->document()->find(QString(QChar(0x2013)), c)).isNull())
        c.insertText(QStringLiteral("-"));
    const QString nota = TxtNotDia_->toPlainText();
    // The :: prefix calls the free function, not this member of the same name.
    const int e = ::GuardarNota(carpeta_, FechaMostrada(), nota);
    if (e != 0) {
        dialogos_.Mensaje(this, CargarTexto(TextoNotaNoGuardada) + QLatin1Char('\r') + DescripcionError(e));
        TxtNotDia_->setFocus();
        return false;
    }
    // On success the day's mark follows the saved text without rereading the diary: for day 5, bit
    // 32 is cleared when the note is empty and set otherwise.
    const quint32 bit = quint32(1) << dia_;
    PonerMarcas(NotaVacia(nota) ? (marcas_ & ~bit) : (marcas_ | bit));
    notaModificada_ = false;
    return true;
}

bool FrmCalend::ComprobarCambios()
{
    if (!notaModificada_)
        return true;
    VscMes_->Soltar();
    VscAno_->Soltar();
    // ocupado_ stays up while the question is open, so bar moves, cell clicks and closing that
    // reach the window meanwhile are ignored.
    ocupado_ = true;
    const Dialogos::Respuesta r =
        dialogos_.Preguntar(this, CargarTexto(372), Dialogos::Botones::SiNo, Dialogos::Icono::Pregunta);
    ocupado_ = false;
    // Yes returns the result of saving, which is false only when the note could not be saved; the
    // caller then stays where it was. No drops the edit, but its text stays in the box until the
    // next load.
    if (r == Dialogos::Respuesta::Si)
        return GuardarNota();
    TxtNotDia_->setFocus();
    notaModificada_ = false;
    return true;
}

void FrmCalend::CambioDeBarras()
{
    const int ano = VscAno_->Valor();
    const int mes = VscMes_->Valor();
    // Puts the bars back on the month still shown, with signals blocked.
    const auto volver = [this] {
        const QSignalBlocker b1(VscMes_);
        const QSignalBlocker b2(VscAno_);
        VscMes_->PonerValor(mes_);
        VscAno_->PonerValor(ano_);
    };
    // A move made during a question, or refused because the note could not be saved, is undone.
    if (ocupado_ || !ComprobarCambios()) {
        volver();
        return;
    }
    // The box is cleared and the new month opens on day 1; with no diary, that day shows an empty
    // note.
    PonerTextoNota(QString());
    notaModificada_ = false;
    DibujarMes(ano, mes, 1);
}

void FrmCalend::ClicEnCelda(int celda)
{
    const int dia = DiaDeLaCelda(ano_, mes_, celda);
    // A click on a cell with no day gives 0 and is ignored.
    if (ocupado_ || dia == 0 || !ComprobarCambios())
        return;
    PonerTextoNota(QString());
    notaModificada_ = false;
    ColocarSeleccion(dia);
    // The diary is read again, so the marks show what is on disk and not only what this window
    // saved.
    const std::optional<Diario> diario = Diario::Leer(carpeta_);
    if (diario)
        PonerMarcas(diario->DiasConNota(ano_, mes_));
    CargarNota(diario ? &*diario : nullptr);
    TxtNotDia_->setFocus();
}

void FrmCalend::reject()
{
    // Esc pressed during a question does not close the calendar.
    if (ocupado_)
        return;
    if (notaModificada_) {
        ocupado_ = true;
        const Dialogos::Respuesta r =
            dialogos_.Preguntar(this, CargarTexto(372), Dialogos::Botones::SiNo, Dialogos::Icono::Pregunta);
        ocupado_ = false;
        // A note that could not be saved keeps the window open, the note still in the box.
        if (r == Dialogos::Respuesta::Si && !GuardarNota())
            return;
    }
    QDialog::reject();
}
