// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// What the text costs without a toolkit: a bare Xlib window of the game's size
// that draws the opening window's texts with Xft, in the same faces and pixel
// sizes. A context figure for the benchmark, beside the Qt floors.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string>

#include "uitexts.h"

namespace {
// The pattern lists the faces first, then the options, for example "Arial:pixelsize=12:bold".
// Fontconfig picks the nearest match when a face is not installed. The caller owns the font and
// must close it; null means that none could be opened.
XftFont *openFace(Display *dpy, const UiText &t)
{
    const std::string pattern = std::string(t.faces) + ":pixelsize=" + std::to_string(t.pixelSize)
                                + (t.bold ? ":bold" : "") + (t.italic ? ":italic" : "");
    return XftFontOpenName(dpy, DefaultScreen(dpy), pattern.c_str());
}

void drawTexts(Display *dpy, Window window)
{
    const int screen = DefaultScreen(dpy);
    XftDraw *draw = XftDrawCreate(dpy, window, DefaultVisual(dpy, screen), DefaultColormap(dpy, screen));
    XftColor ink;
    XftColorAllocName(dpy, DefaultVisual(dpy, screen), DefaultColormap(dpy, screen), "black", &ink);
    for (const UiText &t : kUiTexts) {
        XftFont *font = openFace(dpy, t);
        if (!font)
            continue;
        // Xft draws from the baseline, so the ascent is added to the text's top edge.
        int y = t.y + font->ascent;
        for (const char *line = t.text; *line;) {
            const char *end = std::strchr(line, '\n');
            // A byte count, not a character count, as the UTF-8 calls expect.
            const int length = end ? int(end - line) : int(std::strlen(line));
            int x = t.x;
            if (t.kind == UiText::Button) {
                XGlyphInfo extent;
                XftTextExtentsUtf8(dpy, font, reinterpret_cast<const FcChar8 *>(line), length, &extent);
                // Centred by the advance width: a button 75 wide with a 41 wide label shifts x by
                // 17.
                x += (t.width - extent.xOff) / 2;
                // Centres ascent plus descent in the height. With height 25, ascent 11 and descent
                // 3 the baseline is 16 below the top, leaving 5 pixels above the text and 6 below.
                y = t.y + (t.height + font->ascent - font->descent) / 2;
            }
            XftDrawStringUtf8(draw, &ink, font, x, y, reinterpret_cast<const FcChar8 *>(line), length);
            y += font->height;
            line = end ? end + 1 : line + length;
        }
        XftFontClose(dpy, font);
    }
    XftDrawDestroy(draw);
    XFlush(dpy);
}
}  // namespace

int main()
{
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return 1;
    const int screen = DefaultScreen(dpy);
    const Window window = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, kUiWindowWidth,
                                              kUiWindowHeight, 0, BlackPixel(dpy, screen),
                                              0xd4d0c8);
    XStoreName(dpy, window, "Nocturo");
    // Selected before the window is mapped, so that the first Expose is not missed.
    XSelectInput(dpy, window, ExposureMask);
    Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    // Makes closing the window arrive as a ClientMessage that ends the loop, rather than the
    // window manager cutting the connection.
    XSetWMProtocols(dpy, window, &deleteWindow, 1);
    XMapWindow(dpy, window);
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
        // A count above zero means more Expose events of the same series follow; waiting for the
        // last draws the texts once per series.
        if (event.type == Expose && event.xexpose.count == 0)
            drawTexts(dpy, window);
        else if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow)
            break;
    }
    XCloseDisplay(dpy);
    return 0;
}
