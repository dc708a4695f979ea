// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "formwindow.h"

#include <windowsx.h>

#include <algorithm>

#include "dpi.h"
#include "gdi.h"
#include "glyphbutton.h"
#include "windowclass.h"

namespace {
const wchar_t kFormClass[] = L"TfrmMain";
constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kBorderlessStyle = WS_POPUP | WS_CLIPCHILDREN;
// Posted to itself to ask for the held bounds again, outside the window
// manager's own move.
constexpr UINT kHoldBounds = WM_APP + 1;
// Enough for a window manager that is still busy with the old frame; not a
// fight with one that will not let the window have the screen.
constexpr int kMostReasserts = 3;

std::wstring &applicationTitle()
{
    static std::wstring title;
    return title;
}

RECT primaryMonitor(bool workArea)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return workArea ? info.rcWork : info.rcMonitor;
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

void FormWindow::createWindow(const layout::Form &form)
{
    static const ATOM registered = registerWindowClass(kFormClass, &FormWindow::procedure, CS_DBLCLKS);
    (void)registered;
    design_ = form;
    color_ = GetSysColor(COLOR_BTNFACE);
    caption_ = form.caption;
    const RECT work = primaryMonitor(true);
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, form.caption, kFramedStyle, work.left, work.top,
                            form.bounds.width, form.bounds.height, nullptr, nullptr, GetModuleHandleW(nullptr),
                            this);
    dpi_ = dpiOfWindow(hwnd_);
    drawn_.setHost(hwnd_);
    applyIcon();
}

void FormWindow::applyIcon()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    auto load = [&](int metric) {
        const int side = systemMetricForDpi(metric, dpi_);
        return static_cast<HICON>(LoadImageW(instance, design_.icon, IMAGE_ICON, side, side, LR_SHARED));
    };
    bigIcon_ = load(SM_CXICON);
    smallIcon_ = load(SM_CXSMICON);
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

int FormWindow::Width() const
{
    RECT r;
    GetWindowRect(hwnd_, &r);
    return r.right - r.left;
}

int FormWindow::Height() const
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

