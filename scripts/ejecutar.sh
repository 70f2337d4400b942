#!/usr/bin/env bash
# Installs what is needed, builds and starts the program. Extra arguments go to the program
# (for example: --carpeta DIR to use another data folder).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/instalar-dependencias.sh"
bash "$raiz/scripts/compilar.sh" "$raiz/compilacion" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSABELOTIN_TESTS=OFF
exec "$raiz/compilacion/src/sabelotin" "$@"
