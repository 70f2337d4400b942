/*
 * Builds the study panel: a table model of a data folder's Tests with their last result and
 * weak-question count, and the widget that shows it with one button per command.
 * ModeloPanel::Cargar lists the folder once, pairs the .prg Tests with their .pst question
 * histories and with the results table, and recounts only histories whose file mark or question
 * count changed, seeding its cache from the previous session's summary and writing that summary
 * back after a change. PanelEstudio keeps the chosen Test across reloads, enables buttons from its
 * row, and turns clicks, double-clicks and Enter into Pedido signals that pass the permission
 * check.
 */
#include "panelestudio.h"

#include "atajos.h"
#include "catalogo.h"
#include "historialpreguntas.h"
#include "listadoarchivos.h"
#include "regpregunta.h"
#include "resumenpanel.h"
#include "resultados.h"
#include "rutas.h"
#include "variables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The hit % as a small bar before its number: hits in blue and failures in red, as in the
// run's chart. The bar has its own room, so the number is never drawn over.
class BarraPct : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Three line heights; AjustarColumnas adds the same to the % column.
    static int AnchoBarra(const QStyleOptionViewItem &opcion) { return opcion.fontMetrics.height() * 3; }

    void paint(QPainter *p, const QStyleOptionViewItem &opcion, const QModelIndex &i) const override
    {
        const QVariant v = i.data(Qt::UserRole);
        // Only the % cell of a Test with a result carries a UserRole value; every other cell is
        // drawn as usual.
        if (!v.isValid()) {
            QStyledItemDelegate::paint(p, opcion, i);
            return;
        }
        // The background is drawn without text, then the text is drawn in the room to the right of
        // the bar.
        QStyleOptionViewItem fondo = opcion;
        initStyleOption(&fondo, i);
        fondo.text.clear();
        const QWidget *w = opcion.widget;
        QStyle *estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, p, w);

        const int ancho = AnchoBarra(opcion);
        QStyleOptionViewItem texto = opcion;
        texto.rect.setLeft(opcion.rect.left() + ancho + 8);
        QStyledItemDelegate::paint(p, texto, i);

        // Out-of-range values are clamped. For example, 75 % on a bar 48 pixels wide gives 36
        // pixels of blue and 12 of red.
        const int pct = qBound(0, v.toInt(), 100);
        // A third of the row's height, but at least 4 pixels.
        const int alto = std::max(4, opcion.rect.height() / 3);
        const QRect r(opcion.rect.left() + 6, opcion.rect.center().y() - alto / 2, ancho, alto);
        const int aciertos = r.width() * pct / 100;
        p->save();
        p->fillRect(QRect(r.left(), r.top(), aciertos, r.height()), QColor(Qt::blue));
        p->fillRect(QRect(r.left() + aciertos, r.top(), r.width() - aciertos, r.height()), QColor(Qt::red));
        p->setPen(opcion.palette.color(QPalette::Mid));
        p->setBrush(Qt::NoBrush);
        // Shrunk by one pixel so the outline stays inside the bar's rectangle.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &i) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opcion, i);
        // Room for the bar and its margins beside the usual text size.
        s.rwidth() += AnchoBarra(opcion) + 12;
        return s;
    }
};

// A file's modification time to the nanosecond and its size, straight from stat: a
// QDateTime of it would be turned into local time, which looks at the time zone file for
// every Test. The folder is opened once, so each look-up starts there and not at the root.
class CarpetaMarcas {
public:
    // An empty folder name means the current directory. ruta_ serves only when the folder could
    // not be opened (fd_ below zero).
    explicit CarpetaMarcas(const QString &carpeta)
        : ruta_(UnirRuta(carpeta)),
          fd_(::open(QFile::encodeName(carpeta.isEmpty() ? QStringLiteral(".") : carpeta).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~CarpetaMarcas()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // The object owns the descriptor and closes it in its destructor, so copies are forbidden.
    CarpetaMarcas(const CarpetaMarcas &) = delete;
    CarpetaMarcas &operator=(const CarpetaMarcas &) = delete;

    MarcaArchivoPanel Marca(const QString &nombre) const
    {
        struct stat st {};
        // Names are resolved relative to the open folder; a flag of 0 follows symbolic links.
        const int r = fd_ >= 0 ? ::fstatat(fd_, QFile::encodeName(nombre).constData(), &st, 0)
                               : ::stat(QFile::encodeName(ruta_ + nombre).constData(), &st);
        // A missing or unreadable file gives a mark whose valida is false.
        if (r != 0)
            return {};
        return {qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_size), true};
    }

private:
    QString ruta_;
    int fd_;
};

} // namespace

