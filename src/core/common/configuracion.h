#pragma once

#include <QString>
#include <functional>

class QSettings;

// Look of the question and answer boxes as the settings store keeps it.
struct Apariencia {
    QString Fuente = QStringLiteral("MS Sans Serif");
    double Tamano = 9.75;
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayado = false;
    bool Tachado = false;
    int ColorTexto = 16711680;   // red + 256 green + 65536 blue

    friend bool operator==(const Apariencia &, const Apariencia &) = default;
};

struct Configuracion {
    int ColorFondo = 65535;
    Apariencia Letra;
    QString AjusteImpresion = QString(10, QLatin1Char(' '));
    QString CalendarioAlInicio = QStringLiteral("False");
    QString RutaProcesador;
    // Today's keys: read here, stored by the Options tick when it changes.
    bool AtajosHabituales = false;

    // Missing keys give their defaults; nothing requires the store to exist.
    static Configuracion Cargar(QSettings &store, const QString &procesadorPorDefecto);
    // 0, or the error number when the settings could not be saved (the store is left as it was).
    int Guardar(QSettings &store) const;
};

// The one way settings are saved: the whole store with `poner`'s changes is written to a file
// beside it, read back, and only then put in its place, so a full disk never leaves an empty
// or half store. Changes are made inside `poner`, never on the store itself. 0, or the error
// number.
int GuardarAjustes(QSettings &almacen, const std::function<void(QSettings &)> &poner);
// One value of the program's group, saved the same way.
int GuardarAjuste(QSettings &almacen, const QString &clave, const QString &valor);

// Group and store names.
QString GrupoConfiguracion();
// The store the program uses: per user, "SABELOTÍN".
QSettings *AbrirAlmacen();

// A style is on unless its stored text contains an F in either case ("False", "Falso").
bool EstiloActivo(const QString &valor);
// Whole points for the screen: nearest integer, an exact half to the even neighbour.
int TamanoEntero(double tamano);
// Percentages and sizes share the same rounding.
long long RedondeoPar(double valor);
// A real number read leniently: ',' or '.' as decimal separator, no grouping; outside
// [minimo, maximo] or unreadable gives `porDefecto`.
double LeerReal(const QString &texto, double porDefecto, double minimo, double maximo);
// Written in the form of the user's locale, as the store always held it.
QString EscribirReal(double valor);

QString TextoBooleano(bool valor);
// Colour integers are clamped to 0..0xFFFFFF; anything unreadable gives the default.
int LeerColor(const QString &texto, int porDefecto);
