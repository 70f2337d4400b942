// Exporting a Test of 250 questions to a document, beside its floor: reading the Test and
// writing the same number of bytes through the same safe save (temporary, sync, rename).
#include "aleatorio.h"
#include "exportacion.h"
#include "guardado.h"
#include "mediana.h"
#include "textoimpresion.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// An odd count gives the median a single middle run: the 11th of 21.
constexpr int kRepeticiones = 21;
constexpr int kPreguntas = 250;

// Each field is a short numbered text followed by 540 'x' characters, so every record carries long
// text in all six fields.
RegPregunta Pregunta(int k)
{
    RegPregunta r;
    const QString relleno = QString(540, QLatin1Char('x'));
    r.Pregunta = QStringLiteral("¿Pregunta número %1? ").arg(k) + relleno;
    r.Verdadera = QStringLiteral("La respuesta verdadera de la %1 ").arg(k) + relleno;
    r.Falsa1 = QStringLiteral("Una falsa ") + relleno;
    r.Falsa2 = QStringLiteral("Otra falsa ") + relleno;
    r.Falsa3 = QStringLiteral("La última falsa ") + relleno;
    r.Explicacion = QStringLiteral("Explicación de la %1.\nCon dos líneas. ").arg(k) + relleno;
    return r;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no se pudo crear la carpeta temporal\n");
        return 1;
    }
    // The 250 records are concatenated once and written without timing. The same bytes later serve
    // to check that the floor read the whole file.
    QByteArray test;
    for (int k = 1; k <= kPreguntas; ++k)
        test += Pregunta(k).ABytes();
    {
        QFile f(tmp.filePath(QStringLiteral("Grande.prg")));
        if (!f.open(QIODevice::WriteOnly) || f.write(test) != test.size())
            return 1;
    }
    AleatorioSistema azar;
    qsizetype bytesDocumento = 0;
    // Each run reads the Test back, builds the whole document and writes it, so all three steps
    // are timed together. A false return from any step fails the run, and the check further down
    // treats a negative median as failure. The document's size is recorded here because the floor
    // writes exactly that many bytes. This measurement must therefore run before the floor, or the
    // floor would save an empty array.
    const double exportar = MedianaMs(kRepeticiones, nullptr, [&] {
        const auto registros = LeerBytesTest(tmp.path(), QStringLiteral("Grande.prg"), nullptr);
        if (!registros)
            return false;
        const QByteArray doc = DocumentoDeRegistros(Trabajo::TestEntero, QStringLiteral("Grande.prg"),
                                                    RegistrosDe(*registros, RegPregunta::LongRegistro), azar);
        bytesDocumento = doc.size();
        // EscribirDocumento is negated, so only a zero result counts as success.
        return !EscribirDocumento(tmp.path(), QStringLiteral("Grande.doc"), doc);
    });
    // The floor is one full read of Grande.prg plus one GuardarArchivo of as many bytes as the
    // document had. The two measurements then differ only in building and encoding the document.
    const double suelo = MedianaMs(kRepeticiones, nullptr, [&] {
        QFile f(tmp.filePath(QStringLiteral("Grande.prg")));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray leido = f.readAll();
        // A short read fails the run rather than timing less work.
        if (leido.size() != test.size())
            return false;
        return GuardarArchivo(tmp.filePath(QStringLiteral("Suelo.doc")), QByteArray(bytesDocumento, 'x')) == 0;
    });
    if (exportar < 0 || suelo < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }
    std::printf("exportar un Test de %d preguntas a DOC (%lld bytes): %.3f ms\n", kPreguntas,
                static_cast<long long>(bytesDocumento), exportar);
    std::printf("suelo (leer el Test y guardar los mismos bytes): %.3f ms\n", suelo);
    // The export's median over the floor's median; 3 or less meets the goal.
    std::printf("razón: %.2f (objetivo: como mucho 3)\n", exportar / suelo);
    std::printf("mediana de %d repeticiones\n", kRepeticiones);
    return 0;
}
