#!/bin/bash
# Set-up, build, then in build/: a Debian package, sternwirbel_<version>_<arch>.deb, and the
# browser's site as a zip, sternwirbel-web-<version>.zip (unpack it anywhere and open
# index.html, or put it on any static web server), the page as one file that needs no
# other, sternwirbel-web-<version>.html, and the worksheets as PDFs in worksheets-<version>/.
#   package.sh [ADDRESS]
# ADDRESS, the web address the site will be served from (https://schule.example/sternwirbel/),
# goes into the printed sheets' links and QR codes; without it they carry the lesson codes
# alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
address="${1:-}"
[[ -z "$address" ]] || "$root/tools/print-worksheets.sh" --check "$address"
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

# The worksheets and the teachers' notes as PDFs.
"$root/tools/setup.sh" chromium
worksheets="$root/build/worksheets-$version"
rm -rf "$worksheets"
"$root/tools/print-worksheets.sh" "$root/build-web/site/lessons" "$worksheets" ${address:+"$address"}
echo "build/sternwirbel-web-$version.zip build/sternwirbel-web-$version.html build/worksheets-$version/"
