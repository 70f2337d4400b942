#pragma once

#include <QDialog>

class QLineEdit;

// The search box of the agenda and of the outlines: an input box with a help button, which
// the system's has not.
class FrmBuscarTexto : public QDialog {
    Q_OBJECT
public:
    // What tells one search box from the other.
    struct Forma {
        // The object names of the window and its buttons, each box's own.
        const char *ventana;
        const char *aceptar;
        const char *cancelar;
        const char *ayuda;
        int tema;   // the help topic its Ayuda button opens
        int letras; // the width of the box, in average letters
    };

    FrmBuscarTexto(const QString &propuesto, const Forma &forma, QWidget *padre);

    QString Texto() const;

signals:
    void PedirAyuda(int contexto);

private:
    QLineEdit *TxtBus_;
};
