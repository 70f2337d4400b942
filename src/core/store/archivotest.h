#pragma once

#include "regpregunta.h"

#include <QFile>
#include <QString>
#include <optional>

// A Test file N.prg: records of 3600 bytes, one per question, no header.
// Every operation opens the file, does its work and closes it again, so no
// Test stays open between two user actions.
class ArchivoTest {
public:
    explicit ArchivoTest(QString rutaCompleta);

    const QString &Ruta() const { return ruta_; }

    bool Existe() const;
    // Questions in the file: its length / 3600; a partial last record is no question.
    // -1 when the file cannot be read (see Error()).
    int NumPreguntas();
    // Record k, counting from 1. std::nullopt when k is out of range or reading fails.
    std::optional<RegPregunta> Leer(int k);
    // Writes record k in place (1 <= k <= NumPreguntas() + 1). Never creates the file.
    bool Escribir(int k, const RegPregunta &reg);

    // Program error number of the last failure (ErrorArchivo), 0 after success.
    int Error() const { return error_; }

private:
    QString ruta_;
    int error_ = 0;
};
