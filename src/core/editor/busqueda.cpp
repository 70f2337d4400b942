/*
 * Finds the next place where a text appears in the questions of a Test, resuming from the state
 * kept in EstadoBusqueda. BuscarSiguiente reads the whole file on each call and walks records,
 * then fields, then positions, all counted from 1, and writes the match back into that state. The
 * record shown on screen is searched in its edited texts; every other record is searched in its
 * bytes on disk. For those, FiltroCampos rules out fields whose raw bytes cannot hold the text
 * folded for case, so most fields are never decoded.
 */
#include "busqueda.h"

#include "errores.h"
#include "rutas.h"
#include "win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kCampos = RegPregunta::NumCampos;

// The bytes of a field before its padding.
qsizetype LongitudUtil(const char *campo)
{
    // For example, a field holding "Sí" and 598 blanks gives 2, and an all-blank field gives 0.
    qsizetype n = RegPregunta::LongCampo;
    while (n > 0 && campo[n - 1] == ' ')
        --n;
    return n;
}

// How often a character turns up in Spanish text, roughly: the later, the rarer. Only speed
// depends on it.
int Rareza(char16_t c)
{
    // The result is the character's index in this string, or the string's length of 22 for a
    // character not listed: ' ' gives 0, 'e' 1 and 'z' 22.
    static const QString kComunes = QStringLiteral(" eaosrnidlctumpbgvyqhf");
    const qsizetype i = kComunes.indexOf(QChar(c));
    return i < 0 ? int(kComunes.size()) : int(i);
}

} // namespace

FiltroCampos::FiltroCampos(const QString &buscado, Qt::CaseSensitivity cs)
{
    // A line break is CR LF on disk, and a character the page cannot hold may still match one
    // it holds without regard to case: both are left to the full search.
    if (buscado.isEmpty() || PrimerNoWin1252(buscado) >= 0 || buscado.contains(QLatin1Char('\n')) ||
        buscado.contains(QLatin1Char('\r')))
        return;
    // Every character here is in the page, so one UTF-16 unit folds to one.
    const auto clave = [cs](char16_t c) {
        return cs == Qt::CaseSensitive ? c : char16_t(QChar::toCaseFolded(char32_t(c)));
    };
    // claves_ holds, for each byte, the folded character it decodes to, so a field can be matched
    // byte by byte without decoding it.
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        claves_[size_t(b)] = clave(DecodificarWin1252(QByteArrayView(&byte, 1)).at(0).unicode());
    }
    aguja_.reserve(buscado.size());
    // The anchor moves only to a strictly rarer character. In "casa", 'c' ranks 10 and outranks
    // 'a' (2) and 's' (4).
    for (const QChar c : buscado) {
        aguja_.append(clave(c.unicode()));
        if (Rareza(aguja_.last()) > Rareza(aguja_.at(ancla_)))
            ancla_ = aguja_.size() - 1;
    }
    // Every byte whose key equals the anchor's; without regard to case, 'c' collects both 'c' and
    // 'C'.
    for (int b = 0; b < 256; ++b) {
        if (claves_[size_t(b)] == aguja_.at(ancla_))
            bytesAncla_.append(char(b));
    }
    activo_ = true;
}

bool FiltroCampos::PuedeContener(const char *registro, int campo) const
{
    if (!activo_)
        return true;
    const char *inicio = registro + qsizetype(campo) * RegPregunta::LongCampo;
    const qsizetype m = aguja_.size();
    // Places where the rarest character can stand in a match: [desde, hasta).
    const qsizetype desde = ancla_;
    // For a 10-byte field and a 4-character needle anchored at 1, hasta is 10-4+1+1 = 8, so the
    // anchor is tried at 1 to 7, which lets the needle start at 0 to 6. A needle longer than the
    // text leaves the range empty.
    const qsizetype hasta = LongitudUtil(inicio) - m + ancla_ + 1;
    for (const char b : bytesAncla_) {
        qsizetype k = desde;
        while (k < hasta) {
            // memchr jumps to the next place of this anchor byte; the whole window is then
            // compared key by key.
            const void *p = std::memchr(inicio + k, b, size_t(hasta - k));
            if (!p)
                break;
            k = static_cast<const char *>(p) - inicio;
            const auto *ventana = reinterpret_cast<const unsigned char *>(inicio + k - ancla_);
            qsizetype i = 0;
            while (i < m && claves_[ventana[i]] == aguja_.at(i))
                ++i;
            if (i == m)
                return true;
            // After a failed window the scan resumes one byte later. Each anchor byte is scanned
            // over the full range on its own.
            ++k;
        }
    }
    return false;
}

CamposPregunta CamposDe(const RegPregunta &r)
{
    // The blanks on the right are padding and are dropped; a line break stays LF.
    CamposPregunta c;
    for (int i = 0; i < kCampos; ++i)
        c[size_t(i)] = RecortarDerecha(r.Campo(i));
    return c;
}

