#include "examen.h"

#include "aleatorio.h"
#include "archivos.h"
#include "archivotest.h"
#include "campos.h"
#include "catalogo.h"
#include "configuracion.h"
#include "errores.h"
#include "guardado.h"
#include "rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <set>

namespace {

const QString kOpciones = QStringLiteral("opciones.exa");
const QString kPregun = QStringLiteral("pregun.exa");
const QString kResultado = QStringLiteral("Ccomp.dl2");

constexpr int kMinPreguntas = 1, kMaxPreguntas = 500;
constexpr int kMinMinutos = 1, kMaxMinutos = 300;
constexpr double kMinAcierto = 0.1, kMaxAcierto = 10;
constexpr double kMinFallo = 0.01, kMaxFallo = 10;

constexpr qsizetype kPosLetras = RegPregunta::LongRegistro;
constexpr qsizetype kPosRespuesta = kPosLetras + 8;
constexpr int kLineasResultado = 10;

// A thousand times the draws a fair source needs on average for a slot.
constexpr qint64 kVecesMedia = 1000;

bool EsLetra(char c)
{
    return c >= 'A' && c <= 'D';
}

// The whole file is written aside and renamed over the old one, so a failure leaves the
// old file (or none) as it was.
std::optional<int> Reemplazar(const QString &carpeta, const QString &nombre, const QByteArray &contenido)
{
    const QString ruta = RutaEnCarpeta(carpeta, nombre);
    if (ruta.isEmpty())
        return ErrorArchivo::NombreIncorrecto;
    if (const int e = GuardarArchivo(ruta, contenido))
        return e;
    return std::nullopt;
}

// QLocale() and not QLocale::system(): the default is the system's own unless someone
// (a test) fixed another. 15 digits hide the binary noise of sums like 0.1 + 0.2.
QString TextoDecimal(double valor)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // No "-0".
    return local.toString(valor == 0 ? 0.0 : valor, 'g', 15);
}

// Products of steps of 0.1 and 0.01 carry binary noise that would show as a tiny
// remainder (3 x 0.1 - 0.3); the figures never need more than nine decimals.
double SinRuido(double valor)
{
    return std::round(valor * 1e9) / 1e9;
}

// ',' or '.' as the decimal separator and no grouping; failing that, the digits of the
// user's own locale, which TextoReal may have written.
std::optional<double> NumeroLeido(const QString &texto)
{
    const QString limpio = texto.trimmed();
    QString t = limpio;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        QLocale local;
        local.setNumberOptions(QLocale::RejectGroupSeparator);
        v = local.toDouble(limpio, &ok);
    }
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A whole number written as a real, or too long for any integer, still lands in range.
int EnteroAcotado(const QString &texto, int minimo, int maximo, int porDefecto)
{
    if (const std::optional<long long> n = LeerEntero(texto))
        return int(std::clamp<long long>(*n, minimo, maximo));
    if (const std::optional<double> v = NumeroLeido(texto))
        return int(RedondeoPar(std::clamp<double>(*v, minimo, maximo)));
    return porDefecto;
}

double RealAcotado(const QString &texto, double minimo, double maximo)
{
    if (const std::optional<double> v = NumeroLeido(texto))
        return std::clamp(*v, minimo, maximo);
    return minimo;
}

// r = floor(P u) + 1; a source straying outside [0, 1) still gives an index in the pool.
qint64 IndicePool(double u, qint64 pool)
{
    if (!(u > 0))
        return 1;
    const double r = std::floor(double(pool) * u) + 1;
    return r >= double(pool) ? pool : qint64(r);
}

qint64 MenorLibre(const std::set<qint64> &tomados)
{
    qint64 k = 1;
    for (const qint64 t : tomados) {
        if (t != k)
            break;
        ++k;
    }
    return k;
}

