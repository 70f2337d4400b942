#include "falsas.h"

#include "aleatorio.h"
#include "errores.h"
#include "guardado.h"
#include "historialpreguntas.h"
#include "regpregunta.h"
#include "rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr qsizetype kLong = RegPregunta::LongRegistro;
constexpr qsizetype kCampo = RegPregunta::LongCampo;
constexpr int kVerdadera = 1;
constexpr int kFalsa1 = 2;

ResultadoFalsas Fallo(int error, const QString &archivo)
{
    ResultadoFalsas r;
    r.caso = ResultadoFalsas::Caso::Fallo;
    r.error = error;
    r.archivo = archivo;
    return r;
}

// Two right answers are one when they differ only in trailing blanks or in case.
QString Clave(const QString &verdadera)
{
    return RecortarDerecha(verdadera).toCaseFolded();
}

// Blanks and line breaks alone are no answer either.
bool Vacia(const QString &verdadera)
{
    return verdadera.trimmed().isEmpty();
}

} // namespace

ResultadoFalsas GenerarRespuestasFalsas(const QString &rutaTest, FuenteAleatoria &azar)
{
    const QFileInfo info(rutaTest);
    const QString nombre = info.fileName();
    const QString real = ResolverNombre(info.path(), nombre);
    if (real.isEmpty())
        return Fallo(ErrorArchivo::NoEncontrado, nombre);
    const QString ruta = UnirRuta(info.path()) + real;

    QByteArray datos;
    {
        QFile f(ruta);
        errno = 0;
        if (!f.open(QIODevice::ReadOnly))
            return Fallo(NumeroErrorDesdeArchivo(f, errno), nombre);
        errno = 0;
        datos = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return Fallo(NumeroErrorDesdeArchivo(f, errno), nombre);
    }
    const int cuenta = int(datos.size() / kLong);
    ResultadoFalsas r;
    if (cuenta < MinPreguntasFalsas) {
        r.caso = ResultadoFalsas::Caso::PocasPreguntas;
        return r;
    }

    std::vector<QString> claves(static_cast<size_t>(cuenta));
    for (int i = 0; i < cuenta; ++i) {
        const RegPregunta reg = RegPregunta::DesdeBytes(QByteArrayView(datos.constData() + i * kLong, kLong));
        claves[size_t(i)] = Vacia(reg.Verdadera) ? QString() : Clave(reg.Verdadera);
    }

    // Fields are copied as bytes, so the answer lands exactly as it was stored; whatever the
    // file holds beyond its last whole record is left as it is.
    const QByteArray original = datos;
    azar.Sembrar();
    std::vector<int> otras;
    otras.reserve(size_t(cuenta));
    std::vector<int> distintas; // questions whose answers really changed
    for (int i = 0; i < cuenta; ++i) {
        const QString &propia = claves[size_t(i)];
        otras.clear();
        for (int j = 0; j < cuenta; ++j) {
            const QString &c = claves[size_t(j)];
            if (j != i && !c.isEmpty() && c != propia)
                otras.push_back(j);
        }
        // Drawn one at a time without putting back, until three distinct answers are in hand.
        std::vector<int> elegidas;
        QStringList vistas;
        for (size_t k = 0; k < otras.size() && elegidas.size() < 3; ++k) {
            const size_t resto = otras.size() - k;
            const size_t salto = std::min(resto - 1, size_t(azar.Siguiente() * double(resto)));
            std::swap(otras[k], otras[k + salto]);
            const int j = otras[k];
            if (vistas.contains(claves[size_t(j)]))
                continue;
            vistas.append(claves[size_t(j)]);
            elegidas.push_back(j);
        }
        if (elegidas.size() < 3) {
            r.sinCambiar.append(i + 1);
            continue;
        }
        for (int f = 0; f < 3; ++f) {
            const qsizetype desde = elegidas[size_t(f)] * kLong + kVerdadera * kCampo;
            const qsizetype hacia = i * kLong + (kFalsa1 + f) * kCampo;
            std::memcpy(datos.data() + hacia, original.constData() + desde, size_t(kCampo));
        }
        ++r.cambiadas;
        if (std::memcmp(datos.constData() + i * kLong, original.constData() + i * kLong, size_t(kLong)) != 0)
            distintas.push_back(i);
    }

    if (datos == original)
        return r;
    // With new wrong answers a question is a new one to the student: its history starts again.
    const auto pst = ReescribirHistorial(info.path(), real, [&](HistorialPreguntas &h) {
        for (const int i : distintas)
            OlvidarEntrada(h, i);
    });
    GuardadoConjunto conjunto;
    conjunto.Anadir(ruta, datos);
    if (pst)
        conjunto.Anadir(pst->ruta, pst->datos);
    if (const int e = conjunto.Guardar())
        return Fallo(e, conjunto.Fallido() == ruta || !pst ? nombre : QFileInfo(pst->ruta).fileName());
    return r;
}

QString ListaDePreguntas(const QList<int> &numeros)
{
    QStringList l;
    l.reserve(numeros.size());
    for (const int n : numeros)
        l.append(QString::number(n));
    return l.join(QStringLiteral(", "));
}
