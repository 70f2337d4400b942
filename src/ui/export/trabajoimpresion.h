#pragma once

#include "clsprt.h"
#include "textoimpresion.h"

#include <QString>

class QPrinter;

// Running one print job: the same code for paper, a PDF file and the preview, so what is
// previewed is what is printed.

// A printer failure reported like the old system's ("Error: 482").
constexpr int ErrorImpresora = 482;

struct FalloImpresion {
    int numero = 0;
    QString descripcion;
};

// The job's text, then its answer sheet (if any) on a new page. `blancos`: the right margin.
clsPrt::Fin ImprimirTrabajo(QPrinter &impresora, const TextoTrabajo &t, int blancos, const clsPrt::Avance &avance,
                            FalloImpresion *fallo);

// The same job into the PDF file `ruta`. The file is replaced only when the job is done: a
// cancelled or failed job leaves what was there before.
clsPrt::Fin ImprimirPdf(const QString &ruta, const QString &documento, const TextoTrabajo &t, int blancos,
                        const clsPrt::Avance &avance, FalloImpresion *fallo);

// The page of a PDF or a preview: that of the default printer when there is one, else A4.
void PrepararPagina(QPrinter &impresora);

// "Error: 482", a blank line and the reason.
QString MensajeFalloImpresion(const FalloImpresion &f);
