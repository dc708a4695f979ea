// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include "gdi.h"
#include "layouttypes.h"

// A multi-line text box with the classic sunken three-dimensional border
// (WS_EX_CLIENTEDGE, drawn without the visual style, which flattens it). As
// the layout has it disabled, it cannot take the focus and its text cannot
// be selected or edited. A disabled EDIT asks its parent for its colours
// (WM_CTLCOLORSTATIC); the layout's disabled text and base colours are the
// answer, so the text reads as in the other build.
class Memo
{
public:
    void create(HWND parent, const layout::Memo &memo, int dpi);
    void rescale(int fromDpi, int toDpi);
    HWND handle() const { return hwnd_; }

    bool Visible() const { return IsWindowVisible(hwnd_) != FALSE; }
    void setVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

    // The memo under a WM_CTLCOLOR* message's control handle, or null.
    static Memo *fromHandle(HWND control);
    // Sets up the device context for the memo's text; returns its background brush.
    HBRUSH colours(HDC dc) const;

private:
    HWND hwnd_ = nullptr;
    layout::Memo design_{};
    OwnedFont font_;
    OwnedBrush base_;
};
