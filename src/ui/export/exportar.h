#pragma once

#include "seleccion.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class Dialogos;
class FuenteAleatoria;
class QSettings;
class QWidget;
struct FalloExportacion;
struct Variables;

// The export commands of the Tools menu, opening documents in the word processor and choosing it.
class OrdenesExportar {
public:
    OrdenesExportar(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen, QWidget *ventana,
                    CrearSeleccion crearSeleccion);

    void MenExpDoc();     // a whole Test, answers shuffled, answer sheet
    void MenExpPre();     // chosen questions, through the selection dialog
    void MenExpSolPR();   // the correct answers
    void MenExpExa();     // the last exam
    void MenAbrDoc();     // open an exported document
    // Choose the word processor; false when the user cancelled.
    bool funSelDoc();
    void AbrirEnProcesador(const QString &ruta);
    // A backup copy (*.cig) from the backup folder, opened in the word processor.
    void AbrirCopiaEnProcesador();
    // Mayús+Esc: the same, behind a code kept in the settings, for the teacher only.
    void ComandoOculto();
    // The Exportar button of the selection dialog.
    void ExportarElegidas(FrmImpPre &dlg, const QString &test);

private:
    bool PuedeEscribir(const QString &documento);
    // The chooser with catalogue title `titulo`, then the overwrite question for the Test's
    // document; the chosen Test, or empty when the user stopped.
    QString ElegirTestADocumento(int titulo);
    // A chosen Test made into its document and written, or the reason it was not.
    using Componer = std::function<std::optional<QByteArray>(const QString &test, FalloExportacion *fallo)>;
    void ExportarTest(int titulo, const Componer &componer);
    bool Escribir(const QString &documento, const QByteArray &contenido, const QString &test);
    void AvisarFallo(const FalloExportacion &f, const QString &test);

    Variables &v_;
    Dialogos &dialogos_;
    FuenteAleatoria &azar_;
    QSettings &almacen_;
    QWidget *ventana_;
    CrearSeleccion crearSeleccion_;
};
