// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Looks at an X server the way a player's eyes and ears would, for the
// end-to-end tests:
//   xwatch record [--leave-bell]
//                           the session's events, one line each, until killed (below)
//   xwatch mark NAME        a mark in the record: "mark T NAME QUIET"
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
//
// The record gives every event with the X server's own time (milliseconds,
// the clock the server stamps its input events with), so that a test judges
// when things happened by the system under test, however busy the machine
// and however late the test reads the record:
//   ready                   printed once everything below is selected
//   press T BUTTON          a button went down, or up (XInput 2 raw events:
//   release T BUTTON        any client may select them on the root window,
//                           and they come whoever holds a grab)
//   bell T ring|event       the XKB bell rang (XkbBellNotifyEvent.time): rung for
//                           the X server to sound, or as an event only (event_only)
//   target T X Y            a target shows up at X Y, none having been known
//                           (T 0: it was there when the record began)
//   moved T X Y|none        the known target's top edge is no longer where it
//                           was (moved, covered or closed); X Y is where the
//                           target is now, if anywhere
//   mark T NAME QUIET       `xwatch mark NAME` ran (PropertyNotify.time);
//                           QUIET is how long before T the screen last
//                           changed, or "-" if it never did
// T of target and moved is the time of the first DAMAGE event
// (XDamageNotifyEvent.timestamp: when the drawing reached the screen) on the
// target's top edge, or anywhere for target, since the record last looked at
// the screen and found the target unchanged: the repaint that moved it.
// Everything comes through one connection, so the record's lines stand in
// the order in which the server did things.
//
// The record switches the XKB AudibleBell control off, so that the server
// itself sounds nothing, as a desktop that has taken the bell over does
// (GNOME's mutter); --leave-bell leaves it as it is, as other desktops do.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "playfield.h"
#include "layout.h"
#include "screenshot.h"

namespace {

const char *const kMarkProperty = "_NOCTURO_E2E_MARK";

void emit(const char *format, ...) __attribute__((format(printf, 1, 2)));
void emit(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Follows the target on the screen from the damage the X server reports.
struct TargetTracker {
    bool known = false;
    int x = 0, y = 0;
    bool pending = false;  // damage that may concern the target since the last look
    Time pendingTime = 0;

    void damaged(const XRectangle &area, Time time)
    {
        if (pending)
            return;
        // Once the target is known, only damage to its top edge can move it.
        if (known && (area.y > y || area.y + area.height <= y || area.x >= x + Screenshot::kTargetRun
                      || area.x + area.width <= x))
            return;
        pending = true;
        pendingTime = time;
    }

    // Looks at the screen if damage may have changed the target.
    void look(Display *dpy)
    {
        if (!pending)
            return;
        pending = false;
        const Screenshot shot(dpy);
        if (known && shot.targetAt(x, y))
            return;
        const bool wasKnown = known;
        known = shot.findTarget(x, y);
        if (wasKnown && known)
            emit("moved %lu %d %d", pendingTime, x, y);
        else if (wasKnown)
            emit("moved %lu none", pendingTime);
        else if (known)
            emit("target %lu %d %d", pendingTime, x, y);
    }
};

int record(Display *dpy, bool leaveBell)
{
    const Window root = DefaultRootWindow(dpy);
    int xkbOpcode, xkbEvent, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(dpy, &xkbOpcode, &xkbEvent, &error, &major, &minor)) {
        std::fprintf(stderr, "xwatch: no XKB on this display\n");
        return 2;
    }
    XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    if (!leaveBell)
        XkbChangeEnabledControls(dpy, XkbUseCoreKbd, XkbAudibleBellMask, 0);

    int xiOpcode, firstEvent, firstError, xiMajor = 2, xiMinor = 2;
    if (!XQueryExtension(dpy, "XInputExtension", &xiOpcode, &firstEvent, &firstError)
        || XIQueryVersion(dpy, &xiMajor, &xiMinor) != Success) {
        std::fprintf(stderr, "xwatch: no XInput 2.2 on this display\n");
        return 2;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(dpy, root, &mask, 1);

    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "xwatch: no DAMAGE on this display\n");
        return 2;
    }
    XDamageCreate(dpy, root, XDamageReportRawRectangles);

    const Atom markAtom = XInternAtom(dpy, kMarkProperty, False);
    XSelectInput(dpy, root, PropertyChangeMask);
    XSync(dpy, False);

    TargetTracker target;
    target.pending = true;  // a first look, at whatever the screen shows
    target.look(dpy);
    bool damaged = false;
    Time lastDamage = 0;
    emit("ready");
    for (;;) {
        XEvent ev;
        // Every event already here, then one look at the screen for all of them.
        if (!XPending(dpy))
            target.look(dpy);
        XNextEvent(dpy, &ev);
        if (ev.type == damageEvent + XDamageNotify) {
            const auto *d = reinterpret_cast<XDamageNotifyEvent *>(&ev);
            damaged = true;
            lastDamage = d->timestamp;
            target.damaged(d->area, d->timestamp);
        } else if (ev.type == xkbEvent && reinterpret_cast<XkbAnyEvent *>(&ev)->xkb_type == XkbBellNotify) {
            const auto *bell = reinterpret_cast<XkbBellNotifyEvent *>(&ev);
            emit("bell %lu %s", bell->time, bell->event_only ? "event" : "ring");
        } else if (ev.type == GenericEvent && ev.xcookie.extension == xiOpcode && XGetEventData(dpy, &ev.xcookie)) {
            const auto *raw = static_cast<XIRawEvent *>(ev.xcookie.data);
            if (raw->evtype == XI_RawButtonPress || raw->evtype == XI_RawButtonRelease)
                emit("%s %lu %d", raw->evtype == XI_RawButtonPress ? "press" : "release", raw->time, raw->detail);
            XFreeEventData(dpy, &ev.xcookie);
        } else if (ev.type == PropertyNotify && ev.xproperty.atom == markAtom
                   && ev.xproperty.state == PropertyNewValue) {
            // What the target did before the mark goes before it.
            target.look(dpy);
            const Time when = ev.xproperty.time;
            std::string name = "?";
            Atom type;
            int format;
            unsigned long count, after;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(dpy, root, markAtom, 0, 256, False, XA_STRING, &type, &format, &count, &after,
                                   &data) == Success && data) {
                name.assign(reinterpret_cast<char *>(data), count);
                XFree(data);
            }
            if (damaged)
                emit("mark %lu %s %lu", when, name.c_str(), (when - lastDamage) & 0xffffffffUL);  // 32-bit times
            else
                emit("mark %lu %s -", when, name.c_str());
        }
    }
}

// Sets the mark property on the root window; the record reports it.
int setMark(Display *dpy, const char *name)
{
    const Atom markAtom = XInternAtom(dpy, kMarkProperty, False);
    XChangeProperty(dpy, DefaultRootWindow(dpy), markAtom, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(name), static_cast<int>(std::strlen(name)));
    XSync(dpy, False);
    return 0;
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
    std::printf("HIT_PAUSE_MS=%d\n", layout::Timer1.interval);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xwatch record [--leave-bell]|mark NAME|cursor|target|layout|colour RRGGBB|"
                             "count RRGGBB X Y W H|box RRGGBB X Y W H|hash X Y W H|taskbar H\n");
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
    if (what == "record" && (argc == 2 || (argc == 3 && std::strcmp(argv[2], "--leave-bell") == 0)))
        status = record(dpy, argc == 3);
    else if (what == "mark" && argc == 3)
        status = setMark(dpy, argv[2]);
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
