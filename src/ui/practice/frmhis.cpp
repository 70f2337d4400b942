/*
 * Shows a test's history in two tabs: the recorded runs read from the history file beside the
 * test, and per question the times asked and failed, the rounded failure rate and the last
 * failure, in the order OrdenPorFallos gives. Mostrar reads and checks the file, then builds and
 * runs the dialog modally. Aceptar on a run row opens FrmGRF with that row's total and failed
 * counts. The window's size is kept in a static from one opening to the next within a run of the
 * program.
 */
#include "frmhis.h"

#include "archivos.h"
#include "archivotest.h"
#include "botones.h"
#include "catalogo.h"
#include "dialogos.h"
#include "frmgrf.h"
#include "historialpreguntas.h"
#include "rejilla.h"
#include "resultados.h"
#include "rutas.h"
#include "twips.h"
#include "variables.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

void FrmHis::Mostrar(Variables &v, Dialogos &dialogos, QWidget *padre)
{
    // The history is the test's name with its last three characters replaced: "Tema.abc" gives
    // "Tema.loo"; a name shorter than three characters leaves just "loo".
    const QString loo = v.TestActual.left(std::max<qsizetype>(0, v.TestActual.size() - 3)) + QStringLiteral("loo");
    bool existe = false;
    std::optional<FalloEscritura> fallo;
    QList<QStringList> filas = LeerHistorial(v.CarpetaDatos, loo, &existe, &fallo);
    // A missing history is only a message; a failed read ends the program.
    if (!existe) {
        dialogos.Mensaje(padre, CargarTexto(34) + QLatin1Char(' ') + loo);
        return;
    }
    if (fallo) {
        dialogos.FinDelPrograma(padre, MensajeFinPorApertura(fallo->error, fallo->archivo));
        return;
    }
    // Reversed, so the last row in the file is the first row of the grid.
    std::reverse(filas.begin(), filas.end());
    FrmHis dlg(v, dialogos, filas, LeerFilasPorPregunta(v.CarpetaDatos, loo), padre);
    dialogos.Ejecutar(&dlg);
}

std::vector<FilaPorPregunta> LeerFilasPorPregunta(const QString &carpeta, const QString &loo)
{
    const QString prg = NombreSinExtension(loo) + QStringLiteral(".prg");
    ArchivoTest archivo(RutaEnCarpeta(carpeta, prg));
    // Without the test file there are no questions; a negative count is taken as zero.
    const int n = archivo.Existe() ? std::max(0, archivo.NumPreguntas()) : 0;
    const HistorialPreguntas historial = LeerHistorialPreguntas(carpeta, prg, n);
    std::vector<FilaPorPregunta> filas;
    for (const int q : OrdenPorFallos(historial)) {
        const HistoriaPregunta &h = historial[size_t(q)];
        FilaPorPregunta f;
        // q counts from 0 and the file's records from 1, so both add one; a record that cannot be
        // read leaves the text empty.
        f.numero = q + 1;
        if (const auto reg = archivo.Leer(q + 1))
            f.texto = reg->Pregunta.simplified();
        f.preguntada = h.preguntada;
        f.fallada = h.fallada;
        if (h.ultimoFallo.isValid())
            f.ultimoFallo = QLocale::c().toString(h.ultimoFallo, QStringLiteral("dd/MM/yyyy"));
        filas.push_back(std::move(f));
    }
    return filas;
}

