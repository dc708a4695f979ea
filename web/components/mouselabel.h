// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "container.h"
#include "element.h"
#include "layout.h"

// A text label: a box of the page's own text, in the layout's font and
// colours (an opaque background where the layout gives one, else its
// parent's shows through), sized by the page to its text: its whole ink,
// and never lower than its designed box, as a desktop label. It takes every
// press and double-click on it, as any element does that lies on top: the
// target below never sees them, and the window's double-click counts only
// on its bare surface. A hidden label keeps its size, as a label does whose
// caption is set while it is hidden, so the exit hint can be measured
// before it is shown. It is no live region: a screen reader reads it where
// it sits, and what the game has to say goes through the window's announce().
class MouseLabel
{
public:
    void create(const Container &parent, const char *name, const layout::Label &label);
    Element &element() { return element_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const;
    int height() const;
    void move(int left, int top);

    // Sets the text; the label fits itself to it, and callers can read the
    // new size straight away. The page measures it only when it is read:
    // each measurement makes the page lay itself out at once, which would
    // slow the start if every label did it.
    void setCaption(const char *caption);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

private:
    Element element_;
    void measure() const;
    // Widens the box to the ink of a slanted face's text, if not done yet.
    void takeInInk() const;

    int left_ = 0, top_ = 0;
    mutable int width_ = 0, height_ = 0;
    mutable bool measured_ = false;
    bool visible_ = true;
    bool slanted_ = false;
    mutable bool inkPending_ = false;
};
