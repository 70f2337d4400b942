#pragma once

#include <QLineEdit>

// A one-line box of an agenda card: it takes at most the characters its field holds, and what
// is typed or pasted loses the characters the agenda file cannot hold (telling the window so)
// and turns line breaks and tabs into blanks. Text loaded from the file is shown as it is.
class CampoFicha : public QLineEdit {
    Q_OBJECT
public:
    CampoFicha(int ancho, QWidget *padre = nullptr);

    // Shows a field as read, untouched by the rules for typed text.
    void Cargar(const QString &texto);

signals:
    void CaracteresQuitados();

private:
    friend class FiltroFicha;
    int ancho_;
    bool cargando_ = false;
    bool quitados_ = false;
};
