/*
 * Draws the day cells of the calendar grid and the date scroll bars. While PonerNota says a cell
 * holds a note, the cell turns bold, takes a tooltip and paints a green dot. A left click on a
 * cell is reported through Pulsada.
 */
#include "celdadia.h"

#include "catalogo.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CeldaDia::CeldaDia(QWidget *padre) : QLabel(padre)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
}

void CeldaDia::PonerNota(bool conNota)
{
    if (conNota == conNota_)
        return;
    conNota_ = conNota;
    QFont f = font();
    f.setBold(conNota);
    setFont(f);
    setToolTip(conNota ? CargarTexto(TextoDiaConNota) : QString());
    setAccessibleDescription(toolTip());
    update();
}

void CeldaDia::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        e->accept();
        emit Pulsada();
        return;
    }
    QLabel::mousePressEvent(e);
}

void CeldaDia::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!conNota_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    // The dot's diameter is a sixth of the height but at least 4: a 30-pixel cell gets 5, placed 4
    // pixels in from the lower right corner.
    const int d = std::max(4, height() / 6);
    p.drawEllipse(QRect(width() - d - 4, height() - d - 4, d, d));
}

BarraFecha::BarraFecha(QWidget *padre) : QScrollBar(Qt::Vertical, padre)
{
    setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
}

void BarraFecha::Soltar()
{
    setRepeatAction(QAbstractSlider::SliderNoAction);
    if (isSliderDown())
        setSliderDown(false);
}
