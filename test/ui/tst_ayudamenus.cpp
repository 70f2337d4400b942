// Every command of the main window's menus is named in the help file, so that "Contenido"
// and "Buscar ayuda sobre" lead to it.
#include "bancoventana.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

// The help's text as a reader sees it: no tags, entities read, one space between words.
QString TextoAyuda()
{
    QFile f(QStringLiteral(SABELOTIN_FUENTES) + QStringLiteral("/../resources/inicial/Sabeloti.HLP"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString t = QString::fromUtf8(f.readAll());
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t.simplified().toLower();
}

// "&Buscar...\tCtrl+B" → "buscar".
QString Orden(const QAction *a)
{
    QString t = a->text().section(QLatin1Char('\t'), 0, 0);
    t.remove(QLatin1Char('&'));
    t.remove(QStringLiteral("..."));
    return t.simplified().toLower();
}

void Recorrer(const QMenu *m, QStringList &ordenes)
{
    for (const QAction *a : m->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            Recorrer(a->menu(), ordenes);
        else if (!Orden(a).isEmpty())
            ordenes << Orden(a);
    }
}

} // namespace

class TstAyudaMenus : public QObject {
    Q_OBJECT

private slots:
    void cadaOrdenEnLaAyuda();
};

void TstAyudaMenus::cadaOrdenEnLaAyuda()
{
    BancoVentana b;
    FrmPr &v = b.Abrir();
    const QString ayuda = TextoAyuda();
    QVERIFY(!ayuda.isEmpty());
    QStringList ordenes;
    for (const QAction *a : v.menuBar()->actions()) {
        if (a->menu())
            Recorrer(a->menu(), ordenes);
    }
    QVERIFY(ordenes.size() > 40);
    QStringList faltan;
    for (const QString &o : std::as_const(ordenes)) {
        if (!ayuda.contains(o))
            faltan << o;
    }
    QVERIFY2(faltan.isEmpty(), qPrintable(QStringLiteral("sin tema en la ayuda: ") + faltan.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TstAyudaMenus)
#include "tst_ayudamenus.moc"
