/*
 * Keeps the exam register: a fixed header line, then one row per exam of thirteen
 * semicolon-separated fields, each row ending in CR LF. FilaDelExamen builds a row from an exam's
 * results through Contar and Puntuar. FilaValida bounds every field, LineaRegistro writes a row,
 * and InterpretarLineaRegistro reads one back, refusing any row FilaValida refuses.
 * RegistroExamenes holds a folder and, in comprobado_, a fingerprint of the file as last read
 * whole or written by it. Anadir appends without rereading while that fingerprint matches,
 * Reemplazar rewrites the whole file, and CsvRegistro exports rows for a spreadsheet.
 */
#include "registroexamenes.h"

#include "errores.h"
#include "guardado.h"
#include "rutas.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kArchivo = QStringLiteral("registro.exa");
constexpr QByteArrayView kCabecera = "SABELOTIN-REGISTRO 1\r\n";
// Must match the fields LineaRegistro writes: moment, student, model, tests, four counts, points,
// mark, word, seconds and annulled numbers.
constexpr int kCampos = 13;
constexpr int kMaxCuenta = 100000;
constexpr long long kMaxPuntos = 1000000000LL;
constexpr int kMaxSegundos = 10000000;
constexpr int kMaxAnuladas = 1000;

// "yyyy-MM-ddTHH:mm:ss" by hand: the locale's parser would cost more than the rest of a row.
QByteArray TextoMomento(const QDate &d, const QTime &t)
{
    // Nineteen characters plus the terminator, for the years 1 to 9999 that FilaValida allows.
    char b[24];
    const int n = std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", d.year(), d.month(), d.day(),
                                t.hour(), t.minute(), t.second());
    return QByteArray(b, n);
}

// The wall clock as it was: a local date and time with its zone would cost a look at the
// system's time zone for every row.
bool LeerMomento(QByteArrayView t, QDate *fecha, QTime *hora)
{
    // Every separator has a fixed place, so each part must have exactly its width: a time must
    // read 09:05, not 9:05.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return false;
    int v[6];
    const int desde[6] = {0, 5, 8, 11, 14, 17};
    const int largo[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        v[i] = 0;
        for (int k = desde[i]; k < desde[i] + largo[i]; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return false;
            v[i] = v[i] * 10 + (t[k] - '0');
        }
    }
    *fecha = QDate(v[0], v[1], v[2]);
    *hora = QTime(v[3], v[4], v[5]);
    // QDate and QTime reject impossible values such as month 13 or minute 60, and the year must be
    // at least 1.
    return v[0] >= 1 && fecha->isValid() && hora->isValid();
}

std::optional<int> Cuenta(QByteArrayView t, int maximo)
{
    const std::optional<long long> n = LeerEnteroCampo(t);
    // A leading zero is refused so each count has one spelling: 0 and 7 pass, 07 does not.
    // Negatives and values past maximo fail too.
    if (!n || *n < 0 || *n > maximo || (t.size() > 1 && t[0] == '0'))
        return std::nullopt;
    return int(*n);
}

bool TextoValido(const QString &t, qsizetype minimo, qsizetype maximo)
{
    return t.size() >= minimo && t.size() <= maximo;
}

QString TextoFecha(const QDate &d, const QTime &t, bool hora)
{
    char b[24];
    // Day/month/four-digit year for the date cell, or hours:minutes:seconds for the time cell.
    const int n = hora ? std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.hour(), t.minute(), t.second())
                       : std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.day(), d.month(), d.year());
    return QString::fromLatin1(b, n);
}

// The lines of a register that reads, with where each row stands in its bytes.
struct Tramo {
    // hasta is the offset of the CR, so the next row starts at hasta + 2.
    qsizetype desde = 0, hasta = 0; // the row's bytes, without CR LF
};

LecturaRegistro Danado(DanoArchivo dano, int linea)
{
    LecturaRegistro l;
    l.estado = EstadoArchivoExamen::Danado;
    l.dano = dano;
    l.lineaDanada = linea;
    return l;
}