RegPregunta RegistroDe(const CamposPregunta &c)
{
    RegPregunta r;
    for (int i = 0; i < kCampos; ++i)
        r.Campo(i) = c[size_t(i)];
    return r;
}

// Returns the 1-based position of the first match at or after `desde`, or 0 when there is none,
// without regard to case. A `desde` below 1 counts as 1, and an empty `buscado` gives 0. For
// example, "la casa" and "casa" from 1 gives 4.
int BuscarEnTexto(const QString &texto, const QString &buscado, int desde)
{
    if (buscado.isEmpty())
        return 0;
    const qsizetype inicio = qMax(desde, 1) - 1;
    if (inicio >= texto.size())
        return 0;
    return int(texto.indexOf(buscado, inicio, Qt::CaseInsensitive) + 1);
}

TestLeido LeerTestEntero(const QString &rutaTest)
{
    TestLeido t;
    t.ruta = rutaTest;
    // A path that does not exist is retried with the name's real case in its folder. With no match
    // the path stays as given, so the open fails with its own error.
    const QFileInfo info(rutaTest);
    if (!info.exists()) {
        const QString real = ResolverNombre(info.path(), info.fileName());
        if (!real.isEmpty())
            t.ruta = UnirRuta(info.path()) + real;
    }
    QFile f(t.ruta);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        t.error = NumeroErrorDesdeArchivo(f, errno);
        return t;
    }
    errno = 0;
    // A read error drops the partial data, so callers get either the whole file or an error.
    t.datos = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        t.error = NumeroErrorDesdeArchivo(f, errno);
        t.datos.clear();
    }
    return t;
}

QString CampoDeRegistro(const char *registro, int campo)
{
    const char *inicio = registro + qsizetype(campo) * RegPregunta::LongCampo;
    // Trimmed before decoding: the padding is never searched.
    QString texto = DecodificarWin1252(QByteArrayView(inicio, LongitudUtil(inicio)));
    if (texto.contains(QLatin1Char('\r')))
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto;
}

ResultadoBusqueda BuscarSiguiente(EstadoBusqueda &e, const QString &rutaTest, int numPantalla,
                                  const CamposPregunta &pantalla)
{
    if (e.TextoBuscado.isEmpty())
        return {ResultadoBusqueda::Fin};
    const TestLeido test = LeerTestEntero(rutaTest);
    if (test.error)
        return {ResultadoBusqueda::Fallo, test.error};
    // Only whole records count; bytes short of a last 3600-byte record are not searched.
    const qsizetype n = test.datos.size() / RegPregunta::LongRegistro;
    // Built once per call and reused for every record.
    const FiltroCampos filtro(e.TextoBuscado, Qt::CaseInsensitive);

    // A search not yet started, with a record number below 1, begins at record 1, field 1,
    // position 1.
    if (e.PregBusqueda < 1) {
        e.PregBusqueda = 1;
        e.CampoBusqueda = 1;
        e.PosBusqueda = 1;
    }
    if (e.PregBusqueda > n)
        return {ResultadoBusqueda::Fin};
    // Field 7 (kCampos + 1) means the record's fields are done. The loop below then carries it to
    // field 1 of the next record.
    e.CampoBusqueda = qBound(1, e.CampoBusqueda, kCampos + 1);
    if (e.CampoBusqueda > kCampos || e.PosBusqueda < 1)
        e.PosBusqueda = 1;

    for (;;) {
        if (e.CampoBusqueda <= kCampos) {
            const int c = e.CampoBusqueda - 1;
            const char *registro =
                test.datos.constData() + qsizetype(e.PregBusqueda - 1) * RegPregunta::LongRegistro;
            int pos = 0;
            // The record on screen is searched in its current texts, edits included. Other records
            // are searched in the file, and a field the filter rules out is skipped.
            if (e.PregBusqueda == numPantalla)
                pos = BuscarEnTexto(pantalla[size_t(c)], e.TextoBuscado, e.PosBusqueda);
            else if (filtro.PuedeContener(registro, c))
                pos = BuscarEnTexto(CampoDeRegistro(registro, c), e.TextoBuscado, e.PosBusqueda);
            // PregBusqueda and CampoBusqueda already name the record and field of the match;
            // PosBusqueda now takes its 1-based place.
            if (pos) {
                e.PosBusqueda = pos;
                return {ResultadoBusqueda::Coincide};
            }
        }
        // Each next field is searched from its start. After the last field the next record begins
        // at field 1, and past the last record the search ends without wrapping round.
        e.PosBusqueda = 1;
        if (++e.CampoBusqueda <= kCampos)
            continue;
        e.CampoBusqueda = 1;
        if (++e.PregBusqueda > n)
            return {ResultadoBusqueda::Fin};
    }
}
