#include "vcard.h"

#include "regpregunta.h"
#include "win1252.h"

#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// ---- Writing ---------------------------------------------------------------------------

// A text value: backslash, comma, semicolon and line breaks escaped.
QString Escapar(const QString &t)
{
    QString r;
    r.reserve(t.size() + 8);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            r += QLatin1Char('\\');
            r += c;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))
                ++i;
            r += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n')) {
            r += QStringLiteral("\\n");
        } else {
            r += c;
        }
    }
    return r;
}

// One content line in UTF-8, folded every 75 bytes (never inside a character), CR LF ended.
void AnadirLinea(QByteArray &salida, const QString &linea)
{
    const QByteArray u = linea.toUtf8();
    constexpr qsizetype kMax = 75;
    qsizetype inicio = 0;
    bool primera = true;
    while (true) {
        const qsizetype cabe = primera ? kMax : kMax - 1;
        if (u.size() - inicio <= cabe) {
            if (!primera)
                salida += ' ';
            salida += QByteArrayView(u).sliced(inicio);
            salida += "\r\n";
            return;
        }
        qsizetype corte = inicio + cabe;
        // Back to the first byte of a character.
        while (corte > inicio && (static_cast<unsigned char>(u.at(corte)) & 0xC0) == 0x80)
            --corte;
        if (!primera)
            salida += ' ';
        salida += QByteArrayView(u).sliced(inicio, corte - inicio);
        salida += "\r\n";
        inicio = corte;
        primera = false;
    }
}

QString Juntar(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QLatin1Char(' ') + b;
}

// ---- Reading ---------------------------------------------------------------------------

// Views into the content line being read.
struct Propiedad {
    QByteArray nombre;     // capitals, without group; empty when it is none the agenda reads
    QByteArrayView cabeza; // the parameters as written, ';' between them
    QByteArrayView valor;
};

// Splits "grupo.NOMBRE;PARAM=X;Y:valor" at the first colon outside double quotes.
std::optional<Propiedad> Partir(QByteArrayView linea)
{
    bool comillas = false;
    qsizetype dosPuntos = -1;
    qsizetype puntoYComa = -1;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const char c = linea.at(i);
        if (c == '"') {
            comillas = !comillas;
        } else if (!comillas && c == ';' && puntoYComa < 0) {
            puntoYComa = i;
        } else if (!comillas && c == ':') {
            dosPuntos = i;
            break;
        }
    }
    if (dosPuntos < 0)
        return std::nullopt;
    Propiedad p;
    const qsizetype finNombre = puntoYComa >= 0 ? puntoYComa : dosPuntos;
    QByteArrayView nombre = linea.first(finNombre).trimmed();
    if (const qsizetype punto = nombre.lastIndexOf('.'); punto >= 0)
        nombre = nombre.sliced(punto + 1);
    // The names read are short: a long one is none of them, and is not copied.
    if (nombre.size() <= 8)
        p.nombre = nombre.toByteArray().toUpper();
    p.cabeza = puntoYComa >= 0 ? linea.sliced(puntoYComa + 1, dosPuntos - puntoYComa - 1) : QByteArrayView();
    p.valor = linea.sliced(dosPuntos + 1);
    return p;
}

