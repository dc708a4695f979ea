// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include "container.h"
#include "dpiscaling.h"
#include "gdi.h"
#include "layout.h"

// A disabled multi-line text box, as the layout has the memo: the classic
// sunken three-dimensional edge (WS_EX_CLIENTEDGE, kept out of the visual
// style, which flattens it), the layout's disabled text colour on its base
// colour, the text wrapped at the box's width and its lines one line height
// apart. An EDIT control spaces its lines by the font's height, and the
// faces that stand in for the designed one are taller, so the last lines
// would fall out of the fixed-size box; this memo is a window of its own that
// lays out and paints its text. Being disabled, it takes neither the focus
// nor the mouse, and its text cannot be selected or edited. Its text lies as
// far from the outer edge as in the other build's memo, and a face wider
// than the designed one is drawn narrower so each line still fits.
class Memo : public Scalable
{
public:
    void create(Container &parent, const char *name, const layout::Memo &memo);
    void rescale(int fromDpi, int toDpi) override;
    HWND handle() const { return hwnd_; }

    bool visible() const { return IsWindowVisible(hwnd_) != FALSE; }
    void setVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void OnPaint(HWND hwnd);
    void paint(HDC dc) const;
    // Where the lines go, in client coordinates.
    RECT textArea() const;
    void fitFont();

    HWND hwnd_ = nullptr;
    layout::Memo design_{};
    int dpi_ = 0;
    OwnedFont font_;
};
