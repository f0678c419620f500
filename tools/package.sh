#!/bin/bash
# Set-up, build, then in build/: a Debian package, sternwirbel_<version>_<arch>.deb, and the
# browser's site as a zip, sternwirbel-web-<version>.zip (unpack it anywhere and open
# index.html, or put it on any static web server), the page as one file that needs no
# other, sternwirbel-web-<version>.html, and the worksheets as PDFs in worksheets-<version>/.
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

# The worksheets and the teachers' notes as PDFs, printed by headless Chromium as a browser
# prints them (A4, the sheets' own margins, no header or footer).
"$root/tools/setup.sh" chromium
worksheets="$root/build/worksheets-$version"
rm -rf "$worksheets"
mkdir -p "$worksheets"
for sheet in "$root/build-web/site/lessons/"*.html; do
  name="$(basename "$sheet" .html)"
  [[ "$name" == index ]] && continue
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer \
    --print-to-pdf="$worksheets/$name.pdf" "file://$sheet" 2>/dev/null
  [[ -s "$worksheets/$name.pdf" ]] || { echo "no PDF of $name" >&2; exit 1; }
done
echo "build/sternwirbel-web-$version.zip build/sternwirbel-web-$version.html build/worksheets-$version/"
