#include "dialogos.h"

#include "catalogo.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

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
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

}  // namespace

void DialogosQt::Mensaje(QWidget *padre, const QString &texto, Icono icono)
{
    QMessageBox box(IconoQt(icono), NombreProducto(), Lineas(texto), QMessageBox::Ok, padre);
    box.exec();
}

Dialogos::Respuesta DialogosQt::Preguntar(QWidget *padre, const QString &texto, Botones botones,
                                          Icono icono)
{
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
    QMessageBox box(IconoQt(icono), NombreProducto(), Lineas(texto), b, padre);
    box.setDefaultButton(defecto);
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
    bool ok = false;
    const QString t = QInputDialog::getText(padre, titulo, prompt, QLineEdit::Normal, inicial, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}

std::optional<QColor> DialogosQt::ElegirColor(QWidget *padre, const QColor &inicial)
{
    const QColor c = QColorDialog::getColor(inicial, padre, NombreProducto());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

int DialogosQt::Ejecutar(QDialog *dialogo)
{
    return dialogo->exec();
}

void DialogosQt::FinDelPrograma(QWidget *padre, const QString &texto)
{
    QMessageBox box(QMessageBox::Information, NombreProducto(), Lineas(texto), QMessageBox::Ok, padre);
    box.exec();
    // Leaves every event loop, the nested ones of open dialogs included.
    QCoreApplication::exit(1);
}
