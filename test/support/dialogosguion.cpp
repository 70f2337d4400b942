/*
 * Stands in for the program's dialogs. Every call appends a (kind, text) entry to `vistos` and
 * then takes its answer from the matching queue. An empty queue gives the refusing answer: No or
 * Cancel, no text, no color, no file, the last button, or a rejected window. ElegirEnSelector
 * queues a handler that Ejecutar later hands the Test chooser to.
 */
#include "dialogosguion.h"

#include <QListWidget>
#include <QPushButton>

// The message is recorded first; the `alMostrarMensaje` hook then runs, so a test can act as if
// the message were still on screen.
void DialogosGuion::Mensaje(QWidget *, const QString &texto, Icono)
{
    vistos.append({QStringLiteral("mensaje"), texto});
    if (alMostrarMensaje)
        alMostrarMensaje(texto);
}

// The default button is stored beside each question, so `defectos` and the "pregunta" entries line
// up. With no answer queued, a yes/no box answers No and any other box answers Cancel.
Dialogos::Respuesta DialogosGuion::Preguntar(QWidget *, const QString &texto, Botones botones, Icono,
                                             std::optional<Respuesta> defecto)
{
    vistos.append({QStringLiteral("pregunta"), texto});
    defectos.append(defecto);
    if (!respuestas.isEmpty())
        return respuestas.dequeue();
    return botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
}

std::optional<QString> DialogosGuion::PedirTexto(QWidget *, const QString &, const QString &prompt,
                                                 const QString &)
{
    vistos.append({QStringLiteral("texto"), prompt});
    return textos.isEmpty() ? std::nullopt : textos.dequeue();
}

std::optional<QColor> DialogosGuion::ElegirColor(QWidget *, const QColor &)
{
    vistos.append({QStringLiteral("color"), QString()});
    return colores.isEmpty() ? std::nullopt : colores.dequeue();
}

std::optional<QString> DialogosGuion::ElegirArchivo(QWidget *, const QString &titulo, const QString &,
                                                    const QString &, ModoArchivo)
{
    vistos.append({QStringLiteral("archivo"), titulo});
    return archivos.isEmpty() ? std::nullopt : archivos.dequeue();
}

int DialogosGuion::ElegirBoton(QWidget *, const QString &texto, const QStringList &lista, Icono)
{
    vistos.append({QStringLiteral("botones"), texto});
    // With nothing queued, the last index is returned; an empty button list gives -1.
    return pulsados.isEmpty() ? int(lista.size()) - 1 : pulsados.dequeue();
}

int DialogosGuion::Ejecutar(QDialog *dialogo)
{
    vistos.append({QStringLiteral("ventana"), dialogo->objectName()});
    RecordarBotonPorDefecto(dialogo);
    if (ventanas.isEmpty())
        return QDialog::Rejected;
    // The queued handler may drive the dialog's controls; whatever it returns is taken as the
    // window's result.
    return ventanas.dequeue()(dialogo);
}

void DialogosGuion::FinDelPrograma(QWidget *, const QString &texto)
{
    vistos.append({QStringLiteral("fin"), texto});
    // Records that the program asked to end, without ending the test process.
    terminado = true;
}

QStringList DialogosGuion::Mensajes() const
{
    QStringList l;
    for (const Visto &v : vistos) {
        if (v.tipo == QLatin1String("mensaje"))
            l.append(v.texto);
    }
    return l;
}

void DialogosGuion::ElegirEnSelector(const QString &mostrado)
{
    // The handler finds the list LstTes and selects the entry whose text matches exactly. It then
    // clicks CmdAceptar and returns the dialog's result. With no such list or entry, it rejects
    // without touching the dialog.
    ventanas.enqueue([mostrado](QDialog *d) {
        auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstTes"));
        const auto items = lista ? lista->findItems(mostrado, Qt::MatchExactly) : QList<QListWidgetItem *>();
        if (items.isEmpty())
            return int(QDialog::Rejected);
        lista->setCurrentItem(items.first());
        d->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
        return d->result();
    });
}
