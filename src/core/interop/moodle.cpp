#include "moodle.h"

#include "catalogo.h"
#include "edicion.h"
#include "win1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kOpcionMultiple = QStringLiteral("multichoice");

// UTF-8 text with its line ends made "\n"; false (and the catalogue text) when it is not one.
bool TextoDe(const QByteArray &datos, QString *texto, int *textoError)
{
    if (datos.isEmpty() || datos.size() > MaxBytesImportacion || datos.contains('\0')) {
        *textoError = TextoNoEsArchivoPreguntas;
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);   // drops a leading BOM
    QString s = utf8(datos);
    if (utf8.hasError()) {
        *textoError = TextoNoEsUtf8;
        return false;
    }
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    *texto = std::move(s);
    return true;
}

bool Escapado(const QString &s, qsizetype i)
{
    qsizetype barras = 0;
    while (i - barras - 1 >= 0 && s.at(i - barras - 1) == QLatin1Char('\\'))
        ++barras;
    return barras % 2 == 1;
}

qsizetype BuscarSinEscape(const QString &s, QStringView que, qsizetype desde = 0)
{
    for (qsizetype i = s.indexOf(que, desde); i >= 0; i = s.indexOf(que, i + 1))
        if (!Escapado(s, i))
            return i;
    return -1;
}

QString QuitarEscapes(const QString &s)
{
    if (!s.contains(QLatin1Char('\\')))
        return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar d = s.at(i + 1);
            if (QStringView(u"\\~=#{}:").contains(d)) {
                r.append(d);
                ++i;
                continue;
            }
            if (d == QLatin1Char('n')) {
                r.append(QLatin1Char('\n'));
                ++i;
                continue;
            }
        }
        r.append(c);
    }
    return r;
}

enum class FormatoTexto { Moodle, Html, Markdown, Plano };

// A "[html]" (or markdown, plain, moodle) at the start of a GIFT text: taken off, and said.
FormatoTexto QuitarMarcaFormato(QString &s, FormatoTexto porDefecto)
{
    const QString t = s.trimmed();
    static const std::pair<const char *, FormatoTexto> marcas[] = {
        {"[html]", FormatoTexto::Html},
        {"[markdown]", FormatoTexto::Markdown},
        {"[plain]", FormatoTexto::Plano},
        {"[moodle]", FormatoTexto::Moodle},
    };
    for (const auto &[m, f] : marcas) {
        if (t.startsWith(QLatin1String(m), Qt::CaseInsensitive)) {
            s = t.mid(qsizetype(qstrlen(m)));
            return f;
        }
    }
    return porDefecto;
}

QString Convertir(const QString &s, FormatoTexto f)
{
    switch (f) {
    case FormatoTexto::Html: return HtmlATexto(s);
    case FormatoTexto::Markdown: return MarkdownATexto(s);
    case FormatoTexto::Moodle:
    case FormatoTexto::Plano: break;
    }
    return s.trimmed();
}

QString TextoGift(QString crudo, FormatoTexto porDefecto)
{
    const FormatoTexto f = QuitarMarcaFormato(crudo, porDefecto);
    return Convertir(QuitarEscapes(crudo), f);
}

