// Exam commands and the teacher/student switch.
#include "frmpr.h"

#include "catalogo.h"
#include "clave.h"
#include "dialogos.h"
#include "frmexa.h"
#include "frmexador.h"
#include "frmopcexa.h"
#include "frmresultexa.h"
#include "ordenesesquemas.h"
#include "variables.h"

#include <QAction>
#include <QSettings>

namespace {

// The items that teacher mode switches on and student mode off.
const char *const kItemsProfesor[] = {"MenEdn",    "Menesquemas", "MenHerram", "MenOpcion", "MenSes",
                                      "MenConSes", "MenRepFal",   "MenHisExa", "MenHis",    "MenCT",
                                      "MenModPre", "MenImpTem",   "MenImpPre", "MenImpCorr", "MenImpExa",
                                      "menAjuImp", "MenEli",      "MenCopPre", "MenMovPre", "MenOpcExa",
                                      "MenGenFal"};

}  // namespace

void FrmPr::PonerRelojExamen(const RelojMonotono *reloj)
{
    relojExamen_ = reloj ? reloj : &relojSistema_;
}

std::function<void(int)> FrmPr::AyudaEnTema()
{
    return [this](int contexto) {
        if (AbrirAyuda())
            ayuda_->MostrarTema(contexto);
    };
}

void FrmPr::Menexa()
{
    FrmExa::Ejecutar(v_, dialogos_, azar_, *relojExamen_, apariencia_, this, AyudaEnTema());
    activateWindow();
}

void FrmPr::MenOpcExa()
{
    FrmOpcExa::Mostrar(dialogos_, v_.CarpetaDatos, this, AyudaEnTema());
}

void FrmPr::MenHisExa()
{
    FrmResultExa dlg(v_.CarpetaDatos, this);
    dialogos_.Ejecutar(&dlg);
}

void FrmPr::MenUsuSup()
{
    FrmExador dlg(dialogos_, v_.CarpetaDatos, this);
    connect(&dlg, &FrmExador::PedirAyuda, this, AyudaEnTema());
    dialogos_.Ejecutar(&dlg);
    if (!dlg.ModoCambiado())
        return;
    // A student must not keep the outline window, which reaches files and the word processor;
    // if its outline cannot be put away, the mode stays as it is.
    if (v_.ModoProfesor && !esquemas_->Cerrar())
        return;
    CambiarModo();
}

void FrmPr::CambiarModo()
{
    v_.ModoProfesor = !v_.ModoProfesor;
    for (const char *n : kItemsProfesor) {
        QAction *a = Accion(QString::fromLatin1(n));
        a->setEnabled(!a->isEnabled());
    }
    SincronizarBarra();
    RefrescarPanel();
    // Kept, so that closing and starting the program again does not bypass the password.
    AvisarAjustesNoGuardados(GuardarAjustes(almacen_, [this](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(QStringLiteral("ModoAlumno"), TextoBooleano(!v_.ModoProfesor));
        s.endGroup();
    }));
}

void FrmPr::RecuperarModo()
{
    almacen_.beginGroup(GrupoConfiguracion());
    const bool alumno = almacen_.value(QStringLiteral("ModoAlumno")).toString() == QLatin1String("True");
    almacen_.endGroup();
    // Without a password nobody could get back to teacher mode.
    if (alumno && HayClave(v_.CarpetaDatos))
        CambiarModo();
}
