// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// One element of the page, reached from C++: the one border where the game's
// components reach the page's document. Every component holds the element
// that is its face (a <button>, a text box, a canvas, ...) and changes it
// only through this class, so a reader finds all that C++ does to the page
// here. The page holds the window's elements from the start, as
// tools/layout.py writes them from the layout (its --html and --css), each
// with the id its component's name gives it ("btnStart", "TPaper"); a
// component takes its element over by that id and lives as long as the page.
class Element
{
public:
    // What a listener learns of an event.
    struct Event {
        int button;      // the mouse button of a mouse event (0 left, 1 middle, 2 right, ...)
        unsigned keys;   // modifier keys down: kShift | kControl | kAlt | kMeta
        int x, y;        // where, from the element's top-left corner
        bool onSelf;     // on this element itself, not on one inside it
    };
    static constexpr unsigned kShift = 1, kControl = 2, kAlt = 4, kMeta = 8;
    // A listener is a plain function with the object it was registered for.
    using Listener = void (*)(void *object, const Event &event);

    // Takes over the page's element whose id is the name and the suffix.
    void take(const char *name, const char *suffix = "");
    int handle() const { return handle_; }

    // Places the element in its parent, in CSS pixels (the layout's pixels).
    void setBounds(int left, int top, int width, int height);
    void move(int left, int top);
    // The size the page has laid out for the element, rounded up to whole pixels.
    int measuredWidth() const;
    int measuredHeight() const;

    // Hidden elements take no room, no focus and no pointer.
    void setHidden(bool hidden);
    // Invisible elements keep their room and size but take no focus and no pointer.
    void setInvisible(bool invisible) { setClass("invisible", invisible); }

    void setText(const char *text);
    void setColour(unsigned rgb);  // the background, 0xRRGGBB
    // What a screen reader says for the element besides its name (which the
    // page gives it), where there is one: in the player's language.
    void describe(const char *description);
    void setClass(const char *name, bool on);

    // Calls the listener for every event of this type on the element or on
    // one inside it.
    void listen(const char *type, Listener listener, void *object);

private:
    static void dispatch(Listener listener, void *object, int button, unsigned keys, int x, int y, int onSelf);

    int handle_ = -1;
};