// One GIFT question (a block between blank lines, comments already out).
PreguntaLeida LeerBloqueGift(QString t, int linea)
{
    PreguntaLeida p;
    p.linea = linea;
    t = t.trimmed();
    if (t.startsWith(QLatin1String("::"))) {
        const qsizetype fin = BuscarSinEscape(t, u"::", 2);
        if (fin < 0) {
            p.defecto = QStringLiteral("unclosed-title");
            return p;
        }
        p.titulo = QuitarEscapes(t.mid(2, fin - 2)).trimmed();
        t = t.mid(fin + 2);
    }
    const qsizetype abre = BuscarSinEscape(t, u"{");
    if (abre < 0) {
        p.tipo = QStringLiteral("description");
        return p;
    }
    const qsizetype cierra = BuscarSinEscape(t, u"}", abre + 1);
    if (cierra < 0) {
        p.defecto = QStringLiteral("unclosed-brace");
        return p;
    }
    const QString despues = t.mid(cierra + 1);
    if (BuscarSinEscape(t, u"{", abre + 1) >= 0 || BuscarSinEscape(despues, u"}") >= 0) {
        p.defecto = QStringLiteral("extra-brace");
        return p;
    }
    QString enunciado = t.left(abre);
    const FormatoTexto formato = QuitarMarcaFormato(enunciado, FormatoTexto::Moodle);
    // Answers in the middle of the sentence: the missing word becomes a blank line.
    if (!despues.trimmed().isEmpty())
        enunciado = enunciado.trimmed() + QStringLiteral(" _____ ") + despues.trimmed();
    p.pregunta = Convertir(QuitarEscapes(enunciado), formato);

    QString respuestas = t.mid(abre + 1, cierra - abre - 1);
    if (const qsizetype g = BuscarSinEscape(respuestas, u"####"); g >= 0) {
        p.explicacion = TextoGift(respuestas.mid(g + 4), formato);
        respuestas.truncate(g);
    }
    respuestas = respuestas.trimmed();
    if (respuestas.isEmpty()) {
        p.tipo = QStringLiteral("essay");
        return p;
    }
    if (BuscarSinEscape(respuestas, u"~") < 0) {
        if (respuestas.contains(QLatin1String("->")))
            p.tipo = QStringLiteral("matching");
        else if (respuestas.startsWith(QLatin1Char('#')))
            p.tipo = QStringLiteral("numerical");
        else if (respuestas.startsWith(QLatin1Char('=')))
            p.tipo = QStringLiteral("shortanswer");
        else if (static const QRegularExpression vf(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                                     QRegularExpression::CaseInsensitiveOption |
                                                         QRegularExpression::DotMatchesEverythingOption);
                 vf.match(respuestas).hasMatch())
            p.tipo = QStringLiteral("truefalse");
        else
            p.defecto = QStringLiteral("unknown-answers");
        return p;
    }
    p.tipo = kOpcionMultiple;
    // Each answer runs from its unescaped = or ~ to the next one.
    QList<qsizetype> marcas;
    for (qsizetype i = 0; i < respuestas.size(); ++i) {
        const QChar c = respuestas.at(i);
        if ((c == QLatin1Char('=') || c == QLatin1Char('~')) && !Escapado(respuestas, i))
            marcas.append(i);
    }
    if (marcas.isEmpty() || !respuestas.left(marcas.first()).trimmed().isEmpty()) {
        p.defecto = QStringLiteral("text-before-answers");
        return p;
    }
    static const QRegularExpression peso(QStringLiteral("^%(-?[0-9]+(?:[.,][0-9]+)?)%"));
    for (int k = 0; k < marcas.size(); ++k) {
        const qsizetype ini = marcas.at(k);
        const qsizetype fin = k + 1 < marcas.size() ? marcas.at(k + 1) : respuestas.size();
        RespuestaLeida r;
        r.fraccion = respuestas.at(ini) == QLatin1Char('=') ? 100 : 0;
        QString cuerpo = respuestas.mid(ini + 1, fin - ini - 1).trimmed();
        if (cuerpo.startsWith(QLatin1Char('%'))) {
            const auto m = peso.match(cuerpo);
            if (!m.hasMatch()) {
                p.defecto = QStringLiteral("bad-weight");
                return p;
            }
            r.fraccion = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            cuerpo = cuerpo.mid(m.capturedLength());
        }
        if (const qsizetype h = BuscarSinEscape(cuerpo, u"#"); h >= 0) {
            r.comentario = !cuerpo.mid(h + 1).trimmed().isEmpty();
            cuerpo.truncate(h);
        }
        r.texto = TextoGift(cuerpo, formato);
        if (!r.texto.isEmpty() || r.fraccion > 0)
            p.respuestas.append(r);
    }
    return p;
}

bool EsComentario(QStringView linea)
{
    return linea.trimmed().startsWith(u"//");
}

}  // namespace

int LecturaMoodle::NumOmitidas() const
{
    int n = 0;
    for (const int c : porMotivo)
        n += c;
    return n;
}

