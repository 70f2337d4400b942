#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

// One program per data folder: two windows on the same results table, Tests and agenda would
// undo each other's writes. The first start holds a lock in the folder and listens; a second
// start asks it to show its window and ends. A lock left by a killed program is taken over.
class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    enum class Resultado {
        Primera,   // this program owns the folder now
        Avisada,   // another one has it and was asked to come to the front
        EnUso,     // another one has it and did not answer
    };

    explicit InstanciaUnica(const QString &carpeta, QObject *padre = nullptr);
    ~InstanciaUnica() override;

    Resultado Tomar();
    // After Primera: a later start on the folder brings `ventana` (or its open dialog) forward.
    void Escuchar(QWidget *ventana);

    static QString NombreBloqueo();

private:
    void Atender();

    QString carpeta_;
    QString nombreServidor_;
    QLockFile bloqueo_;
    QLocalServer *servidor_ = nullptr;
    QWidget *ventana_ = nullptr;
};
