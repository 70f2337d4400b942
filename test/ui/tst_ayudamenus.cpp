// Every command of the main window's menus is named in the help file, so that "Contenido"
// and "Buscar ayuda sobre" lead to it, and the help names the keys the menus show, under
// either set of keys.
#include "atajos.h"
#include "bancoventana.h"
#include "frmayuda.h"
#include "temasayuda.h"
#include "teclas.h"

#include <QAction>
#include <QApplication>
#include <QTextBrowser>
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
    void teclasDeLosMenusEnLaAyuda();
    void ayudaAbiertaCambiaDeTeclas();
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

void TstAyudaMenus::teclasDeLosMenusEnLaAyuda()
{
    QFile f(QStringLiteral(SABELOTIN_FUENTES) + QStringLiteral("/../resources/inicial/Sabeloti.HLP"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    BancoVentana b;
    FrmPr &v = b.Abrir();
    for (const Teclado t : {Teclado::DelPrograma, Teclado::Habitual}) {
        if ((t == Teclado::Habitual) != v.Accion(QStringLiteral("MenAtajos"))->isChecked())
            v.Accion(QStringLiteral("MenAtajos"))->trigger();
        const QString ayuda = AyudaConTeclas(html, t);
        int conTecla = 0;
        QStringList faltan;
        for (QAction *a : v.findChildren<QAction *>()) {
            if (a->objectName().isEmpty() || a->shortcuts().isEmpty())
                continue;
            ++conTecla;
            // The menu shows the key of the set in force.
            QCOMPARE(TeclaDe(a->objectName(), t).split(QLatin1Char('|')).first(),
                     a->shortcut().toString(QKeySequence::PortableText));
            const QString legible = ConTecla(QString(), a).mid(2).chopped(1);
            if (!ayuda.contains(QStringLiteral("<b>") + legible + QStringLiteral("</b>")))
                faltan << a->objectName() + QLatin1Char('=') + legible;
        }
        QVERIFY(conTecla > 20);
        QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(QStringLiteral(", "))));
    }
}

// Changing the set while the help is open: the topic on screen names the new keys at once,
// and the keys stay with the main window.
void TstAyudaMenus::ayudaAbiertaCambiaDeTeclas()
{
    QFile f(QStringLiteral(SABELOTIN_FUENTES) + QStringLiteral("/../resources/inicial/Sabeloti.HLP"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    BancoVentana b;
    b.entorno.Escribir(QStringLiteral("Sabeloti.HLP"), f.readAll());
    FrmPr &v = b.Abrir();
    v.Accion(QStringLiteral("Mencon"))->trigger();
    FrmAyuda *ayuda = v.Ayuda();
    QVERIFY(ayuda && ayuda->isVisible());
    ayuda->MostrarTema(Tema::Teclas);
    auto *visor = ayuda->findChild<QTextBrowser *>(QStringLiteral("visor"));
    QVERIFY(visor->toPlainText().contains(QStringLiteral("Alt+Retroceso")));
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    v.Accion(QStringLiteral("MenAtajos"))->trigger();
    QVERIFY(!visor->toPlainText().contains(QStringLiteral("Alt+Retroceso")));
    QVERIFY(visor->toPlainText().contains(QStringLiteral("(las habituales)")));
    QCOMPARE(ayuda->TemaActual(), Tema::Teclas);
    QCOMPARE(QApplication::activeWindow(), &v);
}

QTEST_MAIN(TstAyudaMenus)
#include "tst_ayudamenus.moc"
