"""Writes the page's fonts.css: Liberation Sans regular and bold, cut to the characters a German
page uses and carried inside the style sheet as data: URLs (a page opened from the file system
may not load font files). Usage: make_fonts_css.py FONT_FOLDER OUTPUT."""

import base64
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Latin-1, dashes and German quotation marks.
UNICODES = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [0x2013, 0x2014, 0x201C, 0x201E]
FACES = [("LiberationSans-Regular.ttf", "normal"), ("LiberationSans-Bold.ttf", "bold")]


def woff2_data(path):
    options = subset.Options()
    options.flavor = "woff2"
    options.drop_tables += ["FFTM"]  # a font editor's timestamps, of no use to a browser
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return base64.b64encode(out.getvalue()).decode("ascii")


def main(folder, output):
    with open(output, "w", encoding="ascii") as css:
        for file_name, weight in FACES:
            css.write(
                '@font-face { font-family: "Liberation Sans"; font-weight: %s; '
                'src: url("data:font/woff2;base64,%s") format("woff2"); }\n'
                % (weight, woff2_data(folder + "/" + file_name))
            )


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
