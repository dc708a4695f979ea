// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "container.h"
#include "element.h"
#include "layout.h"

// The instructions' box: the layout's lines in the classic sunken edit
// frame (two pixels: dark grey over black at the top and left, light grey
// inside white at the bottom and right), in the layout's disabled colours.
// The box is never editable, so it is plain text rather than a text field:
// it takes no focus, selection or input. A screen reader finds a disabled,
// read-only text field, as it does on the desktop, and reads its lines. Lines follow one another at the layout's line height, the one the
// fixed size was designed for, and a line wider than the box wraps.
class Memo
{
public:
    void create(const Container &parent, const char *name, const layout::Memo &memo);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

private:
    Element element_;
    bool visible_ = true;
};
