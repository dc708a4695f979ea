// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "mouselabel.h"

#include <algorithm>

#include "designfonts.h"
#include "dpi.h"
#include "widetext.h"

namespace {
COLORREF colourNow(const layout::Colour &colour)
{
    // Zero is a valid system colour index, so only a negative one selects the fixed rgb.
    return colour.system >= 0 ? GetSysColor(colour.system) : colour.rgb;
}
}  // namespace

void MouseLabel::create(Container &parent, const char *, const layout::Label &label)
{
    const int dpi = dpi_ = placeOn(parent, label.bounds);
    designFont_ = label.font;
    designHeight_ = label.bounds.height;
    font_ = createDesignFont(label.font, dpi);
    // An unset text colour becomes the window text colour; an unset back_ stays unset, and paint
    // then skips the fill.
    text_ = label.text.set ? label.text : layout::Colour{true, 0, COLOR_WINDOWTEXT};
    back_ = label.back;
    setVisible(label.visible);
    // Comes last because fitting the box reads font_, designHeight_ and dpi_.
    setCaption(label.caption);
}

void MouseLabel::rescale(int fromDpi, int toDpi)
{
    rescaleBounds(fromDpi, toDpi);
    dpi_ = toDpi;
    font_ = createDesignFont(designFont_, toDpi);
    // Text width need not grow exactly with the DPI, so the box is measured again with the new
    // font.
    fitToText();
}

void MouseLabel::setCaption(const std::wstring &caption)
{
    caption_ = caption;
    fitToText();
}

void MouseLabel::setCaption(const char *utf8)
{
    setCaption(fromUtf8(utf8));
}

void MouseLabel::fitToText()
{
    ScreenDc screen;
    Selection font(screen, font_.get());
    SIZE size{};
    GetTextExtentPoint32W(screen, caption_.c_str(), int(caption_.size()), &size);
    // An italic last letter reaches past its advance (a negative C width).
    ABC last{};
    // An extent of 50 with an abcC of -3 gives 53. An empty caption has no last letter to measure,
    // and if the call fails the plain extent stands.
    if (!caption_.empty() && GetCharABCWidthsW(screen, caption_.back(), caption_.back(), &last) && last.abcC < 0)
        size.cx -= last.abcC;
    setBounds(left(), top(), size.cx, std::max<int>(size.cy, scaled(designHeight_, dpi_)));
}

void MouseLabel::paint(HDC dc) const
{
    const RECT &r = bounds();
    if (back_.set) {
        const OwnedBrush back(CreateSolidBrush(colourNow(back_)));
        FillRect(dc, &r, back.get());
    }
    Selection font(dc, font_.get());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colourNow(text_));
    // Clipped to the box, so ink beyond the width that fitToText measured would be cut off.
    ExtTextOutW(dc, r.left, r.top, ETO_CLIPPED, &r, caption_.c_str(), UINT(caption_.size()), nullptr);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}
