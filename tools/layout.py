#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The one reader of the window's layout besides Qt's uic: reads main/main.ui
# and writes it as C++ constants for everything that is not the Qt build, so
# every front end, test and benchmark takes each place, size, text, font,
# colour and tab position from that one file.
#
#   layout.py main.ui --plain OUT.h     toolkit-free constants (UTF-8 texts,
#                                       0xRRGGBB colours): the browser build,
#                                       the tests and the benchmark
#   layout.py main.ui --windows OUT.h   the Win32 table (wide texts, COLORREF,
#                                       types from windows/components/layouttypes.h)
#   layout.py main.ui --texts OUT.txt   every text of the layout, UTF-8, one
#                                       line each: what a face cut down to the
#                                       game's glyphs must hold (the browser build)
#   layout.py main.ui --json OUT.json   the same constants as --plain for
#                                       JavaScript: the browser build's tests
#                                       and benchmark
#
# A widget class or property it does not know is an error, not something to
# skip: a front end would otherwise silently lack what the layout asks for.
import argparse
import json
import sys
import xml.etree.ElementTree as ET

# The layout's fonts are in points as designed at 96 pixels per inch; every
# front end draws them at this many pixels.
DESIGN_DPI = 96

COMMON = {"geometry", "visible", "accessibleName", "accessibleDescription"}
KNOWN_PROPERTIES = {
    "FormWindow": COMMON | {"windowTitle", "iconFile", "font"},
    "HatchedShape": COMMON | {"penColor", "penWidth", "brushColor", "brushStyle"},
    "MouseLabel": COMMON | {"font", "palette", "caption", "systemColor"},
    "WindowedPanel": COMMON | {"cursor", "frameShape"},
    "GlyphButton": COMMON | {"font", "text", "glyph", "numGlyphs"},
    "Memo": COMMON | {"enabled", "font", "palette", "lineHeight", "plainText"},
}
# What Qt Designer writes around the widgets; none of it changes the layout.
KNOWN_SECTIONS = {"class", "widget", "customwidgets", "tabstops", "resources", "connections",
                  "author", "comment", "exportmacro", "layoutdefault", "pixmapfunction"}
# The design's system colours, which follow the user's colour scheme. A label
# names one as its systemColor; its palette's Window colour is what a toolkit
# without that colour shows instead.
SYSTEM_COLOURS = {"clBackground": "COLOR_BACKGROUND", "clBtnFace": "COLOR_BTNFACE",
                  "clWindowText": "COLOR_WINDOWTEXT"}
HATCHES = ["SolidPattern", "HorPattern", "VerPattern", "FDiagPattern", "BDiagPattern",
           "CrossPattern", "DiagCrossPattern"]


class LayoutError(Exception):
    pass


class Widget:
    """One element of the layout, its font resolved through its parents."""

    def __init__(self, element, parent, parent_font):
        self.cls = element.get("class")
        self.name = element.get("name")
        self.parent = parent
        if self.cls not in KNOWN_PROPERTIES:
            raise LayoutError("%s (%s): no front end has this class" % (self.name, self.cls))
        self.props = {}
        for p in element.findall("property"):
            name = p.get("name")
            if name not in KNOWN_PROPERTIES[self.cls]:
                raise LayoutError("%s (%s): unknown property %s" % (self.name, self.cls, name))
            if len(p) != 1:
                raise LayoutError("%s.%s: expected one value" % (self.name, name))
            self.props[name] = p[0]
        self.font = self._font(parent_font)
        self.children = [Widget(c, self, self.font) for c in element.findall("widget")]

    def prop(self, name):
        return self.props.get(name)

    def rect(self):
        r = self.prop("geometry")
        if r is None or r.tag != "rect":
            raise LayoutError("%s: no geometry" % self.name)
        return tuple(int(r.findtext(k)) for k in ("x", "y", "width", "height"))

    def text(self, name):
        p = self.prop(name)
        return "" if p is None or p.text is None else p.text

    def number(self, name, default):
        p = self.prop(name)
        return default if p is None else int(p.text)

    def boolean(self, name, default):
        p = self.prop(name)
        return default if p is None else p.text.strip() == "true"

    def colour(self, name):
        return colour_of(self.prop(name))

    def role(self, group, role):
        """A colour of the palette's group (active, disabled, ...), or None."""
        palette = self.prop("palette")
        if palette is None:
            return None
        g = palette.find(group)
        for r in (g if g is not None else []):
            if r.get("role") == role:
                return colour_of(r.find("brush/color"))
        return None

    def _font(self, inherited):
        f = self.prop("font")
        if f is None:
            return inherited
        points = f.findtext("pointsize")
        return (f.findtext("family", inherited[0]),
                round(float(points) * DESIGN_DPI / 72) if points else inherited[1],
                f.findtext("bold", "false").strip() == "true",
                f.findtext("italic", "false").strip() == "true")

    def walk(self):
        """The widgets below this one, in creation order (a parent before its children)."""
        for child in self.children:
            yield child
            yield from child.walk()


