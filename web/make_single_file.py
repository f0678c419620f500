"""Writes the whole page as one HTML file that needs no other: it follows what the page
references (style sheets, scripts, pictures, icons, and url() in style sheets and style
attributes) and carries each file inside it, so the program runs from a copy saved anywhere,
from an e-mail or from a learning platform. A linked manifest is left out: a single file
cannot be installed.

A script of the site that no tag names but an inlined script names in quotes (a loader that
chooses between builds) is carried too, as text that does not run, and the page's scripts ask
globalThis.sternwirbelCarriedFile(name) for an address to load it from; the site itself
defines no such function, so there the name stands.

The page's Content-Security-Policy is completed for the single file (page_policy.py): the
hashes of the scripts and styles now inline and the carried scripts' blob: URLs, and no
'self', since the file needs nothing from wherever it is put.

A reference that this tool cannot carry (a module script, srcset, a link to another page of
the site) stops it with an error rather than giving a file that quietly needs another.

Usage: make_single_file.py PAGE OUTPUT"""

import base64
import html
import mimetypes
import os
import re
import sys
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit

import page_policy

# Types the standard table may not know, or know differently from what browsers expect.
MEDIA_TYPES = {
    ".css": "text/css",
    ".js": "text/javascript",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".woff2": "font/woff2",
    ".woff": "font/woff",
    ".ttf": "font/ttf",
    ".ico": "image/x-icon",
    ".wasm": "application/wasm",
}

CSS_URL = re.compile(r"""url\(\s*(?P<quote>['"]?)(?P<target>[^'")]*)(?P=quote)\s*\)""")
# Attributes that load a file into the element that carries them.
LOADING_ATTRIBUTES = {"src", "href", "data", "poster", "xlink:href"}


def is_site_file(target):
    """True for a reference to a file beside the page (no scheme, no host, not a fragment)."""
    parts = urlsplit(target)
    return bool(target) and not parts.scheme and not parts.netloc and not target.startswith("#")


def file_of(base, target):
    path = os.path.normpath(os.path.join(base, unquote(urlsplit(target).path)))
    if not os.path.isfile(path):
        raise SystemExit(f"the page references {target}, which is not in the site")
    return path


def read_bytes(path):
    with open(path, "rb") as data:
        return data.read()


def data_url(path, contents=None):
    extension = os.path.splitext(path)[1].lower()
    media = MEDIA_TYPES.get(extension) or mimetypes.guess_type(path)[0] or "application/octet-stream"
    if contents is None:
        contents = read_bytes(path)
    return f"data:{media};base64,{base64.b64encode(contents).decode('ascii')}"


def inline_css(text, base):
    """The style sheet's text with each url() of a site file carried as a data: URL."""

    def replace(match):
        target = match.group("target")
        if not is_site_file(target):
            return match.group(0)
        path = file_of(base, target)
        if path.lower().endswith(".css"):
            contents = inline_css(read_bytes(path).decode("utf-8"), os.path.dirname(path)).encode("utf-8")
            return f'url("{data_url(path, contents)}")'
        return f'url("{data_url(path)}")'

    return CSS_URL.sub(replace, text)


def raw_text(text, element):
    """Text that stays inside its <script> or <style> element when put between its tags."""
    if re.search(rf"</{element}", text, re.IGNORECASE):
        if element != "script":
            raise SystemExit(f"a {element} contains </{element}")
        # Inside a script, the sequence can only stand in a string, a comment or a regular
        # expression, where "<\/" means the same.
        text = re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)
    return text.replace("<!--", "<\\!--") if element == "script" else text


# Defined in the single file only: the address of a carried script, or the name itself.
CARRIED_FILE_LOOKUP = """<script>
globalThis.sternwirbelCarriedFile = (name) => {
  const carried = document.querySelector(`script[data-carried-file="${CSS.escape(name)}"]`);
  if (!carried) return name;
  return URL.createObjectURL(new Blob([carried.textContent], { type: 'text/javascript' }));
};
</script>
"""


def carried_scripts(base, inlined, scripts):
    """Scripts of the site beside the page that no tag names but an inlined script names in
    quotes, as <script> elements that do not run."""
    elements = []
    for name in sorted(os.listdir(base)):
        path = os.path.join(base, name)
        if not name.endswith(".js") or path in inlined or not os.path.isfile(path):
            continue
        quoted = re.compile(rf"""['"`]{re.escape(name)}['"`]""")
        if any(quoted.search(script) for script in scripts):
            text = raw_text(read_bytes(path).decode("utf-8"), "script")
            elements.append(f'<script type="text/plain" data-carried-file="{html.escape(name)}">{text}</script>\n')
    return CARRIED_FILE_LOOKUP + "".join(elements) if elements else ""


