#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QPrinter;

// Prints running text on a printer word by word, breaking lines before a word that would pass
// the right limit. A job is first laid out whole and only then painted, so a job stopped half
// way never reaches the printer: printer engines here cannot take back what they were sent.
class clsPrt {
public:
    // Where a job stands when it asks whether to go on.
    enum class Fase {
        Componiendo,   // laying out lines; nothing sent yet
        Pintando,      // painting on a device that can still be discarded (a PDF aside)
        Enviando,      // painting on a printer: can no longer be stopped
    };
    enum class Fin { Hecho, Cancelado, Fallido };
    // Asked between lines and pages; false stops the job (ignored while Enviando).
    using Avance = std::function<bool(Fase)>;

    // `blancos`: the right margin, as the width of that many blanks (the length of
    // "Ajuste Impresión").
    clsPrt(QPrinter &impresora, int blancos);

    // Lays out `cad` on a new page when `nuePag`, then ends its last line.
    void funImpCad(const QString &cad, bool nuePag);

    // Paints every page laid out as one printer document.
    Fin Imprimir(const Avance &avance);

    // Stops the layout at the next line (funImpCad then returns early).
    bool Parado() const { return parado_; }
    void AlAvanzar(Avance avance) { avance_ = std::move(avance); }

    int Paginas() const { return int(paginas_.size()); }
    qreal LimiteDerecho() const { return limite_; }
    qreal AnchoPagina() const { return anchoPagina_; }

    // One fixed font, so what is previewed is what is printed whatever the printer.
    static QFont LetraImpresion();

private:
    struct Linea {
        qreal y;
        QString texto;
    };
    using Pagina = QList<Linea>;

    void ImprimirAjustado(const QString &texto);
    void Palabra(const QString &palabra);
    void Poner(const QString &texto, qreal ancho);
    void Trocear(const QString &texto);
    void NuevaLinea();
    void NuevaPagina();
    qreal Ancho(const QString &texto);

    QPrinter &impresora_;
    QFont letra_;
    QFontMetricsF medidas_;
    qreal anchoPagina_ = 0, altoPagina_ = 0, limite_ = 0, altoLinea_ = 0, ascenso_ = 0, anchoBlanco_ = 0;
    QList<Pagina> paginas_;
    int pagina_ = 0;
    qreal x_ = 0, y_ = 0;
    QString linea_;
    QHash<QString, qreal> anchos_;
    Avance avance_;
    bool parado_ = false;
};
