/*
 * Dialog that takes a new examiner password twice and saves it for the folder it was given.
 */
#pragma once

#include <QDialog>

class Dialogos;
class QLineEdit;

// A new examiner password, typed twice.
class FrmModCon : public QDialog {
    Q_OBJECT
public:
    FrmModCon(Dialogos &dialogos, const QString &carpeta, QWidget *padre);

signals:
    void PedirAyuda(int contexto);

private:
    void Aceptar();

    Dialogos &dialogos_;
    QString carpeta_;
    QLineEdit *txtCon1_;
    QLineEdit *txtCon2_;
};
