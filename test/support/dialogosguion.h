#pragma once

#include "dialogos.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

// The dialog seam for tests: records every text shown and gives the answers queued.
// A modal window of the program is handed to the next queued handler, which may drive its
// controls and returns the window's result; with no handler queued the window is cancelled.
class DialogosGuion : public Dialogos {
public:
    struct Visto {
        QString tipo;   // "mensaje", "pregunta", "texto", "color", "archivo", "botones", "ventana", "fin"
        QString texto;  // the message, or the object name of the window
    };

    void Mensaje(QWidget *padre, const QString &texto, Icono icono) override;
    Respuesta Preguntar(QWidget *padre, const QString &texto, Botones botones, Icono icono,
                        std::optional<Respuesta> defecto = std::nullopt) override;
    std::optional<QString> PedirTexto(QWidget *padre, const QString &titulo, const QString &prompt,
                                      const QString &inicial) override;
    std::optional<QColor> ElegirColor(QWidget *padre, const QColor &inicial) override;
    std::optional<QString> ElegirArchivo(QWidget *padre, const QString &titulo, const QString &filtros,
                                         const QString &carpeta, ModoArchivo modo) override;
    int ElegirBoton(QWidget *padre, const QString &texto, const QStringList &botones, Icono icono) override;
    int Ejecutar(QDialog *dialogo) override;
    void FinDelPrograma(QWidget *padre, const QString &texto) override;

    QList<Visto> vistos;
    QQueue<Respuesta> respuestas;
    // The default button of each question asked, in order (std::nullopt: the box's own).
    QList<std::optional<Respuesta>> defectos;
    QQueue<std::optional<QString>> textos;
    QQueue<std::optional<QColor>> colores;
    // Paths for the file dialogs (std::nullopt: cancelled) and the buttons pressed in ElegirBoton
    // (with none queued, the last button: the cancel one).
    QQueue<std::optional<QString>> archivos;
    QQueue<int> pulsados;
    QQueue<std::function<int(QDialog *)>> ventanas;
    // Runs while a message is open, as the user would act while it shows.
    std::function<void(const QString &)> alMostrarMensaje;
    bool terminado = false;

    QStringList Mensajes() const;
    void Limpiar()
    {
        vistos.clear();
        defectos.clear();
    }
    // The Test chooser's next showing picks the entry shown as `mostrado`.
    void ElegirEnSelector(const QString &mostrado);
};
