// Exam models in the exam configuration: a model fills its boxes and rules, the teacher's own
// are saved, chosen again and deleted, and bad names or a damaged file are refused with reason.
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "examen.h"
#include "frmopcexa.h"
#include "modeloexamen.h"
#include "panelmodelo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct Banco {
    EntornoPrueba entorno;
    DialogosGuion dialogos;

    Banco()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        entorno.CrearTest(QStringLiteral("Historia.prg"), 3);
    }
    QString Carpeta() { return entorno.Carpeta(); }
};

// Chosen as a user chooses it: the list has the focus and the keys go to the model.
void Elegir(FrmOpcExa &o, const QString &nombre)
{
    QVERIFY(MostrarActiva(&o));
    QComboBox *c = o.Modelo()->Lista();
    const int i = c->findText(nombre);
    QVERIFY2(i >= 0, qPrintable(nombre));
    c->setFocus();
    // Every model passed on the way fills its boxes too: the last one is reached at once.
    if (i == c->count() - 1) {
        Pulsar(Qt::Key_End);
    } else {
        Pulsar(Qt::Key_Home);
        for (int k = 0; k < i; ++k)
            Pulsar(Qt::Key_Down);
    }
    QCOMPARE(c->currentText(), nombre);
}

QString Cajas(const FrmOpcExa &o)
{
    return QStringList{o.Preguntas()->text(), o.Minutos()->text(), o.Puntos()->text(), o.Resta()->text(),
                       QString::number(o.Restar()->isChecked())}
        .join(QLatin1Char(' '));
}

} // namespace

class TstModelosVentana : public QObject {
    Q_OBJECT
private slots:
    void modelosLlenanCajas();
    void modeloPropio();
    void nombresRechazados_data();
    void nombresRechazados();
    void archivoDanado();
};

void TstModelosVentana::modelosLlenanCajas()
{
    Banco b;
    {
        FrmOpcExa o(b.dialogos, b.Carpeta(), nullptr);
        QCOMPARE(o.Modelo()->Lista()->currentText(), QStringLiteral("Libre"));
        o.Preguntas()->setValue(12);
        Elegir(o, QStringLiteral("Oposiciones"));
        // What the model does not govern stays as the teacher left it.
        QCOMPARE(Cajas(o), QStringLiteral("12 1 1 0,33 1"));
        QVERIFY(!o.Modelo()->findChild<QLabel *>(QStringLiteral("LblRegla"))->isHidden());
        QCOMPARE(o.Modelo()->Escala()->currentIndex(), 1);
        Elegir(o, QStringLiteral("Permiso de conducir (B)"));
        QCOMPARE(Cajas(o), QStringLiteral("30 30 1 0,33 0"));
        QCOMPARE(o.Modelo()->Escala()->currentIndex(), 2);
        QVERIFY(o.Modelo()->FallosApto()->isEnabled());
        QVERIFY(!o.Modelo()->Matricula()->isEnabled());
        Elegir(o, QStringLiteral("MIR"));
        QCOMPARE(o.Modelo()->Reservas()->value(), 10);
        // Accepted without Tests chosen: nothing is kept, the model neither.
        o.Lista()->clearSelection();
        o.findChild<QPushButton *>(QStringLiteral("CmdAce"))->click();
        QVERIFY(!QFile::exists(b.Carpeta() + QLatin1Char('/') + NombreArchivoModelos()));
        o.Lista()->item(0)->setSelected(true);
        o.Modelo()->Reservas()->setValue(4);
        o.findChild<QPushButton *>(QStringLiteral("CmdAce"))->click();
        QCOMPARE(o.result(), int(QDialog::Accepted));
    }
    // The next exam is scored by MIR with the four reserves left in it.
    const ModeloExamen m = ModeloDelExamen(LeerModelos(b.Carpeta()));
    QCOMPARE(m.nombre, QStringLiteral("MIR"));
    QCOMPARE(m.reservas, 4);
    FrmOpcExa otra(b.dialogos, b.Carpeta(), nullptr);
    QCOMPARE(otra.Modelo()->Lista()->currentText(), QStringLiteral("MIR"));
    QCOMPARE(otra.Modelo()->Reservas()->value(), 4);
}

