#pragma once

#include <QDialog>
#include <QString>

class Dialogos;
class QLineEdit;
class QScrollBar;

// The right margin of printing, as a number of blanks from 1 to 200.
class frmAju : public QDialog {
    Q_OBJECT
public:
    // `ajuste`: "Ajuste Impresión" as it stands; only its length counts.
    frmAju(Dialogos &dialogos, const QString &ajuste, QWidget *padre);

    // The new "Ajuste Impresión" after Aceptar: as many blanks as the box shows.
    QString Ajuste() const { return ajuste_; }
    int Valor() const;

    static constexpr int Minimo = 1;
    static constexpr int Maximo = 200;
    // Shown when the stored value is out of range.
    static constexpr int PorDefecto = 23;

signals:
    void PedirAyuda(int contexto);

private:
    void Aceptar();

    Dialogos &dialogos_;
    QString ajuste_;
    QLineEdit *Text1_;
    QScrollBar *VScroll1_;
};
