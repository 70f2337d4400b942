// The outline window's file commands: new, open, save, delete, export, open exported, print.
#include "frmmain.h"

#include "arbolesquema.h"
#include "archivoesquema.h"
#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "exportar.h"
#include "impresionesquema.h"
#include "relojdearena.h"
#include "rutas.h"
#include "variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// The filter for outline files, with the extension .Esq.
QString FiltroEsquemas()
{
    return QStringLiteral("Vovurizi (*.Esq)");
}

// The filter for exported files, with the extension .Doc.
QString FiltroExportados()
{
    return QStringLiteral("Vovurizi exportados (*.Doc)");
}

} // namespace

// Builds the message as the given text, a line break, the error's description, then ": " and the
// path with the platform's separators.
void frmMain::AvisarFallo(int texto, int error, const QString &ruta)
{
    dialogos_.Mensaje(this, CargarTexto(texto) + QLatin1Char('\r') + DescripcionError(error) +
                                QStringLiteral(": ") + QDir::toNativeSeparators(ruta));
}

// An outline without changes is given up without asking.
bool frmMain::PreguntarGuardar()
{
    if (!modificado_)
        return true;
    // Enter keeps the outline open: nothing is saved or lost by a key pressed in passing.
    switch (dialogos_.Preguntar(this, CargarTexto(419), Dialogos::Botones::SiNoCancelar, Dialogos::Icono::Pregunta,
                                Dialogos::Respuesta::Cancelar)) {
    case Dialogos::Respuesta::Si:
        // An outline that could not be saved is not given up.
        return mnuFileSave();
    // No gives the outline up and drops its changes.
    case Dialogos::Respuesta::No:
        return true;
    // Cancel, or a dialog closed any other way, keeps the outline.
    default:
        return false;
    }
}

// The edit is ended and the user asked before anything is cleared; after a cancel the outline
// stays as it was.
void frmMain::mnuFileNew()
{
    arbol_->TerminarEdicion();
    if (!PreguntarGuardar())
        return;
    PonerEsquema(Esquema::Inicial());
    arbol_->scrollTo(Elemento(QStringLiteral("C1")));
    ruta_.clear();
    modificado_ = false;
    LimpiarBusqueda();
    MostrarArchivo();
}

void frmMain::mnuFileOpen()
{
    arbol_->TerminarEdicion();
    if (!PreguntarGuardar())
        return;
    // The dialog starts in the data folder; a cancel gives nothing or an empty path, and then
    // nothing is read.
    const auto ruta = dialogos_.ElegirArchivo(this, QStringLiteral("Abrir Esquema"), FiltroEsquemas(),
                                              v_.CarpetaDatos, Dialogos::ModoArchivo::Abrir);
    if (ruta && !ruta->isEmpty())
        AbrirArchivo(*ruta);
    // The search is ended even when no file was chosen.
    LimpiarBusqueda();
    activateWindow();
    arbol_->setFocus();
}

bool frmMain::AbrirArchivo(const QString &ruta)
{
    // Declared outside the block so that RelojDeArena is gone before any message below is shown.
    LecturaEsquema l;
    {
        RelojDeArena reloj;
        l = LeerArchivoEsquema(ruta);
        // Only a whole outline takes the place of the one shown.
        if (l.esquema) {
            PonerEsquema(std::move(*l.esquema));
            // Saved later under the spelling it has on disk, never beside it under another.
            ruta_ = QFileInfo(l.ruta).absoluteFilePath();
            modificado_ = false;
            MostrarArchivo();
        }
    }
    if (l.fallo == FalloEsquema::Ninguno)
        return true;
    QString texto = CargarTexto(420);
    // Only NoSeLee adds the error and the path; every other fault shows text 420 alone.
    if (l.fallo == FalloEsquema::NoSeLee)
        texto += QLatin1Char('\r') + DescripcionError(l.error) + QStringLiteral(": ") +
                 QDir::toNativeSeparators(ruta);
    dialogos_.Mensaje(this, texto);
    return false;
}

bool frmMain::mnuFileSave()
{
    arbol_->TerminarEdicion();
    // An outline that never had a file goes through Save As.
    if (ruta_.isEmpty())
        return mnuFileSaveAs();
    return GuardarEn(ruta_);
}

bool frmMain::mnuFileSaveAs()
{
    arbol_->TerminarEdicion();
    // The dialog starts at the current file, or in the data folder for an untitled outline.
    const auto ruta = RutaNueva(QStringLiteral("Guardar Esquema"), FiltroEsquemas(), QStringLiteral(".Esq"),
                                ruta_.isEmpty() ? v_.CarpetaDatos : ruta_);
    return ruta && GuardarEn(*ruta);
}

bool frmMain::GuardarEn(const QString &ruta)
{
    int e = 0;
    {
        RelojDeArena reloj;
        e = GuardarEsquema(ruta, esquema_);
    }
    if (e != 0) {
        AvisarFallo(TextoEsquemaNoGuardado, e, ruta);
        return false;
    }
    // The name and the cleared flag change only after a successful write.
    ruta_ = QFileInfo(ruta).absoluteFilePath();
    modificado_ = false;
    MostrarArchivo();
    return true;
}

