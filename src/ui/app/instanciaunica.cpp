#include "instanciaunica.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace {

constexpr int kEsperaMs = 3000;
const QByteArray kPeticion = "mostrar\n";
const QByteArray kRespuesta = "visto\n";

QString CarpetaCanonica(const QString &carpeta)
{
    const QString c = QFileInfo(carpeta).canonicalFilePath();
    return c.isEmpty() ? QDir(carpeta).absolutePath() : c;
}

}  // namespace

InstanciaUnica::InstanciaUnica(const QString &carpeta, QObject *padre)
    : QObject(padre),
      carpeta_(CarpetaCanonica(carpeta)),
      bloqueo_(QDir(carpeta_).filePath(NombreBloqueo()))
{
    // The socket is per user and per folder; the folder's path may be long, so it goes hashed.
    const QByteArray huella = QCryptographicHash::hash(carpeta_.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    nombreServidor_ = QStringLiteral("sabelotin-%1-%2").arg(::getuid()).arg(QString::fromLatin1(huella));
    // A running program holds its lock for hours; only a dead owner makes it stale.
    bloqueo_.setStaleLockTime(0);
}

InstanciaUnica::~InstanciaUnica() = default;

QString InstanciaUnica::NombreBloqueo()
{
    return QStringLiteral(".sabelotin-en-uso");
}

InstanciaUnica::Resultado InstanciaUnica::Tomar()
{
    if (bloqueo_.tryLock(0))
        return Resultado::Primera;
    // A folder where no lock can be made (read-only media) is not refused for that.
    if (bloqueo_.error() != QLockFile::LockFailedError)
        return Resultado::Primera;

    QLocalSocket s;
    s.connectToServer(nombreServidor_);
    if (!s.waitForConnected(kEsperaMs))
        return Resultado::EnUso;
    s.write(kPeticion);
    if (!s.waitForBytesWritten(kEsperaMs))
        return Resultado::EnUso;
    while (s.bytesAvailable() < kRespuesta.size()) {
        if (!s.waitForReadyRead(kEsperaMs))
            return Resultado::EnUso;
    }
    return s.readAll().startsWith(kRespuesta) ? Resultado::Avisada : Resultado::EnUso;
}

void InstanciaUnica::Escuchar(QWidget *ventana)
{
    ventana_ = ventana;
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours: a socket left by a killed program of this folder is stale.
    QLocalServer::removeServer(nombreServidor_);
    if (!servidor_->listen(nombreServidor_))
        return;
    connect(servidor_, &QLocalServer::newConnection, this, &InstanciaUnica::Atender);
}

void InstanciaUnica::Atender()
{
    while (QLocalSocket *s = servidor_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (!s->canReadLine())
                return;
            if (s->readLine() != kPeticion) {
                s->disconnectFromServer();
                return;
            }
            if (ventana_) {
                ventana_->setWindowState(ventana_->windowState() & ~Qt::WindowMinimized);
                ventana_->show();
                ventana_->raise();
                ventana_->activateWindow();
                // A dialog open over the window keeps the keys: it is the one to come forward.
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    modal->raise();
                    modal->activateWindow();
                }
            }
            s->write(kRespuesta);
            s->flush();
            s->disconnectFromServer();
        });
    }
}
