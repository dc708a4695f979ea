// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowedpanel.h"

#include <windowsx.h>

#include "dpi.h"
#include "gdi.h"
#include "windowclass.h"

namespace {
const wchar_t kPanelClass[] = L"TPanel";

WindowedPanel *panelOf(HWND hwnd)
{
    return reinterpret_cast<WindowedPanel *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (WindowedPanel *panel = panelOf(hwnd))
        panel->drawn().paint(dc);
    EndPaint(hwnd, &ps);
}

void OnCommand(HWND hwnd, int id, HWND control, UINT code)
{
    // The buttons belong to the panel as windows, to the main window as events.
    FORWARD_WM_COMMAND(GetParent(hwnd), id, control, code, SendMessageW);
}

}  // namespace

LRESULT CALLBACK WindowedPanel::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void WindowedPanel::create(Container &parent, const char *, const layout::Panel &panel)
{
    static const ATOM registered = registerWindowClass(kPanelClass, &WindowedPanel::procedure, 0,
                                                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    (void)registered;
    design_ = panel;
    scaling_ = &parent.scaling();
    router_ = &parent.router();
    scaling_->join(*this);
    // WS_EX_CONTROLPARENT: the parent's dialog keys (Tab, Enter) reach into it.
    // Without a caption to draw, the window text only names the panel for accessibility tools.
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, panel.accessible.name,
                            WS_CHILD | WS_CLIPSIBLINGS | (panel.visible ? WS_VISIBLE : 0),
                            0, 0, 0, 0, parent.handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    placeScaled(hwnd_, panel.bounds, scaling_->dpi());
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    drawn_.setHost(hwnd_);
}

void WindowedPanel::rescale(int, int toDpi)
{
    placeScaled(hwnd_, design_.bounds, toDpi);
}

void WindowedPanel::setVisible(bool visible)
{
    if (!visible && IsChild(hwnd_, GetFocus()))
        SetFocus(GetParent(hwnd_));
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}