std::optional<QString> frmMain::RutaNueva(const QString &titulo, const QString &filtro,
                                          const QString &extension, const QString &inicial)
{
    const auto elegida =
        dialogos_.ElegirArchivo(this, titulo, filtro, inicial, Dialogos::ModoArchivo::Guardar);
    if (!elegida || elegida->isEmpty())
        return std::nullopt;
    const QFileInfo i(*elegida);
    QString nombre = i.fileName();
    // With no extension one is added: "notas" becomes "notas.Esq", and "notas." has an empty
    // suffix and a final dot, so only "Esq" is added, giving "notas.Esq" as well.
    if (i.suffix().isEmpty())
        nombre += nombre.endsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    // To the user a name in other capitals is the same file: it is replaced, never doubled.
    const QString carpeta = i.absolutePath();
    // When ResolverNombre gives a name, that spelling is used for the path; otherwise the typed
    // name is.
    const QString existente = ResolverNombre(carpeta, nombre);
    const QString ruta = QDir(carpeta).filePath(existente.isEmpty() ? nombre : existente);
    // The dialog asked only about the name exactly as it was typed.
    if (!existente.isEmpty() && ruta != i.absoluteFilePath()) {
        // E.g. typing "Notas" when "notas.Esq" is in the folder: the path differs from the one
        // typed, so the user is asked, and No cancels.
        if (dialogos_.Preguntar(this, CargarTexto(TextoReemplazarArchivo).arg(QDir::toNativeSeparators(ruta)),
                                Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
            return std::nullopt;
    }
    return ruta;
}

void frmMain::mnuEliEsq()
{
    arbol_->TerminarEdicion();
    // An untitled outline is named with text 417 in the question.
    const QString nombre = ruta_.isEmpty() ? CargarTexto(417) : QDir::toNativeSeparators(ruta_);
    if (dialogos_.Preguntar(this, CargarTexto(484) + nombre + QLatin1Char('?'), Dialogos::Botones::SiNo) !=
        Dialogos::Respuesta::Si)
        return;
    // An untitled outline has no file: nothing is deleted, whatever the folder holds.
    if (!ruta_.isEmpty() && QFileInfo::exists(ruta_)) {
        QFile f(ruta_);
        // Cleared so the error read after a failure is not a leftover from an earlier call.
        errno = 0;
        if (!f.remove()) {
            AvisarFallo(TextoEsquemaNoBorrado, NumeroErrorDesdeArchivo(f, errno), ruta_);
            return;
        }
    }
    // Cleared so that mnuFileNew does not offer to save the outline just deleted.
    modificado_ = false;
    mnuFileNew();
}

void frmMain::mnuExpEsq()
{
    arbol_->TerminarEdicion();
    if (esquema_.Vacio())
        return;
    // Proposes the file's base name with .Doc in the data folder, e.g. "Plan.v2.Esq" gives
    // "Plan.v2.Doc"; an untitled outline proposes only the folder.
    const QString propuesto =
        ruta_.isEmpty()
            ? v_.CarpetaDatos
            : QDir(v_.CarpetaDatos).filePath(QFileInfo(ruta_).completeBaseName() + QStringLiteral(".Doc"));
    const auto ruta =
        RutaNueva(QStringLiteral("Exportar esquema"), FiltroExportados(), QStringLiteral(".Doc"), propuesto);
    if (!ruta)
        return;
    int e = 0;
    {
        RelojDeArena reloj;
        e = ExportarEsquema(*ruta, esquema_);
    }
    if (e != 0) {
        AvisarFallo(TextoEsquemaNoExportado, e, *ruta);
        return;
    }
    // Success is reported with the exported file's path.
    dialogos_.Mensaje(this, CargarTexto(TextoDocumentoExportado) + QLatin1Char('\r') +
                                QDir::toNativeSeparators(*ruta));
}

void frmMain::mnuAbrEsqExp()
{
    arbol_->TerminarEdicion();
    const auto ruta =
        dialogos_.ElegirArchivo(this, QStringLiteral("Abrir Esquema exportado"), FiltroExportados(),
                                v_.CarpetaDatos, Dialogos::ModoArchivo::Abrir);
    // The chosen file is handed to exportar_ to be opened; nothing is read into the outline.
    if (ruta && !ruta->isEmpty())
        exportar_->AbrirEnProcesador(*ruta);
}

void frmMain::mnuImpEsq()
{
    arbol_->TerminarEdicion();
    if (esquema_.Vacio())
        return;
    // Message 505 is shown before printing starts.
    dialogos_.Mensaje(this, CargarTexto(505));
    const QString titulo = ruta_.isEmpty() ? CargarTexto(417) : QFileInfo(ruta_).fileName();
    impresion_->Imprimir(LineasSangradas(esquema_), titulo, int(v_.AjusteImpresion.size()));
}
