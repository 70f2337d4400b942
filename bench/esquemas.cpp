// A 5,000-line outline read into the outline window's tree and written back, beside the floor
// of reading the same file as plain lines and saving them the same safe way; and a search that
// walks every line without a match; then one twenty times as long. Targets: at most 5 times the
// floor, the search under 20 ms.
#include "archivoesquema.h"
#include "dialogos.h"
#include "frmmain.h"
#include "guardado.h"
#include "mediana.h"
#include "variables.h"
#include "win1252.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRepeticiones = 11;
constexpr int kPrincipales = 50;
constexpr int kPorPrincipal = 99;

// No dialog opens on these paths; should one, it is answered at once.
class DialogosMudos : public Dialogos {
public:
    void Mensaje(QWidget *, const QString &texto, Icono) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(texto));
    }
    Respuesta Preguntar(QWidget *, const QString &, Botones, Icono, std::optional<Respuesta>) override { return Respuesta::Cancelar; }
    std::optional<QString> PedirTexto(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QColor> ElegirColor(QWidget *, const QColor &) override { return std::nullopt; }
    std::optional<QString> ElegirArchivo(QWidget *, const QString &, const QString &, const QString &,
                                         ModoArchivo) override
    {
        return std::nullopt;
    }
    int ElegirBoton(QWidget *, const QString &, const QStringList &b, Icono) override
    {
        return int(b.size()) - 1;
    }
    int Ejecutar(QDialog *) override { return 0; }
    void FinDelPrograma(QWidget *, const QString &) override {}
};

// Main lines with long texts, each with its secondary lines, the deepest five levels down.
QByteArray Esquema5000(int principales = kPrincipales)
{
    QByteArray b;
    int c = 0;
    for (int p = 1; p <= principales; ++p) {
        const QByteArray clave = "P" + QByteArray::number(p);
        b += "\r\n" + clave + "\r\nTema " + QByteArray::number(p) +
             ": la pen\xednsula en la Edad Media, reinos, cultura y sociedad\r\n";
        QByteArray padre = clave;
        for (int k = 0; k < kPorPrincipal; ++k) {
            const QByteArray hija = "C" + QByteArray::number(++c);
            b += padre + "\r\n" + hija + "\r\nApartado " + QByteArray::number(c) +
                 " con su explicaci\xf3n breve\r\n";
            // Every fifth line starts a new branch under the main line; the others go one deeper.
            padre = k % 4 == 3 ? clave : hija;
        }
    }
    return b;
}

