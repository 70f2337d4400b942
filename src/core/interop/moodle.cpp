/*
 * Reads question banks in the platform's GIFT, Aiken and XML formats into PreguntaLeida lists,
 * sorts them into Test records or reasons for leaving them out, and writes Test questions back out
 * in the same three formats. Bytes come in through LeerArchivoMoodle, where DetectarFormato picks
 * the format and LeerMoodle hands the bytes to one reader. The reader records each question's
 * defect code or type instead of stopping, and Clasificar then applies the Test's limits and
 * attaches warnings. The GIFT and Aiken readers decode through TextoDe, and each reader polls the
 * caller's progress callback through an Avance; a refusal cancels the whole reading. The writers
 * skip questions lacking a question, a right answer or a wrong one, and report their 1-based
 * positions.
 */
#include "moodle.h"

#include "catalogo.h"
#include "edicion.h"
#include "win1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The type every reader gives a multiple-choice question and the only one Clasificar accepts; it
// equals the XML type attribute, so an XML question of that type passes as it is.
const QString kOpcionMultiple = QStringLiteral("multichoice");

// UTF-8 text (or Windows-1252 when `win1252`) with its line ends made "\n"; false (and the
// catalogue text) when it is not one.
bool TextoDe(const QByteArray &datos, QString *texto, int *textoError, bool win1252 = false)
{
    // Empty files, files past MaxBytesImportacion and files holding any zero byte are all refused
    // with the same error before any decoding.
    if (datos.isEmpty() || datos.size() > MaxBytesImportacion || datos.contains('\0')) {
        *textoError = TextoNoEsArchivoPreguntas;
        return false;
    }
    QString s;
    if (win1252) {
        s = DecodificarWin1252(datos);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);   // drops a leading BOM
        s = utf8(datos);
        // A single malformed UTF-8 sequence rejects the whole file instead of importing
        // replacement characters.
        if (utf8.hasError()) {
            *textoError = TextoNoEsUtf8;
            return false;
        }
    }
    // Tested on the raw bytes, so a file with LF line ends skips both replacement passes.
    if (datos.contains('\r')) {
        // CR LF must become LF before a lone CR does; in the other order every CR LF would turn
        // into two line ends, that is a blank line, which ends a GIFT block or an Aiken question.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    *texto = std::move(s);
    return true;
}

// Asks the caller's progress every so many steps; false when the user stopped the reading.
class Avance {
public:
    Avance(const AvanceLectura &avance, int desde, int hasta)
        : avance_(avance), desde_(desde), hasta_(hasta)
    {
    }
    // Counts every call but calls back only on each 512th one. The position maps linearly onto
    // desde..hasta: with 0..1000, hecho 250 of total 1000 reports 250. A total of 0 is raised to 1
    // so the division stays defined. With no callback, reading always goes on.
    bool Seguir(qint64 hecho, qint64 total)
    {
        if (!avance_ || ++pasos_ % 512 != 0)
            return true;
        return avance_(desde_ + int(double(hecho) / double(std::max<qint64>(total, 1)) * (hasta_ - desde_)));
    }

private:
    // Held by reference, so the callback must outlive the Avance; in each reader here both live
    // for the same call.
    const AvanceLectura &avance_;
    int desde_;
    int hasta_;
    qint64 pasos_ = 0;
};

// "ANSWER: B", as the platform reads it: the letter may be followed by what is not a letter
// or a digit ("ANSWER: B) París").
bool EsLineaRespuesta(QStringView linea, QChar *letra = nullptr)
{
    // Trace: "answer :  b) Paris" passes the case-insensitive prefix, blanks around ':' are
    // skipped, 'b' is taken, and it is accepted because ')' is no letter or digit, giving 'B'.
    // "ANSWER: Bx" and "ANSWER:" are refused.
    linea = linea.trimmed();
    if (!linea.startsWith(u"ANSWER", Qt::CaseInsensitive))
        return false;
    // 6 is the length of "ANSWER".
    qsizetype i = 6;
    while (i < linea.size() && linea.at(i).isSpace())
        ++i;
    if (i >= linea.size() || linea.at(i) != u':')
        return false;
    ++i;
    while (i < linea.size() && linea.at(i).isSpace())
        ++i;
    if (i >= linea.size())
        return false;
    const QChar l = linea.at(i);
    if (!((l >= u'A' && l <= u'Z') || (l >= u'a' && l <= u'z')))
        return false;
    if (i + 1 < linea.size() && linea.at(i + 1).isLetterOrNumber())
        return false;
    if (letra)
        *letra = l.toUpper();
    return true;
}

// "A. text" or "B) text", with or without a blank after the sign, as the platform reads it.
bool EsLineaOpcion(QStringView linea, QChar *letra = nullptr, QStringView *texto = nullptr)
{
    // Only capital letters count, and the line must already be trimmed. "A.Paris" and "B) Paris"
    // are options, but "a) Paris" and " A. Paris" are not. The text is whatever follows the sign,
    // trimmed, and may be empty.
    if (linea.size() < 2 || linea.at(0) < u'A' || linea.at(0) > u'Z' ||
        (linea.at(1) != u'.' && linea.at(1) != u')'))
        return false;
    if (letra)
        *letra = linea.at(0);
    if (texto)
        *texto = linea.sliced(2).trimmed();
    return true;
}

bool Escapado(QStringView s, qsizetype i)
{
    // Counts the run of backslashes just before i; an odd run escapes the character. In a
    // backslash, a backslash and '=', the two backslashes escape each other and '=' stays a mark.
    // A single backslash before '=' escapes it.
    qsizetype barras = 0;
    while (i - barras - 1 >= 0 && s.at(i - barras - 1) == QLatin1Char('\\'))
        ++barras;
    return barras % 2 == 1;
}

qsizetype BuscarSinEscape(QStringView s, QChar que, qsizetype desde = 0)
{
    // Walks the matches from left to right and returns the first one not escaped; -1 when there is
    // none or every one is escaped.
    for (qsizetype i = s.indexOf(que, desde); i >= 0; i = s.indexOf(que, i + 1))
        if (!Escapado(s, i))
            return i;
    return -1;
}

