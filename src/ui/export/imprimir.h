#pragma once

#include "impresionlineas.h"
#include "seleccion.h"
#include "textoimpresion.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Dialogos;
class FuenteAleatoria;
class QWidget;
struct Variables;

// The print commands of the Test menu and the print button of the selection dialog.
class OrdenesImprimir {
public:
    OrdenesImprimir(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QWidget *ventana,
                    CrearSeleccion crearSeleccion);

    void MenImpTem();    // a whole Test with its answer sheet
    void MenImpPre();    // chosen questions, through the selection dialog
    void MenImpCorr();   // the correct answers of a Test
    void MenImpExa();    // the last exam with its answer sheet
    void menAjuImp();    // the right margin ("Ajuste Impresión")
    // The Imprimir button of the selection dialog, which stays open.
    void ImprimirElegidas(FrmImpPre &dlg, const QString &test);

    // Opens a topic of the help window (the Ayuda button of the margin dialog).
    void PonerAyuda(std::function<void(int)> ayuda) { ayuda_ = std::move(ayuda); }
    // The installed printers, by default the system's (tests give their own).
    void PonerImpresoras(std::function<QStringList()> impresoras)
    {
        impresion_.PonerImpresoras(std::move(impresoras));
    }

    // Where a job goes: the answer to the printer check.
    using Destino = ImpresionLineas::Destino;

private:
    std::optional<Destino> ElegirDestino();
    // Reads a Test's questions; empty (the user told why) when it cannot.
    std::optional<QList<RegPregunta>> LeerTest(QWidget *padre, const QString &test);
    void AvisarFallo(QWidget *padre, int error, const QString &nombre);
    // Prints `preguntas` as job `trabajo` to `destino` (asking the PDF's name); false when
    // it was not done whole.
    bool Ejecutar(Trabajo trabajo, const QString &titulo, const QList<PreguntaImpresa> &preguntas,
                  Destino destino, QWidget *padre);
    void ImprimirTest(Trabajo trabajo, int titulo);

    Variables &v_;
    Dialogos &dialogos_;
    FuenteAleatoria &azar_;
    QWidget *ventana_;
    CrearSeleccion crearSeleccion_;
    std::function<void(int)> ayuda_;
    ImpresionLineas impresion_;
    // The destination MenImpPre chose, for each press of Imprimir in its selection dialog.
    std::optional<Destino> destinoSeleccion_;
};
