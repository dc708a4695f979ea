// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <vector>

#include "drawnelement.h"

// The windowless elements of one window, in creation order: painted first to
// last, so a later one lies on top, and hit-tested last to first, so where
// two overlap the later one takes the mouse. Child windows (the panel, the
// memo) are clipped out of the host's painting and get their own mouse
// input, so they lie above every drawn element.
class DrawnLayer
{
public:
    // The window that paints and hit-tests the elements; set before adding any.
    void setHost(HWND host) { host_ = host; }

    void add(DrawnElement &element);
    void paint(HDC dc) const;
    // The topmost visible element under the point, or null for the bare window.
    DrawnElement *elementAt(POINT point) const;

private:
    HWND host_ = nullptr;
    std::vector<DrawnElement *> elements_;
};