FrmHis::FrmHis(Variables &v, Dialogos &dialogos, const QList<QStringList> &filas,
               const std::vector<FilaPorPregunta> &porPregunta, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), v_(v), dialogos_(dialogos)
{
    setObjectName(QStringLiteral("FrmHis"));
    setWindowTitle(NombreProducto());
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(gris);

    auto *marco = new QGroupBox(CargarTexto(31) + QLatin1Char(' ') + NombreSinExtension(v.TestActual));
    marco->setObjectName(QStringLiteral("Frame1"));
    grd_ = NuevaRejilla(QStringLiteral("GrdHis"),
                        {CargarTexto(110), CargarTexto(111), CargarTexto(109).left(9), CargarTexto(53),
                         QStringLiteral("%"), CargarTexto(54), QStringLiteral("%")},
                        filas, 2, CamposHistorial - 1);
    // Each column (grid width / 7 - 35) twips, wider where the text needs it.
    const int anchoRejilla = Twips(7600, this);
    const int columna = int(std::lround(double(anchoRejilla) / CamposHistorial - Twips(35, this)));
    const int total = AjustarColumnas(grd_, QList<int>(CamposHistorial, columna));
    // At least the planned width, wider when the fitted columns need more, plus 30 pixels.
    grd_->setMinimumSize(std::max(anchoRejilla, total) + 30, Twips(4200, this));
    if (grd_->rowCount() > 0)
        grd_->selectRow(0);

    auto *lm = new QVBoxLayout(marco);
    lm->addWidget(grd_);

    // Which questions a class finds hardest: rate, then count, as the history orders them.
    QList<QStringList> lineas;
    for (const FilaPorPregunta &f : porPregunta) {
        // Rounded rate: 3 failures in 8 askings is 37.5, shown as 38; a question never asked shows
        // 0 instead of dividing by zero.
        const int tasa = f.preguntada > 0 ? int(std::lround(100.0 * f.fallada / f.preguntada)) : 0;
        lineas.append({QString::number(f.numero), f.texto, QString::number(f.preguntada),
                       QString::number(f.fallada), QString::number(tasa), f.ultimoFallo});
    }
    grdPreguntas_ = NuevaRejilla(QStringLiteral("GrdPreguntas"),
                                 {CargarTexto(TextoNumeroPregunta), CargarTexto(TextoColumnaPregunta), CargarTexto(TextoVeces),
                                  CargarTexto(54), QStringLiteral("% ") + CargarTexto(54).toLower(),
                                  CargarTexto(TextoUltimoFallo)},
                                 lineas, 2, 4);
    if (QTableWidgetItem *cab = grdPreguntas_->horizontalHeaderItem(0))
        cab->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int f = 0; f < grdPreguntas_->rowCount(); ++f) {
        if (QTableWidgetItem *it = grdPreguntas_->item(f, 0))
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The full text where the column cuts it.
        if (QTableWidgetItem *it = grdPreguntas_->item(f, 1))
            it->setToolTip(it->text());
    }
    grdPreguntas_->setWordWrap(false);
    grdPreguntas_->setTextElideMode(Qt::ElideRight);
    AjustarColumnas(grdPreguntas_, {});
    const int otras = grdPreguntas_->columnWidth(0) + grdPreguntas_->columnWidth(2) +
                      grdPreguntas_->columnWidth(3) + grdPreguntas_->columnWidth(4) +
                      grdPreguntas_->columnWidth(5);
    // The question column takes what the runs grid's width leaves after the other five, never
    // under 1500 twips, so both tabs start about as wide.
    grdPreguntas_->setColumnWidth(1, std::max(Twips(1500, this), std::max(anchoRejilla, total) - otras));
    // A wider window widens the question, the one column that needs the room.
    grdPreguntas_->horizontalHeader()->setStretchLastSection(false);
    grdPreguntas_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (grdPreguntas_->rowCount() > 0)
        grdPreguntas_->selectRow(0);
    auto *hojaPreguntas = new QWidget;
    auto *lp = new QVBoxLayout(hojaPreguntas);
    // With no per-question data a notice sits above the empty grid.
    if (porPregunta.empty()) {
        auto *aviso = new QLabel(CargarTexto(TextoSinRespuestasPorPregunta));
        aviso->setObjectName(QStringLiteral("LblSinPreguntas"));
        aviso->setWordWrap(true);
        lp->addWidget(aviso);
    }
    lp->addWidget(grdPreguntas_);

    pestanas_ = new QTabWidget;
    pestanas_->setObjectName(QStringLiteral("Pestanas"));
    pestanas_->addTab(marco, CargarTexto(TextoPestanaEjecuciones));
    pestanas_->addTab(hojaPreguntas, CargarTexto(TextoPorPregunta));
    auto *botones = new QDialogButtonBox;
    auto *aceptar = AnadirBoton(botones, 60, QDialogButtonBox::AcceptRole, "CmdAceptar");
    aceptar->setDefault(true);
    AnadirBoton(botones, 8, QDialogButtonBox::RejectRole, "CmdCancelar");
    auto *l = new QVBoxLayout(this);
    l->addWidget(pestanas_);
    l->addWidget(botones);
    // Resizable, so that questions that begin alike can be told apart; no smaller than its
    // contents, and the size the user gave it is kept for the next opening.
    setSizeGripEnabled(true);
    // The layout's hint becomes the floor, so the user can enlarge the window but not crush its
    // columns.
    setMinimumSize(sizeHint());

    connect(botones, &QDialogButtonBox::accepted, this, &FrmHis::Aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(grd_, &QTableWidget::cellDoubleClicked, this, &FrmHis::Aceptar);
    // Whole rows are chosen: Tab leaves the grid and Ctrl+Tab reaches the tabs, as in any window.
    grd_->setTabKeyNavigation(false);
    grdPreguntas_->setTabKeyNavigation(false);
    connect(pestanas_, &QTabWidget::currentChanged, this, [this](int i) {
        (i == 0 ? grd_ : grdPreguntas_)->setFocus();
    });
    grd_->setFocus();

    // Centred across the screen, a little above the middle.
    if (const QScreen *s = screen()) {
        // adjustSize first so width and height are real before centring; a saved size wins, grown
        // to the minimum and cut to the screen.
        adjustSize();
        if (TamanoGuardado().isValid())
            resize(TamanoGuardado().expandedTo(minimumSize()).boundedTo(s->availableGeometry().size()));
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2 - Twips(200, this));
    }
}

