/*
 * Draws a test's results: the test name on a navy band, failures on the left in red, hits on the
 * right in blue, and a pie chart between them painted by a private canvas widget. The counts,
 * percentages and angles all come from the Grafico that CalcularGrafico builds from the total and
 * failed counts. The canvas holds a reference to the dialog's copy, which is built before it and
 * lives as long as the dialog that owns the canvas.
 */
#include "frmgrf.h"

#include "catalogo.h"
#include "twips.h"
#include "ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <numbers>

namespace {

// Drawn inside a sunken 3-D frame; the chart keeps its place while the window is shown.
class Lienzo : public QWidget {
public:
    Lienzo(const Grafico &g, QWidget *padre) : QWidget(padre), g_(g)
    {
        setObjectName(QStringLiteral("Lienzo"));
        setMinimumSize(Twips(3400, this), Twips(3100, this));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Shrinking by one pixel keeps the right and bottom edges inside the widget; the top and
        // left are lit, the bottom and right dark green.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0, 100, 0));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());

        const double radio = Twips(1000, this);
        // The disc sits 350 twips below the middle of the canvas.
        const QPointF centro(width() / 2.0, height() / 2.0 + Twips(350, this));
        const QRectF disco(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
        const double sombra = Twips(50, this);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The black disc, 50 twips right and down, is drawn first, so only its lower-right
        // crescent shows past the red disc as a shadow.
        p.drawEllipse(disco.translated(sombra, sombra));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::red);
        p.drawEllipse(disco);
        // discoAzul paints the whole disc blue; otherwise sector adds a blue slice over the red;
        // with neither the disc stays red.
        if (g_.discoAzul) {
            p.setBrush(Qt::blue);
            p.drawEllipse(disco);
        } else if (g_.sector) {
            // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
            const double grados = 180.0 / std::numbers::pi;
            // inicio and fin are in radians: fin of pi/2 gives 90 × 16 = 1440, so with inicio 0
            // the slice is a quarter turn counter-clockwise.
            const int inicio = int(std::lround(g_.inicio * grados * 16));
            const int fin = int(std::lround(g_.fin * grados * 16));
            p.setBrush(Qt::blue);
            p.drawPie(disco, inicio, fin - inicio);
        }
    }

private:
    const Grafico &g_;
};

QLabel *Etiqueta(const QString &texto, const QColor &color, const char *nombre)
{
    auto *l = new QLabel(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    // Bold and two points larger than the default label font, coloured through WindowText.
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

}  // namespace

FrmGRF::FrmGRF(const QString &nombreTest, int total, int falladas, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), g_(CalcularGrafico(total, falladas))
{
    setObjectName(QStringLiteral("FrmGRF"));
    setWindowTitle(NombreProducto());
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(gris);

    auto *marcoTitulo = new QGroupBox;
    auto *titulo = Etiqueta(CargarTexto(55) + QLatin1Char('\n') + nombreTest, Qt::yellow, "LblTitulo");
    titulo->setAutoFillBackground(true);
    QPalette fondo = titulo->palette();
    fondo.setColor(QPalette::Window, QColor(0, 0, 128));
    titulo->setPalette(fondo);
    auto *lt = new QVBoxLayout(marcoTitulo);
    lt->addWidget(titulo);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(Etiqueta(CargarTexto(54), Qt::red, "LblFallos"), 0, 0);
    // Failures go in column 0 and hits in column 2, counts in row 1 and percentages in row 3.
    rejilla->addWidget(Etiqueta(QString::number(g_.falladas), Qt::red, "LblNumFallos"), 1, 0);
    rejilla->addWidget(Etiqueta(g_.pctFallos, Qt::red, "LblPctFallos"), 3, 0);
    rejilla->addWidget(Etiqueta(CargarTexto(53), Qt::blue, "LblAciertos"), 0, 2);
    rejilla->addWidget(Etiqueta(QString::number(g_.aciertos), Qt::blue, "LblNumAciertos"), 1, 2);
    rejilla->addWidget(Etiqueta(g_.pctAciertos, Qt::blue, "LblPctAciertos"), 3, 2);
    lienzo_ = new Lienzo(g_, this);
    // The chart spans column 1 over all four rows; stretching the empty row 2 keeps the counts at
    // the top and the percentages at the bottom.
    rejilla->addWidget(lienzo_, 0, 1, 4, 1);
    rejilla->setRowStretch(2, 1);

    auto *cancelar = new QPushButton(CargarTexto(8));
    cancelar->setObjectName(QStringLiteral("CmdCancelar"));
    cancelar->setToolTip(CargarTexto(98));
    cancelar->setDefault(true);
    // The only button, and the default, closes the chart with reject.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cancelar);
    abajo->addStretch();

    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(marcoTitulo);
    l->addLayout(rejilla);
    l->addLayout(abajo);
}
