/*
 * Converts agenda cards between their in-memory fields and the fixed 691-byte Windows-1252 record,
 * and builds the texts the window lists and copies. ABytes cuts each field with CortarAlAncho,
 * turns line breaks in Notas into CR LF, encodes the text and copies it to the field's offset.
 * DesdeBytes undoes this and keeps the padding. Comparison, copy and list text all work on fields
 * trimmed of blanks at both ends.
 */
#include "regficha.h"

#include "regpregunta.h"
#include "win1252.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

bool Multilinea(int campo)
{
    return campo == RegFicha::Notas;
}

// Only the notes are written with CR LF; a single-line field keeps its bytes as they came.
QString ADisco(int campo, const QString &texto)
{
    if (!Multilinea(campo) || !texto.contains(QLatin1Char('\n')))
        return texto;
    QString r = texto;
    r.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return r;
}

// Empty parts are dropped before joining, so separators never double: {"Ana", "", "Ruiz"} joined
// by " " gives "Ana Ruiz".
QString Unir(const QStringList &partes, const QString &separador)
{
    QStringList llenas;
    for (const QString &p : partes) {
        if (!p.isEmpty())
            llenas.append(p);
    }
    return llenas.join(separador);
}

} // namespace

qsizetype LongitudEnFicha(int campo, QStringView texto)
{
    return Multilinea(campo) ? LongitudEnDisco(texto) : texto.size();
}

QString CortarAlAncho(int campo, const QString &texto, bool *cortado)
{
    const int ancho = RegFicha::Anchos[size_t(campo)];
    qsizetype bytes = 0;
    qsizetype i = 0;
    for (; i < texto.size(); ++i) {
        // A break in Notas costs two bytes, as it becomes CR LF on disk. A break that would pass
        // the width is left out whole: with width 500 and 499 bytes taken, "\n" makes 501, so the
        // text is cut before it.
        const int n = Multilinea(campo) && texto.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (bytes + n > ancho)
            break;
        bytes += n;
    }
    // When everything fits, *cortado is left as it was, so the caller must start it false.
    if (i == texto.size())
        return texto;
    if (cortado)
        *cortado = true;
    return texto.left(i);
}

QByteArray RegFicha::ABytes(bool *recortada) const
{
    // The record starts as all blanks, so a short field is padded with spaces.
    QByteArray ficha(LongFicha, ' ');
    bool cortada = false;
    for (int i = 0; i < NumCampos; ++i) {
        const QByteArray campo = CodificarWin1252(ADisco(i, CortarAlAncho(i, Campo(i), &cortada)));
        // Keeps the copy within the field's width even if the encoded bytes outnumber the
        // characters counted.
        const qsizetype n = std::min<qsizetype>(campo.size(), Anchos[size_t(i)]);
        std::memcpy(ficha.data() + Posiciones[size_t(i)], campo.constData(), size_t(n));
    }
    if (recortada)
        *recortada = cortada;
    return ficha;
}

RegFicha RegFicha::DesdeBytes(QByteArrayView bytes)
{
    QByteArray completa(LongFicha, ' ');
    // Input longer than LongFicha is ignored past that length; a shorter input leaves the rest
    // blank.
    const qsizetype n = std::min<qsizetype>(bytes.size(), LongFicha);
    if (n > 0)
        std::memcpy(completa.data(), bytes.data(), size_t(n));
    RegFicha f;
    for (int i = 0; i < NumCampos; ++i) {
        QString texto = DecodificarWin1252(
            QByteArrayView(completa.constData() + Posiciones[size_t(i)], Anchos[size_t(i)]));
        if (Multilinea(i)) {
            // A lone CR would show as a break and then read as a change: it is one already.
            texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        f.Campo(i) = std::move(texto);
    }
    return f;
}

RegFicha RegFicha::SinBlancos() const
{
    RegFicha r;
    for (int i = 0; i < NumCampos; ++i)
        r.Campo(i) = RecortarBlancos(Campo(i));
    return r;
}

bool RegFicha::Vacia() const
{
    return std::all_of(campos.begin(), campos.end(),
                       [](const QString &c) { return RecortarBlancos(c).isEmpty(); });
}

bool FichaCambiada(const RegFicha &guardada, const RegFicha &pantalla)
{
    for (int i = 0; i < RegFicha::NumCampos; ++i) {
        // Fields are trimmed first, so the padding read from disk is not taken as a change.
        if (RecortarBlancos(guardada.Campo(i)) != RecortarBlancos(pantalla.Campo(i)))
            return true;
    }
    return false;
}

QString TextoParaCopiar(const RegFicha &pantalla)
{
    const RegFicha f = pantalla.SinBlancos();
    const QString crlf = QStringLiteral("\r\n");
    QString notas = f.Campo(RegFicha::Notas);
    // Breaks inside the notes become CR LF, the same as the breaks between lines.
    notas.replace(QLatin1Char('\n'), crlf);
    return f.Campo(RegFicha::Nombre) + QLatin1Char(' ') + f.Campo(RegFicha::Apellidos) + crlf +
           f.Campo(RegFicha::Calle) + QLatin1Char(' ') + f.Campo(RegFicha::Numero) + QStringLiteral(" - ") +
           f.Campo(RegFicha::Piso) + crlf + f.Campo(RegFicha::CP) + QLatin1Char(' ') +
           f.Campo(RegFicha::Localidad) + crlf + f.Campo(RegFicha::Provincia) + crlf +
           f.Campo(RegFicha::Telefono) + crlf + notas;
}

QString LineaDeLista(const RegFicha &ficha)
{
    const RegFicha f = ficha.SinBlancos();
    const QString blanco = QStringLiteral(" ");
    // The outer join also skips groups whose inner join came out empty: a card with only a name
    // and a telephone gives "Ana · 600".
    return Unir({Unir({f.Campo(RegFicha::Nombre), f.Campo(RegFicha::Apellidos)}, blanco),
                 Unir({f.Campo(RegFicha::Calle), f.Campo(RegFicha::Numero), f.Campo(RegFicha::Piso)}, blanco),
                 Unir({f.Campo(RegFicha::CP), f.Campo(RegFicha::Localidad)}, blanco),
                 f.Campo(RegFicha::Provincia), f.Campo(RegFicha::Telefono)},
                QStringLiteral(" · "));
}
