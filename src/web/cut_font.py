#!/usr/bin/python3
"""Cuts the game's font down to the characters the game can show.

Usage: cut_font.py FONT FOLDER CSS SOURCE...

The characters are taken from the session's own sources, every character
outside ASCII in them, and all of printable ASCII, so that a new text can
never miss its glyphs. The cut font is a derived font under the IPA Font
License, which asks that it carry a name of its own.

It comes in two files: FOLDER/morketta-gothic-first.woff2 with the Latin
letters and the katakana, which the menu bar's titles are written in, so
that the title screen's words wait for that small file alone, and
FOLDER/morketta-gothic-rest.woff2 with the others. CSS gets the rules that
name each file for its characters.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Morketta Gothic"
POSTSCRIPT_NAME = "MorkettaGothic"
# The characters of the first file, as ranges of code points.
FIRST = [(0x20, 0x7E), (0x30A0, 0x30FF)]
LAST_CODE_POINT = 0x10FFFF


def characters(paths):
    found = {chr(code) for code in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found.update(c for c in source.read() if ord(c) > 0x7F)
    return found


def rename(font):
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 4, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(FAMILY + " " + font["name"].getDebugName(5), 3, record.platformID,
                          record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(POSTSCRIPT_NAME, 6, record.platformID, record.platEncID, record.langID)


def cut(font_path, text):
    """The font cut to these characters, named as a font of its own."""
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    # Text runs left to right only.
    options.drop_tables += ["vhea", "vmtx"]
    font = TTFont(font_path)
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(sorted(set(text))))
    cutter.subset(font)
    rename(font)
    font.flavor = "woff2"
    return font


def in_first(character):
    return any(low <= ord(character) <= high for low, high in FIRST)


def rest_ranges():
    ranges, start = [], 0
    for low, high in FIRST:
        if start < low:
            ranges.append((start, low - 1))
        start = high + 1
    return ranges + [(start, LAST_CODE_POINT)]


def face(file, ranges, display):
    listed = ", ".join(f"U+{low:X}-{high:X}" for low, high in ranges)
    return (f'@font-face {{\n  font-family: "{FAMILY}";\n  src: url("fonts/{file}") format("woff2");\n'
            f"  unicode-range: {listed};\n  font-display: {display};\n}}\n")


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    font_path, folder, css_path, sources = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    found = characters(sources)
    first = {c for c in found if in_first(c)}
    cut(font_path, first).save(os.path.join(folder, "morketta-gothic-first.woff2"))
    cut(font_path, found - first).save(os.path.join(folder, "morketta-gothic-rest.woff2"))
    with open(css_path, "w", encoding="utf-8") as css:
        # The first file's words are never shown in another font. While the
        # rest comes, a browser may hide every word of the font that it
        # blocks for (Chromium does): the rest is shown in another font for
        # the moment it may still be coming instead.
        css.write(face("morketta-gothic-first.woff2", FIRST, "block")
                  + face("morketta-gothic-rest.woff2", rest_ranges(), "swap"))


if __name__ == "__main__":
    main()
