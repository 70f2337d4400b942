#include "aleatorio.h"
#include "carpetadatos.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "frmpr.h"
#include "guardado.h"
#include "letras.h"
#include "medidaarranque.h"
#include "variables.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>

int main(int argc, char *argv[])
{
    // Temporaries older than this were left by a save that never finished.
    const QDateTime inicio = QDateTime::currentDateTime();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Sabelotin"));
    QCoreApplication::setApplicationName(QStringLiteral("SABELOTÍN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("6.0.26"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Qt's own buttons and dialogs speak Spanish whatever the locale.
    QTranslator qtEs;
    if (qtEs.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtEs);

    InstalarSustitutosDeLetra();

    QCommandLineParser opciones;
    opciones.setApplicationDescription(NombreProducto());
    opciones.addHelpOption();
    opciones.addVersionOption();
    const QCommandLineOption carpeta(QStringLiteral("carpeta"),
                                     QStringLiteral("Carpeta de datos (Test, resultados y demás archivos)."),
                                     QStringLiteral("DIR"));
    opciones.addOption(carpeta);
    opciones.process(app);

    Variables v;
    v.CarpetaDatos = opciones.isSet(carpeta) ? QDir(opciones.value(carpeta)).absolutePath()
                                             : CarpetaDatosPorDefecto();
    QString error;
    if (!PrepararCarpetaDatos(v.CarpetaDatos, QStringLiteral(":/inicial"), &error)) {
        QMessageBox::critical(nullptr, NombreProducto(),
                              QStringLiteral("No se puede preparar la carpeta de datos:\n%1").arg(error));
        return 1;
    }
    LimpiarTemporales(v.CarpetaDatos);
    LimpiarTemporalesDeGuardado(v.CarpetaDatos, inicio);

    DialogosQt dialogos;
    AleatorioSistema azar;
    std::unique_ptr<QSettings> almacen(AbrirAlmacen());
    FrmPr ventana(v, dialogos, azar, *almacen);
    medida::MedirArranque(&ventana);
    ventana.CalendarioAlInicio();
    ventana.show();
    return QApplication::exec();
}
