#pragma once

#include "clsprt.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QLabel;
class QPushButton;

// "Imprimiendo, espere...": runs one print job when first shown, with a Cancel button, and
// closes itself when the job is over (accepted only when the whole job was printed).
class frmImpPau : public QDialog {
    Q_OBJECT
public:
    using Trabajo = std::function<clsPrt::Fin(const clsPrt::Avance &)>;

    frmImpPau(Trabajo trabajo, QWidget *padre);

    clsPrt::Fin Fin() const { return fin_; }
    bool Corriendo() const { return corriendo_; }

signals:
    // Each time the window lets pending events run during the job.
    void Avanza();

protected:
    void showEvent(QShowEvent *e) override;
    // Esc, the Cancel button and closing the window all land here.
    void reject() override;

private:
    void Correr();
    bool Seguir(clsPrt::Fase fase);

    Trabajo trabajo_;
    QLabel *etiqueta_;
    QPushButton *CancelButton_;
    QElapsedTimer reloj_;
    bool empezado_ = false;
    bool corriendo_ = false;
    bool cancelado_ = false;
    bool avisado_ = false;
    clsPrt::Fin fin_ = clsPrt::Fin::Cancelado;
};
