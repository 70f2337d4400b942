#pragma once

#include "historialpreguntas.h"
#include "sesionpractica.h"
#include "sonido.h"

#include <QStringList>
#include <functional>
#include <vector>

class AreaPregunta;
class Dialogos;
class FuenteAleatoria;
struct Variables;

// A run on the question area: practice from the start or from where it was left, the review
// of the failed questions and the weakest-first run, with the answer sounds and the recording
// of what was answered. It knows the area only through its interface.
class PracticaEnArea {
public:
    // The same numbers as the main window's states.
    enum Estado { Inactivo = 0, Practica = 1, RepasoFallos = 3 };

    PracticaEnArea(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, AreaPregunta &area, QObject *padre);
    // Called once a run or review is over and recorded.
    void AlTerminar(std::function<void()> f) { alTerminar_ = std::move(f); }

    Estado EstadoActual() const { return estado_; }
    bool Activa() const { return estado_ != Inactivo; }
    bool Respondida() const { return respondida_; }
    const Sonido &Sonidos() const { return sonido_; }
    // Full path of a Test, found without regard to case.
    QString RutaTest(const QString &nombre) const { return sesion_.RutaTest(nombre); }

    // Menu commands.
    void MenSes();
    void MenConSes();
    void MenRepFal();
    void MenHis();
    // The study panel's commands on a Test it lists.
    void Practicar(const QString &test);
    void Continuar(const QString &test);
    void Repasar(const QString &test);
    void PracticarDebiles(const QString &test);

    void SacarNuevaPreg();
    void SacarPregFalladas();
    void Responder(int indice);
    void TrasResponder();
    void CmdSiguienteP();
    void CmdExp();
    // "Salir" or Esc: the run is recorded, the review too.
    void Salir();
    // The status line of the run or review on screen.
    void MostrarEstado();

    // "Test ..   Test: name" for the status line, without the file's extension.
    static QString LineaPregunta(int textoInicial, const QString &archivo);

private:
    void EmpezarPractica(int desde);
    void EmpezarRepaso(const QStringList &fila);
    void PonerPregunta();
    void SacarPregDebil();
    void VolverAInactivo();
    void TerminarPractica();
    void TerminarRepaso();
    void Terminado();

    Variables &v_;
    Dialogos &dialogos_;
    AreaPregunta &area_;
    SesionPractica sesion_;
    Sonido sonido_;
    std::function<void()> alTerminar_;

    Estado estado_ = Inactivo;
    bool respondida_ = false;
    bool repasoFalladas_ = false;
    int indiceRepaso_ = 0;
    // Every answer of the run or review, for the questions' history.
    std::vector<RespuestaPregunta> respuestas_;
    bool practicaDebiles_ = false;
    std::vector<int> ordenDebiles_;
    int indiceDebil_ = 0;
};
