// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <optional>
#include <string>

#include "drawnelement.h"
#include "gdi.h"
#include "layouttypes.h"

// A text label drawn by its window: an opaque box in its own colour (or its
// parent's, when it has none) sized to its text, that takes every mouse press
// on it, so a click on a label never reaches the target or the window below.
// A STATIC control would be a child window above every drawn element, and a
// transparent one passes clicks through.
class DrawnLabel : public DrawnElement
{
public:
    // Takes text, font, colours and place from the layout, scaled to the DPI.
    void configure(const layout::Label &label, int dpi);
    void rescale(int fromDpi, int toDpi);

    const std::wstring &Caption() const { return caption_; }
    // Sets the text and fits the label to it at once, so callers can read the
    // new size straight away.
    void setCaption(const std::wstring &caption);

    void paint(HDC dc) const override;

private:
    void fitToText();

    std::wstring caption_;
    layout::Font designFont_{};
    OwnedFont font_;
    COLORREF text_ = 0;
    std::optional<COLORREF> back_;
};
