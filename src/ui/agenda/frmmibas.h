#pragma once

#include "impresionagenda.h"
#include "regficha.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>

class CampoFicha;
class Dialogos;
class QAction;
class QMenu;
class QSettings;
class QToolBar;
class TextoLimitado;
struct Variables;

// The help callback's context for the help file's contents page.
constexpr int AyudaContenido = 0;

// The agenda window: one card of "MiBase.Bbb" at a time, with its menus and toolbar. Every
// command that writes reports its own failures, from the menu or from the toolbar alike.
class FrmMiBas : public QDialog {
    Q_OBJECT
public:
    FrmMiBas(Variables &v, Dialogos &dialogos, QSettings &almacen, std::function<void(int)> ayuda,
             QWidget *padre);

    // The opening steps, before the window is shown: offers to create a missing agenda and
    // shows its first card. False when the window must not open (the user said No, or the
    // file could not be created or read; the user was told).
    bool Abrir();

    int NumFichaActual() const { return NumFichaActual_; }
    int UltFichaHallada() const { return UltFichaHallada_; }
    int FichaElegida() const { return FichaElegida_; }
    // The ten boxes, in the order of the card's fields (the last is the notes).
    QWidget *Caja(int campo) const;
    // The card as the boxes hold it.
    RegFicha Pantalla() const;
    QAction *Accion(const QString &nombre) const { return acciones_.value(nombre, nullptr); }
    QToolBar *Barra() const { return Toolbar1_; }
    ImpresionAgenda &Impresion() { return impresion_; }
    // How long an import reads before its progress shows (tests show it at once).
    void PonerEsperaProgreso(int ms) { esperaProgreso_ = ms; }

    // Commands, named as their menu entries.
    void MenNue();
    void MenGua();
    void MenEli();
    void mnuPri();
    void mnuAnt();
    void mnuSig();
    void mnuUlt();
    void MenImp();
    void MenCopFic();
    void mnuSal();
    void MenBus();
    void MenRepBus();
    void mnuLis();
    void MenExpVcf();
    void MenImpVcf();
    void mnuCont();
    void mnuInf();
    void mnuAcer();

protected:
    void showEvent(QShowEvent *e) override;
    // Esc, the close box and Exit all come here: the change check runs first.
    void reject() override;

private:
    enum class Cambios { Siguen, Cerrada, NoGuardados };

    void CrearMenus();
    void CrearBarra();
    QWidget *CrearCajas();
    QAction *NuevaAccion(QMenu *menu, const char *nombre, const QString &titulo, const char *atajo,
                         void (FrmMiBas::*orden)());

    // Shows card n (text 297 when there is none such). False when the file failed and the
    // window closed.
    bool MostrarFicha(int n);
    void Poner(const RegFicha &f);
    void Vaciar();
    // The change check: asks `texto` when the boxes differ from the stored card and saves on Yes.
    Cambios ComprobarCambios(int texto);
    bool GuardarActual(bool avisar);
    // A read of the agenda failed: the user is told and the window closes.
    void FalloLectura(int error);
    void AvisarEscritura(int texto, int error);
    void AvisarQuitados();
    void Moverse(int n);
    void EnfocarNombre();
    void Buscar(const QString &texto, int desde, bool repeticion);
    QString CadenaGuardada();

    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    std::function<void(int)> ayuda_;
    ImpresionAgenda impresion_;

    int NumFichaActual_ = 0;
    int UltFichaHallada_ = 0;
    QString CadABusEnMiBas_;
    int FichaElegida_ = 0;
    bool cerrada_ = false;
    bool colocada_ = false;
    int esperaProgreso_ = 500;

    QHash<QString, QAction *> acciones_;
    QToolBar *Toolbar1_ = nullptr;
    std::array<CampoFicha *, RegFicha::NumCampos - 1> cajas_{};
    TextoLimitado *TxtNot_ = nullptr;
};
