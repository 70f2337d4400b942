// The VAT calculator played with the keyboard: typing amounts, choosing the percentage,
// the two states of the window, and the percentage kept between openings.
#include "catalogo.h"
#include "configuracion.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmiva.h"
#include "iva.h"
#include "ordenesiva.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Returns the object name of the widget that has keyboard focus, or an empty string when no widget
// has it, so tests can compare focus by name.
QString Foco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}


template <class T>
T *Control(QWidget *v, const char *nombre)
{
    // Looks the control up by object name among all descendants. When it is missing, the warning
    // names it so a renamed widget shows in the log, and null is returned.
    T *c = v->findChild<T *>(QString::fromLatin1(nombre));
    if (!c)
        qWarning("falta el control %s", nombre);
    return c;
}

QLineEdit *Cantidad(QWidget *v) { return Control<QLineEdit>(v, "TextCantidad"); }
QString Resultado(QWidget *v) { return Control<QLabel>(v, "LabelCanConIva")->text(); }
QString Porcentaje(QWidget *v) { return Control<QLineEdit>(v, "Text1")->text(); }
QPushButton *Boton(QWidget *v, const char *nombre) { return Control<QPushButton>(v, nombre); }

// "Iva" as the store file holds it. Read through a copy: QSettings shares what it parsed of a
// file among its objects and may take a rewrite of the same size within a millisecond for none.
QVariant IvaGuardado(QSettings &s)
{
    // `leida` is declared after `copia`, so the settings object is destroyed before the temporary
    // directory and its copy are removed.
    QTemporaryDir copia;
    const QString ruta = copia.filePath(QStringLiteral("copia.ini"));
    // If the copy cannot be made, an invalid value is returned, whose text is empty and so fails
    // any comparison with a percentage.
    if (!QFile::copy(s.fileName(), ruta))
        return QVariant();
    QSettings leida(ruta, QSettings::IniFormat);
    leida.beginGroup(GrupoConfiguracion());
    return leida.value(QStringLiteral("Iva"));
}

// Stores the text as given rather than a number, so rows can plant values such as "abc" or "150".
// `sync` writes it out before the calculator is opened.
void GuardarTexto(QSettings &s, const QString &texto)
{
    s.beginGroup(GrupoConfiguracion());
    s.setValue(QStringLiteral("Iva"), texto);
    s.endGroup();
    s.sync();
}

// Test bench: `entorno` provides the store, `dialogos` scripts and records message boxes, `ayudas`
// collects every help code asked for, and `f` owns a calculator opened directly.
struct Banco {
    EntornoPrueba entorno;
    DialogosGuion dialogos;
    QList<int> ayudas;
    std::unique_ptr<FrmIva> f;

    FrmIva &Abrir(int porcentaje)
    {
        // A new calculator replaces and destroys any earlier one. The connection uses the form as
        // context, so it ends with the form.
        f = std::make_unique<FrmIva>(dialogos, porcentaje, nullptr);
        QObject::connect(f.get(), &FrmIva::PedirAyuda, f.get(), [this](int c) { ayudas.append(c); });
        // A failure here is only warned about; the test goes on and fails on its later checks.
        if (!MostrarActiva(f.get()))
            qWarning("la calculadora no se activó");
        return *f;
    }
    // Opens the calculator as the main window does; `jugar` acts in it as the user would.
    void Orden(const std::function<void(QDialog *)> &jugar)
    {
        // The queued lambda reports -1 if the dialog never became active and -2 if it is still
        // visible after `jugar`. Otherwise it reports the dialog's result. `jugar` must therefore
        // close the dialog itself.
        dialogos.ventanas.enqueue([jugar](QDialog *d) {
            d->setWindowModality(Qt::ApplicationModal);
            if (!MostrarActiva(d))
                return -1;
            jugar(d);
            if (!QTest::qWaitFor([d] { return !d->isVisible(); }))
                return -2;
            return d->result();
        });
        // `MenIva` runs while the queued lambda plays the dialog. Help requested from there lands
        // in the same `ayudas` list as in `Abrir`.
        OrdenesIva(dialogos, entorno.Almacen(), [this](int c) { ayudas.append(c); }, nullptr).MenIva();
    }
};


} // namespace

// Each slot with a `_data` twin runs once per row it adds. Each test builds its own `Banco`, so no
// store, dialog or help list carries over between rows.
class TstIvaVentana : public QObject {
    Q_OBJECT
private slots:
    void abrir_data();
    void abrir();
    void calcular_data();
    void calcular();
    void cantidadNoValida();
    void nueva();
    void porcentaje();
    void caracteresAdmitidos();
    void cerrar_data();
    void cerrar();
    void ajusteNoGuardado();
    void ayuda();
};

