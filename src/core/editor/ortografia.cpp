/*
 * Splits text into words, keeps the user's own word list in a Windows-1252 file, finds a Spanish
 * Hunspell dictionary on the system and walks a question's fields word by word for a spell check.
 * SiguientePalabra is the single rule for what counts as a word, and both PalabrasDe and
 * RevisionOrtografica rely on it. DiccionarioEspanol loads Hunspell and the ListaPersonal on its
 * first use, and turns words into and out of the dictionary's code page. RevisionOrtografica keeps
 * its own copy of the six texts, the field being checked, the search position and the word last
 * returned. Ignorar, Agregar and Sustituir act only on the word from the latest Siguiente.
 */
#include "ortografia.h"

#include "errores.h"
#include "guardado.h"
#include "regpregunta.h"
#include "rutas.h"
#include "win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <hunspell.hxx>

namespace {

// Marks count as letters so that a combining accent stays inside its word.
bool EsLetra(QChar c)
{
    // The ordinal signs of "1ª" and "nº" are letters to Unicode, not to a speller.
    if (c == QChar(0xAA) || c == QChar(0xBA))
        return false;
    return c.isLetter() || c.isMark();
}

} // namespace

std::optional<PalabraEnTexto> SiguientePalabra(QStringView texto, qsizetype desde)
{
    // A negative start is treated as 0.
    qsizetype i = qMax<qsizetype>(desde, 0);
    const qsizetype n = texto.size();
    while (i < n) {
        // Characters that can start no word are skipped one at a time.
        if (!EsLetra(texto[i]) && !texto[i].isNumber()) {
            ++i;
            continue;
        }
        const qsizetype inicio = i;
        bool cifras = false;
        // A run of letters and digits is taken whole; a run holding any digit, or a single letter,
        // is dropped. For "x2y3 es", "x2y3" is dropped and {5, 2} is returned for "es".
        while (i < n && (EsLetra(texto[i]) || texto[i].isNumber())) {
            cifras = cifras || texto[i].isNumber();
            ++i;
        }
        if (!cifras && i - inicio >= 2)
            return PalabraEnTexto{inicio, i - inicio};
    }
    // Reached when the rest of the text holds no word of two or more letters.
    return std::nullopt;
}

