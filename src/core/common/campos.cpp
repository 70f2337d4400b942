#include "campos.h"

#include "win1252.h"

#include <limits>

namespace {

bool EsSeparador(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool EsBlanco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringList LeerCampos(QByteArrayView datos)
{
    const QString texto = DecodificarWin1252(datos);
    const qsizetype n = texto.size();
    QStringList campos;
    // True right after a comma: a line end then closes an empty field, while on its
    // own a line end (a blank line) gives nothing.
    bool trasComa = false;
    qsizetype i = 0;
    while (i < n) {
        while (i < n && EsBlanco(texto.at(i)))
            ++i;
        if (i >= n)
            break;

        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (trasComa)
                campos.append(QString());
            trasComa = false;
            ++i;
            continue;
        }

        if (c == QLatin1Char('"')) {
            const qsizetype inicio = i + 1;
            qsizetype fin = inicio;
            while (fin < n && texto.at(fin) != QLatin1Char('"') && texto.at(fin) != QLatin1Char('\r') &&
                   texto.at(fin) != QLatin1Char('\n'))
                ++fin;
            campos.append(texto.mid(inicio, fin - inicio));
            // A quote left open ends with its line: it must not swallow the rows after it.
            if (fin >= n || texto.at(fin) != QLatin1Char('"')) {
                i = fin;
                trasComa = false;
                continue;
            }
            i = fin + 1;
            // Whatever follows the closing quote up to the separator is not part of the field.
            while (i < n && !EsSeparador(texto.at(i)))
                ++i;
        } else {
            const qsizetype inicio = i;
            while (i < n && !EsSeparador(texto.at(i)))
                ++i;
            qsizetype fin = i;
            while (fin > inicio && EsBlanco(texto.at(fin - 1)))
                --fin;
            campos.append(texto.mid(inicio, fin - inicio));
        }

        trasComa = false;
        if (i < n && texto.at(i) == QLatin1Char(',')) {
            trasComa = true;
            ++i;
        }
        // A line end is left for the loop: it only closes the line.
    }
    return campos;
}

QByteArray EscribirFila(const QList<Campo> &campos)
{
    QString linea;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0)
            linea.append(QLatin1Char(','));
        const Campo &campo = campos.at(i);
        if (campo.entreComillas) {
            linea.append(QLatin1Char('"'));
            linea.append(campo.texto);
            linea.append(QLatin1Char('"'));
        } else {
            linea.append(campo.texto);
        }
    }
    QByteArray bytes = CodificarWin1252(linea);
    bytes.append("\r\n", 2);
    return bytes;
}

QString TextoNumero(long long n)
{
    // Positive numbers keep the blank where the sign would go.
    if (n >= 0)
        return QLatin1Char(' ') + QString::number(n);
    return QString::number(n);
}

std::optional<long long> LeerEntero(const QString &texto)
{
    const QString t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negativo = t.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size())
        return std::nullopt;

    // Accumulated as a negative value so the most negative number still fits.
    constexpr long long minimo = std::numeric_limits<long long>::min();
    long long valor = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digito = c - u'0';
        if (valor < (minimo + digito) / 10)
            return std::nullopt;
        valor = valor * 10 - digito;
    }
    if (!negativo) {
        if (valor == minimo)
            return std::nullopt;
        return -valor;
    }
    return valor;
}