qsizetype BuscarSinEscape(QStringView s, QStringView que, qsizetype desde = 0)
{
    for (qsizetype i = s.indexOf(que, desde); i >= 0; i = s.indexOf(que, i + 1))
        if (!Escapado(s, i))
            return i;
    return -1;
}

QString QuitarEscapes(QStringView s)
{
    // Text with no backslash is returned as a copy without the compaction pass.
    qsizetype i = s.indexOf(QLatin1Char('\\'));
    if (i < 0)
        return s.toString();
    // Written in place over a copy: an escape only ever gets shorter.
    QString r = s.toString();
    char16_t *const d = reinterpret_cast<char16_t *>(r.data());
    const qsizetype n = r.size();
    // o is the write position and i the read position. Both start at the first backslash, so the
    // text before it stays untouched, and o never passes i because each escape reads two
    // characters and writes one.
    qsizetype o = i;
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c == u'\\' && i + 1 < n) {
            const char16_t e = d[i + 1];
            // Only these seven characters and 'n' form escapes; any other backslash, or a trailing
            // one, is copied as it stands, so a backslash before 'x' stays two characters.
            if (QStringView(u"\\~=#{}:").contains(QChar(e))) {
                d[o++] = e;
                ++i;
                continue;
            }
            if (e == u'n') {
                d[o++] = u'\n';
                ++i;
                continue;
            }
        }
        d[o++] = c;
    }
    // Drops the tail that the shortening left behind.
    r.truncate(o);
    return r;
}

enum class FormatoTexto { Moodle, Html, Markdown, Plano };

// A "[html]" (or markdown, plain, moodle) at the start of a GIFT text: taken off, and said.
FormatoTexto QuitarMarcaFormato(QStringView &s, FormatoTexto porDefecto)
{
    // The mark is looked for after leading blanks. When one is found, s becomes the text after it.
    // With no known mark, s is left as it was, leading blanks included, and porDefecto is
    // returned; "[other] x" keeps its bracket as text.
    const QStringView t = s.trimmed();
    if (!t.startsWith(u'['))
        return porDefecto;
    static const std::pair<QStringView, FormatoTexto> marcas[] = {
        {u"[html]", FormatoTexto::Html},
        {u"[markdown]", FormatoTexto::Markdown},
        {u"[plain]", FormatoTexto::Plano},
        {u"[moodle]", FormatoTexto::Moodle},
    };
    for (const auto &[m, f] : marcas) {
        if (t.startsWith(m, Qt::CaseInsensitive)) {
            s = t.sliced(m.size());
            return f;
        }
    }
    return porDefecto;
}

// Plain text is only trimmed; the other three formats go to their converters, which record in
// *perdido what they drop.
QString Convertir(QStringView s, FormatoTexto f, ContenidoPerdido *perdido)
{
    switch (f) {
    case FormatoTexto::Html: return HtmlATexto(s, perdido);
    case FormatoTexto::Markdown: return MarkdownATexto(s.toString(), perdido);
    case FormatoTexto::Moodle: return MoodleATexto(s, perdido);
    case FormatoTexto::Plano: break;
    }
    return s.trimmed().toString();
}

// Each answer and the text after "####" can carry its own mark; without one it takes porDefecto,
// which the callers pass as the question's format.
QString TextoGift(QStringView crudo, FormatoTexto porDefecto, ContenidoPerdido *perdido)
{
    const FormatoTexto f = QuitarMarcaFormato(crudo, porDefecto);
    return Convertir(QuitarEscapes(crudo), f, perdido);
}