QList<PalabraEnTexto> PalabrasDe(QStringView texto)
{
    QList<PalabraEnTexto> r;
    qsizetype desde = 0;
    // Each search starts just after the previous word, so the words never overlap and come in
    // order.
    while (const auto p = SiguientePalabra(texto, desde)) {
        r.append(*p);
        desde = p->inicio + p->longitud;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------

ListaPersonal::ListaPersonal(const QString &carpetaDatos) : carpeta_(carpetaDatos)
{
    // A missing file means an empty list, and errorLectura_ stays 0.
    if (!ExisteEnCarpeta(carpeta_, NombreArchivo()))
        return;
    QFile f(RutaEnCarpeta(carpeta_, NombreArchivo()));
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        // The error is kept so that Agregar never rewrites a file it could not read.
        errorLectura_ = NumeroErrorDesdeArchivo(f, errno);
        return;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        errorLectura_ = NumeroErrorDesdeArchivo(f, errno);
        return;
    }
    // Lines ended any way; blanks around a word, empty lines and repeats are not words.
    const QString texto = DecodificarWin1252(bytes);
    for (const QString &linea :
         texto.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString palabra = linea.trimmed();
        // conocidas_ gives a quick lookup for repeats, while palabras_ keeps the file's order for
        // rewriting it.
        if (!palabra.isEmpty() && !conocidas_.contains(palabra)) {
            conocidas_.insert(palabra);
            palabras_.append(palabra);
        }
    }
}

int ListaPersonal::Agregar(const QString &palabra)
{
    // The file could not hold what Windows-1252 lacks; the boxes never hold it either.
    if (palabra.isEmpty() || conocidas_.contains(palabra) || PrimerNoWin1252(palabra) >= 0)
        return ErrorArchivo::Ninguno;
    // The word is known in memory even when the file cannot be written.
    conocidas_.insert(palabra);
    palabras_.append(palabra);
    // With a failed read, writing would replace the unread file with only the words known so far,
    // so the read error is returned instead.
    if (errorLectura_ != 0)
        return errorLectura_;
    // The whole list is written again, one word per line.
    QString texto;
    for (const QString &p : std::as_const(palabras_))
        texto += p + QLatin1Char('\n');
    return GuardarArchivo(RutaEnCarpeta(carpeta_, NombreArchivo()), CodificarLineasWin1252(texto));
}

// ---------------------------------------------------------------------------------------------

QStringList CarpetasDiccionarios()
{
    // Searched in this order.
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}

namespace {

bool ParCompleto(const QString &base)
{
    // Hunspell needs both files, so a base with only one of them is passed over.
    return QFileInfo(base + QStringLiteral(".aff")).isReadable() &&
           QFileInfo(base + QStringLiteral(".dic")).isReadable();
}

// The code page named by the .aff's SET line; Hunspell takes ISO8859-1 when there is none.
QString CodigoDeAfijos(const QString &aff)
{
    QFile f(aff);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Only the first 200 lines are read; past them the default is assumed, as if there were no SET
    // line. A file that cannot be opened gives an empty code, which CodigoConocido rejects.
    for (int i = 0; i < 200 && !f.atEnd(); ++i) {
        const QByteArray linea = f.readLine().trimmed();
        if (linea.startsWith("SET ") || linea.startsWith("SET\t"))
            return QString::fromLatin1(linea.mid(4).trimmed()).toUpper();
    }
    return QStringLiteral("ISO8859-1");
}

bool CodigoConocido(const QString &codigo)
{
    // These three are the only codes that Codificar and Decodificar can handle.
    return codigo == QLatin1String("UTF-8") || codigo == QLatin1String("ISO8859-1") ||
           codigo == QLatin1String("ISO8859-15");
}

// The eight places where ISO 8859-15 differs from Latin-1.
constexpr std::array<std::pair<uchar, char16_t>, 8> kLatin9{{{0xA4, 0x20AC},
                                                             {0xA6, 0x0160},
                                                             {0xA8, 0x0161},
                                                             {0xB4, 0x017D},
                                                             {0xB8, 0x017E},
                                                             {0xBC, 0x0152},
                                                             {0xBD, 0x0153},
                                                             {0xBE, 0x0178}}};

} // namespace

QString BuscarDiccionarioEspanol(const QStringList &carpetas)
{
    // es_ES is tried in every folder before any other variant, which are then tried in name order.
    for (const QString &c : carpetas) {
        const QString base = QDir(c).filePath(QStringLiteral("es_ES"));
        if (ParCompleto(base) && CodigoConocido(CodigoDeAfijos(base + QStringLiteral(".aff"))))
            return base;
    }
    for (const QString &c : carpetas) {
        const QStringList afijos = QDir(c).entryList({QStringLiteral("es_*.aff"), QStringLiteral("es.aff")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &a : afijos) {
            // chopped(4) removes ".aff" and leaves the base name.
            const QString base = QDir(c).filePath(a.chopped(4));
            if (ParCompleto(base) && CodigoConocido(CodigoDeAfijos(base + QStringLiteral(".aff"))))
                return base;
        }
    }
    return QString();
}

DiccionarioEspanol::DiccionarioEspanol(const QString &carpetaDatos, const QStringList &carpetas)
    : carpetaDatos_(carpetaDatos), carpetas_(carpetas)
{
}

DiccionarioEspanol::~DiccionarioEspanol() = default;

bool DiccionarioEspanol::Disponible()
{
    // Loading happens only once. A dictionary that was not found is looked for again on each call.
    if (hunspell_)
        return true;
    const QString base = BuscarDiccionarioEspanol(carpetas_);
    if (base.isEmpty())
        return false;
    const QString codigo = CodigoDeAfijos(base + QStringLiteral(".aff"));
    // Since CodigoConocido admits only three codes, anything other than UTF-8 and ISO8859-15 here
    // is ISO8859-1.
    codigo_ = codigo == QLatin1String("UTF-8")        ? Codigo::Utf8
              : codigo == QLatin1String("ISO8859-15") ? Codigo::Latin9
                                                      : Codigo::Latin1;
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                           QFile::encodeName(base + QStringLiteral(".dic")).constData());
    archivo_ = base;
    personal_ = std::make_unique<ListaPersonal>(carpetaDatos_);
    // Personal words that the code page can hold go into Hunspell; the rest are kept in anadidas_,
    // where Conoce matches them exactly.
    for (const QString &p : personal_->Palabras()) {
        if (const auto b = Codificar(p))
            hunspell_->add(b->toStdString());
        else
            anadidas_.insert(p);
    }
    return true;
}

std::optional<QByteArray> DiccionarioEspanol::Codificar(const QString &palabra) const
{
    // UTF-8 can hold any word.
    if (codigo_ == Codigo::Utf8)
        return palabra.toUtf8();
    QByteArray b;
    b.reserve(palabra.size());
    for (const QChar c : palabra) {
        // In Latin-9 the eight characters of kLatin9 take their own bytes (U+20AC becomes 0xA4).
        // The Latin-1 characters at those eight bytes have no place there, so the word cannot be
        // encoded.
        if (codigo_ == Codigo::Latin9) {
            const auto propio = std::find_if(kLatin9.begin(), kLatin9.end(),
                                             [c](const auto &p) { return p.second == c.unicode(); });
            if (propio != kLatin9.end()) {
                b.append(char(propio->first));
                continue;
            }
            if (std::any_of(kLatin9.begin(), kLatin9.end(),
                            [c](const auto &p) { return p.first == c.unicode(); }))
                return std::nullopt;
        }
        // A code point above 0xFF fits in no single byte, so the word cannot be given to the
        // dictionary.
        if (c.unicode() > 0xFF)
            return std::nullopt;
        b.append(char(c.unicode()));
    }
    return b;
}

QString DiccionarioEspanol::Decodificar(const std::string &bytes) const
{
    if (codigo_ == Codigo::Utf8)
        return QString::fromStdString(bytes);
    // Latin-1 maps each byte to the same code point; Latin-9 then swaps in its eight characters.
    QString s = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    if (codigo_ == Codigo::Latin9) {
        for (QChar &c : s) {
            for (const auto &p : kLatin9) {
                if (c.unicode() == p.first)
                    c = QChar(p.second);
            }
        }
    }
    return s;
}

bool DiccionarioEspanol::Conoce(const QString &palabra)
{
    // With no dictionary every word is unknown, so a check flags each one.
    if (!Disponible())
        return false;
    if (anadidas_.contains(palabra))
        return true;
    const auto b = Codificar(palabra);
    // A word the code page cannot hold is unknown, unless it is in anadidas_.
    return b && hunspell_->spell(b->toStdString());
}

int DiccionarioEspanol::Agregar(const QString &palabra)
{
    // With no dictionary nothing is added and no error is given.
    if (!Disponible())
        return ErrorArchivo::Ninguno;
    if (const auto b = Codificar(palabra))
        hunspell_->add(b->toStdString());
    else
        anadidas_.insert(palabra);
    // The word is already known in memory; only the personal list's write can fail.
    return personal_->Agregar(palabra);
}

QStringList DiccionarioEspanol::Sugerencias(const QString &palabra)
{
    QStringList r;
    // An empty list when there is no dictionary or the word does not fit its code page.
    const auto b = Disponible() ? Codificar(palabra) : std::nullopt;
    if (!b)
        return r;
    for (const std::string &s : hunspell_->suggest(b->toStdString())) {
        const QString q = Decodificar(s);
        // Only what the boxes can hold.
        if (!q.isEmpty() && PrimerNoWin1252(q) < 0 && !q.contains(QLatin1Char('"')))
            r.append(q);
    }
    return r;
}

QString SugerenciaRapida(Diccionario &dic, const QString &palabra, int maximo)
{
    // A long word gets no quick suggestion and costs no Hunspell call. Only the first suggestion
    // is used, and only when it is no longer than maximo.
    if (palabra.size() > LetrasSugerenciaRapida)
        return QString();
    const QStringList s = dic.Sugerencias(palabra);
    if (s.isEmpty() || s.first().size() > maximo)
        return QString();
    return s.first();
}

// ---------------------------------------------------------------------------------------------

RevisionOrtografica::RevisionOrtografica(Diccionario &dic, const std::array<QString, NumCampos> &textos,
                                         int primerCampo)
    : dic_(dic), textos_(textos), primerCampo_(qBound(0, primerCampo, NumCampos - 1))
{
}

// Fields are taken from primerCampo_ on, wrapping round: with primerCampo_ 4 and six fields the
// order is 4, 5, 0, 1, 2, 3. desde_ keeps the position, so the next call resumes after the word
// returned.
std::optional<PalabraDudosa> RevisionOrtografica::Siguiente()
{
    // A word returned earlier and not acted on can no longer be ignored, added or replaced.
    actual_.reset();
    while (!terminada_ && paso_ < NumCampos) {
        const int campo = (primerCampo_ + paso_) % NumCampos;
        const QString &texto = textos_[size_t(campo)];
        while (const auto p = SiguientePalabra(texto, desde_)) {
            desde_ = p->inicio + p->longitud;
            const QString palabra = texto.mid(p->inicio, p->longitud);
            // Ignored words are skipped without asking the dictionary.
            if (ignoradas_.contains(palabra) || dic_.Conoce(palabra))
                continue;
            actual_ = PalabraDudosa{campo, p->inicio, p->longitud, palabra};
            return actual_;
        }
        // The field is done; the next one is searched from its start.
        ++paso_;
        desde_ = 0;
    }
    return std::nullopt;
}

void RevisionOrtografica::Ignorar()
{
    // Ignored only for this check, since ignoradas_ belongs to this object.
    if (actual_)
        ignoradas_.insert(actual_->palabra);
    actual_.reset();
}

int RevisionOrtografica::Agregar()
{
    if (!actual_)
        return ErrorArchivo::Ninguno;
    const QString palabra = actual_->palabra;
    actual_.reset();
    const int error = dic_.Agregar(palabra);
    // Known for this check even when the personal list could not take it.
    ignoradas_.insert(palabra);
    return error;
}

bool RevisionOrtografica::Sustituir(const QString &nuevo)
{
    if (!actual_)
        return false;
    // Only this object's copy of the texts changes.
    QString &texto = textos_[size_t(actual_->campo)];
    const QString cambiado = QString(texto).replace(actual_->inicio, actual_->longitud, nuevo);
    const qsizetype largo = LongitudEnDisco(cambiado);
    // A field loaded longer than its limit may still be shortened.
    if (largo > RegPregunta::LongCampo && largo > LongitudEnDisco(texto)) {
        actual_.reset();
        return false;
    }
    texto = cambiado;
    // The search resumes after the replacement, so the new text is not checked again.
    desde_ = actual_->inicio + nuevo.size();
    actual_.reset();
    return true;
}
