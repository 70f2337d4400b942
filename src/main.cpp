#include "aleatorio.h"
#include "carpetadatos.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "frmpr.h"
#include "guardado.h"
#include "instanciaunica.h"
#include "letras.h"
#include "lineaordenes.h"
#include "medidaarranque.h"
#include "variables.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

void Escribir(FILE *salida, const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), salida);
}

void NombrarPrograma()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Sabelotin"));
    QCoreApplication::setApplicationName(QStringLiteral("SABELOTÍN"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SABELOTIN_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
    // Temporaries older than this were left by a save that never finished.
    const QDateTime inicio = QDateTime::currentDateTime();
    NombrarPrograma();

    // Read before QApplication, which needs a display: --help and --version answer without one.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const Arranque arranque = InterpretarArgumentos(argumentos);
    switch (arranque.accion) {
    case Arranque::Accion::Ayuda:
        Escribir(stdout, TextoAyudaOrdenes());
        return 0;
    case Arranque::Accion::Version:
        Escribir(stdout, TextoVersion());
        return 0;
    case Arranque::Accion::Error:
        Escribir(stderr, QStringLiteral("sabelotin: ") + arranque.error + QLatin1Char('\n') +
                             CargarTexto(TextoVeaAyudaOrdenes) + QLatin1Char('\n'));
        return kSalidaUsoIncorrecto;
    case Arranque::Accion::Abrir:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Qt's own buttons and dialogs speak Spanish whatever the locale.
    QTranslator qtEs;
    if (qtEs.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtEs);

    InstalarSustitutosDeLetra();

    Variables v;
    v.CarpetaDatos = arranque.carpeta.isEmpty() ? CarpetaDatosPorDefecto() : QDir(arranque.carpeta).absolutePath();
    const auto fallo = [&](const QString &motivo) {
        const QString texto = CargarTexto(TextoCarpetaDatosInutil).arg(QDir::toNativeSeparators(v.CarpetaDatos), motivo);
        Escribir(stderr, QStringLiteral("sabelotin: ") + texto + QLatin1Char('\n'));
        QMessageBox::critical(nullptr, NombreProducto(), texto);
        return 1;
    };
    if (ProblemaCarpetaDatos(v.CarpetaDatos) == TextoCarpetaEsArchivo)
        return fallo(CargarTexto(TextoCarpetaEsArchivo));
    QString error;
    const bool preparada = PrepararCarpetaDatos(v.CarpetaDatos, QStringLiteral(":/inicial"), &error);
    if (const int problema = ProblemaCarpetaDatos(v.CarpetaDatos))
        return fallo(CargarTexto(problema));
    if (!preparada)
        return fallo(error);

    // Before the clean-ups: the temporaries of a program already at work on the folder are
    // its own.
    InstanciaUnica instancia(v.CarpetaDatos);
    switch (instancia.Tomar()) {
    case InstanciaUnica::Resultado::Primera:
        break;
    case InstanciaUnica::Resultado::Avisada:
        return 0;
    case InstanciaUnica::Resultado::EnUso: {
        const QString texto = CargarTexto(TextoCarpetaEnUso).arg(QDir::toNativeSeparators(v.CarpetaDatos));
        Escribir(stderr, QStringLiteral("sabelotin: ") + texto + QLatin1Char('\n'));
        QMessageBox::information(nullptr, NombreProducto(), texto);
        return 1;
    }
    }
    DialogosQt dialogos;
    AleatorioSistema azar;
    std::unique_ptr<QSettings> almacen(AbrirAlmacen());
    FrmPr ventana(v, dialogos, azar, *almacen);
    instancia.Escuchar(&ventana);
    medida::MedirArranque(&ventana);
    // Listing the folder grows with it: done once the window is on screen. Only what was
    // left before this start is taken, so nothing this program writes meanwhile.
    QObject::connect(&ventana, &FrmPr::PrimeraImagen, &ventana, [&v, inicio] {
        LimpiarTemporales(v.CarpetaDatos);
        LimpiarTemporalesDeGuardado(v.CarpetaDatos, inicio);
    });
    ventana.CalendarioAlInicio();
    ventana.show();
    return QApplication::exec();
}