// One GIFT question (a block between blank lines, comments already out).
PreguntaLeida LeerBloqueGift(QStringView t, int linea)
{
    PreguntaLeida p;
    p.linea = linea;
    t = t.trimmed();
    // An optional "::title::" comes first. Its closing "::" is searched from 2, so the opening one
    // is not found again, and an escaped one inside the title does not end it.
    if (t.startsWith(u"::")) {
        const qsizetype fin = BuscarSinEscape(t, u"::", 2);
        if (fin < 0) {
            p.defecto = QStringLiteral("unclosed-title");
            return p;
        }
        p.titulo = QuitarEscapes(t.sliced(2, fin - 2)).trimmed();
        t = t.sliced(fin + 2);
    }
    // A block without an unescaped '{' is a description, which Clasificar later leaves out as not
    // multiple choice.
    const qsizetype abre = BuscarSinEscape(t, u'{');
    if (abre < 0) {
        p.tipo = QStringLiteral("description");
        return p;
    }
    const qsizetype cierra = BuscarSinEscape(t, u'}', abre + 1);
    if (cierra < 0) {
        p.defecto = QStringLiteral("unclosed-brace");
        return p;
    }
    const QStringView despues = t.sliced(cierra + 1);
    // Only one answer set per question is read: a second '{' inside, or a '}' after the closing
    // one, turns the block into a defect.
    if (BuscarSinEscape(t, u'{', abre + 1) >= 0 || BuscarSinEscape(despues, u'}') >= 0) {
        p.defecto = QStringLiteral("extra-brace");
        return p;
    }
    QStringView enunciado = t.first(abre);
    const FormatoTexto formato = QuitarMarcaFormato(enunciado, FormatoTexto::Moodle);
    // Answers in the middle of the sentence: the missing word becomes a blank line.
    if (!despues.trimmed().isEmpty()) {
        QString entero = enunciado.trimmed().toString();
        entero.append(u" _____ ").append(despues.trimmed());
        p.pregunta = Convertir(QuitarEscapes(entero), formato, &p.perdido);
    } else {
        p.pregunta = Convertir(QuitarEscapes(enunciado), formato, &p.perdido);
    }

    QStringView respuestas = t.sliced(abre + 1, cierra - abre - 1);
    // "####" starts the general feedback, which runs to the closing brace. It is cut off before
    // the answers are split, so its '=' or '~' are not taken for answers.
    if (const qsizetype g = BuscarSinEscape(respuestas, u"####"); g >= 0) {
        p.explicacion = TextoGift(respuestas.sliced(g + 4), formato, &p.perdido);
        respuestas.truncate(g);
    }
    respuestas = respuestas.trimmed();
    // "{}" with nothing but blanks or feedback inside is an essay.
    if (respuestas.isEmpty()) {
        p.tipo = QStringLiteral("essay");
        return p;
    }
    // Without an unescaped '~', the block is sorted by its shape alone and returned with no
    // answers. "{=a =b}" is a short answer and "{T}" or "{FALSE#no}" is true/false; Clasificar
    // keeps none of them.
    if (BuscarSinEscape(respuestas, u'~') < 0) {
        if (respuestas.contains(u"->"))
            p.tipo = QStringLiteral("matching");
        else if (respuestas.startsWith(u'#'))
            p.tipo = QStringLiteral("numerical");
        else if (respuestas.startsWith(u'='))
            p.tipo = QStringLiteral("shortanswer");
        else if (static const QRegularExpression vf(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                                     QRegularExpression::CaseInsensitiveOption |
                                                         QRegularExpression::DotMatchesEverythingOption);
                 vf.match(respuestas.toString()).hasMatch())
            p.tipo = QStringLiteral("truefalse");
        else
            p.defecto = QStringLiteral("unknown-answers");
        return p;
    }
    p.tipo = kOpcionMultiple;
    // Each answer runs from its unescaped = or ~ to the next one.
    QVarLengthArray<qsizetype, 8> marcas;
    // Every unescaped '=' or '~' starts an answer, so "=Paris ~Rome ~Lyon" gives marks at 0, 7 and
    // 13, and each answer runs to the next mark.
    for (qsizetype i = 0; i < respuestas.size(); ++i) {
        const QChar c = respuestas.at(i);
        if ((c == QLatin1Char('=') || c == QLatin1Char('~')) && !Escapado(respuestas, i))
            marcas.append(i);
    }
    p.respuestas.reserve(marcas.size());
    // Anything but blanks before the first mark makes the block a defect.
    if (marcas.isEmpty() || !respuestas.first(marcas.first()).trimmed().isEmpty()) {
        p.defecto = QStringLiteral("text-before-answers");
        return p;
    }
    // With no "=" answer the platform lets the student mark several, whatever the weights say.
    p.variasCorrectas = std::none_of(marcas.cbegin(), marcas.cend(), [&respuestas](qsizetype m) {
        return respuestas.at(m) == QLatin1Char('=');
    });
    static const QRegularExpression peso(QStringLiteral("^%(-?[0-9]+(?:[.,][0-9]+)?)%"));
    for (int k = 0; k < marcas.size(); ++k) {
        const qsizetype ini = marcas.at(k);
        const qsizetype fin = k + 1 < marcas.size() ? marcas.at(k + 1) : respuestas.size();
        RespuestaLeida r;
        // Without a weight, '=' counts 100 and '~' counts 0.
        r.fraccion = respuestas.at(ini) == QLatin1Char('=') ? 100 : 0;
        QStringView cuerpo = respuestas.sliced(ini + 1, fin - ini - 1).trimmed();
        if (cuerpo.startsWith(u'%')) {
            const auto m = peso.match(cuerpo.toString());
            if (!m.hasMatch()) {
                p.defecto = QStringLiteral("bad-weight");
                return p;
            }
            r.fraccion = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            cuerpo = cuerpo.sliced(m.capturedLength());
        }
        // After the weight, an unescaped '#' starts the answer's own feedback; only whether it
        // holds any text is kept.
        if (const qsizetype h = BuscarSinEscape(cuerpo, u'#'); h >= 0) {
            r.comentario = !cuerpo.sliced(h + 1).trimmed().isEmpty();
            cuerpo.truncate(h);
        }
        r.texto = TextoGift(cuerpo, formato, &p.perdido);
        // An answer with no text and no positive weight, such as a stray "~" at the end, is
        // dropped.
        if (!r.texto.isEmpty() || r.fraccion > 0)
            p.respuestas.append(r);
    }
    return p;
}

bool EsComentario(QStringView linea)
{
    // A comment line is recognised after leading blanks; a "//" later in a line is text.
    return linea.trimmed().startsWith(u"//");
}

}  // namespace

int LecturaMoodle::NumOmitidas() const
{
    // Totals the omissions of every reason, so it also counts the ones Clasificar stopped listing
    // past MaxOmitidasListadas.
    int n = 0;
    for (const int c : porMotivo)
        n += c;
    return n;
}

QList<PreguntaLeida> LeerGift(const QByteArray &datos, int *textoError, QString *detalle,
                              const AvanceLectura &avance)
{
    // Neither the GIFT nor the Aiken reader reports a detail.
    Q_UNUSED(detalle);
    QString texto;
    if (!TextoDe(datos, &texto, textoError))
        return {};
    Avance paso(avance, 0, 1000);
    QList<PreguntaLeida> r;
    // A block is the stretch of the text from its first line to its last, unless a comment
    // line stands inside it: then its lines are gathered apart.
    QStringView bloque;
    // juntas holds a copy of the block's lines only after a comment line has split the block.
    // Until then, bloque is a view into texto that spans the block's lines, so an ordinary block
    // is never copied.
    QString juntas;
    bool partido = false;
    bool saltada = false;   // a comment line since the block's last line
    // The block's first line number, or 0 while no block is open; lines count from 1, so 0 is
    // free.
    int inicio = 0;
    // Hands the open block to LeerBloqueGift when it holds any text, then resets all block state;
    // a blank block is dropped.
    auto cerrar = [&] {
        const QStringView b = partido ? QStringView(juntas) : bloque;
        if (!b.trimmed().isEmpty())
            r.append(LeerBloqueGift(b, inicio));
        bloque = {};
        juntas.clear();
        partido = saltada = false;
        inicio = 0;
    };
    int numero = 0;
    const QStringView todo(texto);
    // The loop runs while desde is at most the size, so a text ending in '\n' still visits the
    // empty piece after it. Each line ends at its '\n' or at the end of the text.
    for (qsizetype desde = 0; desde <= todo.size();) {
        qsizetype fin = todo.indexOf(u'\n', desde);
        if (fin < 0)
            fin = todo.size();
        const QStringView linea = todo.sliced(desde, fin - desde);
        desde = fin + 1;
        ++numero;
        // Progress is the offset of the line in the decoded text.
        if (!paso.Seguir(linea.data() - texto.constData(), texto.size())) {
            *textoError = LecturaCancelada;
            return {};
        }
        if (EsComentario(linea)) {
            // A comment neither ends nor joins a block. One before any block changes nothing; one
            // inside an open block makes the next line be gathered apart.
            saltada = inicio != 0;
            continue;
        }
        const QStringView limpia = linea.trimmed();
        // "$CATEGORY:" lines end the block like a blank line and are never read as questions.
        if (limpia.isEmpty() || limpia.startsWith(u"$CATEGORY:")) {
            cerrar();
            continue;
        }
        if (inicio == 0) {
            inicio = numero;
            bloque = linea;
        } else if (partido) {
            juntas.append(QLatin1Char('\n')).append(linea);
        } else if (saltada) {
            partido = true;
            juntas = bloque.toString();
            juntas.append(QLatin1Char('\n')).append(linea);
        } else {
            // Stretches the view to the end of this line, taking in the line ends between, since
            // no comment lies inside.
            bloque = QStringView(bloque.data(), linea.data() + linea.size());
        }
        saltada = false;
    }
    // The last block closes at the end of the text.
    cerrar();
    return r;
}

