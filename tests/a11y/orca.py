#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
"""Plays the game by ear, with nothing but what Orca says, as a blind player.

    orca.py TRANSCRIPT TS_FILE LAYOUT [qt|web]

TRANSCRIPT is Orca's debug file, which holds every utterance Orca sends to
speech-dispatcher; TS_FILE the game's Japanese Linguist file, where the
sentences the game says and its buttons' descriptions come from under a
Japanese locale (English, their sources, under any other); LAYOUT the
game's main.ui, for the exit hint's text. Keys and presses go to the X display with
xdotool. The walk: Tab until Orca tells Start or Exit (by its description),
on to the other and to Start (the two buttons must sound different in the
voice Orca speaks with, by espeak-ng's phonemes of what was said on each), Space on Start; then, three times, a press at
the place Orca told, which must be answered with the hit's word and the
target's new place; a double-click on bare background, far from the place
told, which must bring the panel's words; Tab until Orca tells Exit, and
Space. In the Linux build the player also has Orca read the whole window
(flat review, KP_Add twice) on Start and again in play mode, where the exit
hint, hidden at the first reading, must now be read. Whether the game then ends is the caller's to see.
"""
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

# The layout as the other builds read it: the project's one reader of main.ui.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from layout import Layout  # noqa: E402

# What the game says, as rules/spoken.h has it in English.
SOURCES = {
    "play": "Playing. Target %1.",
    "hit": "Hit!",
    "move": "Target %1.",
    "panel": "Control panel shown. Tab to Start or Exit.",
    "place": "%1% from the left, %2% from the top",
    # The buttons' descriptions in main.ui, which tell Start and Exit apart.
    "start": "Start the game",
    "exit": "Exit the game",
}
# How long Orca may take to say what a key or press brings.
LIMIT = 20


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def japanese(locale):
    return locale.split("_")[0].split(".")[0] == "ja"


def sentences(ts_file, locale):
    """The game's sentences in the language of the locale."""
    if not japanese(locale):
        return dict(SOURCES)
    found = {}
    for message in ElementTree.parse(ts_file).iter("message"):
        found[message.findtext("source")] = message.findtext("translation")
    return {key: found[source] for key, source in SOURCES.items()}


class Transcript:
    """Orca's utterances, read from its debug file as it writes it."""
    # Orca 43 writes "SPEECH OUTPUT: 'text'{'established': False}", Orca 48
    # "SPEECH OUTPUT: 'text' {'established': False, 'family': {...}}";
    # another version may write something else after the text, or nothing.
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\}|None)?\s*$")
    ANY_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'")

    def __init__(self, path):
        self.path = path
        self.said = []  # (time read, text)
        self.offset = 0
        self.voice = None

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
        except FileNotFoundError:
            return
        # Only whole lines; a line being written is read next time.
        end = chunk.rfind("\n") + 1
        self.offset += len(chunk[:end].encode("utf-8", errors="replace"))
        for line in chunk[:end].splitlines():
            m = self.UTTERANCE.search(line) or self.ANY_UTTERANCE.search(line)
            if m:
                self.said.append((time.monotonic(), m.group(1).strip()))
            # The language Orca hands speech-dispatcher: "SD rate ..., language en-us".
            lang = re.search(r"\bSD\b.*\blanguage ([A-Za-z-]+)", line)
            if lang:
                self.voice = lang.group(1)

    def mark(self):
        self.read()
        return len(self.said)

    def since(self, mark):
        self.read()
        return [text for _, text in self.said[mark:]]

    def wait(self, what, mark, pattern, limit=LIMIT):
        """The first match of the pattern in an utterance after the mark."""
        deadline = time.monotonic() + limit
        while True:
            for text in self.since(mark):
                m = pattern.search(text)
                if m:
                    return m
            if time.monotonic() > deadline:
                fail("Orca did not say %s within %d s; it said: %s" % (what, limit, self.since(mark)))
            time.sleep(0.1)

    def settle(self, what, mark, key_echo, limit=LIMIT, quiet=1.5, empty=False):
        """What Orca said after the mark, once it has said something besides
        the key's name and then been quiet for a while (a wait for it to be
        done, not a verdict); with empty, "" if it says nothing."""
        deadline = time.monotonic() + limit
        while True:
            self.read()
            words = [(t, text) for t, text in self.said[mark:] if text.lower() != key_echo]
            if words and time.monotonic() - self.said[-1][0] >= quiet:
                return " ".join(text for _, text in words)
            if time.monotonic() > deadline:
                if empty:
                    return ""
                fail("Orca said nothing of %s within %d s; it said: %s" % (what, limit, self.since(mark)))
            time.sleep(0.1)


