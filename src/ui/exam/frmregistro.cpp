/*
 * Shows the register of past exams as a table that can be filtered and sorted, then printed or
 * exported. Mostrar reads the register while a RelojDeArena lives and refuses to open on a damaged
 * or unreadable file; a missing file opens like a good one. ModeloRegistro owns the rows and gives
 * each cell its text, a sort key under PapelOrden and an alignment. FiltroRegistro keeps rows by a
 * student substring and a date range, fed by FrmRegistro's filter boxes through Filtrar. Printing
 * and CSV export both take only the rows the filter keeps, in the order the view shows them.
 * MotivoRegistro builds the message for a register that could not be written.
 */
#include "frmregistro.h"

#include "botones.h"
#include "camposexamen.h"
#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "guardado.h"
#include "impresionlineas.h"
#include "relojdearena.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order must match the ';'-separated headers of TextoColumnasRegistro; NumColumnas counts the
// fourteen columns.
enum Columna {
    ColFecha,
    ColHora,
    ColAlumno,
    ColModelo,
    ColTests,
    ColPreguntas,
    ColAciertos,
    ColFallos,
    ColBlancos,
    ColPuntos,
    ColNota,
    ColCalificacion,
    ColTiempo,
    ColAnuladas,
    NumColumnas
};

// The value is kept in hundredths and shown with ',' as the separator.
QString Centesimas(long long c)
{
    return QString::fromLatin1(TextoCentesimas(c, ','));
}

// For example, 125 seconds gives "2:05"; minutes are not wrapped into hours, so 3725 gives
// "62:05".
QString Duracion(int segundos)
{
    return QStringLiteral("%1:%2").arg(segundos / 60).arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

// For example {3, 7} gives "3, 7"; an empty list gives an empty string.
QString Numeros(const std::vector<int> &l)
{
    QStringList t;
    for (const int n : l)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

QString Texto(const FilaRegistro &f, int columna)
{
    switch (columna) {
    case ColFecha:
        return f.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    case ColHora:
        return f.hora.toString(QStringLiteral("HH:mm"));
    case ColAlumno:
        return f.alumno;
    case ColModelo:
        return f.modelo;
    case ColTests:
        return f.tests.join(QStringLiteral(", "));
    case ColPreguntas:
        return QString::number(f.preguntas);
    case ColAciertos:
        return QString::number(f.aciertos);
    case ColFallos:
        return QString::number(f.fallos);
    case ColBlancos:
        return QString::number(f.blancos);
    case ColPuntos:
        return Centesimas(f.puntos);
    case ColNota:
        return f.nota ? Centesimas(*f.nota) : QString();
    case ColCalificacion:
        return f.calificacion;
    case ColTiempo:
        return Duracion(f.segundos);
    case ColAnuladas:
        return Numeros(f.anuladas);
    default:
        return {};
    }
}

// Number columns sort by their numbers, so 10 comes after 9; the rest sort by lowercased text,
// which ignores case.
QVariant Orden(const FilaRegistro &f, int columna)
{
    switch (columna) {
    // A plain number: a table of thousands of exams is sorted by it at every opening.
    case ColFecha:
    case ColHora:
        // Date and time share one key, seconds counted from the Julian day, so either column
        // orders by the full moment: day D at 10:30 gives D*86400 + 37800.
        return f.fecha.toJulianDay() * 86400 + f.hora.msecsSinceStartOfDay() / 1000;
    case ColPreguntas:
        return f.preguntas;
    case ColAciertos:
        return f.aciertos;
    case ColFallos:
        return f.fallos;
    case ColBlancos:
        return f.blancos;
    case ColPuntos:
        return f.puntos;
    case ColNota:
        // An exam with no nota gets -1, so in ascending order it comes before any nota of 0 or
        // more.
        return f.nota ? *f.nota : -1;
    case ColTiempo:
        return f.segundos;
    case ColAnuladas:
        // Cancelled questions sort by how many there are.
        return int(f.anuladas.size());
    default:
        return Texto(f, columna).toLower();
    }
}

} // namespace

// Damage is checked first and reported with the file and line, then an error code with the file;
// otherwise only the path is returned.
QString MotivoRegistro(const FalloRegistro &f, const QString &carpeta)
{
    const QString archivo = QDir::toNativeSeparators(QDir(carpeta).filePath(NombreArchivoRegistro()));
    if (f.dano != DanoArchivo::Ninguno)
        return CargarTexto(TextoRegistroDanadoNoSeEscribe).arg(archivo).arg(f.linea);
    if (f.error)
        return DescripcionError(f.error) + QStringLiteral(" (") + archivo + QLatin1Char(')');
    return archivo;
}

ModeloRegistro::ModeloRegistro(std::vector<FilaRegistro> filas, QObject *padre)
    : QAbstractTableModel(padre), filas_(std::move(filas)),
      columnas_(CargarTexto(TextoColumnasRegistro).split(QLatin1Char(';')))
{
}

int ModeloRegistro::rowCount(const QModelIndex &padre) const
{
    // Flat table: a valid parent has no children.
    return padre.isValid() ? 0 : int(filas_.size());
}

int ModeloRegistro::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : NumColumnas;
}