QList<PreguntaLeida> LeerAiken(const QByteArray &datos, int *textoError, QString *detalle,
                               const AvanceLectura &avance)
{
    Q_UNUSED(detalle);
    QString texto;
    if (!TextoDe(datos, &texto, textoError))
        return {};
    Avance paso(avance, 0, 1000);
    QList<PreguntaLeida> r;
    PreguntaLeida p;
    QStringList enunciado;
    std::array<int, 26> opcionDeLetra;   // where each letter's option is, -1 for none
    opcionDeLetra.fill(-1);
    bool enCurso = false;
    // Appends the current question even when it is broken, keeping only the first defect recorded.
    // The stem lines are joined with "\n", and all state is reset for the next question.
    auto cerrar = [&](const char *defecto) {
        if (defecto && p.defecto.isEmpty())
            p.defecto = QString::fromLatin1(defecto);
        p.pregunta = enunciado.join(QLatin1Char('\n'));
        r.append(std::move(p));
        p = PreguntaLeida();
        enunciado.clear();
        opcionDeLetra.fill(-1);
        enCurso = false;
    };
    int numero = 0;
    // Splitting on "\n" alone is enough because TextoDe already turned every line end into it.
    for (const QStringView vista : QStringView(texto).split(u'\n')) {
        ++numero;
        if (!paso.Seguir(vista.data() - texto.constData(), texto.size())) {
            *textoError = LecturaCancelada;
            return {};
        }
        const QStringView linea = vista.trimmed();
        // A blank line ends a question: a broken one does not take the next ones with it.
        if (linea.isEmpty()) {
            if (enCurso)
                cerrar("no-answer-line");
            continue;
        }
        // The first non-blank line opens a question and gives its line number; every Aiken
        // question is multiple choice.
        if (!enCurso) {
            enCurso = true;
            p.linea = numero;
            p.tipo = kOpcionMultiple;
        }
        QChar letra;
        // Tested before the option shape, so an answer line closes the question wherever it
        // stands. Trace: stem "Capital of France?", then "A. Rome" and "B. Paris", then "ANSWER:
        // B". opcionDeLetra[1] is 1, so respuestas[1] gets 100.
        if (EsLineaRespuesta(linea, &letra)) {
            const int opcion = opcionDeLetra[size_t(letra.unicode() - u'A')];
            // A missing stem or missing options, a letter no option had, or an earlier defect all
            // close the question with no correct answer marked.
            if (p.respuestas.isEmpty() || enunciado.isEmpty())
                cerrar("no-options");
            else if (opcion < 0)
                cerrar("answer-not-an-option");
            else if (!p.defecto.isEmpty())
                cerrar(nullptr);
            else {
                p.respuestas[opcion].fraccion = 100;
                cerrar(nullptr);
            }
            continue;
        }
        QStringView textoOpcion;
        // A line can only be an option once there is a stem, so a first line "A. ..." belongs to
        // the stem. A repeated letter keeps the first option and records a defect.
        if (!enunciado.isEmpty() && EsLineaOpcion(linea, &letra, &textoOpcion)) {
            int &opcion = opcionDeLetra[size_t(letra.unicode() - u'A')];
            if (opcion >= 0) {
                if (p.defecto.isEmpty())
                    p.defecto = QStringLiteral("repeated-option");
            } else {
                opcion = int(p.respuestas.size());
                p.respuestas.append({textoOpcion.toString(), 0, false});
            }
            continue;
        }
        if (!p.respuestas.isEmpty()) {
            // Text after the options belongs to no part of an Aiken question.
            if (p.defecto.isEmpty())
                p.defecto = QStringLiteral("text-after-options");
            continue;
        }
        // Every line before the first option belongs to the stem, trimmed.
        enunciado.append(linea.toString());
    }
    // A question still open at the end of the text is listed anyway, as broken.
    if (enCurso)
        cerrar("no-answer-line");
    return r;
}

namespace {

// Any other or missing name reads as the platform's own format.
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

// The reader as the import walks it: every token is checked as it comes (no DTD or entity,
// <quiz> at the root, no deeper than MaxProfundidadXml), so the file is read once, and the
// first fault stops every loop. The questions read before a fault are thrown away.
class LectorXml {
public:
    // total_ is the measure progress is taken against, in bytes or characters as the caller passes
    // it.
    LectorXml(QXmlStreamReader &x, Avance &paso, qint64 total) : x_(x), paso_(paso), total_(total) {}

