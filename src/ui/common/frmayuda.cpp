/*
 * Shows one HTML help file in a window of its own. LeerTemasAyuda splits the text into topics from
 * its anchored h2 headings; FrmAyuda fills a contents list and a searchable key index from them,
 * while a browser shows the whole text scrolled to the chosen topic. The lists, the search box and
 * links inside the text all lead to MostrarTema with a topic's context number. Cargar must run
 * before the lists hold anything, and a reload goes back to the topic last shown.
 */
#include "frmayuda.h"

#include "catalogo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

QList<TemaAyuda> LeerTemasAyuda(const QString &html)
{
    // A topic is a heading of the form <h2><a name="ctxN"></a>Title</h2>, optionally followed by a
    // comment "<!-- claves: a; b -->". Example: ctx12, title "<b>Notas</b>", "claves: diario; día"
    // gives context 12, title "Notas" and keys "diario" and "día". The non-greedy captures keep
    // one match from running into the next heading.
    static const QRegularExpression re(
        QString::fromLatin1(R"re(<h2><a name="ctx(\d+)"></a>(.*?)</h2>\s*(?:<!--\s*claves:(.*?)-->)?)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression etiquetas(QStringLiteral("<[^>]*>"));
    QList<TemaAyuda> temas;
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        TemaAyuda t;
        t.contexto = m.captured(1).toInt();
        t.titulo = m.captured(2).remove(etiquetas).trimmed();
        // Empty and blank pieces between semicolons are dropped; with no comment the capture is
        // empty and the topic has no keys.
        for (const QString &c : m.captured(3).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!c.trimmed().isEmpty())
                t.claves.append(c.trimmed());
        }
        temas.append(t);
    }
    return temas;
}

FrmAyuda::FrmAyuda(QWidget *padre) : QWidget(padre, Qt::Window)
{
    setObjectName(QStringLiteral("FrmAyuda"));
    setWindowTitle(CargarTexto(99) + QStringLiteral(" - ") + NombreProducto());
    resize(900, 620);

    pestanas_ = new QTabWidget;
    lstContenido_ = new QListWidget;
    lstContenido_->setObjectName(QStringLiteral("lstContenido"));
    pestanas_->addTab(lstContenido_, QStringLiteral("Contenido"));

    auto *busqueda = new QWidget;
    auto *lb = new QVBoxLayout(busqueda);
    auto *lbl = new QLabel(QStringLiteral("&Escriba la palabra que busca:"));
    txtClave_ = new QLineEdit;
    txtClave_->setObjectName(QStringLiteral("txtClave"));
    lbl->setBuddy(txtClave_);
    lstClaves_ = new QListWidget;
    lstClaves_->setObjectName(QStringLiteral("lstClaves"));
    lb->addWidget(lbl);
    lb->addWidget(txtClave_);
    lb->addWidget(lstClaves_);
    pestanas_->addTab(busqueda, QStringLiteral("Índice"));

    visor_ = new QTextBrowser;
    visor_->setObjectName(QStringLiteral("visor"));
    // Links are handled by the anchorClicked handler below instead of being followed, so the
    // browser stays on the loaded text.
    visor_->setOpenLinks(false);

    auto *div = new QSplitter;
    div->addWidget(pestanas_);
    div->addWidget(visor_);
    div->setStretchFactor(1, 3);
    auto *l = new QHBoxLayout(this);
    l->addWidget(div);

    auto abrir = [this](QListWidgetItem *it) {
        if (it)
            MostrarTema(it->data(Qt::UserRole).toInt());
    };
    // Both activation (Enter or double click) and a single click open the topic.
    connect(lstContenido_, &QListWidget::itemActivated, this, abrir);
    connect(lstContenido_, &QListWidget::itemClicked, this, abrir);
    connect(lstClaves_, &QListWidget::itemActivated, this, abrir);
    connect(lstClaves_, &QListWidget::itemClicked, this, abrir);
    connect(txtClave_, &QLineEdit::textChanged, this, &FrmAyuda::FiltrarClaves);
    connect(txtClave_, &QLineEdit::returnPressed, this, [this, abrir] {
        // Opens the selected entry, or the first when none is selected; with an empty list item(0)
        // is null and abrir does nothing.
        abrir(lstClaves_->currentItem() ? lstClaves_->currentItem() : lstClaves_->item(0));
    });
    connect(visor_, &QTextBrowser::anchorClicked, this, [this](const QUrl &u) {
        const QString f = u.fragment();
        // Only fragments starting with "ctx" move the view: "#ctx7" goes to topic 7, and any other
        // link is ignored.
        if (f.startsWith(QLatin1String("ctx")))
            MostrarTema(f.mid(3).toInt());
    });
}

