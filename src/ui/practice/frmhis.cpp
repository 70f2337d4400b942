#include "frmhis.h"

#include "archivos.h"
#include "catalogo.h"
#include "dialogos.h"
#include "frmgrf.h"
#include "rejilla.h"
#include "resultados.h"
#include "twips.h"
#include "variables.h"
#include "ventanas.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

void FrmHis::Mostrar(Variables &v, Dialogos &dialogos, QWidget *padre)
{
    const QString loo = v.TestActual.left(std::max<qsizetype>(0, v.TestActual.size() - 3)) + QStringLiteral("loo");
    bool existe = false;
    std::optional<FalloEscritura> fallo;
    QList<QStringList> filas = LeerHistorial(v.CarpetaDatos, loo, &existe, &fallo);
    if (!existe) {
        dialogos.Mensaje(padre, CargarTexto(34) + QLatin1Char(' ') + loo);
        return;
    }
    if (fallo) {
        dialogos.FinDelPrograma(padre, MensajeFinPorApertura(fallo->error, fallo->archivo));
        return;
    }
    std::reverse(filas.begin(), filas.end());
    FrmHis dlg(v, dialogos, filas, padre);
    dialogos.Ejecutar(&dlg);
}

FrmHis::FrmHis(Variables &v, Dialogos &dialogos, const QList<QStringList> &filas, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), v_(v), dialogos_(dialogos)
{
    setObjectName(QStringLiteral("FrmHis"));
    setWindowTitle(NombreProducto());
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(gris);

    auto *marco = new QGroupBox(CargarTexto(31) + QLatin1Char(' ') + NombreSinExtension(v.TestActual));
    marco->setObjectName(QStringLiteral("Frame1"));
    grd_ = NuevaRejilla(QStringLiteral("GrdHis"),
                        {CargarTexto(110), CargarTexto(111), CargarTexto(109).left(9), CargarTexto(53),
                         QStringLiteral("%"), CargarTexto(54), QStringLiteral("%")},
                        filas, 2, CamposHistorial - 1);
    // Each column (grid width / 7 - 35) twips, wider where the text needs it.
    const int anchoRejilla = Twips(7600, this);
    const int columna = int(std::lround(double(anchoRejilla) / CamposHistorial - Twips(35, this)));
    const int total = AjustarColumnas(grd_, QList<int>(CamposHistorial, columna));
    grd_->setMinimumSize(std::max(anchoRejilla, total) + 30, Twips(4200, this));
    if (grd_->rowCount() > 0)
        grd_->selectRow(0);

    auto *lm = new QVBoxLayout(marco);
    lm->addWidget(grd_);
    auto *botones = new QDialogButtonBox;
    auto *aceptar = botones->addButton(CargarTexto(60), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    aceptar->setDefault(true);
    botones->addButton(CargarTexto(8), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CmdCancelar"));
    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(marco);
    l->addWidget(botones);

    connect(botones, &QDialogButtonBox::accepted, this, &FrmHis::Aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(grd_, &QTableWidget::cellDoubleClicked, this, &FrmHis::Aceptar);
    grd_->setFocus();

    // Centred across the screen, a little above the middle.
    if (const QScreen *s = screen()) {
        adjustSize();
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2 - Twips(200, this));
    }
}

void FrmHis::Aceptar()
{
    const int f = grd_->currentRow();
    const int c = std::max(0, grd_->currentColumn());
    if (f < 0 || !grd_->item(f, c) || grd_->item(f, c)->text().isEmpty())
        return;
    v_.GraficoDeRejilla = false;
    v_.UltimoTest = v_.TestActual;
    const int total = NumeroDeCampo(grd_->item(f, 2) ? grd_->item(f, 2)->text() : QString());
    const int falladas = NumeroDeCampo(grd_->item(f, 5) ? grd_->item(f, 5)->text() : QString());
    if (ComprobarArchivo(v_, v_.UltimoTest) == Comprobacion::Falta) {
        dialogos_.FinDelPrograma(this, MensajeFalta(v_.UltimoTest));
        return;
    }
    FrmGRF grafico(NombreSinExtension(v_.UltimoTest), total, falladas, this);
    dialogos_.Ejecutar(&grafico);
    grd_->viewport()->update();
    grd_->selectRow(f);
}