    QXmlStreamReader &x() { return x_; }
    QXmlStreamReader::TokenType Siguiente()
    {
        // Once an error is recorded, every later call returns Invalid without reading. That is how
        // one error ends all nested loops and why only the first error is kept.
        if (error_ != 0)
            return QXmlStreamReader::Invalid;
        const auto t = x_.readNext();
        // Tracks the line of the last token read, so the line reported for an error is where
        // reading stopped.
        linea_ = int(x_.lineNumber());
        if (!paso_.Seguir(x_.characterOffset(), total_))
            return Fallar(LecturaCancelada);
        // Nothing in a question bank needs a DTD: refusing it leaves no entity to expand.
        if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
            return Fallar(TextoXmlConDtd);
        // At depth 0 only one element may start, and it must be <quiz>; a second top-level element
        // is refused as invalid.
        if (t == QXmlStreamReader::StartElement) {
            if (profundidad_ == 0 && (raiz_ || x_.name() != u"quiz"))
                return Fallar(TextoXmlNoValido);
            raiz_ = true;
            if (++profundidad_ > MaxProfundidadXml)
                return Fallar(TextoXmlProfundo);
        } else if (t == QXmlStreamReader::EndElement) {
            --profundidad_;
        }
        return t;
    }
    // As QXmlStreamReader's own: true on the next child element, false at the parent's end.
    bool SiguienteElemento()
    {
        // Text, comments and other tokens between elements are passed over. The EndElement that
        // gives false has been consumed, so the caller's next read comes after its parent.
        for (;;) {
            switch (Siguiente()) {
            case QXmlStreamReader::StartElement: return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid: return false;
            default: break;
            }
        }
    }
    void SaltarElemento()
    {
        // Called while standing on a StartElement: nivel starts at 1 for it, and the loop ends
        // once its matching end has been read, or at the first error.
        for (int nivel = 1; nivel > 0;) {
            const auto t = Siguiente();
            if (t == QXmlStreamReader::Invalid)
                return;
            nivel += t == QXmlStreamReader::StartElement ? 1 : t == QXmlStreamReader::EndElement ? -1 : 0;
        }
    }
    // The rest of the file, checked; then 0 or the catalogue text of its first fault.
    int Terminar()
    {
        // Reading on to the end makes an error after the last question still refuse the file.
        while (error_ == 0 && !x_.atEnd())
            Siguiente();
        // The reader's own errors, such as a document not well formed or cut short, set hasError
        // but not error_, so they are caught here. A file with no element at all fails through
        // !raiz_.
        if (error_ == 0 && (x_.hasError() || !raiz_))
            error_ = TextoXmlNoValido;   // a torn file is refused whole
        return error_;
    }
    int Linea() const { return linea_; }

private:
    QXmlStreamReader::TokenType Fallar(int error)
    {
        error_ = error;
        return QXmlStreamReader::Invalid;
    }

    QXmlStreamReader &x_;
    Avance &paso_;
    qint64 total_;
    int error_ = 0;
    int linea_ = 0;
    int profundidad_ = 0;
    bool raiz_ = false;
};

// The text inside the element the reader stands on, that of the elements within it included.
// Without recursion: the depth is bounded, but the stack is not where to count it.
QString TextoDeElemento(LectorXml &l)
{
    QString t;
    // Depth starts at 1 for the element the reader stands on and reaches 0 at its own end tag.
    // CDATA sections arrive as Characters, so HTML kept in CDATA is taken as text;
    // <text>a<b>c</b>d</text> gives "acd".
    int profundidad = 1;
    while (profundidad > 0) {
        switch (l.Siguiente()) {
        case QXmlStreamReader::StartElement: ++profundidad; break;
        case QXmlStreamReader::EndElement: --profundidad; break;
        case QXmlStreamReader::Characters: t += l.x().text(); break;
        case QXmlStreamReader::Invalid:
        // On an error the text gathered so far is returned; the error itself surfaces at Terminar.
        case QXmlStreamReader::EndDocument: return t;
        default: break;
        }
    }
    return t;
}

// The <text> of the element the reader stands on, in that element's format; files and
// anything else inside are passed over, and what is lost goes to *perdido.
QString LeerTextoXml(LectorXml &l, FormatoTexto porDefecto, ContenidoPerdido *perdido,
                     QString *comentario = nullptr)
{
    // Read while the reader still stands on the element's start tag, before the children move it.
    const QStringView f = l.x().attributes().value(QLatin1String("format"));
    const FormatoTexto formato = f.isEmpty() ? porDefecto : FormatoXml(f);
    QString texto;
    while (l.SiguienteElemento()) {
        const QStringView n = l.x().name();
        if (n == u"text") {
            // When there are several <text> children, the last one wins.
            texto = Convertir(TextoDeElemento(l), formato, perdido);
        } else if (comentario && n == u"feedback") {
            // Feedback is not kept at all: nothing of it counts as lost on its own.
            *comentario = LeerTextoXml(l, formato, nullptr);
        } else {
            if (perdido && n == u"file")
                perdido->datosAdjuntos = true;
            l.SaltarElemento();
        }
    }
    return texto;
}

PreguntaLeida LeerPreguntaXml(LectorXml &l)
{
    QXmlStreamReader &x = l.x();
    PreguntaLeida p;
    // The line and type are taken from the <question> start tag before the reader moves on.
    p.linea = int(x.lineNumber());
    p.tipo = x.attributes().value(QLatin1String("type")).toString();
    while (l.SiguienteElemento()) {
        const QStringView n = x.name();
        if (n == u"name") {
            p.titulo = LeerTextoXml(l, FormatoTexto::Plano, nullptr);
        } else if (n == u"questiontext") {
            p.pregunta = LeerTextoXml(l, FormatoTexto::Moodle, &p.perdido);
        } else if (n == u"generalfeedback") {
            p.explicacion = LeerTextoXml(l, FormatoTexto::Moodle, &p.perdido);
        } else if (n == u"single") {
            // Only "false" or "0", in any case and with blanks around, allow several answers; any
            // other value, or no <single>, keeps a single answer.
            const QString v = TextoDeElemento(l).trimmed().toLower();
            p.variasCorrectas = v == u"false" || v == u"0";
        } else if (n == u"answer") {
            RespuestaLeida r;
            bool ok = false;
            r.fraccion = x.attributes().value(QLatin1String("fraction")).toDouble(&ok);
            if (!ok)
                p.defecto = QStringLiteral("bad-fraction");
            QString comentario;
            r.texto = LeerTextoXml(l, FormatoTexto::Moodle, &p.perdido, &comentario);
            r.comentario = !comentario.isEmpty();
            // Answers with no text and no positive fraction are dropped, as in GIFT.
            if (!r.texto.isEmpty() || r.fraccion > 0)
                p.respuestas.append(r);
        } else {
            l.SaltarElemento();
        }
    }
    return p;
}

// The encoding the XML declaration names, small letters; empty when there is none.
QByteArray CodificacionDeclarada(const QByteArray &datos)
{
    // Looks only at the first 1024 bytes, and only for a declaration at the very first byte; a BOM
    // before "<?xml" means no declaration is found, and the file goes as UTF-8.
    const QByteArray inicio = datos.left(1024);
    if (!inicio.startsWith("<?xml"))
        return {};
    const qsizetype fin = inicio.indexOf("?>");
    const qsizetype e = inicio.indexOf("encoding");
    if (fin < 0 || e < 0 || e > fin)
        return {};
    // 8 is the length of "encoding". Trace: `<?xml version="1.0" encoding = 'ISO-8859-1'?>` skips
    // " = ", opens at the quote and yields "iso-8859-1".
    qsizetype i = e + 8;
    while (i < fin && (inicio.at(i) == ' ' || inicio.at(i) == '=' || inicio.at(i) == '\t'))
        ++i;
    if (i >= fin || (inicio.at(i) != '"' && inicio.at(i) != '\''))
        return {};
    // The closing quote must match the opening one and come before "?>".
    const qsizetype cierre = inicio.indexOf(inicio.at(i), i + 1);
    if (cierre < 0 || cierre > fin)
        return {};
    return inicio.mid(i + 1, cierre - i - 1).trimmed().toLower();
}

// Files saved by older tools say ISO-8859-1 and mean the Windows code page, as browsers take it.
bool EsWindows1252(const QByteArray &codificacion)
{
    for (const char *n : {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1", "windows-1252",
                          "cp1252", "x-cp1252"})
        if (codificacion == n)
            return true;
    return false;
}

}  // namespace

