/*
 * Runs a spell check over the five boxes of a question and its explanation, with the user
 * answering each doubtful word. The texts are copied into a RevisionOrtografica, which hands out
 * one doubtful word at a time. Each word is selected in its box and shown in FrmAgrPal, and the
 * answer is fed back to the revision as ignore, add or replace. An hourglass stays up for the
 * whole check while PunteroNormal puts an arrow back over each dialog and message. The carets of
 * all boxes are saved before the loop and put back after it.
 */
#include "verificacion.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"
#include "frmagrpal.h"
#include "ortografia.h"
#include "relojdearena.h"
#include "textolimitado.h"

#include <QGuiApplication>
#include <QTextCursor>

namespace {

// The normal pointer while the user is asked something in the middle of the check.
struct PunteroNormal {
    // Override cursors stack, so this arrow covers the hourglass of RelojDeArena and the
    // destructor uncovers it again.
    PunteroNormal() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~PunteroNormal() { QGuiApplication::restoreOverrideCursor(); }
    PunteroNormal(const PunteroNormal &) = delete;
    PunteroNormal &operator=(const PunteroNormal &) = delete;
};

// Every message shown during the check goes through here, so it appears with the normal pointer
// and not the hourglass.
void Avisar(Dialogos &d, QWidget *padre, const QString &texto,
            Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    PunteroNormal normal;
    d.Mensaje(padre, texto, icono);
}

// inicio and longitud are positions in the box's plain text; for example inicio 4 and longitud 5
// select characters 4 to 8 with the anchor at 4.
QTextCursor Seleccion(TextoLimitado *caja, const PalabraDudosa &p)
{
    QTextCursor c(caja->document());
    c.setPosition(int(p.inicio));
    c.setPosition(int(p.inicio + p.longitud), QTextCursor::KeepAnchor);
    return c;
}

} // namespace

void VerificarOrtografia(Dialogos &d, QWidget *padre, Diccionario &dic,
                         const std::array<TextoLimitado *, 5> &cajas, int cajaConFoco, QString &explicacion,
                         const std::function<void(int)> &ayuda)
{
    // Checked first because cajas[cajaConFoco] is used at the end to give the focus back.
    if (cajaConFoco < 0 || cajaConFoco >= int(cajas.size())) {
        d.Mensaje(padre, CargarTexto(100));
        return;
    }
    RelojDeArena reloj;
    if (!dic.Disponible()) {
        Avisar(d, padre, CargarTexto(TextoSinDiccionario), Dialogos::Icono::Exclamacion);
        return;
    }

    // Copies of the carets move with the edits made elsewhere in their documents.
    std::array<QTextCursor, 5> carets;
    // textos has a slot past the five boxes: slot 5 holds the explanation, which has no box.
    std::array<QString, RevisionOrtografica::NumCampos> textos;
    for (size_t i = 0; i < cajas.size(); ++i) {
        carets[i] = cajas[i]->textCursor();
        textos[i] = cajas[i]->toPlainText();
    }
    textos[5] = explicacion;
    RevisionOrtografica revision(dic, textos, cajaConFoco);

    bool salir = false;
    while (!salir) {
        // No further word ends the loop with salir still false, which is what shows text 66 at the
        // end.
        const auto p = revision.Siguiente();
        if (!p)
            break;
        // campo 5 is the explanation, so there is no box to select the word in.
        TextoLimitado *caja = p->campo < 5 ? cajas[size_t(p->campo)] : nullptr;
        if (caja) {
            caja->setFocus();
            caja->setTextCursor(Seleccion(caja, *p));
            caja->ensureCursorVisible();
        }
        // A fresh dialog for each word, with the suggestion from SugerenciaRapida bounded by
        // FrmAgrPal::MaxSustitucion.
        FrmAgrPal dlg(d, p->palabra, SugerenciaRapida(dic, p->palabra, FrmAgrPal::MaxSustitucion), padre);
        if (ayuda)
            QObject::connect(&dlg, &FrmAgrPal::PedirAyuda, &dlg, ayuda);
        int respuesta;
        {
            PunteroNormal normal;
            respuesta = d.Ejecutar(&dlg);
        }
        switch (respuesta) {
        case FrmAgrPal::Ignorar:
            revision.Ignorar();
            break;
        case FrmAgrPal::Agregar:
            // A nonzero code from Agregar is shown with its description; the check goes on in both
            // cases.
            if (const int e = revision.Agregar())
                Avisar(d, padre,
                       CargarTexto(TextoDiccionarioPersonal) + QLatin1Char('\r') + DescripcionError(e),
                       Dialogos::Icono::Exclamacion);
            break;
        case FrmAgrPal::Sustituir: {
            const QString nuevo = dlg.Sustitucion();
            // When Sustituir refuses, neither the box nor the explanation is touched and only the
            // warning is shown.
            if (!revision.Sustituir(nuevo)) {
                Avisar(d, padre, CargarTexto(TextoReemplazoLargo), Dialogos::Icono::Exclamacion);
                break;
            }
            if (caja) {
                // Through the document, not the box's own typing path: one undo step, and
                // the carets saved above follow the change.
                Seleccion(caja, *p).insertText(nuevo);
            } else {
                // The explanation has no box, so its new text is taken back from the revision.
                explicacion = revision.Texto(5);
            }
            break;
        }
        case FrmAgrPal::Salir:
            salir = true;
            break;
        default:
            // Closed: the word stays as it is and the check goes on.
            break;
        }
    }

    // Put back after the loop, so the carets end where the user left them, moved only by the
    // replacements.
    for (size_t i = 0; i < cajas.size(); ++i)
        cajas[i]->setTextCursor(carets[i]);
    cajas[size_t(cajaConFoco)]->setFocus();
    if (!salir)
        Avisar(d, padre, CargarTexto(66));
}
