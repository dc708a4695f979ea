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
#   layout.py main.ui --windows OUT.h   the same structs for Win32 (wide
#                                       texts, COLORREF, COLOR_*, HS_*)
#   layout.py main.ui --texts OUT.txt   every text of the layout, UTF-8, one
#                                       line each: what a face cut down to the
#                                       game's glyphs must hold (the browser build)
#   layout.py main.ui --form OUT.h      the window's components and their
#                                       setupUi, as uic makes them for Qt: the
#                                       Win32 and browser builds
#   layout.py main.ui --json OUT.json   the same constants as --plain for
#                                       JavaScript, with the game's rules
#                                       (--rules DIR, rules/*.h): the browser
#                                       build's tests and benchmark
#   layout.py main.ui --html OUT.html   the window as it opens, as the page's
#   layout.py main.ui --css OUT.css     elements and their stylesheet: the
#                                       browser build writes it into its page,
#                                       and its components take it over
#
# A widget class or property it does not know is an error, not something to
# skip: a front end would otherwise silently lack what the layout asks for.
import argparse
import json
import os
import re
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
    # Not a widget: Qt's uic makes it all the same, as a child of the window.
    "EnableTimer": {"enabled", "interval"},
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
        self.class_name = root.findtext("class", "").strip()
        # The header each class of the layout comes from, the same name in every front end.
        self.headers = {c.findtext("class").strip(): c.findtext("header").strip()
                        for c in root.findall("customwidgets/customwidget")}
        for w in [self.form] + self.widgets:
            if w.cls not in self.headers:
                raise LayoutError("%s (%s): the class has no header among the custom widgets" % (w.name, w.cls))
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
    """The design's name of the widget's system colour, or None."""
    name = widget.text("systemColor")
    if name and name not in SYSTEM_COLOURS:
        raise LayoutError("%s: no front end knows the system colour %s" % (widget.name, name))
    return name or None


def check_memo(widget):
    # The front ends' memos only show their text, as the layout's disabled one does.
    if widget.boolean("enabled", True):
        raise LayoutError("%s: no front end has an enabled Memo" % widget.name)


# ---- The C++ constants: one schema, two flavours ---------------------------------------------
#
# Every front end reads the layout through the same structs with the same
# fields. Only the primitive types differ: the toolkit-free flavour (--plain)
# holds UTF-8 texts and 0xRRGGBB colours, the Win32 flavour (--windows) wide
# texts, COLORREF, COLOR_* indexes and HS_* hatch styles.

SCHEMA = [
    ("Rect", "Places and sizes in design pixels (96 dpi): left and top from the parent's\n"
             "// client area; the form's width and height are its outer size.",
     [("int", "left, top, width, height")]),
    ("Font", None,
     [("text", "family", "as the layout names it"),
      ("int", "pixelHeight", "character height without internal leading, at 96 dpi"),
      ("bool", "bold, italic")]),
    ("Colour", "A colour the layout sets, or none (set false) where the element takes its\n"
               "// parent's or the system's. A system colour follows the user's colour\n"
               "// scheme where the toolkit has one; rgb is what a toolkit without it shows.",
     [("bool", "set"), ("rgb", "rgb"), ("system", "system")]),
    ("Accessible", "What a screen reader says for the element; empty where the layout gives nothing.",
     [("text", "name, description")]),
    ("Form", None,
     [("Rect", "bounds"), ("text", "caption"), ("Font", "font"), ("text", "icon", "picture name"),
      ("Accessible", "accessible")]),
    ("Shape", None,
     [("Rect", "bounds"), ("bool", "visible"), ("Colour", "pen"), ("int", "penWidth"), ("Colour", "brush"),
      ("hatch", "hatch"), ("Accessible", "accessible")]),
    ("Label", None,
     [("Rect", "bounds"), ("bool", "visible"), ("text", "caption"), ("Font", "font"), ("Colour", "text, back"),
      ("Accessible", "accessible")]),
    ("Panel", None,
     [("Rect", "bounds"), ("bool", "visible"), ("Accessible", "accessible")]),
    ("Button", None,
     [("Rect", "bounds"), ("text", "caption"), ("Font", "font"), ("text", "glyph", "picture name of the strip"),
      ("int", "numGlyphs"), ("int", "tabIndex"), ("Accessible", "accessible")]),
    ("Memo", "A disabled memo: it shows its lines and takes no input.",
     [("Rect", "bounds"), ("text", "text", "its lines, one after another"), ("Font", "font"),
      ("Colour", "disabledText, disabledBase"),
      ("int", "lineHeight", "from one line's top to the next, at 96 dpi; 0 for the font's own"),
      ("int", "tabIndex"), ("Accessible", "accessible")]),
    ("Timer", "A timer ticks every interval milliseconds while it is enabled.",
     [("bool", "enabled"), ("int", "interval")]),
]
FIELDS = {name: [n.strip() for kind, names, *_ in fields for n in names.split(",")] for name, _, fields in SCHEMA}
KINDS = {name: {n.strip(): kind for kind, names, *_ in fields for n in names.split(",")}
         for name, _, fields in SCHEMA}
