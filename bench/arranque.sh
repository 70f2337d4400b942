#!/usr/bin/env bash
# Start-up time (process start to main window painted) and peak memory of the program beside a
# minimal Qt Widgets window, over interleaved runs under Xvfb. Prints both and their ratios.
# Targets: start-up at most 1.5 times the minimal window's; memory at most its figure + 20 MB.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
compilacion="$raiz/compilacion"
rondas=${RONDAS:-7}
bash "$raiz/scripts/instalar-dependencias.sh"
bash "$raiz/scripts/compilar.sh" "$compilacion" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSABELOTIN_TESTS=OFF >/dev/null

tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1280x800x24 >/dev/null 2>&1 &
  sleep 1
fi
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run" SABELOTIN_MEDIR=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

medir() {  # prints "ms kb"
  local inicio salida
  inicio=$(date +%s%N)
  salida=$("$@" 2>/dev/null)
  local mostrada memoria
  mostrada=$(awk '/^mostrada/ {print $2}' <<<"$salida")
  memoria=$(awk '/^memoria_kb/ {print $2}' <<<"$salida")
  echo $(( (mostrada - inicio) / 1000000 )) "$memoria"
}

programa=("$compilacion/src/sabelotin" --carpeta "$tmp/datos")
minima=("$compilacion/bench/ventana_minima")
medir "${programa[@]}" >/dev/null   # first run fills the data folder; not counted
medir "${minima[@]}" >/dev/null

: >"$tmp/p"; : >"$tmp/m"
for _ in $(seq "$rondas"); do
  medir "${programa[@]}" >>"$tmp/p"
  medir "${minima[@]}" >>"$tmp/m"
done

mediana() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
pt=$(cut -d' ' -f1 "$tmp/p" | mediana); mt=$(cut -d' ' -f1 "$tmp/m" | mediana)
pm=$(cut -d' ' -f2 "$tmp/p" | mediana); mm=$(cut -d' ' -f2 "$tmp/m" | mediana)
echo "Rondas: $rondas (alternadas), medianas:"
printf 'Arranque: programa %s ms, ventana mínima %s ms, razón %.2f (objetivo <= 1.5)\n' "$pt" "$mt" "$(echo "$pt / $mt" | bc -l)"
printf 'Memoria pico: programa %.1f MB, ventana mínima %.1f MB, diferencia %.1f MB, razón %.2f (objetivo: diferencia <= 20 MB)\n' \
  "$(echo "$pm / 1024" | bc -l)" "$(echo "$mm / 1024" | bc -l)" "$(echo "($pm - $mm) / 1024" | bc -l)" "$(echo "$pm / $mm" | bc -l)"
