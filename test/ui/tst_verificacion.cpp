// The spell-check as the user sees it: the dialog about an unknown word, answered from the
// keyboard, and the check walking through full boxes of a question with a word list of the
// test's own, played through the dialog seam.
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "errores.h"
#include "frmagrpal.h"
#include "ortografia.h"
#include "textolimitado.h"
#include "verificacion.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Knows every word but the ones given; what the user adds goes to the real personal list.
class ListaFija : public Diccionario {
public:
    ListaFija(const QString &carpeta, const QStringList &desconocidas)
        : personal(carpeta), desconocidas_(desconocidas.begin(), desconocidas.end())
    {
    }
    bool Disponible() override
    {
        ++disponibles;
        return true;
    }
    bool Conoce(const QString &p) override
    {
        const QCursor *c = QGuiApplication::overrideCursor();
        if (!c || c->shape() != Qt::WaitCursor)
            sinReloj = true;
        return !desconocidas_.contains(p) || personal.Contiene(p);
    }
    int Agregar(const QString &p) override { return personal.Agregar(p); }
    QStringList Sugerencias(const QString &p) override { return sugerencias.value(p); }

    ListaPersonal personal;
    QHash<QString, QStringList> sugerencias;
    int disponibles = 0;
    bool sinReloj = false;

private:
    QSet<QString> desconocidas_;
};

// The five boxes of the question area, in a window of their own.
struct Pantalla {
    Pantalla(const QStringList &textos)
    {
        auto *l = new QVBoxLayout(&ventana);
        for (size_t i = 0; i < cajas.size(); ++i) {
            cajas[i] = new TextoLimitado(600);
            cajas[i]->setObjectName(QStringLiteral("Caja%1").arg(i));
            cajas[i]->setPlainText(textos.value(qsizetype(i)));
            l->addWidget(cajas[i]);
        }
        ventana.resize(500, 700);
    }
    QWidget ventana;
    std::array<TextoLimitado *, 5> cajas{};
};

bool PunteroNormal()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::ArrowCursor;
}

// The dialog as the seam hands it over: shown active, `accion` played on it, then its answer
// once it has closed (a button pressed by its access key animates first).
int Contestar(QDialog *d, const std::function<void(FrmAgrPal *)> &accion)
{
    auto *f = qobject_cast<FrmAgrPal *>(d);
    if (!f || !MostrarActiva(d))
        return -1;
    accion(f);
    if (!QTest::qWaitFor([d] { return !d->isVisible(); }))
        return -2;
    return d->result();
}

QString Caja(FrmAgrPal *f, const char *nombre)
{
    return f->findChild<QLineEdit *>(QString::fromLatin1(nombre))->text();
}

} // namespace

class TstVerificacion : public QObject {
    Q_OBJECT
private slots:
    void respuestas_data();
    void respuestas();
    void cajasDelDialogo();
    void recorrido();
    void salirYCierre();
    void sinFocoNiDiccionario();
    void listaPersonalNoEscribible();
};

void TstVerificacion::respuestas_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QString>("sustitucion");
    QTest::newRow("Intro: Ignorar") << QStringLiteral("Intro") << int(FrmAgrPal::Ignorar) << QString();
    QTest::newRow("Alt+I") << QStringLiteral("Alt+I") << int(FrmAgrPal::Ignorar) << QString();
    QTest::newRow("Alt+A") << QStringLiteral("Alt+A") << int(FrmAgrPal::Agregar) << QString();
    QTest::newRow("Alt+U con la sugerencia")
        << QStringLiteral("Alt+U") << int(FrmAgrPal::Sustituir) << QStringLiteral("canción");
    QTest::newRow("Alt+U con lo tecleado")
        << QStringLiteral("teclear") << int(FrmAgrPal::Sustituir) << QStringLiteral("cantar");
    QTest::newRow("Esc: salir de verificar") << QStringLiteral("Esc") << int(FrmAgrPal::Salir) << QString();
    QTest::newRow("Alt+S") << QStringLiteral("Alt+S") << int(FrmAgrPal::Salir) << QString();
    QTest::newRow("cuadro de cierre") << QStringLiteral("cierre") << int(FrmAgrPal::SinCambio) << QString();
}

