#pragma once

#include <QDialog>
#include <QString>

class Dialogos;
class QListWidget;

// The Test chooser: a modal list of the files of one kind in one folder.
class frmCuaTes : public QDialog {
    Q_OBJECT
public:
    // Shows the chooser and gives back the chosen name ("Historia.prg"), or empty when the
    // user cancelled or there was nothing to choose (the user has then been told why).
    static QString Elegir(Dialogos &dialogos, QWidget *padre, const QString &titulo,
                          const QString &patron, const QString &ruta);

    frmCuaTes(const QString &titulo, const QString &patron, const QString &ruta, QWidget *padre);

    QListWidget *Lista() const { return lista_; }
    QString Resultado() const { return resultado_; }
    // True when the folder holds at least one file to choose.
    bool HayArchivos() const;

private:
    void Aceptar();

    QListWidget *lista_;
    QString resultado_;
};
