/*
 * Runs a practice session over a Test file: it picks the next question or the next failed one,
 * places the right answer at a random position, judges the pressed button, and counts answers and
 * failures in the shared Variables. Each step opens the Test again and reports whether a question
 * is ready, the run has ended, or the file is gone or unreadable.
 */
#include "sesionpractica.h"

#include "aleatorio.h"
#include "archivotest.h"
#include "rutas.h"
#include "variables.h"

#include <algorithm>

std::array<QString, 4> Disponer(const RegPregunta &r, int pos, bool repaso)
{
    const QString v = RecortarBlancos(r.Verdadera);
    const QString f1 = RecortarBlancos(r.Falsa1);
    const QString f2 = RecortarBlancos(r.Falsa2);
    const QString f3 = RecortarBlancos(r.Falsa3);
    // Each case puts the true answer at index pos − 1, e.g. index 2 for position 3.
    switch (pos) {
    case 1:
        return {v, f1, f2, f3};
    case 2:
        return {f1, v, f3, f2};
    case 3:
        if (repaso)
            return {f3, f1, v, f2};
        return {f1, f3, v, f2};
    default:
        return {f2, f1, f3, v};
    }
}

int PosicionDesdeAzar(double r)
{
    // A draw of 0.3 gives int(2.2) = 2; the clamp keeps a draw of exactly 1.0 at position 4.
    return std::clamp(static_cast<int>(4.0 * r + 1.0), 1, 4);
}

SesionPractica::SesionPractica(Variables &v, FuenteAleatoria &azar) : v_(v), azar_(azar) {}

QString SesionPractica::RutaTest(const QString &nombre) const
{
    return RutaEnCarpeta(v_.CarpetaDatos, nombre);
}

void SesionPractica::Empezar(int desde)
{
    v_.NumPregActual = std::max(0, desde);
    v_.NumContestadas = 0;
    v_.NumFalladas = 0;
    v_.Falladas.clear();
    v_.UltimoTest = v_.TestActual;
}

SesionPractica::Paso SesionPractica::Mostrar(const QString &nombre, int numero, bool repaso)
{
    ArchivoTest test(RutaTest(nombre));
    if (!test.Existe())
        return Paso::TestDesaparecido;
    const auto reg = test.Leer(numero);
    if (!reg) {
        error_ = test.Error();
        return Paso::ErrorLectura;
    }
    total_ = std::max(0, test.NumPreguntas());
    pantalla_.pregunta = RecortarBlancos(reg->Pregunta);
    // The source is seeded again before each question's draw.
    azar_.Sembrar();
    v_.PosCorrecta = PosicionDesdeAzar(azar_.Siguiente());
    pantalla_.respuestas = Disponer(*reg, v_.PosCorrecta, repaso);
    v_.ExplicacionActual = RecortarDerecha(reg->Explicacion);
    return Paso::Pregunta;
}

SesionPractica::Paso SesionPractica::SacarNuevaPreg()
{
    error_ = 0;
    ArchivoTest test(RutaTest(v_.TestActual));
    if (!test.Existe())
        return Paso::TestDesaparecido;
    const int n = test.NumPreguntas();
    if (n < 0) {
        error_ = test.Error();
        return Paso::ErrorLectura;
    }
    const int a = v_.NumPregActual;
    // Only after the last record does the run report its end, resetting to 0; otherwise the next
    // record is shown, kept within 1..n.
    if (a == n) {
        v_.NumPregActual = 0;
        return Paso::FinDelTest;
    }
    v_.NumPregActual = std::clamp(a + 1, 1, n);
    return Mostrar(v_.TestActual, v_.NumPregActual, false);
}

SesionPractica::Paso SesionPractica::SacarPregFalladas(int &indiceRepaso)
{
    error_ = 0;
    ++indiceRepaso;
    // The index counts from 1; past the end of Falladas, question 0 (record 1) is shown.
    const auto i = static_cast<size_t>(indiceRepaso - 1);
    const int fallo = i < v_.Falladas.size() ? v_.Falladas[i] : 0;
    v_.NumPregActual = fallo + 1;
    return Mostrar(v_.UltimoTest, v_.NumPregActual, true);
}

bool SesionPractica::EsCorrecta(int indice) const
{
    // PosCorrecta counts from 1 and the pressed index from 0.
    return v_.PosCorrecta == indice + 1;
}

void SesionPractica::AnotarFallo()
{
    ++v_.NumFalladas;
    // Stored from 0, the form SacarPregFalladas turns back into a record number by adding 1.
    v_.Falladas.push_back(std::max(0, v_.NumPregActual - 1));
}

void SesionPractica::AnotarContestada()
{
    ++v_.NumContestadas;
}
