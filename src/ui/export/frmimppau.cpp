#include "frmimppau.h"

#include "catalogo.h"
#include "relojdearena.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Often enough for the Cancel button to answer at once, seldom enough to cost nothing.
constexpr qint64 kCadaMs = 30;

}  // namespace

frmImpPau::frmImpPau(Trabajo trabajo, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), trabajo_(std::move(trabajo))
{
    setObjectName(QStringLiteral("frmImpPau"));
    setWindowTitle(NombreProducto());

    etiqueta_ = new QLabel(CargarTexto(171));
    etiqueta_->setObjectName(QStringLiteral("Label1"));
    etiqueta_->setAlignment(Qt::AlignCenter);
    QFont f;
    f.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(8.25);
    f.setWeight(QFont::Black);
    f.setItalic(true);
    etiqueta_->setFont(f);

    CancelButton_ = new QPushButton(CargarTexto(8));
    CancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton_, &QPushButton::clicked, this, &frmImpPau::reject);

    auto *l = new QVBoxLayout(this);
    l->addWidget(etiqueta_);
    l->addWidget(CancelButton_, 0, Qt::AlignHCenter);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);
    CancelButton_->setFocus();
}

void frmImpPau::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (const QScreen *s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + int((r.height() - height()) / 2.5));
    }
    if (!empezado_) {
        empezado_ = true;
        // After the window is on screen, so the user sees it while the job runs.
        QTimer::singleShot(0, this, &frmImpPau::Correr);
    }
}

void frmImpPau::reject()
{
    if (corriendo_) {
        // The job notices it at its next step and stops; the window closes then.
        cancelado_ = true;
        return;
    }
    QDialog::reject();
}

void frmImpPau::Correr()
{
    if (cancelado_) {
        // Cancelled before the job began: nothing was printed.
        fin_ = clsPrt::Fin::Cancelado;
        done(Rejected);
        return;
    }
    corriendo_ = true;
    reloj_.start();
    {
        RelojDeArena reloj;
        fin_ = trabajo_ ? trabajo_([this](clsPrt::Fase fase) { return Seguir(fase); }) : clsPrt::Fin::Fallido;
    }
    corriendo_ = false;
    done(fin_ == clsPrt::Fin::Hecho ? Accepted : Rejected);
}

bool frmImpPau::Seguir(clsPrt::Fase fase)
{
    if (fase == clsPrt::Fase::Enviando && CancelButton_->isEnabled()) {
        // From here the pages go to the printer, which cannot take them back.
        CancelButton_->setEnabled(false);
    }
    if (!avisado_ || reloj_.elapsed() >= kCadaMs) {
        avisado_ = true;
        emit Avanza();
        QCoreApplication::processEvents(fase == clsPrt::Fase::Enviando ? QEventLoop::ExcludeUserInputEvents
                                                                        : QEventLoop::AllEvents);
        reloj_.restart();
    }
    return !cancelado_ || fase == clsPrt::Fase::Enviando;
}
