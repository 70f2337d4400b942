#!/usr/bin/env bash
# Configures and builds into a folder: compilar.sh CARPETA [opciones de cmake...]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
destino=$1
shift
cmake -S "$raiz" -B "$destino" -G Ninja "$@" >/dev/null
cmake --build "$destino" -j "${SABELOTIN_TRABAJOS:-2}"