LecturaRegistro Interpretar(QByteArrayView datos, std::vector<Tramo> *tramos)
{
    if (datos.size() > MaxTamanoRegistro)
        return Danado(DanoArchivo::DemasiadoGrande, 0);
    if (!datos.startsWith(kCabecera))
        return Danado(DanoArchivo::Cabecera, 1);
    LecturaRegistro l;
    l.estado = EstadoArchivoExamen::Bien;
    // Rows run above a hundred bytes.
    l.filas.reserve(size_t(datos.size() / 100));
    qsizetype desde = kCabecera.size();
    int numero = 1;
    while (desde < datos.size()) {
        ++numero;
        const qsizetype fin = datos.indexOf(QByteArrayView("\r\n"), desde);
        // A last row missing its CR LF makes the whole file Danado.
        if (fin < 0)
            return Danado(DanoArchivo::LineaSinTerminar, numero);
        if (fin - desde > MaxLargoFilaRegistro)
            return Danado(DanoArchivo::LineaLarga, numero);
        std::optional<FilaRegistro> f = InterpretarLineaRegistro(datos.sliced(desde, fin - desde));
        // Unlike the model file, one unreadable row makes the whole register Danado and gives no
        // rows at all.
        if (!f)
            return Danado(DanoArchivo::Fila, numero);
        l.filas.push_back(std::move(*f));
        if (tramos)
            tramos->push_back({desde, fin});
        desde = fin + 2;
    }
    return l;
}

// The register's path: the real spelling when it is there, the program's when it is not.
QString Ruta(const QString &carpeta, bool *existe)
{
    // existe follows whether a spelling of the name was found in the folder. When none was, the
    // path is where the program will create the file.
    const QString real = ResolverNombre(carpeta, kArchivo);
    *existe = !real.isEmpty();
    return *existe ? UnirRuta(carpeta) + real : RutaEnCarpeta(carpeta, kArchivo);
}

LecturaRegistro LeerBytes(const QString &carpeta, QByteArray *datos)
{
    LecturaRegistro l;
    bool existe = false;
    const QString ruta = Ruta(carpeta, &existe);
    // A missing file is no error: the state stays the default one and datos stays empty.
    if (!existe)
        return l;
    if (const int e = LeerAcotado(ruta, MaxTamanoRegistro, datos)) {
        l.estado = EstadoArchivoExamen::Ilegible;
        l.error = e;
        return l;
    }
    l.estado = EstadoArchivoExamen::Bien;
    return l;
}

// An unreadable file reports its error number; a damaged one reports the kind of damage and its
// line.
FalloRegistro FalloDe(const LecturaRegistro &l)
{
    FalloRegistro f;
    if (l.estado == EstadoArchivoExamen::Ilegible) {
        f.error = l.error;
    } else {
        f.dano = l.dano;
        f.linea = l.lineaDanada;
    }
    return f;
}

