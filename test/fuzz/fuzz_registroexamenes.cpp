// The register of exams (registro.exa): whatever the bytes, a register that reads gives valid
// rows that the program writes back as it read them; one that does not read is never written
// to; a row appended to one that reads is its last row, the bytes before it untouched; and a
// row rewritten changes that row only.

#include "comun.h"

#include "registroexamenes.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kRegistro = QStringLiteral("registro.exa");

FilaRegistro Ejemplo()
{
    FilaRegistro f;
    f.fecha = QDate(2026, 3, 5);
    f.hora = QTime(14, 7, 9);
    f.alumno = QStringLiteral("Ana; \"la de\nsiempre\" 100%");
    f.modelo = QStringLiteral("MIR");
    f.tests = {QStringLiteral("Historia.prg"), QStringLiteral("a,b.prg")};
    f.preguntas = 5;
    f.aciertos = 1;
    f.fallos = 4;
    f.puntos = -100;
    f.segundos = 61;
    f.anuladas = {2, 7};
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    const LecturaRegistro l = InterpretarRegistro(bytes);
    Exigir(l.estado == EstadoArchivoExamen::Bien || l.estado == EstadoArchivoExamen::Danado,
           "unos bytes se leen o están dañados");
    Exigir(l.estado == EstadoArchivoExamen::Bien || l.filas.empty(), "un registro dañado no da filas");
    QByteArray escrito = "SABELOTIN-REGISTRO 1\r\n";
    for (const FilaRegistro &f : l.filas) {
        Exigir(FilaValida(f), "cada fila leída es válida");
        escrito += LineaRegistro(f);
    }
    if (l.estado == EstadoArchivoExamen::Bien)
        Exigir(InterpretarRegistro(escrito).filas == l.filas,
               "las filas leídas se escriben y se releen iguales");

    PonerArchivo(kRegistro, bytes);
    RegistroExamenes sesion(CarpetaFuzz());
    const LecturaRegistro delArchivo = sesion.Leer();
    Exigir(delArchivo.estado == l.estado && delArchivo.filas == l.filas, "el archivo se lee como sus bytes");
    const FilaRegistro nueva = Ejemplo();
    const std::optional<FalloRegistro> f = sesion.Anadir(nueva);
    if (l.estado != EstadoArchivoExamen::Bien) {
        Exigir(f && f->dano != DanoArchivo::Ninguno, "no se añade a un registro dañado");
        Exigir(BytesDe(kRegistro) == bytes, "un registro dañado queda como estaba");
        return 0;
    }
    Exigir(!f, "se añade una fila a un registro que se lee");
    const QByteArray tras = BytesDe(kRegistro);
    Exigir(tras == bytes.toByteArray() + LineaRegistro(nueva), "añadir solo pone la fila al final");
    std::vector<FilaRegistro> esperadas = l.filas;
    esperadas.push_back(nueva);
    Exigir(sesion.Leer().filas == esperadas, "la fila añadida es la última");

    FilaRegistro otra = nueva;
    otra.alumno = QStringLiteral("=Otra");
    otra.anuladas = {1};
    Exigir(!sesion.Reemplazar(0, otra), "una fila se reescribe");
    esperadas.front() = otra;
    Exigir(sesion.Leer().filas == esperadas, "reescribir cambia esa fila y ninguna otra");
    const QByteArray csv = CsvRegistro(esperadas);
    Exigir(csv.startsWith("\xEF\xBB\xBF") && csv.count("\r\n") >= qsizetype(esperadas.size()) + 1,
           "el CSV lleva la marca de orden y una línea por fila al menos");
    return 0;
}
