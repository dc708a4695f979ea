// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The whole root window as the X server shows it, for the tools that look at
// the game from outside (the end-to-end tests' xwatch and the benchmark).
struct Screenshot {
    XImage *image = nullptr;
    int width = 0, height = 0;
    explicit Screenshot(Display *dpy)
    {
        XWindowAttributes attrs;
        XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &attrs);
        width = attrs.width;
        height = attrs.height;
        image = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, width, height, AllPlanes, ZPixmap);
    }
    ~Screenshot()
    {
        if (image)
            XDestroyImage(image);
    }
    Screenshot(const Screenshot &) = delete;
    Screenshot &operator=(const Screenshot &) = delete;
    unsigned long rgb(int x, int y) const { return XGetPixel(image, x, y) & 0xffffff; }

    // How much of the target's top outline (249 pixels wide) tells it: a
    // white run at least this wide.
    static constexpr int kTargetRun = 240;

    // The top-left corner of the target: the first white run at least
    // kTargetRun pixels wide, rows top down.
    bool findTarget(int &tx, int &ty) const
    {
        for (int y = 0; image && y < height; ++y) {
            int run = 0;
            for (int x = 0; x < width; ++x) {
                run = rgb(x, y) == 0xffffff ? run + 1 : 0;
                if (run >= kTargetRun) {
                    tx = x - run + 1;
                    ty = y;
                    return true;
                }
            }
        }
        return false;
    }

    // Whether the target's top outline still starts at tx, ty.
    bool targetAt(int tx, int ty) const
    {
        if (!image || tx < 0 || ty < 0 || ty >= height || tx + kTargetRun > width)
            return false;
        for (int x = tx; x < tx + kTargetRun; ++x)
            if (rgb(x, ty) != 0xffffff)
                return false;
        return tx == 0 || rgb(tx - 1, ty) != 0xffffff;
    }
};
