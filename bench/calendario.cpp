// Time of the calendar's diary work on twenty years of daily notes (7,300 records): showing
// another day's note and saving one, each beside the floor of reading (or rewriting) the file
// once, and moving the window to another month with its note marks.
#include "diario.h"
#include "dialogos.h"
#include "frmcalend.h"
#include "guardado.h"
#include "mediana.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRepeticiones = 21;
constexpr int kDias = 7300;

QByteArray VeinteAnos(const QDate &desde)
{
    QByteArray d;
    for (int i = 0; i < kDias; ++i) {
        const QDate f = desde.addDays(i);
        // Notes of every length up to the limit, as a student keeps them.
        const int largo = 40 + (i * 37) % (MaxNota - 60);
        d += MarcaDiario + ClaveFecha(f) + "\r\nClase de " + QByteArray::number(i % 7) + ".\r\n" +
             QByteArray(largo, char('a' + i % 26));
    }
    return d;
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The window asks nothing in this measure; nothing is typed.
class SinDialogos : public Dialogos {
public:
    void Mensaje(QWidget *, const QString &, Icono) override {}
    Respuesta Preguntar(QWidget *, const QString &, Botones, Icono, std::optional<Respuesta>) override { return Respuesta::No; }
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
    int ElegirBoton(QWidget *, const QString &, const QStringList &, Icono) override { return -1; }
    int Ejecutar(QDialog *) override { return 0; }
    void FinDelPrograma(QWidget *, const QString &) override {}
};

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
    const QString carpeta = tmp.path();
    const QString ruta = tmp.filePath(NombreDiario());
    const QDate desde(2006, 1, 1);
    const QByteArray diario = VeinteAnos(desde);
    const auto lleno = [&] { return Escribir(ruta, diario); };
    if (!lleno())
        return 1;

    // Showing another day's note: the file is read whole for each.
    const double sueloLeer = MedianaMs(kRepeticiones, nullptr, [&] { return Leer(ruta).size() == diario.size(); });
    int k = 0;
    const double mostrar = MedianaMs(kRepeticiones, nullptr, [&] {
        k = (k + 997) % kDias;
        const std::optional<Diario> d = Diario::Leer(carpeta);
        return d && !d->Nota(desde.addDays(k)).isEmpty();
    });

    // Saving a note in the middle: read, put in place, one checked rewrite.
    const QString nota = QStringLiteral("Examen de Historia a las 10.\nLlevar el atlas.");
    const double guardar =
        MedianaMs(kRepeticiones, lleno, [&] { return GuardarNota(carpeta, desde.addDays(kDias / 2), nota) == 0; });
    const double sueloGuardar = MedianaMs(kRepeticiones, lleno, [&] {
        const QByteArray b = Leer(ruta);
        return b.size() == diario.size() && GuardarArchivo(tmp.filePath(QStringLiteral("Suelo.cal")), b) == 0;
    });

    // Another month in the window: the grid, the marks and the note of its first day.
    if (!lleno())
        return 1;
    SinDialogos dialogos;
    FrmCalend ventana(dialogos, carpeta, QDate(2016, 6, 15), nullptr);
    ventana.show();
    auto *mes = ventana.findChild<QScrollBar *>(QStringLiteral("VscMes"));
    if (!mes)
        return 1;
    int paso = 0;
    const double otroMes = MedianaMs(kRepeticiones, nullptr, [&] {
        // Up and down between two months, each drawn and painted.
        mes->setValue(mes->value() + ((paso++ % 2) ? 1 : -1));
        QCoreApplication::processEvents();
        return ventana.FechaMostrada().day() == 1;
    });
    const double marcas = MedianaMs(kRepeticiones, nullptr, [&] {
        const std::optional<Diario> d = Diario::Leer(carpeta);
        return d && d->DiasConNota(2016, 7) != 0;
    });
    if (mostrar < 0 || sueloLeer < 0 || guardar < 0 || sueloGuardar < 0 || otroMes < 0 || marcas < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("diario de %d notas diarias (%lld bytes)\n", kDias, static_cast<long long>(diario.size()));
    std::printf("mostrar la nota de otro día: %.3f ms; suelo (leer el archivo): %.3f ms; razón %.2f\n", mostrar,
                sueloLeer, mostrar / sueloLeer);
    std::printf("guardar una nota: %.3f ms; suelo (leerlo y reescribirlo): %.3f ms; razón %.2f\n", guardar,
                sueloGuardar, guardar / sueloGuardar);
    std::printf("objetivo de las razones: como mucho 3\n");
    std::printf("pasar a otro mes en la ventana, con sus marcas: %.3f ms (objetivo: menos de 20 ms)\n", otroMes);
    std::printf("  de ello, leer el diario y sacar las marcas del mes: %.3f ms\n", marcas);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
