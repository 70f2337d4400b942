/*
 * Backs up a Test file as a quoted-field text copy, reads such copies back and restores a Test
 * from them, keeping answer history only for unchanged questions. CopiarTest reads the whole Test
 * with LeerEntero, converts it with CopiaDeTest and writes it through GuardarArchivo.
 * LeerArchivoCopia returns either a file error or LeerCopia's result, and its records then go to
 * RestaurarTest. That function writes the history and the Test as one set, and only after both
 * succeed removes the Test's ".con" and ".dio" files and its table rows.
 */
#include "copias.h"

#include "archivos.h"
#include "errores.h"
#include "guardado.h"
#include "historialpreguntas.h"
#include "listadoarchivos.h"
#include "nombretest.h"
#include "regpregunta.h"
#include "resultados.h"
#include "rutabackup.h"
#include "rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// The table file: when it is absent, a NoEncontrado from EliminarTemarioDeRejilla is no failure.
const QString kRejilla = QStringLiteral("Rejilla.dio");

FalloCopia Fallo(int error, const QString &ruta)
{
    return FalloCopia{error, ruta};
}

// The whole file, or the error number of the read.
int LeerEntero(const QString &ruta, QByteArray *datos, qint64 maximo = -1)
{
    datos->clear();
    QFile f(ruta);
    // Cleared so that an errno left over from an earlier call is not reported as this open's
    // cause.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return NumeroErrorDesdeArchivo(f, errno);
    // A file over `maximo` gives -1 before any byte is read; LeerArchivoCopia treats a negative
    // result as too large.
    if (maximo >= 0 && f.size() > maximo)
        return -1;
    errno = 0;
    *datos = f.readAll();
    // A failed read leaves no partial bytes in `datos`.
    if (f.error() != QFileDevice::NoError) {
        datos->clear();
        return NumeroErrorDesdeArchivo(f, errno);
    }
    return ErrorArchivo::Ninguno;
}

std::optional<FalloCopia> BorrarSiExiste(const QString &carpeta, const QString &nombre)
{
    QString ruta;
    // A nonzero result is an error, and `ruta` then holds the path whose removal failed.
    if (const int e = BorrarTodasLasGrafias(carpeta, nombre, &ruta))
        return Fallo(e, ruta);
    return std::nullopt;
}

} // namespace

bool NombreRestaurable(const QString &carpetaDatos, const QString &test)
{
    // Names without ".prg" (in any case) or rejected by NombreAdmisible are refused before the
    // base name is checked.
    if (!test.endsWith(QLatin1String(".prg"), Qt::CaseInsensitive) || !NombreAdmisible(test))
        return false;
    const QString base = NombreSinExtension(test);
    if (NombreTestAdmisible(base))
        return true;
    // A Test the user already has keeps its name, whatever created it; never the program's own.
    return !base.isEmpty() && !EsNombreReservado(base) && !base.startsWith(QLatin1Char('.')) &&
           ExisteEnCarpeta(carpetaDatos, test);
}

QStringList TestsParaCopiar(const QString &carpetaDatos)
{
    QStringList tests;
    for (const EntradaListado &e : ListarParaElegir(carpetaDatos, QStringLiteral("*.prg")))
        tests.append(e.devuelto);
    return tests;
}

bool ExisteArchivo(const QString &carpeta, const QString &nombre)
{
    return ExisteEnCarpeta(carpeta, nombre);
}

std::optional<FalloCopia> CopiarTest(const QString &carpetaDatos, const QString &test,
                                     const QString &carpetaCopias)
{
    if (const int e = ComprobarRutaBackup(carpetaCopias))
        return Fallo(e, carpetaCopias);
    // The name as stored in the folder, or empty when there is no such file; the backup's name
    // still comes from `test`.
    const QString real = ResolverNombre(carpetaDatos, test);
    if (real.isEmpty())
        return Fallo(ErrorArchivo::NoEncontrado, UnirRuta(carpetaDatos) + test);
    const QString origen = UnirRuta(carpetaDatos) + real;
    QByteArray datos;
    if (const int e = LeerEntero(origen, &datos))
        return Fallo(e, origen);

    const QString destino = RutaEnCarpeta(carpetaCopias, NombreCopia(test));
    if (destino.isEmpty())
        return Fallo(ErrorArchivo::NombreIncorrecto, UnirRuta(carpetaCopias) + NombreCopia(test));
    // When the folder is no longer usable after a failed write, that is reported in place of the
    // write error.
    if (const int e = GuardarArchivo(destino, CopiaDeTest(datos))) {
        // A stick pulled out while it was written: the folder went with it.
        if (ComprobarRutaBackup(carpetaCopias) != 0)
            return Fallo(ErrorArchivo::DiscoNoPreparado, carpetaCopias);
        return Fallo(e, destino);
    }
    return std::nullopt;
}

