/*
 * Lists the agenda's cards in a read-only grid, one row per card. Llenar reads the whole file once
 * and hands the bytes to ModeloAgenda, which decodes a cell from its fixed-width field only when
 * the grid asks for it. Choosing exactly one row, by double click or Mostrar ficha, writes its
 * card number (row + 1) into the caller's int and accepts. Cancelar leaves that int as it was.
 * Print builds a text of every card and sends it through ImpresionAgenda. Llenar must succeed
 * before the dialog is run, or the grid is empty.
 */
#include "frmrejage.h"

#include "archivoagenda.h"
#include "catalogo.h"
#include "colocacion.h"
#include "dialogos.h"
#include "errores.h"
#include "impresionagenda.h"
#include "regpregunta.h"
#include "relojdearena.h"
#include "twips.h"
#include "ventanas.h"
#include "win1252.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Widths of the nine columns in twips.
constexpr int kAnchos[ModeloAgenda::Columnas] = {2000, 2000, 2000, 700, 900, 900, 2000, 2000, 2025};

}  // namespace

// ---- ModeloAgenda -----------------------------------------------------------------------

void ModeloAgenda::Poner(QByteArray datos)
{
    // Views are told of the reset around the swap, so they drop indexes into the old bytes. The
    // row count comes from FichasEn.
    beginResetModel();
    datos_ = std::move(datos);
    filas_ = FichasEn(datos_);
    endResetModel();
}

int ModeloAgenda::rowCount(const QModelIndex &padre) const
{
    // A flat table: only the invisible root has rows or columns.
    return padre.isValid() ? 0 : filas_;
}

int ModeloAgenda::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : Columnas;
}

QVariant ModeloAgenda::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= filas_ || i.column() >= Columnas)
        return QVariant();
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (rol != Qt::DisplayRole)
        return QVariant();
    // The nine listed fields are the first nine of the card.
    const qsizetype inicio = qsizetype(i.row()) * RegFicha::LongFicha + RegFicha::Posiciones[size_t(i.column())];
    return RecortarBlancos(
        DecodificarWin1252(QByteArrayView(datos_).sliced(inicio, RegFicha::Anchos[size_t(i.column())])));
}

QVariant ModeloAgenda::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (o != Qt::Horizontal || seccion < 0 || seccion >= Columnas)
        return QVariant();
    // The nine titles are consecutive texts, 276 through 284.
    if (rol == Qt::DisplayRole)
        return CargarTexto(276 + seccion);
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return QVariant();
}

QString ModeloAgenda::TextoImpreso() const
{
    // The heading is text 93, trimmed, then a blank line. Each card follows, read with FichaDe
    // numbered from 1.
    QString t = RecortarBlancos(CargarTexto(93)) + QStringLiteral("\n\n");
    for (int k = 1; k <= filas_; ++k)
        t += LineaDeLista(FichaDe(datos_, k)) + QLatin1Char('\n');
    return t;
}

// ---- FrmRejAge ---------------------------------------------------------------------------

