#!/usr/bin/env bash
# The real program starts, fills a new data folder and stays up until it is stopped.
set -u
programa=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/share" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$programa" --carpeta "$tmp/datos" </dev/null >"$tmp/salida" 2>&1 &
pid=$!
for _ in $(seq 1 50); do
  [ -f "$tmp/datos/Macros.Vek" ] && break
  sleep 0.1
done
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  echo "el programa terminó solo:"; cat "$tmp/salida"; exit 1
fi
kill "$pid"; wait "$pid" 2>/dev/null
for f in Rejilla.dio Macros.Vek opciones.exa Sabelot1.wav Sabelot2.wav Sabeloti.HLP Historia.prg; do
  [ -f "$tmp/datos/$f" ] || { echo "falta $f en la carpeta nueva"; exit 1; }
done
# A second start takes away what a save killed half-way left, once its window is up.
: >"$tmp/datos/.sabelotin-guardado-AbC123"
touch -d '1 hour ago' "$tmp/datos/.sabelotin-guardado-AbC123"
: >"$tmp/datos/Tempo.exa"
"$programa" --carpeta "$tmp/datos" </dev/null >"$tmp/salida" 2>&1 &
pid=$!
for _ in $(seq 1 50); do
  [ -e "$tmp/datos/.sabelotin-guardado-AbC123" ] || [ -e "$tmp/datos/Tempo.exa" ] || break
  sleep 0.1
done
kill "$pid"; wait "$pid" 2>/dev/null
for f in .sabelotin-guardado-AbC123 Tempo.exa; do
  [ ! -e "$tmp/datos/$f" ] || { echo "el arranque dejó $f"; exit 1; }
done
echo "arranque correcto"