def colour_of(element):
    if element is None:
        return None
    return tuple(int(element.findtext(k)) for k in ("red", "green", "blue"))


class Layout:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        for section in root:
            if section.tag not in KNOWN_SECTIONS:
                raise LayoutError("unknown section <%s>" % section.tag)
        forms = root.findall("widget")
        if len(forms) != 1:
            raise LayoutError("expected one top-level widget, found %d" % len(forms))
        self.form = Widget(forms[0], None, ("MS Shell Dlg", 11, False, False))
        self.widgets = list(self.form.walk())
        self.tabs = [t.text.strip() for t in root.findall("tabstops/tabstop")]
        names = {w.name for w in self.widgets}
        for t in self.tabs:
            if t not in names:
                raise LayoutError("tab stop %s names no widget" % t)

    def tab(self, widget):
        return self.tabs.index(widget.name) if widget.name in self.tabs else -1


def resource_name(path):
    # ":/start.png" names the picture every build calls "start".
    return path.rsplit("/", 1)[-1].rsplit(".", 1)[0]


def hatch_name(widget):
    style = widget.text("brushStyle") or "Qt::SolidPattern"
    style = style.split("::")[-1]
    if style not in HATCHES:
        raise LayoutError("%s: no front end draws the brush %s" % (widget.name, style))
    return style


def in_form(widget):
    """The widget's rectangle in the form's client area."""
    x, y, width, height = widget.rect()
    p = widget.parent
    while p.parent is not None:
        x, y = x + p.rect()[0], y + p.rect()[1]
        p = p.parent
    return x, y, width, height


def shown(widget):
    """Whether the widget shows when the window opens: it and all its parents visible."""
    while widget is not None:
        if not widget.boolean("visible", True):
            return False
        widget = widget.parent
    return True


def system_colour(widget):
    name = widget.text("systemColor")
    if name and name not in SYSTEM_COLOURS:
        raise LayoutError("%s: no front end knows the system colour %s" % (widget.name, name))
    return SYSTEM_COLOURS.get(name)


def check_memo(widget):
    # The front ends' memos only show their text, as the layout's disabled one does.
    if widget.boolean("enabled", True):
        raise LayoutError("%s: no front end has an enabled Memo" % widget.name)


# ---- --plain: toolkit-free C++ -------------------------------------------------------------

