// The PDF file a print of plain lines goes to: the name each window proposes, and the
// extension added only where it overwrites nothing the file dialog did not ask about.
#include "catalogo.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "impresionagenda.h"
#include "impresionesquema.h"
#include "impresionlineas.h"
#include "variables.h"

#include <QFileInfo>
#include <QTest>

namespace {

// The seam, keeping the file name each file dialog proposed.
class DialogosPropuestos : public DialogosGuion {
public:
    std::optional<QString> ElegirArchivo(QWidget *padre, const QString &titulo, const QString &filtros,
                                         const QString &carpeta, ModoArchivo modo) override
    {
        propuestos.append(QFileInfo(carpeta).fileName());
        return DialogosGuion::ElegirArchivo(padre, titulo, filtros, carpeta, modo);
    }
    QStringList propuestos;
};

} // namespace

class TstImpresionLineas : public QObject {
    Q_OBJECT
private slots:
    void nombreEscrito_data();
    void nombreEscrito();
    void nombrePropuesto();
};

void TstImpresionLineas::nombreEscrito_data()
{
    QTest::addColumn<bool>("cancelado");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("esperado"); // empty: no file, no job
    const QStringList ninguno;
    const QStringList pdf{QStringLiteral("salida.pdf")};
    QTest::newRow("sin extensión") << false << "salida" << ninguno << "salida.pdf";
    // The dialog asked about "salida", not about the PDF already there.
    QTest::newRow("sin extensión, el PDF ya existe") << false << "salida" << pdf << "salida";
    QTest::newRow("con la extensión") << false << "salida.pdf" << pdf << "salida.pdf";
    QTest::newRow("otra extensión") << false << "salida.txt" << ninguno << "salida.txt";
    QTest::newRow("en blanco") << false << "" << ninguno << "";
    QTest::newRow("cancelado") << true << "" << ninguno << "";
}

void TstImpresionLineas::nombreEscrito()
{
    QFETCH(bool, cancelado);
    QFETCH(QString, escrito);
    QFETCH(QStringList, existentes);
    QFETCH(QString, esperado);
    EntornoPrueba entorno;
    for (const QString &e : existentes)
        entorno.Escribir(e, "antes");
    DialogosGuion dialogos;
    if (cancelado)
        dialogos.archivos.enqueue(std::nullopt);
    else
        dialogos.archivos.enqueue(escrito.isEmpty() ? QString() : entorno.Ruta(escrito));
    ImpresionLineas impresion(dialogos);
    const auto ruta = impresion.PedirPdf(QStringLiteral("Tema"), nullptr);
    QCOMPARE(ruta.has_value(), !esperado.isEmpty());
    if (ruta)
        QCOMPARE(*ruta, entorno.Ruta(esperado));
}

void TstImpresionLineas::nombrePropuesto()
{
    // Each window's job up to the file dialog, cancelled there: no printer, "Imprimir a PDF".
    const QString sinImpresora =
        CargarTexto(267) + QStringLiteral("\r\n\r\n") + CargarTexto(TextoSinImpresora);
    auto comprobar = [&](DialogosPropuestos &dialogos, const QString &propuesto) {
        QCOMPARE(dialogos.propuestos, QStringList{propuesto});
        QCOMPARE(dialogos.vistos.size(), 2);
        QCOMPARE(dialogos.vistos.first().tipo, QStringLiteral("botones"));
        QCOMPARE(dialogos.vistos.first().texto, sinImpresora);
        QCOMPARE(dialogos.vistos.last().tipo, QStringLiteral("archivo"));
    };
    {
        // An outline: its file name without the extension.
        DialogosPropuestos dialogos;
        dialogos.pulsados.enqueue(0);
        ImpresionEsquema esquema(dialogos, nullptr);
        esquema.PonerImpresoras([] { return QStringList(); });
        esquema.Imprimir({QStringLiteral("Tema 1"), QStringLiteral("  Apartado")},
                         QStringLiteral("Tema 1.v2.Esq"), 0);
        comprobar(dialogos, QStringLiteral("Tema 1.v2.pdf"));
    }
    {
        // The agenda: the title as it is.
        DialogosPropuestos dialogos;
        dialogos.pulsados.enqueue(0);
        Variables v;
        ImpresionAgenda agenda(v, dialogos);
        agenda.PonerImpresoras([] { return QStringList{QStringLiteral(" ")}; });
        agenda.Imprimir(QStringLiteral("Ficha.vcf"), QStringLiteral("Nombre: Ana"), nullptr);
        comprobar(dialogos, QStringLiteral("Ficha.vcf.pdf"));
    }
}

QTEST_MAIN(TstImpresionLineas)
#include "tst_impresionlineas.moc"
