/*
 * Implements the dialog seam with Qt's message, input, colour and file dialogs. Most calls first
 * build a VueltaDelFoco, whose destructor runs after the box has closed and gives back the pointer
 * and the keys. Message texts pass through Lineas, and AnchoParaTitulo widens each box so its
 * title fits. Ejecutar also makes the default button of the program's own windows default again
 * before running them.
 */
#include "dialogos.h"

#include "catalogo.h"
#include "errores.h"
#include "titulovisible.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

// Informacion, and any value not listed, becomes Information.
QMessageBox::Icon IconoQt(Dialogos::Icono i)
{
    switch (i) {
    case Dialogos::Icono::Pregunta:
        return QMessageBox::Question;
    case Dialogos::Icono::Exclamacion:
        return QMessageBox::Warning;
    case Dialogos::Icono::Critico:
        return QMessageBox::Critical;
    case Dialogos::Icono::Informacion:
        break;
    }
    return QMessageBox::Information;
}

// Messages join their lines with CR, as the catalogue texts expect; the box wants LF.
QString Lineas(QString t)
{
    // CRLF is replaced first, so "a\r\nb" gives one line break, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void AnchoParaTitulo(QDialog *d)
{
    // The input box builds its layout the first time it is measured.
    if (!d->layout())
        d->sizeHint();
    ReservarAnchoDelTitulo(d, d->layout());
}

// While a box is open it waits for the user: a command's hourglass gives way to the plain
// pointer. When it closes, Qt gives the keys back to the window beneath only if the window
// manager activates it; some leave no window active, and the user's keys then go nowhere. The
// window that was active before the box, and its focused control, get them back explicitly.
class VueltaDelFoco {
public:
    VueltaDelFoco() : ventana_(QApplication::activeWindow()), foco_(QApplication::focusWidget())
    {
        // Only when a command has set an override cursor: the arrow is pushed on top of it and
        // popped in the destructor, so the earlier cursor comes back when the box closes.
        if (QGuiApplication::overrideCursor()) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
            flecha_ = true;
        }
    }
    VueltaDelFoco(const VueltaDelFoco &) = delete;
    VueltaDelFoco &operator=(const VueltaDelFoco &) = delete;
    ~VueltaDelFoco()
    {
        if (flecha_)
            QGuiApplication::restoreOverrideCursor();
        // A window closed or destroyed while the box was open (the QPointer is then null) gets
        // nothing back.
        if (!ventana_ || !ventana_->isVisible())
            return;
        // Another modal window still open over it keeps the keys: that one comes back instead.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != ventana_ && modal->isVisible()) {
            modal->activateWindow();
            return;
        }
        ventana_->activateWindow();
        // The focus goes back only to a control still inside that window, visible and enabled.
        if (foco_ && foco_->window() == ventana_ && foco_->isVisible() && foco_->isEnabled())
            foco_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> ventana_;
    QPointer<QWidget> foco_;
    bool flecha_ = false;
};

}  // namespace

void DialogosQt::Mensaje(QWidget *padre, const QString &texto, Icono icono)
{
    VueltaDelFoco vuelta;
    QMessageBox box(IconoQt(icono), NombreProducto(), Lineas(texto), QMessageBox::Ok, padre);
    AnchoParaTitulo(&box);
    box.exec();
}

Dialogos::Respuesta DialogosQt::Preguntar(QWidget *padre, const QString &texto, Botones botones,
                                          Icono icono, std::optional<Respuesta> defectoPedido)
{
    // Starting defaults: OK for Aceptar and AceptarCancelar, Yes for SiNo and SiNoCancelar; a
    // requested default replaces it below.
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    QMessageBox::StandardButton defecto = QMessageBox::Ok;
    switch (botones) {
    case Botones::Aceptar:
        break;
    case Botones::AceptarCancelar:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Botones::SiNo:
        b = QMessageBox::Yes | QMessageBox::No;
        defecto = QMessageBox::Yes;
        break;
    case Botones::SiNoCancelar:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        defecto = QMessageBox::Yes;
        break;
    }
    if (defectoPedido) {
        switch (*defectoPedido) {
        case Respuesta::Aceptar:
            defecto = QMessageBox::Ok;
            break;
        case Respuesta::Cancelar:
            defecto = QMessageBox::Cancel;
            break;
        case Respuesta::Si:
            defecto = QMessageBox::Yes;
            break;
        case Respuesta::No:
            defecto = QMessageBox::No;
            break;
        }
    }
    VueltaDelFoco vuelta;
    QMessageBox box(IconoQt(icono), NombreProducto(), Lineas(texto), b, padre);
    box.setDefaultButton(defecto);
    AnchoParaTitulo(&box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Respuesta::Aceptar;
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    default:
        // Closing the box is never a yes.
        return botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
    }
}

