#pragma once

#include <QDialog>

class Dialogos;
class QLineEdit;

// The name of a new Test, with the naming rules.
class FrmImpBox : public QDialog {
    Q_OBJECT
public:
    // The new name without extension, or empty when cancelled.
    static QString Pedir(Dialogos &dialogos, const QString &carpeta, QWidget *padre);

    FrmImpBox(Dialogos &dialogos, const QString &carpeta, QWidget *padre);
    QLineEdit *Entrada() const { return txt_; }
    const QString &Resultado() const { return resultado_; }

    static QString TextoReglas();

private:
    void Aceptar();
    void Ayuda();

    Dialogos &dialogos_;
    QString carpeta_;
    QLineEdit *txt_;
    QString resultado_;
};