void LimpiarTemporalesDeCopias(const QString &carpetaCopias, const QDateTime &antes)
{
    // Backups are written through the one save path: its temporaries carry its mark.
    LimpiarTemporalesDeGuardado(carpetaCopias, antes);
}

CopiaLeida LeerArchivoCopia(const QString &ruta)
{
    CopiaLeida r;
    QByteArray datos;
    const int e = LeerEntero(ruta, &datos, MaxBytesCopia);
    // A file too large to be a backup is reported as damage at question 1, not as a file failure,
    // so `fallo` stays empty.
    if (e < 0) {
        r.lectura.dano = DanoCopia::NoEsCopia;
        r.lectura.preguntaDanada = 1;
        return r;
    }
    if (e != ErrorArchivo::Ninguno) {
        r.fallo = Fallo(e, ruta);
        return r;
    }
    r.lectura = LeerCopia(datos);
    return r;
}

Restauracion RestaurarTest(const QString &carpetaDatos, const QString &test, const QByteArray &registros)
{
    Restauracion r;
    const QString ruta = RutaEnCarpeta(carpetaDatos, test);
    if (ruta.isEmpty() || !NombreRestaurable(carpetaDatos, test)) {
        r.fallo = Fallo(ErrorArchivo::NombreIncorrecto, UnirRuta(carpetaDatos) + test);
        return r;
    }
    // Only a question that came back the same keeps its history; the rest start again.
    QByteArray antes;
    // The read error is ignored: `antes` is then empty, the history is cut to zero questions and
    // all of it is forgotten.
    LeerEntero(ruta, &antes);
    const auto pst = ReescribirHistorial(carpetaDatos, test, [&](HistorialPreguntas &h) {
        constexpr qsizetype largo = RegPregunta::LongRegistro;
        // Only questions present in both versions can match: with 10800 new bytes and 7200 old
        // ones, the history is cut to 2 questions.
        RecortarHistorial(h, int(qMin<qsizetype>(registros.size(), antes.size()) / largo));
        for (size_t i = 0; i < h.size(); ++i) {
            const qsizetype desde = qsizetype(i) * largo;
            if (QByteArrayView(registros).sliced(desde, largo) != QByteArrayView(antes).sliced(desde, largo))
                OlvidarEntrada(h, int(i));
        }
    });
    // The history goes first: if the Test then fails, it has only forgotten some answers.
    GuardadoConjunto conjunto;
    if (pst)
        conjunto.Anadir(pst->ruta, pst->datos);
    conjunto.Anadir(ruta, registros);
    if (const int e = conjunto.Guardar()) {
        // When the set names no failed file, the Test's own path is reported.
        r.fallo = Fallo(e, conjunto.Fallido().isEmpty() ? ruta : conjunto.Fallido());
        return r;
    }
    r.testEscrito = true;

    // The table goes last: the review trusts it to describe the other files.
    const QString base = NombreSinExtension(test);
    for (const char *ext : {".con", ".dio"}) {
        // The assignment keeps the first failed removal in `r.fallo` and stops at it.
        if ((r.fallo = BorrarSiExiste(carpetaDatos, base + QLatin1String(ext))))
            return r;
    }
    if (const std::optional<FalloEscritura> f = EliminarTemarioDeRejilla(carpetaDatos, test)) {
        // Without a table there are no rows to remove.
        if (!(f->error == ErrorArchivo::NoEncontrado && !ExisteEnCarpeta(carpetaDatos, kRejilla)))
            r.fallo = Fallo(f->error, UnirRuta(carpetaDatos) + f->archivo);
    }
    return r;
}
