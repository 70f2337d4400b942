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
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class Dialogos;
class EditorTest;
class OrdenesBusqueda;
class OrdenesPreguntas;
class OrdenesEsquemas;
class FrmImpPre;
class OrdenesCopias;
class OrdenesExportar;
class PanelEstudio;
class OrdenesImprimir;
class FuenteAleatoria;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QToolBar;
class TextoLimitado;
struct Variables;

// The main window: menus, toolbar, the question area shared by practice and editing, and
// the status bar. Practice runs here; edit mode is its own class working on the same area.
class FrmPr : public QMainWindow, private AreaPregunta {
    Q_OBJECT
public:
    enum EstadoVentana { Inactivo = 0, Practica = 1, TestNuevo = 2, RepasoFallos = 3, Edicion = 4 };

    FrmPr(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen,
          QWidget *padre = nullptr);
    ~FrmPr() override;

    int Estado() const;
    bool Respondida() const { return respondida_; }

    // Menu items and toolbar buttons by their names ("MenSes", "test", "MenTestn", ...).
    QAction *Accion(const QString &nombre) const override;
    QString LineaEstado() const override;
    const Apariencia &AparienciaActual() const { return apariencia_; }
    FrmAyuda *Ayuda() const { return ayuda_; }
    const Sonido &Sonidos() const { return sonido_; }
    // The study panel of the idle look.
    PanelEstudio *Panel() const { return panel_; }

    void MostrarCuadros();
    void OcultarCuadros();
    void MostrarEstado();
    void Dimensiones();
    // At start-up: the calendar first, when the settings ask for it.
    void CalendarioAlInicio();

    // Commands (menus, toolbar and buttons call these).
    void MenSes();
    void MenConSes();
    void MenRepFal();
    void MenHis();
    // A recorded run over the Test's weak questions, weakest first.
    void PracticarDebiles(const QString &test);
    void SacarNuevaPreg();
    void SacarPregFalladas();
    void Responder(int indice);
    void TrasResponder();
    void CmdSiguienteP();
    void CmdExp();
    void CmdSalir();
    void Salir();
    void MenFon();
    void MenCol();
    void MenConIni();
    void MenCalIni();
    void MenAtajos();
    void Mencon();
    void MenBus();
    void CmdHlp();
    void Mencal();
    void MenSob();

    void GuardarConfiguracion();
    void AvisarAjustesNoGuardados(int error);

    // Edit mode, handed to the editor.
    EditorTest &Editor() const { return *editor_; }
    void MenModPre();
    void MenEli();
    void IrPrimeraPregunta();
    void IrUltimaPregunta();
    void InsertarMacro(int n);
    void EditarCaja(int orden);   // 0 undo, 1 copy, 2 cut, 3 paste, 4 delete, 5 select all
    void ComandoOculto();

    // Exams.
    void Menexa();
    void MenOpcExa();
    void MenHisExa();
    void MenUsuSup();
    void CambiarModo();
    // Tests hand in a clock they can move.
    void PonerRelojExamen(const RelojMonotono *reloj);

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void CrearControles();
    void CrearMenus();
    void CrearBarra();
    void IniciarModoProfesor();
    void SincronizarBarra();
    void CargarConfiguracion();
    void AplicarTeclado();
    void AplicarApariencia(const Apariencia &a);
    void AplicarColorFondo(int color);
    void PonerFondoVentana(const QColor &c);
    void ColorBoton(QPushButton *b, const QColor &c);
    void BotonesVerdes();
    QMenu *NuevoMenu(const char *nombre, int texto);
    QAction *NuevaAccion(QMenu *menu, const char *nombre, const QString &titulo, std::function<void()> orden);
    bool PuedeEjecutar(QAction *a) const;
    void ComprobarTeclas(QKeyEvent *k, bool &consumida);
    QPushButton *BotonPorAcceso(const QKeyEvent *k) const;
    void PonerPregunta();
    void MostrarBotonesRespuesta();
    void EmpezarPractica(int desde);
    void TerminarPractica();
    void VolverAInactivo();
    void CrearPanel();
    void OrdenPanel(int orden, const QString &test);
    void RefrescarPanel();
    void SacarPregDebil();
    void EmpezarRepaso(const QStringList &fila);
    void TerminarRepaso();
    bool AbrirAyuda();
    void PistaCampo(QObject *o);
    QString LineaPregunta(int textoInicial, const QString &archivo) const;
    QString CodigoOculto() const;
    bool AtajoDeMenu(const QKeyEvent *k) const;
    bool PrimerDestino(const QObject *o) const;
    void RecuperarModo();
    std::function<void(int)> AyudaEnTema();
    std::unique_ptr<FrmImpPre> NuevaSeleccion(const QString &test, bool exportar);

    // The question area as the editor sees it.
    std::array<TextoLimitado *, 5> Cajas() const override;
    void AspectoEdicion() override;
    void AspectoInactivo() override;
    bool BotonesEdicionVisibles() const override;
    void PonerLineaEstado(const QString &texto) override;
    QColor ColorTexto() const override;
    void MostrarAyuda(int contexto) override;
    QWidget *Ventana() override { return this; }

    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    FuenteAleatoria &azar_;
    SesionPractica sesion_;
    RelojSistema relojSistema_;
    const RelojMonotono *relojExamen_ = &relojSistema_;
    Sonido sonido_;
    Apariencia apariencia_;

    int estado_ = Inactivo;
    bool respondida_ = false;
    bool repasoFalladas_ = false;
    int indiceRepaso_ = 0;
    // Every answer of the run or review, for the questions' history.
    std::vector<RespuestaPregunta> respuestas_;
    bool practicaDebiles_ = false;
    std::vector<int> ordenDebiles_;
    int indiceDebil_ = 0;
    PanelEstudio *panel_ = nullptr;

    QWidget *area_ = nullptr;
    QToolBar *tlbpr_ = nullptr;
    QGroupBox *Frame1_ = nullptr;
    QGroupBox *Frame2_ = nullptr;
    TextoLimitado *TxbPe_ = nullptr;
    std::array<TextoLimitado *, 4> TxbRe_{};
    std::array<QLabel *, 5> Label1_{};
    std::array<QPushButton *, 4> cmdabcd_{};
    QPushButton *CmdSalir_ = nullptr;
    QPushButton *CmdRetroceder_ = nullptr;
    QPushButton *cmdExp_ = nullptr;
    QPushButton *CmdSeguir_ = nullptr;
    QPushButton *CmdSiguienteP_ = nullptr;
    QPushButton *CmdHlp_ = nullptr;
    QLabel *StbBarMen_ = nullptr;

    QHash<QString, QAction *> acciones_;
    QList<QAction *> barraSegunHerramientas_;
    QPointer<FrmAyuda> ayuda_;
    std::unique_ptr<OrdenesExportar> exportar_;
    std::unique_ptr<OrdenesImprimir> imprimir_;
    std::unique_ptr<OrdenesCopias> copias_;
    std::unique_ptr<EditorTest> editor_;
    std::unique_ptr<OrdenesBusqueda> busqueda_;
    std::unique_ptr<OrdenesPreguntas> preguntas_;
    std::unique_ptr<OrdenesEsquemas> esquemas_;
};
