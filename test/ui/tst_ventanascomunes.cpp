// Windows that many commands share: the Test chooser, the font dialog and the message and
// input boxes, used from the keyboard the way a user does.
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmcuates.h"
#include "frmfuente.h"
#include "frmpr.h"
#include "frmrejilla.h"
#include "letras.h"
#include "variables.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// Shows a window handed to the seam, as its exec would, and waits until it has the focus.
bool Mostrar(QDialog *d)
{
    d->show();
    return QTest::qWaitForWindowActive(d);
}

// Once a modal box other than `salvo` opens, runs `mirar` on it and sends `tecla` to its
// focused control, as the user's key press travels. The timer lives as long as the result.
std::unique_ptr<QTimer> AlAbrirseUnaCaja(Qt::Key tecla, const std::function<void(QWidget *)> &mirar = {},
                                         const QWidget *salvo = nullptr)
{
    auto t = std::make_unique<QTimer>();
    t->setInterval(10);
    QTimer *crudo = t.get();
    QObject::connect(crudo, &QTimer::timeout, crudo, [crudo, tecla, mirar, salvo] {
        QWidget *abierta = QApplication::activeModalWidget();
        if (!abierta || abierta == salvo || !abierta->isVisible())
            return;
        crudo->stop();
        if (mirar)
            mirar(abierta);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : abierta, tecla);
    });
    t->start();
    return t;
}

}  // namespace

class TstVentanasComunes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void selectorNombresLargos();
    void fuenteIntroConservaNombre();
    void fuenteTeclasDeAcceso();
    void cajasNoCortanElTitulo_data();
    void cajasNoCortanElTitulo();
    void introPulsaElBotonPorDefecto_data();
    void introPulsaElBotonPorDefecto();
    void introTrasPasarPorOtroBoton();
    void focoTrasCadaCaja_data();
    void focoTrasCadaCaja();
    void flechaMientrasHayCaja();
};

void TstVentanasComunes::initTestCase()
{
    // The program's own stand-ins for the old fonts: the font box then shows the local
    // font under another name than the stored one.
    InstalarSustitutosDeLetra();
}

void TstVentanasComunes::selectorNombresLargos()
{
    // Two legal names of 40 characters that differ only in their last word.
    EntornoPrueba e;
    e.CrearTest(QStringLiteral("Tema 12 Derecho constitucional parte uno.prg"), 1);
    e.CrearTest(QStringLiteral("Tema 12 Derecho constitucional parte dos.prg"), 1);
    const QStringList esperados{QStringLiteral("Tema 12 Derecho constitucional parte dos"),
                                QStringLiteral("Tema 12 Derecho constitucional parte uno")};
    QCOMPARE(esperados.value(1).size(), 40);

    DialogosGuion d;
    QStringList textos, ayudas, cortados;
    bool listaEnfocada = false;
    d.ventanas.enqueue([&](QDialog *dlg) {
        if (!Mostrar(dlg))
            return -1;
        auto *lista = dlg->findChild<QListWidget *>(QStringLiteral("LstTes"));
        const QFontMetrics fm(lista->font());
        for (int i = 0; i < lista->count(); ++i) {
            QListWidgetItem *it = lista->item(i);
            lista->setCurrentItem(it);   // selected items were cut too
            textos << it->text();
            ayudas << it->toolTip();
            // The whole name beside its icon, inside what the view shows, never elided.
            const QRect r = lista->visualItemRect(it);
            if (lista->textElideMode() != Qt::ElideNone ||
                r.width() < lista->iconSize().width() + fm.horizontalAdvance(it->text()) ||
                !lista->viewport()->rect().contains(r))
                cortados << it->text();
        }
        // Choosing by keys: the list has the focus, Down picks the second, Enter accepts.
        lista->setCurrentRow(0);
        listaEnfocada = QApplication::focusWidget() == lista;
        Pulsar(Qt::Key_Down);
        Pulsar(Qt::Key_Return);
        return dlg->result();
    });
    const QString elegido =
        frmCuaTes::Elegir(d, nullptr, CargarTexto(79), QStringLiteral("*.prg"), e.Carpeta());
    QCOMPARE(textos, esperados);
    QCOMPARE(ayudas, esperados);
    QCOMPARE(cortados, QStringList());
    QVERIFY(listaEnfocada);
    QCOMPARE(elegido, esperados.value(1) + QStringLiteral(".prg"));
}

