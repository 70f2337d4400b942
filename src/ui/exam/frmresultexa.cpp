/*
 * Builds a fixed-size dialog that shows the result file's lines in ten grey boxes, set out in two
 * columns of five. Below them it adds the mark lines, but only when rescoring the last exam's own
 * file gives exactly those lines. Lineas reads the text back from the labels, so it always returns
 * ten strings, even when fewer lines were read.
 */
#include "frmresultexa.h"

#include "catalogo.h"
#include "examen.h"
#include "ultimoexamen.h"
#include "ventanas.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmResultExa::FrmResultExa(const QString &carpeta, QWidget *padre) : QDialog(padre, VentanaDialogo())
{
    setObjectName(QStringLiteral("FrmResultExa"));
    setWindowTitle(NombreProducto());

    auto *marco = new QFrame;
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setFrameShape(QFrame::StyledPanel);
    marco->setAutoFillBackground(true);
    QPalette claro = marco->palette();
    claro.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    marco->setPalette(claro);
    auto *rejilla = new QGridLayout(marco);
    rejilla->setHorizontalSpacing(16);
    const QStringList lineas = LeerResultado(carpeta);
    // Ten labels are always made: a short result leaves the rest empty, and any line past the
    // tenth is not shown.
    for (int i = 0; i < 10; ++i) {
        auto *l = new QLabel(i < lineas.size() ? lineas[i] : QString());
        l->setObjectName(QStringLiteral("Lbl%1").arg(i + 1));
        l->setFrameShape(QFrame::Box);
        l->setMinimumWidth(340);
        l->setMargin(4);
        l->setStyleSheet(QStringLiteral("QLabel { background-color: #808080; color: white; border: 1px solid #606060; }"));
        rejilla->addWidget(l, i % 5, i / 5);
        Lbl_[size_t(i)] = l;
    }
    // The mark and what the model adds, when the last exam's own file still matches the result.
    auto *notas = new QVBoxLayout;
    if (const std::optional<UltimoExamen> u = LeerUltimo(carpeta)) {
        const Puntuacion p = PuntuarExamen(*u);
        // QStringList equality checks count, order and text, so one extra or reordered line hides
        // every mark line.
        if (p.lineas == lineas) {
            for (const QString &t : LineasNota(*u, p)) {
                auto *nota = new QLabel(t);
                // notas_ is appended only at the end of the loop body, so the names run LblNota1,
                // LblNota2 and so on.
                nota->setObjectName(QStringLiteral("LblNota%1").arg(notas_.size() + 1));
                nota->setWordWrap(true);
                QFont f = nota->font();
                // Only the first mark line is bold, because notas_ is empty only during the first
                // pass.
                f.setBold(notas_.isEmpty());
                nota->setFont(f);
                notas->addWidget(nota);
                notas_ << t;
            }
        }
    }
    auto *cmd = new QPushButton(CargarTexto(8));
    cmd->setObjectName(QStringLiteral("CmdSal"));
    cmd->setDefault(true);
    // The dialog's only button closes it with reject, and nothing is written back.
    connect(cmd, &QPushButton::clicked, this, &QDialog::reject);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmd);
    abajo->addStretch();
    auto *l = new QVBoxLayout(this);
    TamanoFijo(this);
    l->addWidget(marco);
    l->addLayout(notas);
    l->addLayout(abajo);
}

QStringList FrmResultExa::Lineas() const
{
    QStringList l;
    for (const QLabel *lbl : Lbl_)
        l << lbl->text();
    return l;
}
