#pragma once

#include <QPlainTextEdit>

// A multi-line box that holds at most `maximo` characters as they take on disk (a line break
// counts two, for CR LF), like the fixed-width fields behind it.
class TextoLimitado : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextoLimitado(int maximo, QWidget *padre = nullptr);
    int Maximo() const { return maximo_; }

signals:
    // Characters the Test files cannot hold were taken out of what was typed or pasted.
    void CaracteresQuitados();

private:
    void Recortar();

    int maximo_;
    bool recortando_ = false;
};
