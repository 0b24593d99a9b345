#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh [--paquete] [--comprobar-paquete] [extra-package...]
#   --paquete            also what scripts/paquete needs: CPack's DEB generator
#                        runs dpkg-shlibdeps (dpkg-dev) and file
#   --comprobar-paquete  also the checkers of the package that CI runs
set -euo pipefail

# Qt Charts' CMake package needs Qt OpenGL's (libqt6opengl6-dev), which
# qt6-charts-dev does not pull in by itself.
packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev
          libqt6opengl6-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
          libeigen3-dev libgmp-dev)
for a in "$@"; do
  case "$a" in
    --paquete)           packages+=(dpkg-dev file) ;;
    --comprobar-paquete) packages+=(lintian appstream desktop-file-utils man-db) ;;
    *)                   packages+=("$a") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando paquetes que faltan: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