bool Escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// The floor of opening an outline: its file read and every line decoded, the least any
// reading of it must do before a line can be shown.
bool LeerLineas(const QString &ruta, QStringList &lineas)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.readAll();
    const QByteArrayView todo(b);
    lineas.clear();
    for (qsizetype i = 0; i < todo.size();) {
        qsizetype fin = todo.indexOf("\r\n", i);
        if (fin < 0)
            fin = todo.size();
        lineas.append(DecodificarWin1252(todo.sliced(i, fin - i)));
        i = fin + 2;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
        return 1;
    }
    const QString origen = tmp.filePath(QStringLiteral("Grande.Esq"));
    const QString copia = tmp.filePath(QStringLiteral("Copia.Esq"));
    const QString lineas = tmp.filePath(QStringLiteral("Lineas.Esq"));
    const QByteArray datos = Esquema5000();
    if (!Escribir(origen, datos)) {
        std::fprintf(stderr, "no se pudo escribir el esquema de la medida\n");
        return 1;
    }

    Variables v;
    v.CarpetaDatos = tmp.path();
    DialogosMudos dialogos;
    QSettings almacen(tmp.filePath(QStringLiteral("ajustes.ini")), QSettings::IniFormat);
    frmMain w(v, dialogos, almacen, AyudaEsquemas{});
    w.resize(1024, 768);
    w.show();
    QApplication::processEvents();

    // The window: read into the tree and shown (the pending layout and paint included).
    // In turns with its floor, the file read as plain lines.
    QStringList leidas;
    const auto [leer, leerLineas] = MedianasAlternas(
        kRepeticiones,
        [&] {
            const bool ok = w.AbrirArchivo(origen);
            QApplication::processEvents();
            return ok && w.Modelo().Lineas() == kPrincipales * (kPorPrincipal + 1);
        },
        [&] { return LeerLineas(origen, leidas) && leidas.size() > 3 * kPrincipales * kPorPrincipal; });
    const double escribir = MedianaMs(kRepeticiones, nullptr, [&] { return w.GuardarEn(copia); });
    // Of the reading, what the file and the model take without the tree.
    const double interpretar =
        MedianaMs(kRepeticiones, nullptr, [&] { return LeerArchivoEsquema(origen).esquema.has_value(); });

    // The floor: the same bytes as a list of lines, and back through the same safe save.
    const double escribirLineas = MedianaMs(kRepeticiones, nullptr, [&] {
        QByteArray b;
        for (const QString &l : leidas) {
            b += CodificarWin1252(l);
            b += "\r\n";
        }
        return GuardarArchivo(lineas, b) == 0;
    });

    // The search: every line in the outline order, none matching.
    const double buscar = MedianaMs(kRepeticiones, nullptr, [&] {
        const std::vector<Esquema::Id> orden = w.Modelo().OrdenEsquema();
        return BuscarEnOrden(w.Modelo(), orden, 0, QStringLiteral("ningún apartado dice esto")) < 0 &&
               orden.size() == size_t(w.Modelo().Lineas());
    });

    if (leer < 0 || escribir < 0 || interpretar < 0 || leerLineas < 0 || escribirLineas < 0 || buscar < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }
    QFile a(origen), b(copia);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll()) {
        std::fprintf(stderr, "el esquema escrito no es el leído\n");
        return 1;
    }
    const double ventana = leer + escribir;
    const double suelo = leerLineas + escribirLineas;
    std::printf("esquema de %d líneas (%lld bytes), cinco niveles\n", w.Modelo().Lineas(),
                static_cast<long long>(datos.size()));
    std::printf("leerlo en el árbol de la ventana: %.2f ms (de ellos, el archivo al modelo: %.2f ms)\n", leer,
                interpretar);
    std::printf("escribirlo (guardado seguro): %.2f ms\n", escribir);
    std::printf(
        "suelo: leer el archivo como líneas: %.2f ms, escribir esas líneas igual de seguro: %.2f ms\n",
        leerLineas, escribirLineas);
    std::printf("razón leer y escribir / suelo: %.2f (objetivo: como mucho 5)\n", ventana / suelo);
    std::printf("razón solo de leer: %.2f\n", leer / leerLineas);
    FilaTabla("Abrir un esquema de 5.000 líneas en su ventana", leer, leerLineas, 2);
    std::printf("búsqueda por las %d líneas sin coincidencia: %.3f ms (objetivo: menos de 20 ms)\n",
                w.Modelo().Lineas(), buscar);
    // The same shape twenty times longer: opening it takes about twenty times as long.
    const QString enorme = tmp.filePath(QStringLiteral("Enorme.Esq"));
    if (!Escribir(enorme, Esquema5000(20 * kPrincipales)))
        return 1;
    const auto [leerEnorme, lineasEnorme] = MedianasAlternas(
        3,
        [&] {
            const bool ok = w.AbrirArchivo(enorme);
            QApplication::processEvents();
            return ok && w.Modelo().Lineas() == 20 * kPrincipales * (kPorPrincipal + 1);
        },
        [&] {
            QStringList l;
            return LeerLineas(enorme, l) && l.size() > 3 * 20 * kPrincipales * kPorPrincipal;
        });
    std::printf("esquema de 100.000 líneas: %.1f ms; leer sus líneas: %.1f ms; razón %.2f\n", leerEnorme,
                lineasEnorme, leerEnorme / lineasEnorme);
    FilaTabla("Abrir un esquema de 100.000 líneas en su ventana", leerEnorme, lineasEnorme, 2);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