ModeloPanel::ModeloPanel(QObject *padre) : QAbstractTableModel(padre) {}

void ModeloPanel::Cargar(const QString &carpeta)
{
    // The reset brackets the whole reload; views are told to read filas_ again only at
    // endResetModel.
    beginResetModel();
    filas_.clear();
    // One listing of names gives the Tests, in the chooser's order and under its names, and
    // which of them have a question history; one stat each gives a Test's size and its
    // history's mark.
    const CarpetaMarcas marcas(carpeta);
    const QStringList nombres =
        QDir(carpeta.isEmpty() ? QStringLiteral(".") : carpeta).entryList(QDir::Files, QDir::NoSort);
    QStringList tests;
    tests.reserve(nombres.size());
    QHash<QString, QString> conHistorial; // lower-case name without extension -> file
    conHistorial.reserve(nombres.size());
    for (const QString &nombre : nombres) {
        // A name of four characters or fewer cannot hold a name before its four-character
        // extension.
        if (nombre.size() <= 4)
            continue;
        const QStringView extension = QStringView(nombre).right(4);
        // Extensions match in any case, so "Hist.PRG" is a Test.
        if (extension.compare(QLatin1String(".prg"), Qt::CaseInsensitive) == 0) {
            tests.append(nombre);
        } else if (extension.compare(QLatin1String(".pst"), Qt::CaseInsensitive) == 0) {
            // Of several case variants, the first by name, as the reader falls back on.
            QString &elegido = conHistorial[nombre.left(nombre.size() - 4).toLower()];
            // Case variants share one lower-case key. For "A.pst" and "a.pst", the smaller string,
            // "A.pst", is kept.
            if (elegido.isEmpty() || nombre < elegido)
                elegido = nombre;
        }
    }
    const QList<QStringList> rejilla = LeerRejilla(carpeta);
    QHash<QString, const QStringList *> resultados;
    resultados.reserve(rejilla.size());
    // A later row replaces an earlier one with the same lower-case name.
    for (const QStringList &f : rejilla)
        resultados.insert(f.first().toLower(), &f); // the latest row of a Test wins

    // The counts of the last session, as long as their histories have not changed since.
    if (!resumenLeido_) {
        resumenLeido_ = true;
        const ResumenPanel resumen = LeerResumenPanel(carpeta);
        for (auto r = resumen.cbegin(); r != resumen.cend(); ++r)
            debiles_.insert(r.key(), {{r->segundos, r->nanosegundos, r->bytes, true}, r->preguntas, r->debiles});
    }
    bool cambiado = false;
    QHash<QString, Debiles> debiles;
    debiles.reserve(conHistorial.size());
    const QList<EntradaListado> entradas = EntradasParaElegir(tests, QStringLiteral(".prg"));
    filas_.reserve(entradas.size());
    for (const EntradaListado &e : entradas) {
        FilaPanel f;
        f.mostrado = e.mostrado;
        f.test = e.devuelto;
        const MarcaArchivoPanel prg = marcas.Marca(e.archivo);
        // Questions are the file size divided by the record length; a partial last record is
        // dropped, and the count is capped at 1 << 20.
        f.preguntas = int(qMin<qint64>(prg.bytes / RegPregunta::LongRegistro, 1 << 20));
        // The key is the file name without its last four characters, in lower case, the same key
        // conHistorial uses.
        const QString clave = e.archivo.left(e.archivo.size() - 4).toLower();
        if (const auto r = resultados.constFind(e.devuelto.toLower()); r != resultados.constEnd()) {
            const QStringList &c = **r;
            f.conResultado = true;
            // Fields 1 to 4, 6 and 7 of the results row are read; field 5 is not.
            f.contestadas = NumeroDeCampo(c[1]);
            f.aciertos = NumeroDeCampo(c[2]);
            f.pctAciertos = NumeroDeCampo(c[3]);
            f.fallos = NumeroDeCampo(c[4]);
            f.fecha = c[6];
            f.hora = c[7];
        }
        if (const auto pst = conHistorial.constFind(clave); pst != conHistorial.constEnd()) {
            // The reader takes the history spelt as the Test first.
            Debiles d{marcas.Marca(NombreHistorialPreguntas(e.archivo)), f.preguntas, 0};
            if (!d.marca.valida)
                d.marca = marcas.Marca(*pst);
            const auto antes = debiles_.constFind(clave);
            // The stored count is reused only when the file's time and size and the Test's
            // question count all match; otherwise the history is read and counted, and the summary
            // must be written again.
            if (antes != debiles_.constEnd() && d.marca.valida && antes->marca == d.marca &&
                antes->preguntas == d.preguntas) {
                d.debiles = antes->debiles;
            } else {
                d.debiles = ContarDebiles(LeerHistorialPreguntas(carpeta, e.archivo, f.preguntas));
                cambiado = true;
            }
            f.debiles = d.debiles;
            debiles.insert(clave, d);
        }
        filas_.append(std::move(f));
    }
    // A history that vanished makes the new set smaller, which is also a change.
    cambiado = cambiado || debiles.size() != debiles_.size();
    // Entries for Tests no longer listed are dropped here.
    debiles_ = std::move(debiles);
    endResetModel();
    if (cambiado) {
        ResumenPanel resumen;
        resumen.reserve(debiles_.size());
        for (auto d = debiles_.cbegin(); d != debiles_.cend(); ++d) {
            // Histories without a valid mark are left out of the summary, so the next session
            // reads them again.
            if (d->marca.valida)
                resumen.insert(d.key(), {d->marca.segundos, d->marca.nanosegundos, d->marca.bytes, d->preguntas,
                                         d->debiles});
        }
        EscribirResumenPanel(carpeta, resumen);
    }
}

