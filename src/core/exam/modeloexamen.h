#pragma once

#include "camposexamen.h"
#include "examen.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Exam models: the built-in ones and the teacher's own, kept in "modelos.exa" (format in
// docs/examenes.md). "opciones.exa" never learns of them: a model only fills boxes of the
// configuration, and the rules it adds (scoring, scale, reserves) travel in its own file.

enum class TipoModelo { Libre, Oposiciones, Mir, Conducir, Propio };

// How the points are counted. Configuracion: the boxes as they are. Oposiciones: a wrong
// answer takes off exactly 1/(n - 1) of a right one's points (n answers a question), so a
// third here, whatever the penalty box says; none when "restar" is off.
enum class ReglaPuntos { Configuracion, Oposiciones };

enum class EscalaNota { Ninguna, Diez, Apto };

constexpr int MaxLargoNombreModelo = 60;
constexpr int MaxModelosPropios = 200;
constexpr int MaxReservas = 100;
constexpr int MaxFallosApto = 500;
constexpr qsizetype MaxTamanoModelos = qsizetype(1) << 20;

struct ModeloExamen {
    QString nombre;
    TipoModelo tipo = TipoModelo::Libre;
    // The boxes of the configuration it fills; unset ones stay as the teacher has them.
    std::optional<int> numPreguntas, minutos;
    std::optional<double> puntosAcierto, puntosFallo;
    std::optional<int> restarPuntos;
    ReglaPuntos regla = ReglaPuntos::Configuracion;
    int reservas = 0; // questions drawn beyond the exam's, used only to replace annulled ones
    EscalaNota escala = EscalaNota::Ninguna;
    bool matricula = false;   // a 10 shows "Matrícula de Honor"
    int maxFallosApto = 3;    // on the Apto scale: wrong and blank answers allowed
    bool pedirNombre = false; // ask the student's name before the first question

    friend bool operator==(const ModeloExamen &, const ModeloExamen &) = default;
};

// Libre, Oposiciones, MIR, Permiso de conducir (B), in that order.
std::vector<ModeloExamen> ModelosIncorporados();
ModeloExamen ModeloIncorporado(TipoModelo tipo); // Propio gives Libre
bool EsNombreIncorporado(const QString &nombre); // without regard to case

// The configuration with the boxes the model governs filled in.
ConfigExamen AplicarModelo(const ModeloExamen &modelo, ConfigExamen config);
// A teacher's own model: every box of `config` (not its Tests) and the rules of `reglas`.
ModeloExamen ModeloPropio(const QString &nombre, const ConfigExamen &config, const ModeloExamen &reglas);

enum class MotivoModelo {
    NombreVacio,
    NombreLargo,        // past MaxLargoNombreModelo characters
    NombreConControles, // a line break, a tab or another control character
    NombreIncorporado,  // a built-in model's name
    NombreRepetido,     // an earlier line of the file has it
    TipoDesconocido,
    Campos,         // not the number of fields of a model line, or an unknown line
    ValorIlegible,  // not a number, or more decimals than its step
    ValorImposible, // a number outside its range (0 questions, negative minutes...)
    Demasiados,     // past MaxModelosPropios
};

// Why a model cannot be kept, or nothing. Names are trimmed by the caller.
std::optional<MotivoModelo> ComprobarModelo(const ModeloExamen &m);

struct ModeloRechazado {
    int linea = 0; // 1-based line of the file
    MotivoModelo motivo = MotivoModelo::Campos;
};

struct LecturaModelos {
    EstadoArchivoExamen estado = EstadoArchivoExamen::Falta;
    int error = 0; // when Ilegible
    DanoArchivo dano = DanoArchivo::Ninguno;
    int lineaDanada = 0;                 // when Danado
    std::vector<ModeloExamen> propios;   // in file order
    std::optional<ModeloExamen> elegido; // the model of the next exam, when one was chosen
    std::vector<ModeloRechazado> rechazados;
};

// A damaged file as a whole (size, signature) reads as Danado; a bad line costs only its
// model, which is listed in `rechazados` and kept as it is when the file is rewritten.
LecturaModelos InterpretarModelos(QByteArrayView datos);
LecturaModelos LeerModelos(const QString &carpeta);

// Built-ins first, then the teacher's own.
std::vector<ModeloExamen> ListaModelos(const LecturaModelos &l);
// The chosen model, or Libre when none was chosen or the file could not give it.
ModeloExamen ModeloDelExamen(const LecturaModelos &l);

struct FalloModelos {
    int error = 0;                           // the disk failed: the old file is as it was
    std::optional<MotivoModelo> motivo;      // the model was refused
    DanoArchivo dano = DanoArchivo::Ninguno; // the file is not one to rewrite
    int linea = 0;
    bool noExiste = false; // no own model of that name to delete
};

// Saves the teacher's own model, replacing one of the same name (without regard to case).
std::optional<FalloModelos> GuardarModeloPropio(const QString &carpeta, const ModeloExamen &m);
std::optional<FalloModelos> BorrarModeloPropio(const QString &carpeta, const QString &nombre);
// The model the next exam is scored by, with the values the teacher left in it.
std::optional<FalloModelos> GuardarModeloElegido(const QString &carpeta, const ModeloExamen &m);

// One model line (without CR LF), as the file holds it; `elegido` marks the chosen one.
QByteArray LineaModelo(const ModeloExamen &m, bool elegido);
QString NombreArchivoModelos();
