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
  # On a freshly installed system the automatic updates often hold the package manager for
  # minutes. apt waits for dpkg's lock itself (DPkg::Lock::Timeout) but not for the lock of its
  # lists or its archive, so a run refused for a lock is tried again, until the same deadline.
  # apt speaks English here, so that its refusal is recognised in every locale.
  lock_wait=900
  apt_get() {
    local deadline=$((SECONDS + lock_wait)) errors said=""
    errors="$(mktemp)"
    until "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 \
      apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$errors"; do
      if ! grep -q "Could not get lock" "$errors" || ((SECONDS >= deadline)); then
        cat "$errors" >&2
        rm -f "$errors"
        return 1
      fi
      [[ -n "$said" ]] || echo "Waiting for the package manager: $(grep -m1 "Could not get lock" "$errors")" >&2
      said=1
      sleep 5
    done
    rm -f "$errors"
  }
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
