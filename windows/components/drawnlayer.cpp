// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "drawnlayer.h"

// Keeps plain pointers to elements it does not own, so each must outlive its use here; painting
// and hit-testing walk the same list in opposite directions, both skipping hidden elements.
void DrawnLayer::add(DrawnElement &element)
{
    element.setHost(host_);
    elements_.push_back(&element);
}

void DrawnLayer::paint(HDC dc) const
{
    for (const DrawnElement *element : elements_)
        if (element->visible())
            element->paint(dc);
}

DrawnElement *DrawnLayer::elementAt(POINT point) const
{
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if ((*it)->visible() && PtInRect(&(*it)->bounds(), point))
            return *it;
    return nullptr;
}
