#pragma once

#include <QByteArray>
#include <QString>

// Every data file is Windows-1252. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so all
// 256 bytes survive a read and a write.

QString DecodificarWin1252(QByteArrayView bytes);

// Characters the code page cannot hold become '?' and *completo turns false.
QByteArray CodificarWin1252(QStringView texto, bool *completo = nullptr);

// The same, with every line break ('\n', '\r' or CR LF) written as CR LF, in one pass.
QByteArray CodificarLineasWin1252(QStringView texto);

bool EsWin1252(QChar c);

// Index of the first character that Windows-1252 cannot hold, or -1.
qsizetype PrimerNoWin1252(QStringView texto);