STRUCT_OF = {"FormWindow": "Form", "HatchedShape": "Shape", "MouseLabel": "Label", "WindowedPanel": "Panel",
             "GlyphButton": "Button", "Memo": "Memo", "EnableTimer": "Timer"}
HATCH_ENUM = dict(zip(HATCHES, ["Solid", "Horizontal", "Vertical", "ForwardDiagonal", "BackwardDiagonal",
                                "Cross", "DiagonalCross"]))
WIN32_HATCHES = {"DiagCrossPattern": "HS_DIAGCROSS", "CrossPattern": "HS_CROSS", "HorPattern": "HS_HORIZONTAL",
                 "VerPattern": "HS_VERTICAL", "BDiagPattern": "HS_BDIAGONAL", "FDiagPattern": "HS_FDIAGONAL",
                 "SolidPattern": "-1"}


def values(widget, layout):
    """The widget's fields as the schema names them, in toolkit-free form."""
    w = widget
    accessible = (w.text("accessibleName"), w.text("accessibleDescription"))
    cls = STRUCT_OF[w.cls]
    if cls == "Form":
        return {"bounds": w.rect(), "caption": w.text("windowTitle"), "font": w.font,
                "icon": resource_name(w.text("iconFile")), "accessible": accessible}
    if cls == "Timer":
        return {"enabled": w.boolean("enabled", True), "interval": w.number("interval", 0)}
    common = {"bounds": w.rect(), "visible": w.boolean("visible", True), "accessible": accessible}
    if cls == "Shape":
        return dict(common, pen=(w.colour("penColor"), None), penWidth=w.number("penWidth", 1),
                    brush=(w.colour("brushColor"), None), hatch=hatch_name(w))
    if cls == "Label":
        return dict(common, caption=w.text("caption"), font=w.font, text=(w.role("active", "WindowText"), None),
                    back=(w.role("active", "Window"), system_colour(w)))
    if cls == "Panel":
        return common
    if cls == "Button":
        return dict(common, caption=w.text("text"), font=w.font, glyph=resource_name(w.text("glyph")),
                    numGlyphs=w.number("numGlyphs", 1), tabIndex=layout.tab(w))
    check_memo(w)
    return dict(common, text=w.text("plainText"), font=w.font, disabledText=(w.role("disabled", "Text"), None),
                disabledBase=(w.role("disabled", "Base"), None), lineHeight=w.number("lineHeight", 0),
                tabIndex=layout.tab(w))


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


class Flavour:
    """How one flavour spells the schema's primitive types and their values."""

    def __init__(self, name, includes, prelude, types, text, rgb, system, hatch):
        self.name, self.includes, self.prelude = name, includes, prelude
        self.types = types
        self.text, self.rgb, self.system, self.hatch = text, rgb, system, hatch

    def value(self, kind, v):
        if kind == "int":
            return "%d" % v
        if kind == "bool":
            return "true" if v else "false"
        if kind == "text":
            return self.text(v)
        if kind == "Colour":
            rgb, system = v
            return "{%s, %s, %s}" % ("false" if rgb is None else "true", self.rgb(rgb), self.system(system))
        if kind == "hatch":
            return self.hatch(v)
        if kind == "Font":
            v = dict(zip(FIELDS["Font"], v))
        elif kind == "Rect":
            v = dict(zip(FIELDS["Rect"], v))
        elif kind == "Accessible":
            v = dict(zip(FIELDS["Accessible"], v))
        return "{%s}" % ", ".join(self.value(KINDS[kind][f], v[f]) for f in FIELDS[kind])

    def struct_definitions(self):
        out = []
        for name, comment, fields in SCHEMA:
            if comment:
                out.append("// " + comment)
            out.append("struct %s {" % name)
            for kind, names, *note in fields:
                ctype = self.types.get(kind, kind)
                names = [n.strip() for n in names.split(",")]
                decl = ctype + ", *".join(names) if ctype.endswith("*") else ctype + " " + ", ".join(names)
                out.append("    %s;%s" % (decl, "  // " + note[0] if note else ""))
            out.append("};")
            out.append("")
        return out


