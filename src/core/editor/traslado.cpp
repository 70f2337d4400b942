#include "traslado.h"

#include "errores.h"
#include "guardado.h"
#include "historialpreguntas.h"
#include "listadoarchivos.h"
#include "resultados.h"
#include "rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <functional>

namespace {

constexpr qint64 kLong = RegPregunta::LongRegistro;

using Caso = ResultadoTraslado::Caso;

struct TestLeido {
    QString nombre; // as the caller named it
    QString real;   // the file's own name in the folder
    QString ruta;
    QByteArray datos;
    qint64 cuenta = 0;
};

ResultadoTraslado Resultado(Caso caso, int error = 0, const QString &archivo = QString())
{
    ResultadoTraslado r;
    r.caso = caso;
    r.error = error;
    r.archivo = archivo;
    return r;
}

std::optional<ResultadoTraslado> Leer(const QString &carpeta, const QString &nombre, TestLeido *t)
{
    t->nombre = nombre;
    t->real = ResolverNombre(carpeta, nombre);
    if (t->real.isEmpty())
        return Resultado(Caso::Falta, ErrorArchivo::NoEncontrado, nombre);
    t->ruta = UnirRuta(carpeta) + t->real;
    QFile f(t->ruta);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        const int e = NumeroErrorDesdeArchivo(f, errno);
        // Gone between the look in the folder and the open.
        return Resultado(e == ErrorArchivo::NoEncontrado ? Caso::Falta : Caso::Fallo, e, nombre);
    }
    errno = 0;
    t->datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Resultado(Caso::Fallo, NumeroErrorDesdeArchivo(f, errno), nombre);
    t->cuenta = t->datos.size() / kLong;
    return std::nullopt;
}

bool MismoArchivo(const TestLeido &a, const TestLeido &b)
{
    if (a.real == b.real)
        return true;
    // A link under another name is still the same Test.
    const QString ca = QFileInfo(a.ruta).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b.ruta).canonicalFilePath();
}

// Everything a transfer needs to know before it writes; std::nullopt when it may go ahead.
std::optional<ResultadoTraslado> Preparar(const QString &carpeta, const QString &origen, int numero,
                                          const QString &destino, TestLeido *o, TestLeido *d)
{
    if (auto r = Leer(carpeta, origen, o))
        return r;
    if (auto r = Leer(carpeta, destino, d))
        return r;
    if (MismoArchivo(*o, *d))
        return Resultado(Caso::MismoTest);
    if (d->cuenta >= MaxPreguntasTest)
        return Resultado(Caso::DestinoLleno);
    if (numero < 1 || numero > o->cuenta)
        return Resultado(Caso::Fallo, ErrorArchivo::RegistroIncorrecto, origen);
    return std::nullopt;
}

// The destination with the question after its last whole record: the bytes of an append cut
// short are no question and give way to it.
QByteArray ConPreguntaAlFinal(const TestLeido &d, const TestLeido &o, int numero)
{
    QByteArray nuevo = d.datos.left(d.cuenta * kLong);
    nuevo.append(o.datos.constData() + (numero - 1) * kLong, kLong);
    return nuevo;
}

QByteArray SinPregunta(const TestLeido &o, int numero)
{
    QByteArray nuevo;
    nuevo.reserve((o.cuenta - 1) * kLong);
    nuevo.append(o.datos.constData(), (numero - 1) * kLong);
    nuevo.append(o.datos.constData() + numero * kLong, (o.cuenta - numero) * kLong);
    return nuevo;
}

// Results are kept under the name the chooser gives back ("Historia.prg" for "HISTORIA.PRG");
// the caller's spelling too, if it is another one.
QStringList NombresDeResultados(const TestLeido &o)
{
    QStringList nombres{NombreMostrado(o.real) + QStringLiteral(".prg")};
    if (!nombres.contains(o.nombre) && o.nombre.endsWith(QStringLiteral(".prg"), Qt::CaseInsensitive))
        nombres.append(o.nombre);
    return nombres;
}

std::optional<ErrorEdicion> Olvidar(const QString &carpeta, const QStringList &nombres)
{
    std::optional<ErrorEdicion> primero;
    for (const QString &n : nombres) {
        if (auto f = OlvidarResultados(carpeta, n); f && !primero)
            primero = f;
    }
    return primero;
}

// A Test's question history as a transfer leaves it: `ruta` empty when nothing changes.
struct HistorialNuevo {
    QString ruta;
    QByteArray datos;
    bool existia = false;   // a file was there before (its bytes in `antes`)
    QByteArray antes;
};

HistorialNuevo Historial(const QString &carpeta, const TestLeido &t,
                         const std::function<bool(HistorialPreguntas &)> &cambio)
{
    HistorialNuevo r;
    const QString nombre = NombreHistorialPreguntas(t.real);
    const QString ruta = RutaEnCarpeta(carpeta, nombre);
    if (ruta.isEmpty())
        return r;
    QFile f(ruta);
    if (f.open(QIODevice::ReadOnly)) {
        r.existia = true;
        r.antes = f.readAll();
    }
    bool valida = false;
    HistorialPreguntas h = LeerHistorialPreguntas(carpeta, t.real, int(t.cuenta), &valida);
    const QByteArray canonica = EscribirHistorialPreguntas(h);
    const bool util = cambio(h);
    const QByteArray datos = EscribirHistorialPreguntas(h);
    // Written when it changed, or when a carried entry needs a file the Test did not have.
    if ((valida && (datos != canonica || canonica != r.antes)) || (!valida && util)) {
        r.ruta = ruta;
        r.datos = datos;
    }
    return r;
}

