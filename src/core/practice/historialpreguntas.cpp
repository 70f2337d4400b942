/*
 * Keeps the per-question memory of a Test as CR LF text: a header with the entry count, then one
 * comma-separated line per asked question. LeerSinCortar finds and reads the file,
 * InterpretarHistorialPreguntas splits it and LeerEntrada checks each line, and any bad line
 * rejects the whole history. EscribirHistorialPreguntas writes the same format back, skipping
 * empty entries. One MomentosVistos serves a single read or write, so repeated moments are
 * converted once. The remaining functions update entries after answers, renumber or clear them,
 * and rank the weak or most-failed questions.
 */
#include "historialpreguntas.h"

#include "rutas.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The entry count follows this text directly; sizeof counts the terminating NUL, hence the − 1
// when slicing it off.
constexpr char kCabecera[] = "SABELOTIN-PST 1 ";
// 16 MiB: LeerBytes refuses a larger file before reading it.
constexpr qsizetype kMaxTamano = qsizetype(16) << 20; // far beyond any real Test
// A question number no Test file reaches (360 MB of records): the entries are held in a
// vector indexed by it, so a larger number is a damaged file, not a reason to allocate.
constexpr int kMaxPregunta = 100000;
// AnotarRespuesta stops the streak growing past this value.
constexpr int kMaxRacha = 999;

// "yyyy-MM-ddTHH:mm:ss", read and written by hand: a run of 250 answers reads and writes
// 500 of them, and the locale's date parser would take longer than the rest of the save.
QByteArray TextoMomento(const QDateTime &m)
{
    // An invalid moment is written as "-", which LeerMomentoNuevo reads back as an invalid
    // QDateTime.
    if (!m.isValid())
        return QByteArrayLiteral("-");
    const QDate d = m.date();
    const QTime t = m.time();
    char b[20];
    const int n = std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", d.year(), d.month(), d.day(),
                                t.hour(), t.minute(), t.second());
    // Any length other than 19, such as a five-digit year, is written as "-" instead.
    return n == 19 ? QByteArray(b, n) : QByteArrayLiteral("-");
}

std::optional<QDateTime> LeerMomentoNuevo(QByteArrayView t)
{
    // "-" is a valid field meaning "no moment", unlike std::nullopt, which means the field is
    // damaged.
    if (t == "-")
        return QDateTime();
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    int v[6];
    // Offset and digit count of year, month, day, hour, minute and second in
    // "yyyy-MM-ddTHH:mm:ss".
    const int desde[6] = {0, 5, 8, 11, 14, 17};
    const int largo[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        v[i] = 0;
        for (int k = desde[i]; k < desde[i] + largo[i]; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return std::nullopt;
            v[i] = v[i] * 10 + (t[k] - '0');
        }
    }
    // Digits out of range, such as month 13 or hour 24, fail here.
    const QDate d(v[0], v[1], v[2]);
    const QTime h(v[3], v[4], v[5]);
    if (!d.isValid() || !h.isValid())
        return std::nullopt;
    const QDateTime m(d, h);
    if (!m.isValid())
        return std::nullopt;
    return m;
}

// The answers of one run share its moment, and a local date and time costs a look at the
// time zone: a history of 250 questions holds only a few distinct moments, so each is
// converted once, read or written, and found again by its text or by its value.
class MomentosVistos {
public:
    // Only 19-byte texts can be real moments and are cached; "-" and malformed fields go straight
    // to the parser, and a failed parse is never remembered.
    std::optional<QDateTime> Leer(QByteArrayView t)
    {
        if (t.size() != 19)
            return LeerMomentoNuevo(t);
        for (const Visto &v : vistos_)
            if (v.usado && QByteArrayView(v.texto) == t)
                return v.momento;
        const auto m = LeerMomentoNuevo(t);
        if (m)
            Recordar(t.toByteArray(), *m);
        return m;
    }

    // The reverse lookup compares by value, so the cached text of an equal moment is returned.
    QByteArray Texto(const QDateTime &m)
    {
        if (!m.isValid())
            return QByteArrayLiteral("-");
        for (const Visto &v : vistos_)
            if (v.usado && v.momento == m)
                return v.texto;
        QByteArray t = TextoMomento(m);
        Recordar(t, m);
        return t;
    }

private:
    // Eight slots used as a ring: the ninth distinct moment overwrites the oldest one.
    void Recordar(const QByteArray &texto, const QDateTime &momento)
    {
        Visto &v = vistos_[siguiente_];
        siguiente_ = (siguiente_ + 1) % vistos_.size();
        v = {texto, momento, true};
    }

