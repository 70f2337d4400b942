// Time of the Test editor's file work on a Test at its largest (250 questions): showing the
// next question, saving one in place, appending one and deleting one. Each repetition starts
// from the same file; preparing it is not timed.
#include "edicion.h"
#include "mediana.h"
#include "archivotest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// 21 runs per measure; each preparation rewrites the Test so every run starts from the same file.
constexpr int kRepeticiones = 21;

bool Escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Short fields with k in the question, the true answer and the explanation, so records differ; the
// explanation holds a line break.
RegPregunta Pregunta(int k)
{
    RegPregunta r;
    r.Pregunta = QStringLiteral("¿Pregunta número %1, con algo de texto para llenar la línea?").arg(k);
    r.Verdadera = QStringLiteral("La respuesta verdadera de la %1").arg(k);
    r.Falsa1 = QStringLiteral("Una falsa");
    r.Falsa2 = QStringLiteral("Otra falsa");
    r.Falsa3 = QStringLiteral("La última falsa");
    r.Explicacion = QStringLiteral("Explicación de la %1.\nCon dos líneas.").arg(k);
    return r;
}

// Concatenates whole records, so question k starts at (k - 1) * LongRegistro bytes.
QByteArray TestDe(int preguntas)
{
    QByteArray t;
    for (int k = 1; k <= preguntas; ++k)
        t += Pregunta(k).ABytes();
    return t;
}

// Median in milliseconds; negative when the file could not be prepared or the operation failed.
double Mediana(const std::function<bool()> &preparar, const std::function<bool()> &operacion)
{
    return MedianaMs(kRepeticiones, preparar, operacion);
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
    const QString ruta = tmp.filePath(QStringLiteral("Historia.prg"));
    const QByteArray lleno = TestDe(MaxPreguntasTest);
    // The first 249 records, cut at 249 * LongRegistro bytes, leave room so that saving question
    // 250 appends one.
    const QByteArray casiLleno = lleno.left(qsizetype(MaxPreguntasTest - 1) * RegPregunta::LongRegistro);
    const auto lleno250 = [&] { return Escribir(ruta, lleno); };
    const auto lleno249 = [&] { return Escribir(ruta, casiLleno); };
    // Question 999's text, saved over question 125 in place.
    const RegPregunta editada = Pregunta(999);

    int siguiente = 0;
    const double leer = Mediana(lleno250, [&] {
        // Cycles 1 to 250: 0 gives 1 and 250 gives 250 % 250 + 1 = 1, so each run reads a
        // different question.
        siguiente = siguiente % MaxPreguntasTest + 1;
        return ArchivoTest(ruta).Leer(siguiente).has_value();
    });
    // A run counts as done when GuardarPregunta returns zero, hence the negation; the same holds
    // for SuprimirPregunta below.
    const double guardar = Mediana(lleno250, [&] { return !GuardarPregunta(ruta, 125, editada); });
    // Saving at position 250 on a 249-question file adds an empty record at the end.
    const double anadir =
        Mediana(lleno249, [&] { return !GuardarPregunta(ruta, MaxPreguntasTest, RegPregunta()); });
    // Deleting from the full file; the preparation restores the 250 questions before each run.
    const double suprimir = Mediana(lleno250, [&] { return !SuprimirPregunta(ruta, 125); });
    // A negative median means the file could not be prepared or a run failed.
    if (leer < 0 || guardar < 0 || anadir < 0 || suprimir < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("Test de %d preguntas\n", MaxPreguntasTest);
    std::printf("leer la pregunta siguiente: %.3f ms\n", leer);
    std::printf("guardar la pregunta 125 en su sitio: %.3f ms\n", guardar);
    std::printf("añadir la pregunta %d: %.3f ms\n", MaxPreguntasTest, anadir);
    std::printf("suprimir la pregunta 125: %.3f ms\n", suprimir);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    std::printf("objetivo: cada uno muy por debajo de 50 ms\n");
    return 0;
}
