/*
 * Runs the backup commands of the main window. Writing goes through EscribirCopia, which loops on
 * CopiarTest and answers each failure with a retry, one change of folder or a message; MenCopTot
 * and MenCopPar pick the Tests and the folder and ask before overwriting. Reading goes through
 * Restaurar, shared by MenRes (a backup in the stored folder) and MenConv (any file): it reads the
 * backup, refuses a damaged one, settles the Test's name and writes the Test. Where a folder is
 * needed it comes from a CarpetaCopias built on the spot; MenConv only uses the stored folder as
 * its starting point.
 */
#include "ordenescopias.h"

#include "carpetacopias.h"
#include "catalogo.h"
#include "copias.h"
#include "dialogos.h"
#include "errores.h"
#include "frmcoptot.h"
#include "frmcuates.h"
#include "frmimpbox.h"
#include "listadoarchivos.h"
#include "relojdearena.h"
#include "resultados.h"
#include "rutabackup.h"
#include "rutas.h"
#include "variables.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// The number, then what it means and the file, as the user can act on it.
QString Causa(const FalloCopia &f)
{
    // Two lines joined by '\r': the error number first, then DescripcionError's text and the file
    // named in the failure.
    return QStringLiteral("Error nº: ") + QString::number(f.error) + QLatin1Char('\r') +
           DescripcionError(f.error) + QStringLiteral(": ") + f.archivo;
}

QString TextoDano(const LecturaCopia &l)
{
    // The two quoting faults share one text; the damaged and incomplete texts take preguntaDanada
    // as %1. Ninguno gives an empty string, and callers only ask for a damaged reading.
    switch (l.dano) {
    case DanoCopia::Vacia:
        return CargarTexto(TextoCopiaVacia);
    case DanoCopia::NoEsCopia:
        return CargarTexto(TextoNoEsCopia);
    case DanoCopia::FueraDeComillas:
    case DanoCopia::ComillasSinCerrar:
        return CargarTexto(TextoCopiaDanada).arg(l.preguntaDanada);
    case DanoCopia::Incompleta:
        return CargarTexto(TextoCopiaIncompleta).arg(l.preguntaDanada);
    case DanoCopia::Ninguno:
        break;
    }
    return QString();
}

QString Lista(const QList<int> &numeros)
{
    // Joins the numbers with commas: {3, 7} gives "3, 7", and an empty list gives an empty string.
    QStringList l;
    for (const int n : numeros)
        l.append(QString::number(n));
    return l.join(QStringLiteral(", "));
}

} // namespace

OrdenesCopias::OrdenesCopias(Variables &v, Dialogos &dialogos, QSettings &almacen, QWidget *ventana)
    : v_(v), dialogos_(dialogos), almacen_(almacen), ventana_(ventana)
{
}

void OrdenesCopias::AvisarCarpetaFalta(const QString &carpeta, QWidget *padre)
{
    dialogos_.Mensaje(padre, CargarTexto(74) + QLatin1Char('\r') + CargarTexto(TextoCarpetaCopias) +
                                 QStringLiteral(": ") + carpeta);
}

