/*
 * Turns main's argument list into an Arranque, and builds the texts printed for --help and
 * --version. InterpretarArgumentos registers the program's own options and Qt's options, hidden
 * from help, so a Qt option is parsed instead of being rejected as unknown. The first problem
 * found (a parse failure or a stray positional argument) becomes Accion::Error, with a message
 * loaded through CargarTexto. Help wins over version, and both win over --carpeta.
 * TextoAyudaOrdenes and TextoVersion only assemble strings.
 */
#include "lineaordenes.h"

#include "catalogo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Builds one option under every given alias. A non-empty `valor` makes the option take a value,
// shown under that name.
QCommandLineOption Opcion(const QStringList &nombres, const QString &valor = {})
{
    QCommandLineOption o(nombres);
    if (!valor.isEmpty())
        o.setValueName(valor);
    return o;
}

// The options every Qt program takes from its command line, with their values.
void AnadirOpcionesDeQt(QCommandLineParser &p)
{
    // These Qt options are declared as taking a value so the parser consumes it. Otherwise "-style
    // Fusion" would leave "Fusion" as a stray positional argument and refuse the command line.
    for (const char *n : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
                          "display", "geometry", "title", "name", "visual", "cmap"}) {
        QCommandLineOption o(QString::fromLatin1(n), QString(), QStringLiteral("valor"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
    // Qt options that are flags only, also hidden from help.
    for (const char *n : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption o(QString::fromLatin1(n));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
}

// Rebuilds the option as the user typed it, for the error message: "x" gives "-x" and "foo" gives
// "--foo".
QString Guiones(const QString &nombre)
{
    return (nombre.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nombre;
}

} // namespace

Arranque InterpretarArgumentos(const QStringList &argumentos)
{
    QCommandLineParser p;
    // Qt's options have one dash and whole words ("-platform"); ours take two.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption ayuda = Opcion({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("ayuda")});
    const QCommandLineOption version = Opcion({QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption carpeta = Opcion({QStringLiteral("carpeta")}, QStringLiteral("carpeta"));
    p.addOption(ayuda);
    p.addOption(version);
    p.addOption(carpeta);
    AnadirOpcionesDeQt(p);

    Arranque a;
    // A failure with no unknown option means a known option lacked its value. The message names
    // the folder, since --carpeta is the only one of the program's own options that takes a value.
    if (!p.parse(argumentos)) {
        a.accion = Arranque::Accion::Error;
        const QStringList desconocidas = p.unknownOptionNames();
        a.error = desconocidas.isEmpty() ? CargarTexto(TextoFaltaCarpeta)
                                         : CargarTexto(TextoOpcionDesconocida).arg(Guiones(desconocidas.first()));
        return a;
    }
    // Any word that is not an option is refused, and the first such word is named in the message.
    if (!p.positionalArguments().isEmpty()) {
        a.accion = Arranque::Accion::Error;
        a.error = CargarTexto(TextoArgumentoNoPrevisto).arg(p.positionalArguments().first());
        return a;
    }
    if (p.isSet(ayuda)) {
        a.accion = Arranque::Accion::Ayuda;
        return a;
    }
    if (p.isSet(version)) {
        a.accion = Arranque::Accion::Version;
        return a;
    }
    // When --carpeta is given several times, the last one counts. A value of blanks only is
    // refused like a missing one: --carpeta " " gives Error.
    if (p.isSet(carpeta)) {
        a.carpeta = p.values(carpeta).constLast();
        if (a.carpeta.trimmed().isEmpty()) {
            a.accion = Arranque::Accion::Error;
            a.error = CargarTexto(TextoFaltaCarpeta);
        }
    }
    return a;
}

QString TextoAyudaOrdenes()
{
    // A field width of -24 pads the option on the right to 24 columns, so the descriptions line
    // up.
    const auto linea = [](const QString &opcion, int texto) {
        return QStringLiteral("  %1%2\n").arg(opcion, -24).arg(CargarTexto(texto));
    };
    return CargarTexto(TextoUsoOrdenes) + QStringLiteral("\n") + NombreProducto() + QStringLiteral(": ") +
           CargarTexto(TextoDescripcionOrdenes) + QStringLiteral("\n\n") + CargarTexto(TextoOpcionesOrdenes) +
           QStringLiteral("\n") + linea(QStringLiteral("-h, --help"), TextoOpcionAyuda) +
           linea(QStringLiteral("-v, --version"), TextoOpcionVersion) +
           linea(QStringLiteral("--carpeta CARPETA"), TextoOpcionCarpeta);
}

QString TextoVersion()
{
    return QStringLiteral("sabelotin ") + QCoreApplication::applicationVersion() + QStringLiteral(" (") +
           NombreProducto() + QStringLiteral(")\n");
}
