#!/usr/bin/env bash
# The real program's command line: help and version without a display, Spanish messages and
# exit code 2 for what it does not understand, and a data folder it cannot use refused
# without creating anything.
set -u
programa=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/share" XDG_RUNTIME_DIR="$tmp/run"
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

# caso CODIGO TEXTO ARGUMENTOS...: exit code and a line of its output (stdout and stderr).
caso() {
  local codigo=$1 texto=$2
  shift 2
  local salida
  salida=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" "$@" </dev/null 2>&1)
  local obtenido=$?
  [ "$obtenido" = "$codigo" ] || falla "$* → código $obtenido, se esperaba $codigo: $salida"
  grep -qF -- "$texto" <<<"$salida" || falla "$* → falta «$texto» en: $salida"
}

caso 0 "Uso: sabelotin [opciones]" --help
caso 0 "--carpeta CARPETA" -h
caso 0 "sabelotin 6." --version
caso 0 "Sabelotín Test y Vovurizi" -v
caso 2 "Opción desconocida: --nada" --nada
caso 2 "Opción desconocida: -x" -x
caso 2 "Escriba «sabelotin --help»" --nada
caso 2 "Falta el nombre de la carpeta después de --carpeta." --carpeta
caso 2 "Falta el nombre de la carpeta después de --carpeta." --carpeta ""
caso 2 "Argumento no previsto: Historia.prg" Historia.prg

# Folders it cannot use: a message naming why, a non-zero exit, nothing created. The message
# box waits for a click, so the program is stopped after it has written its message.
mkdir -p "$tmp/solo" && touch "$tmp/archivo" && chmod a-w "$tmp/solo"
carpeta_mala() {
  local carpeta=$1 texto=$2
  local salida
  salida=$(QT_QPA_PLATFORM=offscreen timeout 10 "$programa" --carpeta "$carpeta" </dev/null 2>&1)
  local obtenido=$?
  [ "$obtenido" != 0 ] || falla "--carpeta $carpeta → terminó bien"
  grep -qF -- "$texto" <<<"$salida" || falla "--carpeta $carpeta → falta «$texto» en: $salida"
}
# The cases wait side by side, each reporting its faults in a file of its own.
carpeta_mala_aparte() {
  local informe
  informe=$(mktemp "$tmp/informe.XXXXXX")
  ( fallos=0; carpeta_mala "$@"; echo "$fallos" >"$informe.n" ) >"$informe" &
}
carpeta_mala_aparte "$tmp/archivo" "es un archivo, no una carpeta"
carpeta_mala_aparte "$tmp/archivo/dentro" "no se puede crear"
if [ "$(id -u)" != 0 ]; then
  carpeta_mala_aparte "$tmp/solo" "no se puede escribir en ella"
  carpeta_mala_aparte "$tmp/solo/nueva" "no se puede crear"
fi
wait
for informe in "$tmp"/informe.??????; do
  cat "$informe"
  fallos=$((fallos + $(cat "$informe.n")))
done
[ -z "$(ls -A "$tmp/solo")" ] || falla "se creó algo en la carpeta de solo lectura: $(ls -A "$tmp/solo")"
[ ! -e "$tmp/config" ] || falla "se creó la configuración con una carpeta inservible"

[ "$fallos" = 0 ] && echo "línea de órdenes correcta"
exit "$fallos"