void TstVerificacion::respuestas()
{
    QFETCH(QString, accion);
    QFETCH(int, respuesta);
    QFETCH(QString, sustitucion);
    DialogosGuion d;
    FrmAgrPal f(d, QStringLiteral("cancion"), QStringLiteral("canción"), nullptr);
    const int r = Contestar(&f, [&](FrmAgrPal *dlg) {
        if (accion == QLatin1String("Intro"))
            Pulsar(Qt::Key_Return);
        else if (accion == QLatin1String("Esc"))
            Pulsar(Qt::Key_Escape);
        else if (accion == QLatin1String("cierre"))
            dlg->close();
        else if (accion == QLatin1String("teclear")) {
            // The suggestion is selected: typing replaces it.
            Teclear(QStringLiteral("cantar"));
            Pulsar(Qt::Key_U, Qt::AltModifier);
        } else
            Pulsar(Qt::Key(accion.back().unicode()), Qt::AltModifier);
    });
    QCOMPARE(r, respuesta);
    QCOMPARE(int(f.Resultado()), respuesta);
    if (respuesta == FrmAgrPal::Sustituir)
        QCOMPARE(f.Sustitucion(), sustitucion);
    QVERIFY(d.vistos.isEmpty());
}

void TstVerificacion::cajasDelDialogo()
{
    // A word as long as a full field is shown whole. The replacement takes 37 characters at
    // most, nothing a Test cannot hold, and no double quote.
    const QString larga = QString(585, QLatin1Char('a'));
    DialogosGuion d;
    FrmAgrPal f(d, larga, QString(), nullptr);
    QList<int> ayudas;
    connect(&f, &FrmAgrPal::PedirAyuda, &f, [&](int tema) { ayudas.append(tema); });
    QWidget *enfocado = nullptr;
    bool abiertaTrasComillas = false;
    const int r = Contestar(&f, [&](FrmAgrPal *dlg) {
        Teclear(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEF"));
        // A letter from a keyboard of another script.
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_unknown,
                            QStringLiteral("\u03a9"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key_unknown,
                            QStringLiteral("\u03a9"), Qt::NoModifier);
        Pulsar(Qt::Key_Y, Qt::AltModifier);
        if (!QTest::qWaitFor([&ayudas] { return !ayudas.isEmpty(); }))
            return;
        enfocado = QApplication::focusWidget();
        dlg->findChild<QLineEdit *>(QStringLiteral("TxtSus"))->setFocus();
        Pulsar(Qt::Key_Backspace);
        Teclear(QStringLiteral("\""));
        Pulsar(Qt::Key_U, Qt::AltModifier);
        abiertaTrasComillas = QTest::qWaitFor([&d] { return !d.Mensajes().isEmpty(); }) && dlg->isVisible();
        Pulsar(Qt::Key_Escape);
    });
    QCOMPARE(Caja(&f, "TxtNApa"), larga);
    QVERIFY(f.findChild<QLineEdit *>(QStringLiteral("TxtNApa"))->isReadOnly());
    QCOMPARE(ayudas, QList<int>{900});
    QCOMPARE(enfocado, f.findChild<QLineEdit *>(QStringLiteral("TxtNApa")));
    QCOMPARE(d.Mensajes(), QStringList{CargarTexto(153)});
    QVERIFY(abiertaTrasComillas);
    QCOMPARE(r, int(FrmAgrPal::Salir));
    QCOMPARE(Caja(&f, "TxtSus"), QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789\""));
}