// pread reads at an offset without moving the descriptor's position. A signal interruption is
// retried. If the file ends before cuantos bytes, the call returns false without setting errno.
bool LeerEn(int fd, qint64 desde, qsizetype cuantos, QByteArray *b)
{
    b->resize(cuantos);
    qsizetype leidos = 0;
    while (leidos < cuantos) {
        const ssize_t n = ::pread(fd, b->data() + leidos, size_t(cuantos - leidos), off_t(desde + leidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        leidos += n;
    }
    return true;
}

QByteArray CeldaCsv(const QString &texto, bool contraFormulas)
{
    QString t = texto;
    // A leading =, +, -, @, tab or CR could make a spreadsheet treat the cell as a formula; an
    // apostrophe in front keeps it text.
    if (contraFormulas && !t.isEmpty()) {
        const QChar c = t.at(0);
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
            c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            t.prepend(QLatin1Char('\''));
    }
    QByteArray b = t.toUtf8();
    // Cells holding the separator, a quote or a line break are quoted, with inner quotes doubled:
    // a"b becomes "a""b".
    if (b.contains(';') || b.contains('"') || b.contains('\r') || b.contains('\n')) {
        b.replace("\"", "\"\"");
        b.prepend('"');
        b.append('"');
    }
    return b;
}

QString Lista(const std::vector<int> &numeros)
{
    QStringList l;
    for (const int n : numeros)
        l << QString::number(n);
    return l.join(QStringLiteral(", "));
}

} // namespace

// The points and the mark come from anulacion.puntuadas, so reserves count and annulled questions
// do not.
FilaRegistro FilaDelExamen(const QDateTime &momento, const QString &alumno, const ModeloExamen &modelo,
                           const ConfigExamen &config, const Anulacion &anulacion, int segundos)
{
    FilaRegistro f;
    f.fecha = momento.date();
    // The file keeps whole seconds; the row should read back as it was made.
    const QTime t = momento.time();
    f.hora = QTime(t.hour(), t.minute(), t.second());
    // The exam is recorded whatever was typed: a name past the bound is cut, not refused.
    f.alumno = alumno.trimmed().left(MaxLargoAlumno);
    f.modelo = modelo.nombre;
    // Only the first MaxTestExamen tests are kept.
    f.tests = config.Tests.mid(0, MaxTestExamen);
    const CuentasExamen c = Contar(anulacion.puntuadas);
    f.preguntas = c.preguntas;
    f.aciertos = c.aciertos;
    f.fallos = c.fallos;
    f.blancos = c.blancos;
    const NotaExamen n = Puntuar(c, config, modelo);
    f.puntos = n.puntos;
    f.nota = n.nota;
    f.calificacion = n.calificacion;
    f.segundos = std::max(0, segundos);
    f.anuladas = anulacion.anuladas;
    return f;
}

// Mirrors what InterpretarLineaRegistro accepts, so Anadir and Reemplazar refuse before writing
// any row that could not be read back.
bool FilaValida(const FilaRegistro &f)
{
    if (!f.fecha.isValid() || f.fecha.year() < 1 || f.fecha.year() > 9999 || !f.hora.isValid() ||
        f.hora.msec() != 0)
        return false;
    if (!TextoValido(f.alumno, 0, MaxLargoAlumno) || !TextoValido(f.modelo, 1, MaxLargoNombreModelo) ||
        TieneControles(f.modelo))
        return false;
    if (f.tests.size() > MaxTestExamen)
        return false;
    for (const QString &t : f.tests)
        if (!TextoValido(t, 1, MaxLargoNombreTest))
            return false;
    // Each count lies in 0..kMaxCuenta, and the three kinds must add up to the questions.
    for (const int n : {f.preguntas, f.aciertos, f.fallos, f.blancos})
        if (n < 0 || n > kMaxCuenta)
            return false;
    if (f.aciertos + f.fallos + f.blancos != f.preguntas)
        return false;
    if (f.puntos < -kMaxPuntos || f.puntos > kMaxPuntos)
        return false;
    if (f.nota && (*f.nota < 0 || *f.nota > 1000))
        return false;
    if (!f.calificacion.isEmpty() && !EsCalificacion(f.calificacion))
        return false;
    if (f.segundos < 0 || f.segundos > kMaxSegundos)
        return false;
    if (f.anuladas.size() > size_t(kMaxAnuladas))
        return false;
    int anterior = 0;
    // Annulled numbers must rise strictly from 1, as Anular gives them: 3,3 or 5,2 is refused.
    for (const int n : f.anuladas) {
        if (n <= anterior || n > kMaxCuenta)
            return false;
        anterior = n;
    }
    return true;
}

// Text fields go through EscaparCampo, tests are joined by commas, and a missing mark leaves its
// field empty. The row ends in CR LF, ready to append.
QByteArray LineaRegistro(const FilaRegistro &f)
{
    QByteArray b = TextoMomento(f.fecha, f.hora);
    b += ';' + EscaparCampo(f.alumno);
    b += ';' + EscaparCampo(f.modelo);
    b += ';';
    for (qsizetype i = 0; i < f.tests.size(); ++i) {
        if (i > 0)
            b += ',';
        b += EscaparCampo(f.tests.at(i));
    }
    for (const int n : {f.preguntas, f.aciertos, f.fallos, f.blancos})
        b += ';' + QByteArray::number(n);
    b += ';' + TextoCentesimas(f.puntos);
    b += ';' + (f.nota ? TextoCentesimas(*f.nota) : QByteArray());
    b += ';' + EscaparCampo(f.calificacion);
    b += ';' + QByteArray::number(f.segundos);
    b += ';';
    for (size_t i = 0; i < f.anuladas.size(); ++i) {
        if (i > 0)
            b += ',';
        b += QByteArray::number(f.anuladas[i]);
    }
    b += "\r\n";
    return b;
}

std::optional<FilaRegistro> InterpretarLineaRegistro(QByteArrayView linea)
{
    // Exactly thirteen fields, or the line is no row.
    const std::vector<QByteArrayView> c = PartirCampos(linea);
    if (c.size() != size_t(kCampos))
        return std::nullopt;
    FilaRegistro f;
    if (!LeerMomento(c[0], &f.fecha, &f.hora))
        return std::nullopt;
    const std::optional<QString> alumno = DesescaparCampo(c[1]);
    const std::optional<QString> modelo = DesescaparCampo(c[2]);
    const std::optional<QString> calificacion = DesescaparCampo(c[10]);
    if (!alumno || !modelo || !calificacion)
        return std::nullopt;
    f.alumno = *alumno;
    f.modelo = *modelo;
    f.calificacion = *calificacion;
    // An empty field means no tests. Otherwise each comma-separated name is unescaped, and more
    // than MaxTestExamen names refuse the row.
    if (!c[3].isEmpty()) {
        for (const QByteArrayView t : PartirCampos(c[3], ',')) {
            const std::optional<QString> nombre = DesescaparCampo(t);
            if (!nombre || f.tests.size() >= MaxTestExamen)
                return std::nullopt;
            f.tests << *nombre;
        }
    }
    int *cuentas[4] = {&f.preguntas, &f.aciertos, &f.fallos, &f.blancos};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> n = Cuenta(c[size_t(4 + i)], kMaxCuenta);
        if (!n)
            return std::nullopt;
        *cuentas[i] = *n;
    }
    const std::optional<long long> puntos = LeerCentesimas(c[8]);
    if (!puntos)
        return std::nullopt;
    f.puntos = *puntos;
    // An empty mark field means the model gave no mark on 10; a present one must lie in 0..1000.
    if (!c[9].isEmpty()) {
        const std::optional<long long> nota = LeerCentesimas(c[9]);
        if (!nota || *nota < 0 || *nota > 1000)
            return std::nullopt;
        f.nota = int(*nota);
    }
    const std::optional<int> segundos = Cuenta(c[11], kMaxSegundos);
    if (!segundos)
        return std::nullopt;
    f.segundos = *segundos;
    if (!c[12].isEmpty()) {
        const std::vector<QByteArrayView> numeros = PartirCampos(c[12], ',');
        if (numeros.size() > size_t(kMaxAnuladas))
            return std::nullopt;
        for (const QByteArrayView t : numeros) {
            const std::optional<int> n = Cuenta(t, kMaxCuenta);
            if (!n)
                return std::nullopt;
            f.anuladas.push_back(*n);
        }
    }
    // A line reads only if it could have been written. E.g. counts 10;7;2;0 pass every field check
    // but fail here, because 7+2+0 is not 10.
    if (!FilaValida(f))
        return std::nullopt;
    return f;
}

