// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "container.h"
#include "element.h"
#include "handler.h"
#include "layout.h"

enum class MouseButton { Left, Right, Middle };

// The target: a rectangle drawn on a canvas as an outline of penWidth
// pixels lying wholly inside its bounds, filled with a hatch whose gaps stay
// transparent so that the window's colour shows through. The canvas holds
// one pixel per device pixel of the box the browser shows it in, and draws
// each of the layout's pixels as a whole block of them (at a ratio such as
// 1.5, blocks of one and two), so the hatch stays sharp at every ratio and
// its lines keep their pitch. The pattern starts at the shape's corner and
// moves with it; the shape is drawn again only when its size in device
// pixels changes (the ratio, or at a fractional ratio where it lies). The whole rectangle, gaps included, takes the mouse: a left,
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

    Handler<void(MouseButton button, unsigned keys, int x, int y)> OnMouseDown;

private:
    // Draws the shape into a canvas of this many device pixels, unless it is
    // that size already.
    void paint(int deviceWidth, int deviceHeight);
    // ... of the size the device pixel ratio gives, until the browser tells
    // the exact one.
    void paintForRatio();
    // Draws the shape again if the device pixels per layout pixel changed
    // (the page zoomed, or the window went to another screen).
    void followPixelRatio();

    Element element_;
    layout::Shape design_{};
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double paintedRatio_ = 0;
    int paintedWidth_ = 0, paintedHeight_ = 0;
};
