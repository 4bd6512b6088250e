#!/usr/bin/python3
"""Makes a picture's SVG ready for the page, which draws it itself.

Usage: page_picture.py IN.svg OUT.svg FONT

A picture shown as an image may use no font of the page's, and the
player's machine may have none of its own: the words a picture draws become
the outlines of their glyphs in FONT, laid out as a browser lays out the
font's text (it has no kerning: each glyph moves the pen by its advance),
each text a path that keeps its paint. Laid out here, they also cost the
browser no font to decode when the picture comes. Comments go, the drawing
stays as it is.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")

# What only text has; every other attribute of a text is its paint, which
# its path keeps.
TEXT_ONLY = {"x", "y", "font-family", "font-size", "text-anchor"}
# What would lay a text out otherwise than glyph after glyph, which a
# picture must not ask for unseen.
NOT_LAID_OUT = {"dx", "dy", "rotate", "textLength", "lengthAdjust", "letter-spacing", "word-spacing",
                "font-weight", "font-style", "writing-mode", "style"}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def inherited(element, parents, name, default):
    while element is not None:
        if name in element.attrib:
            return element.attrib[name]
        element = parents.get(element)
    return default


def outline(font, words, x, y, size, anchor):
    glyphs = font.getGlyphSet()
    names = [font.getBestCmap()[ord(c)] for c in words]
    scale = size / font["head"].unitsPerEm
    width = sum(glyphs[name].width for name in names) * scale
    pen_x = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    pen = SVGPathPen(glyphs, ntos=number)
    for name in names:
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, pen_x, y)))
        pen_x += glyphs[name].width * scale
    return pen.getCommands()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    in_path, out_path, font_path = sys.argv[1:]
    tree = ElementTree.parse(in_path)
    root = tree.getroot()
    parents = {child: parent for parent in root.iter() for child in parent}
    font = TTFont(font_path)
    for text in list(root.iter(f"{{{SVG}}}text")):
        asked = NOT_LAID_OUT.intersection(text.attrib).union(child.tag for child in text)
        if asked:
            sys.exit(f"{in_path}: a text asks for {', '.join(sorted(asked))}, which this layout does not do")
        size = float(re.sub("px$", "", inherited(text, parents, "font-size", "16")))
        path = ElementTree.Element(f"{{{SVG}}}path", {
            name: value for name, value in text.attrib.items() if name not in TEXT_ONLY})
        # White space collapsed, as the browser would show it.
        words = " ".join("".join(text.itertext()).split())
        path.set("d", outline(font, words, float(text.get("x", "0")), float(text.get("y", "0")),
                              size, inherited(text, parents, "text-anchor", "start")))
        parent = parents[text]
        parent.insert(list(parent).index(text), path)
        parent.remove(text)
    # The text's own attributes that its group gave it mean nothing to paths.
    for element in root.iter():
        for name in ("font-family", "font-size", "text-anchor"):
            element.attrib.pop(name, None)
    tree.write(out_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
