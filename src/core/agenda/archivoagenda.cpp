#include "archivoagenda.h"

#include "archivos.h"
#include "errores.h"
#include "guardado.h"
#include "rutas.h"
#include "win1252.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

constexpr qint64 kLong = RegFicha::LongFicha;

int Fallo(const QFile &f)
{
    const int e = errno;
    return NumeroErrorDesdeArchivo(f, e);
}

// Unbuffered: a card is read or written with one call and no more.
int Abrir(QFile &f, QIODevice::OpenMode modo)
{
    // A link in the agenda's place is never written through: its target may be anywhere.
    if ((modo & QIODevice::WriteOnly) && QFileInfo(f.fileName()).isSymLink())
        return ErrorArchivo::AccesoRuta;
    errno = 0;
    if (f.open(modo | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return 0;
    return Fallo(f);
}

int LeerExacto(QFile &f, char *destino, qint64 cuantos)
{
    qint64 leidos = 0;
    while (leidos < cuantos) {
        errno = 0;
        const qint64 n = f.read(destino + leidos, cuantos - leidos);
        if (n < 0)
            return Fallo(f);
        // The file shrank after its size was taken.
        if (n == 0)
            return ErrorArchivo::FinDeArchivo;
        leidos += n;
    }
    return 0;
}

int Cerrar(QFile &f)
{
    errno = 0;
    f.close();
    if (f.error() != QFileDevice::NoError)
        return Fallo(f);
    return 0;
}

int FichasDeTamano(qint64 tamano)
{
    return int(std::min<qint64>(tamano / kLong, INT_MAX));
}

// Writes `bytes` at `posicion` and syncs. 0, or the error number.
int EscribirEn(QFile &f, qint64 posicion, const QByteArray &bytes)
{
    errno = 0;
    if (!f.seek(posicion))
        return Fallo(f);
    errno = 0;
    if (f.write(bytes) != bytes.size())
        return Fallo(f);
    if (const int e = SincronizarArchivo(f))
        return e;
    return Cerrar(f);
}

// The pending card: a mark, the agenda's length when it was written, the card's number, the
// card, and a checksum of all that, so that a torn one is never taken for a card.
constexpr char kMarcaPendiente[] = "SABFICHA";
constexpr qint64 kLongMarca = sizeof(kMarcaPendiente) - 1;
constexpr qint64 kLongPendiente = kLongMarca + 8 + 4 + kLong + 8;

quint64 Suma(QByteArrayView b)
{
    quint64 h = 14695981039346656037ULL;
    for (char c : b) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

void PonerEntero(QByteArray &b, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

quint64 TomarEntero(QByteArrayView b, qint64 desde, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[desde + i]);
    return v;
}

QByteArray Pendiente(qint64 longitud, int k, const QByteArray &ficha)
{
    QByteArray b(kMarcaPendiente, kLongMarca);
    PonerEntero(b, quint64(longitud), 8);
    PonerEntero(b, quint64(k), 4);
    b += ficha;
    PonerEntero(b, Suma(b), 8);
    return b;
}

// Writes the pending card and syncs it; no rename, so one fsync is all it costs.
int EscribirPendiente(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    if (QFileInfo(ruta).isSymLink())
        return ErrorArchivo::AccesoRuta;
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Fallo(f);
    errno = 0;
    if (f.write(bytes) != bytes.size())
        return Fallo(f);
    if (const int e = SincronizarArchivo(f))
        return e;
    return Cerrar(f);
}

QString RutaPendiente(const QString &carpeta)
{
    return RutaEnCarpeta(carpeta, NombrePendienteAgenda());
}

// Small letters of every byte of the code page that has them; the rest map to themselves.
constexpr std::array<unsigned char, 256> CrearMinusculas()
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        t[size_t(b)] = static_cast<unsigned char>(b + 32);
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7)
            t[size_t(b)] = static_cast<unsigned char>(b + 32);
    }
    t[0x8A] = 0x9A;   // Š
    t[0x8C] = 0x9C;   // Œ
    t[0x8E] = 0x9E;   // Ž
    t[0x9F] = 0xFF;   // Ÿ
    return t;
}

constexpr std::array<unsigned char, 256> kMinusculas = CrearMinusculas();

