#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// Every way the program writes a data file, as one table shared by the full-disk test and
// the crash test. A new writer is one more row in escrituras.cpp.

// What one file must hold after a step.
struct Esperado {
    std::optional<QByteArray> bytes;                // exact content
    std::function<bool(const QByteArray &)> cumple; // when the bytes cannot be known (a salt)
    QString descripcion;                            // what `cumple` asks, for the messages

    static Esperado Exacto(const QByteArray &b);
    static Esperado Ausente();
    static Esperado Que(const QString &descripcion, std::function<bool(const QByteArray &)> p);
    bool Acepta(const std::optional<QByteArray> &contenido) const;
    QString Describir() const;
};

// Files by their path relative to the row's folder.
using Estado = std::map<QString, Esperado>;
// What a folder holds: every regular file under it, by relative path.
using Instantanea = std::map<QString, QByteArray>;

struct Resultado {
    bool ok = true;
    int numero = 0;   // the error number the call reported (0 when it gives none)
    QString incumple; // an answer against the call's own contract, beside the files

    QString Texto() const;
};

struct Escritura {
    QString nombre; // "Funcion:caso", ASCII: the crash driver takes it as its argument
    // The files after step `paso`; step 0 is what the first save starts from.
    std::function<Estado(int paso)> estado;
    // Step `paso` (1, 2, ...) on the files of step paso - 1.
    std::function<Resultado(const QString &carpeta, int paso)> guardar;
    // Writes what step 0 needs beyond its exact files (a record with a random salt).
    std::function<void(const QString &carpeta)> preparar;
    // After a kill, what the program does at the next use before it trusts the files.
    std::function<void(const QString &carpeta)> reparar;
    // Files that separate steps of one call replace or delete one at a time: after a reported
    // failure each is still old or new, whole, but not all of them together.
    QStringList sueltos;
    // The file replaced last, because readers trust it: never new while another is old.
    QString ultimo;
    // The error number comes from errno; false where the interface cannot know the cause.
    bool causaConocida = true;
    // The files live in the data folder, where the start-up cleanup removes what a killed
    // save left behind.
    bool enCarpetaDatos = true;
    // Steps that can follow one another: 0 without end, n up to step n, 1 for a single save
    // (not for the crash loop).
    int pasos = 1;
};

const std::vector<Escritura> &Escrituras();
const Escritura *BuscarEscritura(const QString &nombre);

// Empties `carpeta` (creating it if needed) and writes the files of step 0.
bool PrepararFila(const Escritura &e, const QString &carpeta, QString *error);
Instantanea Tomar(const QString &carpeta);
// Empties `carpeta` and writes back what Tomar took.
bool Restaurar(const QString &carpeta, const Instantanea &i, QString *error);

// What is wrong with `despues` after a call that reported success (`nuevo` applied to
// `antes`) or failure (`antes` kept); empty when nothing is.
QString FaltasTrasExito(const Instantanea &antes, const Instantanea &despues, const Estado &nuevo);
QString FaltasTrasFallo(const Escritura &e, const Instantanea &antes, const Instantanea &despues,
                        const Estado &nuevo);

// Password checks cost what the program asks of an attacker; both processes of a test lower
// them the same way, so records written by one verify in the other.
void AbaratarClaves();
