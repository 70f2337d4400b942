// Every write of the program on a nearly full disk: it succeeds with the new files whole, or
// it reports the error and leaves the old files byte for byte.
#include "escrituras.h"

#include "errores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Room for the largest row and its filler; small, so filling it is quick.
constexpr const char *kTamano = "size=1m,mode=0700";
// Free pages each write is tried with; the last is room enough, where every write must succeed.
constexpr int kPaginas[] = {0, 1, 2, 4, 8, 16};
constexpr int kHolgura = 16;

// A tmpfs of our own, unmounted however the test ends. In a mount namespace of its own when
// it can, so not even a crash of the test leaves it mounted.
class Tmpfs {
public:
    Tmpfs()
    {
        if (!dir_.isValid()) {
            motivo_ = QStringLiteral("no hay carpeta temporal");
            return;
        }
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        punto_ = dir_.filePath(QStringLiteral("montaje"));
        QDir().mkpath(punto_);
        if (::mount("tmpfs", QFile::encodeName(punto_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, kTamano) !=
            0) {
            const int e = errno;
            motivo_ =
                QStringLiteral("mount -t tmpfs rechazado (%1): hace falta ser root o tener CAP_SYS_ADMIN")
                    .arg(QString::fromLocal8Bit(std::strerror(e)));
            return;
        }
        montado_ = true;
    }
    ~Tmpfs()
    {
        if (montado_ && ::umount2(QFile::encodeName(punto_).constData(), 0) != 0)
            ::umount2(QFile::encodeName(punto_).constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;

    bool Montado() const { return montado_; }
    QString Motivo() const { return motivo_; }
    QString Punto() const { return punto_; }

private:
    QTemporaryDir dir_; // first: removed only after the unmount
    QString punto_;
    QString motivo_;
    bool montado_ = false;
};

qint64 PaginasLibres(const QString &ruta)
{
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(ruta).constData(), &s) != 0)
        return -1;
    return qint64(s.f_bavail);
}

// Leaves exactly `paginas` pages free by giving all the rest to one filler file.
QString Llenar(const QString &raiz, int paginas)
{
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(raiz).constData(), &s) != 0)
        return QStringLiteral("statvfs: %1").arg(errno);
    const qint64 sobran = qint64(s.f_bavail) - paginas;
    if (sobran < 0)
        return QStringLiteral("solo hay %1 páginas libres").arg(s.f_bavail);
    const QByteArray ruta = QFile::encodeName(QDir(raiz).filePath(QStringLiteral("relleno")));
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return QStringLiteral("relleno: %1").arg(errno);
    const int r = sobran > 0 ? ::posix_fallocate(fd, 0, off_t(sobran * qint64(s.f_bsize))) : 0;
    ::close(fd);
    if (r != 0)
        return QStringLiteral("posix_fallocate: %1").arg(r);
    const qint64 libres = PaginasLibres(raiz);
    if (libres != paginas)
        return QStringLiteral("quedan %1 páginas libres, no %2").arg(libres).arg(paginas);
    return {};
}

} // namespace

class TstDiscoLleno : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void escrituras_data();
    void escrituras();
    void cleanupTestCase();

private:
    std::unique_ptr<Tmpfs> tmpfs_;
    int prueba_ = 0;
};

void TstDiscoLleno::initTestCase()
{
    AbaratarClaves();
    tmpfs_ = std::make_unique<Tmpfs>();
    if (!tmpfs_->Montado())
        QSKIP(qPrintable(QStringLiteral("Prueba de disco lleno omitida: ") + tmpfs_->Motivo()));
}

void TstDiscoLleno::escrituras_data()
{
    QTest::addColumn<QString>("escritura");
    QTest::addColumn<int>("paginas");
    for (const Escritura &e : Escrituras()) {
        for (const int p : kPaginas)
            QTest::addRow("%s con %d páginas libres", qPrintable(e.nombre), p) << e.nombre << p;
    }
}

void TstDiscoLleno::escrituras()
{
    QFETCH(QString, escritura);
    QFETCH(int, paginas);
    const Escritura &e = *BuscarEscritura(escritura);
    const QString raiz = tmpfs_->Punto();

    // What an earlier row left (after a failed check) must not take room from this one.
    QDir r(raiz);
    for (const QString &n : r.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFileInfo i(r.filePath(n));
        QVERIFY(i.isDir() ? QDir(i.filePath()).removeRecursively() : QFile::remove(i.filePath()));
    }
    // A folder of its own for each try, so nothing cached about a path carries over.
    const QString carpeta = r.filePath(QStringLiteral("d%1").arg(++prueba_));
    QString error;
    QVERIFY2(PrepararFila(e, carpeta, &error), qPrintable(error));
    error = Llenar(raiz, paginas);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const Instantanea antes = Tomar(carpeta);
    const Resultado res = e.guardar(carpeta, 1);
    const Instantanea despues = Tomar(carpeta);
    const Estado nuevo = e.estado(1);
    qInfo("%s, %d páginas libres: %s", qPrintable(e.nombre), paginas, qPrintable(res.Texto()));

    QVERIFY2(res.incumple.isEmpty(), qPrintable(res.incumple));
    if (res.ok) {
        const QString faltas = FaltasTrasExito(antes, despues, nuevo);
        QVERIFY2(faltas.isEmpty(), qPrintable(QStringLiteral("dijo que guardó, pero ") + faltas));
        return;
    }
    const QString faltas = FaltasTrasFallo(e, antes, despues, nuevo);
    QVERIFY2(faltas.isEmpty(), qPrintable(QStringLiteral("dijo que falló, pero ") + faltas));
    // The user is told the disk is full, not some other cause.
    if (e.causaConocida)
        QCOMPARE(res.numero, ErrorArchivo::DiscoLleno);
    // A row that fails with room enough tests nothing of the full disk.
    QVERIFY2(paginas < kHolgura, "falla aun con sitio de sobra");
}

void TstDiscoLleno::cleanupTestCase()
{
    tmpfs_.reset();
}

QTEST_GUILESS_MAIN(TstDiscoLleno)
#include "tst_discolleno.moc"
