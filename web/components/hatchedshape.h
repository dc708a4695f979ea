// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <functional>

#include "container.h"
#include "element.h"
#include "layout.h"

enum class MouseButton { Left, Right, Middle };

// The target: a rectangle drawn on a canvas as an outline of penWidth
// pixels lying wholly inside its bounds, filled with a hatch whose gaps stay
// transparent so that the window's colour shows through. The canvas holds
// one pixel per device pixel and draws each of the layout's pixels as a
// whole block of them, so the hatch stays as sharp at 2x as at 1x and its
// lines keep their pitch. The pattern starts at the shape's corner and moves
// with it; the shape is drawn again only when its size or the pixel ratio
// changes. The whole rectangle, gaps included, takes the mouse: a left,
// right or middle press is a mouse-down (a mouse's side buttons are not).
class HatchedShape
{
public:
    void create(const Container &parent, const char *name, const layout::Shape &shape);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top);

    std::function<void(MouseButton button, unsigned keys, int x, int y)> OnMouseDown;

private:
    void paint();
    // Draws the shape again if the device pixels per layout pixel changed
    // (the page zoomed, or the window went to another screen).
    void followPixelRatio();

    Element element_;
    layout::Shape design_{};
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double paintedRatio_ = 0;
};