LecturaRegistro InterpretarRegistro(QByteArrayView datos)
{
    return Interpretar(datos, nullptr);
}

LecturaRegistro LeerRegistro(const QString &carpeta)
{
    QByteArray datos;
    const LecturaRegistro l = LeerBytes(carpeta, &datos);
    if (l.estado != EstadoArchivoExamen::Bien)
        return l;
    return Interpretar(datos, nullptr);
}

RegistroExamenes::RegistroExamenes(const QString &carpeta) : carpeta_(carpeta) {}

namespace {

RegistroExamenes::Huella HuellaDe(const struct stat &st)
{
    RegistroExamenes::Huella h;
    h.dispositivo = quint64(st.st_dev);
    h.inodo = quint64(st.st_ino);
    h.tamano = qint64(st.st_size);
    h.cambio = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    h.estado = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return h;
}

std::optional<RegistroExamenes::Huella> HuellaDeRuta(const QString &ruta)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return HuellaDe(st);
}

} // namespace

// The fingerprint is cleared first and set again only when the whole file read as Bien. A failed
// or damaged read therefore always makes the next Anadir check the file.
LecturaRegistro RegistroExamenes::Leer()
{
    comprobado_.reset();
    bool existe = false;
    const QString ruta = Ruta(carpeta_, &existe);
    // Taken before the read: a change while it reads makes the next append check again.
    const std::optional<Huella> antes = existe ? HuellaDeRuta(ruta) : std::nullopt;
    LecturaRegistro l = LeerRegistro(carpeta_);
    if (l.estado == EstadoArchivoExamen::Bien && antes)
        comprobado_ = antes;
    return l;
}

