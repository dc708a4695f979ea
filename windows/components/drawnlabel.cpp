// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "drawnlabel.h"

#include "designfonts.h"
#include "dpi.h"

// The caption goes in last because fitting the box measures with `font_` and keeps the corner that
// `placeOn` has set.
void DrawnLabel::create(Container &parent, const layout::Label &label)
{
    const int dpi = placeOn(parent, label.bounds);
    designFont_ = label.font;
    font_ = createDesignFont(label.font, dpi);
    text_ = label.text.set ? label.text.rgb : GetSysColor(COLOR_WINDOWTEXT);
    back_ = label.back.set ? std::optional<COLORREF>(label.back.rgb) : std::nullopt;
    setVisible(label.visible);
    setCaption(label.caption);
}

void DrawnLabel::rescale(int fromDpi, int toDpi)
{
    // Only the corner survives from this: `fitToText` measures width and height anew, since a
    // font's text does not grow exactly with the DPI.
    rescaleBounds(fromDpi, toDpi);
    font_ = createDesignFont(designFont_, toDpi);
    fitToText();
}

void DrawnLabel::setCaption(const std::wstring &caption)
{
    caption_ = caption;
    fitToText();
}

void DrawnLabel::fitToText()
{
    ScreenDc screen;
    Selection font(screen, font_.get());
    SIZE size{};
    GetTextExtentPoint32W(screen, caption_.c_str(), int(caption_.size()), &size);
    // The top-left corner stays, so a longer caption grows to the right.
    setBounds(left(), top(), size.cx, size.cy);
}

void DrawnLabel::paint(HDC dc) const
{
    const RECT &r = bounds();
    // Without a colour of its own, whatever was painted before shows between the letters.
    if (back_) {
        const OwnedBrush back(CreateSolidBrush(*back_));
        FillRect(dc, &r, back.get());
    }
    Selection font(dc, font_.get());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, text_);
    ExtTextOutW(dc, r.left, r.top, ETO_CLIPPED, &r, caption_.c_str(), UINT(caption_.size()), nullptr);
    // The caller's DC goes back with its own colour and mode.
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}