QVariant ModeloRegistro::data(const QModelIndex &i, int papel) const
{
    // Also guards against an index past the last row.
    if (!i.isValid() || size_t(i.row()) >= filas_.size())
        return {};
    const FilaRegistro &f = filas_[size_t(i.row())];
    switch (papel) {
    case Qt::DisplayRole:
        return Texto(f, i.column());
    case Qt::ToolTipRole:
        // Only the student and Tests cells carry their text as a tooltip.
        return i.column() == ColTests || i.column() == ColAlumno ? QVariant(Texto(f, i.column()))
                                                                 : QVariant();
    case PapelOrden:
        return Orden(f, i.column());
    case Qt::TextAlignmentRole:
        // Numeric columns from Preguntas to Tiempo are right-aligned; Calificacion lies in that
        // span but keeps the default alignment, as does Anuladas.
        return i.column() >= ColPreguntas && i.column() <= ColTiempo && i.column() != ColCalificacion
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant ModeloRegistro::headerData(int seccion, Qt::Orientation o, int papel) const
{
    if (o == Qt::Horizontal && papel == Qt::DisplayRole)
        return columnas_.value(seccion);
    return QAbstractTableModel::headerData(seccion, o, papel);
}

void FiltroRegistro::Poner(const QString &alumno, const QDate &desde, const QDate &hasta)
{
    // Trimmed, so stray spaces typed around a name do not hide every row.
    alumno_ = alumno.trimmed();
    desde_ = desde;
    hasta_ = hasta;
    // Makes the proxy run filterAcceptsRow again on every row.
    invalidateFilter();
}

bool FiltroRegistro::filterAcceptsRow(int fila, const QModelIndex &) const
{
    // The cast relies on the source model being the ModeloRegistro set in FrmRegistro's
    // constructor; the row number is a source row.
    const FilaRegistro &f = static_cast<const ModeloRegistro *>(sourceModel())->Fila(fila);
    if (!alumno_.isEmpty() && !f.alumno.contains(alumno_, Qt::CaseInsensitive))
        return false;
    // An invalid date means no bound; both bounds are inclusive, so the same day in both keeps
    // that day's exams.
    return (!desde_.isValid() || f.fecha >= desde_) && (!hasta_.isValid() || f.fecha <= hasta_);
}

void FrmRegistro::Mostrar(Dialogos &dialogos, const QString &carpeta, int blancosImpresion, QWidget *padre)
{
    LecturaRegistro l;
    {
        // The RelojDeArena's scope ends before any message is shown.
        RelojDeArena reloj;
        l = LeerRegistro(carpeta);
    }
    switch (l.estado) {
    case EstadoArchivoExamen::Danado:
        dialogos.Mensaje(padre,
                         CargarTexto(TextoRegistroDanado)
                             .arg(QDir::toNativeSeparators(QDir(carpeta).filePath(NombreArchivoRegistro())))
                             .arg(l.lineaDanada),
                         Dialogos::Icono::Exclamacion);
        return;
    case EstadoArchivoExamen::Ilegible:
        dialogos.Mensaje(padre, DescripcionError(l.error) + QLatin1Char('\r') + NombreArchivoRegistro(),
                         Dialogos::Icono::Exclamacion);
        return;
    // A missing register opens the dialog just like one read without trouble.
    case EstadoArchivoExamen::Falta:
    case EstadoArchivoExamen::Bien:
        break;
    }
    FrmRegistro dlg(dialogos, std::move(l.filas), blancosImpresion, padre);
    dialogos.Ejecutar(&dlg);
}

FrmRegistro::FrmRegistro(Dialogos &dialogos, std::vector<FilaRegistro> filas, int blancosImpresion,
                         QWidget *padre)
    : QDialog(padre), dialogos_(dialogos), blancos_(blancosImpresion)
{
    setObjectName(QStringLiteral("FrmRegExa"));
    setWindowTitle(CargarTexto(TextoRegistroExamenes));
    // The earliest and latest exam dates seed the date boxes, so the first view covers the whole
    // register; with no rows both become today.
    QDate primera, ultima;
    for (const FilaRegistro &f : filas) {
        if (!primera.isValid() || f.fecha < primera)
            primera = f.fecha;
        if (!ultima.isValid() || f.fecha > ultima)
            ultima = f.fecha;
    }
    const QDate hoy = QDate::currentDate();
    modelo_ = new ModeloRegistro(std::move(filas), this);
    filtro_ = new FiltroRegistro(this);
    filtro_->setSourceModel(modelo_);
    // Sorting uses the keys from Orden, not the displayed text.
    filtro_->setSortRole(ModeloRegistro::PapelOrden);

    alumno_ = new QLineEdit;
    alumno_->setObjectName(QStringLiteral("TxtAlumno"));
    alumno_->setClearButtonEnabled(true);
    auto fecha = [](const char *nombre, const QDate &d) {
        auto *e = new QDateEdit(d);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return e;
    };
    desde_ = fecha("FecDesde", primera.isValid() ? primera : hoy);
    hasta_ = fecha("FecHasta", ultima.isValid() ? ultima : hoy);
    auto *filtros = new QHBoxLayout;
    auto etiqueta = [&](int texto, QWidget *para) {
        auto *l = new QLabel(CargarTexto(texto));
        l->setBuddy(para);
        filtros->addWidget(l);
        filtros->addWidget(para);
    };
    etiqueta(TextoFiltroAlumno, alumno_);
    etiqueta(TextoFiltroDesde, desde_);
    etiqueta(TextoFiltroHasta, hasta_);
    // Stretch index 1 is the student box, the first widget after its label, so it takes the spare
    // width.
    filtros->setStretch(1, 1);

    tabla_ = new QTableView;
    tabla_->setObjectName(QStringLiteral("TblRegistro"));
    // The filter holds the date range before the table is given the model and measures its
    // columns.
    filtro_->Poner(QString(), desde_->date(), hasta_->date());
    tabla_->setModel(filtro_);
    tabla_->setSortingEnabled(true);
    // Newest first on opening; the date key includes the time.
    tabla_->sortByColumn(ColFecha, Qt::DescendingOrder);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setAlternatingRowColors(true);
    tabla_->verticalHeader()->hide();
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabla_->horizontalHeader()->setStretchLastSection(true);
    // Measured on the first rows only: every row of a long register would take seconds.
    tabla_->horizontalHeader()->setResizeContentsPrecision(100);
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla_->resizeColumnsToContents();
    // An exam drawn from many Tests would push every figure out of sight; the whole list is
    // in the column's tooltip.
    for (const int c : {ColAlumno, ColModelo, ColTests})
        tabla_->setColumnWidth(c, std::min(tabla_->columnWidth(c), 240));

    cuenta_ = new QLabel;
    cuenta_->setObjectName(QStringLiteral("LblCuenta"));
    auto *botones = new QDialogButtonBox;
    auto *imprimir = AnadirBoton(botones, 225, QDialogButtonBox::ActionRole, "CmdImp");
    auto *exportar = AnadirBoton(botones, TextoExportarCsv, QDialogButtonBox::ActionRole, "CmdExp");
    auto *cerrar = AnadirBoton(botones, TextoCerrar, QDialogButtonBox::RejectRole, "CmdCer");
    // No button is auto-default, so Enter typed in a filter box does not press Print, Export or
    // Close.
    for (QPushButton *b : {imprimir, exportar, cerrar})
        b->setAutoDefault(false);
    connect(imprimir, &QPushButton::clicked, this, &FrmRegistro::Imprimir);
    connect(exportar, &QPushButton::clicked, this, &FrmRegistro::Exportar);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(cuenta_, 1);
    abajo->addWidget(botones);

    auto *l = new QVBoxLayout(this);
    l->addLayout(filtros);
    // This label appears only when the register has no rows at all, not when the filter hides them
    // all.
    if (modelo_->rowCount() == 0) {
        auto *vacio = new QLabel(CargarTexto(TextoRegistroVacio));
        vacio->setObjectName(QStringLiteral("LblVacio"));
        l->addWidget(vacio);
    }
    l->addWidget(tabla_, 1);
    l->addLayout(abajo);
    resize(980, 560);

    connect(alumno_, &QLineEdit::textChanged, this, &FrmRegistro::Filtrar);
    connect(desde_, &QDateEdit::dateChanged, this, &FrmRegistro::Filtrar);
    connect(hasta_, &QDateEdit::dateChanged, this, &FrmRegistro::Filtrar);
    // Fills the count label before the dialog is first shown.
    Filtrar();
    alumno_->setFocus();
}

void FrmRegistro::Filtrar()
{
    filtro_->Poner(alumno_->text(), desde_->date(), hasta_->date());
    cuenta_->setText(Cuenta());
}

QString FrmRegistro::Cuenta() const
{
    // Rows the filter keeps, then all rows, for example 12 of 340.
    return CargarTexto(TextoExamenesMostrados).arg(filtro_->rowCount()).arg(modelo_->rowCount());
}

// Copies the rows the filter keeps, in the order the view currently sorts them.
std::vector<FilaRegistro> FrmRegistro::Mostradas() const
{
    std::vector<FilaRegistro> r;
    r.reserve(size_t(filtro_->rowCount()));
    for (int i = 0; i < filtro_->rowCount(); ++i)
        r.push_back(modelo_->Fila(filtro_->mapToSource(filtro_->index(i, 0)).row()));
    return r;
}

QStringList FrmRegistro::LineasImpresion() const
{
    // One block per exam: what identifies it, then its figures; a printed page has no columns
    // wide enough for the fourteen of the table.
    const QStringList nombres = CargarTexto(TextoColumnasRegistro).split(QLatin1Char(';'));
    // A heading with the count, then a blank line.
    QStringList l{CargarTexto(TextoRegistroExamenes) + QStringLiteral(" — ") + Cuenta(), QString()};
    for (const FilaRegistro &f : Mostradas()) {
        // The head line starts with date and time, then adds the student and model only when they
        // are not empty.
        QStringList cabeza{Texto(f, ColFecha) + QLatin1Char(' ') + Texto(f, ColHora)};
        for (const int c : {ColAlumno, ColModelo})
            if (!Texto(f, c).isEmpty())
                cabeza << Texto(f, c);
        // A long list of Tests would bury the figures: its first three and how many more.
        constexpr qsizetype kTestsImpresos = 3;
        // For example, five Tests A to E print as "A, B, C (+2)".
        cabeza << (f.tests.size() <= kTestsImpresos
                       ? Texto(f, ColTests)
                       : f.tests.first(kTestsImpresos).join(QStringLiteral(", ")) +
                             QStringLiteral(" (+%1)").arg(f.tests.size() - kTestsImpresos));
        l << cabeza.join(QStringLiteral(" · "));
        QStringList cifras;
        // Empty values, such as a missing nota, are left out; each figure is labelled with its
        // column header.
        for (const int c : {ColPreguntas, ColAciertos, ColFallos, ColBlancos, ColPuntos, ColNota,
                            ColCalificacion, ColTiempo, ColAnuladas})
            if (!Texto(f, c).isEmpty())
                cifras << nombres.value(c) + QStringLiteral(": ") + Texto(f, c);
        // An indented line of figures, then a blank line between exams.
        l << QStringLiteral("    ") + cifras.join(QStringLiteral(", ")) << QString();
    }
    return l;
}

void FrmRegistro::Imprimir()
{
    ImpresionLineas trabajo(dialogos_);
    // The lines are joined with '\n'; the register title is passed twice, along with the blank
    // count given to Mostrar.
    trabajo.Imprimir(LineasImpresion().join(QLatin1Char('\n')), CargarTexto(TextoRegistroExamenes),
                     CargarTexto(TextoRegistroExamenes), blancos_, this);
}

void FrmRegistro::Exportar()
{
    const auto ruta = dialogos_.ElegirArchivo(
        this, TituloDeOrden(TextoExportarCsv), CargarTexto(TextoFiltroCsv),
        QDir(CarpetaDocumentos()).filePath(CargarTexto(TextoRegistroExamenes) + QStringLiteral(".csv")),
        Dialogos::ModoArchivo::Guardar);
    // A cancelled choice or an empty path does nothing.
    if (!ruta || ruta->isEmpty())
        return;
    // The export takes the rows now shown, so filter and sort apply; their count goes into the
    // closing message.
    const std::vector<FilaRegistro> filas = Mostradas();
    int error = 0;
    {
        RelojDeArena reloj;
        error = GuardarArchivo(*ruta, CsvRegistro(filas));
    }
    // GuardarArchivo gives a nonzero code on failure; it is checked after the RelojDeArena's scope
    // has ended.
    if (error) {
        dialogos_.Mensaje(this,
                          DescripcionError(error) + QLatin1Char('\r') + CargarTexto(94) +
                              QStringLiteral("  ") + *ruta,
                          Dialogos::Icono::Exclamacion);
        return;
    }
    dialogos_.Mensaje(
        this, CargarTexto(TextoRegistroExportado).arg(filas.size()).arg(QDir::toNativeSeparators(*ruta)));
}