void TstVentanasComunes::fuenteIntroConservaNombre()
{
    EntornoPrueba e;
    e.Escribir(QStringLiteral("Rejilla.dio"), QByteArray());
    e.Escribir(QStringLiteral("Macros.Vek"), QByteArray("\"\"\r\n").repeated(9));
    e.Almacen().setValue(QStringLiteral("Configuración/Font"), QStringLiteral("MS Sans Serif"));
    Variables v;
    v.CarpetaDatos = e.Carpeta();
    DialogosGuion d;
    AleatorioFijo azar;
    auto w = std::make_unique<FrmPr>(v, d, azar, e.Almacen());
    w->show();

    QString enfocado;
    int resultado = -1;
    d.ventanas.enqueue([&](QDialog *dlg) {
        if (!Mostrar(dlg))
            return -1;
        enfocado = QApplication::focusWidget()->objectName();
        Pulsar(Qt::Key_Return);
        resultado = dlg->result();
        return resultado;
    });
    w->Accion(QStringLiteral("MenFon"))->trigger();
    QCOMPARE(d.vistos.value(0).texto, QStringLiteral("FrmFuente"));
    QCOMPARE(enfocado, QStringLiteral("CboFuente"));   // Enter was typed in the font box
    QCOMPARE(resultado, int(QDialog::Accepted));
    // Accepted unchanged: the stored name stays, not the local font shown for it.
    w->Accion(QStringLiteral("mens"))->trigger();
    QVERIFY(!w->isVisible());
    QCOMPARE(e.Almacen().value(QStringLiteral("Configuración/Font")).toString(),
             QStringLiteral("MS Sans Serif"));
}

void TstVentanasComunes::fuenteTeclasDeAcceso()
{
    DialogosGuion d;
    Apariencia a;
    a.Tachado = true;
    FrmFuente dlg(d, a, nullptr);

    // Every access key of the dialog, captions of buttons, boxes and labels alike.
    QStringList textos;
    for (const QAbstractButton *b : dlg.findChildren<QAbstractButton *>())
        textos << b->text();
    for (const QLabel *l : dlg.findChildren<QLabel *>())
        textos << l->text();
    QStringList teclas;
    QCOMPARE(TeclasRepetidas(textos, &teclas), QStringList());
    QVERIFY(teclas.contains(QStringLiteral("Alt+A")));

    // Alt+A from the font box accepts, and leaves the styles as they were.
    QVERIFY(Mostrar(&dlg));
    Pulsar(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));   // a button clicked by its key animates first
    QVERIFY(!dlg.isVisible());
    QVERIFY(dlg.Resultado().Tachado);
}

void TstVentanasComunes::cajasNoCortanElTitulo_data()
{
    QTest::addColumn<int>("caja");
    QTest::newRow("mensaje") << 0;
    QTest::newRow("sí o no") << 1;
    QTest::newRow("aceptar o cancelar") << 2;
    QTest::newRow("sí, no o cancelar") << 3;
    QTest::newRow("texto") << 4;
}

void TstVentanasComunes::cajasNoCortanElTitulo()
{
    QFETCH(int, caja);
    QString titulo;
    int minimo = -1;
    int ancho = -1;
    // Looks at the box once it is open, then closes it.
    QTimer mirar;
    mirar.setInterval(10);
    connect(&mirar, &QTimer::timeout, this, [&] {
        auto *abierta = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!abierta || !abierta->isVisible())
            return;
        mirar.stop();
        titulo = abierta->windowTitle();
        minimo = abierta->minimumWidth();
        ancho = abierta->width();
        abierta->reject();
    });
    mirar.start();
    DialogosQt d;
    const QString corto = QStringLiteral("Hecho.");
    switch (caja) {
    case 0:
        d.Mensaje(nullptr, corto, Dialogos::Icono::Informacion);
        break;
    case 1:
        d.Preguntar(nullptr, corto, Dialogos::Botones::SiNo, Dialogos::Icono::Pregunta);
        break;
    case 2:
        d.Preguntar(nullptr, corto, Dialogos::Botones::AceptarCancelar, Dialogos::Icono::Pregunta);
        break;
    case 3:
        d.Preguntar(nullptr, corto, Dialogos::Botones::SiNoCancelar, Dialogos::Icono::Pregunta);
        break;
    default:
        d.PedirTexto(nullptr, NombreProducto(), QStringLiteral("Nº:"), QString());
        break;
    }
    QCOMPARE(titulo, NombreProducto());
    // The title in a bold title font, with room for the window icon and three frame buttons.
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const QFontMetrics fm(f);
    const int necesario = fm.horizontalAdvance(titulo) + 4 * fm.height();
    QVERIFY2(minimo >= necesario, qPrintable(QStringLiteral("%1 < %2").arg(minimo).arg(necesario)));
    QVERIFY(ancho >= minimo);
}

void TstVentanasComunes::introPulsaElBotonPorDefecto_data()
{
    using R = Dialogos::Respuesta;
    QTest::addColumn<int>("botones");
    QTest::addColumn<int>("defecto"); // -1: the box's own
    QTest::addColumn<int>("respuesta");
    QTest::newRow("sí, no: sí") << int(Dialogos::Botones::SiNo) << -1 << int(R::Si);
    QTest::newRow("sí, no: no pedido") << int(Dialogos::Botones::SiNo) << int(R::No) << int(R::No);
    QTest::newRow("sí, no, cancelar: sí") << int(Dialogos::Botones::SiNoCancelar) << -1 << int(R::Si);
    // The outline's "save the changes?": Enter must leave everything as it is.
    QTest::newRow("sí, no, cancelar: cancelar pedido")
        << int(Dialogos::Botones::SiNoCancelar) << int(R::Cancelar) << int(R::Cancelar);
    QTest::newRow("aceptar, cancelar: cancelar pedido")
        << int(Dialogos::Botones::AceptarCancelar) << int(R::Cancelar) << int(R::Cancelar);
}