QSize &FrmHis::TamanoGuardado()
{
    // A function-local static: shared by every FrmHis, invalid until the first one closes, and
    // lost when the program ends.
    static QSize tamano;
    return tamano;
}

void FrmHis::done(int r)
{
    // accept and reject both pass through done, so every way of closing stores the size.
    TamanoGuardado() = size();
    QDialog::done(r);
}

void FrmHis::Aceptar()
{
    // The per-question list opens nothing: Aceptar is done with the window.
    if (pestanas_->currentIndex() != 0) {
        accept();
        return;
    }
    const int f = grd_->currentRow();
    const int c = std::max(0, grd_->currentColumn());
    // No current row, or an empty cell, leaves the window as it is.
    if (f < 0 || !grd_->item(f, c) || grd_->item(f, c)->text().isEmpty())
        return;
    v_.GraficoDeRejilla = false;
    v_.UltimoTest = v_.TestActual;
    // The total is read from column 2 and the failures from column 5.
    const int total = NumeroDeCampo(grd_->item(f, 2) ? grd_->item(f, 2)->text() : QString());
    const int falladas = NumeroDeCampo(grd_->item(f, 5) ? grd_->item(f, 5)->text() : QString());
    // The test must still be present; otherwise the program ends.
    if (ComprobarArchivo(v_, v_.UltimoTest) == Comprobacion::Falta) {
        dialogos_.FinDelPrograma(this, MensajeFalta(v_.UltimoTest));
        return;
    }
    FrmGRF grafico(NombreSinExtension(v_.UltimoTest), total, falladas, this);
    dialogos_.Ejecutar(&grafico);
    // Once the chart has closed, the grid is repainted and the row chosen again so the selection
    // shows.
    grd_->viewport()->update();
    grd_->selectRow(f);
}
