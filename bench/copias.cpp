// A complete backup of 100 full Tests into a folder, beside copying the same Test files there
// with QFile::copy; and restoring a full backup, beside reading it and writing its records
// through the same safe save the program uses.
#include "copias.h"
#include "archivocopia.h"
#include "guardado.h"
#include "mediana.h"
#include "regpregunta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// 100 Tests of 250 questions each; the whole backup is slow, so it gets 5 runs while the single
// restore gets 21.
constexpr int kTests = 100;
constexpr int kPreguntas = 250;
constexpr int kRepeticionesCopia = 5;
constexpr int kRepeticionesRestaurar = 21;

// Fields as full as the editor allows, different in every question.
QByteArray TestLleno(int t)
{
    // Each field is a label, the tag " t-k " and 560 'x', so every question in every Test differs,
    // and the explanation holds a line break.
    QByteArray test;
    for (int k = 1; k <= kPreguntas; ++k) {
        RegPregunta r;
        const QString relleno = QString(560, QLatin1Char('x'));
        const QString n = QStringLiteral(" %1-%2 ").arg(t).arg(k);
        r.Pregunta = QStringLiteral("¿Pregunta") + n + relleno;
        r.Verdadera = QStringLiteral("Verdadera") + n + relleno;
        r.Falsa1 = QStringLiteral("Falsa uno") + n + relleno;
        r.Falsa2 = QStringLiteral("Falsa dos") + n + relleno;
        r.Falsa3 = QStringLiteral("Falsa tres") + n + relleno;
        r.Explicacion = QStringLiteral("Explicación\ncon dos líneas") + n + relleno;
        test += r.ABytes();
    }
    return test;
}

