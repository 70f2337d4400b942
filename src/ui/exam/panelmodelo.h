#pragma once

#include "modeloexamen.h"

#include <QGroupBox>
#include <functional>
#include <vector>

class Dialogos;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The exam model part of the exam configuration: the list of models (the program's and the
// teacher's own), the rules a model adds to the boxes, and saving or deleting the teacher's own.
class PanelModelo : public QGroupBox {
    Q_OBJECT
public:
    // `configuracion` gives the boxes as they stand, for a model saved from them.
    PanelModelo(Dialogos &dialogos, const QString &carpeta, std::function<ConfigExamen()> configuracion,
                QWidget *padre = nullptr);

    QComboBox *Lista() const { return modelos_; }
    QSpinBox *Reservas() const { return reservas_; }
    QComboBox *Escala() const { return escala_; }
    QCheckBox *Matricula() const { return matricula_; }
    QSpinBox *FallosApto() const { return fallosApto_; }
    QCheckBox *PedirNombre() const { return pedirNombre_; }

    // The model chosen, with the rules as the controls leave them.
    ModeloExamen Actual() const;
    // Keeps the chosen model for the next exam; false (the user told) when it could not be kept.
    bool GuardarElegido();
    void GuardarComoModelo();
    void EliminarModelo();

signals:
    // The user picked a model: the boxes it governs are to be filled.
    void Elegido(const ModeloExamen &modelo);

private:
    void Cargar(const QString &elegir);
    void Mostrar(const ModeloExamen &m);
    void ActualizarControles();
    // The reason a save failed, in words; empty when `f` is none.
    QString Motivo(const FalloModelos &f) const;

    Dialogos &dialogos_;
    QString carpeta_;
    std::function<ConfigExamen()> configuracion_;
    std::vector<ModeloExamen> lista_;
    bool hayArchivo_ = false;
    QComboBox *modelos_;
    QPushButton *guardar_, *eliminar_;
    QSpinBox *reservas_;
    QComboBox *escala_;
    QCheckBox *matricula_;
    QSpinBox *fallosApto_;
    QCheckBox *pedirNombre_;
    QLabel *regla_;
};
