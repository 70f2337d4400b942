/*
 * Maps the font family names the settings use to installed families, and builds a QFont from an
 * Apariencia.
 */
#include "letras.h"

#include <QFont>
#include <QStringList>

void InstalarSustitutosDeLetra()
{
    // The families are listed in order of preference, so Liberation Sans is tried before DejaVu
    // Sans.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
}

QFont LetraDe(const Apariencia &a)
{
    QFont f(a.Fuente);
    // Keeps the size positive: a zero or negative result from TamanoEntero becomes 1 point.
    f.setPointSize(std::max(1, TamanoEntero(a.Tamano)));
    f.setBold(a.Negrita);
    f.setItalic(a.Cursiva);
    f.setUnderline(a.Subrayado);
    f.setStrikeOut(a.Tachado);
    return f;
}