bool Iguales(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

// The value of parameter `nombre` ("CHARSET") without its quotes, or of a bare parameter
// `nombre` ("BASE64") the name itself; std::nullopt when it is not there. One pass over the
// parameters, however many there are.
std::optional<QByteArrayView> Parametro(const Propiedad &p, QByteArrayView nombre)
{
    const QByteArrayView c = p.cabeza;
    bool comillas = false;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= c.size(); ++i) {
        if (i < c.size()) {
            if (c.at(i) == '"')
                comillas = !comillas;
            if (comillas || c.at(i) != ';')
                continue;
        }
        const QByteArrayView t = c.sliced(inicio, i - inicio).trimmed();
        inicio = i + 1;
        const qsizetype igual = t.indexOf('=');
        if (igual < 0) {
            if (Iguales(t, nombre))
                return t;
            continue;
        }
        if (!Iguales(t.first(igual).trimmed(), nombre))
            continue;
        QByteArrayView v = t.sliced(igual + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.sliced(1, v.size() - 2);
        return v;
    }
    return std::nullopt;
}

bool ParametroEs(const Propiedad &p, QByteArrayView nombre, std::initializer_list<QByteArrayView> valores)
{
    const std::optional<QByteArrayView> v = Parametro(p, nombre);
    return v && std::any_of(valores.begin(), valores.end(), [&](QByteArrayView x) { return Iguales(*v, x); });
}

bool EsImprimible(const Propiedad &p)
{
    return ParametroEs(p, "ENCODING", {"QUOTED-PRINTABLE"}) || Parametro(p, "QUOTED-PRINTABLE");
}

bool EsBase64(const Propiedad &p)
{
    return ParametroEs(p, "ENCODING", {"B", "BASE64"}) || Parametro(p, "BASE64");
}

int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray DecodificarImprimible(QByteArrayView v)
{
    QByteArray r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char c = v.at(i);
        if (c == '=' && i + 2 < v.size() && Hex(v.at(i + 1)) >= 0 && Hex(v.at(i + 2)) >= 0) {
            r += char(Hex(v.at(i + 1)) * 16 + Hex(v.at(i + 2)));
            i += 2;
        } else {
            r += c;
        }
    }
    return r;
}

std::optional<QString> DeUtf8(QByteArrayView v)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = d.decode(v);
    if (d.hasError())
        return std::nullopt;
    return t;
}

