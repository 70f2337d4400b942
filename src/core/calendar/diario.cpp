#include "diario.h"

#include "errores.h"
#include "guardado.h"
#include "rutas.h"
#include "win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// One record: the marker at `inicio`, the date after it, the note from `nota` to `fin`.
struct Registro {
    qsizetype inicio;
    qsizetype nota;
    qsizetype fin;
};

qsizetype SiguienteMarca(const char *p, qsizetype desde, qsizetype n)
{
    if (desde >= n)
        return n;
    const void *m = std::memchr(p + desde, static_cast<unsigned char>(MarcaDiario), size_t(n - desde));
    return m ? static_cast<const char *>(m) - p : n;
}

// The record whose marker is at `inicio`: it ends at the next marker, and its note starts
// after its first CR LF (a record without one has none).
Registro RegistroEn(const QByteArray &d, qsizetype inicio)
{
    const char *p = d.constData();
    const qsizetype fin = SiguienteMarca(p, inicio + 1, d.size());
    qsizetype nota = fin;
    qsizetype k = inicio + 1;
    while (k + 1 < fin) {
        const void *cr = std::memchr(p + k, '\r', size_t(fin - 1 - k));
        if (!cr)
            break;
        k = static_cast<const char *>(cr) - p;
        if (p[k + 1] == '\n') {
            nota = k + 2;
            break;
        }
        ++k;
    }
    return Registro{inicio, nota, fin};
}

bool EsDigito(char c)
{
    return c >= '0' && c <= '9';
}

// Calls `f` with the place of each marker, in file order, until it returns false. memchr
// finds them at the speed of reading the diary.
template <class F>
void CadaMarca(const QByteArray &d, F f)
{
    const char *p = d.constData();
    const char *fin = p + d.size();
    for (const char *m = p; (m = static_cast<const char *>(std::memchr(m, static_cast<unsigned char>(MarcaDiario),
                                                                        size_t(fin - m))));
         ++m) {
        if (!f(qsizetype(m - p)))
            return;
    }
}

// Every marker starts a record: those of a date have the date right after the marker, with
// no digit following it.
template <class F>
void PorClave(const QByteArray &d, const QByteArray &clave, F f)
{
    const char *p = d.constData();
    const qsizetype n = d.size();
    const qsizetype largo = clave.size();
    CadaMarca(d, [&](qsizetype i) {
        const qsizetype tras = i + 1 + largo;
        if (tras > n || std::memcmp(p + i + 1, clave.constData(), size_t(largo)) != 0)
            return true;
        if (tras < n && EsDigito(p[tras]))
            return true;
        return f(RegistroEn(d, i));
    });
}

std::optional<Registro> Primero(const QByteArray &d, const QByteArray &clave)
{
    std::optional<Registro> r;
    PorClave(d, clave, [&r](const Registro &x) {
        r = x;
        return false;
    });
    return r;
}

QString TextoNota(const QByteArray &d, const Registro &r)
{
    QString t = DecodificarWin1252(QByteArrayView(d.constData() + r.nota, r.fin - r.nota));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

QString NombreDiario()
{
    return QStringLiteral("Calenda.cal");
}

QByteArray ClaveFecha(const QDate &fecha)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
    return QByteArray(b);
}

std::optional<Diario> Diario::Leer(const QString &carpeta, int *error)
{
    if (error)
        *error = 0;
    auto fallo = [error](int e) -> std::optional<Diario> {
        if (error)
            *error = e;
        return std::nullopt;
    };
    const QString nombre = ResolverNombre(carpeta, NombreDiario());
    if (nombre.isEmpty()) {
        // Something that is no file in its place (a folder) is not an empty diary.
        if (QFileInfo::exists(RutaEnCarpeta(carpeta, NombreDiario())))
            return fallo(ErrorArchivo::AccesoRuta);
        return Diario();
    }
    const QString ruta = RutaEnCarpeta(carpeta, nombre);
    QFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return fallo(NumeroErrorDesdeArchivo(f, errno));
    errno = 0;
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fallo(NumeroErrorDesdeArchivo(f, errno));
    return Diario(std::move(datos));
}

QString Diario::Nota(const QDate &fecha) const
{
    const std::optional<Registro> r = Primero(datos_, ClaveFecha(fecha));
    return r ? TextoNota(datos_, *r) : QString();
}

quint32 Diario::DiasConNota(int ano, int mes) const
{
    quint32 vistos = 0;
    quint32 conNota = 0;
    const int ultimo = QDate(ano, mes, 1).daysInMonth();
    // "/MM/yyyy" after a two-digit day, and no digit after it.
    char b[16];
    std::snprintf(b, sizeof b, "/%02d/%04d", mes, ano);
    const char *p = datos_.constData();
    const qsizetype n = datos_.size();
    CadaMarca(datos_, [&](qsizetype i) {
        const qsizetype tras = i + 11;
        if (tras > n || !EsDigito(p[i + 1]) || !EsDigito(p[i + 2]) || std::memcmp(p + i + 3, b, 8) != 0)
            return true;
        if (tras < n && EsDigito(p[tras]))
            return true;
        const int d = (p[i + 1] - '0') * 10 + (p[i + 2] - '0');
        if (d < 1 || d > ultimo)
            return true;
        // The first record of a day decides, as when its note is shown.
        const quint32 bit = quint32(1) << d;
        if (vistos & bit)
            return true;
        vistos |= bit;
        if (!NotaVacia(TextoNota(datos_, RegistroEn(datos_, i))))
            conNota |= bit;
        return true;
    });
    return conNota;
}

QByteArray Diario::ConNota(const QDate &fecha, const QString &nota) const
{
    const QByteArray clave = ClaveFecha(fecha);
    if (NotaVacia(nota)) {
        QByteArray r;
        qsizetype copiado = 0;
        PorClave(datos_, clave, [&](const Registro &reg) {
            r.append(datos_.constData() + copiado, reg.inicio - copiado);
            copiado = reg.fin;
            return true;
        });
        if (copiado == 0)
            return datos_;
        r.append(datos_.constData() + copiado, datos_.size() - copiado);
        return r;
    }
    const QByteArray registro =
        MarcaDiario + clave + QByteArrayLiteral("\r\n") + CodificarLineasWin1252(NotaAdmisible(nota));
    const std::optional<Registro> primero = Primero(datos_, clave);
    if (!primero)
        return datos_ + registro;
    QByteArray r;
    r.reserve(datos_.size() - (primero->fin - primero->inicio) + registro.size());
    r.append(datos_.constData(), primero->inicio);
    r.append(registro);
    r.append(datos_.constData() + primero->fin, datos_.size() - primero->fin);
    return r;
}

QString NotaAdmisible(const QString &nota)
{
    QString t = nota;
    t.replace(QChar(0x2013), QLatin1Char('-'));
    // Every line break as '\n' before it is encoded: the encoder makes room for a lone CR
    // only when it has run out of it, and then cuts the end of the note.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

bool NotaVacia(const QString &nota)
{
    return nota.trimmed().isEmpty();
}

int GuardarNota(const QString &carpeta, const QDate &fecha, const QString &nota)
{
    int error = 0;
    const std::optional<Diario> diario = Diario::Leer(carpeta, &error);
    if (!diario)
        return error;
    const QByteArray nuevo = diario->ConNota(fecha, nota);
    // Nothing to change: no write, and no empty diary made where there was none.
    if (nuevo == diario->Datos())
        return 0;
    return GuardarArchivo(RutaEnCarpeta(carpeta, NombreDiario()), nuevo);
}
