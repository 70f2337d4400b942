// The study panel of the idle look and the runs it starts.
#include "frmpr.h"

#include "archivos.h"
#include "archivotest.h"
#include "catalogo.h"
#include "dialogos.h"
#include "editortest.h"
#include "frmhis.h"
#include "panelestudio.h"
#include "resultados.h"
#include "rutas.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

void FrmPr::CrearPanel()
{
    panel_ = new PanelEstudio(v_, area_);
    // Each button does what a menu command does, and only while that command is on.
    panel_->PonerPermiso([this](PanelEstudio::Orden orden) {
        static const char *const kOrdenes[] = {"MenSes",    "MenConSes", "MenRepFal", "MenSes",
                                               "MenModPre", "MenHis",    "menexa"};
        return Accion(QString::fromLatin1(kOrdenes[size_t(orden)]))->isEnabled();
    });
    AplicarApariencia(apariencia_);
    connect(panel_, &PanelEstudio::Pedido, this,
            [this](PanelEstudio::Orden orden, const QString &test) { OrdenPanel(int(orden), test); });
    // Whatever a command did to the Tests (created, deleted, moved, restored, mode changed),
    // the panel shows it once the command is over.
    for (QAction *a : std::as_const(acciones_))
        connect(a, &QAction::triggered, this, [this] { RefrescarPanel(); });
}

void FrmPr::RefrescarPanel()
{
    if (!panel_)
        return;
    const bool inactivo = estado_ == Inactivo && !editor_->Activo() && Frame1_->isHidden();
    if (!inactivo) {
        panel_->hide();
        return;
    }
    panel_->Actualizar();
    panel_->show();
    panel_->raise();
    // Back from a run or a dialog, the keys act on the list again.
    const QWidget *foco = QApplication::focusWidget();
    if (!foco || !foco->isVisible() || (foco->window() == window() && !panel_->isAncestorOf(foco)))
        panel_->Tabla()->setFocus();
}

void FrmPr::OrdenPanel(int orden, const QString &test)
{
    if (Estado() != Inactivo)
        return;
    if (static_cast<PanelEstudio::Orden>(orden) == PanelEstudio::Orden::Examen) {
        Menexa();
        RefrescarPanel();
        return;
    }
    // Deleted while the panel showed it: a message, never a command on a missing file.
    if (!ArchivoTest(sesion_.RutaTest(test)).Existe()) {
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + test);
        RefrescarPanel();
        return;
    }
    switch (static_cast<PanelEstudio::Orden>(orden)) {
    case PanelEstudio::Orden::Practicar:
        v_.UltimoTest.clear();
        v_.TestActual = test;
        EmpezarPractica(0);
        break;
    case PanelEstudio::Orden::Continuar: {
        v_.TestActual = test;
        const int n = ArchivoTest(sesion_.RutaTest(test)).NumPreguntas();
        EmpezarPractica(LeerMarcaContinuar(v_.CarpetaDatos, test, std::max(0, n)) - 1);
        break;
    }
    case PanelEstudio::Orden::Repasar: {
        // The Test's own row of the table, as the failed-question chooser would hand it.
        const QList<QStringList> filas = LeerRejilla(v_.CarpetaDatos);
        for (auto f = filas.crbegin(); f != filas.crend(); ++f) {
            if (f->first().compare(test, Qt::CaseInsensitive) == 0) {
                EmpezarRepaso(*f);
                return;
            }
        }
        dialogos_.Mensaje(this, CargarTexto(50));
        RefrescarPanel();
        break;
    }
    case PanelEstudio::Orden::Debiles:
        PracticarDebiles(test);
        break;
    case PanelEstudio::Orden::Editar:
        editor_->EditarTest(test);
        break;
    case PanelEstudio::Orden::Estadistica:
        v_.TestActual = NombreSinExtension(test) + QStringLiteral(".loo");
        FrmHis::Mostrar(v_, dialogos_, this);
        RefrescarPanel();
        break;
    case PanelEstudio::Orden::Examen:
        break;
    }
}

void FrmPr::PracticarDebiles(const QString &test)
{
    ArchivoTest archivo(sesion_.RutaTest(test));
    const int n = std::max(0, archivo.NumPreguntas());
    ordenDebiles_ = OrdenDebiles(LeerHistorialPreguntas(v_.CarpetaDatos, test, n));
    if (ordenDebiles_.empty()) {
        dialogos_.Mensaje(this, CargarTexto(TextoSinDebiles));
        RefrescarPanel();
        return;
    }
    v_.TestActual = test;
    practicaDebiles_ = true;
    indiceDebil_ = 0;
    EmpezarPractica(0);
}

void FrmPr::SacarPregDebil()
{
    CmdSiguienteP_->setEnabled(false);
    CmdSiguienteP_->hide();
    cmdExp_->setEnabled(false);
    cmdExp_->hide();
    if (indiceDebil_ >= int(ordenDebiles_.size())) {
        dialogos_.Mensaje(this, v_.NumContestadas > 0 ? CargarTexto(14) + QLatin1Char('\r') +
                                                            ResumenEjecucion(v_.NumContestadas, v_.NumFalladas)
                                                      : CargarTexto(14));
        TerminarPractica();
        return;
    }
    // The review's walk over a list of questions, with this run's own list in its place for
    // the moment: the failures of the run keep being listed apart.
    std::vector<int> fallosDeLaEjecucion = std::move(v_.Falladas);
    v_.Falladas = ordenDebiles_;
    const SesionPractica::Paso paso = sesion_.SacarPregFalladas(indiceDebil_);
    v_.Falladas = std::move(fallosDeLaEjecucion);
    switch (paso) {
    case SesionPractica::Paso::Pregunta:
        MostrarEstado();
        PonerPregunta();
        break;
    case SesionPractica::Paso::ErrorLectura:
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(sesion_.error(), v_.TestActual));
        break;
    default:
        dialogos_.Mensaje(this, CargarTexto(33) + QLatin1Char(' ') + v_.TestActual);
        practicaDebiles_ = false;
        VolverAInactivo();
        break;
    }
}

void FrmPr::TerminarRepaso()
{
    const QString test = v_.UltimoTest;
    std::vector<RespuestaPregunta> respuestas = std::move(respuestas_);
    respuestas_.clear();
    VolverAInactivo();
    if (const auto fallo = RegistrarRepaso(v_.CarpetaDatos, test, respuestas, QDateTime::currentDateTime()))
        dialogos_.FinDelPrograma(this, MensajeFinPorApertura(fallo->error, fallo->archivo));
    RefrescarPanel();
}
