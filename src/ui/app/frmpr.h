#pragma once

#include "areapregunta.h"
#include "configuracion.h"
#include "examen.h"
#include "frmayuda.h"
#include "historialpreguntas.h"
#include "sesionpractica.h"
#include "sonido.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class AparienciaPrincipal;
class AyudaPrograma;
class Dialogos;
class EditorTest;
class FrmAyuda;
class FrmImpPre;
class FuenteAleatoria;
class MenuPrincipal;
class OrdenesBusqueda;
class OrdenesCopias;
class OrdenesEsquemas;
class OrdenesExamen;
class OrdenesExportar;
class OrdenesImprimir;
class OrdenesPanel;
class OrdenesPreguntas;
class PanelEstudio;
class PracticaEnArea;
class QAction;
class QLabel;
class QSettings;
class Sonido;
class TecladoPrincipal;
class ZonaPregunta;
struct Variables;

// The main window: its menus, toolbar and status bar, the question area, and the state the
// window is in. Every command belongs to a subsystem; the window hands each one over.
class FrmPr : public QMainWindow {
    Q_OBJECT
public:
    enum EstadoVentana { Inactivo = 0, Practica = 1, TestNuevo = 2, RepasoFallos = 3, Edicion = 4 };

    FrmPr(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen,
          QWidget *padre = nullptr);
    ~FrmPr() override;

    int Estado() const;
    bool Respondida() const;

    // Menu items and toolbar buttons by their names ("MenSes", "test", "MenTestn", ...).
    QAction *Accion(const QString &nombre) const;
    QString LineaEstado() const;
    const Apariencia &AparienciaActual() const;
    FrmAyuda *Ayuda() const;
    const Sonido &Sonidos() const;
    PanelEstudio *Panel() const { return panel_; }
    EditorTest &Editor() const { return *editor_; }
    // At start-up: the calendar first, when the settings ask for it.
    void CalendarioAlInicio();

    // Commands that the window tests drive directly; each is its owner's.
    void MenSes();
    void MenRepFal();
    void SacarNuevaPreg();
    void Responder(int indice);
    void MenModPre();
    void MenEli();
    void IrPrimeraPregunta();
    void IrUltimaPregunta();
    void InsertarMacro(int n);
    void EditarCaja(int orden);   // 0 undo, 1 copy, 2 cut, 3 paste, 4 delete, 5 select all
    void Menexa();
    void MenOpcExa();
    void CambiarModo();
    // Tests hand in a clock they can move.
    void PonerRelojExamen(const RelojMonotono *reloj);

signals:
    // The window has been painted once: what can wait (clean-ups, the panel's reading) starts.
    void PrimeraImagen();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // Which owner runs each menu command: the wiring of the window.
    QHash<QString, std::function<void()>> Ordenes();
    void CrearPanel();
    // The question area shown or back to the idle look: menus, toolbar and panel follow.
    void AlCambiarVista(bool area);
    void MostrarEstado();
    void RefrescarPanel();
    void AplicarTeclado();
    void MenAtajos();
    void CmdSalir();
    void CmdExp();
    void CmdHlp();
    void Mencon();
    void Mencal();
    void MenSob();
    void Salir();
    std::unique_ptr<FrmImpPre> NuevaSeleccion(const QString &test, bool exportar);

    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    FuenteAleatoria &azar_;

    ZonaPregunta *zona_ = nullptr;
    PanelEstudio *panel_ = nullptr;
    OrdenesPanel *ordenesPanel_ = nullptr;
    QLabel *StbBarMen_ = nullptr;
    std::unique_ptr<AyudaPrograma> ayuda_;
    std::unique_ptr<AparienciaPrincipal> apariencia_;
    std::unique_ptr<EditorTest> editor_;
    std::unique_ptr<OrdenesBusqueda> busqueda_;
    std::unique_ptr<PracticaEnArea> practica_;
    std::unique_ptr<OrdenesExamen> examen_;
    std::unique_ptr<OrdenesExportar> exportar_;
    std::unique_ptr<OrdenesImprimir> imprimir_;
    std::unique_ptr<OrdenesCopias> copias_;
    std::unique_ptr<OrdenesPreguntas> preguntas_;
    std::unique_ptr<OrdenesEsquemas> esquemas_;
    std::unique_ptr<MenuPrincipal> menu_;
    // Last: it is the first to go, before anything it sends keys to.
    std::unique_ptr<TecladoPrincipal> teclado_;
};