// Goes round again only after a full-disk retry or the one change of folder; every other path
// returns. `completa` only chooses how a vanished Test is named in the message.
bool OrdenesCopias::EscribirCopia(const QString &test, QString &carpeta, bool completa, QWidget *padre)
{
    // Another folder is offered once for each backup file: after that the user is told and
    // the backup ends, never a loop that cannot be left.
    bool otraCarpeta = false;
    for (;;) {
        std::optional<FalloCopia> f;
        {
            // The hourglass lives only for the copy itself, so it is gone before any question
            // below opens.
            RelojDeArena reloj;
            f = CopiarTest(v_.CarpetaDatos, test, carpeta);
        }
        if (!f)
            return true;
        switch (f->error) {
        case ErrorArchivo::DiscoLleno:
        // Retries have no limit here; each one is the user's choice with OK.
        case ErrorArchivo::DemasiadosArchivos: {
            // The old backup is still whole: OK tries again once there is room, Cancel stops.
            const QString texto = CargarTexto(f->error == ErrorArchivo::DiscoLleno ? 36 : 165) +
                                  QLatin1Char('\r') + CargarTexto(TextoReintentarCopia) + QLatin1Char('\r') +
                                  CargarTexto(TextoCarpetaCopias) + QStringLiteral(": ") + carpeta;
            if (dialogos_.Preguntar(padre, texto, Dialogos::Botones::AceptarCancelar,
                                    Dialogos::Icono::Informacion) == Dialogos::Respuesta::Aceptar)
                continue;
            return false;
        }
        case ErrorArchivo::DispositivoNoDisponible:
        case ErrorArchivo::DiscoNoPreparado: {
            // A second missing device in the same call means the new folder is missing too, so the
            // user is told and the backup stops.
            if (otraCarpeta) {
                AvisarCarpetaFalta(carpeta, padre);
                return false;
            }
            otraCarpeta = true;
            // The folder chosen in Falta replaces the caller's `carpeta`, so a full backup keeps
            // using it for the later Tests.
            const QString nueva = CarpetaCopias(dialogos_, almacen_, padre).Falta(carpeta, 74);
            if (nueva.isEmpty())
                return false;
            carpeta = nueva;
            continue;
        }
        case ErrorArchivo::NoEncontrado:
            // The Test went away since it was listed.
            if (completa)
                dialogos_.Preguntar(padre, CargarTexto(103) + test, Dialogos::Botones::AceptarCancelar,
                                    Dialogos::Icono::Informacion);
            else
                dialogos_.Preguntar(padre, CargarTexto(33) + QLatin1Char(' ') + NombreSinExtension(test),
                                    Dialogos::Botones::AceptarCancelar, Dialogos::Icono::Informacion);
            return false;
        // Any other error is shown with its number and ends the backup.
        default:
            dialogos_.Mensaje(padre, Causa(*f));
            return false;
        }
    }
}

void OrdenesCopias::MenCopTot()
{
    // With no Test to copy, the user is told and no folder is asked for.
    const QStringList tests = TestsParaCopiar(v_.CarpetaDatos);
    if (tests.isEmpty()) {
        dialogos_.Preguntar(ventana_, CargarTexto(52), Dialogos::Botones::AceptarCancelar,
                            Dialogos::Icono::Informacion);
        return;
    }
    QString carpeta = CarpetaCopias(dialogos_, almacen_, ventana_).ParaUsar(74);
    if (carpeta.isEmpty())
        return;
    LimpiarTemporalesDeCopias(carpeta, QDateTime::currentDateTime());

    const int total = int(tests.size());
    // Window-modal over the main window. autoReset and autoClose are off, so reaching the maximum
    // neither resets nor hides the dialog; it is hidden explicitly after the loop.
    QProgressDialog progreso(QString(), CargarTexto(8), 0, total, ventana_);
    progreso.setObjectName(QStringLiteral("PrgCopTot"));
    progreso.setWindowTitle(NombreProducto());
    progreso.setWindowModality(Qt::WindowModal);
    progreso.setAutoReset(false);
    progreso.setAutoClose(false);
    // Wide enough for sixty 'x' characters of the dialog's font.
    progreso.setMinimumWidth(progreso.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    // Labels Test i counted from 1: with five Tests, i = 0 reads as Test 1 of 5.
    const auto rotulo = [&](int i) {
        return CargarTexto(TextoCopiandoTest).arg(NombreSinExtension(tests.at(i))).arg(i + 1).arg(total);
    };
    progreso.setLabelText(rotulo(0));
    // Shown from the start, so the questions on the way always sit on top of it.
    progreso.setMinimumDuration(0);
    progreso.show();
    // Every question in the loop is parented to the progress dialog rather than to the main
    // window.
    QWidget *padre = &progreso;
    bool siATodo = false;
    int copiados = 0;
    for (int i = 0; i < total; ++i) {
        const QString &test = tests.at(i);
        progreso.setLabelText(rotulo(i));
        // setValue on a window-modal progress dialog processes events, which is how a click on
        // Cancel reaches wasCanceled just after.
        progreso.setValue(i);
        if (progreso.wasCanceled())
            break;
        const QString copia = NombreCopia(test);
        // Once Yes to all is given, existing backups are overwritten without asking.
        if (!siATodo && ExisteArchivo(carpeta, copia)) {
            FrmCopTot dlg(copia, padre);
            const int r = dialogos_.Ejecutar(&dlg);
            // No skips only this Test. Cancelar, and so Esc or the close box, stops the whole
            // backup, because any result other than Si, SiATodo or No breaks out of the loop.
            if (r == FrmCopTot::No)
                continue;
            if (r == FrmCopTot::SiATodo)
                siATodo = true;
            else if (r != FrmCopTot::Si)
                break;
        }
        // A failed or refused write ends the loop; the Tests already copied stay copied and
        // counted.
        if (!EscribirCopia(test, carpeta, true, padre))
            break;
        ++copiados;
    }
    // Brings the bar to its end even after a cancel, then hides the dialog because autoClose is
    // off.
    progreso.setValue(total);
    progreso.hide();
    // The teacher is told that it worked, and where it went.
    if (copiados > 0)
        dialogos_.Mensaje(ventana_, CargarTexto(TextoCopiaCompletaHecha)
                                        .arg(QDir::toNativeSeparators(carpeta))
                                        .arg(copiados));
}

void OrdenesCopias::MenCopPar()
{
    // TestActual is cleared before the chooser, so a cancelled choice leaves no Test selected.
    v_.TestActual.clear();
    v_.TestActual =
        frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(120), QStringLiteral("*.prg"), v_.CarpetaDatos);
    if (v_.TestActual.isEmpty())
        return;
    const QString test = v_.TestActual;
    QString carpeta = CarpetaCopias(dialogos_, almacen_, ventana_).ParaUsar(74);
    if (carpeta.isEmpty())
        return;
    LimpiarTemporalesDeCopias(carpeta, QDateTime::currentDateTime());
    const QString copia = NombreCopia(test);
    // A single backup that already exists gets a plain OK/Cancel question instead of FrmCopTot;
    // anything but OK stops the command.
    if (ExisteArchivo(carpeta, copia)) {
        const QString pregunta =
            CargarTexto(82) + QLatin1Char(' ') + copia + QLatin1Char(' ') + CargarTexto(96);
        if (dialogos_.Preguntar(ventana_, pregunta, Dialogos::Botones::AceptarCancelar,
                                Dialogos::Icono::Informacion) != Dialogos::Respuesta::Aceptar)
            return;
    }
    // The success message gives the backup's full path with native separators.
    if (EscribirCopia(test, carpeta, false, ventana_))
        dialogos_.Mensaje(ventana_, CargarTexto(TextoCopiaHecha)
                                        .arg(QDir::toNativeSeparators(RutaEnCarpeta(carpeta, copia))));
}

