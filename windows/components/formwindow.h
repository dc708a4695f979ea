// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawnlayer.h"
#include "enabletimer.h"
#include "layouttypes.h"

// A top-level window as the layout describes one: measured by its outer
// size, frame and title bar included (CreateWindow's size is already outer),
// opened centred on the primary screen's work area and kept on the screen
// where it does not fit, painted in its own colour with its drawn elements on
// top, and sending their mouse presses, its double-clicks, timer ticks and
// button clicks to the events the handlers are wired to. The window class
// has CS_DBLCLKS: without it Windows reports no double-click at all.
//
// It also gives the message loop the dialog keys (Tab and Shift+Tab between
// the buttons, Enter presses the focused one), which Windows provides only
// to dialog boxes, and ends the message loop when it is destroyed.
class FormWindow
{
public:
    FormWindow() = default;
    virtual ~FormWindow() = default;
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    HWND handle() const { return hwnd_; }
    int dpi() const { return dpi_; }

    // The outer size in device pixels.
    int Width() const;
    int Height() const;

    COLORREF Color() const { return color_; }
    void setColor(COLORREF color);

    // The window's caption. While it is empty, the platform's window text is
    // the application's title, so the task bar keeps naming the program.
    const std::wstring &Caption() const { return caption_; }
    void setCaption(const std::wstring &caption);
    static void setApplicationTitle(const std::wstring &title);

    // Drops the frame, the title bar and its buttons: a plain popup window.
    void setBorderless();
    // Places the window by its outer rectangle in screen coordinates.
    void setOuterBounds(const RECT &bounds);
    // With the pointer hidden, it cannot be seen over the window's own
    // surface and its drawn elements; child windows keep their own pointer.
    void setPointerHidden(bool hidden);

    // Shows the window for the first time, centred on the screen, with the
    // keyboard focus on the first control in tab order.
    void showCentred(int showCommand);
    void close();

    // Routes the dialog keys of a message taken from the queue; true if done.
    bool isDialogMessage(MSG &message);

    DrawnLayer &drawn() { return drawn_; }
    void addTimer(EnableTimer &timer);

    // A left double-click on the window's own surface, off every drawn element.
    std::function<void()> OnDblClick;

protected:
    // Creates the (hidden) native window with the layout's caption and icon,
    // on the primary screen, and learns its DPI.
    void createWindow(const layout::Form &form);
    // Called when the window has moved to a monitor of another DPI.
    virtual void rescale(int fromDpi, int toDpi) = 0;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static FormWindow *of(HWND hwnd);
    // One handler per message, called through the <windowsx.h> crackers.
    static BOOL OnEraseBkgnd(HWND hwnd, HDC dc);
    static void OnPaint(HWND hwnd);
    static void OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys);
    static void OnRButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys);
    static void OnMButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys);
    static BOOL OnSetCursor(HWND hwnd, HWND under, UINT hitTest, UINT mouseMessage);
    static void OnCommand(HWND hwnd, int id, HWND control, UINT code);
    static void OnTimer(HWND hwnd, UINT id);
    static UINT OnGetDlgCode(HWND hwnd, LPMSG message);
    static void OnActivate(HWND hwnd, UINT state, HWND other, BOOL minimized);
    static void OnDestroy(HWND hwnd);
    static void OnWindowPosChanged(HWND hwnd, const LPWINDOWPOS position);

    void mouseDown(MouseButton button, bool doubleClick, UINT keys, POINT at);
    void dpiChanged(int newDpi, const RECT &suggested);
    void applyIcon();

    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    layout::Form design_{};
    COLORREF color_ = 0;
    std::wstring caption_;
    bool pointerHidden_ = false;
    HWND savedFocus_ = nullptr;  // the child that had the focus when the window was deactivated
    // The bounds play mode holds against a window manager that answers a
    // frame change with the old size; how often they were asked for again.
    std::optional<RECT> heldBounds_;
    int reasserted_ = 0;
    DrawnLayer drawn_;
    std::vector<EnableTimer *> timers_;
    HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
};
