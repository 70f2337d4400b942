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

QList<PreguntaImpresa> Numeradas(const QList<RegPregunta> &preguntas)
{
    QList<PreguntaImpresa> l;
    l.reserve(preguntas.size());
    for (qsizetype i = 0; i < preguntas.size(); ++i)
        l.append({int(i + 1), preguntas.at(i)});
    return l;
}

TextoTrabajo ConstruirTrabajo(Trabajo trabajo, const QString &titulo, const QList<PreguntaImpresa> &preguntas,
                              FuenteAleatoria &azar)
{
    TextoTrabajo r;
    QString &t = r.texto;
    // One allocation for the whole text: a Test of 250 full questions gives well over a megabyte.
    qsizetype tamano = titulo.size() + 8;
    for (const PreguntaImpresa &p : preguntas)
        tamano += 48 + p.reg.Pregunta.size() + p.reg.Verdadera.size() + p.reg.Falsa1.size() + p.reg.Falsa2.size() +
                  p.reg.Falsa3.size();
    t.reserve(tamano);
    switch (trabajo) {
    case Trabajo::Correctas:
        t = titulo;
        break;
    case Trabajo::Elegidas:
        t = kSalto + titulo;
        break;
    case Trabajo::Examen:
    case Trabajo::TestEntero:
        t = Salto2() + titulo;
        break;
    }
    if (trabajo == Trabajo::Correctas) {
        for (const PreguntaImpresa &p : preguntas) {
            t += Salto2();
            t += QLatin1Char(' ');
            t += QString::number(p.numero);
            t += QStringLiteral("-. ");
            t += SinRelleno(p.reg.Pregunta);
            t += Salto2();
            t += SinRelleno(p.reg.Verdadera);
        }
        return r;
    }

    azar.Sembrar();
    static const char *const letras[] = {"A", "B", "C", "D"};
    QString lista;
    for (const PreguntaImpresa &p : preguntas) {
        const int k = Dibujar(azar);
        const QString numero = QString::number(p.numero);
        t += Salto2();
        if (trabajo != Trabajo::Elegidas)
            t += QLatin1Char(' ');
        t += numero;
        t += QStringLiteral("-. ");
        t += SinRelleno(p.reg.Pregunta);
        const auto respuestas = Disposicion(p.reg, k);
        for (size_t i = 0; i < 4; ++i) {
            t += Salto2();
            t += QLatin1String(letras[i]);
            t += QStringLiteral(") ");
            t += respuestas[i];
        }
        t += kSalto;
        lista += numero + QLatin1Char(' ') + QLatin1String(letras[k - 1]) + QStringLiteral(" , ");
    }
    r.hoja = CargarTexto(150) + kSalto + titulo + Salto2() + lista;
    return r;
}

QString FechaLarga(const QDate &d)
{
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(d, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}

QByteArray DocumentoCorrectas(const QString &test, const QList<RegPregunta> &preguntas, const QDate &hoy)
{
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

QString NombreDocumento(const QString &test)
{
    return test.left(std::max<qsizetype>(0, test.size() - 4)) + QStringLiteral(".doc");
}
