// Saves killed with SIGKILL at random moments: afterwards every file holds the content from
// before the interrupted save or the one after it, whole, never part of each, never shorter.
#include "escrituras.h"

#include "guardado.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSaneado = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSaneado = true;
#else
constexpr bool kSaneado = false;
#endif
#else
constexpr bool kSaneado = false;
#endif

// A few hundred kills per save; under the sanitizers every start costs several times more.
int MuertesPorEscritura()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("SABELOTIN_CHOQUE_MUERTES", &ok);
    if (ok && n > 0)
        return n;
    return kSaneado ? 80 : 250;
}
// Whatever the machine, the whole test stays near a minute.
constexpr qint64 kMsPorEscritura = 5500;

using namespace std::chrono_literals;

// The two counters the driver shares: the step under way and the step done.
class Marcas {
public:
    explicit Marcas(const QString &ruta) : ruta_(ruta)
    {
        const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return;
        if (::ftruncate(fd, 2 * sizeof(std::int32_t)) == 0) {
            void *m = ::mmap(nullptr, 2 * sizeof(std::int32_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (m != MAP_FAILED)
                p_ = static_cast<std::int32_t *>(m);
        }
        ::close(fd);
    }
    ~Marcas()
    {
        if (p_)
            ::munmap(p_, 2 * sizeof(std::int32_t));
    }
    Marcas(const Marcas &) = delete;
    Marcas &operator=(const Marcas &) = delete;

    bool Valido() const { return p_ != nullptr; }
    const QString &Ruta() const { return ruta_; }
    void Poner(int enCurso, int hecho)
    {
        std::atomic_ref<std::int32_t>(p_[0]).store(enCurso);
        std::atomic_ref<std::int32_t>(p_[1]).store(hecho);
    }
    int EnCurso() const { return std::atomic_ref<std::int32_t>(p_[0]).load(); }
    int Hecho() const { return std::atomic_ref<std::int32_t>(p_[1]).load(); }

private:
    QString ruta_;
    std::int32_t *p_ = nullptr;
};

struct Cuentas {
    int muertes = 0;
    int entrePasos = 0; // killed between two saves
    int viejo = 0;      // killed in a save, every file as before it
    int nuevo = 0;      // ... every file as after it
    int mezcla = 0;     // ... some files replaced, the rest not yet (several files)
    int reparados = 0;  // something only the next use puts right (an append cut short)
    int sueltos = 0;    // kills that left a temporary file behind
    std::set<QString> nombresSueltos;
};

// The driver: it forks a worker for each try, and the test kills the worker.
class Conductor {
public:
    Conductor(const QString &escritura, const QString &carpeta, const Marcas &marcas)
    {
        proceso_.start(QString::fromLocal8Bit(SABELOTIN_CONDUCTOR), {escritura, carpeta, marcas.Ruta()});
    }
    ~Conductor()
    {
        if (trabajador_ > 0)
            Matar();
        proceso_.closeWriteChannel();
        if (!proceso_.waitForFinished(10000))
            proceso_.kill();
    }
    Conductor(const Conductor &) = delete;
    Conductor &operator=(const Conductor &) = delete;

    // A new worker that starts saving at once; false when none came.
    bool Lanzar()
    {
        proceso_.write("n\n");
        const QByteArray l = Linea();
        trabajador_ = l.toInt();
        return trabajador_ > 0;
    }
    // True when the worker was still saving: it died of our signal, not of a fault of its own.
    bool Matar()
    {
        // Never kill(-1) or kill(0): that would reach far more than the worker.
        if (trabajador_ <= 0)
            return false;
        ::kill(trabajador_, SIGKILL);
        trabajador_ = -1;
        const QByteArray l = Linea();
        if (!l.startsWith("fin "))
            return false;
        const int estado = l.mid(4).toInt();
        return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
    }
    // The worker ended on its own (a save failed); it is then reaped by Matar.
    bool Termino()
    {
        proceso_.waitForReadyRead(0);
        return proceso_.canReadLine();
    }
    QString Errores() { return QString::fromLocal8Bit(proceso_.readAllStandardError()).trimmed(); }

private:
    QByteArray Linea()
    {
        while (!proceso_.canReadLine()) {
            if (!proceso_.waitForReadyRead(10000))
                return {};
        }
        return proceso_.readLine().trimmed();
    }

    QProcess proceso_;
    pid_t trabajador_ = -1;
};

std::optional<QByteArray> En(const Instantanea &i, const QString &nombre)
{
    const auto it = i.find(nombre);
    if (it == i.end())
        return std::nullopt;
    return it->second;
}

qsizetype PrimeraDiferencia(const QByteArray &a, const QByteArray &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

// Size and, against exact contents, where it stops being each: a record torn at a page
// boundary differs from the old one from its start and from the new one from the boundary.
QString Como(const std::optional<QByteArray> &b, const Esperado *viejo, const Esperado *nuevo)
{
    if (!b)
        return QStringLiteral("ausente");
    QString t = QStringLiteral("%1 bytes").arg(b->size());
    if (viejo && viejo->bytes)
        t += QStringLiteral(", el viejo (%1 bytes) hasta el byte %2")
                 .arg(viejo->bytes->size())
                 .arg(PrimeraDiferencia(*b, *viejo->bytes));
    if (nuevo && nuevo->bytes)
        t += QStringLiteral(", el nuevo (%1 bytes) hasta el byte %2")
                 .arg(nuevo->bytes->size())
                 .arg(PrimeraDiferencia(*b, *nuevo->bytes));
    else if (nuevo)
        t += QStringLiteral(", no es ") + nuevo->Describir();
    return t;
}

enum class Hallado { EntrePasos, Viejo, Nuevo, Mezcla };

// What the files say about a kill between `hecho` and `enCurso`, or the fault found.
std::optional<Hallado> Juzgar(const Escritura &e, int hecho, int enCurso, const Instantanea &inicial,
                              const Instantanea &ahora, QString *falta)
{
    const Estado antes = e.estado(hecho), despues = e.estado(enCurso);
    std::set<QString> nombres;
    for (const auto &[n, x] : antes)
        nombres.insert(n);
    for (const auto &[n, x] : despues)
        nombres.insert(n);

    bool todoViejo = true, todoNuevo = true;
    QStringList viejos;
    for (const QString &n : nombres) {
        const std::optional<QByteArray> hay = En(ahora, n);
        const auto acepta = [&](const Estado &s) {
            const auto it = s.find(n);
            return it != s.end() ? it->second.Acepta(hay) : hay == En(inicial, n);
        };
        const bool v = acepta(antes), nu = acepta(despues);
        if (!v && !nu) {
            const auto a = antes.find(n), d = despues.find(n);
            *falta = QStringLiteral("%1 no es ni el de antes ni el de después del paso %2: %3")
                         .arg(n)
                         .arg(enCurso)
                         .arg(Como(hay, a != antes.end() ? &a->second : nullptr,
                                   d != despues.end() ? &d->second : nullptr));
            return std::nullopt;
        }
        todoViejo = todoViejo && v;
        todoNuevo = todoNuevo && nu;
        if (!nu)
            viejos << n;
    }
    // Files the save does not touch stay as they were.
    for (const auto &[n, b] : inicial) {
        if (!nombres.count(n) && En(ahora, n) != b) {
            *falta = QStringLiteral("%1, ajeno a la escritura, cambió").arg(n);
            return std::nullopt;
        }
    }
    if (!e.ultimo.isEmpty() && !viejos.isEmpty() && !viejos.contains(e.ultimo)) {
        const auto it = antes.find(e.ultimo);
        if (it == antes.end() || !it->second.Acepta(En(ahora, e.ultimo))) {
            *falta = QStringLiteral("%1 ya es el nuevo y %2 aún no")
                         .arg(e.ultimo, viejos.join(QStringLiteral(", ")));
            return std::nullopt;
        }
    }
    if (hecho == enCurso) {
        if (!todoViejo) {
            *falta = QStringLiteral("entre pasos, pero no es lo que dejó el paso %1").arg(hecho);
            return std::nullopt;
        }
        return Hallado::EntrePasos;
    }
    return todoViejo ? Hallado::Viejo : todoNuevo ? Hallado::Nuevo : Hallado::Mezcla;
}

// On tmpfs, where the page cache works in 4 KiB pages as ext4 does on the kernels the
// program targets (larger folios hide a write cut between two pages), and no sync makes the
// kills wait: they land in the writes and renames, where a save can go wrong.
QString CarpetaDePrueba()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return QStringLiteral("/dev/shm/sabelotin-choque-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/sabelotin-choque-XXXXXX");
}

} // namespace

class TstChoque : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void choque_data();
    void choque();
};

