"""The page's Content-Security-Policy, completed for the page as built. The page's own head
carries the policy for its files (its meta element named content-security-policy); this adds a
hash of every inline script and style element that the built page holds, so that exactly
those run and nothing put into the page later does.

For the single file (single=True), which carries every file inside itself, the policy also
allows what that needs and the site does not: the program's script loaded from a blob: URL
that the page itself made from a carried element. Wherever the file is put, that place's
origin is not the program's, and the file needs nothing from it: 'self' goes.

Usage: page_policy.py PAGE (rewrites PAGE in place)"""

import base64
import hashlib
import html
import re
import sys

META = re.compile(
    r"""<meta\s+http-equiv="Content-Security-Policy"\s+content="(?P<policy>[^"]*)"\s*/?>""",
    re.IGNORECASE)
SCRIPT = re.compile(r"<script\b(?P<attributes>[^>]*)>(?P<text>.*?)</script\s*>", re.IGNORECASE | re.DOTALL)
STYLE = re.compile(r"<style\b[^>]*>(?P<text>.*?)</style\s*>", re.IGNORECASE | re.DOTALL)
# A script element of these types runs; any other type (text/plain) is data.
SCRIPT_TYPES = {"", "text/javascript", "application/javascript", "module"}


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return f"'sha256-{base64.b64encode(digest).decode('ascii')}'"


def script_type(attributes):
    found = re.search(r"""\btype\s*=\s*["']?([^"'\s>]*)""", attributes, re.IGNORECASE)
    return found.group(1).lower() if found else ""


def inline_scripts(page):
    for found in SCRIPT.finditer(page):
        attributes = found.group("attributes")
        if re.search(r"\bsrc\s*=", attributes, re.IGNORECASE):
            continue
        if script_type(attributes) in SCRIPT_TYPES:
            yield found.group("text")


def single_file_policy(policy):
    """The policy for the single file: without 'self', with blob: scripts."""
    directives = []
    for words in (text.split() for text in policy.split(";") if text.strip()):
        sources = [source for source in words[1:] if source != "'self'"]
        directives.append(" ".join([words[0]] + (sources or ["'none'"])))
    policy = "; ".join(directives)
    return with_sources(policy, "script-src", ["blob:"])


def with_sources(policy, directive, sources):
    """The policy with sources added to directive, which it must have; 'none' goes where a
    source comes."""
    directives = [text.strip() for text in policy.split(";") if text.strip()]
    for index, text in enumerate(directives):
        have = text.split()
        if have[0] == directive:
            added = [source for source in dict.fromkeys(sources) if source not in have]
            if added and "'none'" in have:
                have.remove("'none'")
            directives[index] = " ".join(have + added)
            return "; ".join(directives)
    raise SystemExit(f"the page's policy has no {directive}")


def completed(page, single=False):
    """The page with its policy completed; a page without one is left as it is, and one with
    more than one policy fails."""
    metas = list(META.finditer(page))
    if not metas:
        return page
    if len(metas) > 1:
        raise SystemExit(f"the page has {len(metas)} Content-Security-Policy elements, not one")
    if re.search(r"<(script|style|link)\b", page[: metas[0].start()], re.IGNORECASE):
        raise SystemExit("the policy must come before the page's first script, style and link")
    # Hashes of an earlier completion go: the page's elements are hashed as they are now.
    policy = re.sub(r"\s*'sha256-[^']*'", "", html.unescape(metas[0].group("policy")))
    policy = with_sources(policy, "script-src", [source_hash(text) for text in inline_scripts(page)])
    policy = with_sources(policy, "style-src", [source_hash(m.group("text")) for m in STYLE.finditer(page)])
    if single:
        policy = single_file_policy(policy)
    attribute = policy.replace("&", "&amp;").replace('"', "&quot;")
    meta = f'<meta http-equiv="Content-Security-Policy" content="{attribute}">'
    return page[: metas[0].start()] + meta + page[metas[0].end():]


def main(path):
    with open(path, encoding="utf-8") as source:
        page = source.read()
    if not META.search(page):
        raise SystemExit(f"{path} carries no Content-Security-Policy")
    with open(path, "w", encoding="utf-8") as written:
        written.write(completed(page))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.splitlines()[-1])
    main(sys.argv[1])
