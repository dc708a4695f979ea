// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <string>

#include "drawnelement.h"
#include "gdi.h"
#include "layout.h"

// A text label drawn by its window: an opaque box in its own colour (or its
// parent's, when it has none; a system colour as the system has it at each
// painting, as the window's own colour follows the button face) sized to
// its text, that takes every mouse press
// on it, so a click on a label never reaches the target or the window below.
// A STATIC control would be a child window above every drawn element, and a
// transparent one passes clicks through.
//
// The box holds all of its text's ink, the slant of an italic last letter
// included, and is never lower than the layout's: a face standing in for
// the designed one may have a shorter line, and the design's box is the
// designed face's line.
class MouseLabel : public DrawnElement
{
public:
    // Puts the label on its parent with the layout's text, font, colours and
    // place, scaled to the DPI.
    void create(Container &parent, const char *name, const layout::Label &label);
    void rescale(int fromDpi, int toDpi) override;

    // Sets the text and fits the label to it at once, so callers can read the
    // new size straight away.
    void setCaption(const std::wstring &caption);
    // The same for a text in UTF-8, as the game's own captions are.
    void setCaption(const char *utf8);

    void paint(HDC dc) const override;

private:
    void fitToText();

    std::wstring caption_;
    layout::Font designFont_{};
    int designHeight_ = 0;
    int dpi_ = 96;
    OwnedFont font_;
    layout::Colour text_{}, back_{};
};