void TstChoque::initTestCase()
{
    AbaratarClaves();
    QVERIFY2(QFile::exists(QString::fromLocal8Bit(SABELOTIN_CONDUCTOR)), SABELOTIN_CONDUCTOR);
    qInfo("carpetas de prueba: %s; %d muertes por escritura como mucho", qPrintable(CarpetaDePrueba()),
          MuertesPorEscritura());
}

void TstChoque::choque_data()
{
    QTest::addColumn<QString>("escritura");
    for (const Escritura &e : Escrituras()) {
        if (e.pasos != 1)
            QTest::newRow(qPrintable(e.nombre)) << e.nombre;
    }
}

void TstChoque::choque()
{
    QFETCH(QString, escritura);
    const Escritura &e = *BuscarEscritura(escritura);
    QTemporaryDir base(CarpetaDePrueba());
    QVERIFY(base.isValid());
    const QString carpeta = base.filePath(QStringLiteral("datos"));
    Marcas marcas(base.filePath(QStringLiteral("marcas")));
    QVERIFY(marcas.Valido());
    Conductor conductor(e.nombre, carpeta, marcas);
    std::mt19937 azar(std::random_device{}());
    QString error;

    // Every try starts from the same files; written from memory, as a salted record cannot be
    // made again alike.
    QVERIFY2(PrepararFila(e, carpeta, &error), qPrintable(error));
    const Instantanea inicial = Tomar(carpeta);

    // A worker on fresh files, returned once its first save is done: the first one of a fork
    // is slow (its pages are copied as it touches them), so kills aimed at it would nearly
    // all land before it writes anything.
    const auto lanzar = [&]() -> bool {
        if (!Restaurar(carpeta, inicial, &error))
            return false;
        marcas.Poner(0, 0);
        if (!conductor.Lanzar()) {
            error = QStringLiteral("el conductor no lanzó: ") + conductor.Errores();
            return false;
        }
        QElapsedTimer espera;
        espera.start();
        while (marcas.Hecho() < 1) {
            if (conductor.Termino() || espera.hasExpired(10000)) {
                error = QStringLiteral("el primer guardado no terminó: ") + conductor.Errores();
                return false;
            }
            std::this_thread::sleep_for(20us);
        }
        return true;
    };

    // How long one save takes here, so the kills spread over the next two.
    QVERIFY2(lanzar(), qPrintable(error));
    const int primero = marcas.Hecho();
    QElapsedTimer reloj;
    reloj.start();
    while (!reloj.hasExpired(200) && (e.pasos == 0 || marcas.Hecho() < e.pasos))
        std::this_thread::sleep_for(1ms);
    const qint64 usPorPaso =
        std::max<qint64>(1, reloj.nsecsElapsed() / 1000 / std::max(1, marcas.Hecho() - primero));
    QVERIFY2(conductor.Matar(), qPrintable(QStringLiteral("el trabajador falló: ") + conductor.Errores()));
    const qint64 ventana = usPorPaso * (e.pasos == 0 ? 2 : std::min(2, e.pasos - 1));

    Cuentas cuentas;
    const int objetivo = MuertesPorEscritura();
    QElapsedTimer total;
    total.start();
    while (cuentas.muertes < objetivo && !total.hasExpired(kMsPorEscritura)) {
        QVERIFY2(lanzar(), qPrintable(error));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, ventana)(azar)));
        QVERIFY2(conductor.Matar(),
                 qPrintable(QStringLiteral("el trabajador falló: ") + conductor.Errores()));
        ++cuentas.muertes;
        const int hecho = marcas.Hecho(), enCurso = marcas.EnCurso();
        QVERIFY2(enCurso == hecho || enCurso == hecho + 1, "marcas incoherentes");

        Instantanea ahora = Tomar(carpeta);
        std::optional<Hallado> h = Juzgar(e, hecho, enCurso, inicial, ahora, &error);
        if (e.reparar) {
            // What counts is what the next use finds; the first reading is kept for the message.
            const bool yaBien = h.has_value();
            const QString antesDeReparar = error;
            e.reparar(carpeta);
            ahora = Tomar(carpeta);
            h = Juzgar(e, hecho, enCurso, inicial, ahora, &error);
            if (h && !yaBien)
                ++cuentas.reparados;
            else if (!h && !yaBien)
                error = antesDeReparar + QStringLiteral("; tras reparar: ") + error;
        }
        QVERIFY2(h, qPrintable(QStringLiteral("muerte %1, paso %2 en curso: %3")
                                   .arg(cuentas.muertes)
                                   .arg(enCurso)
                                   .arg(error)));
        switch (*h) {
        case Hallado::EntrePasos:
            ++cuentas.entrePasos;
            break;
        case Hallado::Viejo:
            ++cuentas.viejo;
            break;
        case Hallado::Nuevo:
            ++cuentas.nuevo;
            break;
        case Hallado::Mezcla:
            ++cuentas.mezcla;
            break;
        }

        // Whatever else the kill left is a temporary of the save; in the data folder the next
        // start removes it, and nothing but it.
        QStringList sueltos;
        const Estado antes = e.estado(hecho), despues = e.estado(enCurso);
        for (const auto &[n, b] : ahora) {
            if (!inicial.count(n) && !antes.count(n) && !despues.count(n))
                sueltos << n;
        }
        if (sueltos.isEmpty())
            continue;
        ++cuentas.sueltos;
        for (const QString &n : sueltos)
            cuentas.nombresSueltos.insert(n);
        if (!e.enCarpetaDatos)
            continue;
        LimpiarTemporalesDeGuardado(carpeta, QDateTime::currentDateTime().addSecs(1));
        Instantanea limpia = Tomar(carpeta);
        for (const QString &n : std::as_const(sueltos)) {
            QVERIFY2(!limpia.count(n),
                     qPrintable(n + QStringLiteral(" sigue tras la limpieza del arranque")));
            ahora.erase(n);
        }
        QVERIFY2(limpia == ahora, "la limpieza del arranque se llevó algo más que temporales");
    }
    qInfo("%s: %d muertes en %lld ms (un guardado: %lld us); entre guardados %d, en pleno guardado: "
          "viejo %d, nuevo %d, mezcla de archivos enteros %d; reparados al abrir %d; con temporales sueltos "
          "%d %s",
          qPrintable(e.nombre), cuentas.muertes, total.elapsed(), usPorPaso, cuentas.entrePasos,
          cuentas.viejo, cuentas.nuevo, cuentas.mezcla, cuentas.reparados, cuentas.sueltos,
          qPrintable(QStringList(cuentas.nombresSueltos.begin(), cuentas.nombresSueltos.end())
                         .join(QLatin1Char(' '))));
    // A handful of kills would say nothing: something is stuck, not merely slow.
    QVERIFY2(cuentas.muertes >= std::min(objetivo, 20), "muy pocas muertes en el tiempo dado");
}

QTEST_GUILESS_MAIN(TstChoque)
#include "tst_choque.moc"
