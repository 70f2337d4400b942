// Performs one kind of save again and again until the crash test kills it:
//   conductor_choque ESCRITURA CARPETA MARCAS
// Each line read from stdin starts a worker, a fork of this process that saves step after
// step; its pid is written to stdout, and "fin <wait status>" once it has died. Forking from
// a process that has loaded everything already makes a start cost a millisecond, not the
// tens a new program costs, so a few hundred kills fit in seconds.
// MARCAS is a file of two 32-bit counters shared with the test: the step under way, written
// before each save, and the step done, written after it, so the test knows which two
// contents the files may hold when the kill lands.
#include "escrituras.h"

#include <QString>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void Trabajar(const Escritura &e, const QString &carpeta, std::int32_t *marcas)
{
    std::atomic_ref<std::int32_t> enCurso(marcas[0]), hecho(marcas[1]);
    for (int paso = 1; e.pasos == 0 || paso <= e.pasos; ++paso) {
        enCurso.store(paso);
        const Resultado r = e.guardar(carpeta, paso);
        // On a disk with room every save must go through: anything else is a fault to show.
        if (!r.ok || !r.incumple.isEmpty()) {
            std::fprintf(stderr, "%s, paso %d: %s\n", qPrintable(e.nombre), paso, qPrintable(r.Texto()));
            ::_exit(3);
        }
        hecho.store(paso);
    }
    // Nothing left to save: wait for the kill.
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s ESCRITURA CARPETA MARCAS\n", argv[0]);
        return 2;
    }
    const Escritura *e = BuscarEscritura(QString::fromLatin1(argv[1]));
    if (!e) {
        std::fprintf(stderr, "escritura desconocida: %s\n", argv[1]);
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[2]);
    const int fd = ::open(argv[3], O_RDWR);
    void *m = fd < 0 ? MAP_FAILED
                     : ::mmap(nullptr, 2 * sizeof(std::int32_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (m == MAP_FAILED) {
        std::perror("marcas");
        return 2;
    }
    AbaratarClaves();

    char linea[16];
    while (std::fgets(linea, sizeof linea, stdin)) {
        std::fflush(stderr);
        const pid_t hijo = ::fork();
        if (hijo == 0)
            Trabajar(*e, carpeta, static_cast<std::int32_t *>(m));
        if (hijo < 0) {
            std::perror("fork");
            return 2;
        }
        std::printf("%d\n", int(hijo));
        std::fflush(stdout);
        int estado = 0;
        while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
        }
        std::printf("fin %d\n", estado);
        std::fflush(stdout);
    }
    return 0;
}
