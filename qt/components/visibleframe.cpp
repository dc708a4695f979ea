// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "visibleframe.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The window manager's frame around `window`: its ancestor just below the root.
xcb_window_t frameOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_window_t frame = window;
    for (;;) {
        auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return frame;
        frame = tree->parent;
    }
}
}  // namespace

std::optional<QMargins> VisibleFrame::margins(const QWindow *window, const QMargins &reported)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (!window || !c || reported.isNull())
        return reported;
    const auto client = xcb_window_t(window->winId());
    const xcb_window_t frame = frameOf(c, client);
    auto frameGeometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
    auto clientGeometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr));
    auto offset = own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, client, frame, 0, 0), nullptr));
    if (frame == client || !frameGeometry || !clientGeometry || !offset || frameGeometry->depth != 32)
        return reported;
    const int width = frameGeometry->width, height = frameGeometry->height;
    auto image = own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, frame, 0, 0, width, height, ~0u), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < width * height * 4)
        return reported;
    const uint8_t *data = xcb_get_image_data(image.get());
    const auto opaque = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        uint32_t pixel;
        std::memcpy(&pixel, data + (y * width + x) * 4, 4);
        return (pixel >> 24) >= 0x80;
    };
    // From the client area's edge outwards, across the middle of the side,
    // no further than the window manager says the frame reaches.
    const int cx = offset->dst_x, cy = offset->dst_y;
    const int cw = clientGeometry->width, ch = clientGeometry->height;
    const auto run = [&](int x, int y, int dx, int dy, int limit) {
        int n = 0;
        while (n < limit && opaque(x + dx * n, y + dy * n))
            ++n;
        return n;
    };
    const QMargins visible(run(cx - 1, cy + ch / 2, -1, 0, reported.left()),
                           run(cx + cw / 2, cy - 1, 0, -1, reported.top()),
                           run(cx + cw, cy + ch / 2, 1, 0, reported.right()),
                           run(cx + cw / 2, cy + ch, 0, 1, reported.bottom()));
    // Nothing opaque: not drawn yet. Sides that differ: caught between a
    // resize and the window manager's redraw of the frame.
    if (visible.isNull() || visible.left() != visible.right())
        return std::nullopt;
    return visible;
}
