#include "edicion.h"

#include "archivos.h"
#include "archivotest.h"
#include "errores.h"
#include "guardado.h"
#include "historialpreguntas.h"
#include "resultados.h"
#include "rutas.h"
#include "win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <initializer_list>

namespace {

constexpr qint64 kLongRegistro = RegPregunta::LongRegistro;
// The old system's "file already exists"; errores.h has no name for it yet.
constexpr int kYaExiste = ErrorArchivo::YaExiste;
const QString kMacros = QStringLiteral("Macros.Vek");

ErrorEdicion Fallo(const QFileDevice &archivo, int errnoGuardado, const QString &nombre)
{
    return ErrorEdicion{NumeroErrorDesdeArchivo(archivo, errnoGuardado), nombre};
}

// The Test as the user knows it, for the messages.
QString NombreDe(const QString &rutaTest)
{
    return QFileInfo(rutaTest).fileName();
}

// Names are found without regard to case, as on the system the files come from.
QString RutaReal(const QString &rutaTest)
{
    const QFileInfo info(rutaTest);
    if (info.exists())
        return rutaTest;
    const QString real = ResolverNombre(info.path(), info.fileName());
    return real.isEmpty() ? rutaTest : UnirRuta(info.path()) + real;
}

bool EsNombreDeTest(const QString &test)
{
    return !NombreSinExtension(test).isEmpty() && test.endsWith(QStringLiteral(".prg"), Qt::CaseInsensitive);
}

std::optional<ErrorEdicion> BorrarSiExiste(const QString &carpeta, const QString &nombre)
{
    if (const int e = BorrarTodasLasGrafias(carpeta, nombre, nullptr))
        return ErrorEdicion{e, nombre};
    return std::nullopt;
}

std::optional<ErrorEdicion> BorrarCompaneros(const QString &carpeta, const QString &test,
                                             std::initializer_list<const char *> extensiones)
{
    const QString base = NombreSinExtension(test);
    for (const char *ext : extensiones) {
        if (auto fallo = BorrarSiExiste(carpeta, base + QLatin1String(ext)))
            return fallo;
    }
    return std::nullopt;
}

std::optional<ErrorEdicion> QuitarDeRejilla(const QString &carpeta, const QString &test)
{
    if (const std::optional<FalloEscritura> f = EliminarTemarioDeRejilla(carpeta, test))
        return ErrorEdicion{f->error, f->archivo};
    return std::nullopt;
}

std::optional<ErrorEdicion> Reemplazar(const QString &ruta, const QByteArray &contenido,
                                       const QString &nombre)
{
    if (const int e = GuardarArchivo(ruta, contenido))
        return ErrorEdicion{e, nombre};
    return std::nullopt;
}

// The Test and its question history replaced together, so no question ever wears another's
// history; a Test without a history to keep right is replaced alone.
std::optional<ErrorEdicion> ReemplazarConHistorial(const QString &ruta, const QByteArray &contenido,
                                                   const QString &nombre,
                                                   const std::function<void(HistorialPreguntas &)> &cambio)
{
    const QFileInfo info(ruta);
    const std::optional<HistorialReescrito> pst = ReescribirHistorial(info.path(), info.fileName(), cambio);
    if (!pst)
        return Reemplazar(ruta, contenido, nombre);
    GuardadoConjunto conjunto;
    conjunto.Anadir(ruta, contenido);
    conjunto.Anadir(pst->ruta, pst->datos);
    if (const int e = conjunto.Guardar())
        return ErrorEdicion{e, conjunto.Fallido() == ruta ? nombre : QFileInfo(pst->ruta).fileName()};
    return std::nullopt;
}

} // namespace

bool PreguntaCambiada(const RegPregunta &guardada, const RegPregunta &pantalla)
{
    for (int i = 0; i < RegPregunta::NumCampos; ++i) {
        if (RecortarDerecha(guardada.Campo(i)) != pantalla.Campo(i))
            return true;
    }
    return false;
}

bool TieneComillas(const RegPregunta &pantalla)
{
    for (int i = 0; i < RegPregunta::NumCampos; ++i) {
        if (pantalla.Campo(i).contains(QLatin1Char('"')))
            return true;
    }
    return false;
}

RegPregunta ParaPantalla(const RegPregunta &guardada)
{
    RegPregunta r;
    for (int i = 0; i < RegPregunta::NumCampos; ++i)
        r.Campo(i) = RecortarDerecha(guardada.Campo(i));
    return r;
}