// Without a file, writes the header and the row at once. With one, opens it for appending and
// rereads and checks it whole only when the fingerprint no longer matches, so no row is added to a
// register that does not read.
std::optional<FalloRegistro> RegistroExamenes::Anadir(const FilaRegistro &f)
{
    FalloRegistro r;
    if (!FilaValida(f)) {
        r.filaNoValida = true;
        return r;
    }
    const QByteArray linea = LineaRegistro(f);
    bool existe = false;
    const QString ruta = Ruta(carpeta_, &existe);
    // Every disk failure clears the fingerprint, so the next append reads the file again.
    const auto fallo = [&](int e) -> std::optional<FalloRegistro> {
        comprobado_.reset();
        FalloRegistro x;
        x.error = e;
        return x;
    };
    if (!existe) {
        if (const int e = GuardarArchivo(ruta, kCabecera.toByteArray() + linea))
            return fallo(e);
        // The new file's fingerprint lets the next append skip reading it.
        comprobado_ = HuellaDeRuta(ruta);
        return std::nullopt;
    }

    QFile archivo(ruta);
    if (const int e = AbrirParaCambiar(archivo, QIODevice::ReadWrite | QIODevice::Append |
                                                    QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return fallo(e);
    struct stat st {};
    if (::fstat(archivo.handle(), &st) != 0)
        return fallo(NumeroErrorDesdeErrno(errno));
    // Anything but a regular file is refused.
    if (!S_ISREG(st.st_mode))
        return fallo(ErrorArchivo::AccesoRuta);
    // Unchanged since it was last read whole or written here: no need to read it again.
    if (!comprobado_ || *comprobado_ != HuellaDe(st)) {
        comprobado_.reset();
        // The size is checked before reading, so an oversized file is never loaded.
        if (st.st_size > MaxTamanoRegistro) {
            r.dano = DanoArchivo::DemasiadoGrande;
            return r;
        }
        QByteArray datos;
        errno = 0;
        if (!LeerEn(archivo.handle(), 0, qsizetype(st.st_size), &datos))
            return fallo(errno != 0 ? NumeroErrorDesdeErrno(errno) : ErrorArchivo::FinDeArchivo);
        const LecturaRegistro l = Interpretar(datos, nullptr);
        if (l.estado != EstadoArchivoExamen::Bien)
            return FalloDe(l);
    }
    errno = 0;
    const qint64 escritos = archivo.write(linea);
    int e = escritos == linea.size() ? 0 : NumeroErrorDesdeArchivo(archivo, errno);
    if (e == 0)
        e = SincronizarArchivo(archivo);
    if (e != 0) {
        // Half a row would make the register unreadable: what this call added goes.
        (void)::ftruncate(archivo.handle(), st.st_size);
        return fallo(e);
    }
    struct stat despues {};
    // Taken before closing. If fstat fails, the fingerprint stays cleared and the next append
    // rereads the file.
    const bool conocido = ::fstat(archivo.handle(), &despues) == 0;
    errno = 0;
    archivo.close();
    // An error on close is reported as a failed append.
    if (archivo.error() != QFileDevice::NoError)
        return fallo(NumeroErrorDesdeArchivo(archivo, errno));
    if (conocido)
        comprobado_ = HuellaDe(despues);
    return std::nullopt;
}

// indice counts rows from 0, with the header excluded. The file is read and checked whole, the new
// line replaces the row's bytes, and the whole file is written back. A missing file or an index
// past the last row gives fueraDeRango.
std::optional<FalloRegistro> RegistroExamenes::Reemplazar(int indice, const FilaRegistro &f)
{
    comprobado_.reset();
    FalloRegistro r;
    if (!FilaValida(f)) {
        r.filaNoValida = true;
        return r;
    }
    QByteArray datos;
    const LecturaRegistro leida = LeerBytes(carpeta_, &datos);
    if (leida.estado == EstadoArchivoExamen::Falta) {
        r.fueraDeRango = true;
        return r;
    }
    if (leida.estado != EstadoArchivoExamen::Bien)
        return FalloDe(leida);
    std::vector<Tramo> tramos;
    const LecturaRegistro l = Interpretar(datos, &tramos);
    if (l.estado != EstadoArchivoExamen::Bien)
        return FalloDe(l);
    if (indice < 0 || size_t(indice) >= tramos.size()) {
        r.fueraDeRango = true;
        return r;
    }
    const Tramo t = tramos[size_t(indice)];
    // E.g. with rows at 22..130 and 132..240, replacing index 0 keeps bytes 0..21, adds the new
    // line with its CR LF, and keeps everything from 132 on.
    QByteArray nuevo = datos.left(t.desde);
    nuevo += LineaRegistro(f);
    nuevo += QByteArrayView(datos).sliced(t.hasta + 2);
    bool existe = false;
    const QString ruta = Ruta(carpeta_, &existe);
    if (const int e = GuardarArchivo(ruta, nuevo)) {
        r.error = e;
        return r;
    }
    comprobado_ = HuellaDeRuta(ruta);
    return std::nullopt;
}

// A fresh object has no fingerprint, so each of these reads and checks the whole file before
// writing.
std::optional<FalloRegistro> AnadirAlRegistro(const QString &carpeta, const FilaRegistro &f)
{
    return RegistroExamenes(carpeta).Anadir(f);
}

std::optional<FalloRegistro> ReemplazarFilaRegistro(const QString &carpeta, int indice, const FilaRegistro &f)
{
    return RegistroExamenes(carpeta).Reemplazar(indice, f);
}

QByteArray CsvRegistro(const std::vector<FilaRegistro> &filas)
{
    // A UTF-8 byte order mark lets spreadsheets detect the encoding. Fields are separated by
    // semicolons, and decimals use a comma.
    QByteArray b = "\xEF\xBB\xBF";
    b += QStringLiteral("Fecha;Hora;Alumno;Modelo;Test;Preguntas;Aciertos;Fallos;En blanco;Puntos;Nota;"
                        "Calificación;Segundos;Anuladas\r\n")
             .toUtf8();
    for (const FilaRegistro &f : filas) {
        // Only cells with free text get the apostrophe guard; dates, times and numbers are written
        // as they are.
        b += CeldaCsv(TextoFecha(f.fecha, f.hora, false), false) + ';';
        b += CeldaCsv(TextoFecha(f.fecha, f.hora, true), false) + ';';
        b += CeldaCsv(f.alumno, true) + ';';
        b += CeldaCsv(f.modelo, true) + ';';
        b += CeldaCsv(f.tests.join(QStringLiteral(", ")), true) + ';';
        for (const int n : {f.preguntas, f.aciertos, f.fallos, f.blancos})
            b += QByteArray::number(n) + ';';
        b += TextoCentesimas(f.puntos, ',') + ';';
        b += (f.nota ? TextoCentesimas(*f.nota, ',') : QByteArray()) + ';';
        b += CeldaCsv(f.calificacion, true) + ';';
        b += QByteArray::number(f.segundos) + ';';
        b += CeldaCsv(Lista(f.anuladas), false);
        b += "\r\n";
    }
    return b;
}

QString NombreArchivoRegistro()
{
    return kArchivo;
}
