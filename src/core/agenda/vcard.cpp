#include "vcard.h"

#include "regpregunta.h"
#include "win1252.h"

#include <QStringConverter>
#include <QStringList>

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

struct Propiedad {
    QByteArray nombre;              // capitals, without group
    QList<QByteArray> parametros;   // as written, capitals
    QByteArray valor;
};

// Splits "grupo.NOMBRE;PARAM=X;Y:valor" at the first colon outside double quotes.
std::optional<Propiedad> Partir(const QByteArray &linea)
{
    Propiedad p;
    bool comillas = false;
    qsizetype dosPuntos = -1;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const char c = linea.at(i);
        if (c == '"')
            comillas = !comillas;
        else if (c == ':' && !comillas) {
            dosPuntos = i;
            break;
        }
    }
    if (dosPuntos < 0)
        return std::nullopt;
    const QByteArray cabeza = linea.left(dosPuntos);
    p.valor = linea.mid(dosPuntos + 1);
    QList<QByteArray> trozos;
    QByteArray trozo;
    comillas = false;
    for (const char c : cabeza) {
        if (c == '"')
            comillas = !comillas;
        if (c == ';' && !comillas) {
            trozos.append(trozo);
            trozo.clear();
        } else {
            trozo += c;
        }
    }
    trozos.append(trozo);
    p.nombre = trozos.takeFirst().trimmed().toUpper();
    if (const qsizetype punto = p.nombre.lastIndexOf('.'); punto >= 0)
        p.nombre = p.nombre.mid(punto + 1);
    for (const QByteArray &t : trozos)
        p.parametros.append(t.trimmed().toUpper());
    return p;
}

// The value of parameter `nombre` ("CHARSET"), without its quotes; empty when it is not there.
QByteArray Parametro(const Propiedad &p, const QByteArray &nombre)
{
    for (const QByteArray &t : p.parametros) {
        if (t.startsWith(nombre + '=')) {
            QByteArray v = t.mid(nombre.size() + 1);
            if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return QByteArray();
}

bool EsImprimible(const Propiedad &p)
{
    return Parametro(p, "ENCODING") == "QUOTED-PRINTABLE" || p.parametros.contains("QUOTED-PRINTABLE");
}

bool EsBase64(const Propiedad &p)
{
    const QByteArray e = Parametro(p, "ENCODING");
    return e == "B" || e == "BASE64" || p.parametros.contains("BASE64");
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

QByteArray DecodificarImprimible(const QByteArray &v)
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

bool EsUtf8(QByteArrayView b)
{
    QStringDecoder d(QStringDecoder::Utf8);
    // The decoder works when its result is taken.
    const QString texto = d.decode(b);
    return !d.hasError();
}

// The text of a value: its encoding undone, then its charset (UTF-8 unless it says otherwise
// or the file is not UTF-8 at all).
QString Texto(const Propiedad &p, bool archivoUtf8)
{
    QByteArray v = p.valor;
    if (EsImprimible(p))
        v = DecodificarImprimible(v);
    else if (EsBase64(p))
        v = QByteArray::fromBase64(v);
    const QByteArray charset = Parametro(p, "CHARSET");
    if (charset == "WINDOWS-1252" || charset == "CP1252")
        return DecodificarWin1252(v);
    if (!charset.isEmpty() && charset != "UTF-8") {
        QStringDecoder d(charset.constData());
        if (d.isValid())
            return d.decode(v);
    }
    if (charset == "UTF-8" || (archivoUtf8 && EsUtf8(v)))
        return QString::fromUtf8(v);
    return DecodificarWin1252(v);
}

// Splits at every `separador` that no backslash escapes; the escapes stay for Desescapar.
QStringList PartirSinEscapar(const QString &t, QChar separador)
{
    QStringList r;
    QString actual;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('\\') && i + 1 < t.size()) {
            actual += c;
            actual += t.at(++i);
        } else if (c == separador) {
            r.append(actual);
            actual.clear();
        } else {
            actual += c;
        }
    }
    r.append(actual);
    return r;
}

QString Desescapar(const QString &t)
{
    QString r;
    r.reserve(t.size());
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
    return r;
}

// The values of one component of a structured value, unescaped.
QStringList Valores(const QString &componente)
{
    QStringList r;
    for (const QString &v : PartirSinEscapar(componente, QLatin1Char(',')))
        r.append(RecortarBlancos(Desescapar(v)));
    return r;
}

QString Unidos(const QStringList &valores)
{
    QString r;
    for (const QString &v : valores)
        r = Juntar(r, v);
    return r;
}

struct Tarjeta {
    std::optional<QString> nombre, apellidos, fn;
    std::optional<QStringList> adr;
    std::optional<QString> tel;
    QStringList notas;
};

// What the agenda can hold of a text: line ends as "\n" in the notes and as blanks elsewhere,
// no other control characters, nothing outside the code page, no blanks at the ends.
QString ParaCampo(int campo, QString t, bool *quitados)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString r;
    r.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            r += campo == RegFicha::Notas ? c : QLatin1Char(' ');
        } else if (c.unicode() < 0x20) {
            r += QLatin1Char(' ');
        } else if (!EsWin1252(c)) {
            *quitados = true;
        } else {
            r += c;
        }
    }
    return RecortarBlancos(r);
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
        const QStringList &c = *t.adr;
        const QStringList calle = Valores(c.value(2));
        poner(RegFicha::Calle, calle.value(0));
        poner(RegFicha::Numero, calle.value(1));
        poner(RegFicha::Piso, calle.mid(2).join(QStringLiteral(", ")));
        poner(RegFicha::Localidad, Unidos(Valores(c.value(3))));
        poner(RegFicha::Provincia, Unidos(Valores(c.value(4))));
        poner(RegFicha::CP, Unidos(Valores(c.value(5))));
    }
    poner(RegFicha::Telefono, t.tel.value_or(QString()));
    poner(RegFicha::Notas, t.notas.join(QLatin1Char('\n')));
    if (f.Vacia())
        return std::nullopt;
    return f;
}