std::optional<ErrorEdicion> GuardarPregunta(const QString &rutaTest, int k, const RegPregunta &reg)
{
    const QString nombre = NombreDe(rutaTest);
    const QString ruta = RutaReal(rutaTest);
    QByteArray datos;
    {
        QFile f(ruta);
        errno = 0;
        // ExistingOnly: a Test that vanished must not come back as a new file.
        if (!f.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
            return Fallo(f, errno, nombre);
        errno = 0;
        datos = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return Fallo(f, errno, nombre);
    }
    const qint64 cuenta = datos.size() / kLongRegistro;
    // No limit of questions here: MaxPreguntasTest is for the caller to keep.
    if (k < 1 || k > cuenta + 1)
        return ErrorEdicion{ErrorArchivo::RegistroIncorrecto, nombre};

    // The whole Test is written anew and put in place in one step: a record written in place
    // can be torn across a page by a crash or a power cut, half old and half new. An append
    // takes the place of a partial last record, which is no question.
    const QByteArray bytes = reg.ABytes();
    const qint64 inicio = qint64(k - 1) * kLongRegistro;
    const bool anadida = k == cuenta + 1;
    if (anadida)
        datos.truncate(inicio);
    datos.replace(inicio, qMin<qint64>(kLongRegistro, datos.size() - inicio), bytes);
    if (!anadida)
        return Reemplazar(ruta, datos, nombre);
    // A new question starts without history, even where a stale one outlived a shorter Test.
    return ReemplazarConHistorial(ruta, datos, nombre,
                                  [cuenta](HistorialPreguntas &h) { RecortarHistorial(h, int(cuenta)); });
}

std::optional<ErrorEdicion> PrepararTestParaEditar(const QString &rutaTest)
{
    const QString nombre = NombreDe(rutaTest);
    const QString ruta = RutaReal(rutaTest);
    {
        QFile f(ruta);
        if (const int e = AbrirParaCambiar(f, QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            return ErrorEdicion{e, nombre};
        const qint64 entero = f.size() / kLongRegistro * kLongRegistro;
        if (entero != f.size()) {
            errno = 0;
            if (!f.resize(entero))
                return Fallo(f, errno, nombre);
            if (const int e = SincronizarArchivo(f))
                return ErrorEdicion{e, nombre};
        }
        if (entero > 0)
            return std::nullopt;
    }
    return GuardarPregunta(rutaTest, 1, RegPregunta());
}

std::optional<ErrorEdicion> SuprimirPregunta(const QString &rutaTest, int n)
{
    const QString nombre = NombreDe(rutaTest);
    const QString ruta = RutaReal(rutaTest);
    QByteArray datos;
    {
        QFile f(ruta);
        errno = 0;
        if (!f.open(QIODevice::ReadOnly))
            return Fallo(f, errno, nombre);
        errno = 0;
        datos = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return Fallo(f, errno, nombre);
    }
    const qint64 cuenta = datos.size() / kLongRegistro;
    if (cuenta == 1)
        return ErrorEdicion{ErrorArchivo::NombreIncorrecto, nombre};
    if (n < 1 || n > cuenta)
        return ErrorEdicion{ErrorArchivo::RegistroIncorrecto, nombre};

    // A partial last record is no question and does not survive the rewrite.
    QByteArray nuevo;
    nuevo.reserve((cuenta - 1) * kLongRegistro);
    nuevo.append(datos.constData(), (n - 1) * kLongRegistro);
    nuevo.append(datos.constData() + n * kLongRegistro, (cuenta - n) * kLongRegistro);
    // The later questions move down one, and their history with them.
    return ReemplazarConHistorial(ruta, nuevo, nombre, [n](HistorialPreguntas &h) { SuprimirEntrada(h, n - 1); });
}

std::optional<ErrorEdicion> OlvidarResultados(const QString &carpeta, const QString &test)
{
    if (!EsNombreDeTest(test))
        return ErrorEdicion{ErrorArchivo::NombreIncorrecto, test};
    if (auto fallo = BorrarCompaneros(carpeta, test, {".dio", ".doc", ".con"}))
        return fallo;
    return QuitarDeRejilla(carpeta, test);
}

std::optional<ErrorEdicion> CrearTest(const QString &carpeta, const QString &nombre)
{
    const QString archivo = nombre + QStringLiteral(".prg");
    const QString ruta = RutaEnCarpeta(carpeta, archivo);
    if (!NombreTestAdmisible(nombre) || ruta.isEmpty())
        return ErrorEdicion{ErrorArchivo::NombreIncorrecto, archivo};
    if (ExisteEnCarpeta(carpeta, archivo))
        return ErrorEdicion{kYaExiste, archivo};
    // A history left by a Test of the same name deleted from outside would fall on the new one.
    if (auto fallo = BorrarSiExiste(carpeta, nombre + QStringLiteral(".pst")))
        return fallo;

    // NewOnly: a file that appeared since the check is never replaced.
    QFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const int e = errno;
        if (e == EEXIST)
            return ErrorEdicion{kYaExiste, archivo};
        return Fallo(f, e, archivo);
    }
    const QByteArray blanco = RegPregunta().ABytes();
    errno = 0;
    bool escrito = f.write(blanco) == blanco.size();
    int e = errno;
    if (escrito && SincronizarArchivo(f) != 0) {
        escrito = false;
        e = errno;
    }
    if (escrito) {
        errno = 0;
        f.close();
        e = errno;
        escrito = f.error() == QFileDevice::NoError;
    }
    if (escrito)
        return std::nullopt;
    // Never a partial Test: what was created goes away again.
    const ErrorEdicion error = Fallo(f, e, archivo);
    f.close();
    f.remove();
    return error;
}

std::optional<ErrorEdicion> BorrarTest(const QString &carpeta, const QString &test)
{
    if (!EsNombreDeTest(test))
        return ErrorEdicion{ErrorArchivo::NombreIncorrecto, test};
    const QString real = ResolverNombre(carpeta, test);
    if (real.isEmpty())
        return ErrorEdicion{ErrorArchivo::NoEncontrado, test};
    QFile f(UnirRuta(carpeta) + real);
    errno = 0;
    if (!f.remove())
        return Fallo(f, errno, test);
    if (auto fallo = BorrarCompaneros(carpeta, test, {".dio", ".doc", ".loo", ".con", ".pst"}))
        return fallo;
    return QuitarDeRejilla(carpeta, test);
}

std::optional<ErrorEdicion> GuardarMacros(const QString &carpeta, const TextosMacros &macros)
{
    QString texto;
    for (const QString &m : macros) {
        // The caller refuses quotes; one that slips through would end the text early and
        // shift every later macro, so it becomes an apostrophe.
        QString t = m;
        t.replace(QLatin1Char('"'), QLatin1Char('\''));
        texto += QLatin1Char('"') + t + QStringLiteral("\"\r\n");
    }
    // Characters outside the code page become '?' (the caller refuses them beforehand).
    return Reemplazar(RutaEnCarpeta(carpeta, kMacros), CodificarWin1252(texto), kMacros);
}
