#!/usr/bin/env python3
"""Every message of every catalogue is translated.

For each language the catalogues of translation/ and translation/<area>/ are
merged (lconvert) into a scratch copy, lupdate brings that copy up to date
with ALL C++ and QML sources of the program, and any message that is then
unfinished (new in the sources, or never translated) fails the check. Each
one is listed with its language, context and source text.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CODES = ["zh_CN", "en_US", "zh_TW", "ja_JA", "rus_RUS", "deu_DEU", "es_ES", "po_PT", "fr_FR", "it_IT",
         "po_PL", "cz_CZ", "uk_UA", "du_NL"]
SOURCE_DIRS = ["src", "components", "interfaces", "thread", "fusion", "ui"]
SOURCE_FILES = ["main.qml"]
SUFFIXES = (".cpp", ".h", ".qml", ".js")


def program_sources(root):
    files = [os.path.join(root, f) for f in SOURCE_FILES if os.path.exists(os.path.join(root, f))]
    for d in SOURCE_DIRS:
        for dirpath, _, names in os.walk(os.path.join(root, d)):
            files.extend(os.path.join(dirpath, n) for n in sorted(names) if n.endswith(SUFFIXES))
    return sorted(files)


def unfinished(ts_path):
    out = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            text = "" if translation is None else "".join(translation.itertext())
            if kind == "unfinished" or not text.strip():
                out.append((name, message.findtext("source", "")))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--lconvert", default="lconvert")
    args = parser.parse_args()

    root = args.source_dir
    translation = os.path.join(root, "translation")
    areas = sorted(d for d in os.listdir(translation) if os.path.isdir(os.path.join(translation, d)))
    sources = program_sources(root)
    failures = 0
    checked = 0
    with tempfile.TemporaryDirectory() as scratch:
        listing = os.path.join(scratch, "sources.txt")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(sources) + "\n")
        for code in CODES:
            catalogues = [os.path.join(translation, "Pellucor_%s.ts" % code)]
            catalogues += [os.path.join(translation, a, "Pellucor_%s.ts" % code) for a in areas]
            missing = [c for c in catalogues if not os.path.exists(c)]
            for c in missing:
                print("MISSING  %s" % os.path.relpath(c, root))
                failures += 1
            present = [c for c in catalogues if os.path.exists(c)]
            merged = os.path.join(scratch, "merged_%s.ts" % code)
            subprocess.run([args.lconvert, "-i"] + present + ["-o", merged], check=True)
            subprocess.run([args.lupdate, "-silent", "-locations", "none", "@" + listing, "-ts", merged],
                           check=True, stdout=subprocess.DEVNULL)
            for context, source in unfinished(merged):
                print("UNFINISHED  %s  %s  %r" % (code, context, source))
                failures += 1
            checked += 1
    print("%d languages checked over %d source files, %d catalogue areas: %d problems"
          % (checked, len(sources), len(areas) + 1, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
