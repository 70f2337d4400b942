#pragma once

#include "busqueda.h"

#include <QObject>
#include <QPointer>

class AreaPregunta;
class Dialogos;
class EditorTest;
class QPlainTextEdit;
struct PeticionReemplazo;
struct Variables;

// Search, repeat search and replace while a Test is edited. The search state lasts as long
// as the program, so F3 goes on from the last match even after another Test was edited.
class OrdenesBusqueda : public QObject {
    Q_OBJECT
public:
    OrdenesBusqueda(Variables &v, Dialogos &dialogos, AreaPregunta &area, EditorTest &editor,
                    QObject *padre = nullptr);

    void MenBusTex();
    void MenRepBus();
    void MenRee();

    const EstadoBusqueda &Estado() const { return estado_; }

private:
    void funcionB();
    bool Reemplazar(const PeticionReemplazo &p);
    CamposPregunta CamposEnPantalla() const;
    void PonerEnPantalla(const CamposPregunta &c);
    bool RepetirPermitido() const;
    void RepetirHabilitado(bool si);

    Variables &v_;
    Dialogos &dialogos_;
    AreaPregunta &area_;
    EditorTest &editor_;
    EstadoBusqueda estado_;
    QPointer<QPlainTextEdit> controlActivo_;
};
