#pragma once

#include "regpregunta.h"

#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class FuenteAleatoria;

// ---- Configuration: "opciones.exa" -------------------------------------------------------

constexpr int MaxTestExamen = 100;

struct ConfigExamen {
    int NumPreguntas = 1;        // 1..500
    int Minutos = 1;             // 1..300
    double PuntosAcierto = 0.1;  // 0.1..10, step 0.1
    double PuntosFallo = 0.01;   // 0.01..10, step 0.01
    int RestarPuntos = 0;        // 0 or 1
    QStringList Tests;           // file names, e.g. "Historia.prg"
    friend bool operator==(const ConfigExamen &, const ConfigExamen &) = default;
};

// A real value as the dialog shows and the file keeps it: the user's locale, no trailing
// zeros, "0,5", "1", "2,5".
QString TextoReal(double valor);

// The file's bytes: six lines then one quoted name per line, CR LF, Windows-1252.
QByteArray ContenidoOpciones(const ConfigExamen &c);

struct LecturaOpciones {
    ConfigExamen config;
    int numTest = 0;             // line 6 as written (may exceed MaxTestExamen)
};
// Lenient: numbers outside their range or unreadable take the nearest bound / the default;
// reals accept ',' or '.'. std::nullopt when the file is missing; *error holds the number.
std::optional<LecturaOpciones> LeerOpciones(const QString &carpeta, int *error = nullptr);
// Atomic rewrite. std::nullopt on success, else the error number.
std::optional<int> GuardarOpciones(const QString &carpeta, const ConfigExamen &c);

// ---- The drawn exam: "pregun.exa" ---------------------------------------------------------

constexpr int LongRegExamen = 3610;

struct RegPregExamen {
    RegPregunta pregunta;
    char LetraVerdadera = 'A';   // 'A'..'D'
    char Letra2 = 'C', Letra3 = 'B', Letra4 = 'D';
    char Respuesta = ' ';        // 'A'..'D' or ' ' (blank)

    QByteArray ABytes() const;   // exactly 3610 bytes; letters as "A " and blank as "  "
    static RegPregExamen DesdeBytes(QByteArrayView b);
    friend bool operator==(const RegPregExamen &, const RegPregExamen &) = default;
};

// Row k (1..4) of the arrangement: the stored letters and the answer shown under A..D.
struct Disposicion {
    char verdadera, letra2, letra3, letra4;
};
Disposicion FilaDisposicion(int k);
// The four answers under A..D for the record's LetraVerdadera, right-trimmed.
std::array<QString, 4> RespuestasExamen(const RegPregExamen &r);

// Where a pool question comes from.
struct OrigenPregunta {
    int test = 0;      // index into the list of Tests
    int registro = 0;  // 1-based record in that Test
};

enum class ResultadoPreparacion {
    Listo,
    SinTests,          // no Test configured: text 193
    TestEliminado,     // a configured Test is gone: text 3 + name (see `testEliminado`)
    PocasPreguntas,    // fewer questions than asked: text 213 (ask, then call again)
    PoolVacio,         // no question at all in the chosen Tests: text 193, no exam
    ErrorArchivo,      // reading or writing failed (see `error`, `archivo`)
};

struct Preparacion {
    ResultadoPreparacion resultado = ResultadoPreparacion::Listo;
    ConfigExamen config;       // NumPreguntas already lowered when it was accepted
    int numTestLeidos = 0;     // > MaxTestExamen means text 47 was due
    int disponibles = 0;       // pool size P
    QString testEliminado;
    int error = 0;
    QString archivo;
    std::vector<RegPregExamen> examen;   // the drawn exam, in order, its reserves after it
    int reservas = 0;          // of those, the last ones: drawn beyond the exam's questions
};

// Reads the configuration, counts the pool (file sizes only), and when `aceptarMenos` or
// enough questions, draws NumPreguntas distinct questions (all equally likely) with one
// uniform draw each and an arrangement each, reading only the drawn records, and writes
// "pregun.exa" atomically. Never writes anything unless it returns Listo.
// `reservas` more questions are drawn after the exam's, as many as the pool leaves over, and
// written after them.
Preparacion PrepararExamen(const QString &carpeta, FuenteAleatoria &azar, bool aceptarMenos, int reservas = 0);

// "pregun.exa" access, one record at a time.
int NumRegistrosExamen(const QString &carpeta);           // -1 when missing
std::optional<RegPregExamen> LeerRegistroExamen(const QString &carpeta, int k, int *error = nullptr);
std::optional<int> GuardarRespuestaExamen(const QString &carpeta, int k, char respuesta);   // error number

// ---- Correction: "Ccomp.dl2" --------------------------------------------------------------

struct Correccion {
    int numPreguntas = 0, contestadas = 0, blancos = 0, aciertos = 0, fallos = 0;
    double obtenidos = 0, restados = 0, finales = 0;
    int segundos = 0, segundosPorPregunta = 0;
};
Correccion Corregir(const std::vector<RegPregExamen> &examen, const ConfigExamen &c, int segundos);
// The same from the counts alone.
Correccion CorregirCuentas(int aciertos, int fallos, int blancos, const ConfigExamen &c, int segundos);
// The ten result lines, as the dialog shows them.
QStringList LineasResultado(const Correccion &r, const ConfigExamen &c);

// The fixed keystream: scrambling twice gives back the bytes it started from.
QByteArray CodificarBytes(QByteArrayView datos);
// Writes the ten lines, scrambled, atomically (never in clear on disk).
std::optional<int> GuardarResultado(const QString &carpeta, const QStringList &lineas);
// The bytes GuardarResultado writes.
QByteArray ContenidoResultado(const QStringList &lineas);
// The ten lines of the last result; empty when there is none or the file is not one of ours.
QStringList LeerResultado(const QString &carpeta);

// ---- Clock --------------------------------------------------------------------------------

// A monotonic clock in milliseconds, handed in so tests can move time.
class RelojMonotono {
public:
    virtual ~RelojMonotono() = default;
    virtual qint64 Milisegundos() const = 0;
};
class RelojSistema : public RelojMonotono {
public:
    RelojSistema();
    qint64 Milisegundos() const override;
private:
    qint64 inicio_;
};

// The exam's seconds come from the clock, not from counting timer ticks, so a late or
// skipped tick never loses time. The first tick happens at once and counts as second 1.
class CuentaAtras {
public:
    CuentaAtras(int minutos, const RelojMonotono &reloj);
    void Empezar();
    int SegundosExamen() const;          // 1 at the start, +1 per elapsed second
    bool Terminado() const;              // SegundosExamen() has reached minutos x 60
    int MinutosRestantes() const;        // (minutos x 60 - SegundosExamen()) div 60, never negative
    int SegundosRestantes() const;       // ... mod 60
    void Detener();                      // the count stops where it is
private:
    int minutos_;
    const RelojMonotono &reloj_;
    qint64 inicio_ = 0;
    int detenido_ = -1;
};
