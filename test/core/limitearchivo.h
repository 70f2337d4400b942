#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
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

// Runs `operacion` in a child that may not write in `carpeta`, though it may write in the
// folder's file `escribible` when one is named. Root writes through permissions: for root, a
// read-only bind mount of the folder, with the file bound over itself and remounted writable.
// kSinLimite when that cannot be arranged.
inline int EnSoloLectura(const QString &carpeta, const std::function<int()> &operacion,
                         const QString &escribible = QString())
{
    const pid_t hijo = fork();
    if (hijo < 0)
        return -1;
    if (hijo == 0) {
        const QByteArray c = QFile::encodeName(carpeta);
        const QByteArray a = QFile::encodeName(escribible);
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(c.constData(), c.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, c.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                _exit(kSinLimite);
            if (!a.isEmpty() && (::mount(a.constData(), a.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                                 ::mount(nullptr, a.constData(), nullptr, MS_BIND | MS_REMOUNT, nullptr) != 0))
                _exit(kSinLimite);
        } else if (!QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner)) {
            _exit(kSinLimite);
        }
        _exit(operacion() & 0xFF);
    }
    int estado = 0;
    const bool bien = waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado);
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return bien ? WEXITSTATUS(estado) : -1;
}
