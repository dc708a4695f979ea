// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Looks at an X server the way a player's eyes and ears would, for the
// end-to-end tests:
//   xwatch bells            one line "bell <ms>" per bell rung, until killed
//   xwatch cursor           "blank" if the pointer's sprite is fully transparent, else "visible"
//   xwatch target           "X Y" of the top-left corner of the first white outline
//                           at least 240 pixels wide on screen, or "none"
//   xwatch colour RRGGBB    "X Y" of the first pixel of that colour (rows top down), or "none"
//   xwatch count RRGGBB X Y W H   how many pixels of that colour lie in the rectangle
//   xwatch box RRGGBB X Y W H     "X Y W H" of the smallest rectangle holding every pixel of
//                           that colour in the rectangle, or "none"
//   xwatch hash X Y W H     a checksum of the pixels in the rectangle
//   xwatch taskbar H        a task bar H pixels high along the screen's bottom edge, as a
//                           panel is: a dock window that reserves its strip of the
//                           screen; "ready" once it is mapped, until killed
//   xwatch layout           the window's layout and the game's constants as shell
//                           assignments (needs no display)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "hitcycle.h"
#include "layout.h"
#include "screenshot.h"

namespace {

int watchBells(Display *dpy)
{
    int opcode, event, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(dpy, &opcode, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "xwatch: no XKB on this display\n");
        return 2;
    }
    XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // Keep the server from also sounding anything.
    XkbChangeEnabledControls(dpy, XkbUseCoreKbd, XkbAudibleBellMask, 0);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == event && reinterpret_cast<XkbAnyEvent *>(&ev)->xkb_type == XkbBellNotify) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            std::printf("bell %lld\n", static_cast<long long>(ms));
            std::fflush(stdout);
        }
    }
}

int cursorState(Display *dpy)
{
    XFixesCursorImage *image = XFixesGetCursorImage(dpy);
    if (!image) {
        std::fprintf(stderr, "xwatch: no cursor image\n");
        return 2;
    }
    bool blank = true;
    for (int i = 0; i < image->width * image->height; ++i)
        if ((image->pixels[i] >> 24) & 0xff)
            blank = false;
    std::printf("%s\n", blank ? "blank" : "visible");
    XFree(image);
    return 0;
}

int findTarget(Display *dpy)
{
    int x = 0, y = 0;
    if (Screenshot(dpy).findTarget(x, y))
        std::printf("%d %d\n", x, y);
    else
        std::printf("none\n");
    return 0;
}

int findColour(Display *dpy, unsigned long colour)
{
    const Screenshot shot(dpy);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.rgb(x, y) == colour) {
                std::printf("%d %d\n", x, y);
                return 0;
            }
    std::printf("none\n");
    return 0;
}

int countColour(Display *dpy, unsigned long colour, int x0, int y0, int w, int h)
{
    const Screenshot shot(dpy);
    long count = 0;
    for (int y = std::max(0, y0); y < std::min(shot.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(shot.width, x0 + w); ++x)
            count += shot.rgb(x, y) == colour;
    std::printf("%ld\n", count);
    return 0;
}

int colourBox(Display *dpy, unsigned long colour, int x0, int y0, int w, int h)
{
    const Screenshot shot(dpy);
    int left = shot.width, top = shot.height, right = -1, bottom = -1;
    for (int y = std::max(0, y0); y < std::min(shot.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(shot.width, x0 + w); ++x)
            if (shot.rgb(x, y) == colour) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0)
        std::printf("none\n");
    else
        std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}

int taskBar(Display *dpy, int height)
{
    const int screen = DefaultScreen(dpy);
    const int width = DisplayWidth(dpy, screen), bottom = DisplayHeight(dpy, screen);
    const Window bar = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, bottom - height, width, height, 0, 0,
                                           0x808080);
    const Atom dock = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(dpy, bar, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&dock), 1);
    // left, right, top, bottom; then the bottom strip's first and last column.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(dpy, bar, XInternAtom(dpy, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(strut), 12);
    XChangeProperty(dpy, bar, XInternAtom(dpy, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(strut), 4);
    XSelectInput(dpy, bar, StructureNotifyMask);
    XMapWindow(dpy, bar);
    for (XEvent ev;;) {
        XNextEvent(dpy, &ev);
        if (ev.type == MapNotify)
            break;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (XEvent ev;;)
        XNextEvent(dpy, &ev);
}

int hashArea(Display *dpy, int x0, int y0, int w, int h)
{
    const Screenshot shot(dpy);
    unsigned long long hash = 1469598103934665603ull;  // FNV-1a
    for (int y = std::max(0, y0); y < std::min(shot.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(shot.width, x0 + w); ++x)
            hash = (hash ^ shot.rgb(x, y)) * 1099511628211ull;
    std::printf("%016llx\n", hash);
    return 0;
}

// Client-area pixels, as designed; the window's size is its outer size.
int printLayout()
{
    using namespace layout;
    std::printf("FORM_W=%d FORM_H=%d\n", frmMain.bounds.width, frmMain.bounds.height);
    std::printf("TARGET_X=%d TARGET_Y=%d TARGET_W=%d TARGET_H=%d\n", TPaper.bounds.left, TPaper.bounds.top,
                TPaper.bounds.width, TPaper.bounds.height);
    std::printf("GUIDE_W=%d GUIDE_H=%d GUIDE_COLOUR=%06x\n", lblGuide.bounds.width, lblGuide.bounds.height,
                lblGuide.back.rgb);
    std::printf("HINT_W=%d HINT_H=%d HINT_GAP=%d\n", lblExit.bounds.width, lblExit.bounds.height,
                rules::kExitHintGap);
    std::printf("PANEL_W=%d PANEL_H=%d\n", Panel1.bounds.width, Panel1.bounds.height);
    std::printf("START_X=%d START_Y=%d EXIT_X=%d EXIT_Y=%d\n", btnStartCentreX, btnStartCentreY, btnExitCentreX,
                btnExitCentreY);
    std::printf("HIT_PAUSE_MS=%d\n", rules::kHitPause);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xwatch bells|cursor|target|layout|colour RRGGBB|count RRGGBB X Y W H|"
                             "box RRGGBB X Y W H|hash X Y W H|taskbar H\n");
        return 2;
    }
    if (std::strcmp(argv[1], "layout") == 0)
        return printLayout();
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "xwatch: cannot open display\n");
        return 2;
    }
    const std::string what = argv[1];
    int status = 2;
    if (what == "bells")
        status = watchBells(dpy);
    else if (what == "cursor")
        status = cursorState(dpy);
    else if (what == "target")
        status = findTarget(dpy);
    else if (what == "colour" && argc == 3)
        status = findColour(dpy, std::strtoul(argv[2], nullptr, 16));
    else if (what == "count" && argc == 7)
        status = countColour(dpy, std::strtoul(argv[2], nullptr, 16), std::atoi(argv[3]), std::atoi(argv[4]),
                             std::atoi(argv[5]), std::atoi(argv[6]));
    else if (what == "box" && argc == 7)
        status = colourBox(dpy, std::strtoul(argv[2], nullptr, 16), std::atoi(argv[3]), std::atoi(argv[4]),
                           std::atoi(argv[5]), std::atoi(argv[6]));
    else if (what == "taskbar" && argc == 3)
        status = taskBar(dpy, std::atoi(argv[2]));
    else if (what == "hash" && argc == 6)
        status = hashArea(dpy, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    else
        std::fprintf(stderr, "xwatch: unknown request\n");
    XCloseDisplay(dpy);
    return status;
}
