#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include <QIODevice>

class QFile;

// The one way a data file is replaced whole: written to a temporary beside it, every write
// and the flush checked, synced to disk and renamed over the old file. Any failure leaves the
// old file as it was (or none, if there was none). A symbolic link, or a folder, in the file's
// place is refused (75) and left as it is. Returns 0, or the program's error number.
int GuardarArchivo(const QString &ruta, const QByteArray &datos);

// Several files that belong together: every one is written and synced aside before the first
// replaces its original, in the order they were added.
class GuardadoConjunto {
public:
    GuardadoConjunto();
    ~GuardadoConjunto();
    void Anadir(const QString &ruta, const QByteArray &datos);
    // 0, or the error number; Fallido() names the file that failed.
    int Guardar();
    QString Fallido() const { return fallido_; }

private:
    struct Destino;
    std::vector<std::unique_ptr<Destino>> destinos_;
    QString fallido_;
};

// Opens a file that is then changed in place; a symbolic link is refused (75), never written
// through. 0, or the error number.
int AbrirParaCambiar(QFile &archivo, QIODevice::OpenMode modo);

// A file changed in place or appended to reaches the disk before the change is reported
// done (fdatasync). 0, or the error number.
int SincronizarArchivo(QFile &archivo);

// Temporaries that a save killed half-way left in `carpeta`, older than `antes`: only names
// of the program's own mark (".sabelotin-guardado-" and six letters or digits), which no
// file of the user's carries. Nothing else is touched.
void LimpiarTemporalesDeGuardado(const QString &carpeta, const QDateTime &antes);
bool EsTemporalDeGuardado(const QString &nombre);