void TstVerificacion::recorrido()
{
    // Full boxes; the check starts in the box of answer B, which has the focus, goes on to the
    // explanation and round to the question and answer A.
    EntornoPrueba e;
    const QString explicacion0 = QStringLiteral("Texto de la explicasion.");
    Pantalla p({CampoLleno(QStringLiteral(" ecsamen")), CampoLleno(QStringLiteral(" Vovurizi")),
                CampoLleno(QStringLiteral(" cancionn")), CampoLleno(QStringLiteral(" pinguino")),
                CampoLleno(QStringLiteral(" pinguino"))});
    for (TextoLimitado *c : p.cajas)
        QCOMPARE(LongitudEnDisco(c->toPlainText()), 600);
    QVERIFY(MostrarActiva(&p.ventana));
    const QString original2 = p.cajas[2]->toPlainText();
    // Carets where the user left them: the end of box 2, a selection in the question.
    QTextCursor c2 = p.cajas[2]->textCursor();
    c2.movePosition(QTextCursor::End);
    p.cajas[2]->setTextCursor(c2);
    QTextCursor c0 = p.cajas[0]->textCursor();
    c0.setPosition(0);
    c0.setPosition(3, QTextCursor::KeepAnchor);
    p.cajas[0]->setTextCursor(c0);
    p.cajas[2]->setFocus();

    ListaFija dic(e.Carpeta(),
                  {QStringLiteral("ecsamen"), QStringLiteral("Vovurizi"), QStringLiteral("cancionn"),
                   QStringLiteral("pinguino"), QStringLiteral("explicasion")});
    dic.sugerencias[QStringLiteral("cancionn")] = {QStringLiteral("canción"), QStringLiteral("canciones")};
    DialogosGuion d;
    QStringList preguntadas, seleccionadas;
    bool normal = true;
    const auto responder = [&](const std::function<void()> &teclas) {
        d.ventanas.enqueue([&, teclas](QDialog *dlg) {
            return Contestar(dlg, [&](FrmAgrPal *f) {
                preguntadas.append(Caja(f, "TxtNApa") + QLatin1Char('/') + Caja(f, "TxtSus"));
                auto *caja = qobject_cast<QPlainTextEdit *>(p.ventana.focusWidget());
                seleccionadas.append(caja ? caja->objectName() + QLatin1Char(':') +
                                                caja->textCursor().selectedText()
                                          : QString());
                normal = normal && PunteroNormal();
                teclas();
            });
        });
    };
    responder([] { Pulsar(Qt::Key_U, Qt::AltModifier); }); // the suggestion, one shorter
    responder([] { Pulsar(Qt::Key_I, Qt::AltModifier); }); // not asked again in box 4
    responder([] {
        Teclear(QStringLiteral("explicacion"));
        Pulsar(Qt::Key_U, Qt::AltModifier);
    });
    responder([] {
        Teclear(QStringLiteral("examenes de prueba")); // the full question cannot take it
        Pulsar(Qt::Key_U, Qt::AltModifier);
    });
    responder([] { Pulsar(Qt::Key_A, Qt::AltModifier); });
    d.alMostrarMensaje = [&](const QString &) { normal = normal && PunteroNormal(); };

    QString explicacion = explicacion0;
    QList<int> ayudas;
    VerificarOrtografia(d, &p.ventana, dic, p.cajas, 2, explicacion, [&](int t) { ayudas.append(t); });

    QCOMPARE(preguntadas, (QStringList{QStringLiteral("cancionn/canción"), QStringLiteral("pinguino/"),
                                       QStringLiteral("explicasion/"), QStringLiteral("ecsamen/"),
                                       QStringLiteral("Vovurizi/")}));
    // Each word selected in its box for the user to see; the explanation has no box here.
    QCOMPARE(seleccionadas.value(0), QStringLiteral("Caja2:cancionn"));
    QCOMPARE(seleccionadas.value(1), QStringLiteral("Caja3:pinguino"));
    QCOMPARE(seleccionadas.value(3), QStringLiteral("Caja0:ecsamen"));
    QCOMPARE(seleccionadas.value(4), QStringLiteral("Caja1:Vovurizi"));
    QCOMPARE(d.Mensajes(), (QStringList{CargarTexto(TextoReemplazoLargo), CargarTexto(66)}));
    QVERIFY(normal);
    QVERIFY(!dic.sinReloj);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(ayudas.isEmpty());

    QCOMPARE(p.cajas[2]->toPlainText(),
             CampoLleno(QStringLiteral(" cancionn")).chopped(9) + QStringLiteral(" canción"));
    QCOMPARE(p.cajas[0]->toPlainText(), CampoLleno(QStringLiteral(" ecsamen")));
    QCOMPARE(p.cajas[4]->toPlainText(), CampoLleno(QStringLiteral(" pinguino")));
    QCOMPARE(explicacion, QStringLiteral("Texto de la explicacion."));
    QCOMPARE(e.Leer(QStringLiteral("Usuario.dic")), QByteArray("Vovurizi\r\n"));

    // The carets are back where they were, moved with the text; the focus in the first box.
    QCOMPARE(p.cajas[2]->textCursor().position(), p.cajas[2]->toPlainText().size());
    QCOMPARE(p.cajas[0]->textCursor().selectedText(), QStringLiteral("Pri"));
    QCOMPARE(p.ventana.focusWidget(), p.cajas[2]);
    // One undo step takes the replacement back.
    QVERIFY(MostrarActiva(&p.ventana));
    Pulsar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.cajas[2]->toPlainText(), original2);
}

