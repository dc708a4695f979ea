#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
"""Plays the running game the way a screen reader user would, through AT-SPI.

    a11y.py PID LAYOUT XWATCH

PID is the game's process, LAYOUT its main.ui and XWATCH the end-to-end
tests' screen watcher. The tree must show every component of the layout in
order, with the role that fits its kind and the name the layout gives it (its
accessibleName, else its caption or text), in setup and in play mode. Start
is found by role and name and pressed through its action, the target found
by name and hit with the real pointer at the place the tree gives (which must
be where the screen shows it); "Hit!" has to reach the listener as a change of
the guide label's name, and the memo's lines must read back as the layout has
them. The panel comes back by a double-click on the background, and Exit is
pressed through its action: whether the game then ends with 0 is the
caller's to see. Prints each tree it checks.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The layout and the game's rules as the other builds read them: the
# project's one reader of main.ui.
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(SOURCE, "tools"))
from layout import Layout, read_rules  # noqa: E402
RULES = read_rules(os.path.join(SOURCE, "rules"))

# The role each kind of component must show, by its number in AT-SPI's list
# of roles: the numbers stay, the names AT-SPI gives them change (role 43 was
# "push button", and is "button" since at-spi2-core 2.50).
FRAME, IMAGE, LABEL, PANEL, BUTTON, TEXT = 23, 27, 29, 39, 43, 61
ROLES = {
    "FormWindow": FRAME,
    "HatchedShape": IMAGE,
    "MouseLabel": LABEL,
    "WindowedPanel": PANEL,
    "GlyphButton": BUTTON,
    "Memo": TEXT,
}
# The property that names a component when the layout gives no accessibleName.
NAMED_BY = {"FormWindow": "windowTitle", "MouseLabel": "caption", "GlyphButton": "text"}
# What the play handlers put in place of the layout's own.
PLAY_NAMES = {"lblGuide": RULES["kWaitingCaption"]}
HIT = RULES["kHitCaption"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(limit, what, check):
    """Runs check() until it returns something true, handling AT-SPI events
    meanwhile, and fails saying what did not happen after limit seconds."""
    deadline = time.monotonic() + limit
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            fail("%s did not happen within %s s" % (what, limit))
        time.sleep(0.05)


# --- The layout ---------------------------------------------------------------

def layout_tree(path):
    """The components as (depth, widget name, role, accessible name), in the layout's order."""
    out = []

    def walk(widget, depth):
        if widget.cls == "EnableTimer":
            return  # a timer shows nothing
        if widget.prop("accessibleName") is not None:
            label = widget.text("accessibleName")
        else:
            label = widget.text(NAMED_BY.get(widget.cls, "accessibleName"))
        out.append((depth, widget.name, ROLES.get(widget.cls, -1), label))
        for child in widget.children:
            walk(child, depth + 1)

    layout = Layout(path)
    walk(layout.form, 0)
    memo = next(w for w in layout.widgets if w.cls == "Memo")
    return out, memo.text("plainText")


# --- The tree -----------------------------------------------------------------