PLAIN = Flavour(
    "plain", ['"hatch.h"'], ["// The brushes are the game's rules' (rules/hatch.h), drawn alike everywhere.",
                            "using rules::Hatch;", "",
                            "// The design's system colours; Fixed where the layout names none.",
                            "enum class SystemColour { Fixed, Background, BtnFace, WindowText };", ""],
    {"text": "const char *", "rgb": "unsigned", "system": "SystemColour", "hatch": "Hatch"},
    utf8, lambda c: "0" if c is None else "0x%02X%02X%02X" % c,
    lambda s: "SystemColour::" + ("Fixed" if s is None else s[len("cl"):]),
    lambda h: "Hatch::" + HATCH_ENUM[h])
WINDOWS = Flavour(
    "windows", ["<windows.h>"], [],
    {"text": "const wchar_t *", "rgb": "COLORREF", "system": "int", "hatch": "int"},
    wide, lambda c: "0" if c is None else "0x%02X%02X%02X" % (c[2], c[1], c[0]),
    lambda s: "-1" if s is None else SYSTEM_COLOURS[s], lambda h: WIN32_HATCHES[h])


def constants(layout, flavour):
    def const(w):
        struct = STRUCT_OF[w.cls]
        v = values(w, layout)
        return "constexpr %s %s{%s};" % (
            struct, w.name, ", ".join(flavour.value(KINDS[struct][f], v[f]) for f in FIELDS[struct]))

    lines = ["// Generated from main/main.ui by tools/layout.py. Do not edit: change main.ui.", "#pragma once", ""]
    lines += ["#include %s" % i for i in flavour.includes] + ([""] if flavour.includes else [])
    lines += ["namespace layout {", ""] + flavour.prelude + flavour.struct_definitions()
    lines += [const(layout.form)] + [const(w) for w in layout.widgets]
    return lines


def plain(layout):
    lines = constants(layout, PLAIN)
    font = lambda f: PLAIN.value("Font", f)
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


def windows(layout):
    return "\n".join(constants(layout, WINDOWS) + ["", "}  // namespace layout", ""])


# ---- --form: the window's components for the front ends without uic ---------------------------

def form(layout):
    """What uic makes for Qt, for the other front ends: a class that holds one
    component per element of the layout and builds them in its creation
    order, each from its constants in layout.h, with the name the layout
    gives it. A later drawn element lies above an earlier one, and a control
    created later comes later in tab order, so the layout's tab stops must
    follow its creation order."""
    controls = [w.name for w in layout.widgets if layout.tab(w) >= 0]
    if controls != sorted(controls, key=lambda n: layout.tabs.index(n)):
        raise LayoutError("the tab stops %s do not follow the creation order %s" % (layout.tabs, controls))
    headers = sorted(set(layout.headers.values()))
    form_name = layout.form.name
    lines = ["// Generated from main/main.ui by tools/layout.py. Do not edit: change main.ui.", "#pragma once", ""]
    lines += ['#include "%s"' % h for h in headers] + ['#include "layout.h"', "", "namespace Ui {", "",
              "class %s" % layout.class_name, "{"]
    lines += ["    // The components themselves, reached through the pointers below.", "    struct Components {"]
    lines += ["        %s %s;" % (w.cls, w.name) for w in layout.widgets]
    lines += ["    } components_;", "", "public:"]
    lines += ["    %s *const %s = &components_.%s;" % (w.cls, w.name, w.name) for w in layout.widgets]
    lines += ["", "    void setupUi(%s *%s)" % (layout.form.cls, form_name), "    {",
              '        %s->createWindow("%s", layout::%s);' % (form_name, form_name, form_name)]
    for w in layout.widgets:
        lines.append('        %s->create(*%s, "%s", layout::%s);' % (w.name, w.parent.name, w.name, w.name))
    lines += ["    }", "};", "", "}  // namespace Ui", ""]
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


# ---- --html, --css: the window as it opens, for the page ----------------------------------------
#
# The browser build's page holds the window's elements from the start, as its
# components would make them, so that the browser lays the window out while
# the game's code is still on its way; the components take them over by id.
# A page's policy allows no style in its markup, so every element's place,
# font and colours are rules of a stylesheet, one per element.

