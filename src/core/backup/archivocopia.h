#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The backup file N.cig of a Test N.prg: per question six lines, each a field of the record
// with its trailing blanks removed, between double quotes, ended by CR LF. A field may hold
// line breaks of its own. No header, no count; Windows-1252 bytes as the Test holds them.

// "Historia.prg" -> "Historia.cig": the last four characters replaced.
QString NombreCopia(const QString &test);
// "Historia.cig" -> "Historia.prg".
QString NombreTestDeCopia(const QString &copia);

// Every double quote of the six 600-byte fields of one record becomes an apostrophe, in
// place: one left in any field would shift every later field of the backup.
void ComprobarSiTieneComillas(QByteArray &registro);

// The backup of a Test file's bytes: its whole records, in order (a partial last record is
// no question and is left out).
QByteArray CopiaDeTest(QByteArrayView test);

enum class DanoCopia {
    Ninguno,
    Vacia,             // not one field
    NoEsCopia,         // something other than a quoted field before the first one
    FueraDeComillas,   // text between two fields
    ComillasSinCerrar, // the file ends inside a field
    Incompleta,        // fewer than six fields after the last whole question
};

struct LecturaCopia {
    QByteArray registros; // the Test: 3600 bytes a question; empty when damaged
    int preguntas = 0;
    DanoCopia dano = DanoCopia::Ninguno;
    int preguntaDanada = 0; // counted from 1: where the damage is
    QList<int> recortadas;  // questions with a field longer than 600 bytes, cut to 600
};

// Reads a whole backup or reports where it is damaged; never a part of one. A field ends at
// a quote followed by nothing but blanks up to the line end or the file end, so a quote that
// an old backup kept inside an explanation stays text (as an apostrophe, like every quote).
LecturaCopia LeerCopia(QByteArrayView cig);
