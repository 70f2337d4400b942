#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

// Every message, question, input box, system dialog and modal window of the program goes
// through here, so tests can play whole commands headless and see what the user saw.
class Dialogos {
public:
    enum class Icono { Informacion, Pregunta, Exclamacion, Critico };
    enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
    enum class Respuesta { Aceptar, Cancelar, Si, No };
    enum class ModoArchivo { Abrir, Guardar, Carpeta };

    virtual ~Dialogos() = default;

    virtual void Mensaje(QWidget *padre, const QString &texto, Icono icono = Icono::Informacion) = 0;
    // `defecto` is the button Enter presses; without it, Yes, or else OK.
    virtual Respuesta Preguntar(QWidget *padre, const QString &texto, Botones botones,
                                Icono icono = Icono::Pregunta, std::optional<Respuesta> defecto = std::nullopt) = 0;
    virtual std::optional<QString> PedirTexto(QWidget *padre, const QString &titulo,
                                              const QString &prompt, const QString &inicial) = 0;
    virtual std::optional<QColor> ElegirColor(QWidget *padre, const QColor &inicial) = 0;
    // The system's open-file, save-file or folder dialog. `filtros` as QFileDialog takes them
    // ("Programas (*);;Todos los archivos (*)"). Empty when cancelled.
    virtual std::optional<QString> ElegirArchivo(QWidget *padre, const QString &titulo, const QString &filtros,
                                                 const QString &carpeta, ModoArchivo modo) = 0;
    // A message with buttons of the caller's own (access keys in their texts); the index of the
    // one pressed, or -1 when the box was closed with Esc (the last button is the cancel one).
    virtual int ElegirBoton(QWidget *padre, const QString &texto, const QStringList &botones,
                            Icono icono = Icono::Pregunta) = 0;
    // Shows one of the program's own modal windows; returns its result code.
    virtual int Ejecutar(QDialog *dialogo) = 0;
    // The message that ends the program, then the end itself. Callers return at once.
    virtual void FinDelPrograma(QWidget *padre, const QString &texto) = 0;
};

class DialogosQt : public Dialogos {
public:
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
};

// A button made the default before it was put in its window is not remembered by the window:
// once the focus has passed over another button, Enter presses nothing. Made default again
// here, in the window, it is. Every window the seam runs goes through this.
void RecordarBotonPorDefecto(QDialog *dialogo);

// The settings could not be saved (`error` not 0): said, with the reason.
void AvisarAjustesNoGuardados(Dialogos &dialogos, QWidget *padre, int error);