// The capital of a small letter (itself when it has none).
unsigned char Mayuscula(unsigned char c)
{
    for (int b = 0; b < 256; ++b) {
        if (kMinusculas[size_t(b)] == c && b != c)
            return static_cast<unsigned char>(b);
    }
    return c;
}

// Which field each byte of a card belongs to.
constexpr std::array<unsigned char, RegFicha::LongFicha> CrearCampos()
{
    std::array<unsigned char, RegFicha::LongFicha> t{};
    for (int i = 0; i < RegFicha::NumCampos; ++i) {
        for (int b = 0; b < RegFicha::Anchos[size_t(i)]; ++b)
            t[size_t(RegFicha::Posiciones[size_t(i)] + b)] = static_cast<unsigned char>(i);
    }
    return t;
}

constexpr std::array<unsigned char, RegFicha::LongFicha> kCampoDeByte = CrearCampos();

// How common a small letter is in Spanish words, most common first; a byte not listed (an
// accented letter, a digit, a sign) is rarer than any, and the blank, which fills the
// fields, is the commonest of all.
int Frecuencia(unsigned char c)
{
    static constexpr char kOrden[] = "eaosrnidlctumpbgvyqhfzjxkw";
    if (c == ' ')
        return 100;
    const char *p = std::strchr(kOrden, c);
    if (c == 0 || !p)
        return 0;
    return int(sizeof(kOrden) - (p - kOrden));
}

// The next place of byte `c` from `desde` on, or `fin`.
qint64 Siguiente(const unsigned char *d, qint64 desde, qint64 fin, unsigned char c)
{
    if (desde >= fin)
        return fin;
    const void *p = std::memchr(d + desde, c, size_t(fin - desde));
    return p ? static_cast<const unsigned char *>(p) - d : fin;
}

} // namespace

QString NombreAgenda()
{
    return QStringLiteral("MiBase.Bbb");
}

QString NombreTemporalAgenda()
{
    return QStringLiteral("temporal.Bbb");
}

QString NombrePendienteAgenda()
{
    return QStringLiteral("MiBase.pendiente");
}

QString RutaAgenda(const QString &carpeta)
{
    return RutaEnCarpeta(carpeta, NombreAgenda());
}

bool ExisteAgenda(const QString &carpeta)
{
    return ExisteEnCarpeta(carpeta, NombreAgenda());
}

int CrearAgenda(const QString &carpeta)
{
    if (ExisteAgenda(carpeta))
        return ErrorArchivo::YaExiste;
    return GuardarArchivo(RutaAgenda(carpeta), RegFicha().ABytes());
}

int QuitarTemporalAgenda(const QString &carpeta)
{
    return BorrarTodasLasGrafias(carpeta, NombreTemporalAgenda(), nullptr);
}

int RepararAgenda(const QString &carpeta)
{
    const QString ruta = RutaPendiente(carpeta);
    QFile p(ruta);
    if (!p.exists())
        return 0;
    QByteArray bytes;
    errno = 0;
    if (p.open(QIODevice::ReadOnly))
        bytes = p.read(kLongPendiente + 1);
    else
        return Fallo(p);
    p.close();
    const bool entera = bytes.size() == kLongPendiente && bytes.startsWith(kMarcaPendiente) &&
                        TomarEntero(bytes, kLongPendiente - 8, 8) == Suma(QByteArrayView(bytes).first(kLongPendiente - 8));
    if (entera && ExisteAgenda(carpeta)) {
        const qint64 longitud = qint64(TomarEntero(bytes, kLongMarca, 8));
        const qint64 k = qint64(TomarEntero(bytes, kLongMarca + 8, 4));
        QFile f(RutaAgenda(carpeta));
        if (const int e = Abrir(f, QIODevice::ReadWrite))
            return e;
        // Another length means the agenda changed since: the card's place is not known.
        if (f.size() == longitud && k >= 1 && k <= FichasDeTamano(longitud)) {
            if (const int e = EscribirEn(f, (k - 1) * kLong, bytes.mid(kLongMarca + 12, kLong)))
                return e;
        }
    }
    errno = 0;
    if (!QFile::remove(ruta))
        return NumeroErrorDesdeErrno(errno);
    return 0;
}

