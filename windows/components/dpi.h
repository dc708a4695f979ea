// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include "layout.h"

// The layout is drawn at 96 dpi. A window that declares itself per-monitor
// DPI aware gets no scaling from Windows, so every design pixel is scaled to
// the window's own DPI here, and again whenever the window moves to a monitor
// with another one (WM_DPICHANGED). The per-monitor functions exist only
// since Windows 10 (1607); they are looked up at run time so the program still
// starts without them, at the system DPI.
constexpr int kDesignDpi = 96;

int dpiOfWindow(HWND window);

inline int scaled(int designPixels, int dpi)
{
    return MulDiv(designPixels, dpi, kDesignDpi);
}

// Puts a child window on its rectangle of the layout, at the given DPI.
void placeScaled(HWND child, const layout::Rect &design, int dpi);

// A system metric (SM_CXICON, ...) at the given DPI.
int systemMetricForDpi(int index, int dpi);
