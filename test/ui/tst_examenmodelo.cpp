// An exam scored by its model, played through the dialog seam: the reserves after the exam's
// questions, the mark in the result, the row in the register, the student's name, and the
// teacher annulling questions afterwards (behind the password when there is one).
#include "bancoventana.h"
#include "catalogo.h"
#include "clave.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "examen.h"
#include "frmanular.h"
#include "frmexa.h"
#include "frmpr.h"
#include "frmresultexa.h"
#include "modeloexamen.h"
#include "registroexamenes.h"
#include "ultimoexamen.h"
#include "variables.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The main window's bench with a clock the test moves and a 12-question Test.
struct Banco : BancoVentana {
    RelojFalso reloj;

    Banco() { entorno.CrearTest(QStringLiteral("Mini.prg"), 12); }
    // Five questions of the MIR model (+3, -1) with `reservas` reserves.
    void Mir(int reservas, bool pedirNombre = false)
    {
        ConfigExamen c;
        c.NumPreguntas = 5;
        c.Minutos = 10;
        c.Tests = {QStringLiteral("Mini.prg")};
        ModeloExamen m = ModeloIncorporado(TipoModelo::Mir);
        m.reservas = reservas;
        m.pedirNombre = pedirNombre;
        c = AplicarModelo(m, c);
        QVERIFY(!GuardarOpciones(entorno.Carpeta(), c));
        QVERIFY(!GuardarModeloElegido(entorno.Carpeta(), m));
    }
    FrmPr &Abrir()
    {
        FrmPr &w = BancoVentana::Abrir();
        w.PonerRelojExamen(&reloj);
        return w;
    }
};

// 'A' right, 'F' wrong, 'B' blank, question by question; the reserves after the exam's.
bool Contestar(FrmExa *e, const QString &carpeta, const QString &plan, QStringList *vistos)
{
    for (int k = 1; k <= plan.size(); ++k) {
        const auto r = LeerRegistroExamen(carpeta, k);
        if (!r)
            return false;
        vistos->append(e->findChild<QLabel *>(QStringLiteral("LblNP"))->text() + QLatin1Char('|') +
                       e->findChild<QGroupBox *>()->title());
        const QChar c = plan.at(k - 1);
        if (c != u'B') {
            const int bien = r->LetraVerdadera - 'A';
            e->Opcion(c == u'A' ? bien : (bien + 1) % 4)->setChecked(true);
        }
        if (k < plan.size())
            e->CmdAde();
    }
    return true;
}

} // namespace

class TstExamenModelo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void mirConReservasYAnulacion();
    void nombreDelAlumno();
    void anularConClave();
};

