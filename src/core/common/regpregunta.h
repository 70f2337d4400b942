#pragma once

#include <QByteArray>
#include <QString>

// One question of a Test: six blank-padded 600-byte Windows-1252 fields.
// Inside the program line breaks are "\n"; on disk they are CR LF.
struct RegPregunta {
    static constexpr int LongCampo = 600;
    static constexpr int NumCampos = 6;
    static constexpr int LongRegistro = LongCampo * NumCampos;

    QString Pregunta;
    QString Verdadera;
    QString Falsa1;
    QString Falsa2;
    QString Falsa3;
    QString Explicacion;

    QString &Campo(int i);              // 0 = Pregunta ... 5 = Explicacion
    const QString &Campo(int i) const;

    // Exactly LongRegistro bytes; a field longer than 600 bytes is cut.
    QByteArray ABytes() const;
    // Reads up to LongRegistro bytes; a short record reads as blank-padded.
    // Fields keep their padding: callers trim as the screen needs.
    static RegPregunta DesdeBytes(QByteArrayView bytes);

    friend bool operator==(const RegPregunta &, const RegPregunta &) = default;
};

// Length a text takes on disk: a line break counts two (CR LF).
qsizetype LongitudEnDisco(QStringView texto);

QString RecortarDerecha(const QString &s);
// Blanks removed on both sides; tabs and line breaks at the ends are text and stay.
QString RecortarBlancos(const QString &s);
