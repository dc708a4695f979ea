// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

#include <string>

#include "cssvalues.h"
#include "designfonts.h"

void Memo::create(const Container &container, const char *name, const layout::Memo &memo)
{
    const Element &parent = container.client();
    element_.create("div", name, &parent);
    element_.setClass("memo", true);
    // For a screen reader, what the box is on the desktop: a text field that
    // takes no input, its lines readable. Read-only rather than disabled:
    // a screen reader says so, where of a disabled box it says nothing.
    element_.setAttribute("role", "textbox");
    element_.setAttribute("aria-multiline", "true");
    element_.setAttribute("aria-readonly", "true");
    applyDesignFont(element_, memo.font);
    if (memo.disabledText.set)
        element_.setStyle("color", cssColour(memo.disabledText.rgb));
    if (memo.disabledBase.set)
        element_.setStyle("background-color", cssColour(memo.disabledBase.rgb));
    if (memo.lineHeight > 0)
        element_.setStyle("line-height", cssPixels(memo.lineHeight));
    element_.describe(memo.accessible.name, memo.accessible.description);
    element_.setBounds(memo.bounds.left, memo.bounds.top, memo.bounds.width, memo.bounds.height);
    element_.setText(memo.text);
}

void Memo::setVisible(bool visible)
{
    visible_ = visible;
    element_.setHidden(!visible);
}
