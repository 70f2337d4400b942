#pragma once

#include <random>

// Random draws are handed in, so tests can fix them.
class FuenteAleatoria {
public:
    virtual ~FuenteAleatoria() = default;
    // Seeded afresh from the time of day before every question.
    virtual void Sembrar() = 0;
    // Uniform in [0, 1).
    virtual double Siguiente() = 0;
};

class AleatorioSistema : public FuenteAleatoria {
public:
    void Sembrar() override;
    double Siguiente() override;

private:
    std::mt19937 gen_{5489u};
};
