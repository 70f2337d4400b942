#!/usr/bin/env bash
# Builds the Debian package: empaquetar.sh [CARPETA]. Without CARPETA it makes an optimised
# build in compilacion-paquete; with one it packages what is already built there.
# Install the result with: sudo apt install ./sabelotin_<versión>_amd64.deb
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/instalar-dependencias.sh"
carpeta=${1:-}
if [ -z "$carpeta" ]; then
  carpeta="$raiz/compilacion-paquete"
  bash "$raiz/scripts/compilar.sh" "$carpeta" -DCMAKE_BUILD_TYPE=Release -DSABELOTIN_TESTS=OFF
fi
cd "$carpeta"
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
paquete=$(ls -t "$carpeta"/sabelotin_*.deb | head -1)
echo "$paquete"
