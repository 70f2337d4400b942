/*
 * Plays sound files, creating one QSoundEffect per path the first time and reusing it afterwards.
 */
#include "sonido.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

void Sonido::Reproducir(const QString &ruta)
{
    // This is recorded before the existence check, so UltimoPedido reports missing files too.
    ultimo_ = ruta;
    if (!QFileInfo::exists(ruta))
        return;
    // This is a reference into the hash: a new path inserts a null entry, which the next step
    // fills once.
    QSoundEffect *&e = efectos_[ruta];
    if (!e) {
        e = new QSoundEffect(padre_);
        e->setSource(QUrl::fromLocalFile(ruta));
    }
    // Stopping first makes a sound that is still playing restart from its beginning.
    e->stop();
    e->play();
}
