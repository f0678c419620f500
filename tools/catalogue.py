#!/usr/bin/env python3
"""The catalogue of the program's texts: one Qt Linguist file per language in
data/translations/ (sternwirbel_de.ts holds the German source texts, every other file their
translations, message by message under the same id).

  catalogue.py cpp FOLDER              the C++ table both front ends read: FOLDER/handlers/textids.h
                                       and FOLDER/texttable.cpp
  catalogue.py js FILE                 the page's table of every language (texts.js)
  catalogue.py page IN OUT LANG=INFO.. the page with the source language's texts filled in where
                                       it names them (data-text="Id") and the info page of each
                                       language put in place of its marker
  catalogue.py check                   fails on a text missing, empty or unfinished in any language,
                                       on gaps (%1, %2, ...) that differ from the source's, on a
                                       translation made from an older source, and on an id that
                                       the program never uses
  catalogue.py update                  brings every translation file up to the source file: new
                                       messages come in unfinished, changed sources are marked
                                       unfinished, removed ones go
  catalogue.py new CODE                starts sternwirbel_CODE.ts with every message unfinished

STERNWIRBEL_SOURCE_ROOT, when set, names another source tree to work on (its catalogue and the
sources that use it) instead of the one this script lies in.
"""

import html
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(os.environ.get("STERNWIRBEL_SOURCE_ROOT") or Path(__file__).resolve().parent.parent)
FOLDER = ROOT / "data" / "translations"
SOURCE_LANGUAGE = "de"
# Where the program names a text, and how: C++ through TextId::Id, the page through
# data-text="Id" in its HTML and text('Id') or textIn(code, 'Id') in its scripts.
USE_FOLDERS = ("model", "handlers", "ui", "web", "app")
USE_PATTERNS = (r"TextId::(\w+)", r"data-text=\"(\w+)\"", r"\btext(?:In\(\w+, |\()'(\w+)'\)")
GAP = re.compile(r"%[1-9]")


class Message:
    def __init__(self, element):
        self.id = element.get("id")
        self.source = element.findtext("source") or ""
        self.comment = element.findtext("extracomment")
        translation = element.find("translation")
        self.translation = None if translation is None else (translation.text or "")
        self.unfinished = translation is not None and translation.get("type") == "unfinished"


def catalogue_files():
    source = FOLDER / f"sternwirbel_{SOURCE_LANGUAGE}.ts"
    others = sorted(p for p in FOLDER.glob("sternwirbel_*.ts") if p != source)
    return [source] + others


def read(path):
    root = ElementTree.parse(path).getroot()
    return root.get("language"), [Message(m) for m in root.iter("message")]


def read_all():
    """Every language's texts by id, the source language first; a text missing, empty or
    unfinished is left out, so that the program shows the source text there."""
    files = catalogue_files()
    language, source = read(files[0])
    ids = [m.id for m in source]
    languages = [(language, {m.id: m.source for m in source})]
    for path in files[1:]:
        language, messages = read(path)
        languages.append((language, {m.id: m.translation for m in messages
                                     if m.translation and not m.unfinished and m.id in ids}))
    return ids, languages


def cpp_string(text):
    return json.dumps(text, ensure_ascii=False)


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def make_cpp(folder):
    ids, languages = read_all()
    header = ["// Written by tools/catalogue.py from data/translations; edit those files.",
              "#pragma once", "", "#include <cstddef>", "", "namespace sternwirbel {", "",
              "enum class TextId {"]
    header += [f"  {i}," for i in ids]
    header += ["};", "", f"inline constexpr std::size_t kTextCount = {len(ids)};",
               f"inline constexpr std::size_t kLanguageCount = {len(languages)};", "",
               "}  // namespace sternwirbel", ""]
    table = ["// Written by tools/catalogue.py from data/translations; edit those files.",
             '#include "handlers/texts.h"', "", "namespace sternwirbel {", "",
             "const std::array<CatalogueLanguage, kLanguageCount> kCatalogue{{"]
    for code, texts in languages:
        table.append(f"    {{{cpp_string(code)}, {{{{")
        table += [f"        {cpp_string(texts.get(i, ''))}," for i in ids]
        table.append("    }}},")
    table += ["}};", "", "}  // namespace sternwirbel", ""]
    write_if_changed(Path(folder) / "handlers" / "textids.h", "\n".join(header))
    write_if_changed(Path(folder) / "texttable.cpp", "\n".join(table))


def make_js(path):
    ids, languages = read_all()
    table = {"source": SOURCE_LANGUAGE,
             "languages": {code: {i: texts[i] for i in ids if i in texts}
                           for code, texts in languages}}
    # Hung on the script's own element (id "texts" in the page), where the page's bundle reads
    # it (web/page/language.js), so that the table needs no global name.
    write_if_changed(Path(path), "// Written by tools/catalogue.py from data/translations.\n"
                     "'use strict';\ndocument.currentScript.table = "
                     + json.dumps(table, ensure_ascii=False, indent=1) + ";\n")