std::optional<int> ContarFichas(const QString &carpeta, int *error)
{
    QFile f(RutaAgenda(carpeta));
    if (const int e = Abrir(f, QIODevice::ReadOnly)) {
        *error = e;
        return std::nullopt;
    }
    *error = 0;
    return FichasDeTamano(f.size());
}

std::optional<RegFicha> LeerFicha(const QString &carpeta, int k, int *error)
{
    QFile f(RutaAgenda(carpeta));
    if (const int e = Abrir(f, QIODevice::ReadOnly)) {
        *error = e;
        return std::nullopt;
    }
    if (k < 1) {
        *error = ErrorArchivo::RegistroIncorrecto;
        return std::nullopt;
    }
    if (k > FichasDeTamano(f.size())) {
        *error = ErrorArchivo::FinDeArchivo;
        return std::nullopt;
    }
    errno = 0;
    if (!f.seek((k - 1) * kLong)) {
        *error = Fallo(f);
        return std::nullopt;
    }
    QByteArray bytes(kLong, Qt::Uninitialized);
    if (const int e = LeerExacto(f, bytes.data(), kLong)) {
        *error = e;
        return std::nullopt;
    }
    *error = 0;
    return RegFicha::DesdeBytes(bytes);
}

std::optional<QByteArray> LeerAgenda(const QString &carpeta, int *error)
{
    QFile f(RutaAgenda(carpeta));
    // Buffered reads would copy every byte twice; one read of the whole file is enough.
    if (const int e = Abrir(f, QIODevice::ReadOnly)) {
        *error = e;
        return std::nullopt;
    }
    QByteArray datos(f.size(), Qt::Uninitialized);
    if (const int e = LeerExacto(f, datos.data(), datos.size())) {
        *error = e;
        return std::nullopt;
    }
    *error = 0;
    return datos;
}

RegFicha FichaDe(QByteArrayView datos, int k)
{
    return RegFicha::DesdeBytes(datos.sliced((k - 1) * kLong, kLong));
}

int GuardarFicha(const QString &carpeta, int k, const RegFicha &ficha, bool *recortada)
{
    if (const int e = RepararAgenda(carpeta))
        return e;
    QFile f(RutaAgenda(carpeta));
    if (const int e = Abrir(f, QIODevice::ReadWrite))
        return e;
    const qint64 longitud = f.size();
    if (k < 1 || k > FichasDeTamano(longitud))
        return ErrorArchivo::RegistroIncorrecto;
    const QByteArray bytes = ficha.ABytes(recortada);
    const QString pendiente = RutaPendiente(carpeta);
    const bool apartada = EscribirPendiente(pendiente, Pendiente(longitud, k, bytes)) == 0;
    // Without room for it, or in a folder the user may not write in, the save goes on without
    // the pending card: the write in place needs neither, and refusing it would lose the
    // user's card for certain where a crash only might tear it.
    if (!apartada)
        QFile::remove(pendiente);
    if (const int e = EscribirEn(f, (k - 1) * kLong, bytes)) {
        // Left for RepararAgenda: a whole new card is better than one that may be torn.
        return e;
    }
    // Should this fail, the next repair writes the same card again, which changes nothing.
    if (apartada)
        QFile::remove(pendiente);
    return 0;
}

int AnadirFicha(const QString &carpeta, const RegFicha &ficha, int *numero)
{
    if (const int e = RepararAgenda(carpeta))
        return e;
    QFile f(RutaAgenda(carpeta));
    if (const int e = Abrir(f, QIODevice::ReadWrite))
        return e;
    const qint64 antes = f.size();
    const int cuenta = FichasDeTamano(antes);
    if (cuenta == INT_MAX)
        return ErrorArchivo::RegistroIncorrecto;
    if (const int e = EscribirEn(f, qint64(cuenta) * kLong, ficha.ABytes())) {
        // A card that is whole but not reported added must not appear later.
        if (f.isOpen() && f.size() >= (qint64(cuenta) + 1) * kLong && f.resize(antes))
            SincronizarArchivo(f);
        return e;
    }
    *numero = cuenta + 1;
    return 0;
}

