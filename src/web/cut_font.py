#!/usr/bin/python3
"""Cuts the game's font down to the characters the game can show.

Usage: cut_font.py FONT OUT.woff2 SOURCE...

The characters are taken from the session's own sources, every character
outside ASCII in them, and all of printable ASCII, so that a new text can
never miss its glyphs. The cut font is a derived font under the IPA Font
License, which asks that it carry a name of its own.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Morketta Gothic"
POSTSCRIPT_NAME = "MorkettaGothic"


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


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font_path, out_path, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    cut(font_path, characters(sources)).save(out_path)


if __name__ == "__main__":
    main()
