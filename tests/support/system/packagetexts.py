#!/usr/bin/env python3
"""Checks that the installed desktop entry and AppStream metainfo speak every language of the
program's catalogue: a menu or a software centre in English should not show the entry in German
while the program itself opens in English.

  packagetexts.py CATALOGUE-FOLDER DESKTOP-FILE METAINFO-FILE

The untranslated texts are the catalogue's source language; every other language needs its own
value for each localised desktop key that the entry has, an element of its own beside every
untranslated name, summary, paragraph, list item and caption of the metainfo, and a <lang> in
<languages>. The metainfo's summary in each language is the window's title in that language.
Prints every fault and exits 1 if there is one."""

import configparser
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_TEXT_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_TEXT_TAGS = ("name", "summary", "p", "li", "caption")


def catalogue(folder):
    """The source language, and the window title of every language, by language code."""
    titles = {}
    source_language = None
    for path in sorted(Path(folder).glob("sternwirbel_*.ts")):
        root = ElementTree.parse(path).getroot()
        language = root.get("language")
        source_language = root.get("sourcelanguage") or source_language
        for message in root.iter("message"):
            if message.get("id") == "WindowTitle":
                translation = message.findtext("translation")
                titles[language] = translation or message.findtext("source")
    return source_language, titles


def desktop_faults(path, translations):
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    group = entry["Desktop Entry"]
    faults = []
    for key in DESKTOP_TEXT_KEYS:
        if key not in group:
            continue
        for language in translations:
            if not group.get(f"{key}[{language}]", "").strip(";").strip():
                faults.append(f"{path}: no {key}[{language}]")
    return faults


def metainfo_faults(path, source_language, translations, titles):
    root = ElementTree.parse(path).getroot()
    faults = []
    for parent in root.iter():
        for tag in METAINFO_TEXT_TAGS:
            untranslated = [c for c in parent if c.tag == tag and XML_LANG not in c.attrib]
            for language in translations:
                translated = [c for c in parent if c.tag == tag and c.get(XML_LANG) == language
                              and "".join(c.itertext()).strip()]
                if len(translated) != len(untranslated):
                    faults.append(f"{path}: <{parent.tag}> has {len(untranslated)} <{tag}> "
                                  f"untranslated but {len(translated)} in {language}")
    listed = sorted(lang.text for lang in root.findall("languages/lang"))
    if listed != sorted([source_language] + translations):
        faults.append(f"{path}: <languages> lists {listed}, the catalogue has "
                      f"{sorted([source_language] + translations)}")
    for summary in root.findall("summary"):
        language = summary.get(XML_LANG, source_language)
        if language in titles and summary.text != titles[language]:
            faults.append(f"{path}: the {language} summary is {summary.text!r}, "
                          f"the window's title {titles[language]!r}")
    return faults


def main(folder, desktop, metainfo):
    source_language, titles = catalogue(folder)
    translations = sorted(language for language in titles if language != source_language)
    if not translations:
        sys.exit(f"{folder}: no translation besides {source_language}")
    faults = desktop_faults(desktop, translations)
    faults += metainfo_faults(metainfo, source_language, translations, titles)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"desktop entry and metainfo in {', '.join([source_language] + translations)}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
