#pragma once

#include "configuracion.h"
#include "examen.h"
#include "modeloexamen.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class Dialogos;
class FuenteAleatoria;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class RegistroExamenes;
class TextoLimitado;
struct Variables;

// One timed exam, full screen: the drawn questions against a countdown, then the correction
// and, in teacher mode, a review with the right letters.
class FrmExa : public QDialog {
    Q_OBJECT
public:
    // Prepares the exam (telling the user why when it cannot start) and runs it modally.
    // `registro`: the session's register of exams, which appends without reading it again.
    static void Ejecutar(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, const RelojMonotono &reloj,
                         const Apariencia &letra, QWidget *padre, const std::function<void(int)> &ayuda = {},
                         RegistroExamenes *registro = nullptr);

    FrmExa(Variables &v, Dialogos &dialogos, const RelojMonotono &reloj, const Preparacion &p,
           const Apariencia &letra, QWidget *padre);
    ~FrmExa() override;

    int PregExamenActual() const { return actual_; }
    bool Corrigiendo() const { return corrigiendo_; }
    const ConfigExamen &Config() const { return config_; }
    const CuentaAtras &Reloj() const { return *cuenta_; }
    QCheckBox *Opcion(int i) const { return Opt1_[size_t(i)]; }
    QString Pregunta() const;
    QString Respuesta(int i) const;
    QString LetraCorrectaMostrada() const;

    void CmdAde();
    void CmdAtr();
    void TerminarExamen();
    void Tick();          // one clock tick (the timer's; tests may call it)
    void MenExp();
    void MenEst();

signals:
    void PedirAyuda(int contexto);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void reject() override;

private:
    bool Tecla(QKeyEvent *e);
    int SinContestar() const;
    bool ConfirmarFin();
    void MostrarPregExamen();
    bool GuardarRespuesta();
    void CorregirExamen();
    void DimensionesControles();
    void Fatal(int error, const QString &archivo);

    // The exam's questions and its reserves after them.
    int Total() const { return config_.NumPreguntas + reservas_; }

    Variables &v_;
    Dialogos &dialogos_;
    ConfigExamen config_;
    int reservas_ = 0;
    ModeloExamen modelo_;
    QString alumno_;
    RegistroExamenes *registroExamenes_ = nullptr;
    bool anotado_ = false;        // scored, noted in the register and the result written
    std::unique_ptr<CuentaAtras> cuenta_;
    int actual_ = 1;
    bool corrigiendo_ = false;
    bool terminado_ = false;      // the end has run once: a late tick or close does nothing more
    RegPregExamen registro_;

    QWidget *area_;
    QFrame *Line1_;
    QGroupBox *FrmeP_, *FrmeR_, *frmeOpc_, *FrmeBot_, *FrmeNP_, *FrmeTie_;
    TextoLimitado *TxtP_;
    std::array<TextoLimitado *, 4> TxtR_{};
    std::array<QLabel *, 5> etiquetas_{};
    std::array<QCheckBox *, 4> Opt1_{};
    QPushButton *CmdAtr_, *CmdAde_, *cmdSal_;
    QLabel *LblNP_, *LblTieMin_, *LblTieSeg_;
    QAction *menexp_, *MenEst_;
    QTimer *Timer1_;
};
