"""Fails when the page's own typeface lacks a character of a text of any language: the browser
would draw it in another font, of other widths. Usage: pagefonts.py SITE_FOLDER."""

import base64
import io
import re
import sys

from fontTools.ttLib import TTFont


def main(site):
    with open(f"{site}/texts.js", encoding="utf-8") as table:
        used = {c for c in table.read() if ord(c) >= 0x20}
    with open(f"{site}/fonts.css", encoding="ascii") as css:
        faces = re.findall(r'font-weight: (\w+); src: url\("data:font/woff2;base64,([^"]+)"\)', css.read())
    if not faces:
        sys.exit("no typeface in fonts.css")
    missing = []
    for weight, data in faces:
        mapped = TTFont(io.BytesIO(base64.b64decode(data))).getBestCmap()
        lacking = sorted(c for c in used if ord(c) not in mapped)
        if lacking:
            missing.append(f"{weight}: {' '.join(f'{c} (U+{ord(c):04X})' for c in lacking)}")
    for line in missing:
        print(line)
    if missing:
        sys.exit(1)
    print(f"{len(faces)} faces hold all {len(used)} characters of the texts")


if __name__ == "__main__":
    main(sys.argv[1])
