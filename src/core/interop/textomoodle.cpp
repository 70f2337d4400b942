// Text as the platforms hold it (HTML, Markdown, their own format) to the plain text of a Test
// and back. Every converter makes one pass and never looks further ahead from a mark than a
// bounded stretch or a position it found once: a file can hold megabytes on one line.
#include "moodle.h"

#include "win1252.h"

#include <QHash>

#include <utility>

namespace {

// HTML 4's Latin-1 entity names in code order from 160: the ones Spanish texts use come from here.
constexpr const char *kEntidadesLatin1 =
    "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 sup3 "
    "acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc Atilde Auml "
    "Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde "
    "Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring aelig "
    "ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml divide "
    "oslash ugrave uacute ucirc uuml yacute thorn yuml";

// The rest of HTML 4 (markup, Greek, mathematics, arrows, punctuation) and the HTML5 names a
// teacher's editor writes for the signs of a lesson.
constexpr std::pair<const char *, char32_t> kOtrasEntidades[] = {
    // Markup and the specials of HTML 4.
    {"quot", 0x22}, {"amp", 0x26}, {"lt", 0x3C}, {"gt", 0x3E}, {"apos", 0x27},
    {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
    {"circ", 0x2C6}, {"tilde", 0x2DC}, {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009},
    {"zwnj", 0x200C}, {"zwj", 0x200D}, {"lrm", 0x200E}, {"rlm", 0x200F}, {"ndash", 0x2013},
    {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"ldquo", 0x201C},
    {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"dagger", 0x2020}, {"Dagger", 0x2021}, {"permil", 0x2030},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},
    // Symbols and Greek of HTML 4.
    {"fnof", 0x192}, {"Alpha", 0x391}, {"Beta", 0x392}, {"Gamma", 0x393}, {"Delta", 0x394},
    {"Epsilon", 0x395}, {"Zeta", 0x396}, {"Eta", 0x397}, {"Theta", 0x398}, {"Iota", 0x399},
    {"Kappa", 0x39A}, {"Lambda", 0x39B}, {"Mu", 0x39C}, {"Nu", 0x39D}, {"Xi", 0x39E},
    {"Omicron", 0x39F}, {"Pi", 0x3A0}, {"Rho", 0x3A1}, {"Sigma", 0x3A3}, {"Tau", 0x3A4},
    {"Upsilon", 0x3A5}, {"Phi", 0x3A6}, {"Chi", 0x3A7}, {"Psi", 0x3A8}, {"Omega", 0x3A9},
    {"alpha", 0x3B1}, {"beta", 0x3B2}, {"gamma", 0x3B3}, {"delta", 0x3B4}, {"epsilon", 0x3B5},
    {"zeta", 0x3B6}, {"eta", 0x3B7}, {"theta", 0x3B8}, {"iota", 0x3B9}, {"kappa", 0x3BA},
    {"lambda", 0x3BB}, {"mu", 0x3BC}, {"nu", 0x3BD}, {"xi", 0x3BE}, {"omicron", 0x3BF},
    {"pi", 0x3C0}, {"rho", 0x3C1}, {"sigmaf", 0x3C2}, {"sigma", 0x3C3}, {"tau", 0x3C4},
    {"upsilon", 0x3C5}, {"phi", 0x3C6}, {"chi", 0x3C7}, {"psi", 0x3C8}, {"omega", 0x3C9},
    {"thetasym", 0x3D1}, {"upsih", 0x3D2}, {"piv", 0x3D6}, {"bull", 0x2022}, {"hellip", 0x2026},
    {"prime", 0x2032}, {"Prime", 0x2033}, {"oline", 0x203E}, {"frasl", 0x2044}, {"weierp", 0x2118},
    {"image", 0x2111}, {"real", 0x211C}, {"trade", 0x2122}, {"alefsym", 0x2135}, {"larr", 0x2190},
    {"uarr", 0x2191}, {"rarr", 0x2192}, {"darr", 0x2193}, {"harr", 0x2194}, {"crarr", 0x21B5},
    {"lArr", 0x21D0}, {"uArr", 0x21D1}, {"rArr", 0x21D2}, {"dArr", 0x21D3}, {"hArr", 0x21D4},
    {"forall", 0x2200}, {"part", 0x2202}, {"exist", 0x2203}, {"empty", 0x2205}, {"nabla", 0x2207},
    {"isin", 0x2208}, {"notin", 0x2209}, {"ni", 0x220B}, {"prod", 0x220F}, {"sum", 0x2211},
    {"minus", 0x2212}, {"lowast", 0x2217}, {"radic", 0x221A}, {"prop", 0x221D}, {"infin", 0x221E},
    {"ang", 0x2220}, {"and", 0x2227}, {"or", 0x2228}, {"cap", 0x2229}, {"cup", 0x222A},
    {"int", 0x222B}, {"there4", 0x2234}, {"sim", 0x223C}, {"cong", 0x2245}, {"asymp", 0x2248},
    {"ne", 0x2260}, {"equiv", 0x2261}, {"le", 0x2264}, {"ge", 0x2265}, {"sub", 0x2282},
    {"sup", 0x2283}, {"nsub", 0x2284}, {"sube", 0x2286}, {"supe", 0x2287}, {"oplus", 0x2295},
    {"otimes", 0x2297}, {"perp", 0x22A5}, {"sdot", 0x22C5}, {"lceil", 0x2308}, {"rceil", 0x2309},
    {"lfloor", 0x230A}, {"rfloor", 0x230B}, {"lang", 0x27E8}, {"rang", 0x27E9}, {"loz", 0x25CA},
    {"spades", 0x2660}, {"clubs", 0x2663}, {"hearts", 0x2665}, {"diams", 0x2666},
    // HTML5: ASCII signs by name.
    {"Tab", 0x09}, {"NewLine", 0x0A}, {"excl", 0x21}, {"num", 0x23}, {"dollar", 0x24},
    {"percnt", 0x25}, {"lpar", 0x28}, {"rpar", 0x29}, {"ast", 0x2A}, {"plus", 0x2B},
    {"comma", 0x2C}, {"period", 0x2E}, {"sol", 0x2F}, {"colon", 0x3A}, {"semi", 0x3B},
    {"equals", 0x3D}, {"quest", 0x3F}, {"commat", 0x40}, {"lsqb", 0x5B}, {"lbrack", 0x5B},
    {"bsol", 0x5C}, {"rsqb", 0x5D}, {"rbrack", 0x5D}, {"Hat", 0x5E}, {"lowbar", 0x5F},
    {"grave", 0x60}, {"lcub", 0x7B}, {"lbrace", 0x7B}, {"verbar", 0x7C}, {"vert", 0x7C},
    {"rcub", 0x7D}, {"rbrace", 0x7D},
    // HTML5: other names of the same signs, fractions, arrows and relations of a lesson.
    {"half", 0xBD}, {"pm", 0xB1}, {"div", 0xF7}, {"centerdot", 0xB7}, {"angst", 0xC5},
    {"bullet", 0x2022}, {"mldr", 0x2026}, {"ohm", 0x3A9}, {"frac13", 0x2153}, {"frac23", 0x2154},
    {"frac15", 0x2155}, {"frac25", 0x2156}, {"frac35", 0x2157}, {"frac45", 0x2158}, {"frac16", 0x2159},
    {"frac56", 0x215A}, {"frac18", 0x215B}, {"frac38", 0x215C}, {"frac58", 0x215D}, {"frac78", 0x215E},
    {"leftarrow", 0x2190}, {"uparrow", 0x2191}, {"rightarrow", 0x2192}, {"downarrow", 0x2193},
    {"leftrightarrow", 0x2194}, {"Leftarrow", 0x21D0}, {"Rightarrow", 0x21D2},
    {"Leftrightarrow", 0x21D4}, {"iff", 0x21D4}, {"infty", 0x221E}, {"leq", 0x2264}, {"geq", 0x2265},
    {"approx", 0x2248}, {"angle", 0x2220}, {"emptyset", 0x2205}, {"setminus", 0x2216},
    {"subseteq", 0x2286}, {"supseteq", 0x2287}, {"Sum", 0x2211}, {"check", 0x2713},
    {"cross", 0x2717}, {"star", 0x2606}, {"deg", 0xB0},
};

const QHash<QString, char32_t> &Entidades()
{
    static const QHash<QString, char32_t> tabla = [] {
        QHash<QString, char32_t> t;
        const QStringList nombres = QString::fromLatin1(kEntidadesLatin1).split(QLatin1Char(' '));
        for (int i = 0; i < nombres.size(); ++i)
            t.insert(nombres.at(i), char32_t(160 + i));
        for (const auto &[n, c] : kOtrasEntidades)
            t.insert(QString::fromLatin1(n), c);
        return t;
    }();
    return tabla;
}

// The longest entity name is far shorter: an "&" with no ";" this close is plain text.
constexpr qsizetype kMaxNombreEntidad = 32;

bool CaracterDeEntidad(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'#';
}

char32_t PuntoNumerico(QStringView nombre, bool *ok)
{
    const bool hex = nombre.size() > 1 && (nombre.at(1) == u'x' || nombre.at(1) == u'X');
    const uint v = nombre.sliced(hex ? 2 : 1).toUInt(ok, hex ? 16 : 10);
    *ok = *ok && v > 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
    // Pages written on Windows number the code page's own signs ("&#150;" for a dash): so
    // does every browser.
    if (*ok && v >= 0x80 && v <= 0x9F) {
        const char byte = char(v);
        return char32_t(DecodificarWin1252(QByteArrayView(&byte, 1)).at(0).unicode());
    }
    return v;
}

QString DecodificarEntidades(QString s)
{
    qsizetype i = s.indexOf(QLatin1Char('&'));
    if (i < 0)
        return s;
    // Decoded in place: an entity is at least three long and stands for one or two places.
    char16_t *const d = reinterpret_cast<char16_t *>(s.data());
    const qsizetype n = s.size();
    qsizetype o = i;
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c != u'&') {
            d[o++] = c;
            continue;
        }
        qsizetype fin = i + 1;
        while (fin < n && fin - i <= kMaxNombreEntidad && CaracterDeEntidad(QChar(d[fin])))
            ++fin;
        if (fin >= n || d[fin] != u';' || fin == i + 1) {
            d[o++] = c;
            continue;
        }
        const QStringView nombre(d + i + 1, fin - i - 1);
        char32_t punto = 0;
        bool ok = false;
        if (nombre.startsWith(u'#')) {
            punto = PuntoNumerico(nombre, &ok);
        } else if (const auto it = Entidades().constFind(nombre.toString()); it != Entidades().constEnd()) {
            punto = *it;
            ok = true;
            // A hard space is how an editor keeps a run of spaces: to a Test it is a space.
            if (punto == 0xA0)
                punto = U' ';
        }
        if (!ok) {
            d[o++] = c;
            continue;
        }
        if (QChar::requiresSurrogates(punto)) {
            d[o++] = QChar::highSurrogate(punto);
            d[o++] = QChar::lowSurrogate(punto);
        } else {
            d[o++] = char16_t(punto);
        }
        i = fin;
    }
    s.truncate(o);
    return s;
}