// The five bytes Windows-1252 leaves undefined: no text of any program holds them.
bool IndefinidoEnWin1252(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

QString DeWin1252(QByteArray v, bool *ilegible)
{
    const auto fin = std::remove_if(v.begin(), v.end(), IndefinidoEnWin1252);
    if (fin != v.end()) {
        *ilegible = true;
        v.truncate(fin - v.begin());
    }
    return DecodificarWin1252(v);
}

// The text of a value: its transfer encoding undone, then its charset: the one it names, or
// else UTF-8 when its bytes are valid UTF-8 and Windows-1252 when they are not. Decided for
// each value on its unfolded bytes, as one file may join the cards of several programs and a
// fold may fall inside a character. Bytes no charset explains are left out, *ilegible true.
QString Texto(const Propiedad &p, bool *ilegible)
{
    QByteArray v;
    if (EsImprimible(p))
        v = DecodificarImprimible(p.valor);
    else if (EsBase64(p))
        v = QByteArray::fromBase64(p.valor.toByteArray());
    else
        v = p.valor.toByteArray();
    const QByteArrayView charset = Parametro(p, "CHARSET").value_or(QByteArrayView());
    if (Iguales(charset, "WINDOWS-1252") || Iguales(charset, "CP1252") || Iguales(charset, "ISO-8859-1"))
        return DeWin1252(std::move(v), ilegible);
    if (!charset.isEmpty() && !Iguales(charset, "UTF-8")) {
        QStringDecoder d(charset.toByteArray().constData());
        if (d.isValid()) {
            QString t = d.decode(v);
            if (d.hasError()) {
                *ilegible = true;
                t.remove(QChar::ReplacementCharacter);
            }
            return t;
        }
    }
    if (std::optional<QString> t = DeUtf8(v))
        return *t;
    if (Iguales(charset, "UTF-8")) {
        *ilegible = true;
        return QString::fromUtf8(v).remove(QChar::ReplacementCharacter);
    }
    return DeWin1252(std::move(v), ilegible);
}

// The parts of `t` between the `separador`s that no backslash escapes, the escapes kept for
// Desescapar: at most `maximo`, the last one holding the rest of the text.
QList<QStringView> Partes(QStringView t, QChar separador, qsizetype maximo)
{
    QList<QStringView> r;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < t.size() && r.size() + 1 < maximo; ++i) {
        if (t.at(i) == QLatin1Char('\\'))
            ++i;
        else if (t.at(i) == separador) {
            r.append(t.sliced(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    r.append(t.sliced(inicio));
    return r;
}

// Appends `t` to `r` with its escapes undone.
void AnadirDesescapado(QString &r, QStringView t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c != QLatin1Char('\\') || i + 1 == t.size()) {
            r += c;
            continue;
        }
        const QChar s = t.at(++i);
        if (s == QLatin1Char('n') || s == QLatin1Char('N'))
            r += QLatin1Char('\n');
        else if (s == QLatin1Char('\\') || s == QLatin1Char(',') || s == QLatin1Char(';') || s == QLatin1Char(':'))
            r += s;
        else {
            r += c;
            r += s;
        }
    }
}

QString Desescapar(QStringView t)
{
    QString r;
    r.reserve(t.size());
    AnadirDesescapado(r, t);
    return r;
}

// Without the blanks at both ends. Undoing the escapes makes no blank of its own, so a value
// trimmed before or after it is the same.
QStringView SinBlancos(QStringView t)
{
    qsizetype inicio = 0;
    qsizetype fin = t.size();
    while (inicio < fin && t.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && t.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return t.sliced(inicio, fin - inicio);
}

// The values of one component of a structured value, unescaped and without blanks at the
// ends, joined by `union`; from the `desde`-th value (0 the first) on.
QString Valores(QStringView componente, QStringView union_ = u" ", qsizetype desde = 0)
{
    QString r;
    qsizetype n = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= componente.size(); ++i) {
        if (i < componente.size()) {
            if (componente.at(i) == QLatin1Char('\\') && i + 1 < componente.size()) {
                ++i;
                continue;
            }
            if (componente.at(i) != QLatin1Char(','))
                continue;
        }
        const qsizetype k = n++;
        const QStringView valor = componente.sliced(inicio, i - inicio);
        inicio = i + 1;
        if (k < desde)
            continue;
        const QStringView limpio = SinBlancos(valor);
        if (limpio.isEmpty())
            continue;
        if (!r.isEmpty())
            r += union_;
        AnadirDesescapado(r, limpio);
    }
    return r;
}

// The `k`-th value (0 the first) of a component, unescaped, without blanks at the ends.
QString ValorN(QStringView componente, qsizetype k)
{
    const QList<QStringView> v = Partes(componente, QLatin1Char(','), k + 2);
    return k < v.size() ? Desescapar(SinBlancos(v.at(k))) : QString();
}

struct Tarjeta {
    std::optional<QString> nombre, apellidos, fn, tel;
    std::optional<QString> adr; // as written, escapes and all
    QStringList notas;
    qsizetype largoNotas = 0;
    bool notasDeMas = false; // notes past what the field can show were left unread
    bool ilegible = false;
    bool fnIlegible = false;
};

// What the agenda can hold of a text: line ends as "\n" in the notes and as blanks elsewhere,
// no other control characters, nothing outside the code page, no blanks at the ends. It stops
// one character past the field's width, which is enough to cut it there and say so.
QString ParaCampo(int campo, QStringView t, bool *quitados)
{
    const bool notas = campo == RegFicha::Notas;
    const int ancho = RegFicha::Anchos[size_t(campo)];
    QString r;
    r.reserve(std::min<qsizetype>(t.size(), ancho + 1));
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QChar c = t.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))
                continue;
            c = QLatin1Char('\n');
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            if (!notas)
                c = QLatin1Char(' ');
        } else if (c.unicode() < 0x20) {
            c = QLatin1Char(' ');
        } else if (!EsWin1252(c)) {
            *quitados = true;
            continue;
        }
        if (r.isEmpty() && c == QLatin1Char(' '))
            continue;
        r += c;
        bytes += notas && c == QLatin1Char('\n') ? 2 : 1;
        if (bytes > ancho && c != QLatin1Char(' '))
            break;
    }
    return RecortarDerecha(r);
}

