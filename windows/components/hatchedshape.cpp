// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "hatchedshape.h"

#include "dpi.h"

void HatchedShape::create(Container &parent, const char *, const layout::Shape &shape)
{
    const int dpi = placeOn(parent, shape.bounds);
    penColor_ = shape.pen.set ? shape.pen.rgb : RGB(0, 0, 0);
    designPenWidth_ = shape.penWidth;
    penWidth_ = scaled(shape.penWidth, dpi);
    const COLORREF brushColor = shape.brush.set ? shape.brush.rgb : RGB(255, 255, 255);
    brush_.reset(shape.hatch >= 0 ? CreateHatchBrush(shape.hatch, brushColor) : CreateSolidBrush(brushColor));
    setVisible(shape.visible);
}

void HatchedShape::rescale(int fromDpi, int toDpi)
{
    penWidth_ = scaled(designPenWidth_, toDpi);
    rescaleBounds(fromDpi, toDpi);
}

void HatchedShape::paint(HDC dc) const
{
    const RECT &r = bounds();
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // The pattern starts at the shape's corner, so it moves with the shape
    // (the brush origin is in device pixels: the context may be offset).
    POINT corner{r.left, r.top}, oldOrigin;
    LPtoDP(dc, &corner, 1);
    SetBrushOrgEx(dc, corner.x, corner.y, &oldOrigin);
    FillRect(dc, &r, brush_.get());
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    SetBkMode(dc, oldMode);

    const OwnedBrush pen(CreateSolidBrush(penColor_));
    const int w = penWidth_;
    const RECT bands[] = {{r.left, r.top, r.right, r.top + w},
                          {r.left, r.bottom - w, r.right, r.bottom},
                          {r.left, r.top, r.left + w, r.bottom},
                          {r.right - w, r.top, r.right, r.bottom}};
    for (const RECT &band : bands)
        FillRect(dc, &band, pen.get());
}
