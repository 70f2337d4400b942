// Importing a 5,000-question GIFT file and a 5,000-question Moodle XML file into a new Test
// (reading, judging every question, writing the 250 a Test takes through the safe save),
// beside the floor: reading the same file and saving the resulting records alike. The reading
// alone of all 5,000 questions is shown beside reading the file and saving 5,000 records.
#include "guardado.h"
#include "importacionmoodle.h"
#include "mediana.h"
#include "moodle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRepeticiones = 11;
constexpr int kPreguntas = 5000;

RegPregunta Pregunta(int k)
{
    RegPregunta r;
    r.Pregunta = QStringLiteral("¿Cuál es la respuesta correcta de la pregunta número %1 del banco? "
                                "Lea con atención: {llaves}, = iguales, ~ virgulillas y # almohadillas.\n"
                                "Segunda línea del enunciado.")
                     .arg(k);
    r.Verdadera = QStringLiteral("La verdadera de la %1, con acentos: camión, pingüino, ñandú").arg(k);
    r.Falsa1 = QStringLiteral("Una respuesta falsa bastante larga para parecer plausible");
    r.Falsa2 = QStringLiteral("Otra falsa: 3 < 4 & 5 > 2");
    r.Falsa3 = QStringLiteral("La última falsa");
    r.Explicacion = QStringLiteral("Explicación de la %1.\nCon dos líneas y 'apóstrofos'.").arg(k);
    return r;
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    QList<RegPregunta> preguntas;
    for (int k = 1; k <= kPreguntas; ++k)
        preguntas.append(Pregunta(k));
    std::printf("Importar %d preguntas (mediana de %d; ms)\n", kPreguntas, kRepeticiones);
    bool bien = true;
    for (const FormatoMoodle formato : {FormatoMoodle::Gift, FormatoMoodle::Xml}) {
        const QString archivo = tmp.filePath(QStringLiteral("banco.") + ExtensionMoodle(formato));
        const QByteArray datos = EscribirMoodle(formato, QStringLiteral("Banco"), preguntas, nullptr);
        {
            QFile f(archivo);
            if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
                return 1;
        }
        QByteArray registros250;
        QByteArray registrosTodos;
        for (int k = 0; k < kPreguntas; ++k) {
            const QByteArray r = preguntas.at(k).ABytes();
            if (k < 250)
                registros250 += r;
            registrosTodos += r;
        }
        const QString destino = tmp.filePath(QStringLiteral("Banco.prg"));
        auto borrar = [&] { return !QFile::exists(destino) || QFile::remove(destino); };
        int importadas = 0;
        const double importar = MedianaMs(kRepeticiones, borrar, [&] {
            const LecturaMoodle l = LeerArchivoMoodle(archivo, Leer(archivo), 0);
            QList<RegPregunta> r;
            for (const Importable &i : l.preguntas)
                r.append(i.registro);
            importadas = int(r.size());
            return CrearTestConPreguntas(tmp.path(), QStringLiteral("Banco"), r).error == 0;
        });
        const double suelo = MedianaMs(kRepeticiones, borrar, [&] {
            return !Leer(archivo).isEmpty() && GuardarArchivo(destino, registros250) == 0;
        });
        int leidas = 0;
        const double leerTodo = MedianaMs(kRepeticiones, nullptr, [&] {
            int textoError = 0;
            QString detalle;
            const QByteArray d = Leer(archivo);
            const QList<PreguntaLeida> l = formato == FormatoMoodle::Gift ? LeerGift(d, &textoError, &detalle)
                                                                          : LeerMoodleXml(d, &textoError, &detalle);
            leidas = int(l.size());
            return textoError == 0;
        });
        const double sueloTodo = MedianaMs(kRepeticiones, nullptr, [&] {
            return !Leer(archivo).isEmpty() && GuardarArchivo(tmp.filePath(QStringLiteral("Todo.prg")), registrosTodos) == 0;
        });
        const char *nombre = formato == FormatoMoodle::Gift ? "GIFT" : "Moodle XML";
        std::printf("%-10s %7.1f KB  importar (%d al Test): %8.2f  suelo: %8.2f  razón %5.2f\n", nombre,
                    double(datos.size()) / 1024, importadas, importar, suelo, suelo > 0 ? importar / suelo : 0);
        std::printf("%-10s            leer las %d:          %8.2f  leer y guardar %d registros: %8.2f  razón %5.2f\n",
                    nombre, leidas, leerTodo, kPreguntas, sueloTodo, sueloTodo > 0 ? leerTodo / sueloTodo : 0);
        bien = bien && importar > 0 && suelo > 0 && importadas == 250 && leidas == kPreguntas;
    }
    std::printf("objetivo: razón de importar <= 5\n");
    return bien ? 0 : 1;
}