void TstVentanasComunes::introPulsaElBotonPorDefecto()
{
    QFETCH(int, botones);
    QFETCH(int, defecto);
    QFETCH(int, respuesta);
    // Enter goes to the box's focused button, as a user's key press does.
    const auto pulsar = AlAbrirseUnaCaja(Qt::Key_Return);
    DialogosQt d;
    const std::optional<Dialogos::Respuesta> pedido =
        defecto < 0 ? std::nullopt : std::optional<Dialogos::Respuesta>(Dialogos::Respuesta(defecto));
    QCOMPARE(int(d.Preguntar(nullptr, QStringLiteral("¿Guardar?"), Dialogos::Botones(botones), Dialogos::Icono::Pregunta,
                             pedido)),
             respuesta);
}

// A window whose default button was made so before it was in the window: once the focus has
// been on another button and left it, Enter still presses the default.
void TstVentanasComunes::introTrasPasarPorOtroBoton()
{
    const QList<QStringList> filas{{QStringLiteral("Historia.prg"), QStringLiteral(" 4"), QStringLiteral(" 2"),
                                    QStringLiteral(" 50"), QStringLiteral(" 2"), QStringLiteral(" 50"),
                                    QStringLiteral("05/03/2026"), QStringLiteral("14:07")}};
    FrmRejilla dlg(filas, nullptr);
    const auto pulsar = AlAbrirseUnaCaja(Qt::Key_Return, [](QWidget *abierta) {
        abierta->findChild<QPushButton *>(QStringLiteral("CmdCancelar"))->setFocus();
        abierta->findChild<QTableWidget *>()->setFocus();
        // Should Enter press nothing, the window must still end.
        QTimer::singleShot(3000, abierta, [abierta] { static_cast<QDialog *>(abierta)->done(-1); });
    });
    DialogosQt d;
    QCOMPARE(d.Ejecutar(&dlg), int(QDialog::Accepted));
    QCOMPARE(dlg.Elegida().value(0), QStringLiteral("Historia.prg"));
}

void TstVentanasComunes::focoTrasCadaCaja_data()
{
    QTest::addColumn<int>("caja");
    QTest::newRow("mensaje") << 0;
    QTest::newRow("pregunta") << 1;
    QTest::newRow("botones propios") << 2;
    QTest::newRow("texto") << 3;
    QTest::newRow("otra ventana del programa") << 4;
}

void TstVentanasComunes::focoTrasCadaCaja()
{
    QFETCH(int, caja);
    // A dialog of the program with the keys in its second box, as after typing in it.
    QDialog debajo;
    auto *l = new QVBoxLayout(&debajo);
    auto *primera = new QLineEdit;
    auto *segunda = new QLineEdit;
    l->addWidget(primera);
    l->addWidget(segunda);
    QVERIFY(MostrarActiva(&debajo));
    segunda->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), segunda);

    const auto pulsar = AlAbrirseUnaCaja(Qt::Key_Escape, {}, &debajo);
    DialogosQt d;
    switch (caja) {
    case 0:
        d.Mensaje(&debajo, QStringLiteral("Hecho."), Dialogos::Icono::Informacion);
        break;
    case 1:
        d.Preguntar(&debajo, QStringLiteral("¿Seguro?"), Dialogos::Botones::SiNo, Dialogos::Icono::Pregunta);
        break;
    case 2:
        d.ElegirBoton(&debajo, QStringLiteral("¿Cuál?"), {QStringLiteral("&Uno"), QStringLiteral("&Cancelar")},
                     Dialogos::Icono::Pregunta);
        break;
    case 3:
        d.PedirTexto(&debajo, NombreProducto(), QStringLiteral("Nº:"), QString());
        break;
    default: {
        QDialog encima(&debajo);
        d.Ejecutar(&encima);
        break;
    }
    }
    // The keys are back where they were, with no click.
    QTRY_COMPARE(QApplication::activeWindow(), &debajo);
    QTRY_COMPARE(QApplication::focusWidget(), segunda);
}

void TstVentanasComunes::flechaMientrasHayCaja()
{
    // A command that shows a message while it works: the user reads it with the plain pointer,
    // and the hourglass is back once the box is gone.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape mientras = Qt::WaitCursor;
    const auto pulsar =
        AlAbrirseUnaCaja(Qt::Key_Return, [&](QWidget *) { mientras = QGuiApplication::overrideCursor()->shape(); });
    DialogosQt d;
    d.Mensaje(nullptr, QStringLiteral("Documento exportado."), Dialogos::Icono::Informacion);
    QCOMPARE(int(mientras), int(Qt::ArrowCursor));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(int(QGuiApplication::overrideCursor()->shape()), int(Qt::WaitCursor));
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TstVentanasComunes)
#include "tst_ventanascomunes.moc"