int ModeloPanel::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(filas_.size());
}

int ModeloPanel::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : NumColumnas;
}

QVariant ModeloPanel::data(const QModelIndex &indice, int rol) const
{
    // An index past the rows gives an empty value.
    if (!indice.isValid() || indice.row() >= filas_.size())
        return {};
    const FilaPanel &f = filas_[indice.row()];
    if (rol == Qt::TextAlignmentRole && indice.column() != ColTest)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // This value makes BarraPct draw the bar; a Test without a result gets none.
    if (rol == Qt::UserRole && indice.column() == ColPct && f.conResultado)
        return f.pctAciertos;
    // A long name is cut to the column on a small screen; the whole of it on hover.
    if (rol == Qt::ToolTipRole && indice.column() == ColTest)
        return f.mostrado;
    // Any role not handled above gives an empty value.
    if (rol != Qt::DisplayRole && rol != Qt::AccessibleTextRole)
        return {};
    // A dash stands for a value the Test does not have yet.
    const QString nada = QStringLiteral("—");
    switch (indice.column()) {
    case ColTest:
        return f.mostrado;
    case ColPreguntas:
        return f.preguntas;
    case ColFecha:
        return f.conResultado ? f.fecha + QLatin1Char(' ') + f.hora : nada;
    case ColAciertos:
        return f.conResultado ? QVariant(f.aciertos) : QVariant(nada);
    case ColFallos:
        return f.conResultado ? QVariant(f.fallos) : QVariant(nada);
    case ColPct:
        return f.conResultado ? QString::number(f.pctAciertos) + QStringLiteral(" %") : nada;
    case ColDebiles:
        return f.debiles;
    default:
        return {};
    }
}

