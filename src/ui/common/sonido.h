#pragma once

#include <QHash>
#include <QString>

class QSoundEffect;
class QObject;

// Plays the answer sounds without waiting. A missing file or no audio device is silent.
class Sonido {
public:
    explicit Sonido(QObject *padre) : padre_(padre) {}
    void Reproducir(const QString &ruta);
    // What the last call was asked to play (for tests and diagnostics).
    const QString &UltimoPedido() const { return ultimo_; }

private:
    QObject *padre_;
    QHash<QString, QSoundEffect *> efectos_;
    QString ultimo_;
};
