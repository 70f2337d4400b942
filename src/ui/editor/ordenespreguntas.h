#pragma once

#include "frmmovpre.h"

#include <QObject>
#include <QString>
#include <functional>

class Dialogos;
class FuenteAleatoria;
class QWidget;
struct Variables;

// The question commands of the Test menu: moving and copying questions between Tests, and
// generating the wrong answers of a Test.
class OrdenesPreguntas : public QObject {
    Q_OBJECT
public:
    // `apariencia` gives the look of the main window's question box at the time a dialog
    // opens; `ayuda` shows a help topic.
    OrdenesPreguntas(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QWidget *ventana,
                     std::function<AparienciaVista()> apariencia, std::function<void(int)> ayuda);

    void MenMovPre();
    void MenCopPre();
    void MenGenFal();

signals:
    // A Test was changed or deleted: whatever shows Tests should look again.
    void TestsCambiados();

private:
    void MostrarTraslado(FrmMovPre::Modo modo);

    Variables &v_;
    Dialogos &dialogos_;
    FuenteAleatoria &azar_;
    QWidget *ventana_;
    std::function<AparienciaVista()> apariencia_;
    std::function<void(int)> ayuda_;
};
