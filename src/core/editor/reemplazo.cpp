/*
 * Replaces text in one box, in the six texts of the question on screen, or in every record of a
 * Test file. Reemplazado makes one or all replacements in a string, and Cabe checks the result
 * against the field's length on disk. CambiarPregunta applies this to in-memory texts and trims
 * their blanks. CambiarRegistro applies it to a stored record's raw bytes. ReemplazarEnTest reads
 * the Test whole, edits the on-screen question in `pantalla` and the others in the buffer, then
 * saves the file once.
 */
#include "reemplazo.h"

#include "guardado.h"
#include "regpregunta.h"
#include "win1252.h"

#include <cstring>
#include <optional>

namespace {

constexpr int kCampos = RegPregunta::NumCampos;
constexpr qsizetype kLongCampo = RegPregunta::LongCampo;

// A double quote in a field shifts every later field of a backup.
QString SinComillas(const QString &s)
{
    QString r = s;
    r.replace(QLatin1Char('"'), QLatin1Char('\''));
    return r;
}

// The text with the replacement made, or nothing when `buscado` is not in it.
std::optional<QString> Reemplazado(const QString &texto, const OpcionesReemplazo &o)
{
    // An empty search counts as not found, so it never changes any text.
    if (o.buscado.isEmpty())
        return std::nullopt;
    const qsizetype i = texto.indexOf(o.buscado, 0, o.mayusculas);
    if (i < 0)
        return std::nullopt;
    QString r = texto;
    if (o.todo)
        r.replace(o.buscado, SinComillas(o.nuevo), o.mayusculas);
    else
        r.replace(i, o.buscado.size(), SinComillas(o.nuevo));
    return r;
}

bool Cabe(const QString &texto)
{
    return LongitudEnDisco(texto) <= kLongCampo;
}

struct Cambio {
    bool hecho = false;
    bool largo = false;
    // A field left unchanged for its length still counts as a find, so a single replace stops
    // there as well.
    bool Encontrado() const { return hecho || largo; }
};

Cambio CambiarPregunta(CamposPregunta &campos, const OpcionesReemplazo &o)
{
    Cambio c;
    for (QString &texto : campos) {
        const std::optional<QString> nuevo = Reemplazado(texto, o);
        if (!nuevo)
            continue;
        // The length is measured after trimming, so blanks that get trimmed can let a result fit.
        const QString recortado = RecortarBlancos(*nuevo);
        if (Cabe(recortado)) {
            texto = recortado;
            c.hecho = true;
        } else {
            c.largo = true;
        }
        if (!o.todo)
            break;
    }
    return c;
}

// The 600 bytes a field takes on disk, blank-padded, line breaks as a record writes them.
QByteArray BytesDeCampo(QString texto)
{
    // Line breaks grow to CR LF before encoding: "a\nb" becomes 4 bytes, then 596 blanks pad it.
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray bytes = CodificarWin1252(texto);
    bytes.resize(kLongCampo, ' ');
    return bytes;
}

// Record at `registro` (3600 bytes, changed in place). True when its bytes changed.
bool CambiarRegistro(char *registro, const OpcionesReemplazo &o, const FiltroCampos &filtro, Cambio &c)
{
    bool cambiado = false;
    for (int i = 0; i < kCampos; ++i) {
        // Fields the filter rules out are skipped without decoding them.
        if (!filtro.PuedeContener(registro, i))
            continue;
        const std::optional<QString> nuevo = Reemplazado(CampoDeRegistro(registro, i), o);
        if (!nuevo)
            continue;
        if (Cabe(*nuevo)) {
            const QByteArray bytes = BytesDeCampo(*nuevo);
            char *campo = registro + i * kLongCampo;
            // A field replaced by the same text keeps its bytes and asks for no write.
            if (std::memcmp(campo, bytes.constData(), size_t(kLongCampo)) != 0) {
                std::memcpy(campo, bytes.constData(), size_t(kLongCampo));
                cambiado = true;
            }
            c.hecho = true;
        } else {
            c.largo = true;
        }
        if (!o.todo)
            break;
    }
    return cambiado;
}

} // namespace

Reemplazo ReemplazarEnCuadro(QString &texto, const OpcionesReemplazo &o)
{
    const std::optional<QString> nuevo = Reemplazado(texto, o);
    if (!nuevo)
        return Reemplazo::NoEncontrado;
    const QString recortado = RecortarBlancos(*nuevo);
    if (!Cabe(recortado))
        return Reemplazo::DemasiadoLargo;
    texto = recortado;
    return Reemplazo::Hecho;
}

Reemplazo ReemplazarEnPregunta(CamposPregunta &pantalla, const OpcionesReemplazo &o, bool /*desdeTest*/)
{
    const Cambio c = CambiarPregunta(pantalla, o);
    if (c.largo)
        return Reemplazo::DemasiadoLargo;
    return c.hecho ? Reemplazo::Hecho : Reemplazo::NoEncontrado;
}

ResultadoReemplazoTest ReemplazarEnTest(const QString &rutaTest, int numPantalla, CamposPregunta &pantalla,
                                        const OpcionesReemplazo &o)
{
    ResultadoReemplazoTest r;
    if (o.buscado.isEmpty())
        return r;
    TestLeido test = LeerTestEntero(rutaTest);
    if (test.error) {
        r.error = test.error;
        return r;
    }
    const CamposPregunta antes = pantalla;
    const FiltroCampos filtro(o.buscado, o.mayusculas);
    // Only whole records are counted: 7300 bytes give n = 2, and the last 100 bytes are never
    // visited.
    const qsizetype n = test.datos.size() / RegPregunta::LongRegistro;
    bool escribir = false;
    for (qsizetype k = 1; k <= n; ++k) {
        Cambio c;
        // The question on screen changes only in `pantalla`, so its record's bytes stay as read
        // and never cause a write by themselves.
        if (k == numPantalla) {
            c = CambiarPregunta(pantalla, o);
            r.pantallaCambiada = r.pantallaCambiada || c.hecho;
        } else {
            char *registro = test.datos.data() + (k - 1) * RegPregunta::LongRegistro;
            escribir = CambiarRegistro(registro, o, filtro, c) || escribir;
        }
        r.reemplazado = r.reemplazado || c.hecho;
        if (c.largo)
            r.largas.append(int(k));
        if (!o.todo && c.Encontrado())
            break;
    }
    if (escribir) {
        // On a failed save, `pantalla` is restored and the result is cleared, so the caller sees
        // only the error.
        if (const int e = GuardarArchivo(test.ruta, test.datos)) {
            pantalla = antes;
            r = ResultadoReemplazoTest();
            r.error = e;
        }
    }
    return r;
}