void TstIvaVentana::abrir_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("alCerrar");

    // `alCerrar` is what the store holds after closing with Escape. With nothing saved, 21 is
    // shown and then written. "abc" falls back to 21, and "150" is shown and saved as 100.
    QTest::newRow("sin ajuste, el 21") << QVariant() << "21" << "21";
    QTest::newRow("el 16 guardado se respeta") << QVariant(QStringLiteral("16")) << "16" << "16";
    QTest::newRow("letras") << QVariant(QStringLiteral("abc")) << "21" << "21";
    QTest::newRow("150") << QVariant(QStringLiteral("150")) << "100" << "100";
    QTest::newRow("0") << QVariant(QStringLiteral("0")) << "0" << "0";
}

void TstIvaVentana::abrir()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, mostrado);
    QFETCH(QString, alCerrar);
    Banco b;
    // An invalid value leaves the key absent rather than empty.
    if (guardado.isValid())
        GuardarTexto(b.entorno.Almacen(), guardado.toString());
    QString visto;
    QString foco;
    QString titulo;
    // The values are copied out and compared after `Orden`. A failing QVERIFY inside returns only
    // from the lambda, and the dialog then stays open until the wait in `Orden` gives up.
    b.Orden([&](QDialog *d) {
        visto = Porcentaje(d);
        foco = Foco();
        titulo = d->windowTitle();
        QVERIFY(Resultado(d).isEmpty());
        QVERIFY(Boton(d, "cmdAnaIva")->isEnabled());
        QVERIFY(!Boton(d, "cmdNueOpe")->isEnabled());
        // The percentage box is off; it changes only through the scroll bar.
        QVERIFY(!Control<QLineEdit>(d, "Text1")->isEnabled());
        Pulsar(Qt::Key_Escape);
    });
    QCOMPARE(visto, mostrado);
    QCOMPARE(foco, QStringLiteral("TextCantidad"));
    QCOMPARE(titulo, NombreProducto());
    QCOMPARE(IvaGuardado(b.entorno.Almacen()).toString(), alCerrar);
    QVERIFY(b.dialogos.Mensajes().isEmpty());
}

void TstIvaVentana::calcular_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<int>("porcentaje");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("resultado");

    // The percentage is applied as a factor: 200 × 1.16 = 232. Results use a decimal comma.
    QTest::newRow("200 al 16") << "200" << 16 << "200" << "232";
    QTest::newRow("12.5 al 16") << "12.5" << 16 << "12.5" << "14,5";
    QTest::newRow("12,5 al 16") << "12,5" << 16 << "12,5" << "14,5";
    // Four decimals, not cut to cents.
    QTest::newRow("10.99 al 16") << "10.99" << 16 << "10.99" << "12,7484";
    QTest::newRow("vacía") << "" << 16 << "" << "0";
    // Read as 1.2: 1.2 × 1.16 = 1.392.
    QTest::newRow("segundo punto") << "1.2.3" << 16 << "1.2.3" << "1,392";
    // Points before a comma group thousands: 1234.56 × 1.21 = 1493.8176, shown grouped as
    // 1.493,8176.
    QTest::newRow("forma española") << "1.234,56" << 21 << "1.234,56" << "1.493,8176";
    QTest::newRow("punto decimal") << "1234.56" << 21 << "1234.56" << "1.493,8176";
    // 999999999 × 1.21 = 1209999998.79, exact to two decimals.
    QTest::newRow("nueve cifras") << "999999999" << 21 << "999999999" << "1.209.999.998,79";
    QTest::newRow("al 0") << "1.234,56" << 0 << "1.234,56" << "1.234,56";
    QTest::newRow("al 100") << "1.234,56" << 100 << "1.234,56" << "2.469,12";
    // Letters, signs and blanks never reach the box.
    QTest::newRow("letras y signos") << "a-1+2 e3x" << 10 << "123" << "135,3";
}

void TstIvaVentana::calcular()
{
    QFETCH(QString, teclas);
    QFETCH(int, porcentaje);
    QFETCH(QString, tecleado);
    QFETCH(QString, resultado);
    Banco b;
    FrmIva &f = b.Abrir(porcentaje);
    Teclear(teclas);
    QCOMPARE(Cantidad(&f)->text(), tecleado);
    Pulsar(Qt::Key_Return);
    QCOMPARE(Resultado(&f), resultado);
    // After a result the window is in its second state: the amount is locked, Calcular is off, and
    // Nueva is on and has the focus. No dialog has been shown.
    QVERIFY(!Cantidad(&f)->isEnabled());
    QVERIFY(!Boton(&f, "cmdAnaIva")->isEnabled());
    QVERIFY(Boton(&f, "cmdNueOpe")->isEnabled());
    QCOMPARE(Foco(), QStringLiteral("cmdNueOpe"));
    QVERIFY(b.dialogos.vistos.isEmpty());
}

