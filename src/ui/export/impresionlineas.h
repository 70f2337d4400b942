#pragma once

#include "textoimpresion.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Dialogos;
class QWidget;

// Where a print job goes and running it, the same for the Tests, the agenda and the outlines:
// the printer, the preview or a PDF file, as the user chooses; without a printer only the
// last two.
class ImpresionLineas {
public:
    enum class Destino { Impresora, Pdf, VistaPrevia };

    explicit ImpresionLineas(Dialogos &dialogos);

    // The installed printers, by default the system's (tests give their own).
    void PonerImpresoras(std::function<QStringList()> impresoras) { impresoras_ = std::move(impresoras); }

    // The default printer when it is installed, else the first; empty without any.
    QString Impresora() const;
    // Asks where the job goes, naming `impresora` (empty: there is none). Nothing when cancelled.
    std::optional<Destino> ElegirDestino(const QString &impresora, QWidget *padre);
    // The PDF file, proposing `nombre`.pdf in the documents folder. Nothing when cancelled.
    std::optional<QString> PedirPdf(const QString &nombre, QWidget *padre);
    // Shows the preview of `texto`, or prints it with the progress window on `impresora` or
    // into `pdf`. True only when it was printed whole.
    bool Ejecutar(Destino destino, const QString &impresora, const QString &pdf, const QString &titulo,
                  const TextoTrabajo &texto, int blancos, QWidget *padre);

    // All of it for a plain text: `texto` is its lines separated by "\n", `titulo` names the
    // document and `nombrePdf` is the name proposed for the PDF file.
    void Imprimir(const QString &texto, const QString &titulo, const QString &nombrePdf, int blancos,
                  QWidget *padre);

private:
    Dialogos &dialogos_;
    std::function<QStringList()> impresoras_;
};
