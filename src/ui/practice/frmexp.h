#pragma once

#include <QDialog>
#include <QFont>
#include <QColor>

class Dialogos;
class TextoLimitado;
class QPushButton;

// The explanation of the question on screen: read-only in a run, editable while editing.
class FrmExp : public QDialog {
    Q_OBJECT
public:
    FrmExp(Dialogos &dialogos, const QString &carpetaDatos, const QString &texto, bool soloLectura,
           const QFont &letra, const QColor &colorTexto, QWidget *padre);

    // The box's text once the window has closed; becomes the shared explanation.
    QString Texto() const;
    TextoLimitado *Caja() const { return txtExp_; }

    static constexpr int MaxCaracteres = 597;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    bool TieneComillas() const;
    void InsertarMacro(int n);

    Dialogos &dialogos_;
    QString carpeta_;
    TextoLimitado *txtExp_;
    QPushButton *cmdSalir_;
    bool cerrando_ = false;
};
