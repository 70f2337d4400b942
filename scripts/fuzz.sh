#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on a copy of its seeds:
#   fuzz.sh [segundos]   (20 per target by default)
# Any finding (crash, leak, timeout, memory blow-up, broken property) fails the run; its input
# is kept in compilacion-fuzz/ejecucion/hallazgos/.
set -euo pipefail
segundos=${1:-20}
raiz=$(cd "$(dirname "$0")/.." && pwd)
carpeta="$raiz/compilacion-fuzz"
bash "$raiz/scripts/instalar-dependencias.sh"

CC=clang CXX=clang++ cmake -S "$raiz" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DSABELOTIN_FUZZ=ON -DSABELOTIN_TESTS=OFF -DSABELOTIN_WERROR=ON >/dev/null
cmake --build "$carpeta" -j "${SABELOTIN_TRABAJOS:-2}" --target sabelotin_fuzz

# The corpus grows while a target runs: it works on a copy, never on the committed seeds.
trabajo="$carpeta/ejecucion"
rm -rf "$trabajo"
mkdir -p "$trabajo/hallazgos"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# ronda OBJETIVO CORPUS SEGUNDOS REGISTRO [opciones...]: one libFuzzer run; false on a finding.
ronda() {
  local objetivo=$1 corpus=$2 tiempo=$3 registro=$4
  shift 4
  "$carpeta/test/fuzz/fuzz_$objetivo" -max_total_time="$tiempo" -rss_limit_mb=2048 -timeout=10 "$@" \
    -print_final_stats=1 -artifact_prefix="$trabajo/hallazgos/$objetivo-" "$corpus" >"$registro" 2>&1
}

# fuzzear OBJETIVO: one target in two rounds; its verdict goes to OBJETIVO.resultado. Two
# thirds of the time on the seeds as libFuzzer likes them, small and many executions; the
# rest on long input alone: left to itself libFuzzer never grows past a few KiB, so one seed
# made of every seed repeated past 256 KiB, and a limit of 1 MiB, bring long lines, deep
# nesting and many records.
fuzzear() {
  local objetivo=$1
  local corpus="$trabajo/corpus/$objetivo" largos="$trabajo/largos/$objetivo"
  local cortas=$((segundos * 2 / 3))
  local largas=$((segundos - cortas))
  mkdir -p "$corpus" "$largos"
  find "$raiz/test/fuzz/semillas/$objetivo" -type f -size -64k -exec cp {} "$corpus"/ \;
  find "$raiz/test/fuzz/semillas/$objetivo" -type f ! -size -64k -exec cp {} "$largos"/ \;
  local pieza="$largos/.pieza"
  find "$raiz/test/fuzz/semillas/$objetivo" -type f -size -64k -exec cat {} + >"$pieza" 2>/dev/null || true
  if [ -s "$pieza" ]; then
    # Doubled each time: a seed of a few bytes needs no more than a score of rounds.
    local largo="$largos/largo-generado"
    cp "$pieza" "$largo"
    while [ "$(stat -c %s "$largo")" -lt 262144 ]; do
      cat "$largo" "$largo" >"$largo.doble" && mv "$largo.doble" "$largo"
    done
  fi
  rm -f "$pieza"
  local hallado=""
  if ! ronda "$objetivo" "$corpus" "$cortas" "$trabajo/$objetivo.log"; then
    hallado="$trabajo/$objetivo.log"
  elif ! ronda "$objetivo" "$largos" "$largas" "$trabajo/$objetivo.largas.log" -max_len=1048576; then
    hallado="$trabajo/$objetivo.largas.log"
  fi
  if [ -z "$hallado" ]; then
    local e1 e2
    e1=$(sed -n 's/^stat::number_of_executed_units: *//p' "$trabajo/$objetivo.log")
    e2=$(sed -n 's/^stat::number_of_executed_units: *//p' "$trabajo/$objetivo.largas.log")
    echo "$objetivo: ${e1:-?} ejecuciones en $cortas s y ${e2:-?} largas en $largas s, sin hallazgos" \
      >"$trabajo/$objetivo.resultado"
  else
    {
      echo "$objetivo: HALLAZGO (registro completo en $hallado)"
      # From the broken property or the sanitizer's report on: what failed, where, and the input.
      sed -n '/Propiedad incumplida\|ERROR: /,$p' "$hallado" | head -n 80 || true
    } >"$trabajo/$objetivo.resultado"
    touch "$trabajo/$objetivo.hallazgo"
  fi
}

# Each target is single-threaded: as many run at once as there are build jobs.
simultaneos=${SABELOTIN_TRABAJOS:-2}
objetivos=()
fallidos=()
for fuente in "$raiz"/test/fuzz/fuzz_*.cpp; do
  nombre=$(basename "$fuente" .cpp)
  objetivo=${nombre#fuzz_}
  if [ ! -d "$raiz/test/fuzz/semillas/$objetivo" ]; then
    echo "$objetivo: falta test/fuzz/semillas/$objetivo"
    fallidos+=("$objetivo")
    continue
  fi
  objetivos+=("$objetivo")
  fuzzear "$objetivo" &
  while [ "$(jobs -rp | wc -l)" -ge "$simultaneos" ]; do
    wait -n || true
  done
done
wait
for objetivo in "${objetivos[@]}"; do
  cat "$trabajo/$objetivo.resultado"
  [ ! -e "$trabajo/$objetivo.hallazgo" ] || fallidos+=("$objetivo")
done

if [ ${#fallidos[@]} -gt 0 ]; then
  echo "Fuzz: hallazgos en ${fallidos[*]}; entradas en $trabajo/hallazgos/"
  exit 1
fi
echo "Fuzz: ningún hallazgo"