QList<PreguntaLeida> LeerGift(const QByteArray &datos, int *textoError, QString *detalle)
{
    Q_UNUSED(detalle);
    QString texto;
    if (!TextoDe(datos, &texto, textoError))
        return {};
    QList<PreguntaLeida> r;
    QString bloque;
    int inicio = 0;
    QString categoria;
    auto cerrar = [&] {
        if (!bloque.trimmed().isEmpty())
            r.append(LeerBloqueGift(bloque, inicio));
        bloque.clear();
        inicio = 0;
    };
    int numero = 0;
    for (const QStringView linea : QStringView(texto).split(u'\n')) {
        ++numero;
        if (EsComentario(linea))
            continue;
        if (linea.trimmed().isEmpty()) {
            cerrar();
            continue;
        }
        if (linea.trimmed().startsWith(u"$CATEGORY:")) {
            cerrar();
            continue;
        }
        if (inicio == 0)
            inicio = numero;
        else
            bloque.append(QLatin1Char('\n'));
        bloque.append(linea);
    }
    cerrar();
    return r;
}

QList<PreguntaLeida> LeerAiken(const QByteArray &datos, int *textoError, QString *detalle)
{
    Q_UNUSED(detalle);
    QString texto;
    if (!TextoDe(datos, &texto, textoError))
        return {};
    static const QRegularExpression opcion(QStringLiteral("^([A-Z])[.)][ \\t]+(.*)$"));
    static const QRegularExpression respuesta(QStringLiteral("^ANSWER\\s*:\\s*([A-Za-z])\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<PreguntaLeida> r;
    PreguntaLeida p;
    QStringList enunciado;
    QList<QChar> letras;
    bool enCurso = false;
    auto reiniciar = [&] {
        p = PreguntaLeida();
        enunciado.clear();
        letras.clear();
        enCurso = false;
    };
    int numero = 0;
    for (const QStringView vista : QStringView(texto).split(u'\n')) {
        ++numero;
        const QString linea = vista.trimmed().toString();
        if (linea.isEmpty())
            continue;
        if (!enCurso) {
            enCurso = true;
            p.linea = numero;
            p.tipo = kOpcionMultiple;
        }
        if (const auto m = respuesta.match(linea); m.hasMatch()) {
            const QChar letra = m.captured(1).at(0).toUpper();
            if (p.defecto.isEmpty() && (p.respuestas.isEmpty() || enunciado.isEmpty()))
                p.defecto = QStringLiteral("no-options");
            else if (p.defecto.isEmpty() && !letras.contains(letra))
                p.defecto = QStringLiteral("answer-not-an-option");
            if (p.defecto.isEmpty())
                p.respuestas[letras.indexOf(letra)].fraccion = 100;
            p.pregunta = enunciado.join(QLatin1Char('\n'));
            r.append(p);
            reiniciar();
            continue;
        }
        if (const auto m = opcion.match(linea); m.hasMatch() && !enunciado.isEmpty()) {
            const QChar letra = m.captured(1).at(0);
            if (letras.contains(letra))
                p.defecto = QStringLiteral("repeated-option");
            letras.append(letra);
            p.respuestas.append({m.captured(2).trimmed(), 0, false});
            continue;
        }
        if (!p.respuestas.isEmpty()) {
            // Text after the options belongs to no part of an Aiken question.
            if (p.defecto.isEmpty())
                p.defecto = QStringLiteral("text-after-options");
            continue;
        }
        enunciado.append(linea);
    }
    if (enCurso) {
        p.defecto = QStringLiteral("no-answer-line");
        p.pregunta = enunciado.join(QLatin1Char('\n'));
        r.append(p);
    }
    return r;
}

namespace {

FormatoTexto FormatoXml(QStringView nombre)
{
    if (nombre == u"html")
        return FormatoTexto::Html;
    if (nombre == u"markdown")
        return FormatoTexto::Markdown;
    if (nombre == u"plain_text")
        return FormatoTexto::Plano;
    return FormatoTexto::Moodle;
}

// The <text> of the element the reader stands on, in that element's format; files and
// anything else inside are passed over.
QString LeerTextoXml(QXmlStreamReader &x, FormatoTexto porDefecto, QString *comentario = nullptr)
{
    const QStringView f = x.attributes().value(QLatin1String("format"));
    const FormatoTexto formato = f.isEmpty() ? porDefecto : FormatoXml(f);
    QString texto;
    while (x.readNextStartElement()) {
        if (x.name() == u"text")
            texto = Convertir(x.readElementText(QXmlStreamReader::IncludeChildElements), formato);
        else if (comentario && x.name() == u"feedback")
            *comentario = LeerTextoXml(x, formato);
        else
            x.skipCurrentElement();
    }
    return texto;
}

PreguntaLeida LeerPreguntaXml(QXmlStreamReader &x)
{
    PreguntaLeida p;
    p.linea = int(x.lineNumber());
    p.tipo = x.attributes().value(QLatin1String("type")).toString();
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == u"name") {
            p.titulo = LeerTextoXml(x, FormatoTexto::Plano);
        } else if (n == u"questiontext") {
            p.pregunta = LeerTextoXml(x, FormatoTexto::Moodle);
        } else if (n == u"generalfeedback") {
            p.explicacion = LeerTextoXml(x, FormatoTexto::Moodle);
        } else if (n == u"single") {
            const QString v = x.readElementText().trimmed().toLower();
            p.variasCorrectas = v == u"false" || v == u"0";
        } else if (n == u"answer") {
            RespuestaLeida r;
            bool ok = false;
            r.fraccion = x.attributes().value(QLatin1String("fraction")).toDouble(&ok);
            if (!ok)
                p.defecto = QStringLiteral("bad-fraction");
            QString comentario;
            r.texto = LeerTextoXml(x, FormatoTexto::Moodle, &comentario);
            r.comentario = !comentario.isEmpty();
            if (!r.texto.isEmpty() || r.fraccion > 0)
                p.respuestas.append(r);
        } else {
            x.skipCurrentElement();
        }
    }
    return p;
}

}  // namespace

