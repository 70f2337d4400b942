#pragma once

#include <QString>

class QFileDevice;

// The program speaks of file failures by the old system's error numbers, so the
// answers each command gives stay the same whatever the underlying cause.
namespace ErrorArchivo {
constexpr int Ninguno = 0;
constexpr int NombreIncorrecto = 52;
constexpr int NoEncontrado = 53;
constexpr int ModoIncorrecto = 54;
constexpr int YaAbierto = 55;
constexpr int EntradaSalida = 57;
constexpr int YaExiste = 58;
constexpr int DiscoLleno = 61;
constexpr int FinDeArchivo = 62;
constexpr int RegistroIncorrecto = 63;
constexpr int DemasiadosArchivos = 67;
constexpr int DispositivoNoDisponible = 68;
constexpr int PermisoDenegado = 70;
constexpr int DiscoNoPreparado = 71;
constexpr int AccesoRuta = 75;
constexpr int RutaNoEncontrada = 76;
}

// errno of a failed call to the program's error number.
int NumeroErrorDesdeErrno(int e);
// Best mapping for a failed QFile/QSaveFile operation; reads errno when it is meaningful.
int NumeroErrorDesdeArchivo(const QFileDevice &archivo, int errnoGuardado);

// Spanish description of an error number (never empty).
QString DescripcionError(int numero);

// The first line of the fatal open message: text 33 "Falta el archivo" for the
// missing-file family (52-55, 70, 75, 76), "Error nº: N. <description>" otherwise.
QString MotivoError(int numero);
