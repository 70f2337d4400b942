// Time of the results files at their largest: recording one run against a full table and
// history, and reading a full history. Each repetition starts from the same files.
// Floor of the recording: one file of as many bytes as the run writes, written and
// fdatasync'd once — the least a run must do to be on the disk when it is reported done.
#include "resultados.h"
#include "mediana.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRepeticiones = 21;

bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct Fixture {
    QByteArray rejilla, historial;
};

Fixture Construir()
{
    Fixture f;
    for (int i = 1; i <= MaxFilasRejilla + 1; ++i)
        f.rejilla += "\"Tema" + QByteArray::number(i) +
                     ".prg\",\" 40\",\" 31\",\" 78\",\" 9\",\" 22\",\"05/03/2026\",\"14:07\"\r\n";
    for (int i = 1; i <= MaxFilasHistorial; ++i)
        f.historial +=
            "\"05/03/2026\",\"14:07\",\" " + QByteArray::number(i) + "\",\" 31\",\" 78\",\" 9\",\" 22\"\r\n";
    return f;
}

bool Restaurar(const QDir &dir, const Fixture &f)
{
    return Escribir(dir.filePath(QStringLiteral("Rejilla.dio")), f.rejilla) &&
           Escribir(dir.filePath(QStringLiteral("Tema50.loo")), f.historial) &&
           Escribir(dir.filePath(QStringLiteral("Tema50.dio")), QByteArrayLiteral("0\r\n")) &&
           Escribir(dir.filePath(QStringLiteral("Tema50.con")), QByteArrayLiteral("1\r\n"));
}

// Median in milliseconds; a negative value when the files could not be prepared or the
// operation failed.
double Mediana(const QDir &dir, const Fixture &f, const std::function<bool()> &operacion)
{
    return MedianaMs(kRepeticiones, [&] { return Restaurar(dir, f); }, operacion);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
        return 1;
    }
    const QDir dir(tmp.path());
    const Fixture fixture = Construir();

    Ejecucion e;
    e.test = QStringLiteral("Tema50.prg");
    e.numPregActual = 12;
    e.contestadas = 40;
    e.falladas = 9;
    e.listaFalladas = {1, 4, 7, 10, 15, 22, 28, 33, 39};
    e.momento = QDateTime(QDate(2026, 3, 5), QTime(14, 7));

    const double registrar = Mediana(dir, fixture, [&] { return !RegistrarEjecucion(tmp.path(), e); });
    qint64 escritos = 0;
    for (const char *n : {"Rejilla.dio", "Tema50.loo", "Tema50.dio", "Tema50.con", "Tema50.pst"})
        escritos += QFileInfo(dir.filePath(QString::fromLatin1(n))).size();
    const QByteArray mismos(escritos, 'x');
    const double suelo = Mediana(dir, fixture, [&] {
        QFile f(dir.filePath(QStringLiteral("suelo.bin")));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(mismos) == mismos.size() && f.flush() &&
               ::fdatasync(f.handle()) == 0;
    });
    const double historial = Mediana(dir, fixture, [&] {
        bool existe = false;
        std::optional<FalloEscritura> fallo;
        const QList<QStringList> filas =
            LeerHistorial(tmp.path(), QStringLiteral("Tema50.loo"), &existe, &fallo);
        return existe && !fallo && filas.size() == MaxFilasHistorial;
    });
    if (registrar < 0 || historial < 0 || suelo < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("RegistrarEjecucion (tabla de %d filas, historial de %d): %.3f ms\n", MaxFilasRejilla + 1,
                MaxFilasHistorial, registrar);
    std::printf("suelo: un archivo de %lld bytes escrito y sincronizado una vez: %.3f ms (%.2fx)\n",
                static_cast<long long>(escritos), suelo, registrar / suelo);
    std::printf("LeerHistorial (%d ejecuciones): %.3f ms\n", MaxFilasHistorial, historial);
    FilaTabla("Registrar una ejecución", registrar, suelo, 2);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    std::printf("objetivo: cada uno muy por debajo de 50 ms\n");
    return 0;
}
