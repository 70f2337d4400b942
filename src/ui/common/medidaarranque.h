#pragma once

// With SABELOTIN_MEDIR set, a program prints when its main window is first painted (wall
// clock, nanoseconds) and its peak memory a moment later, then quits. The start-up benchmark
// reads both; header-only so the minimal reference window measures itself the same way.

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace medida {

inline long long MemoriaPicoKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class Vigia : public QObject {
public:
    explicit Vigia(QWidget *ventana) : QObject(ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (!hecho_ && e->type() == QEvent::Paint && w && w->window() == ventana_) {
            hecho_ = true;
            // Once this paint has gone through.
            QTimer::singleShot(0, this, [] {
                std::printf("mostrada %lld\n", QDateTime::currentMSecsSinceEpoch() * 1000000LL);
                std::fflush(stdout);
                QTimer::singleShot(700, qApp, [] {
                    std::printf("memoria_kb %lld\n", MemoriaPicoKb());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return false;
    }

private:
    QWidget *ventana_;
    bool hecho_ = false;
};

inline void MedirArranque(QWidget *ventana)
{
    if (qEnvironmentVariableIsSet("SABELOTIN_MEDIR"))
        qApp->installEventFilter(new Vigia(ventana));
}

}  // namespace medida