QVariant ModeloPanel::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (o != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    switch (seccion) {
    case ColTest:
        // The colon of the shared text is removed for the heading.
        return CargarTexto(82).remove(QLatin1Char(':'));
    case ColPreguntas:
        return CargarTexto(TextoPreguntasDelTest);
    case ColFecha:
        return CargarTexto(TextoUltimoResultado);
    case ColAciertos:
        return CargarTexto(53);
    case ColFallos:
        return CargarTexto(54);
    case ColPct:
        return QStringLiteral("%");
    case ColDebiles:
        return CargarTexto(TextoDebiles);
    default:
        return {};
    }
}

PanelEstudio::PanelEstudio(const Variables &v, QWidget *padre) : QWidget(padre), v_(v)
{
    setObjectName(QStringLiteral("PanelEstudio"));
    modelo_ = new ModeloPanel(this);
    LblPanel_ = new QLabel(CargarTexto(TextoPanelEstudio), this);
    LblPanel_->setObjectName(QStringLiteral("LblPanel"));
    QFont negrita = LblPanel_->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    LblPanel_->setFont(negrita);

    GrdPanel_ = new QTableView(this);
    GrdPanel_->setObjectName(QStringLiteral("GrdPanel"));
    GrdPanel_->setModel(modelo_);
    GrdPanel_->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdPanel_->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdPanel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdPanel_->setTabKeyNavigation(false);
    GrdPanel_->setAlternatingRowColors(true);
    GrdPanel_->verticalHeader()->hide();
    // Widths from the letter, not from measuring every row: 300 Tests refresh at once.
    GrdPanel_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GrdPanel_->horizontalHeader()->setSectionResizeMode(ModeloPanel::ColTest, QHeaderView::Stretch);
    GrdPanel_->setItemDelegateForColumn(ModeloPanel::ColPct, new BarraPct(GrdPanel_));
    // The table's key presses pass through eventFilter.
    GrdPanel_->installEventFilter(this);
    LblPanel_->setBuddy(GrdPanel_);
    connect(GrdPanel_, &QTableView::doubleClicked, this,
            [this] { Pedir(SoloExamen() ? Orden::Examen : Orden::Practicar); });

    // Button i sends Orden i, so this list keeps the order of the Orden enum.
    static const std::array<std::pair<const char *, int>, 7> kBotones{{
        {"CmdPanelPracticar", TextoPanelPracticar},
        {"CmdPanelContinuar", TextoPanelContinuar},
        {"CmdPanelRepasar", TextoPanelRepasar},
        {"CmdPanelDebiles", TextoPanelDebiles},
        {"CmdPanelEditar", TextoPanelEditar},
        {"CmdPanelEstadistica", TextoPanelEstadistica},
        {"CmdPanelExamen", TextoPanelExamen},
    }};
    auto *fila = new QHBoxLayout;
    for (size_t i = 0; i < kBotones.size(); ++i) {
        auto *b = new QPushButton(CargarTexto(kBotones[i].second), this);
        b->setObjectName(QString::fromLatin1(kBotones[i].first));
        // A focused button does not become the default; Enter in the table is handled by
        // eventFilter.
        b->setAutoDefault(false);
        const auto orden = static_cast<Orden>(i);
        connect(b, &QPushButton::clicked, this, [this, orden] { Pedir(orden); });
        botones_[i] = b;
        fila->addWidget(b);
    }
    fila->addStretch();
    AplicarTeclado();

    // Student mode: what the student may do, said where the commands would be.
    LblAlumno_ = new QLabel(CargarTexto(TextoPanelSoloExamen), this);
    LblAlumno_->setObjectName(QStringLiteral("LblAlumno"));
    LblAlumno_->setWordWrap(true);
    LblAlumno_->hide();

    auto *caja = new QVBoxLayout(this);
    caja->addWidget(LblPanel_);
    caja->addWidget(GrdPanel_, 1);
    caja->addWidget(LblAlumno_);
    caja->addLayout(fila);
    setTabOrder(GrdPanel_, botones_.front());
    connect(GrdPanel_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ActualizarBotones(); });
    // Resizes of the parent reach eventFilter, which places the panel again.
    if (padre)
        padre->installEventFilter(this);
    AjustarColumnas();
    Ajustar();
}

