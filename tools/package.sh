#!/bin/bash
# Set-up, build, then in build/: a Debian package, sternwirbel_<version>_<arch>.deb, and the
# browser's site as a zip, sternwirbel-web-<version>.zip (unpack it anywhere and open
# index.html, or put it on any static web server).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" dpkg-dev file
(cd "$root/build" && cpack --config CPackConfig.cmake)

"$root/tools/web.sh" build
version="$(sed -n 's/^project(Sternwirbel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
staging="$root/build/web-package"
rm -rf "$staging" "$root/build/sternwirbel-web-$version.zip"
mkdir -p "$staging"
cp -r "$root/build-web/site" "$staging/sternwirbel-web-$version"
(cd "$staging" && python3 -m zipfile -c "$root/build/sternwirbel-web-$version.zip" "sternwirbel-web-$version")
rm -rf "$staging"
echo "build/sternwirbel-web-$version.zip"
