#pragma once

#include "examen.h"
#include "modeloexamen.h"
#include "notaexamen.h"
#include "registroexamenes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The last exam as annulling its questions needs it, "ultimo.exa" (format in
// docs/examenes.md): the model and the boxes it was scored by, how each question went, the
// register row it made. Written with "Ccomp.dl2" in one save, so the two always describe
// the same exam; the next exam's draw does not touch it.

constexpr int MaxLargoResumenPregunta = 120;

struct PreguntaDelExamen {
    EstadoPregunta estado = EstadoPregunta::Blanco;
    QString resumen; // the question's first words, for choosing it again
    friend bool operator==(const PreguntaDelExamen &, const PreguntaDelExamen &) = default;
};

struct UltimoExamen {
    ModeloExamen modelo;
    ConfigExamen config; // the boxes and Tests it was taken with
    QDateTime momento;   // when it ended, to the second
    QString alumno;
    int segundos = 0;
    std::vector<PreguntaDelExamen> preguntas; // the exam's, in order
    std::vector<PreguntaDelExamen> reservas;  // then the reserves'
    std::vector<int> anuladas;                // increasing
    std::optional<FilaRegistro> fila;         // the register row it made, when it made one
    friend bool operator==(const UltimoExamen &, const UltimoExamen &) = default;
};

// What counts of an exam, its points and mark, and the ten lines of the result file.
struct Puntuacion {
    Anulacion anulacion;
    CuentasExamen cuentas;
    NotaExamen nota;
    QStringList lineas; // as "Ccomp.dl2" keeps them
};

// The states and first words of the drawn records: the first `preguntas` are the exam.
UltimoExamen DescribirExamen(const std::vector<RegPregExamen> &registros, int preguntas);
// Scores the exam by its model with its annulled questions. Under the model's own rule the
// points of the result lines are the model's; a negative total shows 0 there, as always.
Puntuacion PuntuarExamen(const UltimoExamen &u);
// Lines shown below the result: the mark, the model's points when they differ, the annulled
// questions. Empty for a Libre exam with nothing annulled.
QStringList LineasNota(const UltimoExamen &u, const Puntuacion &p);

QByteArray ContenidoUltimo(const UltimoExamen &u);
// std::nullopt when the bytes are not a whole file of this kind (checked field by field,
// bounded, linear).
std::optional<UltimoExamen> InterpretarUltimo(QByteArrayView datos);
// Missing, unreadable or damaged: std::nullopt.
std::optional<UltimoExamen> LeerUltimo(const QString &carpeta);
// "Ccomp.dl2" and "ultimo.exa" together: both or neither. 0, or the error number.
int GuardarResultadoYUltimo(const QString &carpeta, const QStringList &lineas, const UltimoExamen &u);
QString NombreArchivoUltimo();
