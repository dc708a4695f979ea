#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The layout generator on the layout as Qt Designer saves it (attributes in
# another order, every element on its own indented line): every output the
# same as for the committed file. And a layout no front end understands is
# refused, naming what is wrong, never silently passed over.
#   tst_layout.py LAYOUT.py MAIN.ui RULES_DIR
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

GENERATOR, UI, RULES = sys.argv[1], sys.argv[2], sys.argv[3]
OUTPUTS = ("plain", "windows", "form", "texts", "json")
failures = []


def generate(ui_path, workdir):
    """The generator's outputs for a layout, or its complaint."""
    args = [sys.executable, GENERATOR, ui_path, "--rules", RULES]
    for name in OUTPUTS:
        args += ["--" + name, os.path.join(workdir, name + ".h")]
    run = subprocess.run(args, capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        return None, run.stderr.strip()
    texts = {}
    for name in OUTPUTS:
        with open(os.path.join(workdir, name + ".h"), encoding="utf-8") as f:
            texts[name] = f.read()
    return texts, ""


def designer_copy(tree):
    """The tree as Designer writes it: one-space indentation, attributes reordered."""
    for element in tree.iter():
        element.attrib = dict(reversed(list(element.attrib.items())))
    ET.indent(tree, space=" ")
    return tree


def changed(edit):
    tree = ET.parse(UI)
    edit(tree.getroot())
    return tree


def find(root, name):
    return next(w for w in root.iter("widget") if w.get("name") == name)


def add_property(widget_name, prop_name, value_xml):
    def edit(root):
        find(root, widget_name).append(ET.fromstring('<property name="%s">%s</property>' % (prop_name, value_xml)))
    return edit


def set_text(widget_name, prop_name, text):
    def edit(root):
        for p in find(root, widget_name).findall("property"):
            if p.get("name") == prop_name:
                p[0].text = text
    return edit


def set_class(widget_name, cls):
    def edit(root):
        find(root, widget_name).set("class", cls)
    return edit


def drop_header(cls):
    def edit(root):
        widgets = root.find("customwidgets")
        widgets.remove(next(c for c in widgets if c.findtext("class") == cls))
    return edit


def swap_tabs(first, second):
    def edit(root):
        for t in root.iter("tabstop"):
            t.text = {first: second, second: first}.get(t.text, t.text)
    return edit


with tempfile.TemporaryDirectory() as work:
    expected, complaint = generate(UI, work)
    if expected is None:
        sys.exit("the committed layout is refused: " + complaint)
    # The game's rules reach JavaScript as the C++ has them.
    rules = json.loads(expected["json"])["rules"]
    for name, kind in (("kWaitingCaption", str), ("kHitCaption", str), ("kExitHintGap", int), ("kHatchPitch", int)):
        if not isinstance(rules.get(name), kind):
            failures.append("--json has no %s %s among the rules: %s" % (kind.__name__, name, rules))

    saved = os.path.join(work, "designer.ui")
    designer_copy(ET.parse(UI)).write(saved, encoding="UTF-8", xml_declaration=True)
    got, complaint = generate(saved, work)
    if got is None:
        failures.append("Designer's copy refused: " + complaint)
    else:
        for name in OUTPUTS:
            if got[name] != expected[name]:
                failures.append("Designer's copy gives another --%s output" % name)

    # Each case: a change to the layout, and what the refusal must name.
    refused = [
        ("a class no front end has", set_class("lblExit", "QLineEdit"), "lblExit"),
        ("an unknown property", add_property("TPaper", "toolTip", "<string>x</string>"), "toolTip"),
        ("an enabled memo", set_text("MemoGuidance", "enabled", "true"), "MemoGuidance"),
        ("a brush no front end draws", set_text("TPaper", "brushStyle", "Qt::Dense4Pattern"), "Dense4Pattern"),
        ("a system colour no front end knows", set_text("lblGuide", "systemColor", "clHotLight"), "clHotLight"),
        ("a class with no header", drop_header("Memo"), "MemoGuidance"),
        ("tab stops out of creation order", swap_tabs("btnStart", "btnExit"), "tab stops"),
    ]
    for what, edit, named in refused:
        path = os.path.join(work, "refused.ui")
        changed(edit).write(path, encoding="UTF-8", xml_declaration=True)
        got, complaint = generate(path, work)
        if got is not None:
            failures.append("%s: accepted" % what)
        elif named not in complaint:
            failures.append("%s: the complaint does not name %s: %s" % (what, named, complaint))

for failure in failures:
    print("FAIL:", failure)
print("layout reader: %d problem(s)" % len(failures))
sys.exit(1 if failures else 0)
