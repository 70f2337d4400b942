#pragma once

#include "regficha.h"

#include <QByteArray>
#include <QList>

// Address cards as vCard 3.0 files (".vcf", UTF-8, CR LF), which phones and mail programs
// import and export.
//
// Each card becomes N (Apellidos;Nombre), FN, ADR (street, number and floor as the three
// values of the street part; town, province and postcode in their places), TEL and NOTE.
// Empty properties are left out, except N and FN, which every vCard has.

QByteArray ExportarVCard(const QList<RegFicha> &fichas);

struct ImportacionVCard {
    bool esVCard = false;            // at least one BEGIN:VCARD was found
    QList<RegFicha> fichas;          // fields without blanks at both ends, cut to their widths
    QList<int> recortadas;           // positions (from 1) in `fichas` of cards with a field cut
    bool caracteresQuitados = false; // characters the agenda cannot hold were left out
    int sinDatos = 0;                // vCards with nothing the agenda can keep, left out
};

// Reads every vCard of a file (versions 2.1, 3.0 and 4.0): lines unfolded, text unescaped,
// unknown properties ignored, UTF-8 or else Windows-1252, quoted-printable values of version
// 2.1 decoded. A vCard without N takes its name from FN. A vCard with nothing the agenda keeps
// gives no card.
ImportacionVCard ImportarVCard(QByteArrayView datos);
