// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "drawnelement.h"
#include "gdi.h"
#include "layout.h"

// A rectangle drawn as an outline of penWidth pixels lying wholly inside its
// bounds, filled with a hatch whose gaps stay transparent so the window's
// colour shows through. A GDI pen of that width would be centred on the edge
// and spill outside, and a hatch brush paints its gaps in the background
// colour unless the background mode is transparent. The whole rectangle,
// gaps included, takes the mouse.
class HatchedShape : public DrawnElement
{
public:
    // Puts the shape on its parent with the layout's colours and hatch, its
    // bounds and outline width scaled to the DPI.
    void create(Container &parent, const char *name, const layout::Shape &shape);
    void rescale(int fromDpi, int toDpi) override;

    void paint(HDC dc) const override;

private:
    COLORREF penColor_ = RGB(0, 0, 0);
    int designPenWidth_ = 1;
    int penWidth_ = 1;
    OwnedBrush brush_;
};