bool FrmAyuda::Cargar(const QString &ruta, Teclado teclado)
{
    QFile f(ruta);
    // An unreadable file leaves the window's earlier text and lists as they were.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The topics are parsed from the text after AyudaConTeclas, the same text the browser shows.
    const QString html = AyudaConTeclas(QString::fromUtf8(f.readAll()), teclado);
    visor_->setHtml(html);
    temas_ = LeerTemasAyuda(html);
    lstContenido_->clear();
    for (const TemaAyuda &t : std::as_const(temas_)) {
        auto *it = new QListWidgetItem(t.titulo, lstContenido_);
        it->setData(Qt::UserRole, t.contexto);
    }
    FiltrarClaves(QString());
    // Read again while open (another set of keys): the reader stays where they were.
    if (temaActual_ != 0)
        IrATema(temaActual_);
    return true;
}

void FrmAyuda::FiltrarClaves(const QString &filtro)
{
    lstClaves_->clear();
    QList<QPair<QString, int>> claves;
    // Each topic adds its title plus each of its keys as entries pointing to its context; the
    // whole list is rebuilt on every change of the search text.
    for (const TemaAyuda &t : std::as_const(temas_)) {
        claves.append({t.titulo, t.contexto});
        for (const QString &c : t.claves)
            claves.append({c, t.contexto});
    }
    // Sorted by locale on lowered text; std::sort is not stable, so entries with equal text may
    // come in any order.
    std::sort(claves.begin(), claves.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first.toLower(), b.first.toLower()) < 0;
    });
    const QString f = filtro.trimmed();
    for (const auto &[texto, ctx] : claves) {
        // A match anywhere in the entry, ignoring case: "not" finds both "Notas" and "Anotar".
        if (!f.isEmpty() && !texto.contains(f, Qt::CaseInsensitive))
            continue;
        auto *it = new QListWidgetItem(texto, lstClaves_);
        it->setData(Qt::UserRole, ctx);
    }
    // The first remaining entry is selected so that Enter in the search box has something to open.
    if (lstClaves_->count() > 0)
        lstClaves_->setCurrentRow(0);
}

void FrmAyuda::MostrarContenido()
{
    pestanas_->setCurrentIndex(0);
    visor_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    lstContenido_->setFocus();
}

void FrmAyuda::MostrarBusqueda()
{
    pestanas_->setCurrentIndex(1);
    // Clearing the box also emits textChanged, which refills the index unfiltered.
    txtClave_->clear();
    show();
    raise();
    activateWindow();
    txtClave_->setFocus();
}

void FrmAyuda::IrATema(int contexto)
{
    // Remembered even when no entry of the list has this context, so a later Cargar scrolls back
    // to it.
    temaActual_ = contexto;
    for (int i = 0; i < lstContenido_->count(); ++i) {
        if (lstContenido_->item(i)->data(Qt::UserRole).toInt() == contexto) {
            lstContenido_->setCurrentRow(i);
            break;
        }
    }
    visor_->scrollToAnchor(QStringLiteral("ctx%1").arg(contexto));
}

void FrmAyuda::MostrarTema(int contexto)
{
    IrATema(contexto);
    show();
    raise();
    activateWindow();
}