def fill_page(source, target, infopages):
    """The source language's texts put into the elements that name them, and the info page of
    every language in place of the marker: the source language's shown, the others hidden
    until the page switches to them."""
    ids, languages = read_all()
    texts = languages[0][1]
    page = Path(source).read_text(encoding="utf-8")

    def fill(match):
        key = match.group(3)
        if key not in texts:
            sys.exit(f"{source}: no text {key} in the catalogue")
        text = html.escape(texts[key], quote=False)
        # data-spaced: a no-break space on either side, as the underlined heading has.
        if re.search(r"\sdata-spaced[\s>]", match.group(1)):
            text = f"&nbsp;{text}&nbsp;"
        return match.group(1) + text + f"</{match.group(2)}>"

    # Only empty elements are filled: the page's source holds no text of its own.
    page = re.sub(r'(<(\w+)\b[^>]*\bdata-text="(\w+)"[^>]*>)</\2>', fill, page)
    pieces = []
    for code, _ in languages:
        if code not in infopages:
            sys.exit(f"no info page for {code}")
        hidden = "" if code == SOURCE_LANGUAGE else " hidden"
        body = Path(infopages[code]).read_text(encoding="utf-8")
        pieces.append(f'<div class="infotext" lang="{code}"{hidden}>\n{body}</div>')
    marker = "<!-- infopage.html -->"
    if marker not in page:
        sys.exit(f"{source}: no marker {marker}")
    page = page.replace(marker, "\n".join(pieces))
    Path(target).write_text(page, encoding="utf-8")


def used_ids():
    used = set()
    for folder in USE_FOLDERS:
        for path in (ROOT / folder).rglob("*"):
            if path.suffix not in (".cpp", ".h", ".js", ".html") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for pattern in USE_PATTERNS:
                used.update(re.findall(pattern, text))
    return used


def check():
    faults = []
    files = catalogue_files()
    _, source = read(files[0])
    by_id = {m.id: m for m in source}
    for m in source:
        if not m.source.strip():
            faults.append(f"{files[0].name}: {m.id} is empty")
    for path in files[1:]:
        language, messages = read(path)
        given = {m.id: m for m in messages}
        for m in source:
            t = given.get(m.id)
            if t is None:
                faults.append(f"{path.name}: {m.id} is missing")
            elif t.unfinished or not (t.translation or "").strip():
                faults.append(f"{path.name}: {m.id} is not translated")
            else:
                if t.source != m.source:
                    faults.append(f"{path.name}: {m.id} translates an older source text "
                                  f"(run tools/catalogue.py update)")
                if sorted(GAP.findall(t.translation)) != sorted(GAP.findall(m.source)):
                    faults.append(f"{path.name}: {m.id} has gaps {GAP.findall(t.translation)}, "
                                  f"the source {GAP.findall(m.source)}")
        for extra in sorted(set(given) - set(by_id)):
            faults.append(f"{path.name}: {extra} is not in the source catalogue")
    used = used_ids()
    for m in source:
        if m.id not in used:
            faults.append(f"{files[0].name}: {m.id} is never used by the program")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(source)} texts in {len(files)} languages, all there and all used")


def write_ts(path, language, messages):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{language}" sourcelanguage="{SOURCE_LANGUAGE}">',
           "<context>", "    <name>Sternwirbel</name>"]
    esc = lambda text: html.escape(text, quote=False)
    for m, translation, unfinished in messages:
        out.append(f'    <message id="{m.id}">')
        out.append(f"        <source>{esc(m.source)}</source>")
        if m.comment:
            out.append(f"        <extracomment>{esc(m.comment)}</extracomment>")
        kind = ' type="unfinished"' if unfinished else ""
        out.append(f"        <translation{kind}>{esc(translation)}</translation>")
        out.append("    </message>")
    out += ["</context>", "</TS>", ""]
    Path(path).write_text("\n".join(out), encoding="utf-8")


def update():
    files = catalogue_files()
    _, source = read(files[0])
    for path in files[1:]:
        language, messages = read(path)
        given = {m.id: m for m in messages}
        merged = []
        for m in source:
            t = given.get(m.id)
            if t is None:
                merged.append((m, "", True))
            else:
                merged.append((m, t.translation or "", t.unfinished or t.source != m.source))
        write_ts(path, language, merged)
        print(f"{path.name}: {sum(u for _, _, u in merged)} of {len(merged)} to translate")


def new(code):
    if not re.fullmatch(r"[a-z]{2,3}", code):
        sys.exit("a language is named by its ISO 639 code, as fr or nl")
    path = FOLDER / f"sternwirbel_{code}.ts"
    if path.exists():
        sys.exit(f"{path} exists")
    _, source = read(catalogue_files()[0])
    write_ts(path, code, [(m, "", True) for m in source])
    print(f"{path}: {len(source)} texts to translate")


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "cpp":
        make_cpp(arguments[1])
    elif len(arguments) == 2 and arguments[0] == "js":
        make_js(arguments[1])
    elif len(arguments) >= 3 and arguments[0] == "page":
        fill_page(arguments[1], arguments[2], dict(a.split("=", 1) for a in arguments[3:]))
    elif arguments == ["check"]:
        check()
    elif arguments == ["update"]:
        update()
    elif len(arguments) == 2 and arguments[0] == "new":
        new(arguments[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
