#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian 12.
set -euo pipefail
paquetes=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n
  qt6-qpa-plugins libqt6svg6
  fonts-liberation2 fonts-dejavu-core xdg-utils
  # the spell-check and its Spanish dictionary
  libhunspell-dev hunspell-es
  xvfb openbox xdotool imagemagick x11-utils bc
  # the package and the checks of what is installed
  dpkg-dev file desktop-file-utils appstream
  # print tests read the PDFs they make
  poppler-utils
  # the fuzz targets: clang and its libFuzzer
  clang libclang-rt-14-dev
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