    struct Visto {
        QByteArray texto;
        QDateTime momento;
        bool usado = false;
    };
    std::array<Visto, 8> vistos_{};
    size_t siguiente_ = 0;
};

// Digits only, no sign, no blanks, within reach of an int.
std::optional<int> LeerCifra(QByteArrayView t)
{
    // At most 9 digits, so 999999999 is the largest value and n * 10 cannot overflow an int.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The letters must number min(asked, 5), e.g. 3 for a question asked 3 times and 5 for one asked
// 12 times. There can be no more 'F's than failures and no more 'A's than right answers.
bool UltimasValidas(QByteArrayView t, int preguntada, int fallada)
{
    if (t.size() != std::min(preguntada, UltimasRespuestas))
        return false;
    int fallos = 0;
    for (const char c : t) {
        if (c == 'F')
            ++fallos;
        else if (c != 'A')
            return false;
    }
    return fallos <= fallada && t.size() - fallos <= preguntada - fallada;
}

std::optional<HistoriaPregunta> LeerEntrada(QByteArrayView linea, int *numero, MomentosVistos &momentos)
{
    std::vector<QByteArrayView> c;
    qsizetype desde = 0;
    // Running i up to size() inclusive emits the last field; a trailing comma yields an empty
    // field, which the checks below reject.
    for (qsizetype i = 0; i <= linea.size(); ++i) {
        if (i == linea.size() || linea[i] == ',') {
            c.push_back(linea.sliced(desde, i - desde));
            desde = i + 1;
        }
    }
    // Number, times asked, times failed, last asked, last failed, streak, last answers.
    if (c.size() != 7)
        return std::nullopt;
    const auto n = LeerCifra(c[0]);
    const auto preguntada = LeerCifra(c[1]);
    const auto fallada = LeerCifra(c[2]);
    const auto ultimaVez = momentos.Leer(c[3]);
    const auto ultimoFallo = momentos.Leer(c[4]);
    const auto racha = LeerCifra(c[5]);
    // The last failure must be valid exactly when the question has failed at least once, and the
    // last-asked moment must always be valid.
    if (!n || *n < 1 || !preguntada || *preguntada < 1 || !fallada || *fallada > *preguntada ||
        !ultimaVez || !ultimaVez->isValid() || !ultimoFallo || ultimoFallo->isValid() != (*fallada > 0) ||
        !racha || *racha > *preguntada || !UltimasValidas(c[6], *preguntada, *fallada))
        return std::nullopt;
    HistoriaPregunta h;
    h.preguntada = *preguntada;
    h.fallada = *fallada;
    h.ultimaVez = *ultimaVez;
    h.ultimoFallo = *ultimoFallo;
    h.racha = *racha;
    h.ultimas = QString::fromLatin1(c[6]);
    // The streak and the last answers must tell the same story: as many right answers at
    // their end as the streak, as far as they reach, and no more right answers than there were.
    qsizetype aciertosAlFinal = 0;
    // Counts the trailing 'A's: "AFAAA" has 3, so the streak must be 3, while "AAAAA" accepts any
    // streak from 5 up to asked minus failed.
    while (aciertosAlFinal < h.ultimas.size() && h.ultimas.at(h.ultimas.size() - 1 - aciertosAlFinal) == QLatin1Char('A'))
        ++aciertosAlFinal;
    if (aciertosAlFinal != std::min<qsizetype>(h.racha, h.ultimas.size()) || h.racha > h.preguntada - h.fallada)
        return std::nullopt;
    *numero = *n;
    return h;
}

bool LeerBytes(const QString &ruta, QByteArray *datos)
{
    QFile f(ruta);
    // The size is checked on the open file, so an oversized one is never read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxTamano)
        return false;
    *datos = f.readAll();
    // Read errors show up through error() after readAll.
    return f.error() == QFileDevice::NoError;
}

// The stored history as it is, without cutting; std::nullopt when missing or damaged.
std::optional<HistorialPreguntas> LeerSinCortar(const QString &carpeta, const QString &test, QString *ruta)
{
    // Empty for a name of four characters or fewer.
    const QString nombre = NombreHistorialPreguntas(test);
    if (nombre.isEmpty())
        return std::nullopt;
    const QString real = ResolverNombre(carpeta, nombre);
    // The path is reported even when no file matches, built from the folder and the expected name.
    if (ruta)
        *ruta = real.isEmpty() ? RutaEnCarpeta(carpeta, nombre) : UnirRuta(carpeta) + real;
    if (real.isEmpty())
        return std::nullopt;
    QByteArray datos;
    if (!LeerBytes(UnirRuta(carpeta) + real, &datos))
        return std::nullopt;
    return InterpretarHistorialPreguntas(datos);
}

} // namespace