// Slot by slot, one uniform draw over the whole pool, drawn again while it falls on a
// question already taken, so every question is equally likely in every place. A source
// that keeps falling on taken ones (a test double) would never end: once a slot has been
// redrawn a thousand times the draws a fair source needs there on average (P / free), the
// slot takes the smallest free index. A fair source gets that far with odds near e^-1000.
std::vector<qint64> SortearIndices(FuenteAleatoria &azar, qint64 pool, int cuantas)
{
    std::vector<qint64> elegidos;
    elegidos.reserve(size_t(cuantas));
    std::set<qint64> tomados;
    for (int i = 0; i < cuantas; ++i) {
        const qint64 libres = pool - i;
        const qint64 limite = kVecesMedia * ((pool + libres - 1) / libres);
        qint64 r = IndicePool(azar.Siguiente(), pool);
        for (qint64 intentos = 0; tomados.count(r) != 0; ++intentos) {
            if (intentos >= limite) {
                r = MenorLibre(tomados);
                break;
            }
            r = IndicePool(azar.Siguiente(), pool);
        }
        tomados.insert(r);
        elegidos.push_back(r);
    }
    return elegidos;
}

int FilaSorteada(double u)
{
    if (!(u > 0))
        return 1;
    return int(std::min(4.0, std::floor(4 * u) + 1));
}

// `acumulado[i]` counts the questions of Tests 0..i.
OrigenPregunta Origen(const std::vector<qint64> &acumulado, qint64 indice)
{
    const auto it = std::lower_bound(acumulado.begin(), acumulado.end(), indice);
    const auto test = it - acumulado.begin();
    const qint64 antes = test > 0 ? acumulado[size_t(test - 1)] : 0;
    return {int(test), int(indice - antes)};
}

Preparacion Fallida(Preparacion p, ResultadoPreparacion resultado)
{
    p.resultado = resultado;
    p.examen.clear();
    return p;
}

Preparacion ConError(Preparacion p, int error, const QString &archivo)
{
    p.error = error;
    p.archivo = archivo;
    return Fallida(std::move(p), ResultadoPreparacion::ErrorArchivo);
}

QFile::OpenMode ModoRegistro(bool escribir)
{
    // Unbuffered, so a read fetches one record and no more; ExistingOnly, so a write never
    // makes up an exam.
    return escribir ? QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered
                    : QIODevice::ReadOnly | QIODevice::Unbuffered;
}

// Opens "pregun.exa" and checks that record k is in it; the error number otherwise.
int AbrirRegistro(QFile &f, const QString &carpeta, int k, bool escribir)
{
    f.setFileName(RutaEnCarpeta(carpeta, kPregun));
    if (escribir) {
        if (const int e = AbrirParaCambiar(f, ModoRegistro(escribir)))
            return e;
    } else {
        errno = 0;
        if (!f.open(ModoRegistro(escribir)))
            return NumeroErrorDesdeArchivo(f, errno);
    }
    if (k < 1 || k > f.size() / LongRegExamen)
        return ErrorArchivo::RegistroIncorrecto;
    return ErrorArchivo::Ninguno;
}

// Only what GuardarResultado writes: ten lines, each one quoted text and CR LF. An old
// clear file, a cut one or one scrambled some other way is no result.
bool FormaDeResultado(const QByteArray &b)
{
    int lineas = 0;
    qsizetype i = 0;
    while (i < b.size()) {
        if (b.at(i) != '"')
            return false;
        const qsizetype cierre = b.indexOf('"', i + 1);
        if (cierre < 0 || b.mid(cierre + 1, 2) != "\r\n")
            return false;
        ++lineas;
        i = cierre + 3;
    }
    return lineas == kLineasResultado;
}

} // namespace

// ---- Configuration ------------------------------------------------------------------------

QString TextoReal(double valor)
{
    // Every value comes in steps of 0.1 or 0.01; rounding to them drops binary noise.
    return TextoDecimal(std::round(valor * 100) / 100);
}

