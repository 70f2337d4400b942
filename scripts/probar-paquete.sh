#!/usr/bin/env bash
# Packages a build, installs the package with apt, starts the installed program and removes
# the package: probar-paquete.sh [CARPETA] (see empaquetar.sh).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
paquete=$(bash "$raiz/scripts/empaquetar.sh" "$@" | tail -1)
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
dpkg-deb --info "$paquete" | sed -n 's/^ *\(Depends\|Installed-Size\|Version\):/&/p'
"${sudo_cmd[@]}" apt-get install -y -q "$paquete" >/dev/null
trap '"${sudo_cmd[@]}" apt-get remove -y -q sabelotin >/dev/null' EXIT
version=$(QT_QPA_PLATFORM=offscreen /usr/bin/sabelotin --version)
echo "instalado: $version"
grep -q "^sabelotin 6\." <<<"$version"
[ -f /usr/share/applications/es.sabelotin.Sabelotin.desktop ]
