/*
 * Encodes text fields as UTF-8 with separator and control bytes written as %XX, and decodes them
 * back, refusing anything the encoder never leaves. It also splits lines into fields, converts
 * integers and hundredths, and reads files up to a size bound. A reader splits a line and then
 * unescapes or parses each view. Each view points into that line and must not outlive it.
 */
#include "camposexamen.h"

#include "errores.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

namespace {

// These are the bytes a field never holds bare, and DesescaparCampo checks against this same set.
bool SeEscapa(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '%' || c == ';' || c == ',';
}

int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray EscaparCampo(const QString &texto)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = texto.toUtf8();
    QByteArray r;
    r.reserve(utf8.size());
    // Works on UTF-8 bytes, not characters: every byte of a multibyte sequence is 0x80 or above
    // and passes untouched, while '%' itself becomes "%25".
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (SeEscapa(u)) {
            r += '%';
            r += hex[u >> 4];
            r += hex[u & 0xF];
        } else {
            r += c;
        }
    }
    return r;
}

std::optional<QString> DesescaparCampo(QByteArrayView campo)
{
    // Most fields hold nothing escaped: no copy, no decoder.
    if (!campo.contains('%')) {
        for (const char c : campo)
            if (SeEscapa(static_cast<unsigned char>(c)))
                return std::nullopt;
        if (!campo.isValidUtf8())
            return std::nullopt;
        return QString::fromUtf8(campo);
    }
    QByteArray bytes;
    bytes.reserve(campo.size());
    for (qsizetype i = 0; i < campo.size(); ++i) {
        const char c = campo[i];
        if (c != '%') {
            if (SeEscapa(static_cast<unsigned char>(c)))
                return std::nullopt;
            bytes += c;
            continue;
        }
        // A '%' needs two bytes after it: in "ab%4" the '%' is at 2, and 2 + 2 reaches the size 4,
        // so the field is refused.
        if (i + 2 >= campo.size())
            return std::nullopt;
        const int alto = ValorHex(campo[i + 1]);
        const int bajo = ValorHex(campo[i + 2]);
        if (alto < 0 || bajo < 0)
            return std::nullopt;
        bytes += char(alto * 16 + bajo);
        i += 2;
    }
    // Escapes can yield any byte, so UTF-8 validity is checked only after all of them are undone.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return texto;
}

// n separators give n + 1 fields: an empty line yields one empty field, and "a;" yields "a" and an
// empty one.
std::vector<QByteArrayView> PartirCampos(QByteArrayView linea, char separador)
{
    std::vector<QByteArrayView> campos;
    campos.reserve(16);
    qsizetype desde = 0;
    for (;;) {
        const qsizetype fin = linea.indexOf(separador, desde);
        if (fin < 0) {
            campos.push_back(linea.sliced(desde));
            return campos;
        }
        campos.push_back(linea.sliced(desde, fin - desde));
        desde = fin + 1;
    }
}

std::optional<long long> LeerEnteroCampo(QByteArrayView t)
{
    // A lone "-" leaves nothing and is refused, and fifteen digits cannot overflow a long long.
    const bool negativo = !t.isEmpty() && t[0] == '-';
    if (negativo)
        t = t.sliced(1);
    if (t.isEmpty() || t.size() > 15)
        return std::nullopt;
    long long n = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return negativo ? -n : n;
}

QByteArray TextoCentesimas(long long centesimas, char separador)
{
    const bool negativo = centesimas < 0;
    // Negating in unsigned arithmetic also handles the most negative long long without overflow.
    const unsigned long long v = negativo ? 0ULL - static_cast<unsigned long long>(centesimas)
                                          : static_cast<unsigned long long>(centesimas);
    QByteArray r = negativo ? QByteArrayLiteral("-") : QByteArray();
    r += QByteArray::number(v / 100);
    const unsigned long long resto = v % 100;
    // 1250 gives 12 with remainder 50, written ".5"; 5 gives "0.05".
    if (resto != 0) {
        r += separador;
        r += char('0' + resto / 10);
        if (resto % 10 != 0)
            r += char('0' + resto % 10);
    }
    return r;
}

std::optional<long long> LeerCentesimas(QByteArrayView t, int decimales)
{
    qsizetype coma = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '.' || t[i] == ',') {
            if (coma >= 0)
                return std::nullopt;
            coma = i;
        }
    }
    const QByteArrayView entera = coma < 0 ? t : t.first(coma);
    const QByteArrayView fraccion = coma < 0 ? QByteArrayView() : t.sliced(coma + 1);
    if (coma >= 0 && (fraccion.isEmpty() || fraccion.size() > decimales))
        return std::nullopt;
    const std::optional<long long> e = LeerEnteroCampo(entera);
    // The bound of 12 counts a leading '-', and ".5" is refused because its integer part is empty.
    if (!e || entera.size() > 12)
        return std::nullopt;
    long long f = 0;
    for (qsizetype i = 0; i < 2; ++i) {
        const char c = i < fraccion.size() ? fraccion[i] : '0';
        if (c < '0' || c > '9')
            return std::nullopt;
        f = f * 10 + (c - '0');
    }
    // The sign comes from the text, not from *e, so "-0.5" gives -50 even though its integer part
    // reads as 0; "-1.67" gives -100 - 67 = -167.
    const bool negativo = !entera.isEmpty() && entera[0] == '-';
    return negativo ? *e * 100 - f : *e * 100 + f;
}

bool TieneControles(const QString &texto)
{
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        // Checks UTF-16 units, and the C1 controls 0x80–0x9F count as controls too.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

int LeerAcotado(const QString &ruta, qsizetype limite, QByteArray *datos)
{
    datos->clear();
    const QFileInfo info(ruta);
    if (info.exists() && !info.isFile())
        return ErrorArchivo::AccesoRuta;
    QFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return NumeroErrorDesdeArchivo(f, errno);
    constexpr qint64 kTrozo = 64 * 1024;
    datos->reserve(qsizetype(std::clamp<qint64>(f.size(), 0, limite + 1)));
    // With limite 100 and a 1000-byte file, the first read asks for min(65536, 101) = 101 bytes
    // and the loop ends; the caller compares the size with the bound.
    while (datos->size() <= limite) {
        const qsizetype antes = datos->size();
        const qint64 cuanto = std::min<qint64>(kTrozo, limite + 1 - antes);
        datos->resize(antes + qsizetype(cuanto));
        errno = 0;
        const qint64 n = f.read(datos->data() + antes, cuanto);
        if (n < 0) {
            datos->clear();
            return NumeroErrorDesdeArchivo(f, errno);
        }
        datos->resize(antes + qsizetype(n));
        if (n == 0)
            break;
    }
    return 0;
}