QByteArray ContenidoOpciones(const ConfigExamen &c)
{
    QByteArray b = EscribirFila({CampoTexto(QString::number(c.NumPreguntas))});
    b += EscribirFila({CampoTexto(QString::number(c.Minutos))});
    b += EscribirFila({CampoTexto(TextoReal(c.PuntosAcierto))});
    b += EscribirFila({CampoTexto(TextoReal(c.PuntosFallo))});
    b += EscribirFila({CampoNumero(c.RestarPuntos != 0 ? 1 : 0)});
    b += EscribirFila({CampoNumero(c.Tests.size())});
    for (const QString &t : c.Tests)
        b += EscribirFila({CampoTexto(t)});
    return b;
}

std::optional<LecturaOpciones> LeerOpciones(const QString &carpeta, int *error)
{
    int e = ErrorArchivo::Ninguno;
    QByteArray datos;
    if (!LeerArchivo(carpeta, kOpciones, &datos, &e))
        e = ErrorArchivo::NoEncontrado;
    if (error)
        *error = e;
    if (e != ErrorArchivo::Ninguno)
        return std::nullopt;

    const QStringList campos = LeerCampos(datos);
    const auto campo = [&](qsizetype i) { return campos.value(i); };
    LecturaOpciones l;
    ConfigExamen &c = l.config;
    c.NumPreguntas = EnteroAcotado(campo(0), kMinPreguntas, kMaxPreguntas, kMinPreguntas);
    c.Minutos = EnteroAcotado(campo(1), kMinMinutos, kMaxMinutos, kMinMinutos);
    c.PuntosAcierto = RealAcotado(campo(2), kMinAcierto, kMaxAcierto);
    c.PuntosFallo = RealAcotado(campo(3), kMinFallo, kMaxFallo);
    const std::optional<double> restar = NumeroLeido(campo(4));
    c.RestarPuntos = restar && *restar != 0 ? 1 : 0;
    l.numTest = EnteroAcotado(campo(5), 0, INT_MAX, 0);

    constexpr qsizetype kPrimerNombre = 6;
    const qsizetype presentes = std::max<qsizetype>(0, campos.size() - kPrimerNombre);
    const qsizetype leidos = std::min<qsizetype>({qsizetype(l.numTest), presentes, qsizetype(MaxTestExamen)});
    c.Tests = campos.mid(kPrimerNombre, leidos);
    return l;
}

std::optional<int> GuardarOpciones(const QString &carpeta, const ConfigExamen &c)
{
    // A quote or line break in a name would shift every later line of the file.
    for (const QString &t : c.Tests) {
        if (!NombreAdmisible(t))
            return ErrorArchivo::NombreIncorrecto;
    }
    return Reemplazar(carpeta, kOpciones, ContenidoOpciones(c));
}

// ---- Records of the exam --------------------------------------------------------------

QByteArray RegPregExamen::ABytes() const
{
    QByteArray b = pregunta.ABytes();
    b.reserve(LongRegExamen);
    for (const char letra : {LetraVerdadera, Letra2, Letra3, Letra4}) {
        b.append(letra);
        b.append(' ');
    }
    b.append(EsLetra(Respuesta) ? Respuesta : ' ');
    b.append(' ');
    return b;
}

RegPregExamen RegPregExamen::DesdeBytes(QByteArrayView b)
{
    QByteArray completo(LongRegExamen, ' ');
    const qsizetype n = std::min<qsizetype>(b.size(), LongRegExamen);
    if (n > 0)
        std::memcpy(completo.data(), b.data(), size_t(n));
    RegPregExamen r;
    r.pregunta = RegPregunta::DesdeBytes(QByteArrayView(completo).first(kPosLetras));
    r.LetraVerdadera = completo.at(kPosLetras);
    r.Letra2 = completo.at(kPosLetras + 2);
    r.Letra3 = completo.at(kPosLetras + 4);
    r.Letra4 = completo.at(kPosLetras + 6);
    const char respuesta = completo.at(kPosRespuesta);
    r.Respuesta = EsLetra(respuesta) ? respuesta : ' ';
    return r;
}

