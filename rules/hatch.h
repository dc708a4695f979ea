// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// The classic hatch brushes, as the target is drawn with one: lines one pixel
// wide, repeating every kHatchPitch pixels, anchored at the shape's corner.
// Toolkits that have these brushes (Qt's patterns, GDI's HS_* styles) draw
// them alike; a front end without them draws this.
namespace rules {

constexpr int kHatchPitch = 8;

enum class Hatch { Solid, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

// Whether the pixel at x, y from the shape's corner lies on the hatch's lines.
constexpr bool onHatch(Hatch hatch, int x, int y)
{
    const bool across = y % kHatchPitch == 0;
    const bool down = x % kHatchPitch == 0;
    const bool falling = ((x - y) % kHatchPitch + kHatchPitch) % kHatchPitch == 0;  // "\"
    const bool rising = (x + y) % kHatchPitch == kHatchPitch - 1;                     // "/"
    switch (hatch) {
    case Hatch::Solid: return true;
    case Hatch::Horizontal: return across;
    case Hatch::Vertical: return down;
    case Hatch::ForwardDiagonal: return falling;
    case Hatch::BackwardDiagonal: return rising;
    case Hatch::Cross: return across || down;
    case Hatch::DiagonalCross: return falling || rising;
    }
    return false;
}

}  // namespace rules
