// Text as the platforms hold it (HTML, Markdown) to the plain text of a Test and back.
#include "moodle.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Latin-1 entity names in code order from 160: the ones Spanish texts use come from here.
constexpr const char *kEntidadesLatin1 =
    "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 sup3 "
    "acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc Atilde Auml "
    "Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde "
    "Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring aelig "
    "ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml divide "
    "oslash ugrave uacute ucirc uuml yacute thorn yuml";

const QHash<QString, char32_t> &Entidades()
{
    static const QHash<QString, char32_t> tabla = [] {
        QHash<QString, char32_t> t;
        const QStringList nombres = QString::fromLatin1(kEntidadesLatin1).split(QLatin1Char(' '));
        for (int i = 0; i < nombres.size(); ++i)
            t.insert(nombres.at(i), char32_t(160 + i));
        const std::pair<const char *, char32_t> otras[] = {
            {"amp", U'&'},       {"lt", U'<'},        {"gt", U'>'},        {"quot", U'"'},     {"apos", U'\''},
            {"ndash", U'\u2013'}, {"mdash", U'\u2014'}, {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'},
            {"sbquo", U'\u201A'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'}, {"bdquo", U'\u201E'},
            {"hellip", U'\u2026'}, {"euro", U'\u20AC'}, {"bull", U'\u2022'}, {"trade", U'\u2122'},
            {"dagger", U'\u2020'}, {"Dagger", U'\u2021'}, {"permil", U'\u2030'}, {"lsaquo", U'\u2039'},
            {"rsaquo", U'\u203A'}, {"OElig", U'\u0152'}, {"oelig", U'\u0153'}, {"Scaron", U'\u0160'},
            {"scaron", U'\u0161'}, {"Yuml", U'\u0178'}, {"fnof", U'\u0192'}, {"circ", U'\u02C6'},
            {"tilde", U'\u02DC'}, {"Zcaron", U'\u017D'}, {"zcaron", U'\u017E'},
        };
        for (const auto &[n, c] : otras)
            t.insert(QString::fromLatin1(n), c);
        return t;
    }();
    return tabla;
}

QString DecodificarEntidades(const QString &s)
{
    if (!s.contains(QLatin1Char('&')))
        return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c != QLatin1Char('&')) {
            r.append(c);
            continue;
        }
        const qsizetype fin = s.indexOf(QLatin1Char(';'), i + 1);
        if (fin < 0 || fin - i > 12) {
            r.append(c);
            continue;
        }
        const QString nombre = s.mid(i + 1, fin - i - 1);
        char32_t punto = 0;
        bool ok = false;
        if (nombre.startsWith(QLatin1Char('#'))) {
            const bool hex = nombre.size() > 1 && (nombre.at(1) == QLatin1Char('x') || nombre.at(1) == QLatin1Char('X'));
            const uint v = nombre.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            ok = ok && v > 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
            punto = v;
        } else if (const auto it = Entidades().constFind(nombre); it != Entidades().constEnd()) {
            punto = *it;
            ok = true;
        }
        if (!ok) {
            r.append(c);
            continue;
        }
        // A hard space is how an editor keeps a run of spaces: to a Test it is a space.
        if (punto == 0xA0 && !nombre.startsWith(QLatin1Char('#')))
            punto = U' ';
        r.append(QString::fromUcs4(&punto, 1));
        i = fin;
    }
    return r;
}

}  // namespace

namespace {

bool EsBlancoHtml(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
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

bool EsBloque(QStringView n)
{
    static const char16_t *const bloques[] = {u"p", u"div", u"li", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6",
                                              u"tr", u"pre", u"blockquote"};
    for (const char16_t *b : bloques)
        if (n.compare(QStringView(b), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString HtmlATexto(const QString &html)
{
    // One pass: blanks of the source fold into one space, <br> and the end of a block are a
    // break, other tags go. Entities are decoded last: a space or break written as one is
    // the text's own and neither folds nor goes.
    QString s;
    s.reserve(html.size());
    bool blanco = false;     // a folded blank waits to be written
    bool trasBr = false;     // the last thing written was the break of a <br>
    auto salto = [&s, &blanco] {
        blanco = false;
        while (s.endsWith(u' '))
            s.chop(1);
        s.append(u'\n');
    };
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = html.at(i);
        if (EsBlancoHtml(c)) {
            blanco = true;
            continue;
        }
        if (c == u'<' && i + 1 < n) {
            const QChar d = html.at(i + 1);
            const qsizetype fin = (d.isLetter() || d == u'/' || d == u'!' || d == u'?') ? html.indexOf(u'>', i + 1) : -1;
            if (fin >= 0) {
                bool cierra = false;
                const QStringView nombre = NombreEtiqueta(QStringView(html).sliced(i, fin - i + 1), &cierra);
                i = fin;
                if (!cierra && (nombre.compare(u"script", Qt::CaseInsensitive) == 0 ||
                                nombre.compare(u"style", Qt::CaseInsensitive) == 0)) {
                    const QString final = QStringLiteral("</") + nombre.toString();
                    const qsizetype f = html.indexOf(final, i, Qt::CaseInsensitive);
                    const qsizetype g = f < 0 ? -1 : html.indexOf(u'>', f);
                    i = g < 0 ? n : g;
                    continue;
                }
                if (!cierra && nombre.compare(u"br", Qt::CaseInsensitive) == 0) {
                    salto();
                    trasBr = true;
                } else if (cierra && EsBloque(nombre)) {
                    // The editors close a paragraph with a <br> of their own: one break, not two.
                    if (!trasBr)
                        salto();
                    trasBr = false;
                }
                continue;
            }
        }
        if (blanco && !s.isEmpty() && !s.endsWith(u'\n'))
            s.append(u' ');
        blanco = false;
        trasBr = false;
        s.append(c);
    }
    return DecodificarEntidades(s.trimmed());
}

QString MarkdownATexto(const QString &md)
{
    static const QRegularExpression enlace(QStringLiteral("!?\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression fuerte(QStringLiteral("(\\*\\*|__)(\\S(?:.*?\\S)?)\\1"));
    static const QRegularExpression enfasis(QStringLiteral("\\*(\\S(?:[^*]*?\\S)?)\\*"));
    static const QRegularExpression titulo(QStringLiteral("^#{1,6}\\s+"), QRegularExpression::MultilineOption);
    QString s = md;
    s.replace(enlace, QStringLiteral("\\1"));
    s.replace(fuerte, QStringLiteral("\\2"));
    s.replace(enfasis, QStringLiteral("\\1"));
    s.remove(titulo);
    s.remove(QLatin1Char('`'));
    return s.trimmed();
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
