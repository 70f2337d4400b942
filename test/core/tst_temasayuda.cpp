// The help file against the program: a topic for every context number a window opens, no
// topic for a window that is not there, no help call that names a topic by a bare number,
// and no topic that still says a command is missing.
#include "temasayuda.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

const QString kFuentes = QStringLiteral(SABELOTIN_FUENTES);

QString Ayuda()
{
    return Leer(kFuentes + QStringLiteral("/../resources/inicial/Sabeloti.HLP"));
}

} // namespace

class TstTemasAyuda : public QObject {
    Q_OBJECT

private slots:
    void cadaTemaUnaVez();
    void temasConTexto();
    void llamadasPorNombre();
};

void TstTemasAyuda::cadaTemaUnaVez()
{
    const QString ayuda = Ayuda();
    QVERIFY(!ayuda.isEmpty());
    QList<int> enArchivo;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<a name=\"ctx(\\d+)\"")).globalMatch(ayuda);
    while (it.hasNext())
        enArchivo << it.next().captured(1).toInt();

    QSet<int> conocidos;
    for (const TemaDeVentana &t : kTemasDeVentanas) {
        QVERIFY2(!conocidos.contains(t.contexto), qPrintable(QString::number(t.contexto)));
        conocidos.insert(t.contexto);
        QVERIFY2(enArchivo.count(t.contexto) == 1,
                 qPrintable(QStringLiteral("tema %1 (%2): %3 veces en la ayuda")
                                .arg(t.contexto)
                                .arg(QString::fromUtf8(t.describe))
                                .arg(enArchivo.count(t.contexto))));
    }
    for (int c : std::as_const(enArchivo))
        QVERIFY2(conocidos.contains(c), qPrintable(QStringLiteral("el tema %1 no es de ninguna ventana").arg(c)));
}

// Each topic has a title, index keywords and at least one paragraph, and none describes a
// command as still to come.
void TstTemasAyuda::temasConTexto()
{
    const QString ayuda = Ayuda();
    const QStringList trozos = ayuda.split(QStringLiteral("<h2>"));
    QVERIFY(trozos.size() > 1);
    for (const QString &t : trozos.mid(1)) {
        const QString titulo = t.section(QStringLiteral("</h2>"), 0, 0);
        QVERIFY2(t.contains(QStringLiteral("<!-- claves:")), qPrintable(titulo));
        QVERIFY2(t.contains(QStringLiteral("<p>")), qPrintable(titulo));
    }
    for (const char *pendiente : {"aún no está disponible", "aún no están disponibles", "próximamente"})
        QVERIFY2(!ayuda.contains(QString::fromUtf8(pendiente)), pendiente);
}

// A help call with a bare number would open a topic this test cannot see.
void TstTemasAyuda::llamadasPorNombre()
{
    const QRegularExpression numero(
        QStringLiteral("(PedirAyuda|MostrarTema|MostrarAyuda|ayuda_|Tema)\\(\\s*\\d+\\s*\\)|"
                       "(contexto|Tema)[^;\\n]*\\?\\s*\\d+\\s*:\\s*\\d+"));
    QDirIterator it(kFuentes + QStringLiteral("/ui"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    int vistos = 0;
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString texto = Leer(ruta);
        ++vistos;
        const QRegularExpressionMatch m = numero.match(texto);
        QVERIFY2(!m.hasMatch(), qPrintable(ruta + QStringLiteral(": ") + m.captured(0)));
    }
    QVERIFY(vistos > 50);
}

QTEST_GUILESS_MAIN(TstTemasAyuda)
#include "tst_temasayuda.moc"
