// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "formwindow.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "dpi.h"
#include "gdi.h"
#include "widetext.h"
#include "windowclass.h"

namespace {
const wchar_t kFormClass[] = L"TfrmMain";
constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kBorderlessStyle = WS_POPUP | WS_CLIPCHILDREN;

std::wstring &applicationTitle()
{
    static std::wstring title;
    return title;
}

RECT primaryScreen()
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcMonitor;
}
}  // namespace

void FormWindow::setApplicationTitle(const std::wstring &title)
{
    applicationTitle() = title;
}

FormWindow *FormWindow::of(HWND hwnd)
{
    return reinterpret_cast<FormWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void FormWindow::createWindow(const char *, const layout::Form &form)
{
    static const ATOM registered = registerWindowClass(kFormClass, &FormWindow::procedure, CS_DBLCLKS);
    (void)registered;
    design_ = form;
    color_ = GetSysColor(COLOR_BTNFACE);
    caption_ = form.caption;
    const RECT screen = primaryScreen();
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, form.caption, kFramedStyle, screen.left, screen.top,
                            form.bounds.width, form.bounds.height, nullptr, nullptr, GetModuleHandleW(nullptr),
                            this);
    scaling_.start(dpiOfWindow(hwnd_));
    router_.start(hwnd_);
    drawn_.setHost(hwnd_);
    applyIcon();
    announcer_.create(hwnd_);
}

void FormWindow::applyIcon()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    auto set = [&](WPARAM which, int metric) {
        const int side = systemMetricForDpi(metric, dpi());
        const HANDLE icon = LoadImageW(instance, design_.icon, IMAGE_ICON, side, side, LR_SHARED);
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    };
    set(ICON_BIG, SM_CXICON);
    set(ICON_SMALL, SM_CXSMICON);
}

int FormWindow::outerWidth() const
{
    RECT r;
    GetWindowRect(hwnd_, &r);
    return r.right - r.left;
}

int FormWindow::outerHeight() const
{
    RECT r;
    GetWindowRect(hwnd_, &r);
    return r.bottom - r.top;
}

