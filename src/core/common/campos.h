#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The comma-separated text files: texts in double quotes (no escape), numbers bare,
// lines ending CR LF. Readers treat commas and line ends alike as separators.

struct Campo {
    QString texto;
    bool entreComillas = true;
};

inline Campo CampoTexto(const QString &t) { return {t, true}; }
inline Campo CampoNumero(long long n) { return {QString::number(n), false}; }

// Fields in file order, decoded from Windows-1252. A quoted field runs to the next
// quote (a comma inside is text; a missing closing quote ends at the end of its line);
// a bare field runs to the next comma or line end and is trimmed. Blank lines give no field.
QStringList LeerCampos(QByteArrayView datos);

// One line: fields joined by commas, then CR LF, in Windows-1252.
QByteArray EscribirFila(const QList<Campo> &campos);

// The count form of the old number-to-text conversion: " 10", " 0", "-3".
QString TextoNumero(long long n);

// Leading/trailing blanks ignored; anything that is not a whole number gives std::nullopt.
#include <optional>
std::optional<long long> LeerEntero(const QString &texto);