def focused_button(limit):
    """Waits until a push button of some program has the keyboard focus: the
    game (or the page, in the browser) is ready for keys. A wait for
    readiness, as a player waits for the window to open; never a verdict."""
    import pyatspi

    def focused(acc, depth=0):
        if acc is None or depth > 30:
            return False
        state = acc.getState()
        if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and state.contains(pyatspi.STATE_FOCUSED):
            return True
        return any(focused(child, depth + 1) for child in acc if state.contains(pyatspi.STATE_SHOWING)
                   or acc.getRole() in (pyatspi.ROLE_APPLICATION, pyatspi.ROLE_DESKTOP_FRAME))

    deadline = time.monotonic() + limit
    while not any(focused(app) for app in pyatspi.Registry.getDesktop(0) if app is not None):
        if time.monotonic() > deadline:
            fail("no push button had the keyboard focus within %d s" % limit)
        time.sleep(0.5)


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def move_to(orca, key, *words, presses=12):
    """Presses the key until Orca says one of the words (a button's
    description); returns those words and all Orca said then."""
    heard = []
    for _ in range(presses):
        mark = orca.mark()
        xdotool("key", key)
        spoken = orca.settle("the focus after %s" % key, mark, key.split("+")[-1].lower(), limit=8, empty=True)
        for w in words:
            if w in spoken:
                return w, spoken
        heard.append(spoken)
    voice = orca.voice or "en"
    sounds = sorted({" ".join(phonemes(text, voice)) for text in heard if text})
    fail("%d times %s, and Orca never said %s; it said: %s, which sounds in the voice %s like: %s"
         % (presses, key, " or ".join(map(repr, words)), heard, voice, " | ".join(sounds)))


def phonemes(text, voice):
    """What espeak-ng says for the text, as its phoneme mnemonics. A language
    it has no voice for is spoken in its default voice: Orca 48 under the C
    locale hands speech-dispatcher the language "c"."""
    said = subprocess.run(["espeak-ng", "-q", "-x", "-v", voice, text], capture_output=True, text=True)
    if said.returncode != 0:
        said = subprocess.run(["espeak-ng", "-q", "-x", text], check=True, capture_output=True, text=True)
    return said.stdout.split()


def utterance(body):
    """An utterance that is the sentence, with at most the one word a screen
    reader puts first ("notification"): "Target ..." must not match the
    "Playing. Target ..." said before it."""
    return re.compile(r"^(?:\w+ )?" + body + r"$")


def place_pattern(said, sentence):
    """The sentence with the place told in it, its two figures captured."""
    place = re.escape(said["place"]).replace("%1", "([0-9]+)", 1).replace("%2", "([0-9]+)", 1)
    return utterance(re.escape(said[sentence]).replace("%1", place, 1))


def read_window(orca):
    """Orca's flat review of the whole window (KP_Add twice, its default
    desktop keys): all it said."""
    mark = orca.mark()
    xdotool("key", "--delay", 100, "KP_Add", "KP_Add")
    return orca.settle("the window read whole", mark, "plus")


