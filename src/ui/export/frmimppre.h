#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <functional>

class Dialogos;
class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// Choosing questions of a Test, in order, to export them to a document or to print them.
class FrmImpPre : public QDialog {
    Q_OBJECT
public:
    FrmImpPre(Dialogos &dialogos, const QString &carpeta, const QString &test, bool exportar, const QFont &letra,
              const QColor &colorTexto, const QColor &fondo, QWidget *padre);

    // The chosen question numbers in the order they were added.
    QList<int> Elegidas() const;
    // Printed with their own numbers in the Test (ticked) or as 1, 2, 3...
    bool NumeracionReal() const;
    int NumPreguntas() const { return numPreguntas_; }

    // What the Exportar and Imprimir buttons do; the dialog stays open while it runs.
    void AlExportar(std::function<void()> orden) { alExportar_ = std::move(orden); }
    void AlImprimir(std::function<void()> orden) { alImprimir_ = std::move(orden); }

    // For tests: the two lists, the add and remove buttons.
    QListWidget *Lista() const { return LstNPre_; }
    QListWidget *Seleccion() const { return LstNPreSel_; }
    void Anadir();
    void Quitar();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void MostrarPregunta();

    Dialogos &dialogos_;
    QString carpeta_, test_;
    int numPreguntas_ = 0;
    int mostrada_ = 0;
    QPlainTextEdit *TxtPre_;
    QListWidget *LstNPre_;
    QListWidget *LstNPreSel_;
    QCheckBox *ChkNum_;
    QTimer *Timer1_;
    std::function<void()> alExportar_, alImprimir_;
};
