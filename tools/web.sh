#!/bin/bash
# The program in the browser. `web.sh build` installs what is missing (Debian 12; through sudo
# when not run as root) and builds the static site build-web/site/; `web.sh` builds it and then
# serves it on http://127.0.0.1:8600/ for a look (Ctrl+C ends). The site also runs opened
# straight from the file system: build-web/site/index.html, and as the one file
# build-web/site/sternwirbel.html.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$root/build-web/site"
port=8600

"$root/tools/packages.sh" emscripten esbuild python3-fonttools python3-brotli
command -v npm >/dev/null || "$root/tools/packages.sh" nodejs npm
# The libraries that esbuild bundles into the page and the worksheets (web/package.json).
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
# Debian's emcc runs its optimiser with node and needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# The builds of CMakePresets.json: the info page and the icon, written by the desktop's own
# code, and the tool that puts the window's layout into the page; then the page's programs. A browser build configured from web/ alone cannot be
# configured again from the root: it starts afresh.
cd "$root"
cmake --preset desktop >/dev/null
cmake --build --preset desktop --target web_pictures make_windowpage make_lessoncodes -j2 >/dev/null

web_cache="$root/build-web/cmake/CMakeCache.txt"
if grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root/web" "$web_cache" 2>/dev/null; then
  rm -rf "$root/build-web/cmake"
fi
cmake --preset web >/dev/null
cmake --build --preset web -j2

rm -rf "$site"
mkdir -p "$site"
cp "$root/web/page/page.css" \
  "$root/build-web/cmake/sternwirbel.js" "$root/build-web/cmake/sternwirbel-simd.js" \
  "$root/build/ui/resources/web/icon.png" "$site/"
# The page's modules (web/page/main.js and what it imports) as one classic script, since a
# browser loads no module script from the file system and the single file carries scripts as
# they are. Not minified: the page's scripts never were, and without their comments the bundle
# is smaller than they were. Strict, as modules are.
# Nayuki's QR code generator goes in minified, a third of its size, and its licence notice (MIT),
# which the minifier would drop, heads the bundle.
qrcodegen="$root/web/node_modules/nayuki-qr-code-generator/index.js"
esbuild "$qrcodegen" --minify --format=esm --log-level=warning --outfile="$root/build-web/qrcodegen.js"
esbuild "$root/web/page/main.js" --bundle --format=iife \
  --banner:js="'use strict';
$(sed -n '1,/^ \*\//p' "$qrcodegen")" \
  --alias:nayuki-qr-code-generator="$root/build-web/qrcodegen.js" \
  --log-level=warning --outfile="$site/page.js"
# The page with its German texts in place and the info page's text and sketches in every
# language in place of its marker; the table of every language's texts for language.js.
infopages=()
for infopage in "$root"/build/ui/resources/web/infopage-*.html; do
  code="${infopage##*/infopage-}"
  infopages+=("${code%.html}=$infopage")
done
# The window's layout in place first; the page tests read the same layout beside the site.
"$root/build/make_windowpage" "$root/web/page/index.html" "$root/build-web/index.html" \
  "$root/build-web/windowlayout.json"
/usr/bin/python3 "$root/tools/catalogue.py" page "$root/build-web/index.html" "$site/index.html" "${infopages[@]}"
# The page's Content-Security-Policy with the hashes of its inline scripts and styles.
/usr/bin/python3 "$root/web/page_policy.py" "$site/index.html"
/usr/bin/python3 "$root/tools/catalogue.py" js "$site/texts.js"
/usr/bin/python3 "$root/web/make_fonts_css.py" /usr/share/fonts/truetype/liberation "$site/texts.js" \
  "$site/fonts.css"
# Installable and offline: the manifest, its icons, and the worker that caches the site,
# written last so that its list holds every file (and the single file does not carry it). The
# single file is a copy to hand out; the installed site has no use for it.
cp "$root/web/page/manifest.json" "$root/web/page/offline.js" \
  "$root/build/ui/resources/web/icon-192.png" "$root/build/ui/resources/web/icon-512.png" "$site/"
# The worksheets (docs/lessons), opened from the panel; their lesson links lead to ../index.html.
cp -r "$root/docs/lessons" "$site/lessons"
# Their table of lesson codes, with the page beside them, and the QR encoder they draw with.
"$root/build/make_lessoncodes" "$site/lessons/lessoncodes.js" ../index.html
esbuild "$root/web/worksheetqr.js" --bundle --format=iife --banner:js="'use strict';" \
  --log-level=warning --outfile="$site/lessons/qrcode.js"
/usr/bin/python3 "$root/web/make_single_file.py" "$site/index.html" "$site/sternwirbel.html"
/usr/bin/python3 "$root/web/make_serviceworker.py" "$root/web/page/serviceworker.js" "$site" \
  "$("$root/tools/version.sh")" --leave-out sternwirbel.html
echo "site: $site ($(du -cb "$site"/* | tail -1 | cut -f1) bytes)"

if [[ "${1:-}" == build ]]; then exit 0; fi
echo "serving http://127.0.0.1:$port/"
cd "$site"
exec python3 -m http.server --bind 127.0.0.1 "$port"
