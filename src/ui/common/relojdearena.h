#pragma once

#include <QGuiApplication>

// The hourglass while a command works; always put back, whatever way the command leaves.
struct RelojDeArena {
    RelojDeArena() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QGuiApplication::restoreOverrideCursor(); }
    RelojDeArena(const RelojDeArena &) = delete;
    RelojDeArena &operator=(const RelojDeArena &) = delete;
};