// Physical lines to content lines: a line that begins with a blank or a tab continues the
// one before; a quoted-printable value that ends in '=' goes on in the next line.
QList<QByteArray> LineasLogicas(QByteArrayView datos)
{
    QList<QByteArray> lineas;
    bool sigueImprimible = false;
    qsizetype i = 0;
    while (i < datos.size()) {
        qsizetype fin = i;
        while (fin < datos.size() && datos.at(fin) != '\r' && datos.at(fin) != '\n')
            ++fin;
        const QByteArrayView fisica = datos.sliced(i, fin - i);
        i = fin;
        if (i < datos.size() && datos.at(i) == '\r')
            ++i;
        if (i < datos.size() && datos.at(i) == '\n')
            ++i;

        if (sigueImprimible && !lineas.isEmpty()) {
            lineas.last().chop(1);
            lineas.last() += fisica;
        } else if (!fisica.isEmpty() && (fisica.at(0) == ' ' || fisica.at(0) == '\t') && !lineas.isEmpty()) {
            lineas.last() += fisica.sliced(1);
        } else {
            lineas.append(fisica.toByteArray());
        }
        const QByteArray &l = lineas.last();
        const qsizetype dosPuntos = l.indexOf(':');
        sigueImprimible = l.endsWith('=') && dosPuntos > 0 &&
                          l.left(dosPuntos).toUpper().contains("QUOTED-PRINTABLE");
    }
    return lineas;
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

ImportacionVCard ImportarVCard(QByteArrayView datos)
{
    ImportacionVCard r;
    // Some programs save their contacts in UTF-16, with its byte-order mark.
    QByteArray utf8;
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16);
        utf8 = QString(d.decode(datos)).toUtf8();
        datos = utf8;
    }
    if (datos.startsWith("\xEF\xBB\xBF"))
        datos = datos.sliced(3);
    const bool archivoUtf8 = EsUtf8(datos);

    int profundidad = 0;
    Tarjeta t;
    auto terminar = [&] {
        bool recortada = false;
        if (auto f = Ficha(t, &recortada, &r.caracteresQuitados)) {
            r.fichas.append(*f);
            if (recortada)
                r.recortadas.append(int(r.fichas.size()));
        } else {
            ++r.sinDatos;
        }
        t = Tarjeta();
    };
    for (const QByteArray &linea : LineasLogicas(datos)) {
        const std::optional<Propiedad> p = Partir(linea);
        if (!p)
            continue;
        if (p->nombre == "BEGIN" && p->valor.trimmed().toUpper() == "VCARD") {
            // A vCard inside another (AGENT of version 2.1) is not a card of its own.
            if (profundidad++ == 0) {
                r.esVCard = true;
                t = Tarjeta();
            }
            continue;
        }
        if (p->nombre == "END" && p->valor.trimmed().toUpper() == "VCARD") {
            if (profundidad > 0 && --profundidad == 0)
                terminar();
            continue;
        }
        if (profundidad != 1)
            continue;
        if (p->nombre == "N" && !t.nombre) {
            const QStringList c = PartirSinEscapar(Texto(*p, archivoUtf8), QLatin1Char(';'));
            t.apellidos = Unidos(Valores(c.value(0)));
            t.nombre = Juntar(Unidos(Valores(c.value(1))), Unidos(Valores(c.value(2))));
        } else if (p->nombre == "FN" && !t.fn) {
            t.fn = Desescapar(Texto(*p, archivoUtf8));
        } else if (p->nombre == "ADR" && !t.adr) {
            t.adr = PartirSinEscapar(Texto(*p, archivoUtf8), QLatin1Char(';'));
        } else if (p->nombre == "TEL" && !t.tel) {
            t.tel = Desescapar(Texto(*p, archivoUtf8));
        } else if (p->nombre == "NOTE") {
            t.notas.append(Desescapar(Texto(*p, archivoUtf8)));
        }
    }
    // A file cut short after its last BEGIN still gives what it holds.
    if (profundidad > 0)
        terminar();
    return r;
}
