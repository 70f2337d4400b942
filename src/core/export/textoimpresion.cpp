/*
 * Builds print jobs and word-processor documents from questions. Componer, a template over EnTexto
 * and EnBytes, lays out one job: leading empty lines, the title, then numbered questions; except
 * for Correctas, it also lays out four answers per question in a drawn order and an answer sheet
 * giving the true letter of each. ConstruirTrabajo feeds it decoded RegPregunta strings, and
 * DocumentoDeRegistros feeds it raw record bytes cut field by field. DocumentoDeTrabajo and
 * DocumentoCorrectas turn text into document bytes with the Windows-1252 helpers.
 */
#include "textoimpresion.h"

#include "aleatorio.h"
#include "catalogo.h"
#include "win1252.h"

#include <QLocale>

#include <algorithm>

namespace {

const QChar kSalto = QLatin1Char('\n');

QString Salto2()
{
    return QStringLiteral("\n\n");
}

// The text without its filling blanks, without a copy.
QStringView SinRelleno(const QString &s)
{
    qsizetype fin = s.size();
    while (fin > 0 && s.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return QStringView(s).left(fin);
}

// k in 1..3 puts the true answer at that position, shifting the false ones after it; any other k
// puts it last.
std::array<QStringView, 4> Disposicion(const RegPregunta &reg, int k)
{
    const QStringView v = SinRelleno(reg.Verdadera);
    const QStringView f1 = SinRelleno(reg.Falsa1);
    const QStringView f2 = SinRelleno(reg.Falsa2);
    const QStringView f3 = SinRelleno(reg.Falsa3);
    switch (k) {
    case 1:
        return {v, f1, f2, f3};
    case 2:
        return {f1, v, f2, f3};
    case 3:
        return {f1, f2, v, f3};
    default:
        return {f1, f2, f3, v};
    }
}

// Example: a draw of 0.6 gives int(2.4) + 1 = 3, so the true answer is third (C); the clamp keeps
// the result in 1..4 whatever the draw.
int Dibujar(FuenteAleatoria &azar)
{
    return std::clamp(static_cast<int>(4.0 * azar.Siguiente()) + 1, 1, 4);
}

QByteArray ComoDocumento(const QString &texto)
{
    return CodificarLineasWin1252(texto);
}

}  // namespace

std::array<QString, 4> DisponerParaImprimir(const RegPregunta &reg, int k)
{
    const auto d = Disposicion(reg, k);
    return {d[0].toString(), d[1].toString(), d[2].toString(), d[3].toString()};
}

// Numbers the questions from 1 in list order.
QList<PreguntaImpresa> Numeradas(const QList<RegPregunta> &preguntas)
{
    QList<PreguntaImpresa> l;
    l.reserve(preguntas.size());
    for (qsizetype i = 0; i < preguntas.size(); ++i)
        l.append({int(i + 1), preguntas.at(i)});
    return l;
}

namespace {

// The layout of a job, written once for both forms it takes: text for the printer (fields as
// decoded strings, '\n' between lines) and the bytes of a document (fields straight from the
// Test's Windows-1252 records, CR LF between lines), so the two can never differ.
struct EnTexto {
    using Cadena = QString;
    using Vista = QStringView;
    static void Literal(QString &t, const char *s) { t += QLatin1String(s); }
    static void Numero(QString &t, int n) { t += QString::number(n); }
    static void Salto(QString &t) { t += QLatin1Char('\n'); }
};

struct EnBytes {
    using Cadena = QByteArray;
    using Vista = QByteArrayView;
    static void Literal(QByteArray &t, const char *s) { t += s; }
    static void Numero(QByteArray &t, int n) { t += QByteArray::number(n); }
    static void Salto(QByteArray &t) { t += "\r\n"; }
};

template <class F>
struct Campos {
    int numero = 0;
    typename F::Vista pregunta, verdadera, falsa1, falsa2, falsa3;
};

template <class F>
std::array<typename F::Vista, 4> Bajo(const Campos<F> &c, int k)
{
    switch (k) {
    case 1:
        return {c.verdadera, c.falsa1, c.falsa2, c.falsa3};
    case 2:
        return {c.falsa1, c.verdadera, c.falsa2, c.falsa3};
    case 3:
        return {c.falsa1, c.falsa2, c.verdadera, c.falsa3};
    default:
        return {c.falsa1, c.falsa2, c.falsa3, c.verdadera};
    }
}

template <class F>
void Componer(Trabajo trabajo, typename F::Vista titulo, typename F::Vista cabeceraHoja,
              const std::vector<Campos<F>> &preguntas, FuenteAleatoria &azar, typename F::Cadena &t,
              typename F::Cadena &hoja)
{
    // One allocation for the whole text: a Test of 250 full questions gives well over a megabyte.
    qsizetype tamano = titulo.size() + 8;
    // The estimate is the title, 8 for the leading breaks, then 64 per question for breaks, number
    // and letters plus its five fields.
    for (const Campos<F> &p : preguntas)
        tamano += 64 + p.pregunta.size() + p.verdadera.size() + p.falsa1.size() + p.falsa2.size() + p.falsa3.size();
    t.reserve(tamano);
    // Correctas starts directly with the title, Elegidas with one line break, and Examen and
    // TestEntero with two.
    switch (trabajo) {
    case Trabajo::Correctas:
        break;
    case Trabajo::Elegidas:
        F::Salto(t);
        break;
    case Trabajo::Examen:
    case Trabajo::TestEntero:
        F::Salto(t);
        F::Salto(t);
        break;
    }
    t += titulo;
    // Correctas prints each question with only its true answer, draws nothing and leaves the sheet
    // empty.
    if (trabajo == Trabajo::Correctas) {
        for (const Campos<F> &p : preguntas) {
            F::Salto(t);
            F::Salto(t);
            F::Literal(t, " ");
            F::Numero(t, p.numero);
            F::Literal(t, "-. ");
            t += p.pregunta;
            F::Salto(t);
            F::Salto(t);
            t += p.verdadera;
        }
        return;
    }

    // Sembrar is called once per job, before the first draw.
    azar.Sembrar();
    static const char *const letras[] = {"A", "B", "C", "D"};
    typename F::Cadena lista;
    for (const Campos<F> &p : preguntas) {
        const int k = Dibujar(azar);
        F::Salto(t);
        F::Salto(t);
        // Only Elegidas omits the blank before the question number.
        if (trabajo != Trabajo::Elegidas)
            F::Literal(t, " ");
        F::Numero(t, p.numero);
        F::Literal(t, "-. ");
        t += p.pregunta;
        const auto respuestas = Bajo(p, k);
        for (size_t i = 0; i < 4; ++i) {
            F::Salto(t);
            F::Salto(t);
            F::Literal(t, letras[i]);
            F::Literal(t, ") ");
            t += respuestas[i];
        }
        F::Salto(t);
        // The sheet gets one entry per question: questions 1 and 2 with draws 3 and 1 give "1 C ,
        // 2 A , ".
        F::Numero(lista, p.numero);
        F::Literal(lista, " ");
        F::Literal(lista, letras[k - 1]);
        F::Literal(lista, " , ");
    }
    hoja += cabeceraHoja;
    F::Salto(hoja);
    hoja += titulo;
    F::Salto(hoja);
    F::Salto(hoja);
    hoja += lista;
}

// A field of a record without its filling blanks; line breaks are CR LF already.
QByteArrayView CampoSinRelleno(QByteArrayView registro, int campo)
{
    // Field 0 is the question, 1 the true answer and 2..4 the false ones, as the Campos
    // initialisers below use them.
    QByteArrayView c = registro.sliced(qsizetype(campo) * RegPregunta::LongCampo, RegPregunta::LongCampo);
    qsizetype fin = c.size();
    while (fin > 0 && c[fin - 1] == ' ')
        --fin;
    return c.first(fin);
}

}  // namespace

TextoTrabajo ConstruirTrabajo(Trabajo trabajo, const QString &titulo, const QList<PreguntaImpresa> &preguntas,
                              FuenteAleatoria &azar)
{
    std::vector<Campos<EnTexto>> campos;
    campos.reserve(size_t(preguntas.size()));
    for (const PreguntaImpresa &p : preguntas)
        campos.push_back({p.numero, SinRelleno(p.reg.Pregunta), SinRelleno(p.reg.Verdadera), SinRelleno(p.reg.Falsa1),
                          SinRelleno(p.reg.Falsa2), SinRelleno(p.reg.Falsa3)});
    TextoTrabajo r;
    const QString cabecera = CargarTexto(150);
    Componer<EnTexto>(trabajo, titulo, cabecera, campos, azar, r.texto, r.hoja);
    return r;
}

QByteArray DocumentoDeRegistros(Trabajo trabajo, const QString &titulo, const QList<RegistroImpreso> &registros,
                                FuenteAleatoria &azar)
{
    std::vector<Campos<EnBytes>> campos;
    campos.reserve(size_t(registros.size()));
    // A short record (a damaged file) reads as blank-padded, as records always do; the padded
    // copies live here, beside the views into them.
    std::vector<QByteArray> rellenos;
    // Reserved for every record; the views in campos point into these copies, so they must live
    // until Componer returns.
    rellenos.reserve(size_t(registros.size()));
    for (const RegistroImpreso &r : registros) {
        QByteArrayView reg = r.registro;
        if (reg.size() < RegPregunta::LongRegistro) {
            rellenos.push_back(reg.toByteArray() + QByteArray(RegPregunta::LongRegistro - reg.size(), ' '));
            reg = rellenos.back();
        }
        campos.push_back({r.numero, CampoSinRelleno(reg, 0), CampoSinRelleno(reg, 1), CampoSinRelleno(reg, 2),
                          CampoSinRelleno(reg, 3), CampoSinRelleno(reg, 4)});
    }
    QByteArray texto, hoja;
    const QByteArray tituloBytes = CodificarWin1252(titulo);
    // The sheet heading is catalogue text 150, the same one ConstruirTrabajo uses, so both forms
    // agree.
    const QByteArray cabecera = CodificarWin1252(CargarTexto(150));
    Componer<EnBytes>(trabajo, tituloBytes, cabecera, campos, azar, texto, hoja);
    // The job's text begins with its own empty lines, as on paper; a blank line, then the sheet.
    texto += "\r\n\r\n";
    texto += hoja;
    texto += "\r\n";
    return texto;
}

QString FechaLarga(const QDate &d)
{
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(d, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}

QByteArray DocumentoCorrectas(const QString &test, const QList<RegPregunta> &preguntas, const QDate &hoy)
{
    // The long date, the Test name and a line holding one blank; each question then adds
    // blank-space lines around its numbered text and its true answer.
    QString t = FechaLarga(hoy) + kSalto + test + kSalto + QLatin1Char(' ') + kSalto;
    for (qsizetype i = 0; i < preguntas.size(); ++i) {
        const RegPregunta &p = preguntas.at(i);
        t += QLatin1Char(' ') + kSalto;
        t += QString::number(i + 1) + QStringLiteral("-. ") + RecortarDerecha(p.Pregunta) + kSalto;
        t += QLatin1Char(' ') + kSalto;
        t += QStringLiteral("-. ") + RecortarDerecha(p.Verdadera) + kSalto;
        t += QLatin1Char(' ') + kSalto;
    }
    return ComoDocumento(t);
}

QByteArray DocumentoDeTrabajo(const TextoTrabajo &t)
{
    // The job's text begins with its own empty lines, as on paper.
    QByteArray d = ComoDocumento(t.texto);
    d += ComoDocumento(Salto2() + t.hoja + kSalto);
    return d;
}

// Drops the last four characters and adds ".doc", so "Tema1.dat" gives "Tema1.doc"; a name of four
// or fewer characters gives just ".doc".
QString NombreDocumento(const QString &test)
{
    return test.left(std::max<qsizetype>(0, test.size() - 4)) + QStringLiteral(".doc");
}
