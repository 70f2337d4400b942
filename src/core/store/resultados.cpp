/*
 * Keeps the results files beside the Tests: reads the table and the histories, and records each
 * finished run or review. Reading passes LeerCampos' fields through FilasCoherentes, which drops
 * misaligned or damaged windows so that no row comes back shifted under a wrong name. Writing
 * builds every new content in memory first and hands the whole list to EscribirTodos, whose
 * GuardadoConjunto replaces no original until all are written aside. RegistrarEjecucion reads the
 * table and the history before it builds anything, and it puts the table last in the list it
 * saves.
 */
#include "resultados.h"

#include "archivos.h"
#include "campos.h"
#include "catalogo.h"
#include "configuracion.h"
#include "errores.h"
#include "guardado.h"
#include "nombretest.h"
#include "regpregunta.h"
#include "rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <climits>
#include <memory>

namespace {

// Every function that reads or rewrites the table uses this name, and it is the name reported when
// the table fails.
const QString kRejilla = QStringLiteral("Rejilla.dio");

// Counts and percentages, including an old file's "33,3".
bool EsCifra(const QString &campo)
{
    // Blanks and tabs are skipped at both ends, then one sign is allowed; "  -33,3 " passes.
    qsizetype i = 0;
    qsizetype n = campo.size();
    while (i < n && (campo.at(i) == QLatin1Char(' ') || campo.at(i) == QLatin1Char('\t')))
        ++i;
    while (n > i && (campo.at(n - 1) == QLatin1Char(' ') || campo.at(n - 1) == QLatin1Char('\t')))
        --n;
    if (i < n && (campo.at(i) == QLatin1Char('-') || campo.at(i) == QLatin1Char('+')))
        ++i;
    int digitos = 0;
    bool separador = false;
    for (; i < n; ++i) {
        const char16_t c = campo.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            ++digitos;
        } else if ((c == u'.' || c == u',') && !separador && digitos > 0) {
            // Resetting the count means the final check needs a digit after the separator too:
            // "33," ends with zero digits and is rejected, and ",5" is rejected because no digit
            // comes before the comma.
            separador = true;
            digitos = 0;
        } else {
            return false;
        }
    }
    // An empty field, or one holding only a sign, is no number.
    return digitos > 0;
}

// A line end or a quote cannot be written back as the same field: such a row is dropped, never
// altered.
bool NoSeReescribe(const QString &campo)
{
    return campo.contains(QLatin1Char('\r')) || campo.contains(QLatin1Char('\n')) ||
           campo.contains(QLatin1Char('"'));
}

// A lost quote or field shifts every later row, putting a name, date or time where a
// number goes; a quote left open swallows line ends. Such a window is skipped one field
// at a time until the rows line up again, so the damage costs only the rows it touched
// and never yields one under a wrong name.
QList<QStringList> FilasCoherentes(const QStringList &campos, int ancho, int primeraCifra, bool conNombre)
{
    QList<QStringList> filas;
    const qsizetype n = campos.size();
    qsizetype i = 0;
    // Only whole windows are taken: fewer than `ancho` fields left at the end, as an interrupted
    // write leaves, are dropped.
    while (i + ancho <= n) {
        // With a name column, a blank first field means the window does not start on a row.
        bool valida = !conNombre || !campos.at(i).trimmed().isEmpty();
        for (int c = 0; valida && c < ancho; ++c) {
            const QString &campo = campos.at(i + c);
            // The five fields from `primeraCifra` must be numbers: indexes 1 to 5 in the table,
            // after the Test name, and 2 to 6 in a history, after date and time.
            valida = !NoSeReescribe(campo) && (c < primeraCifra || c >= primeraCifra + 5 || EsCifra(campo));
        }
        if (valida) {
            filas.append(campos.mid(i, ancho));
            i += ancho;
        } else {
            // The window moves by a single field, not a row, so that rows can line up again at any
            // offset after the damage.
            ++i;
        }
    }
    return filas;
}

