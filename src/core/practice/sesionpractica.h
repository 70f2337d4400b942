#pragma once

#include "regpregunta.h"

#include <QString>
#include <array>

class FuenteAleatoria;
struct Variables;

// The four answers under A to D for the position of the right one (1..4). A review of
// failed questions uses its own row for position 3.
std::array<QString, 4> Disponer(const RegPregunta &reg, int posCorrecta, bool repaso);

// Position 1..4 from one uniform draw in [0, 1).
int PosicionDesdeAzar(double r);

// The rules of a practice run, apart from any window: which question comes next, how an
// answer is judged and what is counted. The run keeps its counters in the shared variables.
class SesionPractica {
public:
    SesionPractica(Variables &v, FuenteAleatoria &azar);

    // A new run of v.TestActual; `desde` is the record after which it starts (0 = the first).
    void Empezar(int desde = 0);

    enum class Paso {
        Pregunta,         // a question is ready
        FinDelTest,       // the previous one was the last: NumPregActual is 0 again
        TestDesaparecido, // the Test file is gone (removed by another program)
        ErrorLectura,     // the file exists but cannot be read; error() holds the number
    };
    struct Pantalla {
        QString pregunta;
        std::array<QString, 4> respuestas;
    };

    Paso SacarNuevaPreg();
    // The next failed question of a review (IndiceRepaso grows first).
    Paso SacarPregFalladas(int &indiceRepaso);
    const Pantalla &pantalla() const { return pantalla_; }
    int error() const { return error_; }
    // Questions in the Test of the question on screen.
    int TotalPreguntas() const { return total_; }
    // Full path of the Test of the run, resolved without regard to case.
    QString RutaTest(const QString &nombre) const;

    // Right when the pressed index (0..3) is the position of the right answer.
    bool EsCorrecta(int indice) const;
    // A failure of an ordinary run, listed once the user has closed the message.
    void AnotarFallo();
    void AnotarContestada();

private:
    Paso Mostrar(const QString &nombre, int numero, bool repaso);

    Variables &v_;
    FuenteAleatoria &azar_;
    Pantalla pantalla_;
    int error_ = 0;
    int total_ = 0;
};
