#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the files a desktop needs, where it looks for
# them, and the desktop entry and AppStream file as their validators judge them.
set -u
compilacion=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$compilacion" --prefix "$tmp/usr" >"$tmp/registro" 2>&1 || { cat "$tmp/registro"; exit 1; }

fallos=0
esperados=(
  bin/sabelotin
  share/applications/es.sabelotin.Sabelotin.desktop
  share/metainfo/es.sabelotin.Sabelotin.metainfo.xml
  share/icons/hicolor/scalable/apps/sabelotin.svg
  share/icons/hicolor/48x48/apps/sabelotin.png
  share/icons/hicolor/128x128/apps/sabelotin.png
  share/icons/hicolor/256x256/apps/sabelotin.png
  share/man/man1/sabelotin.1
  share/sabelotin/inicial/Sabeloti.HLP
  share/sabelotin/inicial/Sabelot1.wav
  share/sabelotin/inicial/Sabelot2.wav
  share/sabelotin/inicial/Historia.prg
)
for f in "${esperados[@]}"; do
  [ -f "$tmp/usr/$f" ] || { echo "FALLO: no se instaló $f"; fallos=$((fallos + 1)); }
done
# Nothing beyond the list and the other sample Tests.
while IFS= read -r f; do
  case " ${esperados[*]} " in *" $f "*) continue ;; esac
  case "$f" in share/sabelotin/inicial/*.prg) continue ;; esac
  echo "FALLO: instalado sin esperarlo: $f"; fallos=$((fallos + 1))
done < <(cd "$tmp/usr" && find . -type f | sed 's|^\./||' | sort)
[ -x "$tmp/usr/bin/sabelotin" ] || { echo "FALLO: el programa no es ejecutable"; fallos=$((fallos + 1)); }
for n in 48 128 256; do
  tam=$(file -b "$tmp/usr/share/icons/hicolor/${n}x${n}/apps/sabelotin.png" | grep -o '[0-9]* x [0-9]*')
  [ "$tam" = "$n x $n" ] || { echo "FALLO: el icono de ${n}x${n} mide $tam"; fallos=$((fallos + 1)); }
done
grep -q '^Exec=sabelotin$' "$tmp/usr/share/applications/es.sabelotin.Sabelotin.desktop" ||
  { echo "FALLO: la entrada de escritorio no arranca «sabelotin»"; fallos=$((fallos + 1)); }

omitido=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/usr/share/applications/es.sabelotin.Sabelotin.desktop" ||
    { echo "FALLO: desktop-file-validate"; fallos=$((fallos + 1)); }
else
  echo "desktop-file-validate no está instalado (paquete desktop-file-utils): entrada sin validar"; omitido=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$tmp/usr/share/metainfo/es.sabelotin.Sabelotin.metainfo.xml" ||
    { echo "FALLO: appstreamcli validate"; fallos=$((fallos + 1)); }
else
  echo "appstreamcli no está instalado (paquete appstream): metainfo sin validar"; omitido=1
fi

[ "$fallos" = 0 ] || exit 1
[ "$omitido" = 0 ] || exit 77
echo "instalación correcta"