QList<QStringList> FilasRejilla(QByteArrayView datos)
{
    return FilasCoherentes(LeerCampos(datos), CamposRejilla, 1, true);
}

QList<QStringList> FilasHistorial(QByteArrayView datos)
{
    return FilasCoherentes(LeerCampos(datos), CamposHistorial, 2, false);
}

QByteArray EscribirFilas(const QList<QStringList> &filas)
{
    QByteArray bytes;
    for (const QStringList &fila : filas) {
        QList<Campo> campos;
        campos.reserve(fila.size());
        for (const QString &t : fila)
            campos.append(CampoTexto(t));
        bytes += EscribirFila(campos);
    }
    return bytes;
}

QByteArray FilaDeTextos(const QStringList &textos)
{
    return EscribirFilas({textos});
}

// An append cut short leaves a partial line; the next row must start on a line of its own.
QByteArray SinLineaParcial(QByteArray datos)
{
    if (datos.isEmpty() || datos.endsWith('\n'))
        return datos;
    if (datos.endsWith('\r')) {
        // Only the LF is missing: the row itself is whole.
        datos.append('\n');
        return datos;
    }
    // With no LF at all, lastIndexOf gives -1 and the data is emptied. "a\r\nb" becomes "a\r\n".
    datos.truncate(datos.lastIndexOf('\n') + 1);
    return datos;
}

// The run's answers added to the Test's question history; std::nullopt when the Test has no
// question they could name (gone, or empty).
std::optional<QByteArray> HistorialConRespuestas(const QString &carpeta, const QString &test,
                                                 const std::vector<RespuestaPregunta> &respuestas,
                                                 const QDateTime &momento)
{
    // An empty result means no file of that Test is found in the folder.
    const QString real = ResolverNombre(carpeta, test);
    if (real.isEmpty())
        return std::nullopt;
    // Counted as ArchivoTest::NumPreguntas counts: the file size divided by the record length,
    // capped at INT_MAX, so a partial last record is no question.
    const int numPreguntas = int(qMin<qint64>(QFileInfo(UnirRuta(carpeta) + real).size() / RegPregunta::LongRegistro,
                                              INT_MAX));
    if (numPreguntas <= 0)
        return std::nullopt;
    // A damaged or foreign file is not trusted: the history starts again from this run.
    HistorialPreguntas h = LeerHistorialPreguntas(carpeta, test, numPreguntas);
    AnotarRespuestas(h, respuestas, numPreguntas, momento);
    return EscribirHistorialPreguntas(h);
}

struct Destino {
    QString nombre; // as the user knows it
    QByteArray contenido;
};

// Everything is written aside before any file replaces its original, so a failure while
// writing leaves every old file as it was.
std::optional<FalloEscritura> EscribirTodos(const QString &carpeta, const std::vector<Destino> &destinos)
{
    GuardadoConjunto conjunto;
    for (const Destino &d : destinos) {
        const QString ruta = RutaEnCarpeta(carpeta, d.nombre);
        // A rejected name stops everything before any file is written.
        if (ruta.isEmpty())
            return FalloEscritura{ErrorArchivo::NombreIncorrecto, d.nombre};
        conjunto.Anadir(ruta, d.contenido);
    }
    if (const int e = conjunto.Guardar()) {
        // The failed path is mapped back to the name the user knows; a path that matches no
        // destination is reported by its file name alone.
        for (const Destino &d : destinos) {
            if (RutaEnCarpeta(carpeta, d.nombre) == conjunto.Fallido())
                return FalloEscritura{e, d.nombre};
        }
        return FalloEscritura{e, QFileInfo(conjunto.Fallido()).fileName()};
    }
    return std::nullopt;
}

} // namespace

