#pragma once

#include "aleatorio.h"
#include "examen.h"
#include "regpregunta.h"

#include <QList>
#include <QQueue>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <Qt>
#include <memory>

// A fresh data folder and settings file for one test; the user's own files are never touched.
class EntornoPrueba {
public:
    EntornoPrueba();

    QString Carpeta() const { return dir_.path(); }
    QString Ruta(const QString &nombre) const;
    QSettings &Almacen() { return *almacen_; }

    // Writes a Test of the given questions (records built as the editor would store them).
    void CrearTest(const QString &nombre, const QList<RegPregunta> &preguntas);
    // A Test of `preguntas` questions made by Pregunta(1), Pregunta(2)...
    void CrearTest(const QString &nombre, int preguntas);
    void Escribir(const QString &nombre, const QByteArray &datos);
    QByteArray Leer(const QString &nombre) const;

    static RegPregunta Pregunta(int n);

private:
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> almacen_;
};

// A random source that gives the draws a test asks for, one per question.
class AleatorioFijo : public FuenteAleatoria {
public:
    void Sembrar() override { ++siembras; }
    double Siguiente() override { return valores.isEmpty() ? 0.0 : valores.dequeue(); }
    QQueue<double> valores;
    int siembras = 0;
};

// An exam clock a test moves by hand.
class RelojFalso : public RelojMonotono {
public:
    qint64 Milisegundos() const override { return ms; }
    qint64 ms = 0;
};

// Keys as a user types them: delivered to the widget that has the focus, from where a key no
// widget takes climbs to its parents. Sending them to the window instead skips that path.
void Pulsar(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier);
void Teclear(const QString &texto);
// A modal window handed to a test, shown and active as the user sees it, so keys reach it.
bool MostrarActiva(QWidget *ventana);

// A field as full as the files allow (600 characters on disk, a line break counting two),
// with one line break in it and `final` at its end.
QString CampoLleno(const QString &final);

// The access keys ("Alt+A") of captions that share one, as "Alt+A: &Aceptar, &Abrir" lines;
// *teclas receives every key found. Captions without a key are left out.
QStringList TeclasRepetidas(const QStringList &textos, QStringList *teclas = nullptr);

class QScrollBar;

// The arrow at the top of the scroll bar, clicked as a user clicks it; false when the style
// draws none there.
bool PulsarFlechaDeArriba(QScrollBar *b);

// A folder nobody may write in while this lives, and a file of it that cannot be written in
// place either. Root writes through permissions; a read-only bind mount in a mount namespace
// of this thread stops it.
class SoloLectura {
public:
    explicit SoloLectura(const QString &carpeta, const QString &archivo = QString());
    ~SoloLectura();
    SoloLectura(const SoloLectura &) = delete;
    SoloLectura &operator=(const SoloLectura &) = delete;
    bool Activa() const { return activa_; }

private:
    QByteArray c_;
    QString a_;
    bool montada_ = false;
    bool activa_ = false;
};