QList<PreguntaLeida> LeerMoodleXml(const QByteArray &datos, int *textoError, QString *detalle,
                                   const AvanceLectura &avance)
{
    // Repeats TextoDe's checks, because the UTF-8 path does not go through TextoDe.
    if (datos.isEmpty() || datos.size() > MaxBytesImportacion || datos.contains('\0')) {
        *textoError = TextoNoEsArchivoPreguntas;
        return {};
    }
    const QByteArray codificacion = CodificacionDeclarada(datos);
    // UTF-8, said or not, goes to the reader as it is: it decodes the bytes and ends lines as
    // XML does. Any other declaration is read as the rest of the import reads text.
    const bool utf8 = codificacion.isEmpty() || codificacion == "utf-8" || codificacion == "utf8";
    QString texto;
    QXmlStreamReader x;
    if (utf8) {
        // The whole file is checked up front, so the stream reader never meets a bad sequence.
        if (!datos.isValidUtf8()) {
            *textoError = TextoNoEsUtf8;
            return {};
        }
        x.addData(datos);
    } else {
        // A declaration naming a Windows-1252 alias is decoded as such. Any other name is decoded
        // as UTF-8, which refuses bytes that are not UTF-8.
        if (!TextoDe(datos, &texto, textoError, EsWindows1252(codificacion)))
            return {};
        x.addData(texto);
    }
    Avance paso(avance, 0, 1000);
    // Progress is measured in the unit the reader was fed: bytes for UTF-8 input, characters
    // otherwise.
    LectorXml l(x, paso, utf8 ? datos.size() : texto.size());
    QList<PreguntaLeida> r;
    // When the first element is not <quiz>, Siguiente has already failed, so nothing is read and
    // Terminar reports the error.
    if (l.SiguienteElemento()) {   // <quiz>
        while (l.SiguienteElemento()) {
            // Category questions and every element that is not a question are skipped whole.
            if (x.name() != u"question" || x.attributes().value(QLatin1String("type")) == u"category") {
                l.SaltarElemento();
                continue;
            }
            r.append(LeerPreguntaXml(l));
        }
    }
    // Any error throws away every question read so far, and the detail becomes the line number as
    // text.
    if (const int e = l.Terminar()) {
        *textoError = e;
        if (detalle)
            *detalle = QString::number(l.Linea());
        return {};
    }
    return r;
}

QList<PreguntaLeida> LeerMoodle(FormatoMoodle formato, const QByteArray &datos, int *textoError,
                                QString *detalle, const AvanceLectura &avance)
{
    switch (formato) {
    case FormatoMoodle::Gift: return LeerGift(datos, textoError, detalle, avance);
    case FormatoMoodle::Aiken: return LeerAiken(datos, textoError, detalle, avance);
    case FormatoMoodle::Xml: return LeerMoodleXml(datos, textoError, detalle, avance);
    }
    // A value outside the three gives an empty list without setting any error.
    return {};
}

int TextoDefecto(QStringView codigo)
{
    // In the order of their texts.
    static const char16_t *const codigos[] = {
        u"unclosed-title", u"unclosed-brace",       u"extra-brace",        u"unknown-answers",
        u"text-before-answers", u"bad-weight",      u"bad-fraction",       u"no-options",
        u"answer-not-an-option", u"repeated-option", u"text-after-options", u"no-answer-line",
        u"empty-text",
    };
    // Codes map to consecutive numbers from 710 in the listed order, so "extra-brace" gives 712
    // and "empty-text" gives 722; an unknown code gives 0.
    for (int i = 0; i < int(std::size(codigos)); ++i)
        if (codigo == QStringView(codigos[i]))
            return 710 + i;
    return 0;
}

FormatoMoodle DetectarFormato(const QString &nombreArchivo, const QByteArray &datos)
{
    // Only ".xml" and ".gift", in any case, decide by name alone. With no dot, section gives the
    // whole name, and the content decides.
    const QString ext = nombreArchivo.section(QLatin1Char('.'), -1).toLower();
    if (ext == u"xml")
        return FormatoMoodle::Xml;
    if (ext == u"gift")
        return FormatoMoodle::Gift;
    QByteArray inicio = datos.left(4096);
    if (inicio.startsWith("\xEF\xBB\xBF"))
        inicio.remove(0, 3);
    // An answer line decides first: the first question of an Aiken file may well begin with
    // "<quiz>" or "<?xml", and Aiken has no way to write it otherwise.
    const QString texto = QString::fromUtf8(datos.left(1 << 20));
    // An answer line anywhere in the first 1 MiB (1 << 20 bytes) makes the file Aiken. A file
    // EscribirAiken wrote with at least one question therefore comes back as Aiken.
    for (const QStringView linea : QStringView(texto).tokenize(u'\n')) {
        if (EsLineaRespuesta(linea))
            return FormatoMoodle::Aiken;
    }
    // Otherwise the file is XML only when its first non-blank bytes, after a UTF-8 BOM, open a
    // declaration or <quiz; anything else is read as GIFT.
    const QByteArray limpio = inicio.trimmed();
    if (limpio.startsWith("<?xml") || limpio.startsWith("<quiz"))
        return FormatoMoodle::Xml;
    return FormatoMoodle::Gift;
}

