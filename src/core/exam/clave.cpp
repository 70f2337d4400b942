/*
 * Stores and checks the examiner password in a one-line file scrambled with CodificarBytes, which
 * also unscrambles it because it XORs a fixed sequence. Leer unscrambles and unquotes the line,
 * and Interpretar tells a "pbkdf2-sha256$count$salt$hash" record from an old clear password.
 * ComprobarClave compares in constant time, rewrites a matching weak entry through GuardarClave,
 * and then restamps the file's time. The iteration count for new records is module state shared by
 * GuardarClave and ComprobarClave.
 */
#include "clave.h"

#include "errores.h"
#include "examen.h"
#include "guardado.h"
#include "rutas.h"
#include "win1252.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <optional>

namespace {

constexpr QByteArrayView kPrefijo = "pbkdf2-sha256$";
constexpr qsizetype kLongSal = 16;
constexpr qsizetype kLongHash = 32;
// Only the counts the program writes are read: a forged count must not freeze a check.
constexpr int kMaxIteraciones = IteracionesClave;
constexpr qint64 kMaxArchivo = 4096;

// Set only through FijarIteracionesEnUso, which keeps it within 1..kMaxIteraciones, so every
// record written reads back.
int iteracionesEnUso = IteracionesClave;

struct Registro {
    QByteArray claro;   // an old file: the password itself, Windows-1252
    int iteraciones = 0;
    QByteArray sal, hash;
    // Zero marks a clear password; a parsed record's count is never below 1.
    bool Antiguo() const { return iteraciones == 0; }
};

bool EsHex(QByteArrayView b)
{
    if (b.isEmpty() || b.size() % 2 != 0)
        return false;
    for (char c : b) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::optional<int> Iteraciones(QByteArrayView b)
{
    // No leading zero, so each count has one spelling and 0 is refused; eight digits cannot
    // overflow an int.
    if (b.isEmpty() || b.size() > 8 || b.front() == '0')
        return std::nullopt;
    int n = 0;
    for (char c : b) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > kMaxIteraciones)
        return std::nullopt;
    return n;
}

std::optional<Registro> Interpretar(QByteArrayView texto)
{
    Registro r;
    // Anything without the prefix is an old clear password, even if it holds '$'.
    if (!texto.startsWith(kPrefijo)) {
        r.claro = texto.toByteArray();
        return r;
    }
    const QList<QByteArray> partes = texto.toByteArray().split('$');
    // Splitting on '$' must give the prefix word, count, salt and hash. The salt must be non-empty
    // hex of at most 64 bytes, and the hash exactly 32 bytes.
    if (partes.size() != 4 || !EsHex(partes[2]) || !EsHex(partes[3]) ||
        partes[3].size() != 2 * kLongHash || partes[2].size() > 2 * 64)
        return std::nullopt;
    const std::optional<int> n = Iteraciones(partes[1]);
    if (!n)
        return std::nullopt;
    r.iteraciones = *n;
    r.sal = QByteArray::fromHex(partes[2]);
    r.hash = QByteArray::fromHex(partes[3]);
    return r;
}

// The file unscrambled in memory; one quoted field, nothing else but the line end.
std::optional<Registro> Leer(const QString &carpeta)
{
    const QString ruta = RutaEnCarpeta(carpeta, ArchivoClave());
    if (ruta.isEmpty())
        return std::nullopt;
    QFile f(ruta);
    // A missing, unopenable or oversized file all read as no record.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxArchivo)
        return std::nullopt;
    QByteArray plano = CodificarBytes(f.read(kMaxArchivo));
    while (!plano.isEmpty() && (plano.back() == '\n' || plano.back() == '\r'))
        plano.chop(1);
    // Once trailing CR and LF are dropped, at least one byte must sit between the two quotes.
    if (plano.size() < 3 || plano.front() != '"' || plano.back() != '"')
        return std::nullopt;
    // An old clear password may itself hold quotes: the field runs to the last one.
    const QByteArrayView dentro = QByteArrayView(plano).sliced(1, plano.size() - 2);
    if (dentro.contains('\r') || dentro.contains('\n'))
        return std::nullopt;
    return Interpretar(dentro);
}

// Every byte is looked at whatever the first difference, so the time says nothing of it.
bool IgualesTiempoConstante(QByteArrayView a, QByteArrayView b)
{
    // The loop runs over a's length only, and b's missing bytes are replaced by a's own so they
    // add nothing; unequal sizes are already counted as a difference.
    unsigned diferencia = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < a.size(); ++i)
        diferencia |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : a[i]));
    return diferencia == 0;
}

