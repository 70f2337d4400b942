// The register of exams as the teacher sees it: filtered, sorted, printed and exported; kept
// from students; a damaged register only reported.
#include "bancoventana.h"
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "frmpr.h"
#include "frmregistro.h"
#include "registroexamenes.h"
#include "variables.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a register row of 20 questions with no blanks, so fallos is 20 minus aciertos; nota is
// half the points, truncated and never below zero, so 1250 gives 625 and -150 gives 0.
FilaRegistro Fila(const QDate &fecha, const QString &alumno, long long puntos, int aciertos)
{
    FilaRegistro f;
    f.fecha = fecha;
    f.hora = QTime(10, 30);
    f.alumno = alumno;
    f.modelo = QStringLiteral("Oposiciones");
    f.tests = {QStringLiteral("Historia.prg")};
    f.preguntas = 20;
    f.aciertos = aciertos;
    f.fallos = 20 - aciertos;
    f.blancos = 0;
    f.puntos = puntos;
    f.nota = int(std::max<long long>(0, puntos / 2));
    f.calificacion = QStringLiteral("Suficiente");
    f.segundos = 754;
    return f;
}

struct Banco : BancoVentana {
    // Appends each row to the register file in the test folder. A true result from
    // AnadirAlRegistro fails the test, and QVERIFY then returns from this helper, so the later
    // rows are not written.
    void Registrar(const std::vector<FilaRegistro> &filas)
    {
        for (const FilaRegistro &f : filas)
            QVERIFY(!AnadirAlRegistro(entorno.Carpeta(), f));
    }
};

// Each of the four exams feeds a check: a name with quotes and a semicolon for export, a
// lower-case name that also holds ana for the filter, a negative score for sorting and a row with
// no name.
std::vector<FilaRegistro> Clase()
{
    return {Fila(QDate(2026, 11, 3), QStringLiteral("Ana Pérez"), 1250, 14),
            Fila(QDate(2026, 11, 20), QStringLiteral("Luis \"el rápido\"; Gómez"), 300, 8),
            Fila(QDate(2026, 12, 1), QStringLiteral("ana maría López"), -150, 3),
            Fila(QDate(2026, 12, 1), QString(), 1900, 19)};
}

// Reads the shown text of column c in the row order of the view's model, so sorting and filtering
// appear as the user sees them.
QStringList Columna(const QTableView *t, int c)
{
    QStringList l;
    for (int i = 0; i < t->model()->rowCount(); ++i)
        l << t->model()->index(i, c).data().toString();
    return l;
}

} // namespace

class TstRegistroVentana : public QObject {
    Q_OBJECT
private slots:
    void filtrosYOrden();
    void exportarEImprimir();
    void soloProfesor();
    void registroDanado();
};

void TstRegistroVentana::filtrosYOrden()
{
    Banco b;
    b.Registrar(Clase());
    FrmPr &w = b.Abrir();
    b.dialogos.ventanas.enqueue([](QDialog *d) {
        auto *r = qobject_cast<FrmRegistro *>(d);
        if (!r)
            return 0;
        QTableView *t = r->Tabla();
        // Newest first; every row, the one without a name too.
        [&] {
            // QCOMPARE returns from the function it sits in, so each check is wrapped in a void
            // lambda called at once; written directly, its bare return would not compile inside
            // this handler, which returns int.
            QCOMPARE(Columna(t, 0),
                     (QStringList{u"01/12/2026"_s, u"01/12/2026"_s, u"20/11/2026"_s, u"03/11/2026"_s}));
        }();
        [&] { QCOMPARE(r->Cuenta(), QStringLiteral("Exámenes mostrados: 4 de 4")); }();
        // Points sort as numbers, negative ones below zero.
        t->sortByColumn(9, Qt::AscendingOrder);
        // Points are shown in hundredths with a decimal comma: -150 becomes -1,5 and 1250 becomes
        // 12,5. Sorted as text, 12,5 would come before 3.
        [&] { QCOMPARE(Columna(t, 9), (QStringList{u"-1,5"_s, u"3"_s, u"12,5"_s, u"19"_s})); }();
        // Any part of the name, without regard to case, typed as a user would.
        if (!MostrarActiva(r))
            return -1;
        r->Alumno()->setFocus();
        // ANA matches Ana Pérez and ana maría López only; Luis and the nameless row drop out,
        // leaving 2 of 4.
        Teclear(QStringLiteral("ANA"));
        [&] { QCOMPARE(r->Cuenta(), QStringLiteral("Exámenes mostrados: 2 de 4")); }();
        // And the dates, both ends counted.
        r->Desde()->setDate(QDate(2026, 12, 1));
        [&] { QCOMPARE(Columna(t, 2), QStringList{QStringLiteral("ana maría López")}); }();
        r->Alumno()->clear();
        // Start and end both on 1 December keep both exams of that day, the nameless one too, so
        // both ends of the range count.
        r->Hasta()->setDate(QDate(2026, 12, 1));
        [&] { QCOMPARE(r->Cuenta(), QStringLiteral("Exámenes mostrados: 2 de 4")); }();
        return 0;
    });
    w.Accion(QStringLiteral("MenRegExa"))->trigger();
    QVERIFY(b.dialogos.ventanas.isEmpty());
    QVERIFY(b.dialogos.Mensajes().isEmpty());
}

