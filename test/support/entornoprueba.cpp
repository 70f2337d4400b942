/*
 * Gives each test a temporary folder holding its own ini settings, with helpers to write and read
 * files there by name. It also builds Test files from numbered sample records, sends keys to
 * whatever has focus, finds menu texts that share a mnemonic key, and clicks a scroll bar's up
 * arrow. SoloLectura makes a folder read-only for its lifetime and undoes it in its destructor.
 */
#include "entornoprueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

EntornoPrueba::EntornoPrueba()
{
    // Settings live as an ini file inside the test folder, so no test sees another's settings.
    almacen_ = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("ajustes.ini")), QSettings::IniFormat);
}

QString EntornoPrueba::Ruta(const QString &nombre) const
{
    return QDir(dir_.path()).filePath(nombre);
}

void EntornoPrueba::Escribir(const QString &nombre, const QByteArray &datos)
{
    QFile f(Ruta(nombre));
    // A file that cannot be opened is left unwritten, with no report.
    if (f.open(QIODevice::WriteOnly))
        f.write(datos);
}

QByteArray EntornoPrueba::Leer(const QString &nombre) const
{
    QFile f(Ruta(nombre));
    // A missing or unreadable file reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EntornoPrueba::CrearTest(const QString &nombre, const QList<RegPregunta> &preguntas)
{
    QByteArray datos;
    // A Test file is just its records' bytes, one after another.
    for (const RegPregunta &p : preguntas)
        datos += p.ABytes();
    Escribir(nombre, datos);
}

void EntornoPrueba::CrearTest(const QString &nombre, int preguntas)
{
    QList<RegPregunta> l;
    // Questions are numbered from 1, so question n has texts ending in n.
    for (int i = 1; i <= preguntas; ++i)
        l.append(Pregunta(i));
    CrearTest(nombre, l);
}

RegPregunta EntornoPrueba::Pregunta(int n)
{
    RegPregunta r;
    const QString k = QString::number(n);
    r.Pregunta = QStringLiteral("Pregunta ") + k;
    r.Verdadera = QStringLiteral("Verdadera ") + k;
    r.Falsa1 = QStringLiteral("Falsa uno ") + k;
    r.Falsa2 = QStringLiteral("Falsa dos ") + k;
    r.Falsa3 = QStringLiteral("Falsa tres ") + k;
    r.Explicacion = QStringLiteral("Explicación ") + k;
    return r;
}

namespace {

// Falls back to the active window when no widget has focus, and warns when there is neither.
QWidget *Foco()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        qWarning("no hay ningún control con el foco");
    return w;
}

}  // namespace

void Pulsar(Qt::Key tecla, Qt::KeyboardModifiers mods)
{
    if (QWidget *w = Foco())
        QTest::keyClick(w, tecla, mods);
}

void Teclear(const QString &texto)
{
    for (const QChar c : texto) {
        // Focus is looked up again for each character, since a key may move it.
        if (QWidget *w = Foco())
            QTest::keyClick(w, c.toLatin1());
    }
}

// Groups texts by the key sequence of their `&` mnemonic. Texts with no mnemonic get an empty key,
// which is dropped. Each clash is returned as "key: text, text", for example "Alt+A: &Abrir,
// &Archivo". `teclas` receives every key used, sorted, since QMap keeps its keys in order.
QStringList TeclasRepetidas(const QStringList &textos, QStringList *teclas)
{
    QMap<QString, QStringList> porTecla;
    for (const QString &t : textos)
        porTecla[QKeySequence::mnemonic(t).toString()] << t;
    porTecla.remove(QString());
    if (teclas)
        *teclas = porTecla.keys();
    QStringList repetidas;
    for (auto it = porTecla.cbegin(); it != porTecla.cend(); ++it)
        if (it->size() > 1)
            repetidas << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return repetidas;
}

// The fixed first line is 15 characters. The filler letters cycle a–z, and the text ends with
// `final`, giving a total length of LongCampo − 1. When `final` is too long, the loop adds
// nothing.
QString CampoLleno(const QString &final)
{
    QString t = QStringLiteral("Primera línea.\n");
    const qsizetype resto = RegPregunta::LongCampo - (t.size() + 1) - final.size();
    for (qsizetype i = 0; i < resto; ++i)
        t.append(QLatin1Char(char('a' + i % 26)));
    return t + final;
}

// Activation is forced through QApplication as well, so the wait does not depend on the window
// manager granting focus.
bool MostrarActiva(QWidget *ventana)
{
    ventana->show();
    QApplication::setActiveWindow(ventana);
    return QTest::qWaitForWindowActive(ventana);
}

// The style is asked where the "sub line" arrow of a bar built like `b` sits. The click is made
// only when that arrow exists and its center lies in the upper half; otherwise false is returned.
bool PulsarFlechaDeArriba(QScrollBar *b)
{
    QStyleOptionSlider opt;
    opt.initFrom(b);
    opt.subControls = QStyle::SC_All;
    opt.orientation = b->orientation();
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = b->sliderPosition();
    opt.sliderValue = b->value();
    opt.singleStep = b->singleStep();
    opt.pageStep = b->pageStep();
    opt.upsideDown = b->invertedAppearance();
    const QRect r = b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, b);
    if (r.isEmpty() || r.center().y() >= b->height() / 2)
        return false;
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, r.center());
    return true;
}

// Without root, write permission is removed from the folder and, if given, the file; the guard is
// active only when both changes succeed. Root ignores permission bits, so the folder is instead
// bind-mounted onto itself in a private mount namespace and remounted read-only. The namespace
// keeps the change from propagating outside this process.
SoloLectura::SoloLectura(const QString &carpeta, const QString &archivo)
    : c_(QFile::encodeName(carpeta)), a_(archivo)
{
    if (::geteuid() != 0) {
        activa_ = QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner) &&
                  (a_.isEmpty() || QFile::setPermissions(a_, QFileDevice::ReadOwner));
        return;
    }
    montada_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(c_.constData(), c_.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (montada_ && ::mount(nullptr, c_.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0)
        activa_ = true;
}

// A bind mount is detached. Otherwise the owner's read, write and execute bits are restored on the
// folder, and read and write on the file.
SoloLectura::~SoloLectura()
{
    if (montada_) {
        ::umount2(c_.constData(), MNT_DETACH);
        return;
    }
    QFile::setPermissions(QFile::decodeName(c_), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!a_.isEmpty())
        QFile::setPermissions(a_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