// PBKDF2 with HMAC-SHA-256; one block is all the 32-byte key needs.
QByteArray Derivar(const QString &clave, const QByteArray &sal, int iteraciones)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, clave.toUtf8());
    hmac.addData(sal);
    // Appends the block index 1 to the salt as four big-endian bytes.
    hmac.addData("\0\0\0\1", 4);
    QByteArray u = hmac.result();
    QByteArray clave32 = u;
    for (int i = 1; i < iteraciones; ++i) {
        // reset keeps the key, so each round is HMAC(password, previous U); a count of 1 returns
        // U1 alone.
        hmac.reset();
        hmac.addData(u);
        u = hmac.result();
        for (qsizetype j = 0; j < kLongHash; ++j)
            clave32[j] = char(clave32[j] ^ u[j]);
    }
    return clave32;
}

QByteArray NuevaSal()
{
    std::array<quint32, kLongSal / 4> b{};
    // Four 32-bit words from the system generator make the 16 salt bytes.
    QRandomGenerator::system()->fillRange(b.data(), b.size());
    return QByteArray(reinterpret_cast<const char *>(b.data()), kLongSal);
}

bool Fallo(int *error, int numero)
{
    if (error)
        *error = numero;
    return false;
}

}  // namespace

int IteracionesEnUso()
{
    return iteracionesEnUso;
}

void FijarIteracionesEnUso(int iteraciones)
{
    iteracionesEnUso = qBound(1, iteraciones, kMaxIteraciones);
}

bool GuardarClave(const QString &carpeta, const QString &nueva, int *error)
{
    const QString ruta = RutaEnCarpeta(carpeta, ArchivoClave());
    if (ruta.isEmpty())
        return Fallo(error, ErrorArchivo::NombreIncorrecto);
    const QByteArray sal = NuevaSal();
    const int n = iteracionesEnUso;
    const QByteArray registro = kPrefijo.toByteArray() + QByteArray::number(n) + '$' + sal.toHex() + '$' +
                                Derivar(nueva, sal, n).toHex();
    const QByteArray datos = CodificarBytes('"' + registro + "\"\r\n");

    if (const int e = GuardarArchivo(ruta, datos))
        return Fallo(error, e);
    if (error)
        *error = ErrorArchivo::Ninguno;
    return true;
}

EstadoClave ComprobarClave(const QString &carpeta, const QString &tecleada, int *errorAlMejorar)
{
    if (errorAlMejorar)
        *errorAlMejorar = 0;
    const QString ruta = RutaEnCarpeta(carpeta, ArchivoClave());
    // QFileInfo gives size 0 for a missing file, so an absent file and an empty one both mean no
    // password; anything else stays Ilegible unless Leer parses it.
    EstadoClave estado = ruta.isEmpty() || QFileInfo(ruta).size() == 0 ? EstadoClave::SinClave : EstadoClave::Ilegible;
    if (const std::optional<Registro> r = Leer(carpeta)) {
        const bool bien =
            r->Antiguo()
                ? IgualesTiempoConstante(DecodificarWin1252(r->claro).toUtf8(), tecleada.toUtf8())
                : IgualesTiempoConstante(Derivar(tecleada, r->sal, r->iteraciones), r->hash);
        // A failed rewrite leaves the old file whole; the next right check tries again.
        if (bien && (r->Antiguo() || r->iteraciones < iteracionesEnUso))
            GuardarClave(carpeta, tecleada, errorAlMejorar);
        estado = bien ? EstadoClave::Correcta : EstadoClave::Incorrecta;
    }
    // Runs whatever the outcome; with no file it simply returns false.
    SellarHoraClave(carpeta);
    return estado;
}

bool HayClave(const QString &carpeta)
{
    return Leer(carpeta).has_value();
}

bool SellarHoraClave(const QString &carpeta)
{
    const QString ruta = RutaEnCarpeta(carpeta, ArchivoClave());
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
        return false;
    // Read by path: the open file's own status lost the milliseconds here.
    const int ms = QFileInfo(ruta).lastModified().time().msec();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Only the modification time changes; the file is opened read-only and never written.
    return f.setFileTime(QDateTime(QDate(1998, 12, 26), QTime(11, 35, 24, ms), Qt::UTC),
                         QFileDevice::FileModificationTime);
}