void PanelEstudio::AjustarColumnas()
{
    const QFontMetrics texto(GrdPanel_->font());
    const QFontMetrics cabecera(GrdPanel_->horizontalHeader()->font());
    const auto ancho = [&](int columna, const QString &muestra) {
        const QString titulo = modelo_->headerData(columna, Qt::Horizontal).toString();
        // The wider of a sample value in the table's font and the heading in the header's font,
        // plus 24 pixels.
        return std::max(texto.horizontalAdvance(muestra), cabecera.horizontalAdvance(titulo)) + 24;
    };
    GrdPanel_->setColumnWidth(ModeloPanel::ColPreguntas, ancho(ModeloPanel::ColPreguntas, QStringLiteral("9999")));
    GrdPanel_->setColumnWidth(ModeloPanel::ColFecha, ancho(ModeloPanel::ColFecha, QStringLiteral("00/00/0000 00:00")));
    GrdPanel_->setColumnWidth(ModeloPanel::ColAciertos, ancho(ModeloPanel::ColAciertos, QStringLiteral("9999")));
    GrdPanel_->setColumnWidth(ModeloPanel::ColFallos, ancho(ModeloPanel::ColFallos, QStringLiteral("9999")));
    // The bar's three line heights and 12 pixels are added, as in BarraPct::sizeHint.
    GrdPanel_->setColumnWidth(ModeloPanel::ColPct, ancho(ModeloPanel::ColPct, QStringLiteral("100 %")) + texto.height() * 3 + 12);
    GrdPanel_->setColumnWidth(ModeloPanel::ColDebiles, ancho(ModeloPanel::ColDebiles, QStringLiteral("9999")));
}

void PanelEstudio::Actualizar()
{
    leido_ = true;
    // The chosen Test is read before the reload, since the model reset loses the current index.
    const QString elegido = TestElegido();
    modelo_->Cargar(v_.CarpetaDatos);
    Elegir(elegido);
    // When that Test is gone, the first row is chosen.
    if (!GrdPanel_->currentIndex().isValid() && modelo_->rowCount() > 0)
        GrdPanel_->selectRow(0);
    const bool soloExamen = SoloExamen();
    for (size_t i = 0; i < botones_.size(); ++i) {
        const auto orden = static_cast<Orden>(i);
        // The exam button is shown only in student mode; every other button is shown when its
        // command is allowed.
        botones_[i]->setVisible(orden == Orden::Examen ? soloExamen : Permitido(orden));
    }
    LblAlumno_->setVisible(soloExamen);
    ActualizarBotones();
}

bool PanelEstudio::SoloExamen() const
{
    // False until a permission callback is set, since everything is allowed then.
    return permitido_ && !Permitido(Orden::Practicar) && Permitido(Orden::Examen);
}

void PanelEstudio::AplicarLetra(const QFont &letra, const QColor &texto)
{
    QFont f = letra;
    f.setUnderline(false);
    f.setStrikeOut(false);
    GrdPanel_->setFont(f);
    GrdPanel_->horizontalHeader()->setFont(f);
    // Rows are one line of the new font plus 8 pixels, and the column widths follow the font.
    GrdPanel_->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 8);
    AjustarColumnas();
    Ajustar();
    QPalette p = GrdPanel_->palette();
    p.setColor(QPalette::Text, texto);
    GrdPanel_->setPalette(p);
    QFont titulo = f;
    titulo.setBold(true);
    titulo.setItalic(false);
    titulo.setPointSizeF(f.pointSizeF() * 1.2);
    LblPanel_->setFont(titulo);
    for (QPushButton *b : botones_) {
        QFont fb = b->font();
        // Buttons take only the family and size, keeping their other font settings.
        fb.setFamily(f.family());
        fb.setPointSizeF(f.pointSizeF());
        b->setFont(fb);
    }
}

QString PanelEstudio::TestElegido() const
{
    const QModelIndex i = GrdPanel_->currentIndex();
    // An index past the rows gives an empty name.
    if (!i.isValid() || i.row() >= modelo_->Filas().size())
        return QString();
    return modelo_->Filas()[i.row()].test;
}

