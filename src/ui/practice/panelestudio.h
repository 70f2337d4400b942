#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;
struct Variables;

// One Test as the study panel shows it.
struct FilaPanel {
    QString test;           // "Historia.prg", as the chooser names it
    QString mostrado;       // "Historia"
    int preguntas = 0;
    bool conResultado = false;
    QString fecha, hora;    // of the last recorded run
    int contestadas = 0, aciertos = 0, fallos = 0;
    int pctAciertos = 0;
    int debiles = 0;
};

// When a file was last written, and its size: a question history whose mark is unchanged
// has not been written since it was last read.
struct MarcaArchivoPanel {
    qint64 segundos = 0;
    qint64 nanosegundos = 0;
    qint64 bytes = 0;
    bool valida = false;
    friend bool operator==(const MarcaArchivoPanel &, const MarcaArchivoPanel &) = default;
};

// The Tests the chooser lists, in its order, with their last result and weak questions, read
// in one pass: the folder is listed once, the results table read once and only the Tests
// whose question history changed read theirs. Nothing is read again until Cargar is called.
class ModeloPanel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { ColTest, ColPreguntas, ColFecha, ColAciertos, ColFallos, ColPct, ColDebiles, NumColumnas };

    explicit ModeloPanel(QObject *padre = nullptr);
    void Cargar(const QString &carpeta);
    const QList<FilaPanel> &Filas() const { return filas_; }

    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    int columnCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

private:
    // The weak count of each question history, by lower-case Test name, kept while the file
    // and the Test's size stay as they were: a refresh re-reads only what a command changed.
    struct Debiles {
        MarcaArchivoPanel marca;
        int preguntas = 0;
        int debiles = 0;
    };
    QList<FilaPanel> filas_;
    QHash<QString, Debiles> debiles_;
    bool resumenLeido_ = false;
};

// The idle look of the main window: the Tests at a glance and what to do with the chosen one.
class PanelEstudio : public QWidget {
    Q_OBJECT
public:
    enum class Orden { Practicar, Continuar, Repasar, Debiles, Editar, Estadistica, Examen };

    PanelEstudio(const Variables &v, QWidget *padre);
    // Reads the folder again and keeps the Test that was chosen, if it is still there.
    void Actualizar();
    // Read from the folder at least once (the first time, right after the window's first paint).
    bool Leido() const { return leido_; }
    QString TestElegido() const;
    void Elegir(const QString &test);
    // The letter and text colour chosen for the question boxes, so that a reader who needs
    // larger type finds it here too. Underline and strike-out stay with the question boxes.
    void AplicarLetra(const QFont &letra, const QColor &texto);
    // The exam button names the exam's key of the set in force.
    void AplicarTeclado();
    // Which commands the window allows now: the others are not offered. The exam is offered
    // only where practice is not (student mode), and then Enter starts it. Everything is
    // allowed until this is set.
    void PonerPermiso(std::function<bool(Orden)> permitido) { permitido_ = std::move(permitido); }
    ModeloPanel *Modelo() const { return modelo_; }
    QTableView *Tabla() const { return GrdPanel_; }

signals:
    void Pedido(PanelEstudio::Orden orden, const QString &test);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool Permitido(Orden orden) const;
    void Pedir(Orden orden);
    void Ajustar();
    void AjustarColumnas();
    void ActualizarBotones();

    const Variables &v_;
    bool leido_ = false;
    ModeloPanel *modelo_ = nullptr;
    QLabel *LblPanel_ = nullptr;
    QTableView *GrdPanel_ = nullptr;
    bool SoloExamen() const;

    QLabel *LblAlumno_ = nullptr;
    std::array<QPushButton *, 7> botones_{};
    std::function<bool(Orden)> permitido_;
};
