// The agenda to and from vCard files, which phones and mail programs read and write.
#include "frmmibas.h"

#include "archivoagenda.h"
#include "botones.h"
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
#include <QLocale>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace {

// A count as the user reads it: "100.000".
QString Cifra(int n)
{
    // The Spanish locale groups thousands with a dot: 100000 becomes "100.000".
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(n);
}

// The message is the error description, a '\r' break, text 94 and the path.
QString FalloArchivo(int error, const QString &ruta)
{
    return DescripcionError(error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") + ruta;
}

}  // namespace

// The agenda is read once into memory, and every card is built from that one snapshot. An empty
// agenda gives text 298 and no file dialog.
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
    auto ruta = dialogos_.ElegirArchivo(this, TituloDeOrden(TextoMenuExportarVCard), CargarTexto(TextoFiltroVCard),
                                        QDir(CarpetaDocumentos()).filePath(QStringLiteral("Agenda.vcf")),
                                        Dialogos::ModoArchivo::Guardar);
    if (!ruta || ruta->isEmpty())
        return;
    // The dialog asked about the name as typed; the extension goes on only where it replaces nothing.
    if (QFileInfo(*ruta).suffix().isEmpty() && !QFileInfo::exists(*ruta + QStringLiteral(".vcf")))
        *ruta += QStringLiteral(".vcf");
    QByteArray vcf;
    {
        // The hourglass covers building every card, encoding them and writing the file. It ends
        // before any message appears.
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
    // The success message gives the number of cards written and, on a new line, the path.
    dialogos_.Mensaje(this, CargarTexto(TextoVCardExportado).arg(cuenta) + QLatin1Char('\r') + *ruta);
}

void FrmMiBas::MenImpVcf()
{
    if (ComprobarCambios(299) != Cambios::Siguen)
        return;
    const auto ruta = dialogos_.ElegirArchivo(this, TituloDeOrden(TextoMenuImportarVCard), CargarTexto(TextoFiltroVCard),
                                              CarpetaDocumentos(), Dialogos::ModoArchivo::Abrir);
    if (!ruta || ruta->isEmpty())
        return;
    int error = 0;
    const std::optional<int> cuenta = ContarFichas(v_.CarpetaDatos, &error);
    if (!cuenta) {
        FalloLectura(error);
        return;
    }
    // This is the room left, never below zero. For example, with a limit of 1000 and 990 cards, 10
    // more fit. ImportarVCard receives this number and reports `demasiadas` when the file holds
    // more.
    const int caben = std::max(0, MaxFichasAgenda - *cuenta);
    ImportacionVCard leida;
    {
        RelojDeArena reloj;
        QFile f(*ruta);
        // errno is cleared so that NumeroErrorDesdeArchivo sees only this open's error.
        errno = 0;
        if (!f.open(QIODevice::ReadOnly)) {
            const int e = NumeroErrorDesdeArchivo(f, errno);
            dialogos_.Mensaje(this, FalloArchivo(e, *ruta), Dialogos::Icono::Exclamacion);
            return;
        }
        // Its size is asked first; one byte past the limit is all that is read of a file that
        // has no size to ask (a pipe) or grows meanwhile.
        QByteArray datos;
        if (f.size() <= MaxBytesVCard) {
            errno = 0;
            datos = f.read(MaxBytesVCard + 1);
            if (f.error() != QFileDevice::NoError) {
                const int e = NumeroErrorDesdeArchivo(f, errno);
                dialogos_.Mensaje(this, FalloArchivo(e, *ruta), Dialogos::Icono::Exclamacion);
                return;
            }
        }
        // A known size over the limit skips the read entirely. Otherwise a read that returns more
        // than the limit gives the same message.
        if (f.size() > MaxBytesVCard || datos.size() > MaxBytesVCard) {
            // The limit is shown in whole MiB by integer division. For example, 8388608 bytes
            // shows as 8.
            dialogos_.Mensaje(this, CargarTexto(TextoVCardDemasiadoGrande).arg(MaxBytesVCard / (1024 * 1024)),
                              Dialogos::Icono::Exclamacion);
            return;
        }
        // Shown only when reading takes a while; Cancelar then leaves the agenda untouched.
        QProgressDialog progreso(CargarTexto(TextoLeyendoVCard), CargarTexto(8), 0, int(datos.size()), this);
        progreso.setObjectName(QStringLiteral("PrgImpVcf"));
        progreso.setWindowTitle(NombreProducto());
        progreso.setWindowModality(Qt::WindowModal);
        progreso.setMinimumDuration(esperaProgreso_);
        // Neither closing nor resetting happens at the maximum, so the dialog stays as it is when
        // the bar fills.
        progreso.setAutoClose(false);
        progreso.setAutoReset(false);
        progreso.setValue(0);
        // The callback gets the bytes parsed so far and returns false to stop parsing once
        // Cancelar is pressed.
        leida = ImportarVCard(datos, caben, [&progreso](qsizetype leidos) {
            progreso.setValue(int(leidos));
            return !progreso.wasCanceled();
        });
        // A cancel returns here, before any card is added.
        if (progreso.wasCanceled())
            return;
    }
    if (leida.demasiadas) {
        dialogos_.Mensaje(
            this, CargarTexto(TextoVCardDemasiadas).arg(Cifra(MaxFichasAgenda), Cifra(*cuenta), Cifra(caben)),
            Dialogos::Icono::Exclamacion);
        return;
    }
    // A file that is not a vCard and a vCard with no usable card both give TextoNoEsVCard. The
    // count of entries without data is added when it is nonzero.
    if (!leida.esVCard || leida.fichas.isEmpty()) {
        QString aviso = CargarTexto(TextoNoEsVCard);
        if (leida.sinDatos)
            aviso += QLatin1Char('\r') + CargarTexto(TextoVCardSinDatos).arg(leida.sinDatos);
        dialogos_.Mensaje(this, aviso);
        return;
    }
    int primera = 0;
    {
        RelojDeArena reloj;
        // All cards read are appended in one call. The number of the first new card comes back
        // through `primera`.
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
        // Trimmed entries are counted from 1 within the imported list. For example, with `primera`
        // 51, entry 3 is agenda card 53.
        for (const int i : std::as_const(leida.recortadas))
            numeros.append(QString::number(primera + i - 1));
        aviso += QLatin1Char('\r') +
                 CargarTexto(TextoVCardRecortado).arg(leida.recortadas.size()).arg(numeros.join(QStringLiteral(", ")));
    }
    if (leida.ilegibles)
        aviso += QLatin1Char('\r') + CargarTexto(TextoVCardIlegible).arg(leida.ilegibles);
    if (leida.caracteresQuitados)
        aviso += QLatin1Char('\r') + CargarTexto(TextoCaracteresAgenda);
    if (leida.sinDatos)
        aviso += QLatin1Char('\r') + CargarTexto(TextoVCardSinDatos).arg(leida.sinDatos);
    dialogos_.Mensaje(this, aviso);
    EnfocarNombre();
}
