#!/bin/bash
# Set-up, build, then in build/: a Debian package, sternwirbel_<version>_<arch>.deb, and the
# browser's site as a zip, sternwirbel-web-<version>.zip (unpack it anywhere and open
# index.html, or put it on any static web server), and the page as one file that needs no
# other, sternwirbel-web-<version>.html.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" dpkg-dev file
(cd "$root/build" && cpack --config CPackConfig.cmake)

"$root/tools/web.sh" build
version="$("$root/tools/version.sh")"
staging="$root/build/web-package"
rm -rf "$staging" "$root/build/sternwirbel-web-$version.zip"
mkdir -p "$staging"
cp -r "$root/build-web/site" "$staging/sternwirbel-web-$version"
(cd "$staging" && python3 -m zipfile -c "$root/build/sternwirbel-web-$version.zip" "sternwirbel-web-$version")
rm -rf "$staging"
cp "$root/build-web/site/sternwirbel.html" "$root/build/sternwirbel-web-$version.html"
echo "build/sternwirbel-web-$version.zip build/sternwirbel-web-$version.html"
