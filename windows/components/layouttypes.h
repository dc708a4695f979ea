// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

// The shapes of the constants that tools/layout.py generates from main.ui.
// Places and sizes are design pixels (96 dpi): Left, Top from the parent's
// client area, Width, Height of the window its outer size.
namespace layout {

struct Rect {
    int left, top, width, height;
};

struct Font {
    const wchar_t *family;
    int pixelHeight;  // character height without internal leading, at 96 dpi
    bool bold, italic;
};

// A colour the layout sets, or none where the element takes its parent's or
// the system's. A system colour (a COLOR_* index, else -1) follows the user's
// colour scheme; rgb is what a toolkit without it shows.
struct Colour {
    bool set;
    COLORREF rgb;
    int system;
};

struct Form {
    Rect bounds;
    const wchar_t *caption;
    Font font;
    const wchar_t *icon;  // resource name
};

struct Shape {
    Rect bounds;
    bool visible;
    Colour pen;
    int penWidth;
    Colour brush;
    int hatch;  // HS_* style, or -1 for a solid fill
};

struct Label {
    Rect bounds;
    bool visible;
    const wchar_t *caption;
    Font font;
    Colour text, back;
};

struct Panel {
    Rect bounds;
    bool visible;
    const wchar_t *name;  // its window text, which accessibility tools read as its name
};

struct Button {
    Rect bounds;
    const wchar_t *caption;
    Font font;
    const wchar_t *glyph;  // resource name of the picture strip
    int numGlyphs;
    int tabIndex;
};

// A disabled memo: it shows its text and takes no input.
struct Memo {
    Rect bounds;
    const wchar_t *text;
    Font font;
    Colour disabledText, disabledBase;
    int lineHeight;  // from one line's top to the next, at 96 dpi; 0 for the font's own
};

}  // namespace layout