CifrasEjecucion CalcularCifras(int contestadas, int falladas)
{
    CifrasEjecucion c;
    c.contestadas = TextoNumero(contestadas);
    // Computed in long long so that the difference cannot overflow an int.
    c.aciertos = TextoNumero(static_cast<long long>(contestadas) - falladas);
    c.falladas = TextoNumero(falladas);
    if (contestadas <= 0) {
        c.pctAciertos = c.pctFallos = TextoNumero(0);
        return c;
    }
    // Example: 8 answered, 1 failed gives 12.5, so failure % is 12 and hit % rounds 87.5 to 88;
    // the two still add up to 100.
    const double pct = static_cast<double>(falladas) / contestadas * 100;
    c.pctFallos = TextoNumero(RedondeoPar(pct));
    c.pctAciertos = TextoNumero(RedondeoPar(100 - pct));
    return c;
}

QString ResumenEjecucion(int contestadas, int falladas)
{
    const CifrasEjecucion c = CalcularCifras(contestadas, falladas);
    // Trimmed because the file form pads counts with a leading blank.
    return CargarTexto(TextoCifrasEjecucion).arg(c.aciertos.trimmed(), c.falladas.trimmed(), c.pctAciertos.trimmed());
}

QString TextoFecha(const QDateTime &momento)
{
    // The C locale keeps digits and separators fixed whatever the user's settings.
    return QLocale::c().toString(momento, QStringLiteral("dd/MM/yyyy"));
}

QString TextoHora(const QDateTime &momento)
{
    return QLocale::c().toString(momento, QStringLiteral("HH:mm"));
}

QList<QStringList> AgruparFilas(const QStringList &campos, int ancho)
{
    QList<QStringList> filas;
    // A zero step would never advance the loop below.
    if (ancho <= 0)
        return filas;
    for (qsizetype i = 0; i + ancho <= campos.size(); i += ancho)
        filas.append(campos.mid(i, ancho));
    return filas;
}

QString NombreSinExtension(const QString &archivo)
{
    // Names of four characters or fewer give an empty string; qMax keeps the count from going
    // negative.
    return archivo.left(qMax<qsizetype>(0, archivo.size() - 4));
}

QByteArray ContenidoFalladas(const Ejecucion &e)
{
    // With no failures the file holds a single "0" line, however many were answered.
    if (e.listaFalladas.empty())
        return QByteArrayLiteral("0\r\n");
    // Example: failures {4, 9} with 5 answered give "4", "9", "0", "0", "0", each ending in CR LF.
    QByteArray bytes;
    for (const int k : e.listaFalladas)
        bytes += QByteArray::number(k) + "\r\n";
    // The review reads as many lines as were answered.
    for (qsizetype i = qsizetype(e.listaFalladas.size()); i < e.contestadas; ++i)
        bytes += "0\r\n";
    return bytes;
}

QByteArray FilaRejilla(const Ejecucion &e)
{
    const CifrasEjecucion c = CalcularCifras(e.contestadas, e.falladas);
    // Field order matches CamposRejilla.
    return FilaDeTextos({e.test, c.contestadas, c.aciertos, c.pctAciertos, c.falladas, c.pctFallos,
                         TextoFecha(e.momento), TextoHora(e.momento)});
}

QByteArray FilaHistorial(const Ejecucion &e)
{
    const CifrasEjecucion c = CalcularCifras(e.contestadas, e.falladas);
    return FilaDeTextos({TextoFecha(e.momento), TextoHora(e.momento), c.contestadas, c.aciertos,
                         c.pctAciertos, c.falladas, c.pctFallos});
}

