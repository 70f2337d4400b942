#pragma once

#include <QString>
#include <array>
#include <optional>

// "Macros.Vek": the nine macro texts, one quoted line each.
using TextosMacros = std::array<QString, 9>;

// Missing slots read as empty. std::nullopt when the file cannot be read; *error then
// holds the program's error number.
std::optional<TextosMacros> LeerMacros(const QString &carpeta, int *error);
