// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <functional>
#include <string>

// One element of the page, made from C++: the one border where the game's
// components reach the page's document. Every component holds the element
// that is its face (a <button>, a text box, a canvas, ...) and changes it
// only through this class, so a reader finds all that C++ does to the page
// here. Elements are made once, at start-up, and live as long as the page;
// each has the id its component's name gives it, so the page and its tests
// find "btnStart" or "TPaper" by that name.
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
    using Listener = std::function<void(const Event &)>;

    // Makes the element with the given tag and id as the last child of the
    // parent (the page's body without one).
    void create(const char *tag, const std::string &id, const Element *parent = nullptr);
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
    void setInvisible(bool invisible);

    void setText(const std::string &text);
    void setStyle(const char *property, const std::string &value);
    void setAttribute(const char *name, const std::string &value);
    // What a screen reader says for the element: its name and description,
    // each set where it is not empty; the description, which only a screen
    // reader says, in the player's language.
    void describe(const char *name, const char *description);
    void setClass(const char *name, bool on);

    // Calls the listener for every event of this type on the element or on
    // one inside it.
    void listen(const char *type, Listener listener);

private:
    static void dispatch(int listener, int button, unsigned keys, int x, int y, int onSelf);

    int handle_ = -1;
};
