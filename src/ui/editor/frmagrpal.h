#pragma once

#include <QDialog>
#include <QString>

class Dialogos;
class QLineEdit;
class QPushButton;

// A word the dictionary does not know, and what the spell-check does with it.
class FrmAgrPal : public QDialog {
    Q_OBJECT
public:
    // Result codes. Esc is "Salir de verificar"; the close box leaves the word as it is and the
    // check goes on.
    enum Respuesta { SinCambio = QDialog::Rejected, Ignorar = 2, Agregar = 3, Sustituir = 4, Salir = 5 };
    static constexpr int MaxSustitucion = 37;

    // `sugerencia` fills the replacement box; it may be empty.
    FrmAgrPal(Dialogos &dialogos, const QString &palabra, const QString &sugerencia, QWidget *padre);

    Respuesta Resultado() const { return Respuesta(result()); }
    // What replaces the word when the answer is Sustituir.
    QString Sustitucion() const;

signals:
    void PedirAyuda(int contexto);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void CmdCam();

    Dialogos &dialogos_;
    QLineEdit *TxtNApa_;
    QLineEdit *TxtSus_;
};
