#pragma once

#include "archivoagenda.h"
#include "regficha.h"

#include <QByteArray>
#include <QList>

#include <functional>

// Address cards as vCard 3.0 files (".vcf", UTF-8, CR LF), which phones and mail programs
// import and export.
//
// Each card becomes N (Apellidos;Nombre), FN, ADR (street, number and floor as the three
// values of the street part; town, province and postcode in their places), TEL and NOTE.
// Empty properties are left out, except N and FN, which every vCard has.

QByteArray ExportarVCard(const QList<RegFicha> &fichas);

// A larger file is refused before it is read, as every import of the program does.
constexpr qsizetype MaxBytesVCard = 64 * 1024 * 1024;

struct ImportacionVCard {
    bool esVCard = false;            // at least one BEGIN:VCARD was found
    QList<RegFicha> fichas;          // fields without blanks at both ends, cut to their widths
    QList<int> recortadas;           // positions (from 1) in `fichas` of cards with a field cut
    bool caracteresQuitados = false; // characters the agenda cannot hold were left out
    int sinDatos = 0;                // vCards with nothing the agenda can keep, left out
    int ilegibles = 0;               // cards with bytes that no charset explains, left out
    // Refusals, each with `fichas` empty: more than MaxBytesVCard bytes (nothing read); more
    // cards than `maxFichas` (reading stopped there); the progress said stop.
    bool demasiadoGrande = false;
    bool demasiadas = false;
    bool cancelada = false;
};

// Reads every vCard of a file (versions 2.1, 3.0 and 4.0): lines unfolded, text unescaped,
// unknown properties ignored, quoted-printable values of version 2.1 decoded. Each value is
// in the charset it names, or else UTF-8 when it is valid UTF-8, or else Windows-1252. A vCard
// without N takes its name from FN; a telephone given as a URI loses its "tel:" scheme. A
// vCard with nothing the agenda keeps gives no card. Time and memory linear in `datos`.
// `avance`, when given, hears now and then how many bytes have been read; false stops.
ImportacionVCard ImportarVCard(QByteArrayView datos, int maxFichas = MaxFichasAgenda,
                               const std::function<bool(qsizetype)> &avance = {});
