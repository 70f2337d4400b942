#include "ordenesexamen.h"

#include "clave.h"
#include "dialogos.h"
#include "frmanular.h"
#include "frmexa.h"
#include "frmexador.h"
#include "frmopcexa.h"
#include "frmregistro.h"
#include "frmresultexa.h"
#include "variables.h"

#include <QSettings>

OrdenesExamen::OrdenesExamen(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen,
                             QWidget *ventana, Enlaces enlaces)
    : v_(v), dialogos_(dialogos), azar_(azar), almacen_(almacen), ventana_(ventana), enlaces_(std::move(enlaces)),
      registro_(v.CarpetaDatos)
{
}

void OrdenesExamen::Menexa()
{
    FrmExa::Ejecutar(v_, dialogos_, azar_, *reloj_, enlaces_.apariencia(), ventana_, enlaces_.ayuda, &registro_);
    ventana_->activateWindow();
}

void OrdenesExamen::MenOpcExa()
{
    FrmOpcExa::Mostrar(dialogos_, v_.CarpetaDatos, ventana_, enlaces_.ayuda);
}

void OrdenesExamen::MenHisExa()
{
    FrmResultExa dlg(v_.CarpetaDatos, ventana_);
    dialogos_.Ejecutar(&dlg);
}

void OrdenesExamen::MenRegExa()
{
    // A student sees neither names nor marks of others; the menu entry is off for them too.
    if (!v_.ModoProfesor)
        return;
    FrmRegistro::Mostrar(dialogos_, v_.CarpetaDatos, int(v_.AjusteImpresion.size()), ventana_);
}

void OrdenesExamen::MenAnuPre()
{
    if (!v_.ModoProfesor)
        return;
    FrmAnular::Mostrar(dialogos_, v_.CarpetaDatos, ventana_);
}

void OrdenesExamen::MenUsuSup()
{
    FrmExador dlg(dialogos_, v_.CarpetaDatos, ventana_);
    QObject::connect(&dlg, &FrmExador::PedirAyuda, &dlg, enlaces_.ayuda);
    dialogos_.Ejecutar(&dlg);
    if (!dlg.ModoCambiado())
        return;
    // A student must not keep the outline window, which reaches files and the word processor;
    // if its outline cannot be put away, the mode stays as it is.
    if (v_.ModoProfesor && !enlaces_.antesDeModoAlumno())
        return;
    CambiarModo();
}

void OrdenesExamen::CambiarModo()
{
    v_.ModoProfesor = !v_.ModoProfesor;
    enlaces_.alCambiarModo();
    // Kept, so that closing and starting the program again does not bypass the password.
    AvisarAjustesNoGuardados(dialogos_, ventana_,
                             GuardarAjuste(almacen_, QStringLiteral("ModoAlumno"), TextoBooleano(!v_.ModoProfesor)));
}

void OrdenesExamen::RecuperarModo()
{
    almacen_.beginGroup(GrupoConfiguracion());
    const bool alumno = almacen_.value(QStringLiteral("ModoAlumno")).toString() == QLatin1String("True");
    almacen_.endGroup();
    // Without a password nobody could get back to teacher mode.
    if (alumno && HayClave(v_.CarpetaDatos))
        CambiarModo();
}