bool Guardar(const QString &ruta, const QByteArray &datos)
{
    // Opened without Truncate, so it is only used on files that do not exist yet; true when every
    // byte was written.
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

bool Vaciar(const QString &carpeta)
{
    // Deletes the folder if present and makes it again; true only when it ends up existing and
    // empty, the untimed preparation of each backup run.
    QDir d(carpeta);
    return (!d.exists() || d.removeRecursively()) && QDir().mkpath(carpeta);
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
    const QString datos = tmp.filePath(QStringLiteral("datos"));
    const QString usb = tmp.filePath(QStringLiteral("usb"));
    const QString suelo = tmp.filePath(QStringLiteral("suelo"));
    QDir().mkpath(datos);
    qint64 bytesTests = 0;
    for (int t = 1; t <= kTests; ++t) {
        const QByteArray test = TestLleno(t);
        bytesTests += test.size();
        // Names are padded to three digits, so t = 7 gives "Test 007.prg" and the 100 names sort
        // in order.
        if (!Guardar(QDir(datos).filePath(QStringLiteral("Test %1.prg").arg(t, 3, 10, QLatin1Char('0'))),
                     test))
            return 1;
    }
    // The backup must see exactly the 100 Tests written, or the comparison with the floor would
    // cover different files.
    const QStringList tests = TestsParaCopiar(datos);
    if (tests.size() != kTests) {
        std::fprintf(stderr, "se esperaban %d Test y hay %lld\n", kTests,
                     static_cast<long long>(tests.size()));
        return 1;
    }

    // Each backup writes into an empty folder, as the floor does.
    const double copiar = MedianaMs(
        kRepeticionesCopia, [&] { return Vaciar(usb); },
        [&] {
            for (const QString &t : tests) {
                // A non-zero result from CopiarTest counts as a failed copy and ends the run as
                // failed.
                if (CopiarTest(datos, t, usb))
                    return false;
            }
            return true;
        });
    // The floor copies the same .prg files the backup did, listed once outside the timing.
    const QStringList archivos = QDir(datos).entryList({QStringLiteral("*.prg")}, QDir::Files);
    // QFile::copy does not overwrite an existing file, so the floor folder is emptied before every
    // run.
    const double sueloCopia = MedianaMs(
        kRepeticionesCopia, [&] { return Vaciar(suelo); },
        [&] {
            for (const QString &a : archivos) {
                if (!QFile::copy(QDir(datos).filePath(a), QDir(suelo).filePath(a)))
                    return false;
            }
            return true;
        });
    // The same copies, each synced to the disk as the backup is before it is called done.
    const double sueloSincronizado = MedianaMs(
        kRepeticionesCopia, [&] { return Vaciar(suelo); },
        [&] {
            for (const QString &a : archivos) {
                const QString destino = QDir(suelo).filePath(a);
                if (!QFile::copy(QDir(datos).filePath(a), destino))
                    return false;
                // Each copy is reopened and fsync'd on its descriptor, so this floor includes
                // putting every file on the disk.
                QFile f(destino);
                if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
                    return false;
            }
            return true;
        });

    // Restoring a full Test over itself, with its results table as a data folder has one.
    const QString cig = QDir(usb).filePath(QStringLiteral("Test 001.cig"));
    // One row of a results table, written 100 times into Rejilla.dio so the data folder holds one
    // during the restore.
    const QByteArray fila = "\"Otro.prg\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\",\"01/02/2026\",\"09:00\"\r\n";
    if (!Guardar(QDir(datos).filePath(QStringLiteral("Rejilla.dio")), fila.repeated(100)))
        return 1;
    qint64 bytesCopia = 0;
    // Reads Test 001's backup left in usb by the last backup run, requires it undamaged with all
    // 250 questions, and restores it over Test 001.prg; bytesCopia keeps its size for the floor
    // and the report.
    const double restaurar = MedianaMs(kRepeticionesRestaurar, nullptr, [&] {
        const CopiaLeida l = LeerArchivoCopia(cig);
        if (l.fallo || l.lectura.dano != DanoCopia::Ninguno || l.lectura.preguntas != kPreguntas)
            return false;
        bytesCopia = QFileInfo(cig).size();
        const Restauracion r = RestaurarTest(datos, QStringLiteral("Test 001.prg"), l.lectura.registros);
        return r.testEscrito && !r.fallo;
    });
    // Must run after the restore, which sets bytesCopia; before it the size check would fail
    // against 0. It reads the backup and saves 250 records' worth of bytes, the size of the
    // restored Test, through GuardarArchivo.
    const double sueloRestaurar = MedianaMs(kRepeticionesRestaurar, nullptr, [&] {
        QFile f(cig);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray leido = f.readAll();
        if (leido.size() != bytesCopia)
            return false;
        return GuardarArchivo(QDir(suelo).filePath(QStringLiteral("Suelo.prg")),
                              QByteArray(qsizetype(kPreguntas) * RegPregunta::LongRegistro, 'x')) == 0;
    });
    // A negative median means a run or its preparation failed.
    if (copiar < 0 || sueloCopia < 0 || sueloSincronizado < 0 || restaurar < 0 || sueloRestaurar < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("backup completo de %d Test de %d preguntas (%lld bytes): %.1f ms\n", kTests, kPreguntas,
                static_cast<long long>(bytesTests), copiar);
    std::printf("suelo, QFile::copy de los mismos Test: %.1f ms (razón %.2f, objetivo: como mucho 3)\n",
                sueloCopia, copiar / sueloCopia);
    std::printf("suelo, QFile::copy y fsync de cada copia: %.1f ms (razón %.2f)\n", sueloSincronizado,
                copiar / sueloSincronizado);
    std::printf("restaurar un backup de %d preguntas (%lld bytes): %.2f ms\n", kPreguntas,
                static_cast<long long>(bytesCopia), restaurar);
    std::printf(
        "suelo, leer el backup y guardar %d registros con el guardado seguro (temporal, fsync, rename): "
        "%.2f ms (razón %.2f, objetivo: como mucho 3)\n",
        kPreguntas, sueloRestaurar, restaurar / sueloRestaurar);
    // The folder is printed because the times depend on the disk it lives on.
    std::printf("medianas de %d (backup) y %d (restaurar) repeticiones en %s\n", kRepeticionesCopia,
                kRepeticionesRestaurar, qPrintable(tmp.path()));
    return 0;
}