void TstModelosVentana::modeloPropio()
{
    Banco b;
    // Accepted as it comes, Libre and nothing else: no file is made.
    {
        FrmOpcExa o(b.dialogos, b.Carpeta(), nullptr);
        o.Lista()->item(0)->setSelected(true);
        o.findChild<QPushButton *>(QStringLiteral("CmdAce"))->click();
        QVERIFY(!QFile::exists(b.Carpeta() + QLatin1Char('/') + NombreArchivoModelos()));
    }
    const QString nombre = QStringLiteral("2º \"B\"; recuperación");
    FrmOpcExa o(b.dialogos, b.Carpeta(), nullptr);
    Elegir(o, QStringLiteral("Oposiciones"));
    o.Preguntas()->setValue(40);
    o.Minutos()->setValue(50);
    o.Modelo()->Matricula()->setChecked(true);
    o.Modelo()->PedirNombre()->setChecked(true);
    b.dialogos.textos.enqueue(nombre);
    o.Modelo()->GuardarComoModelo();
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    QCOMPARE(o.Modelo()->Lista()->currentText(), nombre);
    QVERIFY(o.Modelo()->findChild<QPushButton *>(QStringLiteral("CmdEliMod"))->isEnabled());
    // Read back whole: every box and every rule, the third taken off as Oposiciones does.
    const std::vector<ModeloExamen> l = ListaModelos(LeerModelos(b.Carpeta()));
    QCOMPARE(l.back().nombre, nombre);
    QCOMPARE(l.back().numPreguntas.value_or(0), 40);
    QCOMPARE(l.back().minutos.value_or(0), 50);
    QCOMPARE(l.back().regla, ReglaPuntos::Oposiciones);
    QVERIFY(l.back().matricula && l.back().pedirNombre);
    // Chosen from the list elsewhere, it fills the boxes it was saved with.
    o.Preguntas()->setValue(5);
    Elegir(o, QStringLiteral("Libre"));
    Elegir(o, nombre);
    QCOMPARE(o.Preguntas()->value(), 40);
    // The same name again asks first; No keeps the old one.
    b.dialogos.textos.enqueue(nombre.toUpper());
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::No);
    o.Modelo()->GuardarComoModelo();
    QCOMPARE(b.dialogos.vistos.last().tipo, QStringLiteral("pregunta"));
    QCOMPARE(b.dialogos.vistos.last().texto, CargarTexto(TextoReemplazarModelo).arg(nombre));
    QCOMPARE(ListaModelos(LeerModelos(b.Carpeta())).back().nombre, nombre);
    // Deleted after asking; Libre is chosen.
    b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
    o.Modelo()->EliminarModelo();
    QCOMPARE(ListaModelos(LeerModelos(b.Carpeta())).size(), ModelosIncorporados().size());
    QCOMPARE(o.Modelo()->Lista()->currentText(), QStringLiteral("Libre"));
    QVERIFY(!o.Modelo()->findChild<QPushButton *>(QStringLiteral("CmdEliMod"))->isEnabled());
}

void TstModelosVentana::nombresRechazados_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("vacío") << QStringLiteral("   ") << CargarTexto(TextoModeloSinNombre);
    QTest::newRow("del programa") << QStringLiteral("mir")
                                  << CargarTexto(TextoModeloNombreDelPrograma).arg(QStringLiteral("mir"));
    QTest::newRow("salto de línea") << QStringLiteral("uno\ndos") << CargarTexto(TextoModeloNombreControles);
    QTest::newRow("largo") << QString(MaxLargoNombreModelo + 1, QLatin1Char('x'))
                           << CargarTexto(TextoModeloNombreLargo).arg(MaxLargoNombreModelo);
}

void TstModelosVentana::nombresRechazados()
{
    QFETCH(QString, nombre);
    QFETCH(QString, motivo);
    Banco b;
    FrmOpcExa o(b.dialogos, b.Carpeta(), nullptr);
    b.dialogos.textos.enqueue(nombre);
    o.Modelo()->GuardarComoModelo();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{motivo});
    QVERIFY(!QFile::exists(b.Carpeta() + QLatin1Char('/') + NombreArchivoModelos()));
}

void TstModelosVentana::archivoDanado()
{
    Banco b;
    const QByteArray danado("esto no es un archivo de modelos\r\n");
    b.entorno.Escribir(NombreArchivoModelos(), danado);
    FrmOpcExa o(b.dialogos, b.Carpeta(), nullptr);
    // The program's models are still there to choose.
    QCOMPARE(o.Modelo()->Lista()->count(), int(ModelosIncorporados().size()));
    b.dialogos.textos.enqueue(QStringLiteral("Mío"));
    o.Modelo()->GuardarComoModelo();
    QCOMPARE(b.dialogos.Mensajes().size(), 1);
    QVERIFY2(b.dialogos.Mensajes().first().contains(QStringLiteral("dañado")),
             qPrintable(b.dialogos.Mensajes().first()));
    // The configuration is kept all the same, the teacher told the model was not.
    o.Lista()->item(0)->setSelected(true);
    o.findChild<QPushButton *>(QStringLiteral("CmdAce"))->click();
    QCOMPARE(o.result(), int(QDialog::Accepted));
    QCOMPARE(b.dialogos.Mensajes().size(), 2);
    QCOMPARE(b.entorno.Leer(NombreArchivoModelos()), danado);
    QVERIFY(LeerOpciones(b.Carpeta()).has_value());
}

QTEST_MAIN(TstModelosVentana)
#include "tst_modelosventana.moc"
