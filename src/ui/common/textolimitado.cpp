#include "textolimitado.h"

#include "regpregunta.h"

TextoLimitado::TextoLimitado(int maximo, QWidget *padre) : QPlainTextEdit(padre), maximo_(maximo)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, &TextoLimitado::Recortar);
}

void TextoLimitado::Recortar()
{
    if (recortando_)
        return;
    QString t = toPlainText();
    if (LongitudEnDisco(t) <= maximo_)
        return;
    recortando_ = true;
    qsizetype usados = 0;
    qsizetype corte = 0;
    for (; corte < t.size(); ++corte) {
        usados += t.at(corte) == QLatin1Char('\n') ? 2 : 1;
        if (usados > maximo_)
            break;
    }
    t.truncate(corte);
    QTextCursor c = textCursor();
    const int pos = c.position();
    setPlainText(t);
    c = textCursor();
    c.setPosition(qMin(pos, int(t.size())));
    setTextCursor(c);
    recortando_ = false;
}