Disposicion FilaDisposicion(int k)
{
    switch (k) {
    case 2:
        return {'B', 'C', 'D', 'A'};
    case 3:
        return {'C', 'D', 'B', 'A'};
    case 4:
        return {'D', 'B', 'C', 'A'};
    default:
        return {'A', 'C', 'B', 'D'};
    }
}

std::array<QString, 4> RespuestasExamen(const RegPregExamen &r)
{
    const RegPregunta &p = r.pregunta;
    const QString v = RecortarDerecha(p.Verdadera);
    const QString f1 = RecortarDerecha(p.Falsa1);
    const QString f2 = RecortarDerecha(p.Falsa2);
    const QString f3 = RecortarDerecha(p.Falsa3);
    switch (r.LetraVerdadera) {
    case 'B':
        return {f1, v, f3, f2};
    case 'C':
        return {f2, f3, v, f1};
    case 'D':
        return {f1, f2, f3, v};
    default:
        return {v, f2, f1, f3};
    }
}

// ---- The draw -------------------------------------------------------------------------

Preparacion PrepararExamen(const QString &carpeta, FuenteAleatoria &azar, bool aceptarMenos, int reservas)
{
    Preparacion p;
    int error = ErrorArchivo::Ninguno;
    const std::optional<LecturaOpciones> lectura = LeerOpciones(carpeta, &error);
    if (!lectura)
        return ConError(std::move(p), error, kOpciones);
    p.config = lectura->config;
    p.numTestLeidos = lectura->numTest;
    if (p.config.Tests.isEmpty())
        return Fallida(std::move(p), ResultadoPreparacion::SinTests);

    // Only the sizes: no record is read before the draw.
    std::vector<QString> rutas;
    std::vector<qint64> acumulado;
    qint64 pool = 0;
    for (const QString &nombre : std::as_const(p.config.Tests)) {
        const QString real = NombreAdmisible(nombre) ? ResolverNombre(carpeta, nombre) : QString();
        if (real.isEmpty()) {
            p.testEliminado = nombre;
            return Fallida(std::move(p), ResultadoPreparacion::TestEliminado);
        }
        ArchivoTest test(UnirRuta(carpeta) + real);
        const int n = test.NumPreguntas();
        if (n < 0)
            return ConError(std::move(p), test.Error(), nombre);
        pool += n;
        rutas.push_back(test.Ruta());
        acumulado.push_back(pool);
    }
    p.disponibles = int(std::min<qint64>(pool, INT_MAX));
    if (pool == 0)
        return Fallida(std::move(p), ResultadoPreparacion::PoolVacio);
    if (pool < p.config.NumPreguntas) {
        if (!aceptarMenos)
            return Fallida(std::move(p), ResultadoPreparacion::PocasPreguntas);
        p.config.NumPreguntas = int(pool);
    }
    const int cuantas = std::max(1, p.config.NumPreguntas);
    // Reserves only from what the exam leaves over: never a question twice.
    p.reservas = int(std::clamp<qint64>(pool - cuantas, 0, std::max(0, reservas)));

    azar.Sembrar();
    const std::vector<qint64> indices = SortearIndices(azar, pool, cuantas + p.reservas);
    std::vector<int> filas;
    filas.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); ++i)
        filas.push_back(FilaSorteada(azar.Siguiente()));

    std::vector<RegPregExamen> examen;
    examen.reserve(indices.size());
    QByteArray contenido;
    contenido.reserve(qsizetype(indices.size()) * LongRegExamen);
    for (size_t i = 0; i < indices.size(); ++i) {
        const OrigenPregunta o = Origen(acumulado, indices[i]);
        ArchivoTest test(rutas[size_t(o.test)]);
        std::optional<RegPregunta> leida = test.Leer(o.registro);
        if (!leida)
            return ConError(std::move(p), test.Error(), p.config.Tests.at(o.test));
        const Disposicion d = FilaDisposicion(filas[i]);
        RegPregExamen r;
        r.pregunta = std::move(*leida);
        r.LetraVerdadera = d.verdadera;
        r.Letra2 = d.letra2;
        r.Letra3 = d.letra3;
        r.Letra4 = d.letra4;
        r.Respuesta = ' ';
        contenido += r.ABytes();
        examen.push_back(std::move(r));
    }
    if (const std::optional<int> e = Reemplazar(carpeta, kPregun, contenido))
        return ConError(std::move(p), *e, kPregun);
    p.examen = std::move(examen);
    p.resultado = ResultadoPreparacion::Listo;
    return p;
}