def start_tag(tag, attributes, self_closing):
    parts = [tag]
    for name, value in attributes:
        parts.append(name if value is None else f'{name}="{html.escape(value, quote=True)}"')
    return "<" + " ".join(parts) + (" />" if self_closing else ">")


class Inliner(HTMLParser):
    """Collects the edits that carry every referenced file inside the page."""

    def __init__(self, base):
        super().__init__(convert_charrefs=False)
        self.base = base
        self.edits = []  # (start offset, end offset, replacement)
        self.in_style = False
        self.line_starts = None
        self.inlined_scripts = {}  # path: text

    def position(self):
        line, column = self.getpos()
        return self.line_starts[line - 1] + column

    def run(self, text):
        self.line_starts = [0]
        for line in text.splitlines(keepends=True):
            self.line_starts.append(self.line_starts[-1] + len(line))
        self.feed(text)
        self.close()
        carried = carried_scripts(self.base, self.inlined_scripts, self.inlined_scripts.values())
        if carried:
            head_end = re.search(r"</head\s*>", text, re.IGNORECASE)
            if not head_end:
                raise SystemExit("the page has no </head> to carry its scripts before")
            self.edits.append((head_end.start(), head_end.start(), carried))
        result = text
        for start, end, replacement in sorted(self.edits, key=lambda edit: edit[:2], reverse=True):
            result = result[:start] + replacement + result[end:]
        return result

    def handle_starttag(self, tag, attrs):
        self.rewrite(tag, attrs, self_closing=False)
        self.in_style = tag == "style"

    def handle_startendtag(self, tag, attrs):
        self.rewrite(tag, attrs, self_closing=True)

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False

    def handle_data(self, data):
        if self.in_style:
            start = self.position()
            self.edits.append((start, start + len(data), inline_css(data, self.base)))

    def replace_tag(self, replacement):
        start = self.position()
        self.edits.append((start, start + len(self.get_starttag_text()), replacement))

    def rewrite(self, tag, attrs, self_closing):
        values = dict(attrs)
        if tag == "link":
            relations = (values.get("rel") or "").lower().split()
            if "manifest" in relations:
                self.replace_tag("")
                return
            if "stylesheet" in relations and is_site_file(values.get("href", "")):
                path = file_of(self.base, values["href"])
                css = inline_css(read_bytes(path).decode("utf-8"), os.path.dirname(path))
                kept = [(name, value) for name, value in attrs if name not in ("rel", "href", "type")]
                self.replace_tag(start_tag("style", kept, False) + raw_text(css, "style") + "</style>")
                return
        if tag == "script" and is_site_file(values.get("src", "")):
            if (values.get("type") or "").lower() == "module":
                raise SystemExit("module scripts are not carried: their imports would need files")
            path = file_of(self.base, values["src"])
            if "defer" in values or "async" in values:
                # A deferred script keeps its place in the order of execution as a data: URL.
                kept = [(n, data_url(path) if n == "src" else v) for n, v in attrs]
                self.replace_tag(start_tag("script", kept, False))
            else:
                kept = [(name, value) for name, value in attrs if name != "src"]
                script = read_bytes(path).decode("utf-8")
                self.inlined_scripts[path] = script
                self.replace_tag(start_tag("script", kept, False) + raw_text(script, "script"))
            return
        if "srcset" in values:
            raise SystemExit(f"<{tag} srcset> is not carried; use src")
        changed = False
        rewritten = []
        for name, value in attrs:
            if name in LOADING_ATTRIBUTES and value is not None and is_site_file(value):
                if tag == "a":
                    raise SystemExit(f"a link to {value} would need a second file")
                value = data_url(file_of(self.base, value))
                changed = True
            elif name == "style" and value and "url(" in value:
                inlined = inline_css(value, self.base)
                changed = changed or inlined != value
                value = inlined
            rewritten.append((name, value))
        if changed:
            self.replace_tag(start_tag(tag, rewritten, self_closing))


def main(page, output):
    with open(page, encoding="utf-8") as source:
        text = source.read()
    result = page_policy.completed(Inliner(os.path.dirname(os.path.abspath(page))).run(text), single=True)
    with open(output, "w", encoding="utf-8") as single:
        single.write(result)
    print(f"{os.path.basename(output)}: {len(result.encode('utf-8'))} bytes")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.splitlines()[-1])
    main(sys.argv[1], sys.argv[2])
