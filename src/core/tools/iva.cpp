/*
 * Reads, rounds and writes currency amounts held as whole ten-thousandths, and reads and stores
 * the VAT percentage in the program's settings. LeerCantidad checks the characters and chooses
 * between the comma form, the thousands-grouped form and the old full-stop form. It then hands the
 * whole and decimal digits to Componer, which builds the integer and rounds the fifth decimal half
 * to even. CantidadConIva stays in integers through DividirRedondeando, and TextoCantidad turns an
 * amount back into Spanish-style text. LeerIva and GuardarIva use the "Iva" key inside the
 * configuration group; GuardarIva skips the save when the stored text already matches.
 */
#include "iva.h"

#include "configuracion.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The one key name used by both LeerIva and GuardarIva, inside GrupoConfiguracion().
const QString kClave = QStringLiteral("Iva");

bool SoloCifras(QStringView t)
{
    // Only ASCII digits count. An empty view gives true, so callers that need digits check
    // emptiness themselves.
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// "1.234.567": a first group of one to three digits, not led by a zero ("0.125" is the old
// decimal form), then groups of three after each point.
bool GruposDeMillares(QStringView t)
{
    // "1.234.567" splits into "1", "234", "567". A text with no point is a single group and is
    // rejected, so a plain "1234" falls through to the old reading.
    const QList<QStringView> grupos = t.split(QLatin1Char('.'));
    if (grupos.size() < 2)
        return false;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const QStringView g = grupos.at(i);
        if (!SoloCifras(g) || g.isEmpty())
            return false;
        // "12.345" passes. "1234.567" fails on a four-digit first group, and "0.125" fails on its
        // leading zero. "1.23" fails on a short group. Each rejected text without a comma is read
        // as a decimal instead.
        if (i == 0 ? (g.size() > 3 || g.startsWith(QLatin1Char('0'))) : g.size() != 3)
            return false;
    }
    return true;
}

// Whole digits and decimal digits to ten-thousandths, the fifth decimal on deciding an exact
// half towards the even digit.
std::optional<Moneda> Componer(QStringView entero, QStringView decimales)
{
    QString e = entero.toString();
    // The points are thousands separators here; in the old form the whole part carries none.
    e.remove(QLatin1Char('.'));
    // Zeros are stripped before the length check, so "0000000001" counts as one digit. One digit
    // is kept, so "000" becomes "0".
    while (e.size() > 1 && e.startsWith(QLatin1Char('0')))
        e.remove(0, 1);
    // At most nine whole digits: 999999999 × 10000 is far inside qint64.
    if (e.size() > CifrasEnterasCantidad)
        return std::nullopt;
    Moneda v = 0;
    for (const QChar c : std::as_const(e))
        v = v * 10 + (c.unicode() - '0');
    Moneda fraccion = 0;
    // Missing decimals count as zeros: "5" gives 5000 and "05" gives 500.
    for (int i = 0; i < 4; ++i)
        fraccion = fraccion * 10 + (i < decimales.size() ? decimales.at(i).unicode() - '0' : 0);
    v = v * UnidadesPorEntero + fraccion;
    if (decimales.size() > 4) {
        const int siguiente = decimales.at(4).unicode() - '0';
        const bool masAllaDeMedio =
            std::any_of(decimales.begin() + 5, decimales.end(), [](QChar c) { return c != QLatin1Char('0'); });
        // Decimals "12345" leave 1234, which is even, so the value stays. "12355" leaves odd 1235,
        // which becomes 1236. "123451" lies beyond the half and becomes 1235.
        if (siguiente > 5 || (siguiente == 5 && (masAllaDeMedio || v % 2 != 0)))
            ++v;
    }
    return v;
}

// a / b for b > 0, an exact half to the even neighbour.
Moneda DividirRedondeando(Moneda a, Moneda b)
{
    // C++ division truncates towards zero, so negatives are mirrored to round halves to even
    // whatever the sign.
    if (a < 0)
        return -DividirRedondeando(-a, b);
    Moneda q = a / b;
    const Moneda r = a % b;
    // Dividing by 100: 250 gives q 2, r 50, an exact half with q even, so 2 is kept. 350 gives an
    // odd 3, which becomes 4. 351 is past the half and gives 4.
    if (2 * r > b || (2 * r == b && q % 2 != 0))
        ++q;
    return q;
}

} // namespace