QList<PreguntaLeida> LeerMoodleXml(const QByteArray &datos, int *textoError, QString *detalle)
{
    QString texto;
    if (!TextoDe(datos, &texto, textoError))
        return {};
    QXmlStreamReader x(texto);
    QList<PreguntaLeida> r;
    auto fallo = [&](int t) {
        *textoError = t;
        if (detalle)
            *detalle = QString::number(x.lineNumber());
        return QList<PreguntaLeida>();
    };
    // Nothing in a question bank needs a DTD: refusing it leaves no entity to expand.
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
            return fallo(TextoXmlConDtd);
        if (t == QXmlStreamReader::StartElement)
            break;
    }
    if (x.hasError() || x.name() != u"quiz")
        return fallo(TextoXmlNoValido);
    while (x.readNextStartElement()) {
        if (x.name() != u"question") {
            x.skipCurrentElement();
            continue;
        }
        if (x.attributes().value(QLatin1String("type")) == u"category") {
            x.skipCurrentElement();
            continue;
        }
        r.append(LeerPreguntaXml(x));
    }
    // The rest of the file must be well formed too: a torn file is refused whole.
    while (!x.atEnd() && !x.hasError()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
            return fallo(TextoXmlConDtd);
    }
    if (x.hasError())
        return fallo(TextoXmlNoValido);
    return r;
}

FormatoMoodle DetectarFormato(const QString &nombreArchivo, const QByteArray &datos)
{
    const QString ext = nombreArchivo.section(QLatin1Char('.'), -1).toLower();
    if (ext == u"xml")
        return FormatoMoodle::Xml;
    if (ext == u"gift")
        return FormatoMoodle::Gift;
    QByteArray inicio = datos.left(4096);
    if (inicio.startsWith("\xEF\xBB\xBF"))
        inicio.remove(0, 3);
    const QByteArray limpio = inicio.trimmed();
    if (limpio.startsWith("<?xml") || limpio.startsWith("<quiz"))
        return FormatoMoodle::Xml;
    static const QRegularExpression respuesta(QStringLiteral("^\\s*ANSWER\\s*:\\s*[A-Za-z]\\s*$"),
                                              QRegularExpression::MultilineOption);
    const QString texto = QString::fromUtf8(datos.left(1 << 20));
    return respuesta.match(texto).hasMatch() ? FormatoMoodle::Aiken : FormatoMoodle::Gift;
}

