#pragma once

#include <QPointer>
#include <functional>

class Dialogos;
class FrmAyuda;
class QWidget;
struct Variables;

// The program's help window over the data folder's help file, read with the keys in force.
// One window, opened on demand and kept until the program ends.
class AyudaPrograma {
public:
    AyudaPrograma(const Variables &v, Dialogos &dialogos, QWidget *ventana);
    ~AyudaPrograma();

    // Reads the file again; false, with a message, when it cannot be read.
    bool Abrir();
    // The contents, or the study panel's topic when the panel has the keys.
    void Contenido(bool enElPanel);
    void Buscar();
    void MostrarTema(int contexto);
    std::function<void(int)> EnTema() { return [this](int contexto) { MostrarTema(contexto); }; }
    // Read again if it is on screen (another set of keys), without taking the focus.
    void Releer();
    void Cerrar();
    FrmAyuda *Ventana() const { return ayuda_; }

private:
    const Variables &v_;
    Dialogos &dialogos_;
    QWidget *ventana_;
    QPointer<FrmAyuda> ayuda_;
};
