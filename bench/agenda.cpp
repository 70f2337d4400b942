// The agenda at 10,000 cards: opening the list and a search that finds nothing, each beside
// the floor of reading the file once; and saving one card in place (one 691-byte write and
// its sync). The file stays the same through the runs; preparing it is not timed.
// The vCard reader on hostile shapes, each at one size and four times it in the same run: a
// reader that is linear in its input takes about four times as long.
#include "archivoagenda.h"
#include "dialogos.h"
#include "frmrejage.h"
#include "impresionagenda.h"
#include "mediana.h"
#include "variables.h"
#include "vcard.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRepeticiones = 21;
constexpr int kFichas = 10000;

// Cards as a school's families fill them: names, an address, a telephone, a short note.
RegFicha Ficha(int k)
{
    static const char *const kNombres[] = {"Ana", "Luis", "María José", "Javier", "Lucía", "Carmen", "Pedro", "Elena"};
    static const char *const kApellidos[] = {"García López", "Martínez Ruiz", "Sánchez Gil", "Fernández Peña",
                                             "Romero Díaz", "Navarro Vidal", "Torres Blanco"};
    static const char *const kCalles[] = {"Calle Mayor", "Avenida de la Constitución", "Plaza de España",
                                          "Calle del Río", "Paseo de las Acacias"};
    static const char *const kLugares[][2] = {{"Madrid", "Madrid"}, {"Alcalá de Henares", "Madrid"},
                                              {"Sevilla", "Sevilla"}, {"Zaragoza", "Zaragoza"},
                                              {"Valencia", "Valencia"}, {"Burgos", "Burgos"}};
    RegFicha f;
    f.Campo(RegFicha::Nombre) = QString::fromUtf8(kNombres[k % 8]);
    f.Campo(RegFicha::Apellidos) = QString::fromUtf8(kApellidos[k % 7]);
    f.Campo(RegFicha::Calle) = QString::fromUtf8(kCalles[k % 5]);
    f.Campo(RegFicha::Numero) = QString::number(k % 200 + 1);
    f.Campo(RegFicha::Piso) = QStringLiteral("%1º %2").arg(k % 9 + 1).arg(QChar(u'A' + k % 4));
    f.Campo(RegFicha::CP) = QStringLiteral("%1").arg(28000 + k % 900, 5, 10, QLatin1Char('0'));
    f.Campo(RegFicha::Localidad) = QString::fromUtf8(kLugares[k % 6][0]);
    f.Campo(RegFicha::Provincia) = QString::fromUtf8(kLugares[k % 6][1]);
    f.Campo(RegFicha::Telefono) = QStringLiteral("6%1").arg(k * 7919 % 100000000, 8, 10, QLatin1Char('0'));
    f.Campo(RegFicha::Notas) = QStringLiteral("Familia de un alumno del grupo %1.\nLlamar por la tarde.").arg(k % 30);
    return f;
}

// One property line of `bytes` value bytes with no colon anywhere, folded every 75 bytes.
QByteArray LineaPlegadaSinDosPuntos(qsizetype bytes)
{
    QByteArray v = "BEGIN:VCARD\r\nNOTE";
    v.reserve(bytes + bytes / 74 * 3 + 64);
    for (qsizetype i = 0; i < bytes; i += 74)
        v += "\r\n " + QByteArray(std::min<qsizetype>(74, bytes - i), 'x');
    return v + "\r\nEND:VCARD\r\n";
}

// `cuantas` cards as a phone exports them.
QByteArray Tarjetas(int cuantas)
{
    QByteArray v;
    for (int k = 1; k <= cuantas; ++k) {
        const RegFicha f = Ficha(k);
        v += ExportarVCard({f});
    }
    return v;
}

// Median time of reading `uno` and of reading `cuatro` (four times as long), and their ratio.
bool CompararVCard(const char *que, const QByteArray &uno, const QByteArray &cuatro, int repeticiones)
{
    const auto leer = [](const QByteArray &datos) {
        return [&datos] { return ImportarVCard(datos).esVCard; };
    };
    const double t1 = MedianaMs(repeticiones, nullptr, leer(uno));
    const double t4 = MedianaMs(repeticiones, nullptr, leer(cuatro));
    if (t1 < 0 || t4 < 0)
        return false;
    std::printf("importar vCard, %s: %lld bytes %.3f ms; %lld bytes %.3f ms = %.2f veces (lineal: unas 4)\n",
                que, static_cast<long long>(uno.size()), t1, static_cast<long long>(cuatro.size()), t4,
                t4 / t1);
    return true;
}

bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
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
    const QString carpeta = tmp.path();
    QByteArray agenda;
    agenda.reserve(qsizetype(kFichas) * RegFicha::LongFicha);
    for (int k = 1; k <= kFichas; ++k)
        agenda += Ficha(k).ABytes();
    if (!Escribir(RutaAgenda(carpeta), agenda)) {
        std::fprintf(stderr, "no se pudo escribir la agenda\n");
        return 1;
    }

    const double suelo = MedianaMs(kRepeticiones, nullptr, [&] {
        QFile f(RutaAgenda(carpeta));
        return f.open(QIODevice::ReadOnly) && f.readAll().size() == agenda.size();
    });

    Variables v;
    v.CarpetaDatos = carpeta;
    DialogosQt dialogos;
    ImpresionAgenda impresion(v, dialogos);
    int elegida = 1;
    const double lista = MedianaMs(kRepeticiones, nullptr, [&] {
        FrmRejAge l(carpeta, elegida, dialogos, impresion, nullptr);
        return l.Llenar() && l.Rejilla()->model()->rowCount() == kFichas;
    });
    // The same, until the window is on screen and painted.
    const double listaPintada = MedianaMs(kRepeticiones, nullptr, [&] {
        FrmRejAge l(carpeta, elegida, dialogos, impresion, nullptr);
        if (!l.Llenar())
            return false;
        l.show();
        l.Rejilla()->viewport()->repaint();
        return l.isVisible();
    });

    // No card holds it; its first letter is common, so the search works its way through the file.
    int error = 0;
    const double buscar = MedianaMs(kRepeticiones, nullptr, [&] {
        const std::optional<int> r = BuscarFicha(carpeta, QStringLiteral("Salamanca"), 1, &error);
        return r && *r == 0;
    });
    const double buscarPrimeraLetra = MedianaMs(kRepeticiones, nullptr, [&] {
        const std::optional<int> r = BuscarFicha(carpeta, QStringLiteral("amigo"), 1, &error);
        return r && *r == 0;
    });

    const RegFicha editada = Ficha(123456);
    const double guardar = MedianaMs(kRepeticiones, nullptr, [&] { return GuardarFicha(carpeta, kFichas / 2, editada) == 0; });
    QFile despues(RutaAgenda(carpeta));
    QByteArray esperado = agenda;
    esperado.replace(qsizetype(kFichas / 2 - 1) * RegFicha::LongFicha, RegFicha::LongFicha, editada.ABytes());
    const bool soloSuFicha = despues.open(QIODevice::ReadOnly) && despues.readAll() == esperado;

    if (suelo < 0 || lista < 0 || listaPintada < 0 || buscar < 0 || buscarPrimeraLetra < 0 || guardar < 0 ||
        !soloSuFicha) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }
    std::printf("Agenda de %d fichas (%lld bytes), mediana de %d repeticiones\n", kFichas,
                static_cast<long long>(agenda.size()), kRepeticiones);
    std::printf("leer el archivo una vez (suelo): %.3f ms\n", suelo);
    std::printf("abrir la lista (leer el archivo y llenar la rejilla): %.3f ms = %.2f veces el suelo (objetivo <= 5)\n",
                lista, lista / suelo);
    std::printf("  con la ventana mostrada y pintada: %.3f ms = %.2f veces el suelo\n", listaPintada,
                listaPintada / suelo);
    std::printf("buscar un texto que no está (\"Salamanca\"): %.3f ms = %.2f veces el suelo (objetivo <= 3)\n", buscar,
                buscar / suelo);
    std::printf("  otro que empieza por una letra frecuente (\"amigo\"): %.3f ms = %.2f veces el suelo\n",
                buscarPrimeraLetra, buscarPrimeraLetra / suelo);
    std::printf("guardar una ficha en su sitio (una escritura de %d bytes y su sincronización): %.3f ms "
                "(objetivo < 1 ms)\n",
                RegFicha::LongFicha, guardar);

    // Few runs: the slow shapes took seconds each before the reader was made linear.
    constexpr int kRepeticionesVCard = 5;
    if (!CompararVCard("una línea plegada sin dos puntos", LineaPlegadaSinDosPuntos(512 * 1024),
                       LineaPlegadaSinDosPuntos(2048 * 1024), kRepeticionesVCard) ||
        !CompararVCard("tarjetas de teléfono", Tarjetas(5000), Tarjetas(20000), kRepeticionesVCard)) {
        std::fprintf(stderr, "falló la lectura de un vCard\n");
        return 1;
    }
    return 0;
}
