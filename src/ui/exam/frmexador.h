#pragma once

#include "clave.h"

#include <QDialog>

class Dialogos;
class QLineEdit;

// The examiner password that switches the program between practice and exam modes.
// It only checks: the caller switches the mode when ModoCambiado() says so.
class FrmExador : public QDialog {
    Q_OBJECT
public:
    FrmExador(Dialogos &dialogos, const QString &carpeta, QWidget *padre);
    bool ModoCambiado() const { return modoCambiado_; }

signals:
    // Also carries the help requests of the change-password dialog it opens.
    void PedirAyuda(int contexto);

private:
    void Aceptar();
    void AvisarMejoraFallida(int error);
    void Cambiar();
    void Recuperar(EstadoClave estado);
    void NuevaClave();
    void Vaciar();

    Dialogos &dialogos_;
    QString carpeta_;
    QLineEdit *txtCon_;
    bool modoCambiado_ = false;
};