void TstExamenModelo::mirConReservasYAnulacion()
{
    Banco b;
    b.Mir(2);
    FrmPr &w = b.Abrir();
    QStringList vistos, notas;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *e = qobject_cast<FrmExa *>(d);
        if (!e || !Contestar(e, b.v.CarpetaDatos, QStringLiteral("AFFABAA"), &vistos))
            return -1;
        // Past the last reserve: the end.
        e->CmdAde();
        b.reloj.ms = 125'000;
        e->Tick();
        b.dialogos.ventanas.enqueue([&](QDialog *r) {
            notas = qobject_cast<FrmResultExa *>(r)->Notas();
            return int(QDialog::Rejected);
        });
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        return e->result();
    });
    w.Accion(QStringLiteral("examen"))->trigger();
    QVERIFY(b.dialogos.ventanas.isEmpty());
    // Seven records: the five of the exam, then "Reserva 1 de 2" and "Reserva 2 de 2".
    QCOMPARE(NumRegistrosExamen(b.v.CarpetaDatos), 7);
    QCOMPARE(vistos.at(4).section(QLatin1Char('|'), 0, 0), QStringLiteral("5"));
    QCOMPARE(vistos.at(5), QStringLiteral("R1|Reserva 1 de 2"));
    QCOMPARE(vistos.at(6), QStringLiteral("R2|Reserva 2 de 2"));
    // The reserves do not count: A F F A B gives 2 right and 2 wrong, 3 x 2 - 2 = 4 of 15.
    QCOMPARE(notas, QStringList{CargarTexto(TextoLineaPuntosModelo)
                                    .arg(QStringLiteral("MIR"), QStringLiteral("4"), QStringLiteral("15"))});
    LecturaRegistro reg = LeerRegistro(b.v.CarpetaDatos);
    QCOMPARE(reg.filas.size(), size_t(1));
    QCOMPARE(reg.filas[0].modelo, QStringLiteral("MIR"));
    QCOMPARE(reg.filas[0].preguntas, 5);
    QCOMPARE(reg.filas[0].aciertos, 2);
    QCOMPARE(reg.filas[0].puntos, 400);
    QCOMPARE(reg.filas[0].segundos, 126);
    const QStringList antes = LeerResultado(b.v.CarpetaDatos);
    QCOMPARE(antes.value(5), QStringLiteral("Nº de puntos obtenidos: 6"));

    // Questions 2 and 3 annulled: 2 gives its place to the first reserve (right), 3 to the
    // second (right): A A A A B, 4 right, 12 points of 15.
    b.dialogos.Limpiar();
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *a = qobject_cast<FrmAnular *>(d);
        if (!a || a->Lista()->count() != 5)
            return -1;
        a->Lista()->item(1)->setCheckState(Qt::Checked);
        a->Lista()->item(2)->setCheckState(Qt::Checked);
        a->Aceptar();
        return a->result();
    });
    b.dialogos.ventanas.enqueue([&](QDialog *r) {
        notas = qobject_cast<FrmResultExa *>(r)->Notas();
        return int(QDialog::Rejected);
    });
    w.Accion(QStringLiteral("MenAnuPre"))->trigger();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(TextoExamenCorregidoDeNuevo).arg(2)});
    QCOMPARE(notas.value(1), CargarTexto(TextoLineaAnuladas).arg(QStringLiteral("2, 3")).arg(2));
    reg = LeerRegistro(b.v.CarpetaDatos);
    QCOMPARE(reg.filas.size(), size_t(1));
    QCOMPARE(reg.filas[0].aciertos, 4);
    QCOMPARE(reg.filas[0].puntos, 1200);
    QCOMPARE(reg.filas[0].anuladas, (std::vector<int>{2, 3}));
    QCOMPARE(LeerResultado(b.v.CarpetaDatos).value(3), QStringLiteral("Nº de preguntas acertadas: 4"));
    // Annulled again with only 3 marked: the annulment is the one marked now.
    const std::optional<UltimoExamen> u = LeerUltimo(b.v.CarpetaDatos);
    QVERIFY(u);
    QCOMPARE(u->anuladas, (std::vector<int>{2, 3}));
}

void TstExamenModelo::nombreDelAlumno()
{
    Banco b;
    b.Mir(0, true);
    FrmPr &w = b.Abrir();
    // No name given: no exam, nothing drawn.
    b.dialogos.textos.enqueue(std::nullopt);
    b.dialogos.ventanas.enqueue([](QDialog *) { return -1; });
    w.Accion(QStringLiteral("examen"))->trigger();
    QCOMPARE(b.dialogos.ventanas.size(), 1);
    QCOMPARE(NumRegistrosExamen(b.v.CarpetaDatos), -1);
    b.dialogos.ventanas.clear();
    // A line break is refused with its reason, then a name is taken, its blanks folded.
    b.dialogos.textos.enqueue(QStringLiteral("Ana\nPérez"));
    b.dialogos.textos.enqueue(QStringLiteral("  Ana  \"la de 2º\"; Pérez "));
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        auto *e = qobject_cast<FrmExa *>(d);
        if (!e)
            return -1;
        b.dialogos.ventanas.enqueue([](QDialog *) { return int(QDialog::Rejected); });
        b.dialogos.respuestas.enqueue(Dialogos::Respuesta::Si);
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        e->findChild<QPushButton *>(QStringLiteral("cmdSal"))->click();
        return e->result();
    });
    w.Accion(QStringLiteral("examen"))->trigger();
    QCOMPARE(b.dialogos.Mensajes().value(0), CargarTexto(TextoNombreAlumnoNoValido).arg(MaxLargoAlumno));
    const LecturaRegistro reg = LeerRegistro(b.v.CarpetaDatos);
    QCOMPARE(reg.filas.size(), size_t(1));
    QCOMPARE(reg.filas[0].alumno, QStringLiteral("Ana \"la de 2º\"; Pérez"));
    QCOMPARE(reg.filas[0].blancos, 5);
}

