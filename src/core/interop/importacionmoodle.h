#pragma once

#include "regpregunta.h"

#include <QList>
#include <QString>

// Writing the questions of a confirmed import: in one checked save, so a failure leaves the
// Test as it was (or no Test at all).

struct ResultadoImportacion {
    int error = 0;          // program error number (ErrorArchivo), 0 on success
    bool sinSitio = false;  // the Test has no room for them now: nothing written
    int primera = 0;        // number of the first question added
    int anadidas = 0;
};

// Appends to Test `test` ("Historia.prg"), counting its whole records only. Refused whole when
// the Test would pass MaxPreguntasTest.
ResultadoImportacion AnadirPreguntasATest(const QString &carpeta, const QString &test,
                                          const QList<RegPregunta> &preguntas);
// A new Test `nombre` (without ".prg") holding the questions; refuses a name already there.
ResultadoImportacion CrearTestConPreguntas(const QString &carpeta, const QString &nombre,
                                           const QList<RegPregunta> &preguntas);

// Questions in a Test, counting whole records; -1 when it cannot be read.
int PreguntasEnTest(const QString &carpeta, const QString &test);
