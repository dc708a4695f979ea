// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "drawnelement.h"

#include "container.h"
#include "dpi.h"
#include "drawnlayer.h"

// Holds an element's rectangle and visibility, and marks the host's area as stale when they
// change; nothing is painted here.
void DrawnElement::setBounds(int left, int top, int width, int height)
{
    // Invalidates the old rectangle while bounds_ still holds it; otherwise a moved element would
    // leave its picture behind.
    repaint();
    bounds_ = {left, top, left + width, top + height};
    repaint();
}

void DrawnElement::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Not repaint(), which skips hidden elements: one just hidden must still be wiped.
    if (host_)
        InvalidateRect(host_, &bounds_, FALSE);
}

int DrawnElement::placeOn(Container &parent, const layout::Rect &design)
{
    parent.drawn().add(*this);
    parent.scaling().join(*this);
    const int dpi = parent.scaling().dpi();
    setBounds(scaled(design.left, dpi), scaled(design.top, dpi), scaled(design.width, dpi),
              scaled(design.height, dpi));
    return dpi;
}

void DrawnElement::rescaleBounds(int fromDpi, int toDpi)
{
    // Scales the current bounds, so an element moved since its creation keeps its place.
    setBounds(MulDiv(left(), toDpi, fromDpi), MulDiv(top(), toDpi, fromDpi), MulDiv(width(), toDpi, fromDpi),
              MulDiv(height(), toDpi, fromDpi));
}

void DrawnElement::repaint() const
{
    if (host_ && visible_)
        InvalidateRect(host_, &bounds_, FALSE);
}
