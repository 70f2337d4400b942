#pragma once

#include "configuracion.h"
#include "examen.h"
#include "registroexamenes.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class Dialogos;
class FuenteAleatoria;
class QSettings;
struct Variables;

// The exam menu: taking the exam, setting it up, the last result, and the switch between
// teacher and student mode behind the examiner's password.
class OrdenesExamen {
public:
    struct Enlaces {
        std::function<void(int)> ayuda;
        // The letter and colours of the question area, which the exam window takes.
        std::function<Apariencia()> apariencia;
        // Whatever a student must not keep open is put away first; false keeps the mode.
        std::function<bool()> antesDeModoAlumno;
        // The mode changed: the menus and the panel follow.
        std::function<void()> alCambiarModo;
    };

    OrdenesExamen(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen, QWidget *ventana,
                  Enlaces enlaces);

    void Menexa();
    void MenOpcExa();
    void MenHisExa();
    // The register of every exam, for the teacher only.
    void MenRegExa();
    // Annulling questions of the last exam, for the teacher only.
    void MenAnuPre();
    void MenUsuSup();
    void CambiarModo();
    // At start-up: student mode again if the program was left in it and a password exists.
    void RecuperarModo();
    // Tests hand in a clock they can move.
    void PonerReloj(const RelojMonotono *reloj) { reloj_ = reloj ? reloj : &relojSistema_; }

private:
    Variables &v_;
    Dialogos &dialogos_;
    FuenteAleatoria &azar_;
    QSettings &almacen_;
    QPointer<QWidget> ventana_;
    Enlaces enlaces_;
    RelojSistema relojSistema_;
    // Kept for the session: after its first check, an exam's row costs one write and one sync.
    RegistroExamenes registro_;
    const RelojMonotono *reloj_ = &relojSistema_;
};
