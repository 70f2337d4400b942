/*
 * Reads, checks and rewrites "modelos.exa", a header line followed by one line of 14
 * semicolon-separated fields per exam model, tagged "E" for the chosen model or "M" for one of the
 * teacher's own. Interpretar turns the bytes into Entrada records, each keeping its raw bytes, and
 * fills a LecturaModelos with the chosen model, the own models and the numbers of rejected lines.
 * The saving functions load the file through ParaCambiar, stop when it is unreadable or damaged,
 * replace, add or drop entries, and write every entry back through Reescribir, so lines that did
 * not read survive unchanged. Built-in models come from Incorporado; of them, only the chosen
 * model is ever read from the file.
 */
#include "modeloexamen.h"

#include "errores.h"
#include "guardado.h"
#include "rutas.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cmath>

namespace {

const QString kArchivo = QStringLiteral("modelos.exa");
constexpr char kCabecera[] = "SABELOTIN-MODELOS 1";
// Any other field count, or a first field other than "M" or "E", leaves the line's motivo at
// Campos.
constexpr int kCamposLinea = 14;

// The ranges of the configuration dialog, in hundredths for the points.
constexpr int kMinPreguntas = 1, kMaxPreguntas = 500;
constexpr int kMinMinutos = 1, kMaxMinutos = 300;
// In hundredths: 10..1000 is 0.1..10 points, and an acierto must be a multiple of 10 hundredths,
// which is a step of 0.1.
constexpr long long kMinAcierto = 10, kMaxAcierto = 1000, kPasoAcierto = 10;
// Fallo takes any whole hundredth from 0.01 to 10.
constexpr long long kMinFallo = 1, kMaxFallo = 1000;

// One word of the file and the enum value it stands for.
struct Palabra {
    const char *texto;
    int valor;
};

constexpr Palabra kTipos[] = {{"libre", int(TipoModelo::Libre)},
                              {"oposiciones", int(TipoModelo::Oposiciones)},
                              {"mir", int(TipoModelo::Mir)},
                              {"conducir", int(TipoModelo::Conducir)},
                              {"propio", int(TipoModelo::Propio)}};
constexpr Palabra kReglas[] = {{"puntos", int(ReglaPuntos::Configuracion)},
                               {"oposiciones", int(ReglaPuntos::Oposiciones)}};
constexpr Palabra kEscalas[] = {
    {"ninguna", int(EscalaNota::Ninguna)}, {"diez", int(EscalaNota::Diez)}, {"apto", int(EscalaNota::Apto)}};

// A value missing from the table writes the table's first word, so the field is never empty.
template <size_t N> QByteArray Escribir(const Palabra (&tabla)[N], int valor)
{
    for (const Palabra &p : tabla)
        if (p.valor == valor)
            return QByteArray(p.texto);
    return QByteArray(tabla[0].texto);
}

// Exact, case-sensitive match; anything else, the empty field included, gives nullopt.
template <size_t N> std::optional<int> Leer(const Palabra (&tabla)[N], QByteArrayView t)
{
    for (const Palabra &p : tabla)
        if (t == p.texto)
            return p.valor;
    return std::nullopt;
}

// Points are kept as doubles in the configuration; the file and the checks see hundredths.
long long Centesimas(double v)
{
    // Rounds to the nearest hundredth, e.g. 2.5 gives 250.
    return std::llround(v * 100);
}

bool EnPaso(double v, long long paso)
{
    const long long c = Centesimas(v);
    // True when v is a whole number of hundredths within 1e-6 and that count is a multiple of
    // paso: 0.3 gives 30 and passes with paso 10, while 0.25 gives 25 and fails.
    return std::fabs(v * 100 - double(c)) < 1e-6 && c % paso == 0;
}

QByteArray Opcional(const std::optional<int> &v)
{
    // An unset value writes an empty field, which CampoEntero reads back as unset without calling
    // the line unreadable.
    return v ? QByteArray::number(*v) : QByteArray();
}

QByteArray OpcionalReal(const std::optional<double> &v)
{
    return v ? TextoCentesimas(Centesimas(*v)) : QByteArray();
}

// Oposiciones, Mir and Conducir get their own values; any other type, Propio included, yields
// Libre. Fields not set here keep ModeloExamen's defaults.
ModeloExamen Incorporado(TipoModelo tipo)
{
    ModeloExamen m;
    m.tipo = tipo;
    switch (tipo) {
    case TipoModelo::Oposiciones:
        m.nombre = QStringLiteral("Oposiciones");
        m.puntosAcierto = 1;
        m.puntosFallo = 0.33; // what the box shows; the rule takes off an exact third
        m.restarPuntos = 1;
        m.regla = ReglaPuntos::Oposiciones;
        m.escala = EscalaNota::Diez;
        break;
    case TipoModelo::Mir:
        m.nombre = QStringLiteral("MIR");
        m.puntosAcierto = 3;
        m.puntosFallo = 1;
        m.restarPuntos = 1;
        m.reservas = 10;
        break;
    case TipoModelo::Conducir:
        m.nombre = QStringLiteral("Permiso de conducir (B)");
        m.numPreguntas = 30;
        m.minutos = 30;
        m.puntosAcierto = 1;
        m.restarPuntos = 0;
        m.escala = EscalaNota::Apto;
        m.maxFallosApto = 3;
        break;
    default:
        m.tipo = TipoModelo::Libre;
        m.nombre = QStringLiteral("Libre");
        break;
    }
    return m;
}

// One line of the file: a model that reads, or the reason it does not.
struct Entrada {
    // Kept so that Reescribir writes a rejected line back exactly as it was read.
    QByteArray bytes; // the line as it stands, without CR LF
    bool elegido = false;
    std::optional<ModeloExamen> modelo;
    // Campos stays the reason when the field count or the tag is wrong.
    MotivoModelo motivo = MotivoModelo::Campos;
};

std::optional<int> CampoEntero(QByteArrayView t, bool *ilegible)
{
    // An empty field means unset and is not an error; text LeerEnteroCampo rejects, or beyond one
    // million either way, sets *ilegible, which also keeps the int conversion in range.
    if (t.isEmpty())
        return std::nullopt;
    const std::optional<long long> n = LeerEnteroCampo(t);
    if (!n || *n < -1000000 || *n > 1000000) {
        *ilegible = true;
        return std::nullopt;
    }
    return int(*n);
}

std::optional<double> CampoReal(QByteArrayView t, int decimales, bool *ilegible)
{
    if (t.isEmpty())
        return std::nullopt;
    // decimales goes to LeerCentesimas: 1 for acierto and 2 for fallo in LeerLinea. The result is
    // hundredths, bounded to plus or minus one hundred million before dividing.
    const std::optional<long long> c = LeerCentesimas(t, decimales);
    if (!c || *c < -100000000 || *c > 100000000) {
        *ilegible = true;
        return std::nullopt;
    }
    return double(*c) / 100;
}

Entrada LeerLinea(QByteArrayView linea)
{
    Entrada e;
    e.bytes = linea.toByteArray();
    // The checks run in a fixed order: shape gives Campos, the name gives ValorIlegible, the type
    // word gives TipoDesconocido, then the values.
    const std::vector<QByteArrayView> c = PartirCampos(linea);
    if (c.size() != size_t(kCamposLinea) || (c[0] != "M" && c[0] != "E"))
        return e;
    e.elegido = c[0] == "E";
    const std::optional<QString> nombre = DesescaparCampo(c[1]);
    const std::optional<int> tipo = Leer(kTipos, c[2]);
    const std::optional<int> regla = Leer(kReglas, c[8]);
    const std::optional<int> escala = Leer(kEscalas, c[10]);
    if (!nombre) {
        e.motivo = MotivoModelo::ValorIlegible;
        return e;
    }
    if (!tipo) {
        e.motivo = MotivoModelo::TipoDesconocido;
        return e;
    }
    // A missing regla or escala marks the line unreadable; the value_or(0) below only fills the
    // model, which is then rejected.
    bool ilegible = !regla || !escala;
    ModeloExamen m;
    m.nombre = *nombre;
    m.tipo = TipoModelo(*tipo);
    m.numPreguntas = CampoEntero(c[3], &ilegible);
    m.minutos = CampoEntero(c[4], &ilegible);
    m.puntosAcierto = CampoReal(c[5], 1, &ilegible);
    m.puntosFallo = CampoReal(c[6], 2, &ilegible);
    m.restarPuntos = CampoEntero(c[7], &ilegible);
    m.regla = ReglaPuntos(regla.value_or(0));
    m.escala = EscalaNota(escala.value_or(0));
    // The rules are never left unset: an empty field is as unreadable as a word.
    const std::optional<int> reservas = CampoEntero(c[9], &ilegible);
    const std::optional<int> matricula = CampoEntero(c[11], &ilegible);
    const std::optional<int> maxFallos = CampoEntero(c[12], &ilegible);
    const std::optional<int> pedir = CampoEntero(c[13], &ilegible);
    // These four must be present: an empty field comes back unset without setting ilegible, so it
    // is tested here.
    if (ilegible || !reservas || !matricula || !maxFallos || !pedir) {
        e.motivo = MotivoModelo::ValorIlegible;
        return e;
    }
    // Exactly one character each: the last field is what tells a whole line from a cut one.
    if ((*matricula != 0 && *matricula != 1) || (*pedir != 0 && *pedir != 1) || c[11].size() != 1 ||
        c[13].size() != 1) {
        // For example "01" reads as 1, but it is two characters long, so it lands here.
        e.motivo = MotivoModelo::ValorImposible;
        return e;
    }
    m.reservas = *reservas;
    m.matricula = *matricula == 1;
    m.maxFallosApto = *maxFallos;
    m.pedirNombre = *pedir == 1;
    // Only the chosen model may be a built-in one (with the teacher's values in it).
    if (!e.elegido && m.tipo != TipoModelo::Propio) {
        e.motivo = MotivoModelo::TipoDesconocido;
        return e;
    }
    // The same range and step checks as on saving, so a line that reads is one the saver would
    // accept.
    if (const std::optional<MotivoModelo> motivo = ComprobarModelo(m)) {
        e.motivo = *motivo;
        return e;
    }
    e.modelo = std::move(m);
    return e;
}

struct Archivo {
    LecturaModelos lectura;
    std::vector<Entrada> entradas;
};

// Size first, then header, then each line; numero counts file lines with the header as 1, so the
// first model line is 2.
Archivo Interpretar(QByteArrayView datos)
{
    Archivo a;
    LecturaModelos &l = a.lectura;
    if (datos.size() > MaxTamanoModelos) {
        l.estado = EstadoArchivoExamen::Danado;
        l.dano = DanoArchivo::DemasiadoGrande;
        return a;
    }
    const qsizetype finCabecera = datos.indexOf(QByteArrayView("\r\n"));
    if (finCabecera < 0 || datos.first(finCabecera) != kCabecera) {
        l.estado = EstadoArchivoExamen::Danado;
        l.dano = DanoArchivo::Cabecera;
        l.lineaDanada = 1;
        return a;
    }
    l.estado = EstadoArchivoExamen::Bien;
    QSet<QString> vistos;
    // The + 2 steps past CR LF.
    qsizetype desde = finCabecera + 2;
    int numero = 1;
    while (desde < datos.size()) {
        ++numero;
        const qsizetype fin = datos.indexOf(QByteArrayView("\r\n"), desde);
        // A last line without its CR LF is taken as it is: a model line ends in a field of
        // one character, so a line cut short never reads as a model.
        const qsizetype hasta = fin >= 0 ? fin : datos.size();
        Entrada e = LeerLinea(datos.sliced(desde, hasta - desde));
        desde = fin >= 0 ? fin + 2 : datos.size();
        // Only the first readable "E" line becomes the chosen model; any later one is rejected
        // with Campos.
        if (e.modelo && e.elegido && l.elegido) {
            e.modelo.reset();
            e.motivo = MotivoModelo::Campos;
        }
        // The count first and the names in a set: a file of many lines with one name stays linear.
        if (e.modelo && !e.elegido && l.propios.size() >= size_t(MaxModelosPropios)) {
            e.modelo.reset();
            e.motivo = MotivoModelo::Demasiados;
        }
        if (e.modelo && !e.elegido) {
            // Names are compared case-folded, so "Mio" after "MIO" is NombreRepetido; the first
            // wins. Only own models enter the set.
            const QString clave = e.modelo->nombre.toCaseFolded();
            if (vistos.contains(clave)) {
                e.modelo.reset();
                e.motivo = MotivoModelo::NombreRepetido;
            } else {
                vistos.insert(clave);
            }
        }
        // Every line, good or rejected, stays in entradas so a rewrite keeps it.
        if (!e.modelo)
            l.rechazados.push_back({numero, e.motivo});
        else if (e.elegido)
            l.elegido = e.modelo;
        else
            l.propios.push_back(*e.modelo);
        a.entradas.push_back(std::move(e));
    }
    return a;
}

Archivo LeerArchivoModelos(const QString &carpeta)
{
    Archivo a;
    const QString real = ResolverNombre(carpeta, kArchivo);
    // With no file the Archivo is returned at its defaults; a read error makes it Ilegible with
    // the error number.
    if (real.isEmpty())
        return a;
    QByteArray datos;
    if (const int e = LeerAcotado(UnirRuta(carpeta) + real, MaxTamanoModelos, &datos)) {
        a.lectura.estado = EstadoArchivoExamen::Ilegible;
        a.lectura.error = e;
        return a;
    }
    return Interpretar(datos);
}

std::optional<FalloModelos> Reescribir(const QString &carpeta, const std::vector<Entrada> &entradas)
{
    // Every entry, the last one included, gets CR LF. The existing name on disk is reused when
    // found, else the path is built in the folder.
    QByteArray b = QByteArray(kCabecera) + "\r\n";
    for (const Entrada &e : entradas)
        b += e.bytes + "\r\n";
    const QString real = ResolverNombre(carpeta, kArchivo);
    const QString ruta = real.isEmpty() ? RutaEnCarpeta(carpeta, kArchivo) : UnirRuta(carpeta) + real;
    if (const int e = GuardarArchivo(ruta, b)) {
        FalloModelos f;
        f.error = e;
        return f;
    }
    return std::nullopt;
}

// The file as it stands, ready to be changed, or why it must not be.
std::optional<FalloModelos> ParaCambiar(const QString &carpeta, Archivo *a)
{
    *a = LeerArchivoModelos(carpeta);
    // Ilegible and Danado stop any change, so a file that was not read whole is never overwritten;
    // any other state, a missing file included, lets the change go on.
    FalloModelos f;
    switch (a->lectura.estado) {
    case EstadoArchivoExamen::Ilegible:
        f.error = a->lectura.error;
        return f;
    case EstadoArchivoExamen::Danado:
        f.dano = a->lectura.dano;
        f.linea = a->lectura.lineaDanada;
        return f;
    default:
        return std::nullopt;
    }
}

FalloModelos Rechazo(MotivoModelo motivo)
{
    FalloModelos f;
    f.motivo = motivo;
    return f;
}

} // namespace