// The name of the tag that starts at `<` (small letters), and whether it closes.
QStringView NombreEtiqueta(QStringView etiqueta, bool *cierra)
{
    qsizetype i = 1;
    *cierra = i < etiqueta.size() && etiqueta.at(i) == u'/';
    if (*cierra)
        ++i;
    const qsizetype ini = i;
    while (i < etiqueta.size() && etiqueta.at(i).isLetterOrNumber())
        ++i;
    return etiqueta.sliced(ini, i - ini);
}

bool EsUno(QStringView n, std::initializer_list<const char16_t *> nombres)
{
    for (const char16_t *b : nombres)
        if (n.compare(QStringView(b), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool EsBloque(QStringView n)
{
    return EsUno(n, {u"p", u"div", u"li", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"tr", u"pre",
                     u"blockquote"});
}

const QString kArchivoDeLaPlataforma = QStringLiteral("@@PLUGINFILE@@");

// What a tag brings that a Test cannot show.
void AnotarPerdida(QStringView nombre, QStringView etiqueta, ContenidoPerdido *perdido)
{
    if (!perdido)
        return;
    if (nombre.compare(u"img", Qt::CaseInsensitive) == 0)
        perdido->imagenes = true;
    else if (EsUno(nombre, {u"audio", u"video", u"source", u"track", u"embed", u"object", u"iframe"}))
        perdido->multimedia = true;
    else if (etiqueta.contains(kArchivoDeLaPlataforma))
        perdido->archivos = true;
}

// HTML to text. `saltosDelCodigo`: a line break of the source is a break (the platform's own
// format), not a blank.
QString MarcadoATexto(QStringView html, bool saltosDelCodigo, ContenidoPerdido *perdido)
{
    // One pass: blanks of the source fold into one space, <br> and the end of a block that
    // holds text are a break, other tags go. Entities are decoded last: a space or break
    // written as one is the text's own and neither folds nor goes.
    // Written straight into a string as long as the source, which the text never outgrows: a
    // blank or a mark gives at most one character, a tag that gives one is at least four long.
    QString s(html.size(), Qt::Uninitialized);
    char16_t *const base = reinterpret_cast<char16_t *>(s.data());
    char16_t *o = base;
    bool blanco = false;   // a folded blank waits to be written
    int pre = 0;           // inside <pre>: blanks and breaks are kept
    const auto enLineaNueva = [&] { return o == base || o[-1] == u'\n'; };
    const auto salto = [&] {
        blanco = false;
        while (o > base && o[-1] == u' ')
            --o;
        *o++ = u'\n';
    };
    const char16_t *const h = html.utf16();
    const qsizetype n = html.size();
    // The first '>' at or after a position, found once for all the '<' before it.
    qsizetype mayor = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = h[i];
        if (c > u' ' && c != u'<') {   // most of any text: a sign written as it comes
            if (blanco && !enLineaNueva())
                *o++ = u' ';
            blanco = false;
            *o++ = c;
            continue;
        }
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            if (c == u'\n' && (pre > 0 || saltosDelCodigo)) {
                salto();
            } else if (pre > 0) {
                if (c != u'\r')
                    *o++ = c;
            } else {
                blanco = true;
            }
            continue;
        }
        if (c == u'<' && i + 1 < n) {
            const QChar d(h[i + 1]);
            qsizetype fin = -1;
            if (d.isLetter() || d == u'/' || d == u'!' || d == u'?') {
                if (mayor != n && mayor <= i) {
                    mayor = html.indexOf(u'>', i + 1);
                    if (mayor < 0)
                        mayor = n;
                }
                fin = mayor < n ? mayor : -1;
            }
            if (fin >= 0) {
                bool cierra = false;
                const QStringView etiqueta = html.sliced(i, fin - i + 1);
                const QStringView nombre = NombreEtiqueta(etiqueta, &cierra);
                i = fin;
                if (!cierra && (nombre.compare(u"script", Qt::CaseInsensitive) == 0 ||
                                nombre.compare(u"style", Qt::CaseInsensitive) == 0)) {
                    const QString final = QStringLiteral("</") + nombre.toString();
                    const qsizetype f = html.indexOf(final, i, Qt::CaseInsensitive);
                    const qsizetype g = f < 0 ? -1 : html.indexOf(u'>', f);
                    i = g < 0 ? n : g;
                    continue;
                }
                if (!cierra)
                    AnotarPerdida(nombre, etiqueta, perdido);
                if (!cierra && nombre.compare(u"br", Qt::CaseInsensitive) == 0) {
                    salto();
                } else if (!cierra && nombre.compare(u"pre", Qt::CaseInsensitive) == 0) {
                    if (!enLineaNueva())
                        salto();
                    blanco = false;
                    ++pre;
                    // As a browser does, the break right after <pre> is the tag's, not the text's.
                    if (i + 1 < n && h[i + 1] == u'\n')
                        ++i;
                } else if (cierra && EsBloque(nombre)) {
                    if (pre > 0 && nombre.compare(u"pre", Qt::CaseInsensitive) == 0)
                        --pre;
                    // An empty line ends no block: the editors close a paragraph with a <br>
                    // of their own, and that is one break, not two.
                    if (!enLineaNueva())
                        salto();
                    blanco = false;
                }
                continue;
            }
        }
        if (blanco && !enLineaNueva())
            *o++ = u' ';
        blanco = false;
        *o++ = c;
    }
    s.truncate(o - base);
    if (perdido && !perdido->archivos && s.contains(u'@') && s.contains(kArchivoDeLaPlataforma))
        perdido->archivos = true;
    return DecodificarEntidades(std::move(s).trimmed());
}

// The first position at or after `desde` where `que` is, cached: asked again for a position
// not past the last answer, the answer is the same. `n` when there is none.
class Siguiente {
public:
    Siguiente(const QString &s, QStringView que) : s_(s), que_(que) {}
    qsizetype Desde(qsizetype desde)
    {
        if (hallado_ < desde && hallado_ != s_.size()) {
            hallado_ = s_.indexOf(que_, desde);
            if (hallado_ < 0)
                hallado_ = s_.size();
        }
        return hallado_;
    }

private:
    const QString &s_;
    QStringView que_;
    qsizetype hallado_ = -1;
};

// "[text](address)" and "![text](address)" to their text.
QString QuitarEnlaces(const QString &md, ContenidoPerdido *perdido)
{
    QString r;
    r.reserve(md.size());
    Siguiente cierre(md, u"]");
    Siguiente parentesis(md, u")");
    const qsizetype n = md.size();
    for (qsizetype i = 0; i < n; ++i) {
        const bool imagen = md.at(i) == u'!' && i + 1 < n && md.at(i + 1) == u'[';
        const qsizetype abre = imagen ? i + 1 : i;
        if (md.at(abre) == u'[') {
            const qsizetype p = cierre.Desde(abre + 1);
            if (p + 1 < n && md.at(p + 1) == u'(') {
                const qsizetype q = parentesis.Desde(p + 2);
                if (q < n) {
                    r.append(QStringView(md).sliced(abre + 1, p - abre - 1));
                    if (perdido && imagen)
                        perdido->imagenes = true;
                    else if (perdido &&
                             QStringView(md).sliced(p + 2, q - p - 2).contains(kArchivoDeLaPlataforma))
                        perdido->archivos = true;
                    i = q;
                    continue;
                }
            }
        }
        r.append(md.at(i));
    }
    return r;
}

// "**text**" and "__text__" within a paragraph, the text starting and ending with a non-blank.
QString QuitarFuertes(const QString &s)
{
    QString r;
    r.reserve(s.size());
    const qsizetype n = s.size();
    // Per mark: where the last search for its closing pair began and where it ended (the
    // closing pair, or the paragraph's end when there was none).
    struct Busqueda {
        qsizetype desde = -1;
        qsizetype hasta = -1;
        bool hallado = false;
    } busquedas[2];
    auto cierre = [&](int m, QChar marca, qsizetype desde) -> qsizetype {
        Busqueda &b = busquedas[m];
        if (b.desde < 0 || desde < b.desde || desde > b.hasta) {
            b.desde = desde;
            b.hallado = false;
            qsizetype k = desde;
            for (; k < n && !(s.at(k) == u'\n' && k + 1 < n && s.at(k + 1) == u'\n'); ++k) {
                if (s.at(k) == marca && k + 1 < n && s.at(k + 1) == marca && !s.at(k - 1).isSpace()) {
                    b.hallado = true;
                    break;
                }
            }
            b.hasta = k;
        }
        return b.hallado ? b.hasta : -1;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if ((c == u'*' || c == u'_') && i + 2 < n && s.at(i + 1) == c && !s.at(i + 2).isSpace()) {
            const qsizetype k = cierre(c == u'*' ? 0 : 1, c, i + 3);
            if (k >= 0) {
                r.append(QStringView(s).sliced(i + 2, k - i - 2));
                i = k + 1;
                continue;
            }
        }
        r.append(c);
    }
    return r;
}

// "*text*" within a paragraph, the text without stars, starting and ending with a non-blank.
QString QuitarEnfasis(const QString &s)
{
    QString r;
    r.reserve(s.size());
    Siguiente estrella(s, u"*");
    Siguiente parrafo(s, u"\n\n");
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == u'*' && i + 1 < n && !s.at(i + 1).isSpace() && s.at(i + 1) != u'*') {
            const qsizetype k = estrella.Desde(i + 2);
            if (k < n && !s.at(k - 1).isSpace() && parrafo.Desde(i + 1) > k) {
                r.append(QStringView(s).sliced(i + 1, k - i - 1));
                i = k;
                continue;
            }
        }
        r.append(c);
    }
    return r;
}

