/*
 * Shows and edits a question's explanation in a box of limited length, and keeps a double quote
 * out of it: Salir, Esc and the close box all refuse to close while one is there. The window
 * filters its box's keys, turning Ctrl+1 to Ctrl+9 into macro insertions and, once BuscarAlAbrir
 * has started a search, F3 into the next match. The search state given to BuscarAlAbrir is kept by
 * pointer and updated as F3 moves on, so it must outlive the shown window.
 */
#include "frmexp.h"

#include "catalogo.h"
#include "ventanas.h"
#include "dialogos.h"
#include "archivos.h"
#include "busqueda.h"
#include "macros.h"
#include "textolimitado.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <utility>

FrmExp::FrmExp(Dialogos &dialogos, const QString &carpetaDatos, const QString &texto,
               bool soloLectura, const QFont &letra, const QColor &colorTexto, QWidget *padre)
    : QDialog(padre, VentanaDialogo()),
      dialogos_(dialogos), carpeta_(carpetaDatos)
{
    setObjectName(QStringLiteral("FrmExp"));
    // The catalogue text's first character is dropped before it follows the product name.
    setWindowTitle(NombreProducto() + QLatin1Char(' ') + CargarTexto(45).mid(1));

    txtExp_ = new TextoLimitado(MaxCaracteres);
    txtExp_->setObjectName(QStringLiteral("TxtExp"));
    QFont f = txtExp_->font();
    // A font with no point size (pointSize gives -1) keeps the box's own size; only the size is
    // taken from letra, not its family.
    f.setPointSize(letra.pointSize() > 0 ? letra.pointSize() : f.pointSize());
    txtExp_->setFont(f);
    QPalette p = txtExp_->palette();
    p.setColor(QPalette::Text, colorTexto);
    txtExp_->setPalette(p);
    txtExp_->setPlainText(texto);
    txtExp_->setReadOnly(soloLectura);
    txtExp_->setMinimumSize(560, 300);
    // Filtering the box lets the window take the macro and F3 keys before the box types them.
    txtExp_->installEventFilter(this);
    connect(txtExp_, &TextoLimitado::CaracteresQuitados, this,
            [this] { dialogos_.Mensaje(this, CargarTexto(TextoCaracteresQuitados)); });

    cmdSalir_ = new QPushButton(CargarTexto(12));
    cmdSalir_->setObjectName(QStringLiteral("CmdSalir"));
    cmdSalir_->setAutoDefault(false);
    // Salir is the only path that sets cerrando_, and only once the text holds no double quote.
    connect(cmdSalir_, &QPushButton::clicked, this, [this] {
        if (TieneComillas()) {
            dialogos_.Mensaje(this, CargarTexto(153));
            return;
        }
        cerrando_ = true;
        accept();
    });

    auto *abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdSalir_);
    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(txtExp_);
    l->addLayout(abajo);
    txtExp_->setFocus();
    // BuscarAlAbrir, called after construction, replaces this caret with the match.
    txtExp_->moveCursor(QTextCursor::Start);
}

QString FrmExp::Texto() const
{
    return txtExp_->toPlainText();
}

bool FrmExp::TieneComillas() const
{
    return Texto().contains(QLatin1Char('"'));
}

void FrmExp::InsertarMacro(int n)
{
    int error = 0;
    const auto macros = LeerMacros(carpeta_, &error);
    if (!macros) {
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(error, QStringLiteral("Macros.Vek")));
        return;
    }
    // Ctrl+1 gives n = 1 and the first macro; the text also goes to the clipboard.
    const QString texto = (*macros)[size_t(n - 1)];
    QGuiApplication::clipboard()->setText(texto);
    txtExp_->Insertar(texto);
}

bool FrmExp::BuscarAlAbrir(EstadoBusqueda &e, std::function<bool()> repetirPermitido)
{
    const int pos = BuscarEnTexto(Texto(), e.TextoBuscado, e.PosBusqueda);
    // BuscarEnTexto counts from 1 and gives 0 for no match, so the position is reset for the next
    // search.
    if (pos == 0) {
        e.PosBusqueda = 0;
        return false;
    }
    busqueda_ = &e;
    repetirPermitido_ = std::move(repetirPermitido);
    e.PosBusqueda = pos;
    Seleccionar(pos, int(e.TextoBuscado.size()));
    return true;
}

bool FrmExp::EsRepetirBusqueda(const QKeyEvent *k) const
{
    // Only the keypad flag is ignored among the modifiers, so Shift+F3 or Ctrl+F3 is not a repeat.
    return busqueda_ && k->key() == Qt::Key_F3 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           repetirPermitido_ && repetirPermitido_();
}

void FrmExp::RepetirBusqueda()
{
    EstadoBusqueda &e = *busqueda_;
    // Starting one past the current match keeps it from being found again.
    ++e.PosBusqueda;
    if (const int pos = BuscarEnTexto(Texto(), e.TextoBuscado, e.PosBusqueda)) {
        e.PosBusqueda = pos;
        Seleccionar(pos, int(e.TextoBuscado.size()));
        return;
    }
    // No more here: the search goes on from the start of the next question once the window
    // has closed, which a double quote in the box still prevents.
    e.CampoBusqueda = 7;
    e.SeguirBusqueda = true;
    close();
}

void FrmExp::Seleccionar(int posicion, int longitud)
{
    QTextCursor c = txtExp_->textCursor();
    // Positions count from 1 and the cursor from 0: a match at 1 of length 3 selects characters 0
    // to 3.
    c.setPosition(posicion - 1);
    c.setPosition(posicion - 1 + longitud, QTextCursor::KeepAnchor);
    txtExp_->setTextCursor(c);
}

bool FrmExp::eventFilter(QObject *o, QEvent *e)
{
    // The window sees the keys before its box: Ctrl+1..Ctrl+9 are macros, not text.
    if (o == txtExp_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (EsRepetirBusqueda(k)) {
            // ShortcutOverride is accepted too, so no shortcut takes the key, but the action runs
            // on KeyPress only, once.
            if (e->type() == QEvent::KeyPress)
                RepetirBusqueda();
            e->accept();
            return true;
        }
        if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_1 &&
            k->key() <= Qt::Key_9) {
            if (e->type() == QEvent::KeyPress)
                InsertarMacro(k->key() - Qt::Key_0);
            e->accept();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmExp::keyPressEvent(QKeyEvent *e)
{
    // The same keys when they reach the window itself rather than its box.
    if (EsRepetirBusqueda(e)) {
        RepetirBusqueda();
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) {
        InsertarMacro(e->key() - Qt::Key_0);
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmExp::reject()
{
    // Esc is the Salir button.
    cmdSalir_->click();
}

void FrmExp::closeEvent(QCloseEvent *e)
{
    // cerrando_ lets the close that Salir started through; the close box and close() are checked
    // here.
    if (!cerrando_ && TieneComillas()) {
        dialogos_.Mensaje(this, CargarTexto(153));
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
