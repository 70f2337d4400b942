// The register of exams at 10,000 rows: reading it whole and opening it in its window, shown
// (target under 100 ms), and
// appending one row in a session that has read it, beside its floor. Each repetition starts from the same
// file. Floor of the append: open(O_APPEND) of the register, one write of the row's bytes and one fdatasync —
// the least an append must do to be on the disk when it is reported done.
#include "dialogos.h"
#include "frmregistro.h"
#include "mediana.h"
#include "registroexamenes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kFilas = 10000;
constexpr int kRepeticiones = 21;

FilaRegistro Fila(int i)
{
    FilaRegistro f;
    const QDateTime m = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(i) * 3607);
    f.fecha = m.date();
    f.hora = m.time();
    f.alumno = QStringLiteral("Alumna número %1; \"grupo B\"").arg(i);
    f.modelo = i % 2 ? QStringLiteral("Oposiciones") : QStringLiteral("MIR");
    f.tests = {QStringLiteral("Historia de España.prg"), QStringLiteral("Geografía.prg")};
    f.preguntas = 100;
    f.aciertos = 60 + i % 20;
    f.fallos = 25 - i % 20;
    f.blancos = f.preguntas - f.aciertos - f.fallos;
    f.puntos = 4000 + i % 3000;
    f.nota = 400 + i % 600;
    f.calificacion = PalabraNota(*f.nota, false);
    f.segundos = 3000 + i;
    if (i % 10 == 0)
        f.anuladas = {3, 17};
    return f;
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
    const QString ruta = QDir(tmp.path()).filePath(NombreArchivoRegistro());
    QByteArray registro = "SABELOTIN-REGISTRO 1\r\n";
    for (int i = 0; i < kFilas; ++i)
        registro += LineaRegistro(Fila(i));
    const FilaRegistro nueva = Fila(kFilas);
    const QByteArray linea = LineaRegistro(nueva);
    const QByteArray rutaC = QFile::encodeName(ruta);
    const auto restaurar = [&] { return Escribir(ruta, registro); };

    const double leer = MedianaMs(kRepeticiones, restaurar, [&] {
        const LecturaRegistro l = LeerRegistro(tmp.path());
        return l.estado == EstadoArchivoExamen::Bien && l.filas.size() == size_t(kFilas);
    });
    // The window as the teacher opens it: the file read, the table made and painted.
    DialogosQt dialogos;
    const double abrir = MedianaMs(kRepeticiones, restaurar, [&] {
        const LecturaRegistro l = LeerRegistro(tmp.path());
        FrmRegistro ventana(dialogos, l.filas, 10, nullptr);
        ventana.show();
        QApplication::processEvents();
        return ventana.Mostradas().size() == size_t(kFilas);
    });
    // The program keeps one register for its session: its first append reads the file whole,
    // later ones only write. Both are timed; the second is the one the target is for.
    const double primera =
        MedianaMs(kRepeticiones, restaurar, [&] { return !AnadirAlRegistro(tmp.path(), nueva); });
    RegistroExamenes sesion(tmp.path());
    const double anadir = MedianaMs(
        kRepeticiones, [&] { return restaurar() && sesion.Leer().estado == EstadoArchivoExamen::Bien; },
        [&] { return !sesion.Anadir(nueva); });
    const double suelo = MedianaMs(kRepeticiones, restaurar, [&] {
        const int fd = ::open(rutaC.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool bien =
            ::write(fd, linea.constData(), size_t(linea.size())) == linea.size() && ::fdatasync(fd) == 0;
        return ::close(fd) == 0 && bien;
    });
    if (abrir < 0 || leer < 0 || primera < 0 || anadir < 0 || suelo < 0) {
        std::fprintf(stderr, "falló una operación de la medida\n");
        return 1;
    }

    std::printf("Registro de %d exámenes (%lld bytes), mediana de %d repeticiones\n", kFilas,
                static_cast<long long>(registro.size()), kRepeticiones);
    std::printf("leerlo entero: %.3f ms (objetivo: menos de 100 ms)\n", leer);
    std::printf("abrirlo en su ventana: %.3f ms (objetivo: menos de 100 ms)\n", abrir);
    std::printf("añadir la primera fila de la sesión (lee el registro entero antes): %.3f ms\n", primera);
    std::printf("añadir otra fila de %lld bytes: %.3f ms\n", static_cast<long long>(linea.size()), anadir);
    std::printf(
        "suelo (open O_APPEND, write y fdatasync de la fila): %.3f ms (razón %.2f, objetivo: como mucho 2)\n",
        suelo, anadir / suelo);
    // The reading has a budget, not a floor: the budget stands in the floor's column.
    FilaTabla("Leer el registro de 10.000 exámenes", leer, 100, 1);
    FilaTabla("Abrir el registro de 10.000 exámenes en su ventana", abrir, 100, 1);
    FilaTabla("Añadir una fila al registro", anadir, suelo, 2);
    return 0;
}