void TstExamenModelo::anularConClave()
{
    Banco b;
    b.Mir(1);
    FijarIteracionesEnUso(10);
    QVERIFY(GuardarClave(b.v.CarpetaDatos, QStringLiteral("secreta")));
    // The last exam's file as an exam leaves it, written directly.
    UltimoExamen u;
    u.modelo = ModeloIncorporado(TipoModelo::Mir);
    u.config.NumPreguntas = 3;
    u.config.PuntosAcierto = 3;
    u.config.PuntosFallo = 1;
    u.config.RestarPuntos = 1;
    u.config.Tests = {QStringLiteral("Mini.prg")};
    u.momento = QDateTime(QDate(2026, 12, 1), QTime(9, 15, 3));
    u.segundos = 300;
    u.preguntas = {{EstadoPregunta::Fallo, QStringLiteral("Uno")},
                   {EstadoPregunta::Acierto, QStringLiteral("Dos")},
                   {EstadoPregunta::Fallo, QStringLiteral("Tres")}};
    u.reservas = {{EstadoPregunta::Acierto, QStringLiteral("Reserva")}};
    const Puntuacion p = PuntuarExamen(u);
    QCOMPARE(p.nota.puntos, 100);
    const FilaRegistro fila = FilaDelExamen(u.momento, u.alumno, u.modelo, u.config, p.anulacion, u.segundos);
    QVERIFY(!AnadirAlRegistro(b.v.CarpetaDatos, fila));
    u.fila = fila;
    QCOMPARE(GuardarResultadoYUltimo(b.v.CarpetaDatos, p.lineas, u), 0);
    const QByteArray registro = b.entorno.Leer(NombreArchivoRegistro());
    const QByteArray ultimo = b.entorno.Leer(NombreArchivoUltimo());

    FrmAnular a(b.dialogos, b.v.CarpetaDatos, u, nullptr);
    QVERIFY(a.Clave());
    QCOMPARE(a.Clave()->echoMode(), QLineEdit::Password);
    a.Lista()->item(0)->setCheckState(Qt::Checked);
    a.Lista()->item(2)->setCheckState(Qt::Checked);
    // A wrong password changes nothing.
    a.Clave()->setText(QStringLiteral("otra"));
    a.Aceptar();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(442)});
    QCOMPARE(b.entorno.Leer(NombreArchivoRegistro()), registro);
    QCOMPARE(b.entorno.Leer(NombreArchivoUltimo()), ultimo);
    // The right one: 1 takes the reserve (right), 3 is removed: A A, 6 points of 6.
    a.Clave()->setText(QStringLiteral("secreta"));
    a.Aceptar();
    QCOMPARE(a.result(), int(QDialog::Accepted));
    const LecturaRegistro reg = LeerRegistro(b.v.CarpetaDatos);
    QCOMPARE(reg.filas.size(), size_t(1));
    QCOMPARE(reg.filas[0].preguntas, 2);
    QCOMPARE(reg.filas[0].puntos, 600);
    QCOMPARE(reg.filas[0].anuladas, (std::vector<int>{1, 3}));
    QCOMPARE(reg.filas[0].fecha, QDate(2026, 12, 1));
    QCOMPARE(LeerUltimo(b.v.CarpetaDatos)->fila, reg.filas[0]);
}

QTEST_MAIN(TstExamenModelo)
#include "tst_examenmodelo.moc"
