#include "nombretest.h"

#include "rutas.h"
#include "win1252.h"

std::optional<QChar> CaracterProhibido(const QString &nombre)
{
    struct Grupo {
        QString caracteres;
        Qt::CaseSensitivity cs;
    };
    // The accented groups list both cases already; the last one is compared as the old
    // system did, without regard to case, so "ç" counts as "Ç".
    static const Grupo kGrupos[] = {
        {QStringLiteral("\\/:*?\"<>|;,."), Qt::CaseSensitive},
        {QStringLiteral("áéíóúÁÉÍÓÚ"), Qt::CaseSensitive},
        {QStringLiteral("àèìòùÀÈÌÒÙ"), Qt::CaseSensitive},
        {QStringLiteral("ªº!(@&·%'=¡)^+[{]}¨Ç-_¿$#`"), Qt::CaseInsensitive},
    };
    for (const Grupo &g : kGrupos) {
        for (const QChar c : nombre) {
            if (g.caracteres.contains(c, g.cs))
                return c;
        }
    }
    // Last, what the files cannot hold, and control characters (tab, line breaks...).
    for (const QChar c : nombre) {
        if (!EsWin1252(c) || c.category() == QChar::Other_Control)
            return c;
    }
    return std::nullopt;
}

bool EsNombreReservado(const QString &nombre)
{
    // Every name the program gives a file of its own, without the extension.
    static const char *const kPropios[] = {"Rejilla", "Tempora", "Tempo",   "Macros",  "Indice",
                                           "Calenda", "MiBase",  "Usuario", "Sabeloti", "Sabelot1",
                                           "Sabelot2", "opciones", "pregun", "Ccomp",   "temporal"};
    for (const char *p : kPropios) {
        if (nombre.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool NombreTestAdmisible(const QString &nombre)
{
    return !nombre.isEmpty() && nombre == nombre.trimmed() && nombre.size() <= LongMaxNombreTest &&
           !CaracterProhibido(nombre) && !EsNombreReservado(nombre);
}

NombreTest ValidarNombreTest(const QString &carpeta, const QString &nombreRecortado)
{
    if (nombreRecortado.trimmed().isEmpty())
        return NombreTest::Vacio;
    // The entry box takes no more; a longer name can only come from elsewhere.
    if (nombreRecortado.size() > LongMaxNombreTest || CaracterProhibido(nombreRecortado))
        return NombreTest::Prohibido;
    // Its failed list N.dio would be the results table "Rejilla.dio" itself, and so on.
    if (EsNombreReservado(nombreRecortado))
        return NombreTest::Existe;
    if (ExisteEnCarpeta(carpeta, nombreRecortado + QStringLiteral(".prg")))
        return NombreTest::Existe;
    return NombreTest::Valido;
}
