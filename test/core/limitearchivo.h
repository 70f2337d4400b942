#pragma once

#include <QtGlobal>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Exit code of a child that could not set its limit: the test then skips.
constexpr int kSinLimite = 255;

// Runs `operacion` in a child whose files cannot grow past `limite` bytes, as on a full
// disk, and returns the error number it got (kSinLimite when the limit could not be set).
inline int ConLimite(qint64 limite, const std::function<int()> &operacion)
{
    const pid_t hijo = fork();
    if (hijo < 0)
        return -1;
    if (hijo == 0) {
        // Without this the first write past the limit kills the child.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        if (getrlimit(RLIMIT_FSIZE, &r) != 0)
            _exit(kSinLimite);
        r.rlim_cur = rlim_t(limite);
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            _exit(kSinLimite);
        _exit(operacion() & 0xFF);
    }
    int estado = 0;
    if (waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado))
        return -1;
    return WEXITSTATUS(estado);
}
