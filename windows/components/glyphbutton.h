// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "container.h"
#include "dpiscaling.h"
#include "gdi.h"
#include "layout.h"

// A push button with a picture left of its caption, the picture cut from a
// strip of equally wide images: the first for the normal state, the second
// (if any) for the disabled state. A plain BUTTON shows either a picture or
// a caption; with common controls 6 (the program's manifest asks for them)
// it takes an image list, one image per state, beside its caption. The strip
// comes from the resources at 1x and 2x and is scaled to the DPI. The
// focused button is drawn as the default one, since Enter presses it.
class GlyphButton : public Scalable
{
public:
    GlyphButton() = default;
    ~GlyphButton();
    GlyphButton(const GlyphButton &) = delete;
    GlyphButton &operator=(const GlyphButton &) = delete;

    // Creates the button on its parent, after the buttons already there in
    // tab order.
    void create(Container &parent, const char *name, const layout::Button &button);
    void rescale(int fromDpi, int toDpi) override;
    HWND handle() const { return hwnd_; }

    std::function<void()> OnClick;

private:
    // The button's notification: a click, or the focus coming or going.
    void notify(UINT code);
    void applyPicture(int dpi);

    HWND hwnd_ = nullptr;
    layout::Button design_{};
    OwnedFont font_;
    HIMAGELIST images_ = nullptr;
};
