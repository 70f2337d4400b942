#!/usr/bin/env bash
# The program's performance table: every figure beside its floor, measured in a Release build.
#   bash scripts/medir.sh            (RONDAS=N for more start-up rounds; 7 by default)
# Start-up is the time from the process's start to the main window's first paint, beside a
# minimal Qt Widgets window of the same size, over interleaved rounds under Xvfb, with data
# folders of 10, 1,000 and 10,000 Tests (each with a results row and a question history).
# The other rows come from the benchmarks, each of which states its floor in a comment.
# The machine may be shared: only the ratios within one run mean something.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
compilacion="$raiz/compilacion-medida"
rondas=${RONDAS:-7}
bash "$raiz/scripts/instalar-dependencias.sh" >/dev/null
bash "$raiz/scripts/compilar.sh" "$compilacion" -DCMAKE_BUILD_TYPE=Release -DSABELOTIN_TESTS=OFF >/dev/null

tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
exec 3>"$tmp/pantalla"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do [ -s "$tmp/pantalla" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$tmp/pantalla")"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run" SABELOTIN_MEDIR=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A data folder of N small Tests, each with a results row and a question history.
carpeta() {
  local dir=$1 n=$2
  mkdir -p "$dir"
  python3 - "$dir" "$n" <<'EOF'
import sys, os
d, n = sys.argv[1], int(sys.argv[2])
campo = lambda t: t.encode('cp1252').ljust(600, b' ')
registro = b''.join(campo(t) for t in ('Pregunta', 'Verdadera', 'Falsa 1', 'Falsa 2', 'Falsa 3', 'Explicacion'))
filas = []
for i in range(n):
    nombre = 'Tema %05d' % i
    open(os.path.join(d, nombre + '.prg'), 'wb').write(registro * 5)
    pst = 'SABELOTIN-PST 1 1\r\n1,1,1,2026-03-01T09:00:00,2026-03-01T09:00:00,0,F\r\n'
    open(os.path.join(d, nombre + '.pst'), 'wb').write(pst.encode('ascii'))
    filas.append('"%s.prg"," 5"," 4"," 80"," 1"," 20","01/03/2026","09:00"\r\n' % nombre)
open(os.path.join(d, 'Rejilla.dio'), 'wb').write(''.join(filas[-100:]).encode('cp1252'))
EOF
}

medir() {  # prints "ms kb"
  local inicio salida mostrada memoria
  inicio=$(date +%s%N)
  salida=$("$@" 2>/dev/null </dev/null)
  mostrada=$(awk '/^mostrada/ {print $2}' <<<"$salida")
  memoria=$(awk '/^memoria_kb/ {print $2}' <<<"$salida")
  echo $(((mostrada - inicio) / 1000000)) "$memoria"
}
mediana() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

filas="$tmp/filas"
: >"$filas"
minima=("$compilacion/bench/ventana_minima")
for n in 10 1000 10000; do
  carpeta "$tmp/datos$n" "$n"
  programa=("$compilacion/src/sabelotin" --carpeta "$tmp/datos$n")
  medir "${programa[@]}" >/dev/null   # the first start fills the folder and the summary; not counted
  medir "${minima[@]}" >/dev/null
  : >"$tmp/p"; : >"$tmp/m"
  for _ in $(seq "$rondas"); do
    medir "${programa[@]}" >>"$tmp/p"
    medir "${minima[@]}" >>"$tmp/m"
  done
  pt=$(cut -d' ' -f1 "$tmp/p" | mediana); mt=$(cut -d' ' -f1 "$tmp/m" | mediana)
  printf 'Primera imagen, %s Test\t%s\t%s\t1.30\n' "$n" "$pt" "$mt" >>"$filas"
  if [ "$n" = 10 ]; then
    pm=$(cut -d' ' -f2 "$tmp/p" | mediana); mm=$(cut -d' ' -f2 "$tmp/m" | mediana)
    memoria="Memoria: programa $((pm / 1024)) MiB, ventana mínima $((mm / 1024)) MiB, diferencia $(((pm - mm) / 1024)) MiB (objetivo: como mucho 10 MiB más)"
  fi
done

for b in bench_resultados bench_interop bench_esquemas bench_registro; do
  "$compilacion/bench/$b" >"$tmp/$b.txt" 2>&1 || echo "falló $b" >&2
  awk -F'\t' '$1 == "TABLA" {print $2 "\t" $3 "\t" $4 "\t" $5}' "$tmp/$b.txt" >>"$filas"
done

echo "Rondas de arranque: $rondas (alternadas), medianas; tiempos en ms"
printf '%-46s %10s %10s %7s %8s  %s\n' "Qué" "Medido" "Suelo" "Razón" "Objetivo" "¿Cumple?"
while IFS=$'\t' read -r que medido suelo objetivo; do
  razon=$(echo "$medido / $suelo" | bc -l)
  cumple=$(echo "$razon <= $objetivo" | bc -l)
  printf '%-46s %10.2f %10.2f %7.2f %8s  %s\n' "$que" "$medido" "$suelo" "$razon" "≤ $objetivo" \
    "$([ "$cumple" = 1 ] && echo sí || echo no)"
done <"$filas"
echo "$memoria"
echo "El suelo del arranque es una ventana mínima de Qt del mismo tamaño; el de cada prueba, el que dice su comentario."