void TstIvaVentana::cantidadNoValida()
{
    Banco b;
    FrmIva &f = b.Abrir(21);
    for (const char *mala : {"12.34,5", "1,2,3"}) {
        // Each pass must see only the message its own amount caused.
        b.dialogos.Limpiar();
        // The previous bad amount is still in the box, selected. Clearing it makes every pass
        // start from empty.
        Cantidad(&f)->clear();
        Teclear(QString::fromLatin1(mala));
        Pulsar(Qt::Key_Return);
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoCantidadNoValida)});
        // Still entering, the amount selected for typing it again.
        QVERIFY(Resultado(&f).isEmpty());
        QVERIFY(Cantidad(&f)->isEnabled());
        QVERIFY(Boton(&f, "cmdAnaIva")->isEnabled());
        QVERIFY(!Boton(&f, "cmdNueOpe")->isEnabled());
        QCOMPARE(Foco(), QStringLiteral("TextCantidad"));
        QCOMPARE(Cantidad(&f)->selectedText(), QString::fromLatin1(mala));
    }
}

void TstIvaVentana::nueva()
{
    Banco b;
    FrmIva &f = b.Abrir(16);
    Teclear(QStringLiteral("200"));
    Pulsar(Qt::Key_Return);
    QCOMPARE(Resultado(&f), QStringLiteral("232"));
    // Enter again on Nueva, which has the focus.
    Pulsar(Qt::Key_Return);
    QVERIFY(Resultado(&f).isEmpty());
    QVERIFY(Cantidad(&f)->text().isEmpty());
    QVERIFY(Cantidad(&f)->isEnabled());
    QVERIFY(Boton(&f, "cmdAnaIva")->isEnabled());
    QVERIFY(!Boton(&f, "cmdNueOpe")->isEnabled());
    QCOMPARE(Foco(), QStringLiteral("TextCantidad"));
    Teclear(QStringLiteral("12.5"));
    // Clicking Calcular gives the same result as Enter: 12.5 × 1.16 = 14.5.
    QTest::mouseClick(Boton(&f, "cmdAnaIva"), Qt::LeftButton);
    QCOMPARE(Resultado(&f), QStringLiteral("14,5"));
    Pulsar(Qt::Key_N, Qt::AltModifier);
    // Retried until it holds, because Alt+N acts through the event loop rather than being checked
    // at once.
    QTRY_VERIFY(Cantidad(&f)->isEnabled());
    QCOMPARE(Foco(), QStringLiteral("TextCantidad"));
}

void TstIvaVentana::porcentaje()
{
    Banco b;
    FrmIva &f = b.Abrir(21);
    Teclear(QStringLiteral("100"));
    Pulsar(Qt::Key_Return);
    // 100 × 1.21 = 121.
    QCOMPARE(Resultado(&f), QStringLiteral("121"));

    // In both states; a result shown is not worked out again.
    auto *barra = Control<QScrollBar>(&f, "VScroll1");
    barra->setFocus();
    // Up on the bar raises the percentage by one, 21 to 22. The shown result keeps its old value.
    Pulsar(Qt::Key_Up);
    QCOMPARE(Porcentaje(&f), QStringLiteral("22"));
    QCOMPARE(Resultado(&f), QStringLiteral("121"));
    QVERIFY(PulsarFlechaDeArriba(barra));
    QCOMPARE(Porcentaje(&f), QStringLiteral("23"));
    Pulsar(Qt::Key_Down);
    Pulsar(Qt::Key_Down);
    QCOMPARE(Porcentaje(&f), QStringLiteral("21"));
    QCOMPARE(f.Porcentaje(), 21);
    // Page Up adds ten: 21 to 31.
    Pulsar(Qt::Key_PageUp);
    QCOMPARE(Porcentaje(&f), QStringLiteral("31"));

    // Neither end is passed.
    for (int i = 0; i < 12; ++i)
        Pulsar(Qt::Key_PageUp);
    // Twelve pages from 31 would reach 151; the bar stops at 100, and its up arrow leaves it
    // there.
    QCOMPARE(Porcentaje(&f), QStringLiteral("100"));
    QVERIFY(PulsarFlechaDeArriba(barra));
    QCOMPARE(f.Porcentaje(), 100);
    for (int i = 0; i < 12; ++i)
        Pulsar(Qt::Key_PageDown);
    // Twelve pages down from 100 already stop at 0, and one more Down keeps it at 0.
    Pulsar(Qt::Key_Down);
    QCOMPARE(Porcentaje(&f), QStringLiteral("0"));

    // The next amount takes the new percentage.
    Pulsar(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(Foco(), QStringLiteral("TextCantidad"));
    Teclear(QStringLiteral("100"));
    Pulsar(Qt::Key_Return);
    // At 0 percent the amount comes back unchanged: 100.
    QCOMPARE(Resultado(&f), QStringLiteral("100"));
}

void TstIvaVentana::caracteresAdmitidos()
{
    Banco b;
    FrmIva &f = b.Abrir(21);
    // Room for nine whole digits with their points and the cents, no more.
    Teclear(QStringLiteral("999.999.999,99999"));
    // The extra decimals are dropped as they are typed, leaving fourteen characters.
    QCOMPARE(Cantidad(&f)->text(), QStringLiteral("999.999.999,99"));
    Cantidad(&f)->clear();
    // Pasting is checked as typing is.
    QApplication::clipboard()->setText(QStringLiteral("-12a"));
    Pulsar(Qt::Key_V, Qt::ControlModifier);
    // The whole paste is refused: not even "12" is kept, unlike typing, where bad characters are
    // dropped one by one.
    QCOMPARE(Cantidad(&f)->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("1.234,5"));
    Pulsar(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cantidad(&f)->text(), QStringLiteral("1.234,5"));
}

void TstIvaVentana::cerrar_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("conResultado");
    // Four ways of closing, each with and without a result shown: eight rows.
    for (const char *como : {"Cancelar", "Esc", "Alt+C", "cierre de la ventana"}) {
        QTest::addRow("%s", como) << QString::fromLatin1(como) << false;
        QTest::addRow("%s con resultado", como) << QString::fromLatin1(como) << true;
    }
}

