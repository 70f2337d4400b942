#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QSettings;

// Amounts are currency: whole ten-thousandths, as the calculator always counted them.
using Moneda = qint64;
constexpr Moneda UnidadesPorEntero = 10000;

constexpr int IvaPorDefecto = 21;   // the general rate; a stored percentage is kept
constexpr int IvaMinimo = 0;
constexpr int IvaMaximo = 100;
// The amount box: room for nine whole digits with their thousands points and the cents.
constexpr int LongCantidad = 14;
constexpr int CifrasEnterasCantidad = 9;

// The typed amount, taken to four decimals (an exact half to the even digit). The Spanish form
// "1.234,56" (points only as thousands separators, in groups of three) and the old form with a
// full stop as decimal point ("1234.56", read only up to a second full stop) are both read;
// empty text is 0. std::nullopt for anything else: letters, signs, a misplaced thousands point,
// more than nine whole digits.
std::optional<Moneda> LeerCantidad(const QString &texto);

// The amount with `porcentaje` per cent added, to four decimals, an exact half to the even
// digit; worked in whole numbers, so no binary fraction moves a half.
Moneda CantidadConIva(Moneda cantidad, int porcentaje);

// Shown the Spanish way: thousands points, decimal comma, no trailing zeros ("1.234,5").
QString TextoCantidad(Moneda cantidad);

// The percentage of a stored "Iva": read leniently (',' or '.'), rounded to a whole number
// (an exact half to the even one) and kept within 0 to 100; unreadable text gives 21.
int PorcentajeDeTexto(const QString &texto);
// "Iva" of the program's settings; 21 when the key is missing.
int LeerIva(QSettings &almacen);
// Keeps `porcentaje` as "Iva" through the checked save; nothing is written when the store
// already holds that text. 0, or the error number.
int GuardarIva(QSettings &almacen, int porcentaje);
