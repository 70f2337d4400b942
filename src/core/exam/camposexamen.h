#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

// The pieces shared by the exam models file and the exam register: lines of fields joined by
// ';', UTF-8, every byte that could end a field, a list item or a line written as %XX.

// '%', ';', ',' and every control byte (below 0x20, and 0x7F) become %XX; the rest is UTF-8
// as it is, a double quote too.
QByteArray EscaparCampo(const QString &texto);
// The reverse; std::nullopt for a '%' without two hex digits, a byte EscaparCampo never
// leaves bare, or bytes that are not UTF-8.
std::optional<QString> DesescaparCampo(QByteArrayView campo);

// The fields of one line (without its CR LF), split at every ';'.
std::vector<QByteArrayView> PartirCampos(QByteArrayView linea, char separador = ';');

// Digits only, an optional leading '-', at most 15 digits.
std::optional<long long> LeerEnteroCampo(QByteArrayView t);

// Hundredths written as a number with '.' (or the given separator), no trailing zeros:
// 1250 -> "12.5", -167 -> "-1.67", 300 -> "3".
QByteArray TextoCentesimas(long long centesimas, char separador = '.');
// "12.5", "12,5", "-1.67", "3" -> hundredths; at most `decimales` decimals (2 or fewer).
std::optional<long long> LeerCentesimas(QByteArrayView t, int decimales = 2);

// The whole of a plain file, or the first `limite` + 1 bytes of a larger one (enough to tell
// it is too large), read in pieces: no buffer of the bound's size, and a device or a pipe in
// the file's place is refused (75) before it is opened. 0, or the error number.
int LeerAcotado(const QString &ruta, qsizetype limite, QByteArray *datos);

// Control characters, also the line and paragraph separators, which would break a line.
bool TieneControles(const QString &texto);

// What reading one of those files found.
enum class EstadoArchivoExamen {
    Falta, // not there: started again by the first write
    Bien,
    Danado,   // not a file the program may rewrite or add to: left as it is (see DanoArchivo)
    Ilegible, // there, but the disk would not give it (see the error number)
};

enum class DanoArchivo {
    Ninguno,
    DemasiadoGrande,  // past the size bound
    Cabecera,         // not the signature and version the program writes
    LineaSinTerminar, // the last line lacks its CR LF: a write cut short
    LineaLarga,       // a line past the line bound
    Fila,             // a row that does not read (the register only)
};
