/*
 * Keeps the main window's font, text colour and background colour in step with the stored
 * configuration. Cargar copies the saved settings into Variables and applies the look to the
 * question area and, once attached, the study panel. Guardar writes the current state back. The
 * font, colour and reset commands change the look in memory only. The calendar and shortcut
 * options save at once, and every save passes its result to AvisarAjustesNoGuardados.
 */
#include "aparienciaprincipal.h"

#include "carpetadatos.h"
#include "colores.h"
#include "dialogos.h"
#include "frmfuente.h"
#include "letras.h"
#include "panelestudio.h"
#include "variables.h"
#include "zonapregunta.h"

#include <QSettings>

AparienciaPrincipal::AparienciaPrincipal(Variables &v, Dialogos &dialogos, QSettings &almacen, ZonaPregunta &zona,
                                         QWidget *ventana)
    : v_(v), dialogos_(dialogos), almacen_(almacen), zona_(zona), ventana_(ventana)
{
}

// The current look is reapplied, so a panel attached after Cargar gets the same font and colour.
void AparienciaPrincipal::PonerPanel(PanelEstudio *panel)
{
    panel_ = panel;
    Aplicar(apariencia_);
}

void AparienciaPrincipal::Cargar()
{
    const Configuracion c = Configuracion::Cargar(almacen_, ProcesadorPorDefecto());
    v_.ColorFondo = c.ColorFondo;
    v_.AjusteImpresion = c.AjusteImpresion;
    v_.CalendarioAlInicio = c.CalendarioAlInicio;
    v_.RutaProcesador = c.RutaProcesador;
    v_.AtajosHabituales = c.AtajosHabituales;
    Aplicar(c.Letra);
    AplicarColorFondo(v_.ColorFondo);
}

// The size is stored after TamanoEntero has made it whole. The same font and text colour go to the
// question area and, when set, the panel.
void AparienciaPrincipal::Aplicar(const Apariencia &a)
{
    apariencia_ = a;
    apariencia_.Tamano = TamanoEntero(a.Tamano);
    const QFont f = LetraDe(a);
    zona_.AplicarLetra(f, ColorDesdeEntero(a.ColorTexto));
    if (panel_)
        panel_->AplicarLetra(f, ColorDesdeEntero(a.ColorTexto));
}

void AparienciaPrincipal::AplicarColorFondo(int color)
{
    v_.ColorFondo = color;
    zona_.AplicarColorFondo(ColorDesdeEntero(color));
}

// The background is read back from the question area, not from v_.ColorFondo.
void AparienciaPrincipal::Guardar()
{
    Configuracion c;
    c.ColorFondo = EnteroDesdeColor(zona_.ColorFondo());
    c.Letra = apariencia_;
    c.AjusteImpresion = v_.AjusteImpresion;
    c.CalendarioAlInicio = v_.CalendarioAlInicio;
    c.RutaProcesador = v_.RutaProcesador;
    AvisarAjustesNoGuardados(dialogos_, ventana_, c.Guardar(almacen_));
}

void AparienciaPrincipal::MenFon()
{
    FrmFuente dlg(dialogos_, apariencia_, ventana_);
    if (dialogos_.Ejecutar(&dlg) == QDialog::Accepted)
        Aplicar(dlg.Resultado());
}

void AparienciaPrincipal::MenCol()
{
    // A cancelled colour dialog keeps the old value, which is then applied again.
    if (const auto c = dialogos_.ElegirColor(ventana_, ColorDesdeEntero(v_.ColorFondo)))
        v_.ColorFondo = EnteroDesdeColor(*c);
    AplicarColorFondo(v_.ColorFondo);
}

void AparienciaPrincipal::MenConIni()
{
    // Restores the default look in memory only; Guardar stores it.
    AplicarColorFondo(65535);
    Aplicar(Apariencia());
}

void AparienciaPrincipal::MenCalIni(bool marcado)
{
    // The option is stored as the text "True" or "False" and saved straight away.
    v_.CalendarioAlInicio = marcado ? QStringLiteral("True") : QStringLiteral("False");
    AvisarAjustesNoGuardados(dialogos_, ventana_,
                             GuardarAjuste(almacen_, QStringLiteral("Calendario"), v_.CalendarioAlInicio));
}

void AparienciaPrincipal::GuardarAtajos()
{
    AvisarAjustesNoGuardados(dialogos_, ventana_,
                             GuardarAjuste(almacen_, QStringLiteral("AtajosHabituales"),
                                           TextoBooleano(v_.AtajosHabituales)));
}
