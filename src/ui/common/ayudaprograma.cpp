/*
 * Keeps one help window, created on first use, and reloads the data folder's help file into it
 * before the contents, search or a topic is shown, so the text follows the current key setting.
 * Releer reloads only a window already on screen.
 */
#include "ayudaprograma.h"

#include "catalogo.h"
#include "dialogos.h"
#include "frmayuda.h"
#include "rutas.h"
#include "temasayuda.h"
#include "variables.h"

AyudaPrograma::AyudaPrograma(const Variables &v, Dialogos &dialogos, QWidget *ventana)
    : v_(v), dialogos_(dialogos), ventana_(ventana)
{
}

AyudaPrograma::~AyudaPrograma()
{
    delete ayuda_;
}

bool AyudaPrograma::Abrir()
{
    const QString nombre = QStringLiteral("Sabeloti.HLP");
    if (!ayuda_) {
        // Made without a parent, so it is a window of its own; the destructor deletes it, and the
        // QPointer becomes null if it is destroyed first.
        ayuda_ = new FrmAyuda(nullptr);
        ayuda_->setWindowIcon(ventana_->windowIcon());
    }
    if (!ayuda_->Cargar(RutaEnCarpeta(v_.CarpetaDatos, nombre),
                        v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma)) {
        dialogos_.Mensaje(ventana_, CargarTexto(33) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") +
                                        nombre);
        return false;
    }
    return true;
}

void AyudaPrograma::Contenido(bool enElPanel)
{
    if (!Abrir())
        return;
    if (enElPanel)
        ayuda_->MostrarTema(Tema::PanelEstudio);
    else
        ayuda_->MostrarContenido();
}

void AyudaPrograma::Buscar()
{
    if (Abrir())
        ayuda_->MostrarBusqueda();
}

void AyudaPrograma::MostrarTema(int contexto)
{
    if (Abrir())
        ayuda_->MostrarTema(contexto);
}

void AyudaPrograma::Releer()
{
    // A hidden or never-made window is not reloaded here; it gets the current keys at its next
    // showing through Abrir.
    if (ayuda_ && ayuda_->isVisible())
        Abrir();
}

void AyudaPrograma::Cerrar()
{
    if (ayuda_)
        ayuda_->close();
}
