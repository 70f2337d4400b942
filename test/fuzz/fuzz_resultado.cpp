// The scrambled exam result Ccomp.dl2: a file is either no result or exactly ten lines, and
// a result the program accepts, written back by it, is the same file byte for byte.
// Each input is tried as the bytes on disk and as the clear text the program would scramble,
// so mutations reach the checks on the clear form.

#include "comun.h"

#include "examen.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kResultado = QStringLiteral("Ccomp.dl2");

void Probar(const QByteArray &enDisco)
{
    PonerArchivo(kResultado, enDisco);
    const QStringList lineas = LeerResultado(CarpetaFuzz());
    if (lineas.isEmpty())
        return;
    Exigir(lineas.size() == 10, "un resultado tiene diez líneas");
    for (const QString &l : lineas)
        Exigir(!l.contains(QLatin1Char('"')) && !l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')),
               "una línea de resultado es una sola línea sin comillas");

    Exigir(!GuardarResultado(CarpetaFuzz(), lineas), "el resultado leído se guarda");
    if (BytesDe(kResultado) != enDisco)
        Incumplida("un resultado guardado de nuevo es el mismo archivo", Describir(lineas));
    Exigir(LeerResultado(CarpetaFuzz()) == lineas, "el resultado guardado se relee igual");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(tam));
    Probar(bytes);
    Probar(CodificarBytes(bytes));
    return 0;
}