# The page's faces for the layout's: its own cut of IPA Gothic for the
# window's Japanese face, whose metrics it has, then the face itself where a
# visitor has it and a generic family, so that a face that did not arrive
# still lays the memo out in its lines; Arial's metric twins for Arial.
WEB_FAMILIES = {
    "ＭＳ Ｐゴシック": '"Nocturo Gothic", "ＭＳ Ｐゴシック", "MS PGothic", IPAPGothic, sans-serif',
    "Arial": 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif',
}


def web_font(font):
    family, pixels, bold, italic = font
    families = WEB_FAMILIES.get(family, '"%s", "Nocturo Gothic", sans-serif' % family)
    return ["font-family: %s" % families, "font-size: %dpx" % pixels,
            "font-weight: %s" % ("bold" if bold else "normal"), "font-style: %s" % ("italic" if italic else "normal")]


def web_colour(c):
    return "#%02X%02X%02X" % c


def web_box(widget, sized=True):
    x, y, width, height = widget.rect()
    box = ["left: %dpx" % x, "top: %dpx" % y]
    return box + (["width: %dpx" % width, "height: %dpx" % height] if sized else [])


def markup(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def attribute(text):
    return markup(text).replace('"', "&quot;")


def element(tag, name, classes, attributes, content=""):
    attrs = [' id="%s"' % name]
    if classes:
        attrs.append(' class="%s"' % " ".join(classes))
    attrs += [' %s="%s"' % (k, attribute(v)) if v is not None else " " + k for k, v in attributes]
    return "<%s%s>%s</%s>" % (tag, "".join(attrs), content, tag)


def named(widget):
    # The name a screen reader says; the description, in the player's
    # language, the component gives.
    name = widget.text("accessibleName")
    return [("aria-label", name)] if name else []


def web_colours(widget, state, text_role, back_role):
    """The colour and background of the widget's palette in that state, as it sets them."""
    style = []
    text, back = widget.role(state, text_role), widget.role(state, back_role)
    if text:
        style.append("color: %s" % web_colour(text))
    if back:
        style.append("background-color: %s" % web_colour(back))
    return style


def web_widget(widget, rules):
    """The widget's element with its children, and its rules appended to rules."""
    cls, name = widget.cls, widget.name
    shown = widget.boolean("visible", True)
    hidden = [] if shown else [("hidden", None)]
    if cls == "HatchedShape":
        rules.append((name, web_box(widget)))
        role = [("role", "img")] if widget.text("accessibleName") else []
        return element("canvas", name, ["shape"], role + named(widget) + hidden)
    if cls == "MouseLabel":
        style = web_font(widget.font) + web_colours(widget, "active", "WindowText", "Window")
        # Never lower than the designed box, as in the other builds.
        style += ["min-height: %dpx" % widget.rect()[3]] + web_box(widget, sized=False)
        rules.append((name, style))
        classes = ["label"] + ([] if shown else ["invisible"])
        return element("div", name, classes, named(widget), markup(widget.text("caption")))
    if cls == "WindowedPanel":
        rules.append((name, web_box(widget)))
        children = "".join(web_widget(c, rules) for c in widget.children)
        return element("div", name, ["panel"], [("role", "group")] + named(widget) + hidden, children)
    if cls == "GlyphButton":
        rules.append((name, web_font(widget.font) + web_box(widget)))
        strip = "pictures/" + resource_name(widget.text("glyph"))
        glyphs = widget.number("numGlyphs", 1)
        rules.append((name + "-glyph", ['background-image: image-set(url("%s.png") 1x, url("%s@2x.png") 2x)' % (strip, strip),
                                        "background-size: %dpx 16px" % (16 * glyphs)]))
        content = (element("span", name + "-glyph", ["glyph"], [("aria-hidden", "true")]) +
                   element("span", name + "-caption", [], [], markup(widget.text("text"))))
        return element("button", name, ["button"], [("type", "button")] + named(widget), content)
    if cls == "Memo":
        check_memo(widget)
        style = web_font(widget.font) + web_colours(widget, "disabled", "Text", "Base")
        if widget.number("lineHeight", 0) > 0:
            style.append("line-height: %dpx" % widget.number("lineHeight", 0))
        rules.append((name, style + web_box(widget)))
        # For a screen reader, what the box is on the desktop: a text field
        # that takes no input, its lines readable.
        aria = [("role", "textbox"), ("aria-multiline", "true"), ("aria-readonly", "true")]
        return element("div", name, ["memo"], aria + named(widget) + hidden, markup(widget.text("plainText")))
    if cls == "EnableTimer":
        return ""
    raise LayoutError("%s (%s): the page has no element for this class" % (name, cls))


def web_page(layout):
    form = layout.form
    rules = [(form.name, web_font(form.font) + web_box(form))]
    icon = "pictures/" + resource_name(form.text("iconFile"))
    rules.append((form.name + "-icon", ['background-image: image-set(url("%s-16.png") 1x, url("%s.png") 2x)' % (icon, icon)]))
    caption = form.text("windowTitle")
    bar = (element("span", form.name + "-icon", ["icon"], []) +
           element("span", form.name + "-caption", [], [("aria-hidden", "true")], markup(caption)) +
           element("button", form.name + "-close", ["closebox"],
                   [("type", "button"), ("tabindex", "-1"), ("aria-label", "Close")]))
    client = "".join(web_widget(w, rules) for w in form.children)
    # Hidden until the game has taken it over (see the stylesheet).
    window = element("div", form.name, ["form", "framed", "unready"],
                     [("role", "dialog"), ("aria-label", form.text("accessibleName") or caption)],
                     element("div", form.name + "-captionbar", ["captionbar"], [], bar) +
                     element("div", form.name + "-client", ["client"], [], client))
    return window, rules


def page_html(layout):
    return "<!-- Generated from main/main.ui by tools/layout.py. -->\n" + web_page(layout)[0] + "\n"


def page_css(layout):
    lines = ["/* Generated from main/main.ui by tools/layout.py: the window's elements as it opens. */"]
    lines += ["#%s { %s; }" % (name, "; ".join(style)) for name, style in web_page(layout)[1]]
    return "\n".join(lines) + "\n"


# ---- --json: the constants for JavaScript -------------------------------------------------------

def as_json(layout):
    def font(f):
        return {"family": f[0], "pixelHeight": f[1], "bold": f[2], "italic": f[3]}

    def colour(c):
        return None if c is None else "#%02X%02X%02X" % c

    def common(w):
        if w.cls == "EnableTimer":
            return {"class": w.cls, "parent": w.parent.name}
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
        elif w.cls == "EnableTimer":
            entry.update(values(w, layout))
        out[w.name] = entry
    # The game's own values beside the layout's, so a test in any language
    # reads every figure from where the game takes it.
    out["rules"] = layout.rules
    return json.dumps(out, ensure_ascii=True, indent=1) + "\n"


# Each output and the encoding of its file: the headers are plain ASCII
# whatever the layout holds; the texts are the layout's own characters.
EMITTERS = {"plain": (plain, "ascii"), "windows": (windows, "ascii"), "form": (form, "ascii"),
            "texts": (texts, "utf-8"), "json": (as_json, "ascii"), "html": (page_html, "utf-8"),
            "css": (page_css, "utf-8")}


# ---- The game's rules, for --json ----------------------------------------------------------------

# A constant of rules/*.h that a test may read: `constexpr int kName = 12;` or
# `constexpr const char *kName = "text";`.
RULE = re.compile(r'^constexpr\s+(?:int\s+(k\w+)\s*=\s*(-?\d+)|const\s+char\s*\*\s*(k\w+)\s*=\s*"([^"\\]*)")\s*;',
                  re.MULTILINE)


def read_rules(folder):
    rules = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".h"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                for m in RULE.finditer(f.read()):
                    if m.group(1):
                        rules[m.group(1)] = int(m.group(2))
                    else:
                        rules[m.group(3)] = m.group(4)
    return rules


def main(argv):
    parser = argparse.ArgumentParser(description="Writes main.ui's layout as C++ constants.")
    parser.add_argument("ui")
    parser.add_argument("--rules", metavar="DIR", help="the game's rules (rules/), for --json")
    for name in EMITTERS:
        parser.add_argument("--" + name, metavar="OUT")
    args = parser.parse_args(argv)
    outputs = [(name, getattr(args, name)) for name in EMITTERS if getattr(args, name)]
    if not outputs:
        parser.error("name at least one output")
    try:
        layout = Layout(args.ui)
        layout.rules = read_rules(args.rules) if args.rules else {}
        results = [(path, EMITTERS[name][0](layout), EMITTERS[name][1]) for name, path in outputs]
    except (LayoutError, ET.ParseError, ValueError, TypeError) as error:
        sys.exit("layout.py: %s: %s" % (args.ui, error))
    for path, text, encoding in results:
        with open(path, "w", encoding=encoding, newline="\n") as out:
            out.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
