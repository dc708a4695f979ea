// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QMargins>
#include <optional>

class QWindow;

// The part of a window manager's frame that a player can see.
//
// A window manager tells each window how far its frame reaches on every side
// (_NET_FRAME_EXTENTS, which Qt reports as the window's frame margins), and
// some count an invisible drop shadow in: weston, framing X windows through
// XWayland, reports 38 38 59 38 around a border of 6 and a title bar of 27.
// The game is measured by the frame a player sees, so the shadow must not
// count. Such a shadow is made of transparent pixels of a frame window that
// has an alpha channel; the visible frame is the opaque run of the frame
// window's pixels next to the client area, read across the middle of each
// side. A frame window without an alpha channel is seen whole.
class VisibleFrame
{
public:
    // The visible part of `reported` around `window`, or nothing while the
    // frame is not drawn as it will stay (no opaque pixel at all, or its
    // left and right sides differing, as between a resize and the window
    // manager's redraw): then it is to be asked again.
    static std::optional<QMargins> margins(const QWindow *window, const QMargins &reported);
};