// ---- "pregun.exa" ---------------------------------------------------------------------

int NumRegistrosExamen(const QString &carpeta)
{
    const QString real = ResolverNombre(carpeta, kPregun);
    if (real.isEmpty())
        return -1;
    return int(std::min<qint64>(QFileInfo(UnirRuta(carpeta) + real).size() / LongRegExamen, INT_MAX));
}

std::optional<RegPregExamen> LeerRegistroExamen(const QString &carpeta, int k, int *error)
{
    const auto fallo = [&](int e) -> std::optional<RegPregExamen> {
        if (error)
            *error = e;
        return std::nullopt;
    };
    QFile f;
    if (const int e = AbrirRegistro(f, carpeta, k, false))
        return fallo(e);
    errno = 0;
    if (!f.seek(qint64(k - 1) * LongRegExamen))
        return fallo(NumeroErrorDesdeArchivo(f, errno));
    QByteArray bytes(LongRegExamen, Qt::Uninitialized);
    qint64 leidos = 0;
    while (leidos < LongRegExamen) {
        errno = 0;
        const qint64 n = f.read(bytes.data() + leidos, LongRegExamen - leidos);
        if (n < 0)
            return fallo(NumeroErrorDesdeArchivo(f, errno));
        // The file shrank after its size was taken.
        if (n == 0)
            return fallo(ErrorArchivo::FinDeArchivo);
        leidos += n;
    }
    if (error)
        *error = ErrorArchivo::Ninguno;
    return RegPregExamen::DesdeBytes(bytes);
}

std::optional<int> GuardarRespuestaExamen(const QString &carpeta, int k, char respuesta)
{
    QFile f;
    if (const int e = AbrirRegistro(f, carpeta, k, true))
        return e;
    const char bytes[2] = {EsLetra(respuesta) ? respuesta : ' ', ' '};
    errno = 0;
    if (!f.seek(qint64(k - 1) * LongRegExamen + kPosRespuesta))
        return NumeroErrorDesdeArchivo(f, errno);
    errno = 0;
    if (f.write(bytes, 2) != 2)
        return NumeroErrorDesdeArchivo(f, errno);
    if (const int e = SincronizarArchivo(f))
        return e;
    errno = 0;
    f.close();
    if (f.error() != QFileDevice::NoError)
        return NumeroErrorDesdeArchivo(f, errno);
    return std::nullopt;
}

// ---- Correction -----------------------------------------------------------------------

Correccion Corregir(const std::vector<RegPregExamen> &examen, const ConfigExamen &c, int segundos)
{
    int blancos = 0, aciertos = 0, contestadas = 0;
    for (const RegPregExamen &p : examen) {
        if (!EsLetra(p.Respuesta)) {
            ++blancos;
            continue;
        }
        ++contestadas;
        if (p.Respuesta == p.LetraVerdadera)
            ++aciertos;
    }
    return CorregirCuentas(aciertos, contestadas - aciertos, blancos, c, segundos);
}

