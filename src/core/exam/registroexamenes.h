#pragma once

#include "camposexamen.h"
#include "notaexamen.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

// The register of every finished exam, "registro.exa" (format in docs/examenes.md): a row is
// appended at the end of each exam and rewritten when questions are annulled. A damaged
// register is reported and never written to; a missing one is started by the first row.

constexpr qsizetype MaxTamanoRegistro = qsizetype(32) << 20;
constexpr qsizetype MaxLargoFilaRegistro = qsizetype(128) << 10;
constexpr int MaxLargoAlumno = 100;
constexpr int MaxLargoNombreTest = 255;

struct FilaRegistro {
    QDate fecha; // local date and time (to the second) of the end of the exam
    QTime hora;
    QString alumno; // may be empty
    QString modelo;
    QStringList tests;
    int preguntas = 0; // the questions that counted: right + wrong + blank
    int aciertos = 0, fallos = 0, blancos = 0;
    long long puntos = 0;      // hundredths, may be negative
    std::optional<int> nota;   // hundredths of the mark on 10, when the scale gives one
    QString calificacion;      // "Notable", "Apto"...; may be empty
    int segundos = 0;          // time used
    std::vector<int> anuladas; // annulled exam numbers, increasing

    friend bool operator==(const FilaRegistro &, const FilaRegistro &) = default;
};

// The row of a finished exam: its Tests from `config`, the figures from what counts after
// `anulacion`, the mark by `modelo`; the name trimmed and cut to MaxLargoAlumno.
FilaRegistro FilaDelExamen(const QDateTime &momento, const QString &alumno, const ModeloExamen &modelo,
                           const ConfigExamen &config, const Anulacion &anulacion, int segundos);

// True when the row can be written and read back: bounded texts, counts that add up, a mark
// in 0..10, a known word. The same rules the reader applies.
bool FilaValida(const FilaRegistro &f);

// One line with its CR LF; the row must be valid.
QByteArray LineaRegistro(const FilaRegistro &f);
// A line without its CR LF; std::nullopt when it is no valid row.
std::optional<FilaRegistro> InterpretarLineaRegistro(QByteArrayView linea);

struct LecturaRegistro {
    EstadoArchivoExamen estado = EstadoArchivoExamen::Falta;
    int error = 0; // when Ilegible
    DanoArchivo dano = DanoArchivo::Ninguno;
    int lineaDanada = 0;             // 1-based, when Danado
    std::vector<FilaRegistro> filas; // in file order; empty unless Bien
};

LecturaRegistro InterpretarRegistro(QByteArrayView datos);
LecturaRegistro LeerRegistro(const QString &carpeta);

struct FalloRegistro {
    int error = 0;                           // the disk failed: the file is as it was
    DanoArchivo dano = DanoArchivo::Ninguno; // the register is damaged: nothing written
    int linea = 0;                           // the damaged line when known, else 0
    bool filaNoValida = false;               // the row would not read back: nothing written
    bool fueraDeRango = false;               // no row of that index
};

// The register of one data folder, for a caller that appends to it more than once (the
// program keeps one for its session). Nothing is written to a register that does not read
// whole: an append reads it whole first, unless it is the very file this object last read
// whole or wrote (same device, inode, size, modification and status-change times), so a session's appends
// after the first cost one write and one sync.
class RegistroExamenes {
public:
    explicit RegistroExamenes(const QString &carpeta);

    LecturaRegistro Leer();
    // Appends one row and syncs it; a missing register is started with its first line. A
    // write that fails leaves the file as it was.
    std::optional<FalloRegistro> Anadir(const FilaRegistro &f);
    // Rewrites row `indice` (from 0) through the checked save path, the other lines byte for
    // byte as they were.
    std::optional<FalloRegistro> Reemplazar(int indice, const FilaRegistro &f);

    struct Huella {
        quint64 dispositivo = 0, inodo = 0;
        qint64 tamano = 0, cambio = 0, estado = 0; // size, mtime and ctime (ns)
        friend bool operator==(const Huella &, const Huella &) = default;
    };

private:
    QString carpeta_;
    std::optional<Huella> comprobado_;
};

// One-off forms of the two writes: the register is read whole every time.
std::optional<FalloRegistro> AnadirAlRegistro(const QString &carpeta, const FilaRegistro &f);
std::optional<FalloRegistro> ReemplazarFilaRegistro(const QString &carpeta, int indice,
                                                    const FilaRegistro &f);

// The rows for a spreadsheet: UTF-8 with a byte-order mark, ';' between fields, CR LF, a
// heading row, decimal commas, fields quoted as RFC 4180 when they must be, and a text that
// a spreadsheet would take for a formula ('=', '+', '-', '@', tab, CR first) behind an apostrophe.
QByteArray CsvRegistro(const std::vector<FilaRegistro> &filas);

QString NombreArchivoRegistro();
