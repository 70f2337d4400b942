// The question area lent to the editor, and the edit commands handed to it.
#include "frmpr.h"

#include "catalogo.h"
#include "colores.h"
#include "configuracion.h"
#include "dialogos.h"
#include "editortest.h"
#include "exportar.h"
#include "frmayuda.h"
#include "textolimitado.h"
#include "variables.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

int FrmPr::Estado() const
{
    // While the editor is active, Edicion is reported whatever estado_ holds, so callers such as
    // CmdSalir follow the editor rather than the stored state.
    return editor_ && editor_->Activo() ? Edicion : estado_;
}

std::array<TextoLimitado *, 5> FrmPr::Cajas() const
{
    // The question box comes first, then the four answer boxes in the order of the answer buttons.
    return {TxbPe_, TxbRe_[0], TxbRe_[1], TxbRe_[2], TxbRe_[3]};
}

void FrmPr::AspectoEdicion()
{
    MostrarCuadros();
    // In the edit look the navigation and explanation buttons are on and the four answer buttons
    // are hidden and off, so no answer key can act on a question being edited.
    for (QPushButton *b : {CmdSeguir_, CmdRetroceder_, cmdExp_}) {
        b->show();
        b->setEnabled(true);
    }
    for (QPushButton *b : cmdabcd_) {
        b->hide();
        b->setEnabled(false);
    }
}

void FrmPr::AspectoInactivo()
{
    OcultarCuadros();
}

bool FrmPr::BotonesEdicionVisibles() const
{
    // The back button stands for the whole set of edit buttons, since AspectoEdicion shows them
    // together.
    return CmdRetroceder_->isVisible();
}

void FrmPr::PonerLineaEstado(const QString &texto)
{
    StbBarMen_->setText(texto);
}

QColor FrmPr::ColorTexto() const
{
    return ColorDesdeEntero(apariencia_.ColorTexto);
}

void FrmPr::MostrarAyuda(int contexto)
{
    if (AbrirAyuda())
        ayuda_->MostrarTema(contexto);
}

void FrmPr::MenModPre()
{
    // These forwarders pass each command straight to the editor, which decides whether it applies
    // in its current state.
    editor_->MenModPre();
}

void FrmPr::MenEli()
{
    editor_->MenEli();
}

void FrmPr::IrPrimeraPregunta()
{
    editor_->IrPrimeraPregunta();
}

void FrmPr::IrUltimaPregunta()
{
    editor_->IrUltimaPregunta();
}

void FrmPr::InsertarMacro(int n)
{
    editor_->InsertarMacro(n);
}

void FrmPr::EditarCaja(int orden)
{
    editor_->EditarCaja(orden);
}

void FrmPr::ComandoOculto()
{
    // A student must not reach a file dialog or the word processor through it.
    if (!v_.ModoProfesor)
        return;
    const QString prompt = QStringLiteral("Abrir una copia de seguridad (*.cig)\nen el procesador de textos.\n\n") +
                           CargarTexto(238);
    const auto codigo = dialogos_.PedirTexto(this, QStringLiteral("SABELOTÍN"), prompt, QString());
    // A cancelled prompt, which gives an empty optional, and a wrong code both return without any
    // message.
    if (!codigo || *codigo != CodigoOculto())
        return;
    exportar_->AbrirCopiaEnProcesador();
}

QString FrmPr::CodigoOculto() const
{
    // The group is opened and closed around the single read, so later reads of almacen_ are not
    // left inside it; the default is used only when the key is absent.
    almacen_.beginGroup(GrupoConfiguracion());
    const QString c = almacen_.value(QStringLiteral("CodigoOculto"), QStringLiteral("K7")).toString();
    almacen_.endGroup();
    return c;
}
