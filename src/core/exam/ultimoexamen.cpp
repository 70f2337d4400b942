/*
 * Writes the last exam to a line-based text file and reads it back, and scores an exam from that
 * description. ContenidoUltimo writes, in order, a header, the model line, an X line (end time,
 * student, seconds, annulled numbers), a C line (the boxes and Tests), one P line per question,
 * one R line per reserve and an optional F line with the register row. InterpretarUltimo expects
 * that same order and checks every field against bounds, returning std::nullopt on the first
 * mismatch. PuntuarExamen runs Anular, Contar, Puntuar, CorregirCuentas and LineasResultado in
 * turn. GuardarResultadoYUltimo saves this file and the result file through one GuardadoConjunto.
 */
#include "ultimoexamen.h"

#include "archivos.h"
#include "camposexamen.h"
#include "catalogo.h"
#include "errores.h"
#include "guardado.h"
#include "regpregunta.h"
#include "rutas.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

const QString kArchivo = QStringLiteral("ultimo.exa");
const QString kResultadoArchivo = QStringLiteral("Ccomp.dl2");
constexpr char kCabecera[] = "SABELOTIN-ULTIMO 1";
constexpr char kCabeceraModelos[] = "SABELOTIN-MODELOS 1\r\n";
// 500 questions and 100 reserves of a few hundred bytes each are far below it.
constexpr qsizetype kMaxTamano = qsizetype(1) << 20;
// Caps both the C line's question count and the number of P lines the reader accepts.
constexpr int kMaxPreguntas = 500;

// Every state other than Acierto or Fallo is written as 'B'; EstadoDeLetra is its inverse and
// rejects any other text, including lower case.
char LetraEstado(EstadoPregunta e)
{
    return e == EstadoPregunta::Acierto ? 'A' : e == EstadoPregunta::Fallo ? 'F' : 'B';
}

std::optional<EstadoPregunta> EstadoDeLetra(QByteArrayView t)
{
    if (t == "A")
        return EstadoPregunta::Acierto;
    if (t == "F")
        return EstadoPregunta::Fallo;
    if (t == "B")
        return EstadoPregunta::Blanco;
    return std::nullopt;
}

// Trims, collapses inner whitespace, then cuts to MaxLargoResumenPregunta, the same bound the
// reader enforces on P and R lines.
QString Resumen(const QString &pregunta)
{
    QString r = RecortarDerecha(pregunta).simplified();
    if (r.size() > MaxLargoResumenPregunta)
        r.truncate(MaxLargoResumenPregunta);
    return r;
}

// Comma-joined with no blanks: {2, 5} gives "2,5", and an empty list gives an empty field.
QByteArray Lista(const std::vector<int> &l)
{
    QByteArray b;
    for (const int n : l)
        b += (b.isEmpty() ? "" : ",") + QByteArray::number(n);
    return b;
}

// An empty field is an empty list. Each number must lie in 1..maximo and exceed the one before it:
// with maximo 10, "2,5" gives {2, 5}, while "5,2", "2,2", "0" or "11" give std::nullopt.
std::optional<std::vector<int>> LeerLista(QByteArrayView t, int maximo)
{
    std::vector<int> l;
    if (t.isEmpty())
        return l;
    for (const QByteArrayView n : PartirCampos(t, ',')) {
        const std::optional<long long> v = LeerEnteroCampo(n);
        if (!v || *v < 1 || *v > maximo || (!l.empty() && *v <= l.back()))
            return std::nullopt;
        l.push_back(int(*v));
    }
    return l;
}

// Hundredths as text with a decimal comma, for the lines shown to the user.
QString Centesimas(long long c)
{
    return QString::fromLatin1(TextoCentesimas(c, ','));
}

} // namespace