void TstVerificacion::salirYCierre()
{
    EntornoPrueba e;
    Pantalla p({CampoLleno(QStringLiteral(" malo")), CampoLleno(QStringLiteral(" malo")),
                CampoLleno(QStringLiteral(" peor")), QString(), QString()});
    QVERIFY(MostrarActiva(&p.ventana));
    p.cajas[0]->setFocus();
    ListaFija dic(e.Carpeta(), {QStringLiteral("malo"), QStringLiteral("peor")});
    DialogosGuion d;
    QStringList preguntadas;
    // Closed with its close box: the word stays and is asked about again where it appears again.
    d.ventanas.enqueue([&](QDialog *dlg) {
        return Contestar(dlg, [&](FrmAgrPal *f) {
            preguntadas.append(Caja(f, "TxtNApa"));
            f->close();
        });
    });
    d.ventanas.enqueue([&](QDialog *dlg) {
        return Contestar(dlg, [&](FrmAgrPal *f) {
            preguntadas.append(Caja(f, "TxtNApa"));
            Pulsar(Qt::Key_Escape);
        });
    });
    QString explicacion = QStringLiteral("peor");
    VerificarOrtografia(d, &p.ventana, dic, p.cajas, 0, explicacion, {});
    // Left: no more words, and no "Fin de verificar" after the user chose to stop.
    QCOMPARE(preguntadas, (QStringList{QStringLiteral("malo"), QStringLiteral("malo")}));
    QVERIFY(d.Mensajes().isEmpty());
    QCOMPARE(p.cajas[0]->toPlainText(), CampoLleno(QStringLiteral(" malo")));
    QCOMPARE(p.cajas[1]->toPlainText(), CampoLleno(QStringLiteral(" malo")));
    QCOMPARE(p.ventana.focusWidget(), p.cajas[0]);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstVerificacion::sinFocoNiDiccionario()
{
    EntornoPrueba e;
    Pantalla p({QStringLiteral("malo")});
    ListaFija dic(e.Carpeta(), {QStringLiteral("malo")});
    QString explicacion;
    // Outside the five boxes: only text 100, the dictionary not even loaded.
    for (const int foco : {-1, 5}) {
        DialogosGuion d;
        VerificarOrtografia(d, &p.ventana, dic, p.cajas, foco, explicacion, {});
        QCOMPARE(d.Mensajes(), QStringList{CargarTexto(100)});
        QCOMPARE(d.vistos.size(), 1);
    }
    QCOMPARE(dic.disponibles, 0);

    // No Spanish dictionary on the system: text 541, and the pointer back to normal.
    QVERIFY(QDir(e.Carpeta()).mkpath(QStringLiteral("vacia")));
    DiccionarioEspanol ninguno(e.Carpeta(), {e.Ruta(QStringLiteral("vacia"))});
    DialogosGuion d;
    VerificarOrtografia(d, &p.ventana, ninguno, p.cajas, 0, explicacion, {});
    QCOMPARE(d.Mensajes(), QStringList{CargarTexto(TextoSinDiccionario)});
    QCOMPARE(d.vistos.size(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstVerificacion::listaPersonalNoEscribible()
{
    // A folder in the place of the list: the user is told why, and the word is not asked
    // about again in this check.
    EntornoPrueba e;
    QVERIFY(QDir(e.Carpeta()).mkdir(QStringLiteral("Usuario.dic")));
    Pantalla p({CampoLleno(QStringLiteral(" Vovurizi")), CampoLleno(QStringLiteral(" Vovurizi"))});
    QVERIFY(MostrarActiva(&p.ventana));
    p.cajas[0]->setFocus();
    ListaFija dic(e.Carpeta(), {QStringLiteral("Vovurizi")});
    DialogosGuion d;
    d.ventanas.enqueue(
        [](QDialog *dlg) { return Contestar(dlg, [](FrmAgrPal *) { Pulsar(Qt::Key_A, Qt::AltModifier); }); });
    QString explicacion;
    VerificarOrtografia(d, &p.ventana, dic, p.cajas, 0, explicacion, {});
    QCOMPARE(d.Mensajes(), (QStringList{CargarTexto(TextoDiccionarioPersonal) + QLatin1Char('\r') +
                                            DescripcionError(ErrorArchivo::AccesoRuta),
                                        CargarTexto(66)}));
    QCOMPARE(d.vistos.size(), 3);
}

QTEST_MAIN(TstVerificacion)
#include "tst_verificacion.moc"