// A telephone URI of version 4.0 as the agenda shows it: "tel:+34-91-555-12-34;ext=7" becomes
// "+34-91-555-12-34 ext. 7"; the URI's other parameters say nothing to a reader.
QString Telefono(const QString &t)
{
    if (!t.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive))
        return t;
    const QStringList partes = t.mid(4).split(QLatin1Char(';'));
    QString r = partes.value(0);
    for (qsizetype i = 1; i < partes.size(); ++i) {
        if (partes.at(i).startsWith(QStringLiteral("ext="), Qt::CaseInsensitive))
            r += QStringLiteral(" ext. ") + partes.at(i).mid(4);
    }
    return r;
}

std::optional<RegFicha> Ficha(const Tarjeta &t, bool *recortada, bool *quitados)
{
    QString nombre = t.nombre.value_or(QString());
    const QString apellidos = t.apellidos.value_or(QString());
    RegFicha f;
    auto poner = [&](int campo, const QString &texto) {
        bool cortado = false;
        f.Campo(campo) = RecortarBlancos(CortarAlAncho(campo, ParaCampo(campo, texto, quitados), &cortado));
        if (cortado)
            *recortada = true;
    };
    // Without a name in N, the formatted name stands for it.
    if (RecortarBlancos(nombre).isEmpty() && RecortarBlancos(apellidos).isEmpty() && t.fn)
        nombre = *t.fn;
    poner(RegFicha::Nombre, nombre);
    poner(RegFicha::Apellidos, apellidos);
    if (t.adr) {
        // Street, number and floor are the values of the street part, as the export writes
        // them. The extended address ("3º B", "Suite D2-630") is the floor when the street
        // part has none and it fits there; otherwise it follows the street. Either way our own
        // export writes it back in the street part, where it is read the same way again.
        const QList<QStringView> c = Partes(*t.adr, QLatin1Char(';'), 7);
        QString calle = ValorN(c.value(2), 0);
        QString piso = Valores(c.value(2), u", ", 2);
        const QString extendida = Valores(c.value(1), u", ");
        if (!extendida.isEmpty()) {
            if (piso.isEmpty() &&
                LongitudEnFicha(RegFicha::Piso, ParaCampo(RegFicha::Piso, extendida, quitados)) <=
                    RegFicha::Anchos[RegFicha::Piso])
                piso = extendida;
            else
                calle = calle.isEmpty() ? extendida : calle + QStringLiteral(", ") + extendida;
        }
        poner(RegFicha::Calle, calle);
        poner(RegFicha::Numero, ValorN(c.value(2), 1));
        poner(RegFicha::Piso, piso);
        poner(RegFicha::Localidad, Valores(c.value(3)));
        poner(RegFicha::Provincia, Valores(c.value(4)));
        poner(RegFicha::CP, Valores(c.value(5)));
    }
    poner(RegFicha::Telefono, t.tel.value_or(QString()));
    poner(RegFicha::Notas, t.notas.join(QLatin1Char('\n')));
    if (t.notasDeMas)
        *recortada = true;
    if (f.Vacia())
        return std::nullopt;
    return f;
}

