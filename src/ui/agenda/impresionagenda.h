#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Dialogos;
class QWidget;
struct Variables;

// Prints the agenda's texts (a card, the list) the way the Test menu prints: on the printer,
// in the preview or into a PDF file, as the user chooses; without a printer only the last two.
class ImpresionAgenda {
public:
    ImpresionAgenda(Variables &v, Dialogos &dialogos);

    // `texto`: lines separated by "\n". `titulo` names the document (and the PDF file).
    void Imprimir(const QString &titulo, const QString &texto, QWidget *padre);

    // The installed printers, by default the system's (tests give their own).
    void PonerImpresoras(std::function<QStringList()> impresoras) { impresoras_ = std::move(impresoras); }

private:
    enum class Destino { Impresora, Pdf, VistaPrevia };
    QString Impresora() const;
    std::optional<Destino> ElegirDestino(QWidget *padre);
    std::optional<QString> PedirPdf(QWidget *padre, const QString &nombre);

    Variables &v_;
    Dialogos &dialogos_;
    std::function<QStringList()> impresoras_;
};
