#!/usr/bin/python3
"""Makes a picture's SVG ready for the page, which draws it itself.

Usage: page_picture.py IN.svg OUT.svg FONT

A picture shown as an image may use no font of the page's, and the
player's machine may have none of its own: a picture that draws words
carries a cut of the game's font for exactly those words, and names no
other. Comments go, the drawing stays as it is.
"""

import base64
import io
import sys
import xml.etree.ElementTree as ElementTree

from cut_font import FAMILY, cut

SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def words_of(root):
    return "".join("".join(text.itertext()) for text in root.iter(f"{{{SVG}}}text"))


def embedded_font(words, font_path):
    out = io.BytesIO()
    cut(font_path, words).save(out)
    return base64.b64encode(out.getvalue()).decode("ascii")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    in_path, out_path, font_path = sys.argv[1:]
    tree = ElementTree.parse(in_path)
    root = tree.getroot()
    words = words_of(root)
    if words.strip():
        for element in root.iter():
            if "font-family" in element.attrib:
                element.set("font-family", f'"{FAMILY}"')
        style = ElementTree.Element(f"{{{SVG}}}style")
        style.text = (f'@font-face{{font-family:"{FAMILY}";'
                      f'src:url(data:font/woff2;base64,{embedded_font(words, font_path)}) format("woff2")}}')
        root.insert(0, style)
    tree.write(out_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