def game_window(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            window = app.getChildAtIndex(0)
            return window if showing(window) else None
    return None


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def nodes(acc, depth=0):
    """The tree, without the announcer: a notification that is the game's
    voice (orca.sh hears it), not a component of the layout."""
    yield depth, acc
    for child in acc:
        if role(child) != int(pyatspi.ROLE_NOTIFICATION):
            yield from nodes(child, depth + 1)


def role(acc):
    return int(acc.getRole())


def tree(window):
    return [(depth, role(acc), acc.name, showing(acc)) for depth, acc in nodes(window)]


def show(title, window):
    print("--- %s" % title)
    for depth, acc in nodes(window):
        print("%s%s (role %d) %r%s" % ("  " * depth, acc.getRoleName(), role(acc), acc.name,
                                       " (showing)" if showing(acc) else ""))
    sys.stdout.flush()


def check_tree(title, window, expected, shown):
    """The tree mirrors the layout: same order, depth, role and name. Of the
    components, those in `shown` (and no others) are showing."""
    show(title, window)
    got = tree(window)
    if len(got) != len(expected):
        fail("%s: %d accessible objects for %d components" % (title, len(got), len(expected)))
    for (depth, widget, want_role, name), (got_depth, got_role, got_name, got_shown) in zip(expected, got):
        if (got_depth, got_role, got_name) != (depth, want_role, name):
            fail("%s: %s is role %d %r at depth %d, not role %d %r at depth %d"
                 % (title, widget, got_role, got_name, got_depth, want_role, name, depth))
        if got_shown != (widget in shown):
            fail("%s: %s %s" % (title, widget, "is not showing" if widget in shown else "is showing"))


def find(window, number, name):
    """The showing object of that role and name, as a screen reader lists it."""
    for _, acc in nodes(window):
        if role(acc) == number and acc.name == name and showing(acc):
            return acc
    return None


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s %r has no Press action (%s)" % (acc.getRoleName(), acc.name, names))
    action.doAction(names.index("Press"))


def inside(point, box):
    x, y, w, h = box
    return x <= point[0] < x + w and y <= point[1] < y + h


# --- The memo -----------------------------------------------------------------

def check_memo(memo, expected):
    text = memo.queryText()
    whole = text.getText(0, -1)
    if whole != expected:
        fail("the memo reads %r, not %r" % (whole, expected))
    # Line by line, as a screen reader moves through it.
    lines, offset = [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            fail("the memo's line at %d ends at %d" % (offset, end))
        lines.append(line.rstrip("\n"))
        offset = end
    if lines != expected.splitlines():
        fail("the memo's lines are %r" % lines)
    print("memo, line by line:")
    for line in lines:
        print("  %r" % line)
    # Each line's first character lies inside the memo, below the one before,
    # and is found again at its own place.
    box, top = extents(memo), -1
    offset = 0
    for line in lines:
        if line:
            x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
            middle = (x + w // 2, y + h // 2)
            if w <= 0 or not inside(middle, box) or y <= top:
                fail("the memo's character at %d lies at %s, the memo at %s" % (offset, (x, y, w, h), box))
            top = y
            if text.getOffsetAtPoint(middle[0], middle[1], pyatspi.DESKTOP_COORDS) != offset:
                fail("the memo's character at %d is not found at %s" % (offset, middle))
        offset += len(line) + 1


# --- Play ---------------------------------------------------------------------

def xwatch(xwatch_path, *args):
    return subprocess.run([xwatch_path, *args], check=True, capture_output=True, text=True).stdout.split()


def free_point(window, box, step):
    """A point of box that no other showing component covers (the window covers all)."""
    covered = [extents(acc) for depth, acc in nodes(window) if depth > 0 and showing(acc)]
    covered = [other for other in covered if other != box]
    x0, y0, w, h = box
    for y in range(y0 + step // 2, y0 + h, step):
        for x in range(x0 + step // 2, x0 + w, step):
            if not any(inside((x, y), other) for other in covered):
                return x, y
    fail("nothing of %s is bare" % (box,))


def main():
    pid, layout_path, xwatch_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    layout, memo_text = layout_tree(layout_path)
    play = [(d, w, r, PLAY_NAMES.get(w, n)) for d, w, r, n in layout]
    everything = {w for _, w, _, _ in layout}
    panel = {w for d, w, _, _ in layout if d == 2} | {"Panel1"}
    named = {w: (r, n) for _, w, r, n in layout}

    # Qt 6.4 sends the object itself as the event's data, not its new name:
    # the listener reads the name from the object, as a screen reader does.
    # A label that shows is a new object (so that a screen reader reads its
    # states afresh): a name given just before it shows comes from the old
    # one, which is gone by then, and the new one tells that it is showing.
    changes = []

    def heard(event):
        try:
            if event.type.startswith("object:property-change") or event.detail1 == 1:
                changes.append((role(event.source), event.source.name))
        except GLib.GError:
            pass

    for kind in ("object:property-change:accessible-name", "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(heard, kind)

    window = wait_for(30, "the game's window in the accessibility tree", lambda: game_window(pid))
    check_tree("setup", window, layout, everything - {"lblGuide", "lblExit"})
    check_memo(find(window, *named["MemoGuidance"]), memo_text)

    press(wait_for(5, "a showing Start button", lambda: find(window, *named["btnStart"])))
    screen = tuple(int(v) for v in subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                                  capture_output=True, text=True).stdout.split())
    wait_for(5, "the window covering the screen after Start",
             lambda: extents(window) == (0, 0) + screen and find(window, LABEL, PLAY_NAMES["lblGuide"]))
    check_tree("play", window, play, {"frmMain", "TPaper", "lblGuide", "lblExit"})
    # The listener hears of the label with its new name as soon as play places the target.
    wait_for(3, "the label showing with the name %r reaching the listener" % PLAY_NAMES["lblGuide"],
             lambda: (LABEL, PLAY_NAMES["lblGuide"]) in changes)

    # The target where the tree says it is, hit by the pointer: "Hit!".
    target = find(window, *named["TPaper"])
    x, y, w, h = extents(target)
    # The tree can tell of play mode before the playing field is painted.
    wait_for(10, "the target on screen at %d %d, where the tree has it" % (x, y),
             lambda: xwatch(xwatch_path, "target") == [str(x), str(y)])
    px, py = free_point(window, (x, y, w, h), 10)
    subprocess.run(["xdotool", "mousemove", str(px), str(py), "click", "1"], check=True)
    wait_for(3, "the guide label reading %r" % HIT, lambda: find(window, LABEL, HIT))
    wait_for(3, "a name change to %r reaching the listener" % HIT, lambda: (LABEL, HIT) in changes)
    print("name changes heard: %s" % ", ".join("role %d %r" % c for c in changes))
    wait_for(3, "the target moving on after the hit",
             lambda: find(window, LABEL, PLAY_NAMES["lblGuide"]) and extents(target)[:2] != (x, y))

    # Exit, reached as a player reaches it: the panel first.
    bx, by = free_point(window, extents(window), 40)
    subprocess.run(["xdotool", "mousemove", str(bx), str(by), "click", "--repeat", "2", "--delay", "60", "1"],
                   check=True)
    exit_button = wait_for(3, "a showing Exit button after a double-click on the background at %d %d" % (bx, by),
                           lambda: find(window, *named["btnExit"]))
    check_tree("play, panel shown", window, play, (everything | panel) - {"MemoGuidance"})
    press(exit_button)


main()
