/*
 * Converts between Windows-1252 bytes and UTF-16 text through tables built at compile time.
 * Decoding reads kTabla, which maps each of the 256 bytes to a character. Encoding passes the
 * Latin-1 range straight through and asks ByteDe for every other unit; ByteDe binary-searches
 * kInversos, the table's entries above U+00FF sorted by character. A character the page lacks
 * becomes a single '?', even a whole surrogate pair, so the output is never longer than the input,
 * except for the line breaks CodificarLineasWin1252 widens.
 */
#include "win1252.h"

#include <algorithm>
#include <array>

namespace {

// 0x80-0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 up map to the character of the same value. Only the 32 bytes in
// between come from kAltos.
constexpr std::array<char16_t, 256> CrearTabla()
{
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = (b >= 0x80 && b < 0xA0) ? kAltos[b - 0x80] : char16_t(b);
    return t;
}

constexpr std::array<char16_t, 256> kTabla = CrearTabla();

struct Inverso {
    char16_t caracter;
    unsigned char byte;
};

// Only the characters above U+00FF need a search; sorted for binary search.
constexpr std::array<Inverso, 27> CrearInversos()
{
    // The loop writes one entry for each kAltos value above U+00FF. The sort then orders the
    // entries by character for lower_bound.
    std::array<Inverso, 27> inv{};
    std::size_t n = 0;
    for (int i = 0; i < 32; ++i) {
        if (kAltos[i] > 0xFF)
            inv[n++] = {kAltos[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(inv.begin(), inv.end(),
              [](const Inverso &a, const Inverso &b) { return a.caracter < b.caracter; });
    return inv;
}

constexpr std::array<Inverso, 27> kInversos = CrearInversos();

// Byte for a UTF-16 unit, or -1 when the page does not hold it.
inline int ByteDe(char16_t c)
{
    // Outside 0x80-0x9F, a Latin-1 character is its own byte, and anything higher is searched in
    // kInversos.
    if (c < 0x80 || c >= 0xA0) {
        if (c <= 0xFF)
            return c;
        const auto it = std::lower_bound(
            kInversos.begin(), kInversos.end(), c,
            [](const Inverso &e, char16_t v) { return e.caracter < v; });
        return (it != kInversos.end() && it->caracter == c) ? it->byte : -1;
    }
    // Among the C1 controls only the five undefined bytes are kept as themselves.
    return kTabla[c] == c ? c : -1;
}

} // namespace

QString DecodificarWin1252(QByteArrayView bytes)
{
    // Each byte gives exactly one character, so the string is sized once and filled through its
    // buffer; no byte is rejected.
    QString texto(bytes.size(), Qt::Uninitialized);
    char16_t *destino = reinterpret_cast<char16_t *>(texto.data());
    const auto *origen = reinterpret_cast<const unsigned char *>(bytes.data());
    const char16_t *tabla = kTabla.data();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i)
        destino[i] = tabla[origen[i]];
    return texto;
}

QByteArray CodificarWin1252(QStringView texto, bool *completo)
{
    // Sized for one byte per UTF-16 unit, then truncated at the end, because a surrogate pair
    // writes a single byte for two units.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char *destino = bytes.data();
    const char16_t *origen = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype escritos = 0;
    bool todo = true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = origen[i];
        // Most text is plain Latin-1, where the byte is the character itself.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            destino[escritos++] = static_cast<char>(c);
            continue;
        }
        // Reached for units from 0x80 to 0x9F and for units above U+00FF.
        const int b = ByteDe(c);
        if (b >= 0) {
            destino[escritos++] = static_cast<char>(b);
            continue;
        }
        todo = false;
        // A surrogate pair is one character, so it gives a single '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(origen[i + 1]))
            ++i;
        destino[escritos++] = '?';
    }
    bytes.truncate(escritos);
    if (completo)
        *completo = todo;
    return bytes;
}

QByteArray CodificarLineasWin1252(QStringView texto)
{
    const char16_t *origen = texto.utf16();
    const qsizetype n = texto.size();
    // Every line break becomes CR LF: a lone LF or a lone CR takes one byte more.
    qsizetype saltos = 0;
    // For example, "a\r\nb\nc\r" has one lone LF and one lone CR at the end, so its 7 units become
    // 9 bytes; the CR LF pair is already two.
    for (qsizetype i = 0; i < n; ++i) {
        if (origen[i] == u'\n' && (i == 0 || origen[i - 1] != u'\r'))
            ++saltos;
        else if (origen[i] == u'\r' && (i + 1 == n || origen[i + 1] != u'\n'))
            ++saltos;
    }
    // This size is an upper bound: a surrogate pair written as one '?' frees a byte, hence the
    // truncate.
    QByteArray bytes(n + saltos, Qt::Uninitialized);
    char *destino = bytes.data();
    qsizetype escritos = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = origen[i];
        if (c == u'\n' || c == u'\r') {
            // A CR LF pair is consumed whole, so it is written as one break, not two.
            if (c == u'\r' && i + 1 < n && origen[i + 1] == u'\n')
                ++i;
            destino[escritos++] = '\r';
            destino[escritos++] = '\n';
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            destino[escritos++] = static_cast<char>(c);
            continue;
        }
        const int b = ByteDe(c);
        if (b >= 0) {
            destino[escritos++] = static_cast<char>(b);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(origen[i + 1]))
            ++i;
        destino[escritos++] = '?';
    }
    bytes.truncate(escritos);
    return bytes;
}

// Tests a single UTF-16 unit, so either half of a surrogate pair is outside the page.
bool EsWin1252(QChar c)
{
    return ByteDe(c.unicode()) >= 0;
}

// Counts in UTF-16 units, so a character outside the BMP reports the index of its high surrogate.
qsizetype PrimerNoWin1252(QStringView texto)
{
    const char16_t *origen = texto.utf16();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (ByteDe(origen[i]) < 0)
            return i;
    }
    return -1;
}
