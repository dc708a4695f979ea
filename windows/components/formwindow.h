// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "announcer.h"
#include "container.h"
#include "controlrouter.h"
#include "dialogkeys.h"
#include "dpiscaling.h"
#include "drawnlayer.h"
#include "heldbounds.h"
#include "layout.h"

// A top-level window as the layout describes one: measured by its outer
// size, frame and title bar included (CreateWindow's size is already outer),
// opened centred on the screen and kept on it where it does not fit, painted
// in its own colour with its drawn elements on top, and sending their mouse
// presses, its double-clicks and the screen's changes to the events the
// handlers are wired to. The window class has CS_DBLCLKS: without it Windows
// reports no double-click at all. Closing it ends the message loop.
//
// What it needs beyond that lives in one unit per concern: the dialog keys
// (DialogKeys), the bounds held against a window manager (HeldBounds), the
// components' notifications by id (ControlRouter) and their DPI (DpiScaling).
class FormWindow : public Container
{
public:
    FormWindow() = default;
    virtual ~FormWindow() = default;
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    HWND handle() const override { return hwnd_; }
    DrawnLayer &drawn() override { return drawn_; }
    DpiScaling &scaling() override { return scaling_; }
    ControlRouter &router() override { return router_; }
    int dpi() const { return scaling_.dpi(); }

    // The outer size in device pixels.
    int outerWidth() const;
    int outerHeight() const;

    COLORREF color() const { return color_; }
    void setColor(COLORREF color);

    // The window's caption. While it is empty, the platform's window text is
    // the application's title, so the task bar keeps naming the program.
    void setCaption(const std::wstring &caption);
    void setCaption(const char *utf8);
    static void setApplicationTitle(const std::wstring &title);

    // Drops the frame, the title bar and its buttons: a plain popup window.
    void setBorderless();
    bool borderless() const;
    // Places the window by its outer rectangle in screen coordinates.
    void setOuterBounds(const RECT &bounds);
    // The screen the window opens on and plays on: the primary monitor.
    RECT screenBounds() const;
    // With the pointer hidden, it cannot be seen over the window's own
    // surface and its drawn elements; child windows keep their own pointer.
    void setPointerHidden(bool hidden);

    // Shows the window for the first time, centred on the screen, with the
    // keyboard focus on the first control in tab order.
    void showCentred(int showCommand);
    void close();

    // A length of the layout (96 dpi) in this window's device pixels.
    int scaled(int designPixels) const;

    // Says the sentence (one of rules/spoken.h) to the player's screen
    // reader, in the player's language; with the target's place put in.
    void announce(const char *sentence) { announcer_.announce(sentence); }
    void announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size)
    {
        announcer_.announce(sentence, target, outer, size);
    }

    // Routes the dialog keys of a message taken from the queue; true if done.
    bool isDialogMessage(MSG &message);

    // A left double-click on the window's own surface, off every drawn element.
    std::function<void()> OnDblClick;
    // The screen changed its size, or another monitor became the primary one.
    std::function<void()> OnScreenChange;

    // Creates the (hidden) native window with the layout's caption and icon,
    // on the primary screen, and learns its DPI. (The name is the layout's;
    // a Win32 window has none.)
    void createWindow(const char *name, const layout::Form &form);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static FormWindow *of(HWND hwnd);
    // One handler per message, called through the <windowsx.h> crackers.
    static BOOL OnEraseBkgnd(HWND hwnd, HDC dc);
    static void OnPaint(HWND hwnd);
    static std::vector<RECT> updateRectangles(HWND hwnd);
    void paintPart(HDC dc, const RECT &part) const;
    static void OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys);
    static void OnRButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys);
    static void OnMButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys);
    static BOOL OnSetCursor(HWND hwnd, HWND under, UINT hitTest, UINT mouseMessage);
    static void OnDisplayChange(HWND hwnd, UINT bitsPerPixel, UINT width, UINT height);
    static void OnDestroy(HWND hwnd);

    void mouseDown(MouseButton button, bool doubleClick, UINT keys, POINT at);
    void dpiChanged(int newDpi, const RECT &suggested);
    void applyIcon();

    HWND hwnd_ = nullptr;
    layout::Form design_{};
    COLORREF color_ = 0;
    std::wstring caption_;
    bool pointerHidden_ = false;
    DrawnLayer drawn_;
    DpiScaling scaling_;
    ControlRouter router_;
    DialogKeys keys_;
    HeldBounds held_;
    Announcer announcer_;
};
