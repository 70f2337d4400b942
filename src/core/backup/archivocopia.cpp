#include "archivocopia.h"

#include "regpregunta.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kCampo = RegPregunta::LongCampo;
constexpr qsizetype kRegistro = RegPregunta::LongRegistro;
constexpr int kCampos = RegPregunta::NumCampos;

bool EsBlanco(char c)
{
    return c == ' ' || c == '\t';
}

bool EsFinDeLinea(char c)
{
    return c == '\r' || c == '\n';
}

// A quote closes its field when only blanks stand between it and the line end or the file end.
bool CierraCampo(QByteArrayView t, qsizetype comilla)
{
    qsizetype i = comilla + 1;
    while (i < t.size() && EsBlanco(t[i]))
        ++i;
    return i == t.size() || EsFinDeLinea(t[i]);
}

// An old editor's end-of-file mark (Ctrl+Z) after the last field is no damage.
qsizetype FinUtil(QByteArrayView t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == '\x1a')
        --n;
    return n;
}

} // namespace

QString NombreCopia(const QString &test)
{
    return test.left(test.size() - 4) + QStringLiteral(".cig");
}

QString NombreTestDeCopia(const QString &copia)
{
    return copia.left(copia.size() - 4) + QStringLiteral(".prg");
}

void ComprobarSiTieneComillas(QByteArray &registro)
{
    const qsizetype n = std::min<qsizetype>(registro.size(), kRegistro);
    std::replace(registro.begin(), registro.begin() + n, '"', '\'');
}

QByteArray CopiaDeTest(QByteArrayView test)
{
    const qsizetype preguntas = test.size() / kRegistro;
    QByteArray cig;
    // Never more than the Test itself plus four bytes a field.
    cig.reserve(preguntas * (kRegistro + kCampos * 4));
    QByteArray registro;
    for (qsizetype k = 0; k < preguntas; ++k) {
        registro = test.sliced(k * kRegistro, kRegistro).toByteArray();
        ComprobarSiTieneComillas(registro);
        for (int c = 0; c < kCampos; ++c) {
            const char *campo = registro.constData() + c * kCampo;
            qsizetype largo = kCampo;
            while (largo > 0 && campo[largo - 1] == ' ')
                --largo;
            cig.append('"');
            cig.append(campo, largo);
            cig.append("\"\r\n", 3);
        }
    }
    return cig;
}

LecturaCopia LeerCopia(QByteArrayView cig)
{
    LecturaCopia r;
    const qsizetype fin = FinUtil(cig);
    const QByteArrayView t = cig.first(fin);
    const auto danada = [&r](DanoCopia d, int campos) {
        r.dano = d;
        r.preguntaDanada = campos / kCampos + 1;
        r.registros.clear();
        r.preguntas = 0;
        r.recortadas.clear();
        return r;
    };

    // Three quarters of a backup's bytes reach the Test; the rest is blanks put back.
    r.registros.reserve(std::min<qsizetype>(t.size() + t.size() / 2, qsizetype(64) << 20));
    QByteArray registro;
    int campos = 0;
    qsizetype i = 0;
    for (;;) {
        while (i < t.size() && (EsBlanco(t[i]) || EsFinDeLinea(t[i])))
            ++i;
        if (i == t.size())
            break;
        if (t[i] != '"')
            return danada(campos == 0 ? DanoCopia::NoEsCopia : DanoCopia::FueraDeComillas, campos);

        const qsizetype inicio = i + 1;
        qsizetype cierre = inicio;
        for (;;) {
            const auto *p =
                static_cast<const char *>(std::memchr(t.data() + cierre, '"', size_t(t.size() - cierre)));
            if (!p)
                return danada(DanoCopia::ComillasSinCerrar, campos);
            cierre = p - t.data();
            if (CierraCampo(t, cierre))
                break;
            ++cierre;
        }

        const int c = campos % kCampos;
        if (c == 0)
            registro = QByteArray(kRegistro, ' ');
        qsizetype largo = cierre - inicio;
        if (largo > kCampo) {
            // Cut where the record ends, but never between the two bytes of a line break.
            largo = kCampo;
            if (t[inicio + largo - 1] == '\r' && t[inicio + largo] == '\n')
                --largo;
            const int pregunta = campos / kCampos + 1;
            if (r.recortadas.isEmpty() || r.recortadas.last() != pregunta)
                r.recortadas.append(pregunta);
        }
        std::memcpy(registro.data() + c * kCampo, t.data() + inicio, size_t(largo));
        ++campos;
        if (c == kCampos - 1) {
            // A quote of an old backup stays text, as the backup writes it now.
            ComprobarSiTieneComillas(registro);
            r.registros.append(registro);
            ++r.preguntas;
        }
        i = cierre + 1;
    }

    if (campos == 0)
        return danada(DanoCopia::Vacia, 0);
    if (campos % kCampos != 0)
        return danada(DanoCopia::Incompleta, campos);
    return r;
}