FrmRejAge::FrmRejAge(const QString &carpeta, int &fichaElegida, Dialogos &dialogos, ImpresionAgenda &impresion,
                     QWidget *padre)
    : QDialog(padre, VentanaDialogo()), carpeta_(carpeta), fichaElegida_(fichaElegida), dialogos_(dialogos),
      impresion_(impresion)
{
    setObjectName(QStringLiteral("FrmRejAge"));
    setWindowTitle(NombreProducto() + QLatin1Char(' ') + CargarTexto(93));

    grdAge_ = new QTableView;
    grdAge_->setObjectName(QStringLiteral("grdAge"));
    grdAge_->setModel(&modelo_);
    grdAge_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAge_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdAge_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid instead of moving between its cells.
    grdAge_->setTabKeyNavigation(false);
    grdAge_->setWordWrap(false);
    grdAge_->verticalHeader()->setVisible(false);
    // Every row the same height: the grid never measures thousands of rows to lay them out.
    grdAge_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's height plus 6 pixels.
    grdAge_->verticalHeader()->setDefaultSectionSize(grdAge_->fontMetrics().height() + 6);
    grdAge_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdAge_->horizontalHeader()->setHighlightSections(false);
    // Column widths are converted from twips for this widget. The fixed width adds the vertical
    // scrollbar and both frame edges to their sum, so no horizontal scrollbar is needed.
    int ancho = 0;
    for (int c = 0; c < ModeloAgenda::Columnas; ++c) {
        grdAge_->setColumnWidth(c, Twips(kAnchos[c], this));
        ancho += grdAge_->columnWidth(c);
    }
    grdAge_->setFixedSize(ancho + grdAge_->verticalScrollBar()->sizeHint().width() + 2 * grdAge_->frameWidth(),
                          Twips(4800, this));
    connect(grdAge_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // A double click selects the clicked row, then acts as Mostrar ficha.
        ElegirFila(i.row());
        cmdIrA();
    });

    auto *marco = new QGroupBox;
    marco->setObjectName(QStringLiteral("Frame1"));
    cmdIrA_ = new QPushButton(CargarTexto(61));
    cmdIrA_->setObjectName(QStringLiteral("cmdIrA"));
    cmdIrA_->setDefault(true);
    cmdSal_ = new QPushButton(CargarTexto(8));
    cmdSal_->setObjectName(QStringLiteral("cmdSal"));
    // Without auto-default, focusing Cancelar or Print does not take Enter away from Mostrar
    // ficha.
    cmdSal_->setAutoDefault(false);
    cmdImp_ = new QPushButton(CargarTexto(225));
    cmdImp_->setObjectName(QStringLiteral("cmdImp"));
    cmdImp_->setAutoDefault(false);
    auto *lb = new QHBoxLayout(marco);
    lb->addStretch();
    lb->addWidget(cmdIrA_);
    lb->addWidget(cmdSal_);
    lb->addWidget(cmdImp_);
    lb->addStretch();
    connect(cmdIrA_, &QPushButton::clicked, this, &FrmRejAge::cmdIrA);
    // Rejecting leaves `fichaElegida_` as it was on entry.
    connect(cmdSal_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdImp_, &QPushButton::clicked, this, &FrmRejAge::cmdImp);

    auto *l = new QVBoxLayout(this);
    l->addWidget(grdAge_);
    l->addWidget(marco);
    TamanoFijo(this);
}

bool FrmRejAge::Llenar()
{
    int error = 0;
    std::optional<QByteArray> datos;
    {
        RelojDeArena reloj;
        datos = LeerAgenda(carpeta_, &error);
    }
    // A read failure shows only the error description; the list does not open.
    if (!datos) {
        dialogos_.Mensaje(this, DescripcionError(error));
        return false;
    }
    if (FichasEn(*datos) == 0) {
        dialogos_.Mensaje(this, CargarTexto(298));
        return false;
    }
    modelo_.Poner(std::move(*datos));
    ElegirFila(0);
    return true;
}

// The current index moves without touching the selection. Then all nine cells of the row are
// selected, replacing any earlier selection.
void FrmRejAge::ElegirFila(int fila)
{
    // Through the selection itself: the grid's own row selection needs its header laid out.
    QItemSelectionModel *seleccion = grdAge_->selectionModel();
    seleccion->setCurrentIndex(modelo_.index(fila, 0), QItemSelectionModel::NoUpdate);
    seleccion->select(QItemSelection(modelo_.index(fila, 0), modelo_.index(fila, ModeloAgenda::Columnas - 1)),
                      QItemSelectionModel::ClearAndSelect);
}

void FrmRejAge::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The dialog is centred after the base class has shown it. Focus goes to the grid so the arrow
    // keys move between rows.
    ColocarSobreElCentro(this);
    grdAge_->setFocus();
}

void FrmRejAge::cmdIrA()
{
    // ContiguousSelection allows several rows, so the selected cells are reduced to distinct rows.
    // Anything but exactly one row gives text 68 and keeps the list open.
    QSet<int> filas;
    const QModelIndexList elegidas = grdAge_->selectionModel()->selectedIndexes();
    for (const QModelIndex &i : elegidas)
        filas.insert(i.row());
    // Nothing selected: the row of the cursor is the one chosen, as a grid always has one.
    if (filas.isEmpty() && grdAge_->currentIndex().isValid())
        filas.insert(grdAge_->currentIndex().row());
    if (filas.size() != 1) {
        dialogos_.Mensaje(this, CargarTexto(68));
        return;
    }
    // Row 0 is card 1.
    fichaElegida_ = *filas.cbegin() + 1;
    accept();
}

void FrmRejAge::cmdImp()
{
    QString texto;
    {
        // The hourglass covers building the text, which walks every card.
        RelojDeArena reloj;
        texto = modelo_.TextoImpreso();
    }
    impresion_.Imprimir(CargarTexto(457), texto, this);
    activateWindow();
}