std::optional<FalloEscritura> RegistrarEjecucion(const QString &carpeta, const Ejecucion &e)
{
    // A run without answers is not recorded, and no failure is reported.
    if (e.contestadas <= 0)
        return std::nullopt;
    if (e.test.isEmpty())
        return FalloEscritura{ErrorArchivo::NombreIncorrecto, QString()};
    // A quote or line break in the name would shift every row of the table.
    if (!NombreAdmisible(e.test))
        return FalloEscritura{ErrorArchivo::NombreIncorrecto, e.test};
    const QString base = NombreSinExtension(e.test);
    // "Rejilla.prg" from an old folder: its failed list would be the table itself.
    if (base.isEmpty() || EsNombreReservado(base))
        return FalloEscritura{ErrorArchivo::NombreIncorrecto, e.test};
    const QString nombreLoo = base + QStringLiteral(".loo");

    // One error variable serves both reads. Only the error is checked: the presence flag
    // LeerArchivo returns is not looked at here.
    int error = 0;
    QByteArray datos;
    LeerArchivo(carpeta, kRejilla, &datos, &error);
    if (error != ErrorArchivo::Ninguno)
        return FalloEscritura{error, kRejilla};
    QList<QStringList> filas = FilasRejilla(datos);
    // Only the last MaxFilasRejilla rows are kept before the new row is added.
    if (filas.size() > MaxFilasRejilla)
        filas = filas.mid(filas.size() - MaxFilasRejilla);
    // Rows written when names were shown in another case belong to the same Test.
    filas.removeIf([&](const QStringList &f) { return f.first().compare(e.test, Qt::CaseInsensitive) == 0; });
    const QByteArray rejilla = EscribirFilas(filas) + FilaRejilla(e);

    LeerArchivo(carpeta, nombreLoo, &datos, &error);
    if (error != ErrorArchivo::Ninguno)
        return FalloEscritura{error, nombreLoo};
    // The history is not cut here; LeerHistorial cuts it when it reads more than MaxFilasHistorial
    // rows.
    const QByteArray historial = SinLineaParcial(datos) + FilaHistorial(e);

    // The table goes last: the review trusts it to describe the other files.
    std::vector<Destino> destinos;
    destinos.push_back({base + QStringLiteral(".dio"), ContenidoFalladas(e)});
    destinos.push_back({nombreLoo, historial});
    if (e.ordinaria)
        destinos.push_back(
            {base + QStringLiteral(".con"), QByteArray::number(e.numPregActual) + "\r\n"});
    if (!e.respuestas.empty()) {
        // Without a question history to update, N.pst is left out and the other files are still
        // saved.
        if (auto pst = HistorialConRespuestas(carpeta, e.test, e.respuestas, e.momento))
            destinos.push_back({NombreHistorialPreguntas(e.test), *pst});
    }
    destinos.push_back({kRejilla, rejilla});
    return EscribirTodos(carpeta, destinos);
}

std::optional<FalloEscritura> RegistrarRepaso(const QString &carpeta, const QString &test,
                                              const std::vector<RespuestaPregunta> &respuestas,
                                              const QDateTime &momento)
{
    // An unusable name, like a missing Test, skips the review without a failure.
    if (respuestas.empty() || NombreSinExtension(test).isEmpty() || !NombreAdmisible(test))
        return std::nullopt;
    const auto pst = HistorialConRespuestas(carpeta, test, respuestas, momento);
    if (!pst)
        return std::nullopt;
    std::vector<Destino> destinos;
    destinos.push_back({NombreHistorialPreguntas(test), *pst});
    return EscribirTodos(carpeta, destinos);
}

QList<QStringList> LeerRejilla(const QString &carpeta, bool *existe, int *error)
{
    int e = 0;
    QByteArray datos;
    const bool hay = LeerArchivo(carpeta, kRejilla, &datos, &e);
    if (existe)
        *existe = hay;
    if (error)
        *error = e;
    // Rows are built from whatever data was read, even after an error, which the caller gets
    // through `error`.
    return FilasRejilla(datos);
}

