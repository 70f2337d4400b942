#include "textolimitado.h"

#include "regpregunta.h"
#include "win1252.h"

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
    const bool ajenos = PrimerNoWin1252(t) >= 0;
    if (!ajenos && LongitudEnDisco(t) <= maximo_)
        return;
    recortando_ = true;
    if (ajenos) {
        QString limpio;
        limpio.reserve(t.size());
        for (const QChar c : std::as_const(t)) {
            if (EsWin1252(c))
                limpio.append(c);
        }
        t = limpio;
    }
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
    if (ajenos)
        emit CaracteresQuitados();
}