def main():
    transcript_path, ts_file, layout_path, kind = sys.argv[1:5]
    exit_hint = next(w for w in Layout(layout_path).widgets if w.name == "lblExit").text("caption")
    locale = os.environ.get("LC_ALL") or os.environ.get("LANG") or "C"
    said = sentences(ts_file, locale)
    screen_w, screen_h = (int(v) for v in subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                                         capture_output=True, text=True).stdout.split())
    orca = Transcript(transcript_path)

    # The window as Orca reads it when it opens; then Tab, as often as it
    # takes, to a button Orca tells as Start or Exit, and on to the other
    # one; then to Start.
    focused_button(60)
    orca.settle("the game's window", 0, "", limit=60, quiet=3)
    found, spoken = move_to(orca, "Tab", said["start"], said["exit"])
    if found == said["start"]:
        start_said = spoken
        exit_said = move_to(orca, "Tab", said["exit"])[1]
    else:
        # Where Tab starts in a page can lie past Start, round the browser's
        # controls too: Exit comes first, and Start lies before it.
        exit_said = spoken
        start_said = move_to(orca, "shift+Tab", said["start"])[1]
    voice = orca.voice or ("ja" if japanese(locale) else "en")
    start_sound, exit_sound = phonemes(start_said, voice), phonemes(exit_said, voice)
    print("Start, as Orca said it: %r; in the voice %s: %s" % (start_said, voice, " ".join(start_sound)))
    print("Exit, as Orca said it: %r; in the voice %s: %s" % (exit_said, voice, " ".join(exit_sound)))
    if start_sound == exit_sound:
        fail("Start and Exit sound the same in the voice %s" % voice)
    if found == said["start"]:
        move_to(orca, "shift+Tab", said["start"])
    if kind == "qt":
        read_window(orca)

    # Start, and the place Orca tells: a press there must hit.
    mark = orca.mark()
    xdotool("key", "space")
    m = orca.wait("where the target is after Start", mark, place_pattern(said, "play"))
    places = []
    hit = utterance(re.escape(said["hit"]))
    moved = place_pattern(said, "move")
    for round_ in range(3):
        across, down = int(m.group(1)), int(m.group(2))
        places.append((across, down))
        x, y = round(across * screen_w / 100), round(down * screen_h / 100)
        print("told %d%% across, %d%% down: pressing at %d %d" % (across, down, x, y))
        mark = orca.mark()
        xdotool("mousemove", x, y, "click", 1)
        orca.wait("%r after the press at %d %d (round %d)" % (said["hit"], x, y, round_ + 1), mark, hit)
        m = orca.wait("the target's new place after the hit at %d %d" % (x, y), mark, moved)
    places.append((int(m.group(1)), int(m.group(2))))
    print("places told: %s" % ", ".join("%d%% %d%%" % p for p in places))
    if len(set(places)) < 2:
        fail("the target moved %d times and Orca told the same place every time: %s" % (len(places) - 1, places))

    # The exit hint, hidden when the window was read before Start, is read now.
    if kind == "qt" and exit_hint not in read_window(orca):
        fail("Orca did not read the exit hint %r in play mode, having read the window before Start" % exit_hint)

    # Bare background, as far from the place told as the field has: clear of
    # the exit hint at the bottom right, and of the top edge, where a browser
    # in full screen offers its own way out.
    across, down = places[-1]
    corners = [(95, 10), (5, 10), (5, 50), (5, 90), (40, 92)]
    far = max(corners, key=lambda c: (abs(c[0] - across) / 25) ** 2 + (abs(c[1] - down) / 25) ** 2)
    x, y = round(far[0] * screen_w / 100), round(far[1] * screen_h / 100)
    # The player moves there and hears what lies under the pointer (Orca's
    # mouse review, "blank") before the double-click: said after it, it cut
    # the panel's sentence short now and then. On a busy machine Orca took
    # more than 3 s to say it; the Linux build's walk hears nothing there.
    mark = orca.mark()
    xdotool("mousemove", x, y)
    orca.settle("what lies under the pointer at %d %d" % (x, y), mark, "", limit=10, quiet=1.0, empty=True)
    mark = orca.mark()
    xdotool("click", "--repeat", 2, "--delay", 60, 1)
    orca.wait("that the panel is back after a double-click at %d %d" % (x, y), mark,
              utterance(re.escape(said["panel"])))

    # Tab to Exit, by what Orca says, and press it.
    move_to(orca, "Tab", said["exit"])
    xdotool("key", "space")

main()
