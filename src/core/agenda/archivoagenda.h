#pragma once

#include "regficha.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The agenda file "MiBase.Bbb" of the data folder: 691-byte cards, no header. The number of
// cards is its length / 691; a partial card at the end (an append cut short) is no card: it
// is never read, and no save of another card touches it. Every function opens the file, does
// its work and closes it again. Errors are the program's error numbers (errores.h).

// The most cards an import may bring the agenda to: the list window and every read of the
// whole file (69 MB at this size) still answer at once.
constexpr int MaxFichasAgenda = 100000;

QString NombreAgenda();            // "MiBase.Bbb", the one spelling new files get
QString NombreTemporalAgenda();    // "temporal.Bbb", which the old program left behind
QString NombrePendienteAgenda();   // "MiBase.pendiente", a card on its way in place

// Path of the agenda in `carpeta`, found without regard to case.
QString RutaAgenda(const QString &carpeta);
bool ExisteAgenda(const QString &carpeta);

// A new agenda holding one blank card. Never replaces a file that is there already (58).
int CrearAgenda(const QString &carpeta);

// Deletes a "temporal.Bbb" (in any spelling) left by the old program's deletions, so its
// cards can never come back into the agenda. 0, or the error number.
int QuitarTemporalAgenda(const QString &carpeta);

// Finishes a card save that a crash or a power cut interrupted, from "MiBase.pendiente", and
// deletes that file. A pending card that is damaged, or written for a file of another length,
// is dropped. Every function below that changes the agenda does this first; the window does it
// before it reads. 0, or the error number.
int RepararAgenda(const QString &carpeta);

// Number of whole cards, or std::nullopt with *error set.
std::optional<int> ContarFichas(const QString &carpeta, int *error);

// Card k (from 1), fields with their padding.
std::optional<RegFicha> LeerFicha(const QString &carpeta, int k, int *error);

// The whole file as it is (a partial card at the end included): the list's snapshot.
std::optional<QByteArray> LeerAgenda(const QString &carpeta, int *error);

// Card k of the bytes of a whole file; k must be a whole card.
RegFicha FichaDe(QByteArrayView datos, int k);
inline int FichasEn(QByteArrayView datos) { return int(datos.size() / RegFicha::LongFicha); }

// Writes card k (1..count) in place: one 691-byte write at its offset, synced to disk. Nothing
// else of the file changes. A write that crosses a page can be cut by a crash, half old and
// half new, so the card is first put aside in "MiBase.pendiente", from which RepararAgenda
// finishes it. Where that file cannot be written (a full disk, a folder the user may not
// write in) the card is written in place all the same: a crash inside that one write can
// then leave this card torn, and no other. *recortada tells whether a field was cut to its
// width.
int GuardarFicha(const QString &carpeta, int k, const RegFicha &ficha, bool *recortada = nullptr);

// Appends a card after the last whole one (taking the place of a partial card, which is no
// card) and gives its number in *numero.
int AnadirFicha(const QString &carpeta, const RegFicha &ficha, int *numero);

// Appends several cards after the last whole one in one atomic rewrite: all of them or none.
// *primera: the number of the first one added.
int AnadirFichas(const QString &carpeta, const QList<RegFicha> &fichas, int *primera);

// Removes card k (1..count) by one atomic rewrite of the file; the cards after it move one
// place down and a partial card at the end stays as it was. The last card is never removed:
// *ultima turns true and nothing changes.
int BorrarFicha(const QString &carpeta, int k, bool *ultima);

// Number of the first card from `desde` (1-based) that holds `texto` in one of its fields, as
// stored with its filling blanks, without regard to case; 0 when none does.
int BuscarEnFichas(QByteArrayView datos, const QString &texto, int desde);
std::optional<int> BuscarFicha(const QString &carpeta, const QString &texto, int desde, int *error);