// Only states and summaries are filled; the model, boxes, time, student and row are left for the
// caller. With 12 records and preguntas 10, records 0..9 become questions and 10..11 reserves.
UltimoExamen DescribirExamen(const std::vector<RegPregExamen> &registros, int preguntas)
{
    UltimoExamen u;
    for (size_t i = 0; i < registros.size(); ++i) {
        PreguntaDelExamen p{EstadoDe(registros[i]), Resumen(registros[i].pregunta.Pregunta)};
        (int(i) < preguntas ? u.preguntas : u.reservas).push_back(std::move(p));
    }
    return u;
}

Puntuacion PuntuarExamen(const UltimoExamen &u)
{
    const auto estados = [](const std::vector<PreguntaDelExamen> &l) {
        std::vector<EstadoPregunta> e;
        e.reserve(l.size());
        for (const PreguntaDelExamen &p : l)
            e.push_back(p.estado);
        return e;
    };
    Puntuacion p;
    // Anular decides from the annulled numbers which states are scored (anulacion.puntuadas); the
    // counts and the mark are computed from those alone.
    p.anulacion = Anular(estados(u.preguntas), estados(u.reservas), u.anuladas);
    p.cuentas = Contar(p.anulacion.puntuadas);
    p.nota = Puntuar(p.cuentas, u.config, u.modelo);
    Correccion c =
        CorregirCuentas(p.cuentas.aciertos, p.cuentas.fallos, p.cuentas.blancos, u.config, u.segundos);
    // Example: obtenidos 10 and model points 866 give restados 1.34 and finales 8.66, so obtenidos
    // minus restados equals the model's points.
    if (u.modelo.regla == ReglaPuntos::Oposiciones && u.config.RestarPuntos != 0) {
        // The exact third the model takes off, not the box's rounded 0,33.
        c.restados = c.obtenidos - double(p.nota.puntos) / 100;
        c.finales = std::max(0.0, double(p.nota.puntos) / 100);
    }
    p.lineas = LineasResultado(c, u.config);
    return p;
}

// Lines in order: student, mark with its word (or the word alone), the model's points unless
// Libre, then the annulled numbers and the reserves used.
QStringList LineasNota(const UltimoExamen &u, const Puntuacion &p)
{
    QStringList l;
    if (!u.alumno.isEmpty())
        l << CargarTexto(TextoLineaAlumno).arg(u.alumno);
    if (p.nota.nota)
        l << CargarTexto(TextoLineaNota).arg(Centesimas(*p.nota.nota), p.nota.calificacion);
    else if (!p.nota.calificacion.isEmpty())
        l << CargarTexto(TextoLineaCalificacion).arg(p.nota.calificacion);
    if (u.modelo.tipo != TipoModelo::Libre)
        l << CargarTexto(TextoLineaPuntosModelo)
                 .arg(u.modelo.nombre, Centesimas(p.nota.puntos), Centesimas(p.nota.maximo));
    if (!p.anulacion.anuladas.empty()) {
        QStringList n;
        for (const int k : p.anulacion.anuladas)
            n << QString::number(k);
        l << CargarTexto(TextoLineaAnuladas)
                 .arg(n.join(QStringLiteral(", ")))
                 .arg(p.anulacion.reservasUsadas);
    }
    return l;
}

// Each line ends in CR LF. Points are stored as rounded hundredths, so a box of 0.25 is written as
// 25 hundredths; the time is written to the second in the format the reader parses.
QByteArray ContenidoUltimo(const UltimoExamen &u)
{
    QByteArray b = QByteArray(kCabecera) + "\r\n";
    b += LineaModelo(u.modelo, true) + "\r\n";
    b += "X;" + u.momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + ';' +
         EscaparCampo(u.alumno) + ';' + QByteArray::number(u.segundos) + ';' + Lista(u.anuladas) + "\r\n";
    QByteArray tests;
    for (const QString &t : u.config.Tests)
        tests += (tests.isEmpty() ? "" : ",") + EscaparCampo(t);
    b += "C;" + QByteArray::number(u.config.NumPreguntas) + ';' + QByteArray::number(u.config.Minutos) + ';' +
         TextoCentesimas(std::llround(u.config.PuntosAcierto * 100)) + ';' +
         TextoCentesimas(std::llround(u.config.PuntosFallo * 100)) + ';' +
         QByteArray::number(u.config.RestarPuntos) + ';' + tests + "\r\n";
    for (const PreguntaDelExamen &p : u.preguntas)
        b += QByteArray("P;") + LetraEstado(p.estado) + ';' + EscaparCampo(p.resumen) + "\r\n";
    for (const PreguntaDelExamen &p : u.reservas)
        b += QByteArray("R;") + LetraEstado(p.estado) + ';' + EscaparCampo(p.resumen) + "\r\n";
    if (u.fila)
        b += "F;" + LineaRegistro(*u.fila); // it brings its own CR LF
    return b;
}

