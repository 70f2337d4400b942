#pragma once

#include <QDialog>

class Dialogos;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// Adds VAT to an amount at a percentage chosen with a scroll bar.
class FrmIva : public QDialog {
    Q_OBJECT
public:
    // `porcentaje`: the stored "Iva", already within 0 to 100.
    FrmIva(Dialogos &dialogos, int porcentaje, QWidget *padre);

    // What the scroll bar shows; kept as "Iva" when the window closes.
    int Porcentaje() const;

signals:
    void PedirAyuda(int contexto);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void AnadirIva();
    void NuevaOperacion();

    Dialogos &dialogos_;
    QLineEdit *TextCantidad_ = nullptr;
    QLabel *LabelCanConIva_ = nullptr;
    QLineEdit *Text1_ = nullptr;
    QScrollBar *VScroll1_ = nullptr;
    QPushButton *cmdAnaIva_ = nullptr;
    QPushButton *cmdNueOpe_ = nullptr;
    QPushButton *cmdSal_ = nullptr;
    QPushButton *cmdAyu_ = nullptr;
};
