#include "tecladoprincipal.h"

#include "editortest.h"
#include "menuprincipal.h"
#include "practicaenarea.h"
#include "teclas.h"
#include "zonapregunta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>

TecladoPrincipal::TecladoPrincipal(QMainWindow &ventana, const MenuPrincipal &menu, ZonaPregunta &zona,
                                   PracticaEnArea &practica, EditorTest &editor, std::function<void()> comandoOculto)
    : ventana_(ventana), menu_(menu), zona_(zona), practica_(practica), editor_(editor),
      comandoOculto_(std::move(comandoOculto))
{
    qApp->installEventFilter(this);
}

TecladoPrincipal::~TecladoPrincipal()
{
    qApp->removeEventFilter(this);
}

bool TecladoPrincipal::PrimerDestino(const QObject *o) const
{
    // A key that no widget takes climbs from the focused widget through its parents, and the
    // application's filter sees it at every step: it is judged once, where it starts.
    const QWidget *foco = QApplication::focusWidget();
    return o == (foco ? foco : static_cast<const QObject *>(&ventana_));
}

bool TecladoPrincipal::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    auto *w = PrimerDestino(o) ? qobject_cast<QWidget *>(o) : nullptr;
    // Only keys meant for this window count, not those of a dialog above it.
    if (!w || w->window() != &ventana_)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (e->type() == QEvent::KeyPress)
        return ventana_.isActiveWindow() && QApplication::activeModalWidget() == nullptr && Comprobar(k);

    // In a run the answer keys beat any menu shortcut or access key (Alt+A is also the Help
    // menu): claim them so they arrive as key presses.
    if (practica_.Activa() && RespuestaDeTecla(k) >= 0) {
        e->accept();
        return true;
    }
    // A switched-off menu must not steal the access key of a button on screen
    // (E&xplicación against E&xamen).
    if (BotonPorAcceso(k)) {
        e->accept();
        return true;
    }
    // While a menu item is on, its shortcut beats the box's own use of the key
    // (Del runs "Eliminar", Shift+Ins "Pegar"...).
    if (menu_.EsAtajoActivo(k)) {
        e->ignore();
        return true;
    }
    // Ctrl+1..Ctrl+9 are macros while a Test is edited, never text.
    if (editor_.Activo() && (k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_1 &&
        k->key() <= Qt::Key_9) {
        e->accept();
        return true;
    }
    return false;
}

QPushButton *TecladoPrincipal::BotonPorAcceso(const QKeyEvent *k) const
{
    if (!(k->modifiers() & Qt::AltModifier))
        return nullptr;
    const QKeySequence pulsada(k->keyCombination());
    for (QPushButton *b : zona_.Botones()) {
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pulsada)
            return b;
    }
    return nullptr;
}

bool TecladoPrincipal::Comprobar(QKeyEvent *k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (k->key() == Qt::Key_Escape && mods == Qt::ShiftModifier) {
        comandoOculto_();
        return true;
    }
    if (QPushButton *b = BotonPorAcceso(k)) {
        b->click();
        return true;
    }
    if (editor_.Activo() && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return editor_.Tecla(k);
    QPushButton *salir = zona_.BotonDe(ZonaPregunta::Boton::Salir);
    if (k->key() == Qt::Key_Escape && salir->isVisible() && !(k->modifiers() & Qt::ShiftModifier)) {
        salir->click();
        return true;
    }
    if (!practica_.Activa())
        return false;
    const bool teclado = k->modifiers() & Qt::KeypadModifier;
    if ((k->key() == Qt::Key_PageDown || (k->key() == Qt::Key_Plus && teclado))) {
        if (!zona_.SiguienteVisible())
            return false;
        practica_.CmdSiguienteP();
        return true;
    }
    const int respuesta = RespuestaDeTecla(k);
    if (respuesta < 0)
        return false;
    practica_.Responder(respuesta);
    return true;
}
