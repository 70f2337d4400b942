/*
 * Edit box that enforces an on-disk length limit. Every way text can come in (keys, input-method
 * commits, paste or drop through insertFromMimeData, and Insertar) goes through Admisible and then
 * Cabe. Admisible turns every line end into '\n' and drops characters outside Windows-1252. Cabe
 * measures the box's length once the selection is replaced. A typed key that would lose characters
 * is swallowed whole, while pasted or committed text goes in without them; in both cases
 * CaracteresQuitados is emitted.
 */
#include "textolimitado.h"

#include "regpregunta.h"
#include "win1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace {

QString TextoDeBloques(QString t)
{
    // The document separates paragraphs with U+2029 and soft breaks with U+2028.
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Both separators become '\n', so text taken from the document's selection is measured in the
    // same terms as text being inserted.
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

}  // namespace

TextoLimitado::TextoLimitado(int maximo, QWidget *padre) : QPlainTextEdit(padre), maximo_(maximo)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString TextoLimitado::Admisible(const QString &texto, bool *quitados) const
{
    QString t = texto;
    // "\r\n" has to be replaced before a lone '\r'. In the other order "a\r\nb" would end up with
    // two line breaks instead of one.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t = TextoDeBloques(t);
    *quitados = false;
    // When every character is allowed, the normalised text is returned without copying it
    // character by character.
    if (PrimerNoWin1252(t) < 0)
        return t;
    QString limpio;
    limpio.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        if (EsWin1252(c))
            limpio.append(c);
        else
            *quitados = true;
    }
    return limpio;
}

bool TextoLimitado::Cabe(const QString &nuevo) const
{
    const qsizetype actual = LongitudEnDisco(toPlainText());
    const qsizetype sale = LongitudEnDisco(TextoDeBloques(textCursor().selectedText()));
    // This is the length after replacing the selection. With maximo_ 100 and 98 in the box,
    // replacing 5 selected characters by 3 gives 96, which fits. A box loaded with 120 that swaps
    // 10 for 4 gives 114, which is still accepted because it is not longer than before.
    const qsizetype queda = actual - sale + LongitudEnDisco(nuevo);
    // A box loaded with more than the limit may still be shortened or edited in place.
    return queda <= maximo_ || queda <= actual;
}

bool TextoLimitado::Insertar(const QString &texto)
{
    // Refuses silently, with no beep.
    if (isReadOnly())
        return false;
    bool quitados = false;
    const QString t = Admisible(texto, &quitados);
    if (!Cabe(t)) {
        QApplication::beep();
        return false;
    }
    // An empty result with a selection still deletes the selection, as typing over it would. With
    // no selection, nothing changes, but the method still returns true.
    if (!t.isEmpty() || textCursor().hasSelection()) {
        QTextCursor c = textCursor();
        c.insertText(t);
        setTextCursor(c);
        ensureCursorVisible();
    }
    if (quitados)
        emit CaracteresQuitados();
    return true;
}

void TextoLimitado::keyPressEvent(QKeyEvent *e)
{
    // Ctrl and Meta combinations, such as copy or undo, go unchecked to the base class. Pasting is
    // still limited, because it reaches insertFromMimeData.
    if (isReadOnly() || (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QString nuevo;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return and Enter count as one '\n', so the limit is charged for a line break.
        nuevo = QStringLiteral("\n");
    } else {
        nuevo = e->text();
        for (const QChar c : std::as_const(nuevo)) {
            // Keys whose text is not printable, such as Backspace, Tab or Delete (0x7F), get an
            // empty text here, so they reach the base class for their usual editing.
            if (!c.isPrint() || c == QChar(0x7F)) {
                nuevo.clear();
                break;
            }
        }
    }
    if (nuevo.isEmpty()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    bool quitados = false;
    const QString t = Admisible(nuevo, &quitados);
    // The keystroke is dropped whole rather than inserted with characters removed.
    if (quitados) {
        e->accept();
        emit CaracteresQuitados();
        return;
    }
    if (!Cabe(t)) {
        e->accept();
        QApplication::beep();
        return;
    }
    // The base class inserts the key's own text, which is the same text Cabe has just measured.
    QPlainTextEdit::keyPressEvent(e);
}

void TextoLimitado::inputMethodEvent(QInputMethodEvent *e)
{
    if (isReadOnly() || e->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    bool quitados = false;
    const QString t = Admisible(e->commitString(), &quitados);
    // A new event keeps the preedit and its attributes but has no commit yet. The commit is added
    // only if it fits, so a commit that is too long is dropped while the preedit still updates.
    QInputMethodEvent propio(e->preeditString(), e->attributes());
    if (Cabe(t))
        propio.setCommitString(t, e->replacementStart(), e->replacementLength());
    else
        QApplication::beep();
    QPlainTextEdit::inputMethodEvent(&propio);
    if (quitados)
        emit CaracteresQuitados();
}

void TextoLimitado::insertFromMimeData(const QMimeData *origen)
{
    // Paste and drop both arrive here; data without text is ignored.
    if (origen && origen->hasText())
        Insertar(origen->text());
}
