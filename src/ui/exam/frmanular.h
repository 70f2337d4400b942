#pragma once

#include "ultimoexamen.h"

#include <QDialog>

class Dialogos;
class QLineEdit;
class QListWidget;

// "Anular preguntas": the teacher marks questions of the last exam; each gives its place to
// the next reserve, the exam is scored again, its result rewritten and its register row too.
// Behind the examiner password when there is one.
class FrmAnular : public QDialog {
    Q_OBJECT
public:
    // Tells the teacher when there is no last exam to annul questions of.
    static void Mostrar(Dialogos &dialogos, const QString &carpeta, QWidget *padre);

    FrmAnular(Dialogos &dialogos, const QString &carpeta, UltimoExamen ultimo, QWidget *padre);

    QListWidget *Lista() const { return lista_; }
    QLineEdit *Clave() const { return clave_; }
    // The question numbers marked.
    std::vector<int> Marcadas() const;
    void Aceptar();

private:
    Dialogos &dialogos_;
    QString carpeta_;
    UltimoExamen ultimo_;
    QListWidget *lista_;
    QLineEdit *clave_ = nullptr;
};