std::optional<Moneda> LeerCantidad(const QString &texto)
{
    const QString t = texto.trimmed();
    // Blank text is a valid zero, not an error.
    if (t.isEmpty())
        return Moneda(0);
    for (const QChar c : t) {
        // The < 0x80 test keeps QChar::isDigit from letting in other scripts' digits. Signs,
        // blanks and letters are all refused.
        if (!(c.isDigit() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char(','))
            return std::nullopt;
    }
    const qsizetype coma = t.indexOf(QLatin1Char(','));
    // With a comma present it is the decimal separator. A second comma lands in the decimals,
    // where SoloCifras refuses it.
    if (coma >= 0) {
        const QStringView entero = QStringView(t).left(coma);
        const QStringView decimales = QStringView(t).mid(coma + 1);
        if (!SoloCifras(decimales))
            return std::nullopt;
        // Points before a comma must form exact groups: "1.234,5" is read, "1.23,5" is refused and
        // "1234,5" is accepted.
        if (entero.contains(QLatin1Char('.')) && !GruposDeMillares(entero))
            return std::nullopt;
        return Componer(entero, decimales);
    }
    // Without a comma, a well-grouped "1.234" means one thousand two hundred and thirty-four, not
    // 1,234.
    if (GruposDeMillares(t))
        return Componer(t, QStringView());
    // The old reading: a full stop is the decimal point, and a second one ends the number.
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return Componer(t, QStringView());
    QStringView decimales = QStringView(t).mid(punto + 1);
    const qsizetype otro = decimales.indexOf(QLatin1Char('.'));
    // "12.5.3" fails the grouping test and is read as 12,5; everything from the second full stop
    // on is dropped.
    if (otro >= 0)
        decimales = decimales.left(otro);
    return Componer(QStringView(t).left(punto), decimales);
}

Moneda CantidadConIva(Moneda cantidad, int porcentaje)
{
    // The rate is clamped to 0–100. With at most nine whole digits, cantidad × 200 still fits in
    // qint64.
    const int p = std::clamp(porcentaje, IvaMinimo, IvaMaximo);
    // 100 (1000000 units) at 21 per cent gives 1000000 × 121 / 100 = 1210000, that is 121.
    return DividirRedondeando(cantidad * (p + 100), 100);
}

QString TextoCantidad(Moneda cantidad)
{
    const bool negativa = cantidad < 0;
    // Through unsigned, so the most negative value does not overflow.
    const quint64 a = negativa ? quint64(0) - quint64(cantidad) : quint64(cantidad);
    const QString entero = QString::number(a / UnidadesPorEntero);
    QString r;
    for (qsizetype i = 0; i < entero.size(); ++i) {
        // A point goes before each group of three counted from the right: "1234567" becomes
        // "1.234.567".
        if (i > 0 && (entero.size() - i) % 3 == 0)
            r.append(QLatin1Char('.'));
        r.append(entero.at(i));
    }
    // The fraction is padded to four digits before trailing zeros are cut. 12345000 gives
    // "1.234,5", and a whole amount gets no comma at all.
    QString decimales = QStringLiteral("%1").arg(a % UnidadesPorEntero, 4, 10, QLatin1Char('0'));
    while (decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);
    if (!decimales.isEmpty())
        r += QLatin1Char(',') + decimales;
    return negativa ? QLatin1Char('-') + r : r;
}

int PorcentajeDeTexto(const QString &texto)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is the fallback value, so a NaN result marks text that LeerReal could not read.
    const double v = LeerReal(texto, nan, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    if (std::isnan(v))
        return IvaPorDefecto;
    // Clamping first keeps the int cast in range. "22.5" rounds to the even 22.
    return int(RedondeoPar(std::clamp(v, double(IvaMinimo), double(IvaMaximo))));
}

int LeerIva(QSettings &almacen)
{
    // The group is opened and closed around the read, so the store's current group is left as it
    // was.
    almacen.beginGroup(GrupoConfiguracion());
    const QVariant v = almacen.value(kClave);
    almacen.endGroup();
    // A missing key gives 21. A present but unreadable value also ends at 21 through
    // PorcentajeDeTexto.
    return v.isValid() ? PorcentajeDeTexto(v.toString()) : IvaPorDefecto;
}

int GuardarIva(QSettings &almacen, int porcentaje)
{
    // The clamped whole number, as text, is both what is compared and what is written.
    const QString texto = QString::number(std::clamp(porcentaje, IvaMinimo, IvaMaximo));
    almacen.beginGroup(GrupoConfiguracion());
    const QVariant actual = almacen.value(kClave);
    almacen.endGroup();
    // Matching text returns success without calling GuardarAjustes, so the settings file is not
    // touched.
    if (actual.isValid() && actual.toString() == texto)
        return 0;
    // GuardarAjustes's result, 0 or an error number, is returned as it comes.
    return GuardarAjustes(almacen, [&texto](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(kClave, texto);
        s.endGroup();
    });
}