void PanelEstudio::Elegir(const QString &test)
{
    const QList<FilaPanel> &filas = modelo_->Filas();
    for (qsizetype i = 0; i < filas.size(); ++i) {
        // Names match in any case; when none matches, the selection is left as it is.
        if (filas[i].test.compare(test, Qt::CaseInsensitive) == 0) {
            GrdPanel_->selectRow(int(i));
            return;
        }
    }
}

void PanelEstudio::ActualizarBotones()
{
    const QModelIndex i = GrdPanel_->currentIndex();
    const bool hay = i.isValid();
    const FilaPanel *f = hay ? &modelo_->Filas()[i.row()] : nullptr;
    for (QPushButton *b : botones_)
        b->setEnabled(hay);
    // The exam draws from the Tests of its configuration, whatever the list shows.
    botones_[size_t(Orden::Examen)]->setEnabled(true);
    if (!f)
        return;
    // Practice needs questions, review needs failures in the last result, and the weak-question
    // command needs a weak count.
    botones_[size_t(Orden::Practicar)]->setEnabled(f->preguntas > 0);
    botones_[size_t(Orden::Continuar)]->setEnabled(f->preguntas > 0);
    botones_[size_t(Orden::Repasar)]->setEnabled(f->conResultado && f->fallos > 0);
    botones_[size_t(Orden::Debiles)]->setEnabled(f->debiles > 0);
}

bool PanelEstudio::Permitido(Orden orden) const
{
    // With no callback set, every command is allowed.
    return !permitido_ || permitido_(orden);
}

void PanelEstudio::Pedir(Orden orden)
{
    if (orden == Orden::Examen) {
        if (SoloExamen())
            emit Pedido(orden, QString());
        return;
    }
    const QString test = TestElegido();
    // The button's enabled state is checked too, so Enter or a double-click on a Test with no
    // questions sends nothing.
    if (test.isEmpty() || !Permitido(orden) || !botones_[size_t(orden)]->isEnabled())
        return;
    emit Pedido(orden, test);
}

void PanelEstudio::Ajustar()
{
    if (QWidget *p = parentWidget()) {
        // A margin of one fortieth of the parent's width, at least 8 pixels. For example, a width
        // of 1600 gives 40.
        const int margen = qMax(8, p->width() / 40);
        QRect r = p->rect().adjusted(margen, margen, -margen, -margen);
        // On a wide screen a row stretched edge to edge is hard to follow from name to result:
        // the panel keeps a readable width and stays in the middle.
        const int maximo = GrdPanel_->fontMetrics().averageCharWidth() * 160;
        // For example, with an average character of 7 pixels the limit is 1120; a rectangle 1520
        // wide moves its left edge by 200 and becomes 1120 wide.
        if (r.width() > maximo) {
            r.setLeft(r.left() + (r.width() - maximo) / 2);
            r.setWidth(maximo);
        }
        setGeometry(r);
    }
}

bool PanelEstudio::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        Ajustar();
    if (o == GrdPanel_ && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Enter without modifiers is consumed, so the table's default handling of it does not run.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            Pedir(SoloExamen() ? Orden::Examen : Orden::Practicar);
            return true;
        }
        // A table's Home and End go along the row; in a list of Tests they go to the first
        // and the last, as in any list.
        const int filas = modelo_->rowCount();
        if ((k->key() == Qt::Key_Home || k->key() == Qt::Key_End) && k->modifiers() == Qt::NoModifier &&
            filas > 0) {
            // Column 0 of the first or last row becomes current.
            GrdPanel_->setCurrentIndex(modelo_->index(k->key() == Qt::Key_Home ? 0 : filas - 1, 0));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void PanelEstudio::AplicarTeclado()
{
    // The exam button's text gets the readable key bound to "menexa" in the chosen key set.
    const Teclado t = v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma;
    botones_[size_t(Orden::Examen)]->setText(
        CargarTexto(TextoPanelExamen).arg(TeclaLegible(TeclaDe(QStringLiteral("menexa"), t))));
}