void TstRegistroVentana::exportarEImprimir()
{
    Banco b;
    b.Registrar(Clase());
    const QString csv = b.entorno.Carpeta() + QStringLiteral("/clase.csv");
    std::vector<FilaRegistro> mostradas;
    QStringList impresas;
    // Opened on the rows directly, not from the menu, so the filter and the export can be driven
    // step by step.
    FrmRegistro r(b.dialogos, Clase(), 10, nullptr);
    // From 15 November on, three exams remain: the one of 20 November and the two of 1 December.
    r.Desde()->setDate(QDate(2026, 11, 15));
    mostradas = r.Mostradas();
    QCOMPARE(mostradas.size(), size_t(3));
    b.dialogos.archivos.enqueue(csv);
    r.Exportar();
    // What is shown, in that order, as the register's own export writes it.
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), CsvRegistro(mostradas));
    QCOMPARE(b.dialogos.Mensajes().value(0).section(QLatin1Char('\r'), 0, 0),
             QStringLiteral("Exámenes exportados: 3."));
    // A cancelled save writes nothing and says nothing.
    b.dialogos.Limpiar();
    b.dialogos.archivos.enqueue(std::nullopt);
    r.Exportar();
    QVERIFY(b.dialogos.Mensajes().isEmpty());
    // Printed: a heading line, then two lines for each exam shown.
    impresas = r.LineasImpresion();
    QVERIFY(impresas.first().startsWith(QStringLiteral("Registro de exámenes")));
    QVERIFY(impresas.join(QLatin1Char('\n')).contains(QStringLiteral("Luis \"el rápido\"; Gómez")));
    QVERIFY(!impresas.join(QLatin1Char('\n')).contains(QStringLiteral("Ana Pérez")));
}

void TstRegistroVentana::soloProfesor()
{
    Banco b;
    b.Registrar(Clase());
    FrmPr &w = b.Abrir();
    w.CambiarModo();
    QVERIFY(!b.v.ModoProfesor);
    QAction *a = w.Accion(QStringLiteral("MenRegExa"));
    QVERIFY(!a->isEnabled() || !a->isVisible());
    // Even reached some other way, nothing opens.
    b.dialogos.ventanas.enqueue([](QDialog *) { return 0; });
    a->trigger();
    // The queued script is still waiting, so no dialog was shown.
    QCOMPARE(b.dialogos.ventanas.size(), 1);
}

void TstRegistroVentana::registroDanado()
{
    Banco b;
    b.Registrar(Clase());
    QByteArray datos = b.entorno.Leer(NombreArchivoRegistro());
    datos.insert(datos.indexOf("\r\n") + 2, "basura sin sentido\r\n");
    b.entorno.Escribir(NombreArchivoRegistro(), datos);
    FrmPr &w = b.Abrir();
    b.dialogos.ventanas.enqueue([](QDialog *) { return 0; });
    w.Accion(QStringLiteral("MenRegExa"))->trigger();
    QCOMPARE(b.dialogos.ventanas.size(), 1);
    const QStringList m = b.dialogos.Mensajes();
    QCOMPARE(m.size(), 1);
    QVERIFY2(m.first().contains(QStringLiteral("dañado en la línea 2")), qPrintable(m.first()));
    // The damaged file is left byte for byte as it was: reported, not rewritten.
    QCOMPARE(b.entorno.Leer(NombreArchivoRegistro()), datos);
}

QTEST_MAIN(TstRegistroVentana)
#include "tst_registroventana.moc"
