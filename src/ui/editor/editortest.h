#pragma once

#include "regpregunta.h"

#include <QObject>
#include <memory>
#include <optional>

class AreaPregunta;
class DiccionarioEspanol;
class Dialogos;
class QKeyEvent;
class QPlainTextEdit;
class QSettings;
struct Variables;

// Edit mode: a Test changed in place, one question at a time, in the question area. The
// window hands it the edit commands and the keys; it keeps which question is on screen
// and whether editing goes on.
class EditorTest : public QObject {
    Q_OBJECT
public:
    EditorTest(Variables &v, Dialogos &dialogos, AreaPregunta &area, QObject *padre = nullptr);
    ~EditorTest() override;

    bool Activo() const { return activo_; }
    QString TextoEstado() const;

    // Test menu.
    void MenModPre();
    // Edits `test` ("Historia.prg") without asking which: the study panel has chosen it.
    void EditarTest(const QString &test);
    void MenCT();
    void MenEli();

    // Moving through the Test and changing it.
    void CmdSeguir();
    void CmdRetroceder();
    void IrPrimeraPregunta();
    void IrUltimaPregunta();
    void NuevaPreguntaAlFinal(bool finDelTest);
    void MenSalPre();
    void MenSupPreEnEdi();
    // The explanation of the question on screen, editable.
    void CmdExp();
    // Leaves edit mode, offering to save; false when the user stays.
    bool Salir();
    // Closing the window: the question on screen is offered for saving; false keeps it open.
    bool PuedeCerrar();

    // Edit menu and macros, on the box that has the focus.
    void HabilitarMenuEdicion();
    void EditarCaja(int orden);   // 0 undo, 1 copy, 2 cut, 3 paste, 4 delete, 5 select all
    void InsertarMacro(int n);
    void MenMac();
    // The spelling of the question on screen, from the box with the focus.
    void MenVerOrt();

    // The editor's keys (Ctrl+PgDn, Ctrl+PgUp, Ctrl+End, Ctrl+Home, Ctrl+1..9); true when taken.
    bool Tecla(const QKeyEvent *k);

    // For the search, replace and spell-check commands.
    QString RutaTestActual() const;
    RegPregunta Pantalla() const;
    void PonerPantalla(const RegPregunta &r);
    QPlainTextEdit *CajaActiva() const;
    // Campo 1..5 of the box with the focus, 0 when none of them has it.
    int CampoConFoco() const;
    bool TestPresente();
    // The question on screen offered for saving before another is shown; `pregunta` is the
    // question asked (text 46 by default). False when the move must not happen.
    bool GuardarSiCambiada(const QString &pregunta = QString());
    // Shows question n (the caller has dealt with the one on screen).
    bool MostrarPregunta(int n);
    void AvisarFalloEscritura(int error);

private:
    void Editar();
    bool MostrarPreguntaEditada();
    void IrAPregunta(bool ultima);
    void FinPorResultados(int error, const QString &archivo);
    void HabilitarEdicion(bool si);

    Variables &v_;
    Dialogos &dialogos_;
    AreaPregunta &area_;
    bool activo_ = false;
    // Loaded at the first check and kept for the program's run.
    std::unique_ptr<DiccionarioEspanol> diccionario_;
};
