// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "glyphbutton.h"

#include <iterator>
#include <string>

#include "controlrouter.h"
#include "designfonts.h"
#include "dpi.h"

namespace {
// Pixels of this colour in the strips are transparent.
constexpr COLORREF kTransparentKey = RGB(255, 0, 255);
constexpr int kDesignGlyph = 16;
// The image list's images by button state (PBS_NORMAL .. PBS_STYLUSHOT):
// the strip's first image for all but the disabled state.
constexpr int kStateImage[] = {0, 0, 0, 1, 0, 0};
}  // namespace

GlyphButton::~GlyphButton()
{
    // The button does not take ownership of its image list, so it is freed here; it is null until
    // a strip has loaded.
    if (images_)
        ImageList_Destroy(images_);
}

void GlyphButton::create(Container &parent, const char *, const layout::Button &button)
{
    design_ = button;
    parent.scaling().join(*this);
    const int dpi = parent.scaling().dpi();
    // The callback holds a pointer to this object, so the button must stay in place while
    // notifications can arrive.
    const int id = parent.router().addControl([this](UINT code) { notify(code); });
    // Without BS_NOTIFY the button would not send the focus notifications that notify() handles.
    hwnd_ = CreateWindowExW(0, WC_BUTTONW, button.caption,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY,
                            0, 0, 0, 0, parent.handle(), reinterpret_cast<HMENU>(INT_PTR(id)),
                            GetModuleHandleW(nullptr), nullptr);
    placeScaled(hwnd_, button.bounds, dpi);
    font_ = createDesignFont(button.font, dpi);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    applyPicture(dpi);
}

// Sizes come from the stored design, not the current ones, so rounding errors do not add up over
// repeated DPI changes.
void GlyphButton::rescale(int, int toDpi)
{
    placeScaled(hwnd_, design_.bounds, toDpi);
    font_ = createDesignFont(design_.font, toDpi);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    applyPicture(toDpi);
}

void GlyphButton::applyPicture(int dpi)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // With a 96 dpi design, the 2x strip serves from 2 * 96 - 96 / 4 = 168 dpi upwards.
    const bool twice = dpi >= 2 * kDesignDpi - kDesignDpi / 4;
    const std::wstring name = std::wstring(design_.glyph) + (twice ? L"2x" : L"");
    const OwnedBitmap strip(static_cast<HBITMAP>(
        LoadImageW(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // A missing strip leaves the button with the images it had, or with its caption alone.
    if (!strip)
        return;
    BITMAP info{};
    GetObjectW(strip.get(), sizeof info, &info);
    const int count = design_.numGlyphs > 0 ? design_.numGlyphs : 1;
    const int sourceSide = info.bmWidth / count;
    const int side = scaled(kDesignGlyph, dpi);

    // One image per button state, each scaled from its part of the strip.
    ScreenDc screen;
    const int states = int(std::size(kStateImage));
    // At 144 dpi a side is 24 pixels, so the six states need a row of 144 by 24.
    const OwnedBitmap row(CreateCompatibleBitmap(screen, side * states, side));
    {
        MemoryDc from(screen), to(screen);
        // Both selections end with this block, because ImageList_AddMasked needs the row's bitmap
        // out of every device context.
        Selection source(from, strip.get()), target(to, row.get());
        // This mode drops or repeats pixels without blending, so the key colour stays exact and
        // the mask still matches it.
        SetStretchBltMode(to, COLORONCOLOR);
        for (int state = 0; state < states; ++state) {
            // A strip with one image has no part 1, so the disabled state falls back to part 0.
            const int part = kStateImage[state] < count ? kStateImage[state] : 0;
            StretchBlt(to, state * side, 0, side, side, from, part * sourceSide, 0, sourceSide, info.bmHeight,
                       SRCCOPY);
        }
    }
    if (images_)
        ImageList_Destroy(images_);
    images_ = ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, states, 0);
    ImageList_AddMasked(images_, row.get(), kTransparentKey);
    BUTTON_IMAGELIST list{images_, {scaled(4, dpi), 0, 0, 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
    SendMessageW(hwnd_, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
}

void GlyphButton::notify(UINT code)
{
    switch (code) {
    case BN_CLICKED:
        // Calling an empty std::function would throw.
        if (OnClick)
            OnClick();
        break;
    case BN_SETFOCUS:
        SendMessageW(hwnd_, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        break;
    case BN_KILLFOCUS:
        SendMessageW(hwnd_, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        break;
    }
}