void FormWindow::setBorderless()
{
    SetWindowLongPtrW(hwnd_, GWL_STYLE, LONG_PTR(kBorderlessStyle | (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void FormWindow::setOuterBounds(const RECT &bounds)
{
    heldBounds_ = bounds;
    reasserted_ = 0;
    SetWindowPos(hwnd_, HWND_TOP, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_FRAMECHANGED);
    // Where the old frame was is client area now: paint all of it anew.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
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
    const RECT work = primaryMonitor(true);
    const int width = scaled(design_.bounds.width, dpi_);
    const int height = scaled(design_.bounds.height, dpi_);
    // Where the window is larger than the screen, its top-left corner stays on it.
    const int left = std::max<int>(work.left, work.left + (work.right - work.left - width) / 2);
    const int top = std::max<int>(work.top, work.top + (work.bottom - work.top - height) / 2);
    SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd_, showCommand);
    if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) {
        savedFocus_ = first;
        SetFocus(first);
    }
    UpdateWindow(hwnd_);
}

void FormWindow::close()
{
    SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

bool FormWindow::isDialogMessage(MSG &message)
{
    return IsDialogMessageW(hwnd_, &message) != FALSE;
}

void FormWindow::addTimer(EnableTimer &timer)
{
    timer.attach(hwnd_, timers_.size() + 1);
    timers_.push_back(&timer);
}

LRESULT CALLBACK FormWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (!of(hwnd))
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
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_GETDLGCODE, OnGetDlgCode);
        HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
        HANDLE_MSG(hwnd, WM_WINDOWPOSCHANGED, OnWindowPosChanged);
    case kHoldBounds:
        if (const auto &held = of(hwnd)->heldBounds_)
            SetWindowPos(hwnd, HWND_TOP, held->left, held->top, held->right - held->left,
                         held->bottom - held->top, 0);
        return 0;
    case DM_GETDEFID: {
        // The focused push button is the default one: Enter presses it.
        HWND focus = GetFocus();
        if (GlyphButton::fromHandle(focus))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_DPICHANGED:
        of(hwnd)->dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

BOOL FormWindow::OnEraseBkgnd(HWND, HDC)
{
    return TRUE;  // painted with everything else, without flicker
}

void FormWindow::OnPaint(HWND hwnd)
{
    FormWindow *self = of(hwnd);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    // Drawn off screen and copied at once, so a moving target never flickers.
    MemoryDc buffer(dc);
    const OwnedBitmap canvas(CreateCompatibleBitmap(dc, client.right, client.bottom));
    {
        Selection selected(buffer, canvas.get());
        const OwnedBrush background(CreateSolidBrush(self->color_));
        FillRect(buffer, &ps.rcPaint, background.get());
        self->drawn_.paint(buffer);
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, buffer, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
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
    const HWND child = ChildWindowFromPointEx(handle(), at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    const bool overChild = child && child != handle();
    // The second press of a double-click arrives as a double-click message:
    // on an element it is a press like the first.
    if (DrawnElement *element = overChild ? nullptr : drawn_.elementAt(at)) {
        if (element->OnMouseDown)
            element->OnMouseDown(button, keys, at.x - element->Left(), at.y - element->Top());
        return;
    }
    if (doubleClick && button == MouseButton::Left && OnDblClick)
        OnDblClick();
}

BOOL FormWindow::OnSetCursor(HWND hwnd, HWND under, UINT hitTest, UINT mouseMessage)
{
    FormWindow *self = of(hwnd);
    // Asked for a child too (the panel, its buttons): they keep their arrow.
    if (self->pointerHidden_ && under == hwnd && hitTest == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
    }
    return BOOL(FORWARD_WM_SETCURSOR(hwnd, under, hitTest, mouseMessage, DefWindowProcW));
}

void FormWindow::OnCommand(HWND, int, HWND control, UINT code)
{
    if (GlyphButton *button = GlyphButton::fromHandle(control))
        button->notify(code);
}

void FormWindow::OnTimer(HWND hwnd, UINT id)
{
    for (EnableTimer *timer : of(hwnd)->timers_)
        if (timer->id() == id)
            timer->tick();
}

UINT FormWindow::OnGetDlgCode(HWND, LPMSG)
{
    return DLGC_WANTCHARS;  // keys on the bare window are its own: no mnemonics
}

void FormWindow::OnActivate(HWND hwnd, UINT state, HWND, BOOL minimized)
{
    // As a dialog box does: the focused control gets the focus back when the
    // window is activated again, instead of the window itself.
    FormWindow *self = of(hwnd);
    if (state == WA_INACTIVE) {
        // No focus at all means it has already gone with the activation (Wine
        // drops it first): keep the control that had it before.
        if (HWND focus = GetFocus())
            self->savedFocus_ = IsChild(hwnd, focus) ? focus : nullptr;
    } else if (!minimized && self->savedFocus_ && IsWindowVisible(self->savedFocus_)) {
        SetFocus(self->savedFocus_);
    } else {
        FORWARD_WM_ACTIVATE(hwnd, state, nullptr, minimized, DefWindowProcW);
    }
}

void FormWindow::OnWindowPosChanged(HWND hwnd, const LPWINDOWPOS position)
{
    // Under Wine, a window manager still taking the old frame off can answer
    // with the old size after the playing field asked for the whole screen;
    // ask again, a few times at most.
    FormWindow *self = of(hwnd);
    if (self->heldBounds_ && !(position->flags & SWP_NOSIZE && position->flags & SWP_NOMOVE)) {
        const RECT &held = *self->heldBounds_;
        RECT now;
        GetWindowRect(hwnd, &now);
        if (!EqualRect(&now, &held) && self->reasserted_ < kMostReasserts) {
            ++self->reasserted_;
            PostMessageW(hwnd, kHoldBounds, 0, 0);
        }
    }
    FORWARD_WM_WINDOWPOSCHANGED(hwnd, position, DefWindowProcW);
}

void FormWindow::OnDestroy(HWND)
{
    PostQuitMessage(0);
}

void FormWindow::dpiChanged(int newDpi, const RECT &suggested)
{
    const int old = dpi_;
    dpi_ = newDpi;
    rescale(old, newDpi);
    applyIcon();
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, FALSE);
}
