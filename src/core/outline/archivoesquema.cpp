/*
 * Reads and writes outline files and exports their indented text. The bytes are split into lines
 * and taken three at a time into an Esquema through AnadirLeida, and reading stops at the first
 * record it refuses. LeerArchivoEsquema finds the file on disk, reads it whole, then hands it to
 * InterpretarEsquema. Saving walks OrdenArbol, so the lines come out in tree order, as AnadirLeida
 * needs them.
 */
#include "archivoesquema.h"

#include "errores.h"
#include "guardado.h"
#include "rutas.h"
#include "win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// The file's lines as byte views: CR LF, LF or a lone CR ends one; what follows the last end
// is a line only when it is not empty.
std::vector<QByteArrayView> Lineas(QByteArrayView datos)
{
    std::vector<QByteArrayView> lineas;
    const char *const principio = datos.data();
    const char *const final = principio + datos.size();
    const char *inicio = principio;
    for (const char *p = principio; p < final; ++p) {
        if (*p != '\r' && *p != '\n')
            continue;
        lineas.emplace_back(inicio, p - inicio);
        // CR LF is a single line end, so the LF is skipped; otherwise it would add an empty line.
        if (*p == '\r' && p + 1 < final && p[1] == '\n')
            ++p;
        inicio = p + 1;
    }
    if (inicio < final)
        lineas.emplace_back(inicio, final - inicio);
    return lineas;
}

} // namespace

LecturaEsquema InterpretarEsquema(QByteArrayView datos)
{
    LecturaEsquema r;
    auto falla = [&r](FalloEsquema f, qsizetype linea) {
        r.fallo = f;
        r.linea = int(linea);
        return r;
    };
    if (const qsizetype nul = datos.indexOf('\0'); nul >= 0)
        return falla(FalloEsquema::NoEsTexto, datos.first(nul).count('\n') + 1);

    const std::vector<QByteArrayView> lineas = Lineas(datos);
    Esquema e;
    e.Reservar(lineas.size() / 3);
    size_t i = 0;
    for (; i + 3 <= lineas.size(); i += 3) {
        const QString clave = DecodificarWin1252(lineas[i + 1]);
        // A main line's first line is not even decoded: it is ignored whatever it holds.
        const QString padre = EsClaveSecundaria(clave) ? DecodificarWin1252(lineas[i]) : QString();
        switch (e.AnadirLeida(padre, clave, DecodificarWin1252(lineas[i + 2]))) {
        case Esquema::Leida::Anadida:
            break;
        case Esquema::Leida::ClaveVacia:
            return falla(FalloEsquema::ClaveVacia, i + 2);
        case Esquema::Leida::ClaveRepetida:
            return falla(FalloEsquema::ClaveRepetida, i + 2);
        case Esquema::Leida::PadreDesconocido:
            return falla(FalloEsquema::PadreDesconocido, i + 1);
        }
    }
    // One or two lines are left over, and the fault is placed on the file's last line.
    if (i != lineas.size())
        return falla(FalloEsquema::RegistroIncompleto, lineas.size());
    r.esquema = std::move(e);
    return r;
}

LecturaEsquema LeerArchivoEsquema(const QString &ruta)
{
    QString real = ruta;
    // When the path asked for is missing, ResolverNombre looks in the same folder for a name to
    // use instead; an empty answer keeps the path asked for.
    if (!QFileInfo::exists(ruta)) {
        const QFileInfo i(ruta);
        const QString nombre = ResolverNombre(i.absolutePath(), i.fileName());
        if (!nombre.isEmpty())
            real = UnirRuta(i.absolutePath()) + nombre;
    }
    LecturaEsquema r;
    r.ruta = real;
    QFile f(real);
    // errno is cleared so that a value left by an earlier call is not reported.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        r.fallo = FalloEsquema::NoSeLee;
        r.error = NumeroErrorDesdeArchivo(f, errno);
        return r;
    }
    errno = 0;
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.fallo = FalloEsquema::NoSeLee;
        r.error = NumeroErrorDesdeArchivo(f, errno);
        return r;
    }
    // The whole result is replaced here, so the path has to be set again.
    r = InterpretarEsquema(datos);
    r.ruta = real;
    return r;
}

QByteArray BytesEsquema(const Esquema &e)
{
    QByteArray b;
    for (const Esquema::Id id : e.OrdenArbol()) {
        if (e.EsSecundaria(id))
            b += CodificarWin1252(e.Clave(e.Padre(id)));
        // A main line writes nothing before this CR LF, which leaves its parent line empty.
        b += "\r\n";
        b += CodificarWin1252(e.Clave(id));
        b += "\r\n";
        b += CodificarWin1252(e.Texto(id));
        b += "\r\n";
    }
    return b;
}

int GuardarEsquema(const QString &ruta, const Esquema &e)
{
    return GuardarArchivo(ruta, BytesEsquema(e));
}

QStringList LineasSangradas(const Esquema &e)
{
    QStringList l;
    const std::vector<Esquema::Id> orden = e.OrdenArbol();
    l.reserve(qsizetype(orden.size()));
    for (const Esquema::Id id : orden)
        l.append(QString(4 * (e.Nivel(id) - 1), QLatin1Char(' ')) + e.Texto(id));
    return l;
}

QByteArray DocumentoEsquema(const Esquema &e)
{
    QByteArray b;
    for (const QString &linea : LineasSangradas(e)) {
        b += CodificarWin1252(linea);
        b += "\r\n";
    }
    return b;
}

int ExportarEsquema(const QString &ruta, const Esquema &e)
{
    return GuardarArchivo(ruta, DocumentoEsquema(e));
}
