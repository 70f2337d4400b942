#!/usr/bin/env bash
# Two real programs on one data folder: the second start hands over to the first and ends,
# leaving the folder alone; a folder whose program was killed is taken over at the next start.
set -u
programa=$1
tmp=$(mktemp -d)
pids=()
trap 'kill -9 "${pids[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/share" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
datos="$tmp/datos"

# arrancar SALIDA: starts the program on the folder in the background; its pid in $pid.
arrancar() {
  "$programa" --carpeta "$datos" </dev/null >"$1" 2>&1 &
  pid=$!
  pids+=("$pid")
}

# esperar_dueno PID: the program holds the folder (its lock names it) within 10 s.
esperar_dueno() {
  for _ in $(seq 1 100); do
    [ -f "$datos/.sabelotin-en-uso" ] && [ "$(head -n 1 "$datos/.sabelotin-en-uso")" = "$1" ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

arrancar "$tmp/primero"
primero=$pid
esperar_dueno "$primero" || { echo "el primero no tomó la carpeta:"; cat "$tmp/primero"; exit 1; }
sleep 0.5
# What the first one wrote is the reference: the second must change nothing.
antes=$(cd "$datos" && find . -type f ! -name .sabelotin-en-uso -printf '%p %s %T@\n' | sort)

arrancar "$tmp/segundo"
segundo=$pid
for _ in $(seq 1 100); do
  kill -0 "$segundo" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$segundo" 2>/dev/null; then
  echo "el segundo programa sigue abierto sobre la misma carpeta"; exit 1
fi
wait "$segundo"; rc=$?
[ "$rc" -eq 0 ] || { echo "el segundo terminó con $rc:"; cat "$tmp/segundo"; exit 1; }
kill -0 "$primero" 2>/dev/null || { echo "el primero se cerró"; exit 1; }
despues=$(cd "$datos" && find . -type f ! -name .sabelotin-en-uso -printf '%p %s %T@\n' | sort)
[ "$antes" = "$despues" ] || { echo "el segundo cambió la carpeta:"; diff <(echo "$antes") <(echo "$despues"); exit 1; }

# Killed: its lock stays behind, and the next start takes the folder over.
kill -9 "$primero"; wait "$primero" 2>/dev/null
[ -f "$datos/.sabelotin-en-uso" ] || { echo "no quedó el bloqueo de un programa muerto"; exit 1; }
arrancar "$tmp/tercero"
tercero=$pid
esperar_dueno "$tercero" || { echo "el bloqueo de un programa muerto no se tomó:"; cat "$tmp/tercero"; exit 1; }
sleep 1
kill -0 "$tercero" 2>/dev/null || { echo "el tercero terminó solo:"; cat "$tmp/tercero"; exit 1; }
kill "$tercero"; wait "$tercero" 2>/dev/null
echo "un programa por carpeta"