std::optional<QString> DialogosQt::PedirTexto(QWidget *padre, const QString &titulo,
                                              const QString &prompt, const QString &inicial)
{
    VueltaDelFoco vuelta;
    // Built as an object rather than through a static call, so the title width can be reserved
    // before it opens.
    QInputDialog dlg(padre);
    dlg.setWindowTitle(titulo);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setLabelText(prompt);
    dlg.setTextValue(inicial);
    AnchoParaTitulo(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QColor> DialogosQt::ElegirColor(QWidget *padre, const QColor &inicial)
{
    VueltaDelFoco vuelta;
    // The colour dialog returns an invalid colour when cancelled, which becomes nullopt.
    const QColor c = QColorDialog::getColor(inicial, padre, NombreProducto());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QString> DialogosQt::ElegirArchivo(QWidget *padre, const QString &titulo, const QString &filtros,
                                                 const QString &carpeta, ModoArchivo modo)
{
    VueltaDelFoco vuelta;
    QString r;
    switch (modo) {
    case ModoArchivo::Abrir:
        r = QFileDialog::getOpenFileName(padre, titulo, carpeta, filtros);
        break;
    case ModoArchivo::Guardar:
        r = QFileDialog::getSaveFileName(padre, titulo, carpeta, filtros);
        break;
    case ModoArchivo::Carpeta:
        r = QFileDialog::getExistingDirectory(padre, titulo, carpeta);
        break;
    }
    // The static file dialogs return an empty string when cancelled, which becomes nullopt.
    if (r.isEmpty())
        return std::nullopt;
    return r;
}

int DialogosQt::ElegirBoton(QWidget *padre, const QString &texto, const QStringList &botones, Icono icono)
{
    VueltaDelFoco vuelta;
    QMessageBox box(IconoQt(icono), NombreProducto(), Lineas(texto), QMessageBox::NoButton, padre);
    QList<QAbstractButton *> lista;
    // Every button but the last takes AcceptRole; the last takes RejectRole. Example: {"Sí", "No",
    // "Cancelar"} gives Accept, Accept, Reject, with "Sí" the default and "Cancelar" the escape
    // button.
    for (qsizetype i = 0; i < botones.size(); ++i) {
        const bool ultimo = i == botones.size() - 1;
        lista.append(box.addButton(botones.at(i), ultimo ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (!lista.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton *>(lista.first()));
        box.setEscapeButton(lista.last());
    }
    AnchoParaTitulo(&box);
    box.exec();
    // The position in `botones` of the clicked button; -1 when clickedButton is none of the added
    // ones, as with an empty list.
    return int(lista.indexOf(box.clickedButton()));
}

int DialogosQt::Ejecutar(QDialog *dialogo)
{
    VueltaDelFoco vuelta;
    RecordarBotonPorDefecto(dialogo);
    return dialogo->exec();
}

void RecordarBotonPorDefecto(QDialog *dialogo)
{
    // Only the first default button whose window is the dialog itself; a default button of a
    // nested window is passed over. Switching it off and on makes the dialog record it.
    for (QPushButton *b : dialogo->findChildren<QPushButton *>()) {
        if (b->isDefault() && b->window() == dialogo) {
            b->setDefault(false);
            b->setDefault(true);
            return;
        }
    }
}

void DialogosQt::FinDelPrograma(QWidget *padre, const QString &texto)
{
    // No focus guard here: after this box the event loops are left, so no window is given the keys
    // back.
    QMessageBox box(QMessageBox::Information, NombreProducto(), Lineas(texto), QMessageBox::Ok, padre);
    AnchoParaTitulo(&box);
    box.exec();
    // Leaves every event loop, the nested ones of open dialogs included.
    QCoreApplication::exit(1);
}

void AvisarAjustesNoGuardados(Dialogos &dialogos, QWidget *padre, int error)
{
    // Nothing is said for 0; otherwise a critical message with the catalogue's warning, a CR, then
    // the text DescripcionError gives for the code.
    if (error != 0)
        dialogos.Mensaje(padre, CargarTexto(TextoAjustesNoGuardados) + QLatin1Char('\r') + DescripcionError(error),
                         Dialogos::Icono::Critico);
}
