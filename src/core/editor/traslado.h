#pragma once

#include "edicion.h"
#include "regpregunta.h"

#include <QString>
#include <optional>

// One question taken from a Test to the end of another. Tests are named as the chooser gives
// them back ("Historia.prg") and found in `carpeta` without regard to case.

struct ResultadoTraslado {
    enum class Caso {
        Hecho,        // the question is at the end of the destination
        MismoTest,    // source and destination are one file: nothing done
        DestinoLleno, // the destination already holds MaxPreguntasTest questions
        Falta,        // `archivo` is not in the folder (deleted meanwhile): nothing done
        Fallo,        // `error` on `archivo`: both Tests are as they were
    };
    Caso caso = Caso::Hecho;
    int error = 0;
    QString archivo;
    // Moving the only question took the source Test away with all its files.
    bool origenBorrado = false;
    // The question moved, but the source's results (failed list, document, continue marker,
    // table rows) could not all be removed; they may name the wrong questions.
    std::optional<ErrorEdicion> falloResultados;
};

// Appends question `numero` of `origen` (its record byte for byte) to `destino`. The
// destination's numbering does not change, so its results stay.
ResultadoTraslado CopiarPregunta(const QString &carpeta, const QString &origen, int numero,
                                 const QString &destino);

// As the copy, and the question leaves `origen` as a deletion in the editor takes it out: the
// numbers after it shift down, so the source's results are forgotten. Both Tests are written
// aside before either replaces its file. The only question of a Test takes the Test with it.
ResultadoTraslado MoverPregunta(const QString &carpeta, const QString &origen, int numero,
                                const QString &destino);

// What the transfer dialog shows of a question: "- " and the question, then each answer
// after an empty line under its letter, every field without its trailing blanks.
QString VistaPreviaPregunta(const RegPregunta &reg);