int AnadirFichas(const QString &carpeta, const QList<RegFicha> &fichas, int *primera)
{
    if (const int e = RepararAgenda(carpeta))
        return e;
    int e = 0;
    const std::optional<QByteArray> datos = LeerAgenda(carpeta, &e);
    if (!datos)
        return e;
    const int cuenta = FichasEn(*datos);
    QByteArray nuevo = datos->left(qint64(cuenta) * kLong);
    nuevo.reserve(nuevo.size() + fichas.size() * kLong);
    for (const RegFicha &f : fichas)
        nuevo += f.ABytes();
    if (const int error = GuardarArchivo(RutaAgenda(carpeta), nuevo))
        return error;
    *primera = cuenta + 1;
    return 0;
}

int BorrarFicha(const QString &carpeta, int k, bool *ultima)
{
    *ultima = false;
    if (const int e = RepararAgenda(carpeta))
        return e;
    int e = 0;
    const std::optional<QByteArray> datos = LeerAgenda(carpeta, &e);
    if (!datos)
        return e;
    const int cuenta = FichasEn(*datos);
    if (cuenta == 1) {
        *ultima = true;
        return 0;
    }
    if (k < 1 || k > cuenta)
        return ErrorArchivo::RegistroIncorrecto;
    QByteArray nuevo;
    nuevo.reserve(datos->size() - kLong);
    nuevo.append(datos->constData(), (k - 1) * kLong);
    nuevo.append(datos->constData() + k * kLong, datos->size() - k * kLong);
    return GuardarArchivo(RutaAgenda(carpeta), nuevo);
}

int BuscarEnFichas(QByteArrayView datos, const QString &texto, int desde)
{
    bool completo = true;
    QByteArray buscado = CodificarWin1252(texto, &completo);
    const qsizetype m = buscado.size();
    // A character the file cannot hold is in no card.
    if (!completo || m == 0 || m > RegFicha::Anchos[RegFicha::Notas])
        return 0;
    for (char &c : buscado)
        c = static_cast<char>(kMinusculas[static_cast<unsigned char>(c)]);
    const auto *d = reinterpret_cast<const unsigned char *>(datos.data());
    const auto *b = reinterpret_cast<const unsigned char *>(buscado.constData());
    const qint64 fin = qint64(FichasEn(datos)) * kLong;
    const qint64 inicio = qint64(std::max(desde, 1) - 1) * kLong;
    if (inicio >= fin)
        return 0;

    // The file is mostly filling blanks: the search jumps with memchr between the places of
    // one byte of the text, in either case, the one that is rarest in Spanish words.
    qsizetype ancla = 0;
    for (qsizetype i = 1; i < m; ++i) {
        if (Frecuencia(b[i]) < Frecuencia(b[ancla]))
            ancla = i;
    }
    const unsigned char c1 = b[ancla];
    const unsigned char c2 = Mayuscula(c1);
    // Plain arrays in the loop: it runs once for each place of the byte in the file.
    const unsigned char *minusculas = kMinusculas.data();
    const unsigned char *campos = kCampoDeByte.data();
    const int *posiciones = RegFicha::Posiciones.data();
    const int *anchos = RegFicha::Anchos.data();
    const unsigned char primero = b[0];
    const unsigned char ultimo = b[m - 1];
    qint64 p1 = Siguiente(d, inicio + ancla, fin, c1);
    qint64 p2 = c2 != c1 ? Siguiente(d, inicio + ancla, fin, c2) : fin;
    while (true) {
        qint64 p;
        if (p1 < p2) {
            p = p1;
            p1 = Siguiente(d, p + 1, fin, c1);
        } else if (p2 < fin) {
            p = p2;
            p2 = Siguiente(d, p + 1, fin, c2);
        } else {
            return 0;
        }
        const qint64 s = p - ancla;
        // Its ends first: most places of the byte go no further.
        if (s + m > fin || minusculas[d[s]] != primero || minusculas[d[s + m - 1]] != ultimo)
            continue;
        const qint64 enFicha = s % kLong;
        const int campo = campos[enFicha];
        if (enFicha + m > posiciones[campo] + anchos[campo])
            continue;
        qsizetype i = 1;
        while (i < m && minusculas[d[s + i]] == b[i])
            ++i;
        if (i == m)
            return int(s / kLong) + 1;
    }
}

std::optional<int> BuscarFicha(const QString &carpeta, const QString &texto, int desde, int *error)
{
    const std::optional<QByteArray> datos = LeerAgenda(carpeta, error);
    if (!datos)
        return std::nullopt;
    return BuscarEnFichas(*datos, texto, desde);
}
