// Every file reader of the core on a hostile input and on one four times longer (or with four
// times the records), in the same run: a reader linear in its input takes about 4x as long.
// The shapes are those that make a careless reader quadratic: one endless line or field, an
// unclosed quote, many records.
#include "archivocopia.h"
#include "archivoesquema.h"
#include "campos.h"
#include "diario.h"
#include "historialpreguntas.h"
#include "mediana.h"
#include "modeloexamen.h"
#include "registroexamenes.h"
#include "resultados.h"
#include "win1252.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int kRepeticiones = 7;
constexpr qsizetype kBase = 1 << 20; // 1 MiB: long enough for a square to show

QByteArray Repetir(const QByteArray &pieza, qsizetype bytes)
{
    QByteArray b;
    b.reserve(bytes + pieza.size());
    while (b.size() < bytes)
        b += pieza;
    return b;
}

struct Fila {
    const char *nombre;
    std::function<QByteArray(qsizetype)> entrada; // an input of about that many bytes
    std::function<void(const QByteArray &)> leer;
};

volatile qsizetype sumidero = 0;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    // The table is read from its file, as the program reads it; each input is written once,
    // in a folder of its own, before it is timed.
    std::map<qsizetype, QString> carpetas; // by size: the two inputs of a row differ in it
    int usadas = 0;
    const auto Rejilla = [&](const QByteArray &b) -> qsizetype {
        auto it = carpetas.find(b.size());
        if (it == carpetas.end()) {
            const QString c = tmp.filePath(QString::number(++usadas));
            QDir().mkpath(c);
            QFile f(QDir(c).filePath(QStringLiteral("Rejilla.dio")));
            if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
                return -1;
            it = carpetas.emplace(b.size(), c).first;
        }
        return LeerRejilla(it->second).size();
    };
    const Fila filas[] = {
        {"copia (.cig): un campo sin fin", [](qsizetype n) { return "\"" + Repetir("x", n); },
         [](const QByteArray &b) { sumidero = sumidero + LeerCopia(b).preguntas; }},
        {"copia (.cig): muchas preguntas",
         [](qsizetype n) { return Repetir("\"P\"\r\n\"V\"\r\n\"F1\"\r\n\"F2\"\r\n\"F3\"\r\n\"E\"\r\n", n); },
         [](const QByteArray &b) { sumidero = sumidero + LeerCopia(b).preguntas; }},
        {"campos: una comilla sin cerrar", [](qsizetype n) { return "\"" + Repetir("ab,", n); },
         [](const QByteArray &b) { sumidero = sumidero + LeerCampos(b).size(); }},
        {"campos: muchos campos", [](qsizetype n) { return Repetir("\"a\",1,", n); },
         [](const QByteArray &b) { sumidero = sumidero + LeerCampos(b).size(); }},
        {"tabla de resultados: muchas filas",
         [](qsizetype n) {
             return Repetir("\"Historia.prg\",\" 4\",\" 2\",\" 50\",\" 2\",\" 50\",\"05/03/2026\",\"14:07\"\r\n", n);
         },
         [&](const QByteArray &b) { sumidero = sumidero + Rejilla(b); }},
        {"tabla de resultados: una línea sin fin", [](qsizetype n) { return Repetir("\"a", n); },
         [&](const QByteArray &b) { sumidero = sumidero + Rejilla(b); }},
        {"esquema: muchas líneas", [](qsizetype n) { return Repetir("Principal\r\n\tSecundaria\r\n", n); },
         [](const QByteArray &b) { sumidero = sumidero + InterpretarEsquema(b).linea; }},
        {"esquema: una línea sin fin", [](qsizetype n) { return Repetir("x", n); },
         [](const QByteArray &b) { sumidero = sumidero + InterpretarEsquema(b).linea; }},
        {"historial de preguntas: una línea sin fin",
         [](qsizetype n) { return "SABELOTIN-PST 1 1\r\n1," + Repetir("9", n); },
         [](const QByteArray &b) { sumidero = sumidero + InterpretarHistorialPreguntas(b).has_value(); }},
        {"diario: una nota sin fin", [](qsizetype n) { return QByteArray("\x96") + "20260305" + Repetir("x", n); },
         [](const QByteArray &b) { sumidero = sumidero + Diario(b).Nota(QDate(2026, 3, 6)).size(); }},
        {"diario: muchas notas", [](qsizetype n) { return Repetir("\x96" "20260305nota\r\n", n); },
         [](const QByteArray &b) { sumidero = sumidero + Diario(b).Nota(QDate(2026, 3, 6)).size(); }},
        {"registro de exámenes: muchas filas",
         [](qsizetype n) {
             return "SABELOTIN-REGISTRO 1\r\n" +
                    Repetir("2026-03-05T14:07:09;Ana%3B \"B\";MIR;Historia.prg;5;1;4;0;-1;;;61;2,7\r\n", n);
         },
         [](const QByteArray &b) { sumidero = sumidero + qsizetype(InterpretarRegistro(b).filas.size()); }},
        {"registro de exámenes: una línea sin fin",
         [](qsizetype n) { return "SABELOTIN-REGISTRO 1\r\n" + Repetir("%0A;", n); },
         [](const QByteArray &b) { sumidero = sumidero + InterpretarRegistro(b).lineaDanada; }},
        // The models file is bounded at 1 MiB: an eighth of the size keeps both inputs under it.
        {"modelos de examen: un nombre muchas veces",
         [](qsizetype n) {
             return "SABELOTIN-MODELOS 1\r\n" +
                    Repetir("M;Mismo%3B nombre;propio;25;40;1;0.25;1;puntos;0;diez;0;3;0\r\n", n / 8);
         },
         [](const QByteArray &b) { sumidero = sumidero + qsizetype(InterpretarModelos(b).rechazados.size()); }},
        {"modelos de examen: una línea sin fin",
         [](qsizetype n) { return "SABELOTIN-MODELOS 1\r\nM;" + Repetir("%41", n / 8); },
         [](const QByteArray &b) { sumidero = sumidero + qsizetype(InterpretarModelos(b).rechazados.size()); }},
        {"Windows-1252", [](qsizetype n) { return Repetir("a\xf1\x80", n); },
         [](const QByteArray &b) { sumidero = sumidero + DecodificarWin1252(b).size(); }},
    };

    std::printf("%-44s %10s %10s %7s\n", "lector", "1x (ms)", "4x (ms)", "4x/1x");
    bool lineal = true;
    for (const Fila &f : filas) {
        carpetas.clear();
        const QByteArray uno = f.entrada(kBase);
        const QByteArray cuatro = f.entrada(4 * kBase);
        f.leer(uno);
        f.leer(cuatro);
        // In turns, so a slow spell of the machine weighs on both alike.
        std::vector<double> t1, t4;
        for (int i = 0; i < kRepeticiones; ++i) {
            t1.push_back(MedianaMs(1, {}, [&] { f.leer(uno); return true; }));
            t4.push_back(MedianaMs(1, {}, [&] { f.leer(cuatro); return true; }));
        }
        const double m1 = Mediana(t1), m4 = Mediana(t4);
        const double razon = m1 > 0 ? m4 / m1 : 0;
        // Linear is about 4; a square would be 16.
        if (razon > 8)
            lineal = false;
        std::printf("%-44s %10.2f %10.2f %7.2f\n", f.nombre, m1, m4, razon);
    }
    std::printf(lineal ? "todos lineales (4x/1x <= 8)\n" : "ALGUNO NO ES LINEAL (4x/1x > 8)\n");
    return lineal ? 0 : 1;
}