double HistoriaPregunta::TasaFallos() const
{
    return preguntada > 0 ? double(fallada) / preguntada : 0.0;
}

bool EsDebil(const HistoriaPregunta &h)
{
    // An entry never asked, or without recorded answers, is never weak.
    if (h.Vacia() || h.ultimas.isEmpty())
        return false;
    if (h.ultimas.endsWith(QLatin1Char('F')))
        return true;
    const qsizetype fallos = h.ultimas.count(QLatin1Char('F'));
    // More than a third: of 5 answers, 2 failures make it weak (6 > 5) and 1 does not; of 3
    // answers, 1 failure is not enough (3 > 3 is false).
    return fallos * 3 > h.ultimas.size();
}

void AnotarRespuesta(HistorialPreguntas &h, const RespuestaPregunta &r, const QDateTime &momento)
{
    // Negative questions are ignored; a number past the end grows the vector with empty entries.
    if (r.pregunta < 0)
        return;
    if (size_t(r.pregunta) >= h.size())
        h.resize(size_t(r.pregunta) + 1);
    HistoriaPregunta &e = h[size_t(r.pregunta)];
    ++e.preguntada;
    e.ultimaVez = momento;
    if (r.acierto) {
        e.racha = std::min(e.racha + 1, kMaxRacha);
    } else {
        ++e.fallada;
        e.ultimoFallo = momento;
        e.racha = 0;
    }
    e.ultimas.append(QLatin1Char(r.acierto ? 'A' : 'F'));
    // Only the last UltimasRespuestas letters are kept, dropped from the front (the oldest).
    if (e.ultimas.size() > UltimasRespuestas)
        e.ultimas.remove(0, e.ultimas.size() - UltimasRespuestas);
}

void AnotarRespuestas(HistorialPreguntas &h, const std::vector<RespuestaPregunta> &respuestas,
                      int numPreguntas, const QDateTime &momento)
{
    // Cutting first and skipping out-of-range answers keeps the vector from holding entries beyond
    // the Test's questions.
    RecortarHistorial(h, numPreguntas);
    for (const RespuestaPregunta &r : respuestas) {
        if (r.pregunta >= 0 && r.pregunta < numPreguntas)
            AnotarRespuesta(h, r, momento);
    }
}

void SuprimirEntrada(HistorialPreguntas &h, int pregunta)
{
    if (pregunta >= 0 && size_t(pregunta) < h.size())
        h.erase(h.begin() + pregunta);
}

void RecortarHistorial(HistorialPreguntas &h, int numPreguntas)
{
    // A negative count is treated as 0 and empties the history.
    if (h.size() > size_t(std::max(0, numPreguntas)))
        h.resize(size_t(std::max(0, numPreguntas)));
}

void OlvidarEntrada(HistorialPreguntas &h, int pregunta)
{
    if (pregunta >= 0 && size_t(pregunta) < h.size())
        h[size_t(pregunta)] = HistoriaPregunta();
}

std::vector<int> OrdenDebiles(const HistorialPreguntas &h)
{
    std::vector<int> orden;
    for (size_t i = 0; i < h.size(); ++i) {
        if (EsDebil(h[i]))
            orden.push_back(int(i));
    }
    // A stable sort over indices collected in ascending order makes the question number the last
    // key in any tie.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const HistoriaPregunta &x = h[size_t(a)];
        const HistoriaPregunta &y = h[size_t(b)];
        if (x.ultimoFallo != y.ultimoFallo) {
            // Never failed (weak by no rule, but kept safe) sorts last.
            if (!x.ultimoFallo.isValid() || !y.ultimoFallo.isValid())
                return x.ultimoFallo.isValid();
            // The more recent failure comes first.
            return x.ultimoFallo > y.ultimoFallo;
        }
        // Cross-multiplied: no rounding between 1/3 and 2/6.
        const long long px = (long long)x.fallada * y.preguntada;
        const long long py = (long long)y.fallada * x.preguntada;
        // Compares x.f/x.p > y.f/y.p as x.f·y.p > y.f·x.p; weak entries are never empty, so both
        // asked counts are positive. 1/3 against 2/6 gives 6 against 6, an exact tie.
        return px > py;
    });
    return orden;
}

int ContarDebiles(const HistorialPreguntas &h)
{
    return int(std::count_if(h.begin(), h.end(), EsDebil));
}

