#pragma once

#include "moodle.h"

#include <QDialog>

class Dialogos;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Import of a GIFT, Aiken or Moodle XML file: the file, where its questions go (a new Test or
// the end of an existing one) and what can be taken and what not, before anything is written.
class FrmImpMoodle : public QDialog {
    Q_OBJECT
public:
    FrmImpMoodle(Dialogos &dialogos, const QString &carpeta, QWidget *padre);

    // Reads `ruta` and shows its preview (also what Examinar does after the file dialog).
    void CargarArchivo(const QString &ruta);
    const LecturaMoodle &Lectura() const { return lectura_; }
    // After a confirmed import: the Test written ("Historia.prg") and the first new question.
    QString TestEscrito() const { return testEscrito_; }

signals:
    void PedirAyuda(int contexto);

private:
    void Examinar();
    void Clasificar();
    void MostrarVistaPrevia();
    void Importar();
    int PreguntasEnDestino() const;

    Dialogos &dialogos_;
    QString carpeta_;
    QString rutaLeida_;   // the file the preview shows
    FormatoMoodle formato_ = FormatoMoodle::Gift;
    QList<PreguntaLeida> leidas_;
    LecturaMoodle lectura_;
    QString testEscrito_;

    QLineEdit *TxtArc_ = nullptr;
    QPushButton *CmdExa_ = nullptr;
    QRadioButton *OptNue_ = nullptr;
    QLineEdit *TxtNom_ = nullptr;
    QRadioButton *OptExi_ = nullptr;
    QComboBox *CboTes_ = nullptr;
    QLabel *LblCue_ = nullptr;
    QListWidget *LstPre_ = nullptr;
    QPushButton *CmdAce_ = nullptr;
};
