#include "clsprt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// A line keeps at least this share of the page: the 200 blanks the margin dialog allows are
// wider than a whole A4 line in an 11-point font.
constexpr qreal kMinimoDeLinea = 0.2;

// Short words repeat all through a Test; longer ones are measured each time.
constexpr qsizetype kMaxPalabraGuardada = 24;

}  // namespace

QFont clsPrt::LetraImpresion()
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(11);
    return f;
}

clsPrt::clsPrt(QPrinter &impresora, int blancos)
    : impresora_(impresora), letra_(LetraImpresion()), medidas_(letra_, &impresora)
{
    const QRectF area = impresora_.pageLayout().paintRectPixels(impresora_.resolution());
    anchoPagina_ = area.width();
    altoPagina_ = area.height();
    altoLinea_ = medidas_.lineSpacing();
    ascenso_ = medidas_.ascent();
    anchoBlanco_ = medidas_.horizontalAdvance(QLatin1Char(' '));
    const qreal margen = medidas_.horizontalAdvance(QString(std::max(0, blancos), QLatin1Char(' ')));
    limite_ = std::max(anchoPagina_ - margen, anchoPagina_ * kMinimoDeLinea);
}

qreal clsPrt::Ancho(const QString &texto)
{
    if (texto.size() > kMaxPalabraGuardada)
        return medidas_.horizontalAdvance(texto);
    auto it = anchos_.constFind(texto);
    if (it != anchos_.constEnd())
        return *it;
    const qreal a = medidas_.horizontalAdvance(texto);
    anchos_.insert(texto, a);
    return a;
}

void clsPrt::funImpCad(const QString &cad, bool nuePag)
{
    // An answer sheet right after an automatic page break needs no second new page.
    if (nuePag && (y_ > 0 || !linea_.isEmpty()))
        NuevaPagina();
    ImprimirAjustado(cad);
    if (!parado_)
        NuevaLinea();
}

void clsPrt::ImprimirAjustado(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Two blanks in a row give an empty word, printed as its blank alone.
    const QList<QStringView> palabras = QStringView(t).split(QLatin1Char(' '));
    for (const QStringView p : palabras) {
        if (parado_)
            return;
        // A line break inside a word starts the rest of it at the left edge, without a blank.
        const QList<QStringView> partes = p.split(QLatin1Char('\n'));
        Palabra(partes.first().toString());
        for (qsizetype i = 1; i < partes.size() && !parado_; ++i) {
            NuevaLinea();
            const QString resto = partes.at(i).toString();
            Poner(resto, Ancho(resto));
        }
    }
}

void clsPrt::Palabra(const QString &palabra)
{
    // The test leaves out the blank printed before the word, so a line may end a blank past
    // the limit. A word that does not fit is moved to the next line unless it already starts one.
    const qreal ancho = Ancho(palabra);
    if (x_ + ancho > limite_ && x_ > 0)
        NuevaLinea();
    if (parado_)
        return;
    const bool cabe = x_ + ancho <= limite_;
    linea_ += QLatin1Char(' ');
    x_ += anchoBlanco_;
    if (cabe) {
        linea_ += palabra;
        x_ += ancho;
    } else {
        Trocear(palabra);
    }
}

void clsPrt::Poner(const QString &texto, qreal ancho)
{
    if (x_ + ancho <= limite_) {
        linea_ += texto;
        x_ += ancho;
    } else {
        Trocear(texto);
    }
}

void clsPrt::Trocear(const QString &texto)
{
    // Wider than a whole line: cut where the line ends, character by character, so nothing
    // runs off the paper. Each line takes at least one character.
    QString trozo;
    for (const QChar c : texto) {
        const qreal a = medidas_.horizontalAdvance(c);
        if (x_ + a > limite_ && !trozo.isEmpty()) {
            linea_ += trozo;
            trozo.clear();
            NuevaLinea();
            if (parado_)
                return;
        }
        trozo += c;
        x_ += a;
    }
    linea_ += trozo;
}

void clsPrt::NuevaLinea()
{
    if (!linea_.isEmpty()) {
        if (paginas_.size() <= pagina_)
            paginas_.resize(pagina_ + 1);
        paginas_[pagina_].append({y_, linea_});
        linea_.clear();
    }
    x_ = 0;
    y_ += altoLinea_;
    // The printer has no page breaks of its own here.
    if (y_ + altoLinea_ > altoPagina_)
        NuevaPagina();
    if (avance_ && !avance_(Fase::Componiendo))
        parado_ = true;
}

void clsPrt::NuevaPagina()
{
    if (!linea_.isEmpty()) {
        if (paginas_.size() <= pagina_)
            paginas_.resize(pagina_ + 1);
        paginas_[pagina_].append({y_, linea_});
        linea_.clear();
    }
    // A page left blank in the middle still prints as a page.
    if (paginas_.size() <= pagina_)
        paginas_.resize(pagina_ + 1);
    ++pagina_;
    x_ = 0;
    y_ = 0;
}

clsPrt::Fin clsPrt::Imprimir(const Avance &avance)
{
    // A Cancel pressed after the last line was laid out still counts: nothing has gone yet.
    if (parado_ || (avance && !avance(Fase::Componiendo)))
        return Fin::Cancelado;
    const bool aparte = impresora_.outputFormat() == QPrinter::PdfFormat;
    const Fase fase = aparte ? Fase::Pintando : Fase::Enviando;
    QPainter pintor;
    if (!pintor.begin(&impresora_))
        return Fin::Fallido;
    pintor.setFont(letra_);
    for (qsizetype i = 0; i < paginas_.size(); ++i) {
        if (avance && !avance(fase) && aparte) {
            impresora_.abort();
            pintor.end();
            return Fin::Cancelado;
        }
        if (i > 0 && !impresora_.newPage()) {
            impresora_.abort();
            pintor.end();
            return Fin::Fallido;
        }
        for (const Linea &l : paginas_.at(i))
            pintor.drawText(QPointF(0, l.y + ascenso_), l.texto);
    }
    return pintor.end() ? Fin::Hecho : Fin::Fallido;
}
