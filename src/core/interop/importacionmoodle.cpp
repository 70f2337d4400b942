#include "importacionmoodle.h"

#include "archivos.h"
#include "edicion.h"
#include "errores.h"
#include "guardado.h"
#include "historialpreguntas.h"
#include "rutas.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

QByteArray Registros(const QList<RegPregunta> &preguntas)
{
    QByteArray b;
    b.reserve(qsizetype(preguntas.size()) * RegPregunta::LongRegistro);
    for (const RegPregunta &r : preguntas)
        b += r.ABytes();
    return b;
}

}  // namespace

int PreguntasEnTest(const QString &carpeta, const QString &test)
{
    const QFileInfo f(RutaEnCarpeta(carpeta, test));
    if (!f.exists())
        return -1;
    return int(f.size() / RegPregunta::LongRegistro);
}

ResultadoImportacion AnadirPreguntasATest(const QString &carpeta, const QString &test,
                                          const QList<RegPregunta> &preguntas)
{
    ResultadoImportacion r;
    const QString ruta = RutaEnCarpeta(carpeta, test);
    if (ruta.isEmpty() || !ExisteEnCarpeta(carpeta, test)) {
        r.error = ErrorArchivo::NoEncontrado;
        return r;
    }
    QFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = NumeroErrorDesdeArchivo(f, errno);
        return r;
    }
    errno = 0;
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.error = NumeroErrorDesdeArchivo(f, errno);
        return r;
    }
    f.close();
    // The bytes of an append cut short are no question: the new ones go after the whole records.
    const qsizetype enteras = datos.size() / RegPregunta::LongRegistro;
    if (enteras + preguntas.size() > MaxPreguntasTest) {
        r.sinSitio = true;
        return r;
    }
    datos.truncate(enteras * RegPregunta::LongRegistro);
    datos += Registros(preguntas);
    // A history that outlived a longer Test would fall on the new questions: it is cut to the
    // old ones, in the same step as the Test, so neither is ever written without the other.
    const std::optional<HistorialReescrito> pst =
        ReescribirHistorial(carpeta, QFileInfo(ruta).fileName(),
                            [enteras](HistorialPreguntas &h) { RecortarHistorial(h, int(enteras)); });
    if (pst) {
        GuardadoConjunto conjunto;
        conjunto.Anadir(ruta, datos);
        conjunto.Anadir(pst->ruta, pst->datos);
        r.error = conjunto.Guardar();
    } else {
        r.error = GuardarArchivo(ruta, datos);
    }
    if (r.error == 0) {
        r.primera = int(enteras) + 1;
        r.anadidas = int(preguntas.size());
    }
    return r;
}

ResultadoImportacion CrearTestConPreguntas(const QString &carpeta, const QString &nombre,
                                           const QList<RegPregunta> &preguntas)
{
    ResultadoImportacion r;
    const QString archivo = nombre + QStringLiteral(".prg");
    if (preguntas.size() > MaxPreguntasTest) {
        r.sinSitio = true;
        return r;
    }
    if (!NombreTestAdmisible(nombre)) {
        r.error = ErrorArchivo::NombreIncorrecto;
        return r;
    }
    if (ExisteEnCarpeta(carpeta, archivo)) {
        r.error = ErrorArchivo::YaExiste;
        return r;
    }
    // A history left by a Test of the same name deleted from outside would fall on the new one.
    r.error = BorrarTodasLasGrafias(carpeta, nombre + QStringLiteral(".pst"), nullptr);
    if (r.error)
        return r;
    r.error = GuardarArchivo(RutaEnCarpeta(carpeta, archivo), Registros(preguntas));
    if (r.error == 0) {
        r.primera = 1;
        r.anadidas = int(preguntas.size());
    }
    return r;
}
