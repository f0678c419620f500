#!/bin/bash
# Prints the site's worksheets and teachers' notes as PDFs, with headless Chromium as a browser
# prints them (A4, the sheets' own margins, no header or footer):
#   print-worksheets.sh LESSONS OUT [ADDRESS]
# LESSONS is a built site's lessons/ folder, OUT the folder for the PDFs. ADDRESS, the web
# address the site is served from (http or https, as https://schule.example/sternwirbel/),
# puts that address into every step's link and QR code; without it the sheets carry the
# lesson codes alone. Either way no PDF names a file:// address or a folder of this machine.
#   print-worksheets.sh --check ADDRESS
# only checks ADDRESS, so that tools/package.sh can refuse a wrong one before it builds.
set -euo pipefail
check_address() {
  if [[ ! "$1" =~ ^https?://[^/?#]+(/[^?#]*)?$ ]]; then
    echo "not a web address (http:// or https://, without ? or #): $1" >&2
    exit 2
  fi
}
if (($# == 2)) && [[ "$1" == --check ]]; then
  check_address "$2"
  exit 0
fi
if (($# < 2 || $# > 3)); then
  echo "usage: print-worksheets.sh LESSONS OUT [ADDRESS] | --check ADDRESS" >&2
  exit 2
fi
lessons="$(cd "$1" && pwd)"
out="$2"
address="${3:-}"
query=""
if [[ -n "$address" ]]; then
  check_address "$address"
  query="?adresse=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$address")"
fi
mkdir -p "$out"
for sheet in "$lessons"/*.html; do
  name="$(basename "$sheet" .html)"
  [[ "$name" == index ]] && continue
  rm -f "$out/$name.pdf"
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer \
    --print-to-pdf="$out/$name.pdf" "file://$sheet$query" 2>/dev/null
  [[ -s "$out/$name.pdf" ]] || { echo "no PDF of $name" >&2; exit 1; }
done