def utf8(text):
    """A narrow literal holding UTF-8; everything outside printable ASCII
    escaped, so the header means the same whatever the compiler's input
    encoding."""
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '\\"':
            out.append("\\" + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


PLAIN_TYPES = """\
// Places and sizes in design pixels (96 dpi): left and top from the parent's
// client area; the form's width and height are its outer size.
struct Rect {
    int left, top, width, height;
};

struct Font {
    const char *family;  // as the layout names it
    int pixelHeight;     // character height without internal leading
    bool bold, italic;
};

// A colour the layout sets (0xRRGGBB), or none where the element takes its
// parent's or the system's.
struct Colour {
    bool set;
    unsigned rgb;
};

// What a screen reader says for the element; empty where the layout gives nothing.
struct Accessible {
    const char *name, *description;
};

enum class Hatch { Solid, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

struct Form {
    Rect bounds;
    const char *caption;
    Font font;
    const char *icon;  // picture name
    Accessible accessible;
};

struct Shape {
    Rect bounds;
    bool visible;
    Colour pen;
    int penWidth;
    Colour brush;
    Hatch hatch;
    Accessible accessible;
};

struct Label {
    Rect bounds;
    bool visible;
    const char *caption;
    Font font;
    Colour text, back;
    Accessible accessible;
};

struct Panel {
    Rect bounds;
    bool visible;
    Accessible accessible;
};

struct Button {
    Rect bounds;
    const char *caption;
    Font font;
    const char *glyph;  // picture name of the strip
    int numGlyphs;
    int tabIndex;
    Accessible accessible;
};

// A disabled memo: it shows its lines and takes no input.
struct Memo {
    Rect bounds;
    const char *text;  // lines separated by "\\n"
    Font font;
    Colour disabledText, disabledBase;
    int lineHeight;  // from one line's top to the next; 0 for the font's own
    int tabIndex;
    Accessible accessible;
};
"""

HATCH_ENUM = dict(zip(HATCHES, ["Solid", "Horizontal", "Vertical", "ForwardDiagonal", "BackwardDiagonal",
                                "Cross", "DiagonalCross"]))


def plain(layout):
    def rect(w):
        return "{%d, %d, %d, %d}" % w.rect()

    def font(f):
        return "{%s, %d, %s, %s}" % (utf8(f[0]), f[1], str(f[2]).lower(), str(f[3]).lower())

    def colour(c):
        return "{false, 0}" if c is None else "{true, 0x%02X%02X%02X}" % c

    def accessible(w):
        return "{%s, %s}" % (utf8(w.text("accessibleName")), utf8(w.text("accessibleDescription")))

    def flag(b):
        return str(b).lower()

    form = layout.form
    lines = [
        "// Generated from main/main.ui by tools/layout.py. Do not edit: change main.ui.",
        "#pragma once",
        "",
        "namespace layout {",
        "",
        PLAIN_TYPES,
        "constexpr Form %s{%s, %s, %s, %s, %s};" % (
            form.name, rect(form), utf8(form.text("windowTitle")), font(form.font),
            utf8(resource_name(form.text("iconFile"))), accessible(form)),
    ]
    for w in layout.widgets:
        visible = flag(w.boolean("visible", True))
        if w.cls == "HatchedShape":
            lines.append("constexpr Shape %s{%s, %s, %s, %d, %s, Hatch::%s, %s};" % (
                w.name, rect(w), visible, colour(w.colour("penColor")), w.number("penWidth", 1),
                colour(w.colour("brushColor")), HATCH_ENUM[hatch_name(w)], accessible(w)))
        elif w.cls == "MouseLabel":
            lines.append("constexpr Label %s{%s, %s, %s, %s, %s, %s, %s};" % (
                w.name, rect(w), visible, utf8(w.text("caption")), font(w.font),
                colour(w.role("active", "WindowText")), colour(w.role("active", "Window")), accessible(w)))
        elif w.cls == "WindowedPanel":
            lines.append("constexpr Panel %s{%s, %s, %s};" % (w.name, rect(w), visible, accessible(w)))
        elif w.cls == "GlyphButton":
            lines.append("constexpr Button %s{%s, %s, %s, %s, %d, %d, %s};" % (
                w.name, rect(w), utf8(w.text("text")), font(w.font), utf8(resource_name(w.text("glyph"))),
                w.number("numGlyphs", 1), layout.tab(w), accessible(w)))
        elif w.cls == "Memo":
            check_memo(w)
            lines.append("constexpr Memo %s{%s, %s, %s, %s, %s, %d, %d, %s};" % (
                w.name, rect(w), utf8(w.text("plainText")), font(w.font), colour(w.role("disabled", "Text")),
                colour(w.role("disabled", "Base")), w.number("lineHeight", 0), layout.tab(w), accessible(w)))
    lines.append("")
    # Where a player presses a button: its middle, in the form's client area.
    for w in layout.widgets:
        if w.cls == "GlyphButton":
            x, y, width, height = in_form(w)
            lines.append("constexpr int %sCentreX = %d, %sCentreY = %d;" % (
                w.name, x + width // 2, w.name, y + height // 2))
    # Every text the window shows as it opens, placed in the form's client
    # area: what a program must draw to show the same as the opening window.
    lines += ["", "struct Text {", "    enum Kind { Label, Button, Memo } kind;", "    Rect box;", "    Font font;",
              "    const char *text;", "};", "", "constexpr Text openingTexts[] = {"]
    kinds = {"MouseLabel": ("Label", "caption"), "GlyphButton": ("Button", "text"), "Memo": ("Memo", "plainText")}
    for w in layout.widgets:
        if w.cls in kinds and shown(w):
            kind, prop = kinds[w.cls]
            lines.append("    {Text::%s, {%d, %d, %d, %d}, %s, %s}," % ((kind,) + in_form(w) + (font(w.font), utf8(w.text(prop)))))
    lines += ["};", "", "}  // namespace layout", ""]
    return "\n".join(lines)


# ---- --windows: the Win32 table --------------------------------------------------------------

def wide(text):
    """A wide literal; everything outside printable ASCII as a universal
    character name. Line breaks become CR LF, as Windows text wants them."""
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


WIN32_HATCHES = {"DiagCrossPattern": "HS_DIAGCROSS", "CrossPattern": "HS_CROSS", "HorPattern": "HS_HORIZONTAL",
                 "VerPattern": "HS_VERTICAL", "BDiagPattern": "HS_BDIAGONAL", "FDiagPattern": "HS_FDIAGONAL",
                 "SolidPattern": "-1"}


def windows(layout):
    def rect(w):
        return "{%d, %d, %d, %d}" % w.rect()

    def font(f):
        return "{%s, %d, %s, %s}" % (wide(f[0]), f[1], str(f[2]).lower(), str(f[3]).lower())

    def colour(c, system=None):
        index = system or "-1"
        return "{false, 0, %s}" % index if c is None else "{true, 0x%02X%02X%02X, %s}" % (c[2], c[1], c[0], index)

    form = layout.form
    lines = [
        "// Generated from main/main.ui by tools/layout.py. Do not edit: change main.ui.",
        "#pragma once",
        "",
        '#include "layouttypes.h"',
        "",
        "namespace layout {",
        "",
        "constexpr Form %s{%s, %s, %s, %s};" % (
            form.name, rect(form), wide(form.text("windowTitle")), font(form.font),
            wide(resource_name(form.text("iconFile")))),
    ]
    for w in layout.widgets:
        visible = str(w.boolean("visible", True)).lower()
        if w.cls == "HatchedShape":
            lines.append("constexpr Shape %s{%s, %s, %s, %d, %s, %s};" % (
                w.name, rect(w), visible, colour(w.colour("penColor")), w.number("penWidth", 1),
                colour(w.colour("brushColor")), WIN32_HATCHES[hatch_name(w)]))
        elif w.cls == "MouseLabel":
            lines.append("constexpr Label %s{%s, %s, %s, %s, %s, %s};" % (
                w.name, rect(w), visible, wide(w.text("caption")), font(w.font),
                colour(w.role("active", "WindowText")), colour(w.role("active", "Window"), system_colour(w))))
        elif w.cls == "WindowedPanel":
            lines.append("constexpr Panel %s{%s, %s, %s};" % (w.name, rect(w), visible, wide(w.text("accessibleName"))))
        elif w.cls == "GlyphButton":
            lines.append("constexpr Button %s{%s, %s, %s, %s, %d, %d};" % (
                w.name, rect(w), wide(w.text("text")), font(w.font), wide(resource_name(w.text("glyph"))),
                w.number("numGlyphs", 1), layout.tab(w)))
        elif w.cls == "Memo":
            check_memo(w)
            lines.append("constexpr Memo %s{%s, %s, %s, %s, %s, %d};" % (
                w.name, rect(w), wide(w.text("plainText")), font(w.font), colour(w.role("disabled", "Text")),
                colour(w.role("disabled", "Base")), w.number("lineHeight", 0)))
    lines += ["", "}  // namespace layout", ""]
    return "\n".join(lines)


# ---- --texts: the characters a face must hold ------------------------------------------------

# What the window shows; the names for screen readers are never drawn.
TEXT_PROPERTIES = ("windowTitle", "caption", "text", "plainText")


def texts(layout):
    lines = []
    for w in [layout.form] + layout.widgets:
        for name in TEXT_PROPERTIES:
            lines += w.text(name).splitlines()
    return "\n".join(line for line in lines if line) + "\n"


# ---- --json: the constants for JavaScript -------------------------------------------------------

def as_json(layout):
    def font(f):
        return {"family": f[0], "pixelHeight": f[1], "bold": f[2], "italic": f[3]}

    def colour(c):
        return None if c is None else "#%02X%02X%02X" % c

    def common(w):
        x, y, width, height = w.rect()
        entry = {"class": w.cls, "parent": w.parent.name if w.parent else None,
                 "bounds": {"left": x, "top": y, "width": width, "height": height},
                 "visible": w.boolean("visible", True), "tabIndex": layout.tab(w),
                 "accessibleName": w.text("accessibleName"),
                 "accessibleDescription": w.text("accessibleDescription")}
        if w.parent is not None:
            fx, fy, _, _ = in_form(w)
            entry["inForm"] = {"left": fx, "top": fy, "width": width, "height": height}
        return entry

    form = layout.form
    out = {form.name: dict(common(form), caption=form.text("windowTitle"), font=font(form.font),
                           icon=resource_name(form.text("iconFile")))}
    for w in layout.widgets:
        entry = common(w)
        if w.cls == "HatchedShape":
            entry.update(pen=colour(w.colour("penColor")), penWidth=w.number("penWidth", 1),
                         brush=colour(w.colour("brushColor")), hatch=HATCH_ENUM[hatch_name(w)])
        elif w.cls == "MouseLabel":
            entry.update(caption=w.text("caption"), font=font(w.font), text=colour(w.role("active", "WindowText")),
                         back=colour(w.role("active", "Window")))
        elif w.cls == "GlyphButton":
            entry.update(caption=w.text("text"), font=font(w.font), glyph=resource_name(w.text("glyph")),
                         numGlyphs=w.number("numGlyphs", 1))
        elif w.cls == "Memo":
            check_memo(w)
            entry.update(text=w.text("plainText"), font=font(w.font), disabledText=colour(w.role("disabled", "Text")),
                         disabledBase=colour(w.role("disabled", "Base")), lineHeight=w.number("lineHeight", 0))
        out[w.name] = entry
    return json.dumps(out, ensure_ascii=True, indent=1) + "\n"


# Each output and the encoding of its file: the headers are plain ASCII
# whatever the layout holds; the texts are the layout's own characters.
EMITTERS = {"plain": (plain, "ascii"), "windows": (windows, "ascii"), "texts": (texts, "utf-8"),
            "json": (as_json, "ascii")}


def main(argv):
    parser = argparse.ArgumentParser(description="Writes main.ui's layout as C++ constants.")
    parser.add_argument("ui")
    for name in EMITTERS:
        parser.add_argument("--" + name, metavar="OUT")
    args = parser.parse_args(argv)
    outputs = [(name, getattr(args, name)) for name in EMITTERS if getattr(args, name)]
    if not outputs:
        parser.error("name at least one output")
    try:
        layout = Layout(args.ui)
        results = [(path, EMITTERS[name][0](layout), EMITTERS[name][1]) for name, path in outputs]
    except (LayoutError, ET.ParseError, ValueError, TypeError) as error:
        sys.exit("layout.py: %s: %s" % (args.ui, error))
    for path, text, encoding in results:
        with open(path, "w", encoding=encoding, newline="\n") as out:
            out.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
