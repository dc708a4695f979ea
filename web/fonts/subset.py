#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Makes the page's Japanese face: the glyphs of the given texts (and of
# printable ASCII, for any Latin line the page adds) cut out of a TrueType
# font with fontTools' pyftsubset, renamed and written as WOFF2.
# The IPA Font License lets a cut-down face be passed on only under a name
# that is not the original's, so every name record is replaced.
# Usage: subset.py FONT.ttf TEXTS.txt OUT.woff2 "Family Name"
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

PRINTABLE_ASCII = "U+0020-007E"
# The records a renamed face must not carry over: family, unique id, full
# name, version string, PostScript name, typographic family and subfamily.
RENAMED = {1, 3, 4, 5, 6, 16, 17}


def rename(path, family):
    font = TTFont(path)
    table = font["name"]
    postscript = family.replace(" ", "") + "-Regular"
    version = "Version %.2f" % font["head"].fontRevision
    names = {1: family, 3: "%s %s" % (postscript, version), 4: family, 5: version, 6: postscript}
    table.names = [r for r in table.names if r.nameID not in RENAMED]
    for name_id, value in names.items():
        table.setName(value, name_id, 3, 1, 0x409)
        table.setName(value, name_id, 1, 0, 0)
    font.save(path)


def main():
    source, texts, out, family = sys.argv[1:5]
    subset.main([source, "--text-file=" + texts, "--unicodes=" + PRINTABLE_ASCII,
                 "--flavor=woff2", "--output-file=" + out,
                 # Vertical metrics and glyph variants are for vertical writing,
                 # which the page never uses. The hinting stays: it keeps 12-pixel
                 # Japanese crisp where the system applies it (Windows).
                 "--drop-tables+=vhea,vmtx", "--layout-features=",
                 "--name-IDs=0,2,13,14", "--name-languages=*"])
    rename(out, family)


if __name__ == "__main__":
    main()
