// The exam models file (modelos.exa): whatever the bytes, the models it gives are valid and
// written back as they read; a damaged file is never rewritten; saving a model into a file
// that reads keeps every other line, the ones it refused too.

#include "comun.h"

#include "modeloexamen.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kModelos = QStringLiteral("modelos.exa");

// Fixed valid model saved on every run. Its name holds a semicolon and double quotes, so the save
// and the comparison below both cover such a name.
ModeloExamen Ejemplo()
{
    ModeloExamen reglas;
    reglas.escala = EscalaNota::Diez;
    ConfigExamen c;
    c.NumPreguntas = 40;
    c.Minutos = 60;
    c.PuntosAcierto = 1;
    c.PuntosFallo = 0.25;
    c.RestarPuntos = 1;
    return ModeloPropio(QStringLiteral("Fuzz; \"uno\""), c, reglas);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    const LecturaModelos l = InterpretarModelos(bytes);
    // No more than MaxModelosPropios models come back, however many lines the bytes hold.
    Exigir(l.propios.size() <= size_t(MaxModelosPropios), "nunca más de los modelos permitidos");
    for (size_t i = 0; i < l.propios.size(); ++i) {
        const ModeloExamen &m = l.propios[i];
        Exigir(m.tipo == TipoModelo::Propio && !ComprobarModelo(m),
               "cada modelo del profesor leído es válido");
        // Each name is checked against every earlier one, ignoring case.
        for (size_t k = 0; k < i; ++k)
            Exigir(l.propios[k].nombre.compare(m.nombre, Qt::CaseInsensitive) != 0,
                   "ningún nombre se repite");
        // Each model is written alone as a line behind the header line. It must then read back as
        // exactly one model equal to itself.
        const LecturaModelos uno =
            InterpretarModelos("SABELOTIN-MODELOS 1\r\n" + LineaModelo(m, false) + "\r\n");
        Exigir(uno.propios.size() == 1 && uno.propios[0] == m, "un modelo leído se escribe y se relee igual");
    }
    if (l.elegido)
        Exigir(!ComprobarModelo(*l.elegido), "el modelo elegido leído es válido");

    PonerArchivo(kModelos, bytes);
    // The save runs on the raw bytes whatever their state. Its outcome is judged against l.estado
    // from the in-memory parse of the same bytes.
    const std::optional<FalloModelos> f = GuardarModeloPropio(CarpetaFuzz(), Ejemplo());
    if (l.estado != EstadoArchivoExamen::Bien) {
        Exigir(f && f->dano != DanoArchivo::Ninguno, "no se guarda en un archivo de modelos dañado");
        Exigir(BytesDe(kModelos) == bytes, "un archivo de modelos dañado queda como estaba");
        return 0;
    }
    const LecturaModelos tras = LeerModelos(CarpetaFuzz());
    // On a file that reads, a returned failure is a refusal. The only refusal allowed is
    // Demasiados on a file already holding the maximum, and it must leave the bytes untouched.
    if (f) {
        Exigir(f->motivo == MotivoModelo::Demasiados && l.propios.size() == size_t(MaxModelosPropios),
               "solo un archivo lleno rechaza un modelo válido");
        Exigir(BytesDe(kModelos) == bytes, "un modelo rechazado no cambia el archivo");
        return 0;
    }
    Exigir(tras.estado == EstadoArchivoExamen::Bien, "el archivo guardado se lee");
    Exigir(tras.elegido == l.elegido, "guardar un modelo no cambia el elegido");
    std::vector<ModeloExamen> esperados;
    bool puesto = false;
    // A model whose name matches, ignoring case, is replaced at its own position. If none matches,
    // the new model goes at the end and every other model keeps its place.
    for (const ModeloExamen &m : l.propios) {
        if (m.nombre.compare(Ejemplo().nombre, Qt::CaseInsensitive) == 0) {
            esperados.push_back(Ejemplo());
            puesto = true;
        } else {
            esperados.push_back(m);
        }
    }
    if (!puesto)
        esperados.push_back(Ejemplo());
    Exigir(tras.propios == esperados, "guardar un modelo deja los demás como estaban");
    return 0;
}