namespace {

QString Limpio(QString s, bool *comillas)
{
    // Controls other than tab and line break are no text a Test shows.
    s.removeIf([](QChar c) { return (c.unicode() < 0x20 && c != u'\n' && c != u'\t') || c.unicode() == 0x7F; });
    if (s.contains(QLatin1Char('"'))) {
        // A Test field never holds a double quote (its results files could not); backups do the same.
        s.replace(QLatin1Char('"'), QLatin1Char('\''));
        *comillas = true;
    }
    return s.trimmed();
}

QString Resumen(const PreguntaLeida &p)
{
    QString s = p.titulo.isEmpty() ? p.pregunta : p.titulo;
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.size() > 80 ? s.left(79) + QChar(0x2026) : s;
}

}  // namespace

LecturaMoodle Clasificar(FormatoMoodle formato, const QList<PreguntaLeida> &leidas, int preguntasEnDestino)
{
    LecturaMoodle l;
    l.leido = true;
    l.formato = formato;
    const int sitio = std::max(0, MaxPreguntasTest - std::max(0, preguntasEnDestino));
    auto omitir = [&l](const PreguntaLeida &p, MotivoOmision m, const QString &detalle = QString()) {
        ++l.porMotivo[size_t(m)];
        if (l.omitidas.size() < MaxOmitidasListadas)
            l.omitidas.append({p.linea, Resumen(p), m, detalle});
    };
    for (const PreguntaLeida &p : leidas) {
        if (!p.defecto.isEmpty()) {
            omitir(p, MotivoOmision::Malformada, p.defecto);
            continue;
        }
        if (p.tipo != kOpcionMultiple) {
            omitir(p, MotivoOmision::NoEsOpcionMultiple, p.tipo);
            continue;
        }
        int correctas = 0;
        bool parcial = false;
        QStringList falsas;
        QString verdadera;
        bool comentarios = false;
        for (const RespuestaLeida &r : p.respuestas) {
            comentarios = comentarios || r.comentario;
            if (r.fraccion >= 99.99) {
                ++correctas;
                verdadera = r.texto;
            } else if (r.fraccion > 0) {
                parcial = true;
            } else {
                falsas.append(r.texto);
            }
        }
        if (p.variasCorrectas || correctas != 1 || parcial) {
            omitir(p, MotivoOmision::NoUnaCorrecta);
            continue;
        }
        // A wrong answer left with nothing once its markup and control characters are gone is
        // no wrong answer: the first one would otherwise stand empty in the Test.
        bool comillas = false;
        QStringList limpias;
        for (const QString &f : std::as_const(falsas)) {
            bool c = false;
            QString t = Limpio(f, &c);
            if (t.isEmpty())
                continue;
            comillas = comillas || (c && limpias.size() < 3);
            limpias.append(std::move(t));
        }
        falsas = limpias;
        if (falsas.isEmpty()) {
            omitir(p, MotivoOmision::SinFalsas);
            continue;
        }
        Importable im;
        im.linea = p.linea;
        im.titulo = Resumen(p);
        RegPregunta &reg = im.registro;
        reg.Pregunta = Limpio(p.pregunta, &comillas);
        reg.Verdadera = Limpio(verdadera, &comillas);
        for (int i = 0; i < 3 && i < falsas.size(); ++i)
            reg.Campo(2 + i) = falsas.at(i);
        reg.Explicacion = Limpio(p.explicacion, &comillas);
        if (reg.Pregunta.isEmpty() || reg.Verdadera.isEmpty()) {
            omitir(p, MotivoOmision::Malformada, QStringLiteral("empty-text"));
            continue;
        }
        bool largo = false;
        bool ajeno = false;
        for (int i = 0; i < RegPregunta::NumCampos; ++i) {
            largo = largo || LongitudEnDisco(reg.Campo(i)) > RegPregunta::LongCampo;
            ajeno = ajeno || PrimerNoWin1252(reg.Campo(i)) >= 0;
        }
        if (largo) {
            omitir(p, MotivoOmision::TextoLargo);
            continue;
        }
        if (ajeno) {
            omitir(p, MotivoOmision::NoWin1252);
            continue;
        }
        if (l.preguntas.size() >= sitio) {
            omitir(p, MotivoOmision::NoCabe);
            continue;
        }
        if (falsas.size() > 3)
            im.avisos.append(CargarTexto(TextoAvisoTresFalsas));
        else if (falsas.size() < 3)
            im.avisos.append(CargarTexto(TextoAvisoFaltanFalsas));
        if (comentarios)
            im.avisos.append(CargarTexto(TextoAvisoComentarios));
        if (comillas)
            im.avisos.append(CargarTexto(TextoAvisoComillas));
        l.preguntas.append(std::move(im));
    }
    return l;
}