std::optional<FalloEscritura> EliminarTemarioDeRejilla(const QString &carpeta, const QString &test)
{
    int error = 0;
    QByteArray datos;
    // A missing table is reported as not found rather than treated as empty.
    if (!LeerArchivo(carpeta, kRejilla, &datos, &error))
        return FalloEscritura{ErrorArchivo::NoEncontrado, kRejilla};
    if (error != ErrorArchivo::Ninguno)
        return FalloEscritura{error, kRejilla};
    QList<QStringList> filas = FilasRejilla(datos);
    // The Test name is compared here without regard to case.
    filas.removeIf([&](const QStringList &f) { return f.first().compare(test, Qt::CaseInsensitive) == 0; });
    std::vector<Destino> destinos;
    // The table is rewritten even when no row matched.
    destinos.push_back({kRejilla, EscribirFilas(filas)});
    return EscribirTodos(carpeta, destinos);
}

QList<QStringList> LeerHistorial(const QString &carpeta, const QString &archivoLoo, bool *existe,
                                 std::optional<FalloEscritura> *fallo)
{
    // Cleared first, so an earlier failure is never reported for this call.
    if (fallo)
        fallo->reset();
    int error = 0;
    QByteArray datos;
    const bool hay = LeerArchivo(carpeta, archivoLoo, &datos, &error);
    if (existe)
        *existe = hay;
    if (error != ErrorArchivo::Ninguno) {
        if (fallo)
            *fallo = FalloEscritura{error, archivoLoo};
        return {};
    }
    QList<QStringList> filas = FilasHistorial(datos);
    if (filas.size() <= MaxFilasHistorial)
        return filas;

    // The last MaxFilasHistorial rows are kept and written back; they are returned even when that
    // write fails, with the failure in `*fallo`.
    filas = filas.mid(filas.size() - MaxFilasHistorial);
    std::vector<Destino> destinos;
    destinos.push_back({archivoLoo, EscribirFilas(filas)});
    const std::optional<FalloEscritura> r = EscribirTodos(carpeta, destinos);
    if (fallo)
        *fallo = r;
    return filas;
}

std::vector<int> LeerFalladas(const QString &carpeta, const QString &test, int numFalladas, int numPreguntas)
{
    std::vector<int> lista;
    const QString base = NombreSinExtension(test);
    if (base.isEmpty() || numFalladas <= 0)
        return lista;
    int error = 0;
    QByteArray datos;
    if (!LeerArchivo(carpeta, base + QStringLiteral(".dio"), &datos, &error))
        return lista;
    const QStringList campos = LeerCampos(datos);
    // No more than `numFalladas` fields are read, even if the file holds more.
    const qsizetype tomados = qMin<qsizetype>(campos.size(), numFalladas);
    for (qsizetype i = 0; i < tomados; ++i) {
        const std::optional<long long> k = LeerEntero(campos.at(i));
        // The first field that is not a number ends the list.
        if (!k)
            break;
        // Question numbers count from 0, so with 10 questions only 0 to 9 are kept.
        if (*k >= 0 && *k < numPreguntas)
            lista.push_back(static_cast<int>(*k));
    }
    return lista;
}

int LeerMarcaContinuar(const QString &carpeta, const QString &test, int numPreguntas)
{
    const QString base = NombreSinExtension(test);
    if (base.isEmpty())
        return 1;
    int error = 0;
    QByteArray datos;
    if (!LeerArchivo(carpeta, base + QStringLiteral(".con"), &datos, &error))
        return 1;
    const QStringList campos = LeerCampos(datos);
    if (campos.isEmpty())
        return 1;
    const std::optional<long long> k = LeerEntero(campos.first());
    // The 0 that an ordinary run writes once it has reached the end falls outside the range and
    // gives 1.
    if (!k || *k < 1 || *k > numPreguntas)
        return 1;
    return static_cast<int>(*k);
}

int NumeroDeCampo(const QString &campo)
{
    const std::optional<long long> n = LeerEntero(campo);
    // A number outside the range of int counts as no number and gives 0.
    if (!n || *n < INT_MIN || *n > INT_MAX)
        return 0;
    return static_cast<int>(*n);
}
