#!/bin/bash
# Installs what the desktop build needs (python3 writes the table of texts from the catalogue)
# and the Debian packages named as arguments, only those that are missing (Debian 12). Packages go in through sudo when not run as root.
set -euo pipefail
# libqrcodegencpp-dev draws the desktop's QR codes; zbar-tools (zbarimg) reads them back in the
# tests.
packages=(cmake g++ make python3 qt6-base-dev qt6-translations-l10n libx11-dev libbenchmark-dev fonts-liberation fonts-dejavu-core
  libqrcodegencpp-dev zbar-tools pkg-config locales)
missing=()
for package in "${packages[@]}" "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}. Install them as root, or install sudo." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