LecturaMoodle LeerArchivoMoodle(const QString &nombreArchivo, const QByteArray &datos, int preguntasEnDestino)
{
    const FormatoMoodle formato = DetectarFormato(nombreArchivo, datos);
    int error = 0;
    QString detalle;
    QList<PreguntaLeida> leidas;
    switch (formato) {
    case FormatoMoodle::Gift: leidas = LeerGift(datos, &error, &detalle); break;
    case FormatoMoodle::Aiken: leidas = LeerAiken(datos, &error, &detalle); break;
    case FormatoMoodle::Xml: leidas = LeerMoodleXml(datos, &error, &detalle); break;
    }
    if (error) {
        LecturaMoodle l;
        l.formato = formato;
        l.textoError = error;
        l.detalleError = detalle;
        return l;
    }
    return Clasificar(formato, leidas, preguntasEnDestino);
}

// ---- Writers ----

namespace {

QStringList FalsasDe(const RegPregunta &r)
{
    QStringList f;
    for (int i = 2; i <= 4; ++i) {
        const QString t = r.Campo(i).trimmed();
        if (!t.isEmpty())
            f.append(t);
    }
    return f;
}

bool Exportable(const RegPregunta &r)
{
    return !r.Pregunta.trimmed().isEmpty() && !r.Verdadera.trimmed().isEmpty() && !FalsasDe(r).isEmpty();
}

QString EscaparGift(const QString &s)
{
    QString r;
    r.reserve(s.size() + 8);
    for (const QChar c : s) {
        if (QStringView(u"\\~=#{}:").contains(c))
            r.append(QLatin1Char('\\'));
        r.append(c);
    }
    return r;
}

QString HtmlGift(const QString &s)
{
    return EscaparGift(TextoAHtml(s.trimmed()));
}

// An answer that begins with '%' would be read as a weight ("~%50%..."): the sign goes as its
// HTML entity (its "#" escaped), which the question's [html] format shows as it is.
QString RespuestaGift(const QString &s)
{
    QString r = HtmlGift(s);
    if (r.startsWith(QLatin1Char('%')))
        r.replace(0, 1, QStringLiteral("&\\#37;"));
    return r;
}

}  // namespace

QByteArray EscribirGift(const QString &nombreTest, const QList<RegPregunta> &preguntas, QList<int> *omitidas)
{
    QString s;
    s += QStringLiteral("$CATEGORY: ") + nombreTest + QStringLiteral("\n\n");
    for (int k = 0; k < preguntas.size(); ++k) {
        const RegPregunta &r = preguntas.at(k);
        if (!Exportable(r)) {
            if (omitidas)
                omitidas->append(k + 1);
            continue;
        }
        // HTML: a line break, several spaces and a tab all survive the platform's import.
        s += QStringLiteral("::") + EscaparGift(nombreTest + QLatin1Char(' ') + QString::number(k + 1)) +
             QStringLiteral("::[html]") + HtmlGift(r.Pregunta) + QStringLiteral(" {\n");
        s += QStringLiteral("\t=") + RespuestaGift(r.Verdadera) + QLatin1Char('\n');
        for (const QString &f : FalsasDe(r))
            s += QStringLiteral("\t~") + RespuestaGift(f) + QLatin1Char('\n');
        if (!r.Explicacion.trimmed().isEmpty())
            s += QStringLiteral("\t####") + HtmlGift(r.Explicacion) + QLatin1Char('\n');
        s += QStringLiteral("}\n\n");
    }
    return s.toUtf8();
}