namespace {

// *comillas is only ever set, never cleared, so one flag can gather several fields; `say "hi"`
// becomes `say 'hi'`.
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
    // The title is preferred; line breaks become spaces so the summary stays on one line.
    QString s = p.titulo.isEmpty() ? p.pregunta : p.titulo;
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A summary over 80 characters keeps its first 79 and gets "…", 80 in all.
    return s.size() > 80 ? s.left(79) + QChar(0x2026) : s;
}

}  // namespace

LecturaMoodle Clasificar(FormatoMoodle formato, const QList<PreguntaLeida> &leidas, int preguntasEnDestino,
                         const AvanceLectura &avance)
{
    LecturaMoodle l;
    l.leido = true;
    l.formato = formato;
    Avance paso(avance, 0, 1000);
    qint64 vistas = 0;
    // A negative count, such as PreguntasEnTest's -1, counts as an empty Test, and a Test past the
    // maximum leaves 0. With MaxPreguntasTest - 2 already there, the first two accepted questions
    // fit and later ones are NoCabe.
    const int sitio = std::max(0, MaxPreguntasTest - std::max(0, preguntasEnDestino));
    // Every omission is counted in porMotivo, but only the first MaxOmitidasListadas are listed
    // with their line, summary, reason and detail.
    auto omitir = [&l](const PreguntaLeida &p, MotivoOmision m, const QString &detalle = QString()) {
        ++l.porMotivo[size_t(m)];
        if (l.omitidas.size() < MaxOmitidasListadas)
            l.omitidas.append({p.linea, Resumen(p), m, detalle});
    };
    for (const PreguntaLeida &p : leidas) {
        // A cancel returns a fresh result carrying only the cancel error, dropping everything
        // classified so far.
        if (!paso.Seguir(vistas++, leidas.size())) {
            LecturaMoodle cancelada;
            cancelada.textoError = LecturaCancelada;
            return cancelada;
        }
        // The order of the checks decides the single reason a question gets: defect, type, several
        // answers, one right answer, wrong answers left, empty text, length, encoding, then room.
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
            // 99.99 or more counts as the right answer, so a rounded 99.999 passes. A weight
            // between 0 and that is partial credit and refuses the question; 0 and negative
            // weights are wrong answers.
            if (r.fraccion >= 99.99) {
                ++correctas;
                verdadera = r.texto;
            } else if (r.fraccion > 0) {
                parcial = true;
            } else {
                falsas.append(r.texto);
            }
        }
        if (p.variasCorrectas) {
            omitir(p, MotivoOmision::VariasRespuestas);
            continue;
        }
        // Two full answers, as in "{=a =b ~c}", none at all, or any partial one all end here.
        if (correctas != 1 || parcial) {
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
            // Only the first three kept wrong answers go into the Test, so a quote found only in a
            // fourth or later one raises no warning.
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
        // Wrong answers fill fields 2 to 4 in order; any beyond three are dropped, with a warning
        // below.
        for (int i = 0; i < 3 && i < falsas.size(); ++i)
            reg.Campo(2 + i) = falsas.at(i);
        reg.Explicacion = Limpio(p.explicacion, &comillas);
        // Checked after cleaning: a question or right answer that was only control characters
        // becomes Malformada with "empty-text".
        if (reg.Pregunta.isEmpty() || reg.Verdadera.isEmpty()) {
            omitir(p, MotivoOmision::Malformada, QStringLiteral("empty-text"));
            continue;
        }
        bool largo = false;
        bool ajeno = false;
        // Every field is checked, the explanation included. A text both too long and outside
        // Windows-1252 is reported as too long only.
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
        // Room is checked last, so only questions that pass every other check use it up.
        if (l.preguntas.size() >= sitio) {
            omitir(p, MotivoOmision::NoCabe);
            continue;
        }
        // Warnings do not stop a question; they travel with it for the caller to show.
        if (falsas.size() > 3)
            im.avisos.append(CargarTexto(TextoAvisoTresFalsas));
        else if (falsas.size() < 3)
            im.avisos.append(CargarTexto(TextoAvisoFaltanFalsas));
        if (comentarios)
            im.avisos.append(CargarTexto(TextoAvisoComentarios));
        if (comillas)
            im.avisos.append(CargarTexto(TextoAvisoComillas));
        const ContenidoPerdido &perdido = p.perdido;
        if (perdido.imagenes)
            im.avisos.append(CargarTexto(TextoAvisoImagenes));
        if (perdido.multimedia)
            im.avisos.append(CargarTexto(TextoAvisoMultimedia));
        // The files an XML file carries are those of its pictures and sounds when it has them.
        if (perdido.archivos || (perdido.datosAdjuntos && !perdido.imagenes && !perdido.multimedia))
            im.avisos.append(CargarTexto(TextoAvisoArchivos));
        l.preguntas.append(std::move(im));
    }
    return l;
}

LecturaMoodle LeerArchivoMoodle(const QString &nombreArchivo, const QByteArray &datos, int preguntasEnDestino)
{
    const FormatoMoodle formato = DetectarFormato(nombreArchivo, datos);
    int error = 0;
    QString detalle;
    // Reads with no progress callback. On an error only the format, the error and its detail are
    // returned, with nothing classified.
    const QList<PreguntaLeida> leidas = LeerMoodle(formato, datos, &error, &detalle);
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
    // Fields 2 to 4, trimmed, with blank ones skipped, so 0 to 3 texts.
    for (int i = 2; i <= 4; ++i) {
        const QString t = r.Campo(i).trimmed();
        if (!t.isEmpty())
            f.append(t);
    }
    return f;
}

bool Exportable(const RegPregunta &r)
{
    // A question needs its text, its right answer and at least one wrong answer to be written in
    // any format.
    return !r.Pregunta.trimmed().isEmpty() && !r.Verdadera.trimmed().isEmpty() && !FalsasDe(r).isEmpty();
}

