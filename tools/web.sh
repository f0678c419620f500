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

"$root/tools/packages.sh" emscripten python3-fonttools python3-brotli
# Debian's emcc runs its optimiser with node and needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# The builds of CMakePresets.json: the info page and the icon, written by the desktop's own
# code, then the page's programs. A browser build configured from web/ alone cannot be
# configured again from the root: it starts afresh.
cd "$root"
cmake --preset desktop >/dev/null
cmake --build --preset desktop --target web_pictures -j2 >/dev/null

web_cache="$root/build-web/cmake/CMakeCache.txt"
if grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root/web" "$web_cache" 2>/dev/null; then
  rm -rf "$root/build-web/cmake"
fi
cmake --preset web >/dev/null
cmake --build --preset web -j2

rm -rf "$site"
mkdir -p "$site"
cp "$root/web/page/page.css" "$root/web/page/language.js" "$root/web/page/fit.js" "$root/web/page/bars.js" \
  "$root/web/page/page.js" "$root/web/page/aids.js" "$root/web/page/keyguide.js" \
  "$root/web/page/fullscreen.js" "$root/web/page/loader.js" \
  "$root/build-web/cmake/sternwirbel.js" "$root/build-web/cmake/sternwirbel-simd.js" \
  "$root/build/resources/web/icon.png" "$site/"
# The page with its German texts in place and the info page's text and sketches in every
# language in place of its marker; the table of every language's texts for language.js.
infopages=()
for infopage in "$root"/build/resources/web/infopage-*.html; do
  code="${infopage##*/infopage-}"
  infopages+=("${code%.html}=$infopage")
done
/usr/bin/python3 "$root/tools/catalogue.py" page "$root/web/page/index.html" "$site/index.html" "${infopages[@]}"
/usr/bin/python3 "$root/tools/catalogue.py" js "$site/texts.js"
/usr/bin/python3 "$root/web/make_fonts_css.py" /usr/share/fonts/truetype/liberation "$site/texts.js" \
  "$site/fonts.css"
# Installable and offline: the manifest, its icons, and the worker that caches the site,
# written last so that its list holds every file (and the single file does not carry it). The
# single file is a copy to hand out; the installed site has no use for it.
cp "$root/web/page/manifest.json" "$root/web/page/offline.js" \
  "$root/build/resources/web/icon-192.png" "$root/build/resources/web/icon-512.png" "$site/"
# The worksheets (docs/lessons), opened from the panel; their lesson links lead to ../index.html.
cp -r "$root/docs/lessons" "$site/lessons"
/usr/bin/python3 "$root/web/make_single_file.py" "$site/index.html" "$site/sternwirbel.html"
/usr/bin/python3 "$root/web/make_serviceworker.py" "$root/web/page/serviceworker.js" "$site" \
  "$("$root/tools/version.sh")" --leave-out sternwirbel.html
echo "site: $site ($(du -cb "$site"/* | tail -1 | cut -f1) bytes)"

if [[ "${1:-}" == build ]]; then exit 0; fi
echo "serving http://127.0.0.1:$port/"
cd "$site"
exec python3 -m http.server --bind 127.0.0.1 "$port"
