// Macros.Vek: any file reads as nine macros; saved back by the program it holds nine lines
// and reads the same (a quote, which the file cannot hold, comes back as an apostrophe).

#include "comun.h"

#include "edicion.h"
#include "macros.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kMacros = QStringLiteral("Macros.Vek");

TextosMacros Leer(const char *propiedad)
{
    int error = -1;
    const std::optional<TextosMacros> m = LeerMacros(CarpetaFuzz(), &error);
    if (!m)
        Incumplida(propiedad, QStringLiteral("error %1").arg(error));
    return *m;
}

QString Describir(const TextosMacros &m)
{
    return Describir(QStringList(m.begin(), m.end()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    PonerArchivo(kMacros, QByteArrayView(datos, qsizetype(tam)));
    const TextosMacros leidas = Leer("un archivo de macros que está se lee");

    Exigir(!GuardarMacros(CarpetaFuzz(), leidas), "las macros leídas se guardan");
    const QByteArray guardado = BytesDe(kMacros);
    Exigir(guardado.count("\r\n") == 9 && guardado.count('\n') == 9 && guardado.endsWith("\r\n"),
           "el archivo de macros tiene nueve líneas");

    TextosMacros esperadas = leidas;
    for (QString &m : esperadas)
        m.replace(QLatin1Char('"'), QLatin1Char('\''));
    const TextosMacros releidas = Leer("las macros guardadas se leen");
    if (releidas != esperadas)
        Incumplida("las macros guardadas se releen iguales",
                   Describir(esperadas) + QStringLiteral("\n") + Describir(releidas));
    return 0;
}
