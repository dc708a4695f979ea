// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "drawnelement.h"

void DrawnElement::setBounds(int left, int top, int width, int height)
{
    repaint();
    bounds_ = {left, top, left + width, top + height};
    repaint();
}

void DrawnElement::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (host_)
        InvalidateRect(host_, &bounds_, FALSE);
}

void DrawnElement::rescaleBounds(int fromDpi, int toDpi)
{
    setBounds(MulDiv(Left(), toDpi, fromDpi), MulDiv(Top(), toDpi, fromDpi), MulDiv(Width(), toDpi, fromDpi),
              MulDiv(Height(), toDpi, fromDpi));
}

void DrawnElement::repaint() const
{
    if (host_ && visible_)
        InvalidateRect(host_, &bounds_, FALSE);
}
