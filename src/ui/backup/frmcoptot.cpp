/*
 * Builds the overwrite question for one backup file: a wrapped label naming the file, and four
 * buttons that each close the dialog through done() with their own Respuesta code, which the
 * caller reads as the dialog's result. Si is both the default button and the focused one, so Enter
 * overwrites this one file only.
 */
#include "frmcoptot.h"

#include "catalogo.h"
#include "titulovisible.h"
#include "ventanas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmCopTot::FrmCopTot(const QString &copia, QWidget *padre) : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("FrmCopTot"));
    setWindowTitle(NombreProducto());

    auto *marco = new QGroupBox;
    marco->setObjectName(QStringLiteral("Frame1"));
    LblPpal_ = new QLabel(CargarTexto(82) + QLatin1Char(' ') + copia + QLatin1Char(' ') + CargarTexto(96));
    LblPpal_->setObjectName(QStringLiteral("LblPpal"));
    LblPpal_->setWordWrap(true);
    // Long names must not stretch the dialog across the screen.
    LblPpal_->setMinimumWidth(440);
    LblPpal_->setMaximumWidth(600);
    auto *lm = new QVBoxLayout(marco);
    lm->addWidget(LblPpal_);

    auto *fila = new QHBoxLayout;
    // Each button takes its text from the catalogue and closes the dialog with its own code; the
    // button is returned so the caller can keep the one it needs.
    const auto boton = [&](const char *nombre, int texto, int respuesta) {
        auto *b = new QPushButton(CargarTexto(texto));
        b->setObjectName(QString::fromLatin1(nombre));
        fila->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, respuesta] { done(respuesta); });
        return b;
    };
    QPushButton *si = boton("CmdSob", 148, Si);
    boton("CmdSobTod", 149, SiATodo);
    boton("CmdNo", 151, No);
    boton("CmdSal", 8, Cancelar);
    si->setDefault(true);

    auto *l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addLayout(fila);
    ReservarAnchoDelTitulo(this, l);
    TamanoFijo(this);
    si->setFocus();
}

QString FrmCopTot::Texto() const
{
    return LblPpal_->text();
}