Correccion CorregirCuentas(int aciertos, int fallos, int blancos, const ConfigExamen &c, int segundos)
{
    Correccion r;
    r.numPreguntas = aciertos + fallos + blancos;
    r.contestadas = aciertos + fallos;
    r.blancos = blancos;
    r.aciertos = aciertos;
    r.fallos = fallos;
    r.obtenidos = SinRuido(r.aciertos * c.PuntosAcierto);
    r.restados = c.RestarPuntos != 0 ? SinRuido(r.fallos * c.PuntosFallo) : 0;
    r.finales = r.restados > r.obtenidos ? 0 : SinRuido(r.obtenidos - r.restados);
    r.segundos = std::max(0, segundos);
    r.segundosPorPregunta = r.contestadas > 0 ? int(RedondeoPar(double(r.segundos) / r.contestadas)) : 0;
    return r;
}

QStringList LineasResultado(const Correccion &r, const ConfigExamen &c)
{
    const QString blanco = QStringLiteral(" ");
    const QString dos = QStringLiteral("  ");
    const QString coma = QStringLiteral(" , ");
    const auto n = [](long long v) { return QString::number(v); };
    const bool resta = c.RestarPuntos != 0;

    QStringList l;
    l << CargarTexto(199) + blanco + n(r.numPreguntas);
    l << CargarTexto(200) + blanco + n(r.contestadas);
    l << CargarTexto(203) + blanco + n(r.blancos);
    l << CargarTexto(202) + blanco + n(r.aciertos);
    l << CargarTexto(201) + blanco + n(r.fallos);
    l << CargarTexto(204) + blanco + TextoDecimal(r.obtenidos);
    l << (resta ? CargarTexto(205) + dos + TextoDecimal(r.restados) : CargarTexto(205) + CargarTexto(209));
    if (!resta)
        l << CargarTexto(206) + QStringLiteral("   ") + TextoDecimal(r.obtenidos);
    else if (r.restados > r.obtenidos)
        l << CargarTexto(206) + QStringLiteral(" 0");
    else
        l << CargarTexto(206) + dos + TextoDecimal(r.finales);
    l << CargarTexto(207) + dos + n(r.segundos / 60) + coma + n(r.segundos % 60);
    l << CargarTexto(208) + dos + n(r.segundosPorPregunta / 60) + coma + n(r.segundosPorPregunta % 60);
    return l;
}

// ---- "Ccomp.dl2" ----------------------------------------------------------------------

QByteArray CodificarBytes(QByteArrayView datos)
{
    // Fixed for good: every result file ever written depends on this sequence.
    std::minstd_rand gen(19981226u);
    QByteArray r(datos.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < datos.size(); ++i) {
        const double u = double(gen()) / 2147483647.0;
        const auto clave = static_cast<unsigned char>(std::floor(256 * u));
        r[i] = char(static_cast<unsigned char>(datos[i]) ^ clave);
    }
    return r;
}

QByteArray ContenidoResultado(const QStringList &lineas)
{
    QByteArray claro;
    for (const QString &l : lineas)
        claro += EscribirFila({CampoTexto(l)});
    return CodificarBytes(claro);
}

std::optional<int> GuardarResultado(const QString &carpeta, const QStringList &lineas)
{
    return Reemplazar(carpeta, kResultado, ContenidoResultado(lineas));
}

QStringList LeerResultado(const QString &carpeta)
{
    int error = ErrorArchivo::Ninguno;
    QByteArray datos;
    if (!LeerArchivo(carpeta, kResultado, &datos, &error) || error != ErrorArchivo::Ninguno)
        return {};
    // Unscrambled in memory only: the clear form never reaches the disk.
    const QByteArray claro = CodificarBytes(datos);
    if (!FormaDeResultado(claro))
        return {};
    const QStringList campos = LeerCampos(claro);
    return campos.size() == kLineasResultado ? campos : QStringList();
}
