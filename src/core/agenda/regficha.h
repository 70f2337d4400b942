#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// One card of the agenda: ten blank-padded Windows-1252 fields, 691 bytes, no separator.
// Notas may hold line breaks: "\n" here, CR LF on disk, two bytes each toward its width.
struct RegFicha {
    enum Indice { Nombre, Apellidos, Calle, Numero, Piso, CP, Localidad, Provincia, Telefono, Notas };
    static constexpr int NumCampos = 10;
    static constexpr int LongFicha = 691;
    static constexpr std::array<int, NumCampos> Anchos = {30, 30, 30, 4, 10, 7, 30, 30, 20, 500};
    static constexpr std::array<int, NumCampos> Posiciones = {0, 30, 60, 90, 94, 104, 111, 141, 171, 191};

    std::array<QString, NumCampos> campos;

    QString &Campo(int i) { return campos[size_t(i)]; }
    const QString &Campo(int i) const { return campos[size_t(i)]; }

    // Exactly LongFicha bytes. A field longer than its width is cut (never half a line break),
    // and *recortada tells whether one was; a character the code page cannot hold becomes '?'.
    QByteArray ABytes(bool *recortada = nullptr) const;
    // Reads up to LongFicha bytes (a short card reads blank-padded). Fields keep their padding.
    static RegFicha DesdeBytes(QByteArrayView bytes);

    // Every field without the blanks at both ends, as the window shows it.
    RegFicha SinBlancos() const;
    bool Vacia() const;

    friend bool operator==(const RegFicha &, const RegFicha &) = default;
};

// Bytes `texto` takes on disk in field `campo`: a line break of Notas counts two.
qsizetype LongitudEnFicha(int campo, QStringView texto);

// `texto` cut to what field `campo` holds; *cortado turns true when something was left out.
QString CortarAlAncho(int campo, const QString &texto, bool *cortado = nullptr);

// The boxes differ from the stored card: each field compared without the blanks at both ends,
// letter case included, so that correcting "madrid" to "Madrid" is a change.
bool FichaCambiada(const RegFicha &guardada, const RegFicha &pantalla);

// The card as the clipboard takes it: six lines joined by CR LF (name, street, town,
// province, telephone, notes), from the boxes as they stand.
QString TextoParaCopiar(const RegFicha &pantalla);

// One printed line of the list: "Nombre Apellidos · Calle Nº Piso · CP Localidad · Provincia
// · Teléfono", empty parts left out.
QString LineaDeLista(const RegFicha &ficha);
