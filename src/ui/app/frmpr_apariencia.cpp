// Settings and the Options commands that change the look of the question boxes.
#include "frmpr.h"

#include "carpetadatos.h"
#include "catalogo.h"
#include "colores.h"
#include "dialogos.h"
#include "errores.h"
#include "frmfuente.h"
#include "panelestudio.h"
#include "teclas.h"
#include "textolimitado.h"
#include "variables.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

void FrmPr::CargarConfiguracion()
{
    // Settings are read with the default word processor as the fallback path, then copied into the
    // shared variables.
    const Configuracion c = Configuracion::Cargar(almacen_, ProcesadorPorDefecto());
    v_.ColorFondo = c.ColorFondo;
    v_.AjusteImpresion = c.AjusteImpresion;
    v_.CalendarioAlInicio = c.CalendarioAlInicio;
    v_.RutaProcesador = c.RutaProcesador;
    v_.AtajosHabituales = c.AtajosHabituales;
    // The letter is applied before the background, which only touches the answer boxes.
    AplicarApariencia(c.Letra);
    AplicarColorFondo(v_.ColorFondo);
}

void FrmPr::AplicarApariencia(const Apariencia &a)
{
    apariencia_ = a;
    // The size is stored rounded through TamanoEntero, and the font gets at least 1 point, so a
    // zero size still gives a usable font.
    apariencia_.Tamano = TamanoEntero(a.Tamano);
    QFont f(a.Fuente);
    f.setPointSize(std::max(1, TamanoEntero(a.Tamano)));
    f.setBold(a.Negrita);
    f.setItalic(a.Cursiva);
    f.setUnderline(a.Subrayado);
    f.setStrikeOut(a.Tachado);
    // The question box and the four answer boxes get one font and one text colour, enabled or
    // disabled.
    for (TextoLimitado *t : {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]}) {
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::Text, ColorDesdeEntero(a.ColorTexto));
        p.setColor(QPalette::Disabled, QPalette::Text, ColorDesdeEntero(a.ColorTexto));
        t->setPalette(p);
    }
    QPalette p = TxbPe_->palette();
    // The question box always stays white; the background colour only reaches the answer boxes.
    p.setColor(QPalette::Base, Qt::white);
    TxbPe_->setPalette(p);
    // The panel gets the same letter once it exists.
    if (panel_)
        panel_->AplicarLetra(f, ColorDesdeEntero(a.ColorTexto));
}

void FrmPr::AplicarColorFondo(int color)
{
    v_.ColorFondo = color;
    // The colour is set for the disabled state too, so boxes locked during practice look the same.
    for (TextoLimitado *t : TxbRe_) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, ColorDesdeEntero(color));
        p.setColor(QPalette::Disabled, QPalette::Base, ColorDesdeEntero(color));
        t->setPalette(p);
    }
}

void FrmPr::GuardarConfiguracion()
{
    Configuracion c;
    // The background is saved as the first answer box shows it, not from the variables.
    c.ColorFondo = EnteroDesdeColor(TxbRe_[0]->palette().color(QPalette::Base));
    c.Letra = apariencia_;
    c.AjusteImpresion = v_.AjusteImpresion;
    c.CalendarioAlInicio = v_.CalendarioAlInicio;
    c.RutaProcesador = v_.RutaProcesador;
    // Errors from saving reach the user through AvisarAjustesNoGuardados.
    AvisarAjustesNoGuardados(c.Guardar(almacen_));
}

void FrmPr::AvisarAjustesNoGuardados(int error)
{
    // Zero means the save worked; otherwise the catalogue text and the error's description are
    // joined by '\r' in a critical message.
    if (error != 0)
        dialogos_.Mensaje(this, CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(error),
                          Dialogos::Icono::Critico);
}

void FrmPr::MenFon()
{
    FrmFuente dlg(dialogos_, apariencia_, this);
    // The letter changes only when the dialog is accepted.
    if (dialogos_.Ejecutar(&dlg) == QDialog::Accepted)
        AplicarApariencia(dlg.Resultado());
}

void FrmPr::MenCol()
{
    // A cancelled choice keeps the old colour, and the boxes are repainted with it anyway.
    if (const auto c = dialogos_.ElegirColor(this, ColorDesdeEntero(v_.ColorFondo)))
        v_.ColorFondo = EnteroDesdeColor(*c);
    AplicarColorFondo(v_.ColorFondo);
}

void FrmPr::MenConIni()
{
    // Back to the fixed starting background and a default-built Apariencia.
    AplicarColorFondo(65535);
    AplicarApariencia(Apariencia());
}

void FrmPr::MenCalIni()
{
    QAction *a = Accion(QStringLiteral("MenCalIni"));
    // The setting is stored as the text "True" or "False", the same form the constructor looks
    // for.
    v_.CalendarioAlInicio = a->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    // Only the calendar key is written inside the settings group.
    AvisarAjustesNoGuardados(GuardarAjustes(almacen_, [this](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(QStringLiteral("Calendario"), v_.CalendarioAlInicio);
        s.endGroup();
    }));
}

void FrmPr::MenAtajos()
{
    v_.AtajosHabituales = Accion(QStringLiteral("MenAtajos"))->isChecked();
    // Only this key is written, and the new keys are applied after saving.
    AvisarAjustesNoGuardados(GuardarAjustes(almacen_, [this](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(QStringLiteral("AtajosHabituales"), TextoBooleano(v_.AtajosHabituales));
        s.endGroup();
    }));
    AplicarTeclado();
}

void FrmPr::AplicarTeclado()
{
    const Teclado t = v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma;
    // Toolbar tips follow their commands' keys on their own.
    for (QAction *a : std::as_const(acciones_)) {
        // Actions that open a submenu get no key.
        if (!a->menu())
            PonerTecla(a, t);
    }
    if (QAction *a = Accion(QStringLiteral("MenAtajos")))
        a->setChecked(v_.AtajosHabituales);
    CmdSeguir_->setToolTip(TeclaLegible(TeclaDe(QString::fromLatin1(NavSiguiente), t)));
    CmdRetroceder_->setToolTip(TeclaLegible(TeclaDe(QString::fromLatin1(NavAnterior), t)));
    if (panel_)
        panel_->AplicarTeclado();
    // An open help shows the keys in force at once, and the focus stays here.
    if (ayuda_ && ayuda_->isVisible())
        AbrirAyuda();
}