// Built-ins in this order; ListaModelos puts the own models after them.
std::vector<ModeloExamen> ModelosIncorporados()
{
    return {Incorporado(TipoModelo::Libre), Incorporado(TipoModelo::Oposiciones),
            Incorporado(TipoModelo::Mir), Incorporado(TipoModelo::Conducir)};
}

ModeloExamen ModeloIncorporado(TipoModelo tipo)
{
    return Incorporado(tipo);
}

// The name is trimmed and compared without case, so " mir " matches "MIR".
bool EsNombreIncorporado(const QString &nombre)
{
    for (const ModeloExamen &m : ModelosIncorporados())
        if (m.nombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A model field left unset keeps the configuration's value.
ConfigExamen AplicarModelo(const ModeloExamen &modelo, ConfigExamen config)
{
    config.NumPreguntas = modelo.numPreguntas.value_or(config.NumPreguntas);
    config.Minutos = modelo.minutos.value_or(config.Minutos);
    config.PuntosAcierto = modelo.puntosAcierto.value_or(config.PuntosAcierto);
    config.PuntosFallo = modelo.puntosFallo.value_or(config.PuntosFallo);
    config.RestarPuntos = modelo.restarPuntos.value_or(config.RestarPuntos);
    return config;
}

// Starting from reglas keeps its regla, escala, reservas and other rules; the five boxes come from
// config, with RestarPuntos turned into 0 or 1.
ModeloExamen ModeloPropio(const QString &nombre, const ConfigExamen &config, const ModeloExamen &reglas)
{
    ModeloExamen m = reglas;
    m.nombre = nombre.trimmed();
    m.tipo = TipoModelo::Propio;
    m.numPreguntas = config.NumPreguntas;
    m.minutos = config.Minutos;
    m.puntosAcierto = config.PuntosAcierto;
    m.puntosFallo = config.PuntosFallo;
    m.restarPuntos = config.RestarPuntos != 0 ? 1 : 0;
    return m;
}

// Name checks come first, then a Propio model must hold all five boxes, then ranges give
// ValorImposible and off-step reals ValorIlegible: an acierto of 0.25 is in range but off step,
// while 10.5 is 1050 hundredths and out of range.
std::optional<MotivoModelo> ComprobarModelo(const ModeloExamen &m)
{
    if (TieneControles(m.nombre))
        return MotivoModelo::NombreConControles;
    if (m.nombre.trimmed().isEmpty())
        return MotivoModelo::NombreVacio;
    if (m.nombre.size() > MaxLargoNombreModelo)
        return MotivoModelo::NombreLargo;
    if (m.tipo == TipoModelo::Propio) {
        if (EsNombreIncorporado(m.nombre))
            return MotivoModelo::NombreIncorporado;
        // The teacher's own model holds every box.
        if (!m.numPreguntas || !m.minutos || !m.puntosAcierto || !m.puntosFallo || !m.restarPuntos)
            return MotivoModelo::ValorIlegible;
    }
    // An unset value is never out of range.
    const auto fuera = [](const std::optional<int> &v, int minimo, int maximo) {
        return v && (*v < minimo || *v > maximo);
    };
    if (fuera(m.numPreguntas, kMinPreguntas, kMaxPreguntas) || fuera(m.minutos, kMinMinutos, kMaxMinutos) ||
        fuera(m.restarPuntos, 0, 1) || m.reservas < 0 || m.reservas > MaxReservas || m.maxFallosApto < 0 ||
        m.maxFallosApto > MaxFallosApto)
        return MotivoModelo::ValorImposible;
    if (m.puntosAcierto) {
        const double v = *m.puntosAcierto;
        if (!std::isfinite(v) || Centesimas(v) < kMinAcierto || Centesimas(v) > kMaxAcierto)
            return MotivoModelo::ValorImposible;
        if (!EnPaso(v, kPasoAcierto))
            return MotivoModelo::ValorIlegible;
    }
    if (m.puntosFallo) {
        const double v = *m.puntosFallo;
        if (!std::isfinite(v) || Centesimas(v) < kMinFallo || Centesimas(v) > kMaxFallo)
            return MotivoModelo::ValorImposible;
        if (!EnPaso(v, 1))
            return MotivoModelo::ValorIlegible;
    }
    return std::nullopt;
}

// Writes the 14 fields in the order LeerLinea reads them, ending in the one-character field that
// marks a whole line.
QByteArray LineaModelo(const ModeloExamen &m, bool elegido)
{
    QByteArray b = elegido ? QByteArrayLiteral("E;") : QByteArrayLiteral("M;");
    b += EscaparCampo(m.nombre) + ';';
    b += Escribir(kTipos, int(m.tipo)) + ';';
    b += Opcional(m.numPreguntas) + ';';
    b += Opcional(m.minutos) + ';';
    b += OpcionalReal(m.puntosAcierto) + ';';
    b += OpcionalReal(m.puntosFallo) + ';';
    b += Opcional(m.restarPuntos) + ';';
    b += Escribir(kReglas, int(m.regla)) + ';';
    b += QByteArray::number(m.reservas) + ';';
    b += Escribir(kEscalas, int(m.escala)) + ';';
    b += QByteArray(m.matricula ? "1" : "0") + ';';
    b += QByteArray::number(m.maxFallosApto) + ';';
    b += QByteArray(m.pedirNombre ? "1" : "0");
    return b;
}

QString NombreArchivoModelos()
{
    return kArchivo;
}

LecturaModelos InterpretarModelos(QByteArrayView datos)
{
    return Interpretar(datos).lectura;
}

LecturaModelos LeerModelos(const QString &carpeta)
{
    return LeerArchivoModelos(carpeta).lectura;
}

std::vector<ModeloExamen> ListaModelos(const LecturaModelos &l)
{
    std::vector<ModeloExamen> lista = ModelosIncorporados();
    lista.insert(lista.end(), l.propios.begin(), l.propios.end());
    return lista;
}

// With no chosen model in the file, the exam uses Libre.
ModeloExamen ModeloDelExamen(const LecturaModelos &l)
{
    return l.elegido ? *l.elegido : Incorporado(TipoModelo::Libre);
}

// An own model whose name matches, ignoring case, is replaced in its place; a new name is added at
// the end only while fewer than MaxModelosPropios are stored, so a replacement still works at the
// limit.
std::optional<FalloModelos> GuardarModeloPropio(const QString &carpeta, const ModeloExamen &m)
{
    if (m.tipo != TipoModelo::Propio)
        return Rechazo(MotivoModelo::TipoDesconocido);
    if (const std::optional<MotivoModelo> motivo = ComprobarModelo(m))
        return Rechazo(*motivo);
    Archivo a;
    if (std::optional<FalloModelos> f = ParaCambiar(carpeta, &a))
        return f;
    Entrada nueva;
    nueva.bytes = LineaModelo(m, false);
    nueva.modelo = m;
    bool puesto = false;
    for (Entrada &e : a.entradas) {
        if (e.modelo && !e.elegido && e.modelo->nombre.compare(m.nombre, Qt::CaseInsensitive) == 0) {
            e = nueva;
            puesto = true;
            break;
        }
    }
    if (!puesto) {
        if (a.lectura.propios.size() >= size_t(MaxModelosPropios))
            return Rechazo(MotivoModelo::Demasiados);
        a.entradas.push_back(std::move(nueva));
    }
    return Reescribir(carpeta, a.entradas);
}

// Removes the first readable own model with that name; rejected lines stay. noExiste when none
// matches.
std::optional<FalloModelos> BorrarModeloPropio(const QString &carpeta, const QString &nombre)
{
    Archivo a;
    if (std::optional<FalloModelos> f = ParaCambiar(carpeta, &a))
        return f;
    for (auto it = a.entradas.begin(); it != a.entradas.end(); ++it) {
        if (it->modelo && !it->elegido && it->modelo->nombre.compare(nombre, Qt::CaseInsensitive) == 0) {
            a.entradas.erase(it);
            return Reescribir(carpeta, a.entradas);
        }
    }
    FalloModelos f;
    f.noExiste = true;
    return f;
}

std::optional<FalloModelos> GuardarModeloElegido(const QString &carpeta, const ModeloExamen &m)
{
    if (const std::optional<MotivoModelo> motivo = ComprobarModelo(m))
        return Rechazo(*motivo);
    Archivo a;
    if (std::optional<FalloModelos> f = ParaCambiar(carpeta, &a))
        return f;
    Entrada nueva;
    nueva.bytes = LineaModelo(m, true);
    nueva.elegido = true;
    nueva.modelo = m;
    // The chosen model goes first, in place of the one before it.
    for (auto it = a.entradas.begin(); it != a.entradas.end(); ++it) {
        // Only a readable chosen line is removed; a rejected "E" line stays, and on the next read
        // the new first line wins over it.
        if (it->modelo && it->elegido) {
            a.entradas.erase(it);
            break;
        }
    }
    a.entradas.insert(a.entradas.begin(), std::move(nueva));
    return Reescribir(carpeta, a.entradas);
}