QByteArray EscribirAiken(const QList<RegPregunta> &preguntas, QList<int> *omitidas)
{
    auto enUnaLinea = [](QString t) {
        t = t.trimmed();
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return t;
    };
    QString s;
    for (int k = 0; k < preguntas.size(); ++k) {
        const RegPregunta &r = preguntas.at(k);
        if (!Exportable(r)) {
            if (omitidas)
                omitidas->append(k + 1);
            continue;
        }
        QStringList opciones = FalsasDe(r);
        // The right answer moves from place to place, so the file gives no letter away.
        const int sitio = k % int(opciones.size() + 1);
        opciones.insert(sitio, r.Verdadera);
        s += enUnaLinea(r.Pregunta) + QLatin1Char('\n');
        for (int i = 0; i < opciones.size(); ++i)
            s += QChar(u'A' + i) + QStringLiteral(". ") + enUnaLinea(opciones.at(i)) + QLatin1Char('\n');
        s += QStringLiteral("ANSWER: ") + QChar(u'A' + sitio) + QStringLiteral("\n\n");
    }
    return s.toUtf8();
}

QByteArray EscribirMoodleXml(const QString &nombreTest, const QList<RegPregunta> &preguntas, QList<int> *omitidas)
{
    QByteArray datos;
    QXmlStreamWriter x(&datos);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("quiz"));
    auto texto = [&x](const QString &elemento, const QString &valor, bool html) {
        x.writeStartElement(elemento);
        if (html)
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        x.writeTextElement(QStringLiteral("text"), html ? TextoAHtml(valor.trimmed()) : valor);
        x.writeEndElement();
    };
    x.writeStartElement(QStringLiteral("question"));
    x.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    texto(QStringLiteral("category"), QStringLiteral("$course$/top/") + nombreTest, false);
    x.writeEndElement();
    for (int k = 0; k < preguntas.size(); ++k) {
        const RegPregunta &r = preguntas.at(k);
        if (!Exportable(r)) {
            if (omitidas)
                omitidas->append(k + 1);
            continue;
        }
        x.writeStartElement(QStringLiteral("question"));
        x.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        texto(QStringLiteral("name"), nombreTest + QLatin1Char(' ') + QString::number(k + 1), false);
        texto(QStringLiteral("questiontext"), r.Pregunta, true);
        texto(QStringLiteral("generalfeedback"), r.Explicacion, true);
        x.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        x.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        x.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        x.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        x.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        x.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        auto respuesta = [&](const QString &t, const char *fraccion) {
            x.writeStartElement(QStringLiteral("answer"));
            x.writeAttribute(QStringLiteral("fraction"), QString::fromLatin1(fraccion));
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            x.writeTextElement(QStringLiteral("text"), TextoAHtml(t.trimmed()));
            texto(QStringLiteral("feedback"), QString(), true);
            x.writeEndElement();
        };
        respuesta(r.Verdadera, "100");
        for (const QString &f : FalsasDe(r))
            respuesta(f, "0");
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    return datos;
}

QByteArray EscribirMoodle(FormatoMoodle formato, const QString &nombreTest, const QList<RegPregunta> &preguntas,
                          QList<int> *omitidas)
{
    switch (formato) {
    case FormatoMoodle::Gift: return EscribirGift(nombreTest, preguntas, omitidas);
    case FormatoMoodle::Aiken: return EscribirAiken(preguntas, omitidas);
    case FormatoMoodle::Xml: return EscribirMoodleXml(nombreTest, preguntas, omitidas);
    }
    return {};
}

QString ExtensionMoodle(FormatoMoodle formato)
{
    switch (formato) {
    case FormatoMoodle::Gift: return QStringLiteral("gift");
    case FormatoMoodle::Aiken: return QStringLiteral("txt");
    case FormatoMoodle::Xml: return QStringLiteral("xml");
    }
    return {};
}
