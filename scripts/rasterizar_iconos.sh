#!/usr/bin/env bash
# Convierte los iconos SVG de resources/iconos/svg en los PNG que usa el programa.
# Los PNG se guardan en el repositorio, de modo que compilar no necesita este paso;
# hay que ejecutarlo solo después de modificar algún SVG.
# Requiere rsvg-convert (paquete de Debian librsvg2-bin).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
svg="$raiz/resources/iconos/svg"
png="$raiz/resources/iconos"
command -v rsvg-convert >/dev/null || { echo "Falta rsvg-convert (apt-get install librsvg2-bin)" >&2; exit 1; }
for f in "$svg"/*.svg; do
  nombre="$(basename "$f" .svg)"
  case "$nombre" in
    prueba)    rsvg-convert -w 48 -h 48 "$f" -o "$png/$nombre.png" ;;
    sabelotin) rsvg-convert -w 48 -h 48 "$f" -o "$png/$nombre.png"
               rsvg-convert -w 256 -h 256 "$f" -o "$png/$nombre-256.png" ;;
    *)         rsvg-convert -w 24 -h 24 "$f" -o "$png/$nombre.png" ;;
  esac
  echo "$nombre"
done
