#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// The diary "Calenda.cal": Windows-1252, read whole, no header. Each note is a record: the
// marker byte 0x96, the date as dd/MM/yyyy, anything up to the first CR LF, then the note up
// to the next marker or the end of the file. The first record of a date is the one that counts.
QString NombreDiario();
constexpr char MarcaDiario = char(0x96);
constexpr int MaxNota = 400;

// The key of a day in the file, always dd/MM/yyyy: notes written under one system format must
// still be found under another.
QByteArray ClaveFecha(const QDate &fecha);

class Diario {
public:
    Diario() = default;
    explicit Diario(QByteArray datos) : datos_(std::move(datos)) {}

    // The diary of `carpeta`, its name resolved without regard to case. A missing file is an
    // empty diary; std::nullopt (and the error number) when the file is there but unreadable.
    static std::optional<Diario> Leer(const QString &carpeta, int *error = nullptr);

    const QByteArray &Datos() const { return datos_; }

    // The note of `fecha` with line breaks as '\n': the first record whose date is the whole
    // key (a digit after it makes another date). Empty when there is none.
    QString Nota(const QDate &fecha) const;
    // The days of a month whose note is not blank, as bits 1 to 31; one pass over the file.
    quint32 DiasConNota(int ano, int mes) const;
    // The whole file with `nota` as the note of `fecha`: the first record of the date
    // replaced, or a record appended; a blank note takes every record of the date out, so
    // that no older one comes to light. Every other byte stays as it was.
    QByteArray ConNota(const QDate &fecha, const QString &nota) const;

private:
    QByteArray datos_;
};

// What a note is stored as: the en dash, which is the marker byte on disk, becomes '-', and
// every line break is '\n' (CR LF on disk).
QString NotaAdmisible(const QString &nota);
// Blanks and line breaks alone are no note.
bool NotaVacia(const QString &nota);

// Puts the note of `fecha` into the diary of `carpeta`, read afresh, with one atomic rewrite.
// A diary that is there but cannot be read is never replaced. 0, or the error number (the
// file is then as it was).
int GuardarNota(const QString &carpeta, const QDate &fecha, const QString &nota);
