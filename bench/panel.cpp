// The study panel over a folder of 300 Tests of 250 questions, each with a full question
// history, beside the floor of listing the folder and reading the results table once; and
// recording a run with its question history beside recording it without.
#include "historialpreguntas.h"
#include "mediana.h"
#include "panelestudio.h"
#include "resultados.h"
#include "variables.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kTests = 300;
constexpr int kPreguntas = 250;
constexpr int kRepeticiones = 11;
// A save waits for the disk, whose pace varies from one write to the next.
constexpr int kRepeticionesRegistro = 41;

bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString c = dir.path();
    const QByteArray test(qsizetype(kPreguntas) * 3600, ' ');
    HistorialPreguntas h;
    for (int q = 0; q < kPreguntas; ++q)
        for (int k = 0; k < 5; ++k)
            AnotarRespuesta(h, {q, (q + k) % 3 != 0}, QDateTime(QDate(2026, 3, 1 + k), QTime(9, 0)));
    const QByteArray pst = EscribirHistorialPreguntas(h);
    QByteArray rejilla;
    for (int i = 0; i < kTests; ++i) {
        const QString n = QStringLiteral("Tema%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!Escribir(c + QLatin1Char('/') + n + QStringLiteral(".prg"), test) ||
            !Escribir(c + QLatin1Char('/') + n + QStringLiteral(".pst"), pst))
            return 1;
        if (i >= kTests - MaxFilasRejilla)
            rejilla += "\"" + n.toLatin1() + ".prg\",\" 40\",\" 31\",\" 78\",\" 9\",\" 22\",\"05/03/2026\",\"14:07\"\r\n";
    }
    Escribir(c + QStringLiteral("/Rejilla.dio"), rejilla);

    const double suelo = MedianaMs(kRepeticiones, nullptr, [&] {
        const QFileInfoList l = QDir(c).entryInfoList(QDir::Files, QDir::Name);
        return !l.isEmpty() && !LeerRejilla(c).isEmpty();
    });
    // The same listing with each file's size, as `ls -l` gives it: what a panel
    // that shows every Test's number of questions cannot do without.
    const double sueloConTamanos = MedianaMs(kRepeticiones, nullptr, [&] {
        qint64 total = 0;
        for (const QFileInfo &i : QDir(c).entryInfoList(QDir::Files, QDir::Name))
            total += i.size();
        return total > 0 && !LeerRejilla(c).isEmpty();
    });
    Variables v;
    v.CarpetaDatos = c;
    QWidget padre;
    padre.resize(1024, 700);
    PanelEstudio panel(v, &padre);
    padre.show();
    // The first build reads every question history; a refresh only those written since.
    QElapsedTimer reloj;
    reloj.start();
    panel.Actualizar();
    panel.repaint();
    const double primera = double(reloj.nsecsElapsed()) / 1e6;
    const double conPanel = MedianaMs(kRepeticiones, nullptr, [&] {
        panel.Actualizar();
        panel.repaint();
        return panel.Modelo()->rowCount() == kTests;
    });
    std::printf("panel, %d Tests of %d questions: first build %.2f ms, refresh %.2f ms; floor (list + table) "
                "%.2f ms, with each file's size %.2f ms; refresh ratio %.2f and %.2f (target <= 3, < 100 ms)\n",
                kTests, kPreguntas, primera, conPanel, suelo, sueloConTamanos, conPanel / suelo,
                conPanel / sueloConTamanos);

    Ejecucion e;
    e.test = QStringLiteral("Tema299.prg");
    e.contestadas = kPreguntas;
    e.momento = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    for (int q = 0; q < kPreguntas; ++q) {
        const bool bien = q % 4 != 0;
        e.respuestas.push_back({q, bien});
        if (!bien) {
            ++e.falladas;
            e.listaFalladas.push_back(q);
        }
    }
    Ejecucion sin = e;
    sin.respuestas.clear();
    const auto restaurar = [&] { return Escribir(c + QStringLiteral("/Tema299.pst"), pst) && Escribir(c + QStringLiteral("/Rejilla.dio"), rejilla); };
    // Taken in turns, so that a slower spell of the disk weighs on both alike.
    std::vector<double> tiemposSin, tiemposCon;
    for (int i = 0; i < kRepeticionesRegistro; ++i) {
        for (const Ejecucion *x : {&sin, &e}) {
            if (!restaurar())
                return 1;
            QElapsedTimer r;
            r.start();
            if (RegistrarEjecucion(c, *x))
                return 1;
            (x == &sin ? tiemposSin : tiemposCon).push_back(double(r.nsecsElapsed()) / 1e6);
        }
    }
    const double sinHistorial = Mediana(tiemposSin);
    const double conHistorial = Mediana(tiemposCon);
    std::printf("recording a run of %d answers: with history %.2f ms, without %.2f ms; ratio %.2f "
                "(target <= 1.5)\n",
                kPreguntas, conHistorial, sinHistorial, conHistorial / sinHistorial);
    return 0;
}