// Physical lines to content lines, each handed to `tomar`: a line that begins with a blank or
// a tab continues the one before; a quoted-printable value that ends in '=' goes on in the
// next line. `seguir` hears the bytes read before each physical line, so that even one long
// folded line tells its progress. Either returns false to stop, and then so does this.
// Unfolding works on the bytes, so that a fold inside a character joins it again before any
// charset is decided. Each byte is looked at a bounded number of times, however long a line
// grows.
template <class F, class G> bool RecorrerLineas(QByteArrayView datos, F &&tomar, G &&seguir)
{
    QByteArray linea;
    bool hay = false;
    qsizetype dosPuntos = -1; // of `linea`, once its first colon has come
    bool imprimible = false;  // its head names quoted-printable
    bool sigueImprimible = false;
    qsizetype i = 0;
    while (i < datos.size()) {
        if (!seguir(i))
            return false;
        qsizetype fin = i;
        while (fin < datos.size() && datos.at(fin) != '\r' && datos.at(fin) != '\n')
            ++fin;
        const QByteArrayView fisica = datos.sliced(i, fin - i);
        i = fin;
        if (i < datos.size() && datos.at(i) == '\r')
            ++i;
        if (i < datos.size() && datos.at(i) == '\n')
            ++i;

        qsizetype nuevo = linea.size();
        if (hay && sigueImprimible) {
            linea.chop(1);
            nuevo = linea.size();
            linea += fisica;
        } else if (hay && !fisica.isEmpty() && (fisica.at(0) == ' ' || fisica.at(0) == '\t')) {
            linea += fisica.sliced(1);
        } else {
            if (hay && !tomar(QByteArrayView(linea)))
                return false;
            linea = fisica.toByteArray();
            hay = true;
            dosPuntos = -1;
            imprimible = false;
            nuevo = 0;
        }
        if (dosPuntos < 0) {
            dosPuntos = QByteArrayView(linea).sliced(nuevo).indexOf(':');
            if (dosPuntos >= 0) {
                dosPuntos += nuevo;
                imprimible =
                    dosPuntos > 0 && QByteArrayView(linea).first(dosPuntos).toByteArray().toUpper().contains(
                                         "QUOTED-PRINTABLE");
            }
        }
        sigueImprimible = imprimible && linea.endsWith('=');
    }
    return !hay || tomar(QByteArrayView(linea));
}

} // namespace

QByteArray ExportarVCard(const QList<RegFicha> &fichas)
{
    QByteArray salida;
    for (const RegFicha &ficha : fichas) {
        const RegFicha f = ficha.SinBlancos();
        auto campo = [&f](int i) { return Escapar(f.Campo(i)); };
        AnadirLinea(salida, QStringLiteral("BEGIN:VCARD"));
        AnadirLinea(salida, QStringLiteral("VERSION:3.0"));
        AnadirLinea(salida, QStringLiteral("N:") + campo(RegFicha::Apellidos) + QLatin1Char(';') +
                                campo(RegFicha::Nombre) + QStringLiteral(";;;"));
        AnadirLinea(salida, QStringLiteral("FN:") +
                                Escapar(Juntar(f.Campo(RegFicha::Nombre), f.Campo(RegFicha::Apellidos))));
        const bool hayDireccion = !(f.Campo(RegFicha::Calle).isEmpty() && f.Campo(RegFicha::Numero).isEmpty() &&
                                    f.Campo(RegFicha::Piso).isEmpty() && f.Campo(RegFicha::CP).isEmpty() &&
                                    f.Campo(RegFicha::Localidad).isEmpty() && f.Campo(RegFicha::Provincia).isEmpty());
        if (hayDireccion) {
            // Street, number and floor are the values of the street part, as "Mayor, 5, 3º B".
            QString calle = campo(RegFicha::Calle);
            if (!f.Campo(RegFicha::Numero).isEmpty() || !f.Campo(RegFicha::Piso).isEmpty())
                calle += QStringLiteral(", ") + campo(RegFicha::Numero);
            if (!f.Campo(RegFicha::Piso).isEmpty())
                calle += QStringLiteral(", ") + campo(RegFicha::Piso);
            AnadirLinea(salida, QStringLiteral("ADR;TYPE=HOME:;;") + calle + QLatin1Char(';') +
                                    campo(RegFicha::Localidad) + QLatin1Char(';') + campo(RegFicha::Provincia) +
                                    QLatin1Char(';') + campo(RegFicha::CP) + QLatin1Char(';'));
        }
        if (!f.Campo(RegFicha::Telefono).isEmpty())
            AnadirLinea(salida, QStringLiteral("TEL;TYPE=HOME,VOICE:") + campo(RegFicha::Telefono));
        if (!f.Campo(RegFicha::Notas).isEmpty())
            AnadirLinea(salida, QStringLiteral("NOTE:") + campo(RegFicha::Notas));
        AnadirLinea(salida, QStringLiteral("END:VCARD"));
    }
    return salida;
}

