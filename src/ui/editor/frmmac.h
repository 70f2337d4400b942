#pragma once

#include "macros.h"

#include <QDialog>
#include <array>

class Dialogos;
class QLineEdit;

// The nine macros that Ctrl+1 to Ctrl+9 insert while a Test is edited.
class FrmMac : public QDialog {
    Q_OBJECT
public:
    FrmMac(Dialogos &dialogos, const QString &carpeta, const TextosMacros &macros, QWidget *padre);
    QLineEdit *Texto(int i) const { return Text1_[size_t(i)]; }

signals:
    void PedirAyuda(int contexto);

private:
    void Guardar();

    Dialogos &dialogos_;
    QString carpeta_;
    std::array<QLineEdit *, 9> Text1_{};
};
