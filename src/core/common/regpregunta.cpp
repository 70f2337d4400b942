/*
 * Converts a question between its six in-memory fields and the fixed 3600-byte Windows-1252
 * record, where field i takes bytes i*600 up to (i+1)*600. kCampos maps a field number to its
 * member, so Campo, ABytes and DesdeBytes can walk the fields by index. A line break is LF in
 * memory and CR LF on disk. The file also holds helpers for the length of a text on disk and for
 * trimming blanks.
 */
#include "regpregunta.h"

#include "win1252.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The order must match the field order on disk, from index 0 to 5.
constexpr std::array<QString RegPregunta::*, RegPregunta::NumCampos> kCampos = {
    &RegPregunta::Pregunta, &RegPregunta::Verdadera, &RegPregunta::Falsa1,
    &RegPregunta::Falsa2,   &RegPregunta::Falsa3,    &RegPregunta::Explicacion,
};

// An index out of range asserts in debug builds. Otherwise it is clamped: 7 reaches Explicacion
// and -1 reaches Pregunta.
int IndiceValido(int i)
{
    Q_ASSERT_X(i >= 0 && i < RegPregunta::NumCampos, "RegPregunta::Campo", "index out of range");
    return qBound(0, i, RegPregunta::NumCampos - 1);
}

// Every line break is CR LF on disk. A CR already before it is text of its own (reading took
// one CR LF out of CR CR LF), so it is kept: what is read writes back byte for byte.
QString ADisco(const QString &texto)
{
    if (!texto.contains(QLatin1Char('\n')))
        return texto;
    QString r = texto;
    r.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return r;
}

} // namespace

QString &RegPregunta::Campo(int i)
{
    return this->*kCampos[IndiceValido(i)];
}

const QString &RegPregunta::Campo(int i) const
{
    return this->*kCampos[IndiceValido(i)];
}

QByteArray RegPregunta::ABytes() const
{
    // The record starts as all blanks, so a short field stays padded with spaces. A 700-byte field
    // keeps only its first 600 bytes.
    QByteArray registro(LongRegistro, ' ');
    for (int i = 0; i < NumCampos; ++i) {
        const QByteArray campo = CodificarWin1252(ADisco(Campo(i)));
        const qsizetype n = std::min<qsizetype>(campo.size(), LongCampo);
        std::memcpy(registro.data() + qsizetype(i) * LongCampo, campo.constData(), size_t(n));
    }
    return registro;
}

RegPregunta RegPregunta::DesdeBytes(QByteArrayView bytes)
{
    // Copying into a blank buffer first lets a short or empty input decode as padded fields,
    // without reading past its end.
    QByteArray completo(LongRegistro, ' ');
    const qsizetype n = std::min<qsizetype>(bytes.size(), LongRegistro);
    if (n > 0)
        std::memcpy(completo.data(), bytes.data(), size_t(n));

    RegPregunta reg;
    for (int i = 0; i < NumCampos; ++i) {
        QString texto = DecodificarWin1252(
            QByteArrayView(completo.constData() + qsizetype(i) * LongCampo, LongCampo));
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        reg.Campo(i) = std::move(texto);
    }
    return reg;
}

qsizetype LongitudEnDisco(QStringView texto)
{
    // For example, "a\nb" has 3 characters and takes 4 bytes on disk.
    return texto.size() + texto.count(QLatin1Char('\n'));
}

QString RecortarDerecha(const QString &s)
{
    qsizetype fin = s.size();
    while (fin > 0 && s.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return s.left(fin);
}

QString RecortarBlancos(const QString &s)
{
    qsizetype inicio = 0;
    while (inicio < s.size() && s.at(inicio) == QLatin1Char(' '))
        ++inicio;
    return RecortarDerecha(s.mid(inicio));
}