ImportacionVCard ImportarVCard(QByteArrayView datos, int maxFichas,
                               const std::function<bool(qsizetype)> &avance)
{
    ImportacionVCard r;
    if (datos.size() > MaxBytesVCard) {
        r.demasiadoGrande = true;
        return r;
    }
    // Some programs save their contacts in UTF-16, with its byte-order mark.
    QByteArray utf8;
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16);
        utf8 = QString(d.decode(datos)).toUtf8();
        datos = utf8;
    }
    if (datos.startsWith("\xEF\xBB\xBF"))
        datos = datos.sliced(3);

    constexpr qsizetype kCadaAviso = 64 * 1024;
    qsizetype avisado = 0;
    int profundidad = 0;
    Tarjeta t;
    // False when the cards are more than may be added.
    auto terminar = [&] {
        bool recortada = false;
        if (auto f = Ficha(t, &recortada, &r.caracteresQuitados)) {
            if (r.fichas.size() >= maxFichas) {
                r.demasiadas = true;
                r.fichas.clear();
                r.recortadas.clear();
                return false;
            }
            r.fichas.append(*f);
            if (recortada)
                r.recortadas.append(int(r.fichas.size()));
            if (t.ilegible || (t.fnIlegible && RecortarBlancos(t.nombre.value_or(QString())).isEmpty() &&
                               RecortarBlancos(t.apellidos.value_or(QString())).isEmpty()))
                ++r.ilegibles;
        } else {
            ++r.sinDatos;
        }
        t = Tarjeta();
        return true;
    };
    const auto seguir = [&](qsizetype leidos) {
        if (avance && leidos - avisado >= kCadaAviso) {
            avisado = leidos;
            if (!avance(leidos)) {
                r.cancelada = true;
                return false;
            }
        }
        return true;
    };
    const auto tomar = [&](QByteArrayView linea) {
        const std::optional<Propiedad> p = Partir(linea);
        if (!p)
            return true;
        if (p->nombre == "BEGIN" && Iguales(p->valor.trimmed(), "VCARD")) {
            // A vCard inside another (AGENT of version 2.1) is not a card of its own.
            if (profundidad++ == 0) {
                r.esVCard = true;
                t = Tarjeta();
            }
            return true;
        }
        if (p->nombre == "END" && Iguales(p->valor.trimmed(), "VCARD")) {
            if (profundidad > 0 && --profundidad == 0)
                return terminar();
            return true;
        }
        if (profundidad != 1)
            return true;
        if (p->nombre == "N" && !t.nombre) {
            const QString texto = Texto(*p, &t.ilegible);
            const QList<QStringView> c = Partes(texto, QLatin1Char(';'), 4);
            t.apellidos = Valores(c.value(0));
            t.nombre = Juntar(Valores(c.value(1)), Valores(c.value(2)));
        } else if (p->nombre == "FN" && !t.fn) {
            t.fn = Desescapar(Texto(*p, &t.fnIlegible));
        } else if (p->nombre == "ADR" && !t.adr) {
            t.adr = Texto(*p, &t.ilegible);
        } else if (p->nombre == "TEL" && !t.tel) {
            t.tel = RecortarBlancos(Desescapar(Texto(*p, &t.ilegible)));
            // Only a value that says it is a URI loses its scheme: a text telephone that reads
            // "tel:" keeps it, so that a card written and read again stays as it was.
            if (ParametroEs(*p, "VALUE", {"URI"}))
                t.tel = Telefono(*t.tel);
        } else if (p->nombre == "NOTE") {
            // Past what the field holds, more notes would only take memory.
            if (t.largoNotas > RegFicha::Anchos[RegFicha::Notas] * 16) {
                t.notasDeMas = true;
                return true;
            }
            t.notas.append(Desescapar(Texto(*p, &t.ilegible)));
            t.largoNotas += t.notas.last().size() + 1;
        }
        return true;
    };
    const bool entero = RecorrerLineas(datos, tomar, seguir);
    // A file cut short after its last BEGIN still gives what it holds.
    if (entero && profundidad > 0)
        terminar();
    if (r.cancelada) {
        r.fichas.clear();
        r.recortadas.clear();
    }
    return r;
}
