"""Writes the page's fonts.css: Liberation Sans regular and bold, cut to Latin-1 and the
characters of every text of every language (the page's table of texts) and carried inside the
style sheet as data: URLs (a page opened from the file system may not load font files).
Usage: make_fonts_css.py FONT_FOLDER TEXTS_JS OUTPUT."""

import base64
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Latin-1, dashes and German quotation marks, whatever the texts hold.
BASE_UNICODES = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [0x2013, 0x2014, 0x201C, 0x201E]
FACES = [("LiberationSans-Regular.ttf", "normal"), ("LiberationSans-Bold.ttf", "bold")]


def woff2_data(path, unicodes):
    options = subset.Options()
    options.flavor = "woff2"
    options.drop_tables += ["FFTM"]  # a font editor's timestamps, of no use to a browser
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return base64.b64encode(out.getvalue()).decode("ascii")


def main(folder, texts, output):
    with open(texts, encoding="utf-8") as table:
        used = {ord(c) for c in table.read() if ord(c) >= 0x20}
    unicodes = sorted(set(BASE_UNICODES) | used)
    with open(output, "w", encoding="ascii") as css:
        for file_name, weight in FACES:
            css.write(
                '@font-face { font-family: "Liberation Sans"; font-weight: %s; '
                'src: url("data:font/woff2;base64,%s") format("woff2"); }\n'
                % (weight, woff2_data(folder + "/" + file_name, unicodes))
            )


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
