#pragma once

#include <QList>
#include <QString>

class FuenteAleatoria;

// Wrong answers made from the right answers of the other questions of the same Test.

constexpr int MinPreguntasFalsas = 4; // this question and three others

struct ResultadoFalsas {
    enum class Caso {
        Hecho,
        PocasPreguntas, // fewer than MinPreguntasFalsas questions: nothing written
        Fallo,          // `error` on `archivo`: the Test is as it was
    };
    Caso caso = Caso::Hecho;
    int error = 0;
    QString archivo;
    // Questions (from 1) left with their own wrong answers: fewer than three right answers of
    // other questions differ from theirs and from each other.
    QList<int> sinCambiar;
    int cambiadas = 0; // questions that got new wrong answers
};

// Fills Falsa1..Falsa3 of every question with the right answers of three other questions
// drawn at random: never its own right answer, never twice the same, never an empty one
// (compared without trailing blanks and without regard to case). Every other byte of the Test
// stays as it was, and so do the question numbers and the results that name them; the
// history in N.pst of each question whose answers changed starts again (same atomic step). The Test
// is named by its full path; its file name is found without regard to case.
ResultadoFalsas GenerarRespuestasFalsas(const QString &rutaTest, FuenteAleatoria &azar);

// "4, 9": the numbers as the user reads them.
QString ListaDePreguntas(const QList<int> &numeros);
