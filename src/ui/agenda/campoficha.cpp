#include "campoficha.h"

#include "win1252.h"

#include <QValidator>

#include <algorithm>

// Cleans what is typed or pasted in place, so the box never holds a character the file cannot.
class FiltroFicha : public QValidator {
public:
    explicit FiltroFicha(CampoFicha *caja) : QValidator(caja), caja_(caja) {}

    State validate(QString &texto, int &pos) const override
    {
        if (caja_->cargando_)
            return Acceptable;
        QString limpio;
        limpio.reserve(texto.size());
        int nuevaPos = pos;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            if (c.unicode() < 0x20) {
                limpio += QLatin1Char(' ');
            } else if (EsWin1252(c)) {
                limpio += c;
            } else {
                caja_->quitados_ = true;
                if (i < pos)
                    --nuevaPos;
            }
        }
        if (limpio != texto) {
            texto = limpio;
            pos = nuevaPos;
        }
        return Acceptable;
    }

private:
    CampoFicha *caja_;
};

CampoFicha::CampoFicha(int ancho, QWidget *padre) : QLineEdit(padre), ancho_(ancho)
{
    setMaxLength(ancho);
    setValidator(new FiltroFicha(this));
    // The box tells once its text is settled; a message shown from inside the edit would
    // interrupt it half done.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (quitados_) {
            quitados_ = false;
            emit CaracteresQuitados();
        }
    });
}

void CampoFicha::Cargar(const QString &texto)
{
    cargando_ = true;
    // A field read from the file is never cut, whatever it holds.
    setMaxLength(std::max(ancho_, int(texto.size())));
    setText(texto);
    cargando_ = false;
}