HistoriaPregunta EntradaDe(const QString &carpeta, const TestLeido &o, int numero)
{
    const HistorialPreguntas h = LeerHistorialPreguntas(carpeta, o.real, int(o.cuenta));
    return size_t(numero - 1) < h.size() ? h[size_t(numero - 1)] : HistoriaPregunta();
}

// The destination's history with the new last question: what lay past its end is stale, and
// a moved question brings its own entry.
HistorialNuevo HistorialDestino(const QString &carpeta, const TestLeido &d, const HistoriaPregunta &traida)
{
    return Historial(carpeta, d, [&](HistorialPreguntas &h) {
        RecortarHistorial(h, int(d.cuenta));
        if (traida.Vacia())
            return false;
        h.resize(size_t(d.cuenta) + 1);
        h.back() = traida;
        return true;
    });
}

void Anadir(GuardadoConjunto &conjunto, const HistorialNuevo &h)
{
    if (!h.ruta.isEmpty())
        conjunto.Anadir(h.ruta, h.datos);
}

// The destination written back as it was, when the source could not follow. If even that
// fails the question is in both Tests: one too many, never one lost.
void Deshacer(const TestLeido &d, const HistorialNuevo &h = HistorialNuevo())
{
    GuardarArchivo(d.ruta, d.datos);
    if (h.ruta.isEmpty())
        return;
    if (h.existia)
        GuardarArchivo(h.ruta, h.antes);
    else
        QFile::remove(h.ruta);
}

// The Test and its history replaced together; the error names the file that failed.
int GuardarConHistorial(const QString &ruta, const QByteArray &datos, const HistorialNuevo &h, QString *fallido)
{
    GuardadoConjunto conjunto;
    conjunto.Anadir(ruta, datos);
    Anadir(conjunto, h);
    const int e = conjunto.Guardar();
    if (fallido)
        *fallido = conjunto.Fallido();
    return e;
}

bool Contiene(const QString &ruta, const QByteArray &esperado)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) && f.readAll() == esperado;
}

} // namespace

ResultadoTraslado CopiarPregunta(const QString &carpeta, const QString &origen, int numero,
                                 const QString &destino)
{
    TestLeido o, d;
    if (auto r = Preparar(carpeta, origen, numero, destino, &o, &d))
        return *r;
    // A copy is a new question of the destination: it starts without history.
    if (const int e = GuardarConHistorial(d.ruta, ConPreguntaAlFinal(d, o, numero),
                                          HistorialDestino(carpeta, d, HistoriaPregunta()), nullptr))
        return Resultado(Caso::Fallo, e, destino);
    return Resultado(Caso::Hecho);
}

ResultadoTraslado MoverPregunta(const QString &carpeta, const QString &origen, int numero,
                                const QString &destino)
{
    TestLeido o, d;
    if (auto r = Preparar(carpeta, origen, numero, destino, &o, &d))
        return *r;
    const QByteArray nuevoDestino = ConPreguntaAlFinal(d, o, numero);
    const QStringList nombres = NombresDeResultados(o);
    // The question takes its history with it.
    const HistorialNuevo historialDestino = HistorialDestino(carpeta, d, EntradaDe(carpeta, o, numero));

    if (o.cuenta == 1) {
        // No Test is left without questions: the question arrives first, then its Test goes.
        if (const int e = GuardarConHistorial(d.ruta, nuevoDestino, historialDestino, nullptr))
            return Resultado(Caso::Fallo, e, destino);
        // By its own file name: the chooser's spelling could name a case variant beside it.
        ResultadoTraslado r = Resultado(Caso::Hecho);
        if (auto f = BorrarTest(carpeta, o.real)) {
            if (QFileInfo::exists(o.ruta)) {
                Deshacer(d, historialDestino);
                return Resultado(Caso::Fallo, f->error, origen);
            }
            r.falloResultados = f;
        }
        r.origenBorrado = true;
        QStringList otros = nombres;
        otros.removeAll(o.real);
        if (auto f = Olvidar(carpeta, otros); f && !r.falloResultados)
            r.falloResultados = f;
        return r;
    }

    // Both written aside first; the destination replaces its file first, so a crash between
    // the two leaves the question twice rather than nowhere.
    const HistorialNuevo historialOrigen = Historial(carpeta, o, [numero](HistorialPreguntas &h) {
        SuprimirEntrada(h, numero - 1);
        return false;
    });
    GuardadoConjunto conjunto;
    conjunto.Anadir(d.ruta, nuevoDestino);
    Anadir(conjunto, historialDestino);
    conjunto.Anadir(o.ruta, SinPregunta(o, numero));
    Anadir(conjunto, historialOrigen);
    if (const int e = conjunto.Guardar()) {
        // Past the source's own file the question has left it: the destination keeps it.
        if (conjunto.Fallido() == o.ruta && Contiene(d.ruta, nuevoDestino))
            Deshacer(d, historialDestino);
        const bool enOrigen = conjunto.Fallido() == o.ruta || conjunto.Fallido() == historialOrigen.ruta;
        return Resultado(Caso::Fallo, e, enOrigen ? origen : destino);
    }
    // The numbers after the question shifted down: results that name them no longer apply.
    ResultadoTraslado r = Resultado(Caso::Hecho);
    r.falloResultados = Olvidar(carpeta, nombres);
    return r;
}

QString VistaPreviaPregunta(const RegPregunta &reg)
{
    static const char *const kLetras[] = {"A) ", "B) ", "C) ", "D) "};
    QString t = QStringLiteral("- ") + RecortarDerecha(reg.Pregunta);
    for (int i = 0; i < 4; ++i)
        t += QStringLiteral("\n\n") + QLatin1String(kLetras[i]) + RecortarDerecha(reg.Campo(i + 1));
    return t;
}
