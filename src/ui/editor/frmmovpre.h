#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class Dialogos;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
struct Apariencia;
struct Variables;

// The look of the preview: the letters of the main window's question box on the answers'
// background colour.
struct AparienciaVista {
    QFont letra;
    QColor texto = Qt::black;
    QColor fondo = Qt::white;

    static AparienciaVista Desde(const Apariencia &a, int colorFondo);
};

// Moves or copies questions between Tests: the user leafs through the source Test in a
// preview and sends the question shown to the end of the destination Test.
class FrmMovPre : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Mover, Copiar };

    FrmMovPre(Variables &v, Dialogos &dialogos, Modo modo, const AparienciaVista &apariencia, QWidget *padre);

    // False when the data folder holds no Test: the dialog is then not to be shown.
    bool HayTests() const;
    Modo ModoActual() const { return modo_; }
    // The question the preview shows, from 1.
    int NumeroMostrado() const;

    // What the timer does every 100 ms: the scroll range and the preview follow the source
    // Test. A source that has gone away is skipped without a word.
    void Refrescar();
    void CmdMov();
    void CmdCop();

    QPlainTextEdit *TxtP() const { return TxtP_; }
    QListWidget *FleOri() const { return FleOri_; }
    QListWidget *FleDes() const { return FleDes_; }
    QLineEdit *Text1() const { return Text1_; }
    QScrollBar *VScroll1() const { return VScroll1_; }
    QLabel *LblAviso() const { return LblAviso_; }
    QTimer *Timer1() const { return Timer1_; }

signals:
    void PedirAyuda(int contexto);
    // A Test changed on disk, or went away.
    void TestsCambiados();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void Listar();
    void OrigenElegido();
    void ValorCambiado(int valor);
    void Trasladar(bool mover);
    QString Elegido(const QListWidget *lista) const;

    Variables &v_;
    Dialogos &dialogos_;
    Modo modo_;
    QPlainTextEdit *TxtP_;
    QListWidget *FleOri_;
    QListWidget *FleDes_;
    QLabel *Label1_;
    QLineEdit *Text1_;
    QScrollBar *VScroll1_;
    QPushButton *CmdMov_;
    QPushButton *CmdCop_;
    QPushButton *cmdSal_;
    QPushButton *CmdAyu_;
    QLabel *LblAviso_;
    QTimer *Timer1_;
    bool refrescando_ = false;
};
