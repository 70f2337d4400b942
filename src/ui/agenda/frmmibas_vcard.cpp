// The agenda to and from vCard files, which phones and mail programs read and write.
#include "frmmibas.h"

#include "archivoagenda.h"
#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "guardado.h"
#include "relojdearena.h"
#include "variables.h"
#include "vcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>

namespace {

QString Titulo(int texto)
{
    QString t = CargarTexto(texto).remove(QLatin1Char('&'));
    if (t.endsWith(QStringLiteral("...")))
        t.chop(3);
    return t;
}

QString CarpetaDocumentos()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir() ? carpeta : QDir::homePath();
}

QString FalloArchivo(int error, const QString &ruta)
{
    return DescripcionError(error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") + ruta;
}

}  // namespace

void FrmMiBas::MenExpVcf()
{
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    int error = 0;
    const std::optional<QByteArray> datos = LeerAgenda(v_.CarpetaDatos, &error);
    if (!datos) {
        FalloLectura(error);
        return;
    }
    const int cuenta = FichasEn(*datos);
    if (cuenta == 0) {
        dialogos_.Mensaje(this, CargarTexto(298));
        return;
    }
    auto ruta = dialogos_.ElegirArchivo(this, Titulo(TextoMenuExportarVCard), CargarTexto(TextoFiltroVCard),
                                        QDir(CarpetaDocumentos()).filePath(QStringLiteral("Agenda.vcf")),
                                        Dialogos::ModoArchivo::Guardar);
    if (!ruta || ruta->isEmpty())
        return;
    // The dialog asked about the name as typed; the extension goes on only where it replaces nothing.
    if (QFileInfo(*ruta).suffix().isEmpty() && !QFileInfo::exists(*ruta + QStringLiteral(".vcf")))
        *ruta += QStringLiteral(".vcf");
    QByteArray vcf;
    {
        RelojDeArena reloj;
        QList<RegFicha> fichas;
        fichas.reserve(cuenta);
        for (int k = 1; k <= cuenta; ++k)
            fichas.append(FichaDe(*datos, k));
        vcf = ExportarVCard(fichas);
        error = GuardarArchivo(*ruta, vcf);
    }
    if (error) {
        dialogos_.Mensaje(this, FalloArchivo(error, *ruta), Dialogos::Icono::Exclamacion);
        return;
    }
    dialogos_.Mensaje(this, CargarTexto(TextoVCardExportado).arg(cuenta) + QLatin1Char('\r') + *ruta);
}

void FrmMiBas::MenImpVcf()
{
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    const auto ruta = dialogos_.ElegirArchivo(this, Titulo(TextoMenuImportarVCard), CargarTexto(TextoFiltroVCard),
                                              CarpetaDocumentos(), Dialogos::ModoArchivo::Abrir);
    if (!ruta || ruta->isEmpty())
        return;
    ImportacionVCard leida;
    {
        RelojDeArena reloj;
        QFile f(*ruta);
        errno = 0;
        if (!f.open(QIODevice::ReadOnly)) {
            const int e = NumeroErrorDesdeArchivo(f, errno);
            dialogos_.Mensaje(this, FalloArchivo(e, *ruta), Dialogos::Icono::Exclamacion);
            return;
        }
        errno = 0;
        const QByteArray datos = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            const int e = NumeroErrorDesdeArchivo(f, errno);
            dialogos_.Mensaje(this, FalloArchivo(e, *ruta), Dialogos::Icono::Exclamacion);
            return;
        }
        leida = ImportarVCard(datos);
    }
    if (!leida.esVCard || leida.fichas.isEmpty()) {
        QString aviso = CargarTexto(TextoNoEsVCard);
        if (leida.sinDatos)
            aviso += QLatin1Char('\r') + CargarTexto(TextoVCardSinDatos).arg(leida.sinDatos);
        dialogos_.Mensaje(this, aviso);
        return;
    }
    int primera = 0;
    int error = 0;
    {
        RelojDeArena reloj;
        error = AnadirFichas(v_.CarpetaDatos, leida.fichas, &primera);
    }
    if (error) {
        AvisarEscritura(TextoFichaNoGuardada, error);
        return;
    }
    if (!MostrarFicha(primera))
        return;
    QString aviso = CargarTexto(TextoVCardImportado).arg(leida.fichas.size());
    if (!leida.recortadas.isEmpty()) {
        QStringList numeros;
        for (const int i : std::as_const(leida.recortadas))
            numeros.append(QString::number(primera + i - 1));
        aviso += QLatin1Char('\r') +
                 CargarTexto(TextoVCardRecortado).arg(leida.recortadas.size()).arg(numeros.join(QStringLiteral(", ")));
    }
    if (leida.caracteresQuitados)
        aviso += QLatin1Char('\r') + CargarTexto(TextoCaracteresAgenda);
    if (leida.sinDatos)
        aviso += QLatin1Char('\r') + CargarTexto(TextoVCardSinDatos).arg(leida.sinDatos);
    dialogos_.Mensaje(this, aviso);
    EnfocarNombre();
}