QString EscaparGift(const QString &s)
{
    QString r;
    r.reserve(s.size() + 8);
    for (const QChar c : s) {
        // Escapes the same seven characters QuitarEscapes removes, so a GIFT reading gets the text
        // back; "a=b" is written with a backslash before '='.
        if (QStringView(u"\\~=#{}:").contains(c))
            r.append(QLatin1Char('\\'));
        r.append(c);
    }
    return r;
}

QString HtmlGift(const QString &s)
{
    // The text becomes HTML before escaping, so any '#', '{' or '=' the HTML holds is escaped too
    // and not read as GIFT syntax.
    return EscaparGift(TextoAHtml(s.trimmed()));
}

// An answer that begins with '%' would be read as a weight ("~%50%..."), and one that begins
// with '[' as a format mark ("[plain]..."): the sign goes as its HTML entity (its "#"
// escaped), which the question's [html] format shows as it is.
QString InicioGift(QString r)
{
    // Applied to text that is already escaped, which is why the '#' inside the entity is written
    // escaped by hand; "%50 off" becomes "&\#37;50 off".
    if (r.startsWith(QLatin1Char('%')))
        r.replace(0, 1, QStringLiteral("&\\#37;"));
    else if (r.startsWith(QLatin1Char('[')))
        r.replace(0, 1, QStringLiteral("&\\#91;"));
    return r;
}

QString RespuestaGift(const QString &s)
{
    return InicioGift(HtmlGift(s));
}

}  // namespace

QByteArray EscribirGift(const QString &nombreTest, const QList<RegPregunta> &preguntas, QList<int> *omitidas)
{
    QString s;
    // The category line makes the platform file the questions under the Test's name.
    s += QStringLiteral("$CATEGORY: ") + nombreTest + QStringLiteral("\n\n");
    // Titles use the 1-based position in the list, skipped questions counted, so "Historia 3"
    // stays question 3 even when an earlier one was left out.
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
        // The right answer comes first after '=', and each wrong one follows after '~' on its own
        // tab-indented line.
        s += QStringLiteral("\t=") + RespuestaGift(r.Verdadera) + QLatin1Char('\n');
        for (const QString &f : FalsasDe(r))
            s += QStringLiteral("\t~") + RespuestaGift(f) + QLatin1Char('\n');
        // The explanation is written only when not blank, as "####" feedback, and through
        // InicioGift because a leading '[' would be read as a format mark there too.
        if (!r.Explicacion.trimmed().isEmpty())
            s += QStringLiteral("\t####") + InicioGift(HtmlGift(r.Explicacion)) + QLatin1Char('\n');
        s += QStringLiteral("}\n\n");
    }
    return s.toUtf8();
}

QByteArray EscribirAiken(const QList<RegPregunta> &preguntas, QList<int> *omitidas,
                         QList<int> *soloOtrosFormatos)
{
    // Aiken gives each part a single line, so line breaks become spaces.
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
        // The platform takes "D. Quijote..." for an option and "ANSWER: A..." for the answer,
        // and passes over a line of one character: such a question would be lost there.
        const QString enunciado = enUnaLinea(r.Pregunta);
        // Such a question is reported in soloOtrosFormatos, not omitidas, since GIFT and XML can
        // still carry it.
        if (enunciado.size() < 2 || EsLineaOpcion(enunciado) || EsLineaRespuesta(enunciado)) {
            if (soloOtrosFormatos)
                soloOtrosFormatos->append(k + 1);
            continue;
        }
        QStringList opciones = FalsasDe(r);
        // The right answer moves from place to place, so the file gives no letter away.
        const int sitio = k % int(opciones.size() + 1);
        opciones.insert(sitio, r.Verdadera);
        s += enunciado + QLatin1Char('\n');
        // Letters run from A, one line per option.
        for (int i = 0; i < opciones.size(); ++i)
            s += QChar(u'A' + i) + QStringLiteral(". ") + enUnaLinea(opciones.at(i)) + QLatin1Char('\n');
        s += QStringLiteral("ANSWER: ") + QChar(u'A' + sitio) + QStringLiteral("\n\n");
    }
    return s.toUtf8();
}

QByteArray EscribirMoodleXml(const QString &nombreTest, const QList<RegPregunta> &preguntas, QList<int> *omitidas)
{
    QByteArray datos;
    // The writer puts out UTF-8 and declares it, so LeerMoodleXml takes the bytes as they are.
    QXmlStreamWriter x(&datos);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("quiz"));
    // Writes an element with its <text> child, as HTML from TextoAHtml of the trimmed value when
    // html is set, and as plain text otherwise.
    auto texto = [&x](const QString &elemento, const QString &valor, bool html) {
        x.writeStartElement(elemento);
        if (html)
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        x.writeTextElement(QStringLiteral("text"), html ? TextoAHtml(valor.trimmed()) : valor);
        x.writeEndElement();
    };
    // A category question comes first, with the path "$course$/top/" and the Test name, as GIFT's
    // $CATEGORY line does; LeerMoodleXml skips it when reading the file back.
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
        // Written even when the explanation is empty.
        texto(QStringLiteral("generalfeedback"), r.Explicacion, true);
        // Fixed settings: grade 1, penalty a third, a single answer, shuffled answers and lettered
        // numbering.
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
        // The right answer is written first with fraction 100 and the wrong ones with 0, each with
        // an empty HTML feedback.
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
                          QList<int> *omitidas, QList<int> *soloOtrosFormatos)
{
    // Only the Aiken writer fills soloOtrosFormatos.
    switch (formato) {
    case FormatoMoodle::Gift: return EscribirGift(nombreTest, preguntas, omitidas);
    case FormatoMoodle::Aiken: return EscribirAiken(preguntas, omitidas, soloOtrosFormatos);
    case FormatoMoodle::Xml: return EscribirMoodleXml(nombreTest, preguntas, omitidas);
    }
    return {};
}

QString ExtensionMoodle(FormatoMoodle formato)
{
    switch (formato) {
    case FormatoMoodle::Gift: return QStringLiteral("gift");
    // Aiken files go out as ".txt", which DetectarFormato does not decide by name, so their answer
    // lines decide.
    case FormatoMoodle::Aiken: return QStringLiteral("txt");
    case FormatoMoodle::Xml: return QStringLiteral("xml");
    }
    return {};
}
