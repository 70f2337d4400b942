#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// Asks whether a backup already in the backup folder is overwritten.
class FrmCopTot : public QDialog {
    Q_OBJECT
public:
    // Result codes. Esc and the close box give Cancelar: closing a question never overwrites.
    enum Respuesta { Cancelar = QDialog::Rejected, Si = 2, SiATodo = 3, No = 4 };

    FrmCopTot(const QString &copia, QWidget *padre);

    QString Texto() const;

private:
    QLabel *LblPpal_;
};