// `test` is taken by value because a name the data folder cannot hold is replaced by one the user
// types. `conversion` only adds a leading text to the success message.
bool OrdenesCopias::Restaurar(const QString &ruta, QString test, bool conversion)
{
    const QString sinCambios = QLatin1Char('\r') + CargarTexto(TextoNadaCambiado);
    CopiaLeida leida;
    {
        RelojDeArena reloj;
        leida = LeerArchivoCopia(ruta);
    }
    // A read failure is explained in one of three ways: the file is gone, the folder holding it
    // fails the check, or the error itself with the note that nothing changed.
    if (leida.fallo) {
        const FalloCopia &f = *leida.fallo;
        if (f.error == ErrorArchivo::NoEncontrado)
            dialogos_.Preguntar(ventana_, CargarTexto(33) + QLatin1Char(' ') + QFileInfo(ruta).fileName(),
                                Dialogos::Botones::AceptarCancelar, Dialogos::Icono::Informacion);
        else if (ComprobarRutaBackup(QFileInfo(ruta).path()) != 0)
            AvisarCarpetaFalta(QFileInfo(ruta).path(), ventana_);
        else
            dialogos_.Mensaje(ventana_, CargarTexto(223) + QLatin1Char('\r') + Causa(f) + sinCambios);
        return false;
    }
    // Nothing is asked, and nothing changes, for a backup that cannot be restored whole.
    const LecturaCopia &l = leida.lectura;
    if (l.dano != DanoCopia::Ninguno) {
        dialogos_.Mensaje(ventana_, CargarTexto(223) + QLatin1Char('\r') + TextoDano(l) + QLatin1Char('\r') +
                                        ruta + sinCambios);
        return false;
    }
    // A backup named like one of the program's own files, or against the rule of every Test,
    // never creates that name: the user gives the Test another one.
    if (!NombreRestaurable(v_.CarpetaDatos, test)) {
        dialogos_.Mensaje(ventana_, CargarTexto(TextoNombreCopiaNoValido).arg(NombreSinExtension(test)) +
                                        QLatin1Char('\r') + FrmImpBox::TextoReglas());
        const QString nuevo = FrmImpBox::Pedir(dialogos_, v_.CarpetaDatos, ventana_);
        if (nuevo.isEmpty())
            return false;
        // The typed name gets the .prg extension, the form `test` has everywhere else.
        test = nuevo + QStringLiteral(".prg");
    } else if (ExisteEnCarpeta(v_.CarpetaDatos, test)) {
        const QString pregunta =
            CargarTexto(82) + QLatin1Char(' ') + test + QLatin1Char(' ') + CargarTexto(508);
        // An existing Test of that name is replaced only on Yes.
        if (dialogos_.Preguntar(ventana_, pregunta, Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
            return false;
    }

    Restauracion r;
    {
        RelojDeArena reloj;
        r = RestaurarTest(v_.CarpetaDatos, test, l.registros);
    }
    // When testEscrito is false the Test was not written and r.fallo gives the cause. A written
    // Test may still carry r.fallo, which is then reported as a warning below.
    if (!r.testEscrito) {
        dialogos_.Mensaje(ventana_, CargarTexto(223) + QLatin1Char('\r') + Causa(*r.fallo) + sinCambios);
        return false;
    }
    // Only a written Test becomes the current one.
    v_.TestActual = test;
    // The teacher is told what came back, under which name.
    const QString restaurado = CargarTexto(TextoTestRestaurado).arg(NombreSinExtension(test)).arg(l.preguntas);
    // A conversion puts text 222 first only when RestaurarTest reported no failure; otherwise the
    // plain restored text leads and the warning follows.
    QStringList avisos{conversion && !r.fallo ? CargarTexto(222) + QLatin1Char('\r') + restaurado : restaurado};
    if (r.fallo)
        avisos << CargarTexto(TextoResultadosSinBorrar) + QLatin1Char('\r') + Causa(*r.fallo);
    if (!l.recortadas.isEmpty())
        avisos << CargarTexto(TextoCamposRecortados).arg(Lista(l.recortadas));
    // The notes are separated by an empty line, and the icon turns to an exclamation whenever
    // RestaurarTest reported a failure.
    dialogos_.Mensaje(ventana_, avisos.join(QStringLiteral("\r\r")),
                          r.fallo ? Dialogos::Icono::Exclamacion : Dialogos::Icono::Informacion);
    return true;
}

void OrdenesCopias::MenRes()
{
    // Text 117 is given as the missing-folder text here, where the backup commands give 74.
    const QString carpeta = CarpetaCopias(dialogos_, almacen_, ventana_).ParaUsar(117);
    if (carpeta.isEmpty())
        return;
    v_.TestActual.clear();
    const QString copia =
        frmCuaTes::Elegir(dialogos_, ventana_, CargarTexto(121), QStringLiteral("*.cig"), carpeta);
    if (copia.isEmpty())
        return;
    // The Test's name comes from the backup's file name through NombreTestDeCopia.
    Restaurar(RutaEnCarpeta(carpeta, copia), NombreTestDeCopia(copia), false);
}

void OrdenesCopias::MenConv()
{
    const QString guardada = LeerRutaBackup(almacen_);
    // Same starting point as the folder dialog in CarpetaCopias: the stored folder if it passes
    // the check, else the removable media. The file picked here is not stored.
    const QString inicio = ComprobarRutaBackup(guardada) == 0 ? guardada : SoporteExtraible();
    const auto ruta = dialogos_.ElegirArchivo(ventana_, CargarTexto(210), CargarTexto(TextoFiltroCopias),
                                              inicio, Dialogos::ModoArchivo::Abrir);
    if (!ruta)
        return;
    v_.TestActual.clear();
    // The name the Test chooser would give the backup, so the Test is named as after a restore.
    Restaurar(*ruta, NombreMostrado(QFileInfo(*ruta).fileName()) + QStringLiteral(".prg"), true);
}

void OrdenesCopias::MenCarBac()
{
    // Cambiar already stores the chosen folder, so the returned path is not needed here.
    CarpetaCopias(dialogos_, almacen_, ventana_).Cambiar();
}