void FormWindow::setColor(COLORREF color)
{
    color_ = color;
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void FormWindow::setCaption(const std::wstring &caption)
{
    caption_ = caption;
    SetWindowTextW(hwnd_, caption.empty() ? applicationTitle().c_str() : caption.c_str());
}

void FormWindow::setCaption(const char *utf8)
{
    setCaption(fromUtf8(utf8));
}

int FormWindow::scaled(int designPixels) const
{
    return ::scaled(designPixels, dpi());
}

void FormWindow::setBorderless()
{
    SetWindowLongPtrW(hwnd_, GWL_STYLE, LONG_PTR(kBorderlessStyle | (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

bool FormWindow::borderless() const
{
    return !(GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CAPTION);
}

void FormWindow::setOuterBounds(const RECT &bounds)
{
    held_.hold(hwnd_, bounds);
    // Where the old frame was is client area now: paint all of it anew.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

RECT FormWindow::screenBounds() const
{
    return primaryScreen();
}

void FormWindow::setPointerHidden(bool hidden)
{
    pointerHidden_ = hidden;
    // Takes effect at once, not only when the pointer next moves.
    POINT at;
    GetCursorPos(&at);
    if (WindowFromPoint(at) == hwnd_)
        SetCursor(hidden ? nullptr : LoadCursorW(nullptr, IDC_ARROW));
}

void FormWindow::showCentred(int showCommand)
{
    // On the screen, not its work area: a task bar does not move the window,
    // as it does not on the design's platform.
    const RECT screen = primaryScreen();
    const int width = scaled(design_.bounds.width);
    const int height = scaled(design_.bounds.height);
    // Where the window is larger than the screen, its top-left corner stays on it.
    const int left = std::max<int>(screen.left, screen.left + (screen.right - screen.left - width) / 2);
    const int top = std::max<int>(screen.top, screen.top + (screen.bottom - screen.top - height) / 2);
    SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd_, showCommand);
    keys_.focusFirst(hwnd_);
    UpdateWindow(hwnd_);
}

void FormWindow::close()
{
    SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

bool FormWindow::isDialogMessage(MSG &message)
{
    return keys_.isDialogMessage(hwnd_, message);
}

LRESULT CALLBACK FormWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    FormWindow *self = of(hwnd);
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_RBUTTONDOWN, OnRButtonDown);
        HANDLE_MSG(hwnd, WM_RBUTTONDBLCLK, OnRButtonDown);
        HANDLE_MSG(hwnd, WM_MBUTTONDOWN, OnMButtonDown);
        HANDLE_MSG(hwnd, WM_MBUTTONDBLCLK, OnMButtonDown);
        HANDLE_MSG(hwnd, WM_SETCURSOR, OnSetCursor);
        HANDLE_MSG(hwnd, WM_DISPLAYCHANGE, OnDisplayChange);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    case WM_DPICHANGED:
        self->dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    }
    // The concerns that live in units of their own.
    if (const auto done = self->router_.route(message, wParam, lParam))
        return *done;
    if (const auto done = self->keys_.handle(hwnd, message, wParam, lParam))
        return *done;
    if (const auto done = self->held_.handle(hwnd, message, wParam, lParam))
        return *done;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

BOOL FormWindow::OnEraseBkgnd(HWND, HDC)
{
    return TRUE;  // painted with everything else, without flicker
}

void FormWindow::OnPaint(HWND hwnd)
{
    FormWindow *self = of(hwnd);
    // Read before BeginPaint validates it: the old and the new place of a
    // target that jumped are two small rectangles, not the box around both.
    const std::vector<RECT> parts = updateRectangles(hwnd);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    for (const RECT &part : parts)
        self->paintPart(dc, part);
    EndPaint(hwnd, &ps);
}

std::vector<RECT> FormWindow::updateRectangles(HWND hwnd)
{
    std::vector<RECT> parts;
    const OwnedRegion update(CreateRectRgn(0, 0, 0, 0));
    if (GetUpdateRgn(hwnd, update.get(), FALSE) <= NULLREGION)
        return parts;
    std::vector<char> data(GetRegionData(update.get(), 0, nullptr));
    auto *region = reinterpret_cast<RGNDATA *>(data.data());
    if (data.size() < sizeof(RGNDATAHEADER) || !GetRegionData(update.get(), DWORD(data.size()), region))
        return parts;
    const auto *rectangles = reinterpret_cast<const RECT *>(region->Buffer);
    parts.assign(rectangles, rectangles + region->rdh.nCount);
    return parts;
}

void FormWindow::paintPart(HDC dc, const RECT &part) const
{
    // Drawn off screen and copied at once, so a moving target never flickers;
    // a large part goes in bands, so that what a paint costs, time and
    // memory, grows with what changed, never with the size of the screen.
    constexpr LONG kBandPixels = 1 << 20;
    const LONG width = part.right - part.left;
    if (width <= 0)
        return;
    const LONG bandHeight = std::max<LONG>(1, kBandPixels / width);
    MemoryDc buffer(dc);
    const OwnedBitmap canvas(
        CreateCompatibleBitmap(dc, width, std::min<LONG>(bandHeight, part.bottom - part.top)));
    const OwnedBrush background(CreateSolidBrush(color_));
    Selection selected(buffer, canvas.get());
    for (LONG top = part.top; top < part.bottom; top += bandHeight) {
        const RECT band{part.left, top, part.right, std::min<LONG>(top + bandHeight, part.bottom)};
        // The buffer's pixel 0,0 is the band's corner; everything draws in
        // the window's own coordinates, clipped to the band.
        SetViewportOrgEx(buffer, -band.left, -band.top, nullptr);
        FillRect(buffer, &band, background.get());
        drawn_.paint(buffer);
        BitBlt(dc, band.left, band.top, band.right - band.left, band.bottom - band.top, buffer, band.left,
               band.top, SRCCOPY);
    }
}

void FormWindow::OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys)
{
    of(hwnd)->mouseDown(MouseButton::Left, doubleClick, keys, {x, y});
}

void FormWindow::OnRButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys)
{
    of(hwnd)->mouseDown(MouseButton::Right, doubleClick, keys, {x, y});
}

void FormWindow::OnMButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keys)
{
    of(hwnd)->mouseDown(MouseButton::Middle, doubleClick, keys, {x, y});
}

void FormWindow::mouseDown(MouseButton button, bool doubleClick, UINT keys, POINT at)
{
    // A disabled child window (the memo) hands its presses to this window,
    // but it still lies above every drawn element: they are not the window's
    // drawn elements' to take.
    const HWND child = ChildWindowFromPointEx(hwnd_, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    const bool overChild = child && child != hwnd_;
    // The second press of a double-click arrives as a double-click message:
    // on an element it is a press like the first.
    if (DrawnElement *element = overChild ? nullptr : drawn_.elementAt(at)) {
        if (element->OnMouseDown)
            element->OnMouseDown(button, keys, at.x - element->left(), at.y - element->top());
        return;
    }
    if (doubleClick && button == MouseButton::Left && OnDblClick)
        OnDblClick();
}

BOOL FormWindow::OnSetCursor(HWND hwnd, HWND under, UINT hitTest, UINT mouseMessage)
{
    // Asked for a child too (the panel, its buttons): they keep their arrow.
    if (of(hwnd)->pointerHidden_ && under == hwnd && hitTest == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
    }
    return BOOL(FORWARD_WM_SETCURSOR(hwnd, under, hitTest, mouseMessage, DefWindowProcW));
}

void FormWindow::OnDisplayChange(HWND hwnd, UINT, UINT, UINT)
{
    if (FormWindow *self = of(hwnd); self->OnScreenChange)
        self->OnScreenChange();
}

void FormWindow::OnDestroy(HWND)
{
    PostQuitMessage(0);
}

void FormWindow::dpiChanged(int newDpi, const RECT &suggested)
{
    scaling_.change(newDpi);
    applyIcon();
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, FALSE);
}