void TstIvaVentana::cerrar()
{
    QFETCH(QString, como);
    QFETCH(bool, conResultado);
    Banco b;
    GuardarTexto(b.entorno.Almacen(), QStringLiteral("16"));
    b.Orden([&](QDialog *d) {
        if (conResultado) {
            Teclear(QStringLiteral("10"));
            Pulsar(Qt::Key_Return);
        }
        Control<QScrollBar>(d, "VScroll1")->setFocus();
        // Nine steps down from the saved 16 give 7.
        for (int i = 0; i < 9; ++i)
            Pulsar(Qt::Key_Down);
        if (como == QLatin1String("Cancelar"))
            QTest::mouseClick(Boton(d, "cmdSal"), Qt::LeftButton);
        else if (como == QLatin1String("Esc"))
            Pulsar(Qt::Key_Escape);
        else if (como == QLatin1String("Alt+C"))
            Pulsar(Qt::Key_C, Qt::AltModifier);
        else
            d->close();
    });
    // Every way of closing writes the new percentage, whether or not a result was shown.
    QCOMPARE(IvaGuardado(b.entorno.Almacen()).toString(), QStringLiteral("7"));
    QCOMPARE(LeerIva(b.entorno.Almacen()), 7);
    // The next opening shows it.
    QString visto;
    b.Orden([&](QDialog *d) {
        visto = Porcentaje(d);
        Pulsar(Qt::Key_Escape);
    });
    QCOMPARE(visto, QStringLiteral("7"));
    QVERIFY(b.dialogos.Mensajes().isEmpty());
}

void TstIvaVentana::ajusteNoGuardado()
{
    Banco b;
    GuardarTexto(b.entorno.Almacen(), QStringLiteral("16"));
    // The store's folder is made read-only for the rest of the test, so writing the new percentage
    // fails.
    SoloLectura solo(b.entorno.Carpeta());
    if (!solo.Activa())
        QSKIP("no se puede dejar la carpeta de solo lectura");
    b.Orden([&](QDialog *d) {
        Control<QScrollBar>(d, "VScroll1")->setFocus();
        Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Escape);
    });
    // Exactly one message: the failure notice, with further text after the carriage return. The
    // store still holds 16, not the 17 chosen.
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    QVERIFY(b.dialogos.Mensajes().first().startsWith(CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r')));
    QCOMPARE(IvaGuardado(b.entorno.Almacen()).toString(), QStringLiteral("16"));
}

void TstIvaVentana::ayuda()
{
    Banco b;
    FrmIva &f = b.Abrir(21);
    QTest::mouseClick(Boton(&f, "cmdAyu"), Qt::LeftButton);
    // Clicking the help button emits one request, and the focus goes back to the amount box
    // afterwards.
    QCOMPARE(b.ayudas, QList<int>{415});
    QCOMPARE(Foco(), QStringLiteral("TextCantidad"));
    Teclear(QStringLiteral("5"));
    Pulsar(Qt::Key_Return);
    // With a result shown the amount box is off: the focus stays where it was.
    Pulsar(Qt::Key_Y, Qt::AltModifier);
    // Alt+Y asks for the same help code while a result is shown.
    QTRY_COMPARE(b.ayudas, (QList<int>{415, 415}));
    QVERIFY(Foco() != QLatin1String("TextCantidad"));
}

// QTEST_MAIN builds the application object that the widgets, focus and clipboard need before the
// slots run.
QTEST_MAIN(TstIvaVentana)
#include "tst_iva_ventana.moc"
