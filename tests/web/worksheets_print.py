#!/usr/bin/env python3
"""The worksheets as tools/package.sh prints them (tools/print-worksheets.sh), read back as a
teacher's printer and a pupil's tablet read them:

  worksheets_print.py SITE PRINT_SCRIPT

Printed with a site address, each sheet's PDF links every step to that address and its QR
codes, in a 150 dpi picture of the PDF (pdftoppm), decode (zbarimg) to the same links; printed
without one, it carries the codes and the queries written with "&" and no link or QR code at
all. Either way no PDF names a file:// address or a folder of the machine that printed it, and
each fits its page count on A4 (data-pages)."""

import re
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

ADDRESS = "https://schule.example/sternwirbel/"
A4_POINTS = (595, 842)


def table(lessons):
    script = (lessons / "lessoncodes.js").read_text(encoding="utf-8")
    return dict(re.findall(r'"(A\d+-\d+)": "([^"]*)"', script))


def sheet_codes(sheet):
    text = sheet.read_text(encoding="utf-8")
    language = re.search(r'<html lang="(\w+)"', text).group(1)
    pages = int(re.search(r'data-pages="(\d+)"', text).group(1))
    return language, pages, re.findall(r'<a class="lesson" data-code="([^"]+)"', text)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def decoded_qr_codes(pdf, folder):
    run("pdftoppm", "-r", "150", "-png", str(pdf), str(folder / pdf.stem))
    codes = []
    for picture in sorted(folder.glob(f"{pdf.stem}-*.png")):
        found = subprocess.run(["zbarimg", "--quiet", "--raw", str(picture)],
                               capture_output=True, text=True).stdout
        codes += [line for line in found.splitlines() if line]
    return codes


def main():
    site, print_script = Path(sys.argv[1]).resolve(), sys.argv[2]
    lessons = site / "lessons"
    codes = table(lessons)
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        machine_paths = [str(site), str(Path(print_script).resolve().parent.parent), str(scratch),
                         str(Path.home())]
        for address in (ADDRESS, None):
            out = scratch / ("address" if address else "codes")
            run("bash", print_script, str(lessons), str(out), *([address] if address else []))
            sheets = sorted(p for p in lessons.glob("*.html") if p.name != "index.html")
            if len(list(out.glob("*.pdf"))) != len(sheets):
                faults.append(f"{out.name}: {len(list(out.glob('*.pdf')))} PDFs, {len(sheets)} sheets")
            for sheet in sheets:
                pdf = out / f"{sheet.stem}.pdf"
                name = f"{out.name}/{pdf.name}"
                language, pages, steps = sheet_codes(sheet)
                suffix = "" if language == "de" else f"&lang={language}"
                links = [f"{ADDRESS}index.html?{codes[code]}{suffix}" for code in steps]
                info = run("pdfinfo", str(pdf))
                urls = [line.split()[-1] for line in run("pdfinfo", "-url", str(pdf)).splitlines()[1:]]
                # In reading order, so that a query wrapped beside another step's reads whole.
                text = run("pdftotext", str(pdf), "-")
                printed = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
                size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
                if not 1 <= printed <= pages:
                    faults.append(f"{name}: {printed} pages, at most {pages}")
                if (round(float(size.group(1))), round(float(size.group(2)))) != A4_POINTS:
                    faults.append(f"{name}: not A4 ({size.group(0)})")
                raw = pdf.read_bytes().decode("latin-1")
                for where, content in (("text", text), ("links", "\n".join(urls)), ("info", info),
                                       ("file", raw)):
                    for trace in ["file:"] + machine_paths:
                        if trace in content:
                            faults.append(f"{name}: its {where} holds {trace}")
                if re.search(r"=\w+ · \w+=", text):
                    faults.append(f"{name}: a query written with · for &")
                joined = re.sub(r"\s+", "", text)
                for code in steps:
                    if code not in text:
                        faults.append(f"{name}: no code {code}")
                    if codes[code] + suffix not in joined:
                        faults.append(f"{name}: {code}'s query is not written out")
                qr = decoded_qr_codes(pdf, out)
                expected = links if address else []
                if Counter(urls) != Counter(expected):
                    faults.append(f"{name}: links {urls}, expected {expected}")
                if Counter(qr) != Counter(expected):
                    faults.append(f"{name}: QR codes {qr}, expected {expected}")
                if address and steps and ADDRESS.split("//")[1].rstrip("/") not in text:
                    faults.append(f"{name}: the address in short is not printed")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(sheets)} sheets printed twice: links, QR codes and pages as they should be")


if __name__ == "__main__":
    main()