std::vector<int> OrdenPorFallos(const HistorialPreguntas &h)
{
    std::vector<int> orden;
    for (size_t i = 0; i < h.size(); ++i) {
        if (!h[i].Vacia())
            orden.push_back(int(i));
    }
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const HistoriaPregunta &x = h[size_t(a)];
        const HistoriaPregunta &y = h[size_t(b)];
        const long long px = (long long)x.fallada * y.preguntada;
        const long long py = (long long)y.fallada * x.preguntada;
        if (px != py)
            return px > py;
        // At equal rates, more failures come first: 2 of 4 before 1 of 2.
        return x.fallada > y.fallada;
    });
    return orden;
}

QByteArray EscribirHistorialPreguntas(const HistorialPreguntas &h)
{
    MomentosVistos momentos;
    // The header counts only the non-empty entries, the ones written below.
    const qsizetype entradas = std::count_if(h.begin(), h.end(), [](const HistoriaPregunta &e) { return !e.Vacia(); });
    QByteArray b;
    b.reserve(24 + entradas * 64);
    b += kCabecera;
    b += QByteArray::number(entradas);
    b += "\r\n";
    for (size_t i = 0; i < h.size(); ++i) {
        const HistoriaPregunta &e = h[i];
        if (e.Vacia())
            continue;
        // Numbers are written from 1, so entry i is line i + 1; the gaps left by empty entries
        // stay.
        b += QByteArray::number(qulonglong(i) + 1);
        b += ',';
        b += QByteArray::number(e.preguntada);
        b += ',';
        b += QByteArray::number(e.fallada);
        b += ',';
        b += momentos.Texto(e.ultimaVez);
        b += ',';
        b += momentos.Texto(e.ultimoFallo);
        b += ',';
        b += QByteArray::number(e.racha);
        b += ',';
        b += e.ultimas.toLatin1();
        b += "\r\n";
    }
    return b;
}

std::optional<HistorialPreguntas> InterpretarHistorialPreguntas(QByteArrayView datos)
{
    std::vector<QByteArrayView> lineas;
    qsizetype desde = 0;
    // Empty data yields no lines and is rejected just below.
    while (desde < datos.size()) {
        const qsizetype fin = datos.indexOf("\r\n", desde);
        // Every line, the last one too, ends in CR LF: a cut-off file is no history.
        if (fin < 0)
            return std::nullopt;
        lineas.push_back(datos.sliced(desde, fin - desde));
        desde = fin + 2;
    }
    if (lineas.empty() || !lineas.front().startsWith(kCabecera))
        return std::nullopt;
    const auto entradas = LeerCifra(lineas.front().sliced(qsizetype(sizeof(kCabecera) - 1)));
    // The header's count must equal the number of entry lines exactly.
    if (!entradas || size_t(*entradas) != lineas.size() - 1)
        return std::nullopt;
    HistorialPreguntas h;
    MomentosVistos momentos;
    // Starting at 0 forces the first number to be at least 1.
    int anterior = 0;
    for (size_t i = 1; i < lineas.size(); ++i) {
        int numero = 0;
        const auto e = LeerEntrada(lineas[i], &numero, momentos);
        // In increasing order, each question once.
        if (!e || numero <= anterior || numero > kMaxPregunta)
            return std::nullopt;
        anterior = numero;
        // Numbers strictly increase, so this only grows the vector, filling the gaps with empty
        // entries: numbers 2 and 5 give size 5 with indices 1 and 4 set.
        h.resize(size_t(numero));
        h.back() = *e;
    }
    return h;
}

QString NombreHistorialPreguntas(const QString &test)
{
    if (test.size() <= 4)
        return QString();
    // The last four characters are replaced, whatever they are.
    return test.left(test.size() - 4) + QStringLiteral(".pst");
}

HistorialPreguntas LeerHistorialPreguntas(const QString &carpeta, const QString &test, int numPreguntas, bool *existe)
{
    std::optional<HistorialPreguntas> h = LeerSinCortar(carpeta, test, nullptr);
    if (existe)
        *existe = h.has_value();
    if (!h)
        return {};
    // Cut after reading, so entries beyond the Test's current questions are dropped.
    RecortarHistorial(*h, numPreguntas);
    return std::move(*h);
}

std::optional<HistorialReescrito> ReescribirHistorial(const QString &carpeta, const QString &test,
                                                      const std::function<void(HistorialPreguntas &)> &cambio)
{
    QString ruta;
    std::optional<HistorialPreguntas> h = LeerSinCortar(carpeta, test, &ruta);
    if (!h)
        return std::nullopt;
    const QByteArray antes = EscribirHistorialPreguntas(*h);
    cambio(*h);
    QByteArray despues = EscribirHistorialPreguntas(*h);
    // Both sides come from the same writer, so equal bytes mean `cambio` changed nothing worth
    // writing.
    if (despues == antes)
        return std::nullopt;
    return HistorialReescrito{ruta, std::move(despues)};
}
