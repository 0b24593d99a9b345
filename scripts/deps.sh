#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh [--locale NAME] [--paquete] [--comprobar-paquete] [extra-package...]
#   --locale NAME        also makes sure the locale NAME (for example es_ES.UTF-8) exists,
#                        generating it with the package locales when it does not; the tests
#                        that prove the number texts ignore the process locale need one with a
#                        decimal comma
#   --paquete            also what scripts/paquete needs: CPack's DEB generator
#                        runs dpkg-shlibdeps (dpkg-dev) and file
#   --comprobar-paquete  also the checkers of the package that CI runs
set -euo pipefail

# Qt Charts' CMake package needs Qt OpenGL's (libqt6opengl6-dev), which
# qt6-charts-dev does not pull in by itself. ccache keeps compiled objects between builds.
# poppler-utils gives the tests pdftotext, to read back the PDF of «Exportar solución…».
packages=(cmake g++ ninja-build pkg-config ccache qt6-base-dev qt6-charts-dev qt6-svg-dev
          libqt6opengl6-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
          libeigen3-dev libgmp-dev libmpfr-dev libflint-dev
          libflint-arb-dev poppler-utils)
locale_pedida=""
while [ $# -gt 0 ]; do
  case "$1" in
    --locale)            locale_pedida=$2; packages+=(locales); shift ;;
    --paquete)           packages+=(dpkg-dev file) ;;
    --comprobar-paquete) packages+=(lintian appstream desktop-file-utils man-db shared-mime-info libglib2.0-bin) ;;
    *)                   packages+=("$1") ;;
  esac
  shift
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Instalando paquetes que faltan: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -n "$locale_pedida" ]; then
  # locale -a writes "es_ES.utf8" for "es_ES.UTF-8".
  normalizada=$(echo "$locale_pedida" | sed 's/\.UTF-8$/.utf8/')
  if ! locale -a 2>/dev/null | grep -qx "$normalizada"; then
    echo "Generando la configuración regional $locale_pedida" >&2
    "${sudo_cmd[@]}" localedef -i "${locale_pedida%%.*}" -f UTF-8 "$locale_pedida"
  fi
fi
