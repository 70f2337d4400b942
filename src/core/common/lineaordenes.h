#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program. Read before the window system is touched, so
// that --help and --version answer in a terminal without a display.
struct Arranque {
    enum class Accion { Abrir, Ayuda, Version, Error };
    Accion accion = Accion::Abrir;
    QString carpeta; // --carpeta as given; empty for the usual folder
    QString error;   // Spanish, for Accion::Error
};

// `argumentos` as main receives them, the program's name first. Qt's own options (-platform,
// -style, -display...) pass through for QApplication to take.
Arranque InterpretarArgumentos(const QStringList &argumentos);

// Exit code of a command line the program does not understand, as other tools use.
constexpr int kSalidaUsoIncorrecto = 2;

QString TextoAyudaOrdenes();
QString TextoVersion();
