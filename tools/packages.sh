#!/bin/bash
# Installs what the desktop build needs and the Debian packages named as arguments, those that
# are not installed yet (run as root on Debian 12).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libx11-dev libbenchmark-dev fonts-liberation fonts-dejavu-core)
missing=()
for package in "${packages[@]}" "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
