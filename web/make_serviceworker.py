"""Writes the site's service worker: the page's serviceworker.js with this release's name and
the list of every file in the built site, so that the worker caches whatever the site holds.
The release is the version and a hash of the files' names and contents: any change to the site
gives a new cache, and the browser installs the new worker because its text changed.

Usage: make_serviceworker.py TEMPLATE SITE VERSION [--leave-out FILE ...]"""

import argparse
import hashlib
import json
import os

WORKER = "serviceworker.js"
RELEASE_MARK = "@RELEASE@"
FILES_MARK = "['@SITE_FILES@']"
# Hex digits of the content hash in the release name; 48 bits keep releases apart.
HASH_DIGITS = 12


def site_files(site, leave_out):
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            relative = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if relative != WORKER and relative not in leave_out:
                files.append(relative)
    return sorted(files)


def content_hash(site, files):
    digest = hashlib.sha256()
    for relative in files:
        digest.update(relative.encode("utf-8") + b"\0")
        with open(os.path.join(site, relative), "rb") as data:
            digest.update(hashlib.sha256(data.read()).digest())
    return digest.hexdigest()[:HASH_DIGITS]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("template")
    parser.add_argument("site")
    parser.add_argument("version")
    parser.add_argument("--leave-out", nargs="*", default=[], help="site files not to cache")
    args = parser.parse_args()

    with open(args.template, encoding="utf-8") as template:
        text = template.read()
    for mark in (RELEASE_MARK, FILES_MARK):
        if text.count(mark) != 1:
            raise SystemExit(f"{args.template}: expected {mark} once")
    files = site_files(args.site, set(args.leave_out))
    release = f"{args.version}-{content_hash(args.site, files)}"
    text = text.replace(RELEASE_MARK, release).replace(FILES_MARK, json.dumps(files))
    with open(os.path.join(args.site, WORKER), "w", encoding="utf-8") as worker:
        worker.write(text)
    print(f"{WORKER}: release {release}, {len(files)} files")


if __name__ == "__main__":
    main()
