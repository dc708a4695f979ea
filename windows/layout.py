#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Turns the window's layout (main/main.ui, the one the Qt build compiles) into
# a C++ header of constants for the Windows build, so both programs take every
# place, size, text, font, colour and tab position from the same file.
# Usage: layout.py main.ui OUT.h
import sys
import xml.etree.ElementTree as ET

DESIGN_DPI = 96
HATCHES = {"Qt::DiagCrossPattern": "HS_DIAGCROSS", "Qt::CrossPattern": "HS_CROSS",
           "Qt::HorPattern": "HS_HORIZONTAL", "Qt::VerPattern": "HS_VERTICAL",
           "Qt::BDiagPattern": "HS_BDIAGONAL", "Qt::FDiagPattern": "HS_FDIAGONAL",
           "Qt::SolidPattern": "-1"}


def wide(text):
    """A wide string literal; everything outside printable ASCII as a universal
    character name, so the header means the same whatever the compiler's input
    encoding. Line breaks become CR LF, as Windows text wants them."""
    out = []
    for ch in text.replace("\r\n", "\n").replace("\n", "\r\n"):
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\n":
            out.append("\\n")
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append("\\u%04X" % ord(ch))
    return 'L"' + "".join(out) + '"'


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p[0]
    return None


def rect(widget):
    r = prop(widget, "geometry")
    return "{%s, %s, %s, %s}" % tuple(r.find(k).text for k in ("x", "y", "width", "height"))


def boolean(widget, name, default):
    p = prop(widget, name)
    return default if p is None else p.text == "true"


def text(widget, name):
    p = prop(widget, name)
    return "" if p is None or p.text is None else p.text


def font(widget, inherited):
    f = prop(widget, "font")
    if f is None:
        return inherited
    family = f.findtext("family", inherited[0])
    points = f.findtext("pointsize")
    pixels = round(float(points) * DESIGN_DPI / 72) if points else inherited[1]
    return (family, pixels, f.findtext("bold") == "true", f.findtext("italic") == "true")


def font_literal(f):
    return "{%s, %d, %s, %s}" % (wide(f[0]), f[1], str(f[2]).lower(), str(f[3]).lower())


def colour(c):
    if c is None:
        return "{false, 0}"
    r, g, b = (int(c.findtext(k)) for k in ("red", "green", "blue"))
    return "{true, 0x%02X%02X%02X}" % (b, g, r)  # COLORREF: 0x00bbggrr


def role(widget, group, name):
    p = prop(widget, "palette")
    if p is None:
        return None
    for r in p.iter("colorrole"):
        if r.get("role") == name and r in list(p.find(group)):
            return r.find("brush/color")
    return None


def glyph_name(path):
    # ":/start.png" names the picture the Windows resources call "start".
    return path.rsplit("/", 1)[-1].rsplit(".", 1)[0]


def main():
    ui_path, out_path = sys.argv[1], sys.argv[2]
    ui = ET.parse(ui_path).getroot()
    form = ui.find("widget")
    tabs = [t.text for t in ui.findall("tabstops/tabstop")]
    form_font = font(form, ("MS Shell Dlg", 11, False, False))
    lines = [
        "// Generated from main/main.ui by windows/layout.py. Do not edit: change main.ui.",
        "#pragma once",
        "",
        '#include "layouttypes.h"',
        "",
        "namespace layout {",
        "",
        "constexpr Form %s{%s, %s, %s, %s};" % (
            form.get("name"), rect(form), wide(text(form, "windowTitle")), font_literal(form_font),
            wide(glyph_name(text(form, "iconFile")))),
    ]

    def emit(widget, parent, parent_font):
        cls, name = widget.get("class"), widget.get("name")
        f = font(widget, parent_font)
        visible = str(boolean(widget, "visible", True)).lower()
        tab = tabs.index(name) if name in tabs else -1
        if cls == "HatchedShape":
            lines.append("constexpr Shape %s{%s, %s, %s, %s, %s, %s};" % (
                name, rect(widget), visible, colour(prop(widget, "penColor")), text(widget, "penWidth") or "1",
                colour(prop(widget, "brushColor")), HATCHES[text(widget, "brushStyle") or "Qt::SolidPattern"]))
        elif cls == "MouseLabel":
            lines.append("constexpr Label %s{%s, %s, %s, %s, %s, %s};" % (
                name, rect(widget), visible, wide(text(widget, "caption")), font_literal(f),
                colour(role(widget, "active", "WindowText")), colour(role(widget, "active", "Window"))))
        elif cls == "WindowedPanel":
            lines.append("constexpr Panel %s{%s, %s};" % (name, rect(widget), visible))
        elif cls == "GlyphButton":
            lines.append("constexpr Button %s{%s, %s, %s, %s, %s, %d};" % (
                name, rect(widget), wide(text(widget, "text")), font_literal(f),
                wide(glyph_name(text(widget, "glyph"))), text(widget, "numGlyphs") or "1", tab))
        elif cls == "Memo":
            # The Windows memo only shows its text, as the layout's disabled one does.
            if boolean(widget, "enabled", True):
                sys.exit("layout.py: no Windows counterpart for an enabled Memo (%s)" % name)
            lines.append("constexpr Memo %s{%s, %s, %s, %s, %s, %s};" % (
                name, rect(widget), wide(text(widget, "plainText")), font_literal(f),
                colour(role(widget, "disabled", "Text")), colour(role(widget, "disabled", "Base")),
                text(widget, "lineHeight") or "0"))
        else:
            sys.exit("layout.py: no Windows counterpart for %s (%s)" % (cls, name))
        for child in widget.findall("widget"):
            emit(child, name, f)

    for child in form.findall("widget"):
        emit(child, form.get("name"), form_font)
    lines += ["", "}  // namespace layout", ""]
    with open(out_path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines))


main()
