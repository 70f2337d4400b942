/*
 * Turns the key lists from TeclaDe into QKeySequence lists, which are set on actions, named in
 * tooltips and matched against raw key events. It also maps key presses to answer indices 0 to 3.
 */
#include "teclas.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

namespace {

// The input is a '|'-separated list of portable key texts: "Ctrl+I|F3" gives two sequences. Empty
// pieces are skipped, so an empty string gives none.
QList<QKeySequence> Secuencias(const QString &portables)
{
    QList<QKeySequence> r;
    for (const QString &t : portables.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        r.append(QKeySequence(t, QKeySequence::PortableText));
    return r;
}

} // namespace

void PonerTecla(QAction *a, Teclado teclado)
{
    // The keys are looked up by the action's objectName, so the action must be named before this
    // call.
    a->setShortcuts(Secuencias(TeclaDe(a->objectName(), teclado)));
}

QString ConTecla(const QString &ayuda, const QAction *a)
{
    QStringList teclas;
    for (const QKeySequence &k : a->shortcuts())
        teclas.append(k.toString(QKeySequence::PortableText));
    if (teclas.isEmpty())
        return ayuda;
    // All the action's keys are joined with '|' and passed through TeclaLegible, then appended in
    // parentheses after the tip.
    return ayuda + QStringLiteral(" (") + TeclaLegible(teclas.join(QLatin1Char('|'))) + QLatin1Char(')');
}

bool EsTecla(const QKeyEvent *k, const char *orden, Teclado teclado)
{
    // The keypad modifier is removed before comparing, so a pad key matches the same sequence as
    // the ordinary key.
    const QKeySequence pulsada(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
    for (const QKeySequence &s : Secuencias(TeclaDe(QString::fromLatin1(orden), teclado))) {
        if (s == pulsada)
            return true;
    }
    return false;
}

int RespuestaDeTecla(const QKeyEvent *k)
{
    // Ctrl+C copies a question's text; it must not answer C.
    if (k->modifiers() & Qt::ControlModifier)
        return -1;
    // Shift and Alt are not tested here, so Alt+D also gives 3.
    if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_D)
        return k->key() - Qt::Key_A;
    // The number row types digits; only the pad's keys answer.
    if (k->key() >= Qt::Key_1 && k->key() <= Qt::Key_4 && (k->modifiers() & Qt::KeypadModifier))
        return k->key() - Qt::Key_1;
    return -1;
}
