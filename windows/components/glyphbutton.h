// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "gdi.h"
#include "layouttypes.h"

// A push button with a picture left of its caption, the picture cut from a
// strip of equally wide images: the first for the normal state, the second
// (if any) for the disabled state. A plain BUTTON shows either a picture or
// a caption; with common controls 6 (the program's manifest asks for them)
// it takes an image list, one image per state, beside its caption. The strip
// comes from the resources at 1x and 2x and is scaled to the DPI. The
// focused button is drawn as the default one, since Enter presses it.
class GlyphButton
{
public:
    GlyphButton() = default;
    ~GlyphButton();
    GlyphButton(const GlyphButton &) = delete;
    GlyphButton &operator=(const GlyphButton &) = delete;

    void create(HWND parent, const layout::Button &button, int dpi, int id);
    void rescale(int fromDpi, int toDpi);
    HWND handle() const { return hwnd_; }

    std::function<void()> OnClick;

    // The button under a WM_COMMAND's control handle, or null.
    static GlyphButton *fromHandle(HWND control);
    // Handles the button's notification: a click, or the focus coming or going.
    void notify(UINT code);

private:
    void applyPicture(int dpi);

    HWND hwnd_ = nullptr;
    layout::Button design_{};
    OwnedFont font_;
    HIMAGELIST images_ = nullptr;
};