std::optional<UltimoExamen> InterpretarUltimo(QByteArrayView datos)
{
    // Requiring the final CR LF means every search in the split loop finds one, so fin is never -1
    // and the last line ends exactly at the end of the data.
    if (datos.size() > kMaxTamano || !datos.endsWith("\r\n"))
        return std::nullopt;
    std::vector<QByteArrayView> lineas;
    for (qsizetype desde = 0; desde < datos.size();) {
        const qsizetype fin = datos.indexOf(QByteArrayView("\r\n"), desde);
        lineas.push_back(datos.sliced(desde, fin - desde));
        desde = fin + 2;
    }
    // At least the header, model, X and C lines; the question lines are checked later.
    if (lineas.size() < 4 || lineas[0] != kCabecera)
        return std::nullopt;
    UltimoExamen u;
    // The model line is wrapped in a models-file header so InterpretarModelos can read it; exactly
    // one model must be chosen and none rejected.
    const LecturaModelos m =
        InterpretarModelos(QByteArray(kCabeceraModelos) + lineas[1].toByteArray() + "\r\n");
    if (!m.elegido || !m.rechazados.empty())
        return std::nullopt;
    u.modelo = *m.elegido;

    const std::vector<QByteArrayView> x = PartirCampos(lineas[2]);
    if (x.size() != 5 || x[0] != "X")
        return std::nullopt;
    u.momento = QDateTime::fromString(QString::fromLatin1(x[1]), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const std::optional<QString> alumno = DesescaparCampo(x[2]);
    const std::optional<long long> segundos = LeerEnteroCampo(x[3]);
    // The seconds may reach 300 * 60 = 18000, matching the 300-minute limit on the C line.
    if (!u.momento.isValid() || !alumno || alumno->size() > MaxLargoAlumno || TieneControles(*alumno) ||
        !segundos || *segundos < 0 || *segundos > 300 * 60)
        return std::nullopt;
    u.alumno = *alumno;
    u.segundos = int(*segundos);

    const std::vector<QByteArrayView> c = PartirCampos(lineas[3]);
    if (c.size() != 7 || c[0] != "C")
        return std::nullopt;
    const std::optional<long long> preguntas = LeerEnteroCampo(c[1]);
    const std::optional<long long> minutos = LeerEnteroCampo(c[2]);
    const std::optional<long long> acierto = LeerCentesimas(c[3], 1);
    const std::optional<long long> fallo = LeerCentesimas(c[4], 2);
    const std::optional<long long> restar = LeerEnteroCampo(c[5]);
    // Bounds: 1..500 questions, 1..300 minutes, a right answer worth 10..1000 hundredths (0,10 to
    // 10,00), a wrong one 1..1000, and RestarPuntos only 0 or 1.
    if (!preguntas || *preguntas < 1 || *preguntas > kMaxPreguntas || !minutos || *minutos < 1 ||
        *minutos > 300 || !acierto || *acierto < 10 || *acierto > 1000 || !fallo || *fallo < 1 ||
        *fallo > 1000 || !restar || (*restar != 0 && *restar != 1))
        return std::nullopt;
    u.config.NumPreguntas = int(*preguntas);
    u.config.Minutos = int(*minutos);
    u.config.PuntosAcierto = double(*acierto) / 100;
    u.config.PuntosFallo = double(*fallo) / 100;
    u.config.RestarPuntos = int(*restar);
    // An empty field means no Tests; each name must be non-empty, bounded and free of control
    // characters, and there may be no more than MaxTestExamen.
    if (!c[6].isEmpty()) {
        for (const QByteArrayView t : PartirCampos(c[6], ',')) {
            const std::optional<QString> nombre = DesescaparCampo(t);
            if (!nombre || nombre->isEmpty() || nombre->size() > MaxLargoNombreTest ||
                TieneControles(*nombre) || u.config.Tests.size() >= MaxTestExamen)
                return std::nullopt;
            u.config.Tests << *nombre;
        }
    }

    // P and R lines run from the fifth line up to the first line that is neither; i keeps where
    // they stopped for the F check below.
    size_t i = 4;
    for (; i < lineas.size(); ++i) {
        const std::vector<QByteArrayView> p = PartirCampos(lineas[i]);
        if (p.empty() || (p[0] != "P" && p[0] != "R"))
            break;
        // A line without exactly three fields yields no state, so it is rejected.
        const std::optional<EstadoPregunta> e = p.size() == 3 ? EstadoDeLetra(p[1]) : std::nullopt;
        const std::optional<QString> resumen = p.size() == 3 ? DesescaparCampo(p[2]) : std::nullopt;
        if (!e || !resumen || resumen->size() > MaxLargoResumenPregunta)
            return std::nullopt;
        std::vector<PreguntaDelExamen> &destino = p[0] == "P" ? u.preguntas : u.reservas;
        // The exam's questions first, then the reserves, each within its bounds.
        if ((p[0] == "P" && !u.reservas.empty()) ||
            destino.size() >= size_t(p[0] == "P" ? kMaxPreguntas : MaxReservas))
            return std::nullopt;
        destino.push_back({*e, *resumen});
    }
    if (u.preguntas.empty())
        return std::nullopt;
    // Read only now because the largest valid number is the question count: with 10 questions, an
    // annulled "11" is rejected.
    const std::optional<std::vector<int>> anuladas = LeerLista(x[4], int(u.preguntas.size()));
    if (!anuladas)
        return std::nullopt;
    u.anuladas = *anuladas;
    // At most one line may follow the questions, and it must be the F line; its row is parsed
    // without the "F;" prefix.
    if (i < lineas.size()) {
        if (i + 1 != lineas.size() || !lineas[i].startsWith("F;"))
            return std::nullopt;
        u.fila = InterpretarLineaRegistro(lineas[i].sliced(2));
        if (!u.fila)
            return std::nullopt;
    }
    return u;
}

std::optional<UltimoExamen> LeerUltimo(const QString &carpeta)
{
    int error = 0;
    QByteArray datos;
    // A failed read, or one reporting any error, counts as no last exam, the same as a damaged
    // one.
    if (!LeerArchivo(carpeta, kArchivo, &datos, &error) || error != ErrorArchivo::Ninguno)
        return std::nullopt;
    return InterpretarUltimo(datos);
}

int GuardarResultadoYUltimo(const QString &carpeta, const QStringList &lineas, const UltimoExamen &u)
{
    const QString resultado = RutaEnCarpeta(carpeta, kResultadoArchivo);
    const QString ultimo = RutaEnCarpeta(carpeta, kArchivo);
    // Both paths are resolved before anything is added, so a bad name writes neither file.
    if (resultado.isEmpty() || ultimo.isEmpty())
        return ErrorArchivo::NombreIncorrecto;
    GuardadoConjunto conjunto;
    conjunto.Anadir(ultimo, ContenidoUltimo(u));
    conjunto.Anadir(resultado, ContenidoResultado(lineas));
    return conjunto.Guardar();
}

QString NombreArchivoUltimo()
{
    return kArchivo;
}
