// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <functional>

#include "dpiscaling.h"
#include "layout.h"

class Container;

enum class MouseButton { Left, Right, Middle };

// A windowless element (the target, a label): a rectangle of its host
// window's client area that the host paints and hit-tests for it. Windows
// has no such thing; a child window per element would stack and clip
// differently, and could not let the window's colour show through the gaps.
// Positions and sizes are device pixels of the host.
class DrawnElement : public Scalable
{
public:
    virtual ~DrawnElement() = default;

    // Set by the host's DrawnLayer; the element asks it to repaint.
    void setHost(HWND host) { host_ = host; }

    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.right - bounds_.left; }
    int height() const { return bounds_.bottom - bounds_.top; }
    const RECT &bounds() const { return bounds_; }
    void setBounds(int left, int top, int width, int height);
    void move(int left, int top) { setBounds(left, top, width(), height()); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // A mouse button went down on the element (the press half of a
    // double-click included), with the modifier keys (MK_*) and the point
    // in the element's own coordinates.
    std::function<void(MouseButton, UINT, int, int)> OnMouseDown;

    virtual void paint(HDC dc) const = 0;

protected:
    // Joins the container's drawn layer, on top of the elements there, and
    // the form's DPI scaling, on the layout's rectangle; returns the DPI.
    int placeOn(Container &parent, const layout::Rect &design);
    // Keeps the element's place and size when its window changes DPI.
    void rescaleBounds(int fromDpi, int toDpi);
    void repaint() const;

private:
    HWND host_ = nullptr;
    RECT bounds_{};
    bool visible_ = true;
};
