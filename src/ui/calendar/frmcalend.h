#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <array>

class Dialogos;
class Diario;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class BarraFecha;
class CeldaDia;
class TextoLimitado;

// The month calendar with a note for each day, kept in "Calenda.cal" of the data folder.
class FrmCalend : public QDialog {
    Q_OBJECT
public:
    // `hoy` is the day shown and selected at first.
    FrmCalend(Dialogos &dialogos, const QString &carpeta, const QDate &hoy, QWidget *padre);
    ~FrmCalend() override;

    QDate FechaMostrada() const { return QDate(ano_, mes_, dia_); }
    bool NotaModificada() const { return notaModificada_; }

signals:
    void PedirAyuda(int contexto);

public slots:
    // Cancelar, Esc and the close box alike: a changed note is offered for saving first.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void CrearControles();
    QGroupBox *MarcoBarra(const QString &nombre, int texto, BarraFecha *barra, QLineEdit *caja);
    // Shows the month with `dia` selected; the diary is read once for the note and the marks.
    void DibujarMes(int ano, int mes, int dia);
    void ColocarSeleccion(int dia);
    void PonerMarcas(quint32 dias);
    // The note of the selected day from `diario`; without one (unreadable file) the box
    // stays as it is.
    void CargarNota(const Diario *diario);
    // Before another day is shown. False when a changed note could not be saved: the user
    // stays on the day, the note still in the box.
    bool ComprobarCambios();
    bool GuardarNota();
    void CambioDeBarras();
    void ClicEnCelda(int celda);
    void PonerTextoNota(const QString &texto);

    Dialogos &dialogos_;
    QString carpeta_;
    int ano_ = 2000;
    int mes_ = 1;
    int dia_ = 1;
    quint32 marcas_ = 0;
    bool notaModificada_ = false;
    // The box is being filled by the program, not typed into.
    bool cargando_ = false;
    // A question is open: the scroll bars must not start another one.
    bool ocupado_ = false;

    BarraFecha *VscMes_ = nullptr;
    BarraFecha *VscAno_ = nullptr;
    QLineEdit *TxtMes_ = nullptr;
    QLineEdit *TxtAnno_ = nullptr;
    QWidget *Picture1_ = nullptr;
    std::array<QLabel *, 7> Label1_{};
    std::array<CeldaDia *, 42> Label2_{};
    QPushButton *CmdDia_ = nullptr;
    QGroupBox *Frame2_ = nullptr;
    TextoLimitado *TxtNotDia_ = nullptr;
    QPushButton *CmdGua_ = nullptr;
    QPushButton *CmdSal_ = nullptr;
    QPushButton *CmdAyu_ = nullptr;
};
