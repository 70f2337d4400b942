#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test.
# SABELOTIN_SANEAR=1 builds and runs them under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/instalar-dependencias.sh"
if [ "${SABELOTIN_SANEAR:-0}" = 1 ]; then
  carpeta="$raiz/compilacion-saneada"
  # The benchmarks are built once, in the plain build.
  opciones=(-DCMAKE_BUILD_TYPE=Debug -DSABELOTIN_WERROR=ON -DSABELOTIN_SANITIZE=ON -DSABELOTIN_BENCH=OFF)
else
  carpeta="$raiz/compilacion-pruebas"
  opciones=(-DCMAKE_BUILD_TYPE=Debug -DSABELOTIN_WERROR=ON)
fi
bash "$raiz/scripts/compilar.sh" "$carpeta" "${opciones[@]}"
cd "$carpeta"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 "$@"