// Heading marks at the start of a line and code quotes anywhere.
QString QuitarTitulosYCodigo(const QString &s)
{
    QString r;
    r.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s.at(i) == u'#' && (i == 0 || s.at(i - 1) == u'\n')) {
            qsizetype k = i;
            while (k < n && k - i < 6 && s.at(k) == u'#')
                ++k;
            if (k < n && (s.at(k) == u' ' || s.at(k) == u'\t')) {
                while (k < n && (s.at(k) == u' ' || s.at(k) == u'\t'))
                    ++k;
                i = k - 1;
                continue;
            }
        }
        if (s.at(i) != u'`')
            r.append(s.at(i));
    }
    return r;
}

}  // namespace

QString HtmlATexto(QStringView html, ContenidoPerdido *perdido)
{
    return MarcadoATexto(html, false, perdido);
}

QString MoodleATexto(QStringView texto, ContenidoPerdido *perdido)
{
    return MarcadoATexto(texto, true, perdido);
}

QString MarkdownATexto(const QString &md, ContenidoPerdido *perdido)
{
    return QuitarTitulosYCodigo(QuitarEnfasis(QuitarFuertes(QuitarEnlaces(md, perdido)))).trimmed();
}

QString TextoAHtml(const QString &texto)
{
    QString r;
    r.reserve(texto.size() + texto.size() / 8);
    bool trasBlanco = true;   // a space at the start of a line would vanish too
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u' ') {
            r.append(trasBlanco ? QStringLiteral("&nbsp;") : QStringLiteral(" "));
            trasBlanco = true;
            continue;
        }
        trasBlanco = false;
        switch (u) {
        case u'&': r.append(QStringLiteral("&amp;")); break;
        case u'<': r.append(QStringLiteral("&lt;")); break;
        case u'>': r.append(QStringLiteral("&gt;")); break;
        case u'"': r.append(QStringLiteral("&quot;")); break;
        case u'\n':
            if (r.endsWith(QLatin1Char(' '))) {
                r.chop(1);
                r.append(QStringLiteral("&nbsp;"));
            }
            r.append(QStringLiteral("<br>"));
            trasBlanco = true;
            break;
        default:
            // Controls cannot stand in XML; tabs would fold into spaces.
            if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
                r.append(QStringLiteral("&#%1;").arg(int(u)));
            else
                r.append(c);
        }
    }
    return r;
}
