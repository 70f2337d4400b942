#pragma once

#include "aleatorio.h"
#include "esquema.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ArbolEsquema;
class ModeloEsquema;
class Dialogos;
class ImpresionEsquema;
class OrdenesExportar;
class QLabel;
class QMenu;
class QSettings;
struct Variables;

// What the outline window's help entries open in the program's help window.
struct AyudaEsquemas {
    std::function<void(int contexto)> Tema;
    std::function<void()> Contenido; // the list of topics
    std::function<void()> Buscar;    // the keyword index
};

// The outline editor: one outline in a tree, with its file commands, its lines, the search
// through them and the tree's styles. Not modal; the main window keeps it single.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(Variables &v, Dialogos &dialogos, QSettings &almacen, AyudaEsquemas ayuda,
            QWidget *padre = nullptr);
    ~frmMain() override;

    const Esquema &Modelo() const { return esquema_; }
    // Full path of the outline's file; empty while it has none ("Esquema sin título").
    QString Archivo() const { return ruta_; }
    bool Modificado() const { return modificado_; }
    bool BusquedaActiva() const { return busActiva_; }
    ArbolEsquema *Arbol() const { return arbol_; }
    // The tree's line for a key (without regard to case), or an invalid index.
    QModelIndex Elemento(const QString &clave) const;
    QModelIndex Elemento(Esquema::Id id) const;
    // The selected line, or Esquema::Ninguna.
    Esquema::Id Seleccionada() const;
    // Menu entries by their names ("mnuFileSave") and toolbar buttons by their keys ("Save").
    QAction *Accion(const QString &nombre) const;
    ImpresionEsquema &Impresion() const { return *impresion_; }

    // File menu.
    void mnuFileNew();
    void mnuFileOpen();
    bool mnuFileSave();
    bool mnuFileSaveAs();
    void mnuEliEsq();
    void mnuExpEsq();
    void mnuAbrEsqExp();
    void mnuImpEsq();
    void mnuFileExit();
    // Search menu.
    void mnuEdiBus();
    void mnuEdiRepBus();
    // Lines menu.
    void mnuLinInsPad();
    void mnuLinInsHij();
    void mnuLinEli();
    void mnuLinMod();
    void mnuConf();
    // Help menu.
    void mnuHelpContents();
    void mnuHelpSearch();
    void mnuHelpAbout();

    // Reads the outline file at `ruta` in place of the one shown; on any fault the user is
    // told and the outline shown, its name and its modified flag stay as they were.
    bool AbrirArchivo(const QString &ruta);
    // Writes the outline to `ruta`, which becomes its name; the user is told of a failure.
    bool GuardarEn(const QString &ruta);
    void AplicarEstilos(int estiloLineas, int estiloEsquema);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void CrearMenus();
    void CrearBarra();
    void CrearEstado();
    QAction *NuevaAccion(QMenu *menu, const char *nombre, const QString &titulo, const QKeySequence &atajo,
                         std::function<void()> orden);
    QAction *NuevoBoton(const char *clave, const QString &pista, int imagen, std::function<void()> orden);

    // Puts `e` in the tree in one pass; the old lines go.
    void PonerEsquema(Esquema e);
    void Editar(const QModelIndex &linea);
    // What the tree's lines show and what an edit in place gives them.
    QIcon Icono(Esquema::Id id) const;
    void CambiarTexto(Esquema::Id id, const QString &texto);
    void Seleccionar(Esquema::Id id);

    // "¿Guardar cambios hechos en el Esquema?" when the outline was changed; false when the
    // user cancelled or the outline could not be saved.
    bool PreguntarGuardar();
    // A name for a new file from the save dialog, with `extension` added when it has none;
    // asks before replacing a file the dialog did not ask about.
    std::optional<QString> RutaNueva(const QString &titulo, const QString &filtro, const QString &extension,
                                     const QString &inicial);
    void Buscar(int desde, const QString &sinHallar);
    void LimpiarBusqueda();
    void MostrarArchivo();
    void MostrarHora();
    // Menu entries and the toolbar's line-dependent buttons as the outline and selection stand.
    void ActualizarOrdenes();
    void AvisarFallo(int texto, int error, const QString &ruta);

    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    AyudaEsquemas ayuda_;
    AleatorioSistema azar_; // the export commands want one; an outline draws nothing
    std::unique_ptr<OrdenesExportar> exportar_;
    std::unique_ptr<ImpresionEsquema> impresion_;

    Esquema esquema_;
    QString ruta_;
    bool modificado_ = false;
    QString cadBus_;
    bool busActiva_ = false;
    int posBus_ = 0;

    QHash<QString, QAction *> acciones_; // by name in lower case
    ArbolEsquema *arbol_ = nullptr;
    ModeloEsquema *modelo_ = nullptr;
    QIcon iconoRama_, iconoHoja_;
    QLabel *panelArchivo_ = nullptr;
    QLabel *panelFecha_ = nullptr;
    QLabel *panelHora_ = nullptr;
    QTimer reloj_;
};
