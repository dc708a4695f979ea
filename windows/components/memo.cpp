// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

#include <windowsx.h>
#include <uxtheme.h>

#include <algorithm>
#include <string_view>

#include "designfonts.h"
#include "dpi.h"
#include "windowclass.h"

namespace {
const wchar_t kMemoClass[] = L"TMemo";
// From the outer edge to the text, edge included, at 96 dpi: where the
// other build's memo puts its text.
constexpr int kTextInset = 5;

Memo *memoOf(HWND hwnd)
{
    return reinterpret_cast<Memo *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Ideographs, kana and full-width forms: Japanese text may break before or
// after any of them, as it has no spaces between words.
bool isWide(wchar_t c)
{
    return (c >= 0x2E80 && c < 0xD800) || (c >= 0xF900 && c < 0xFFF0);
}

bool mayBreakBefore(std::wstring_view text, size_t at)
{
    const wchar_t before = text[at - 1], here = text[at];
    return before == L' ' || (here != L' ' && (isWide(before) || isWide(here)));
}

// Calls each(paragraph) for the text's paragraphs, until it returns false.
template <typename Each>
void forEachParagraph(std::wstring_view text, Each each)
{
    for (;;) {
        const size_t end = text.find(L'\n');
        std::wstring_view paragraph = text.substr(0, end);
        if (!paragraph.empty() && paragraph.back() == L'\r')
            paragraph.remove_suffix(1);
        if (!each(paragraph) || end == std::wstring_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

// Calls draw(line) for each line of one paragraph wrapped at `width`: the
// longest part that fits, cut at the last place where a line may break (or
// anywhere if there is none); spaces at a break are dropped.
template <typename Draw>
void wrap(HDC dc, std::wstring_view paragraph, int width, Draw draw)
{
    for (;;) {
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, paragraph.data(), int(paragraph.size()), width, &fit, nullptr, &size);
        if (size_t(fit) >= paragraph.size()) {
            draw(paragraph);
            return;
        }
        size_t cut = size_t(fit);
        while (cut > 0 && !mayBreakBefore(paragraph, cut))
            --cut;
        if (cut == 0)
            cut = fit > 0 ? size_t(fit) : 1;
        std::wstring_view line = paragraph.substr(0, cut);
        while (!line.empty() && line.back() == L' ')
            line.remove_suffix(1);
        draw(line);
        paragraph.remove_prefix(cut);
        while (!paragraph.empty() && paragraph.front() == L' ')
            paragraph.remove_prefix(1);
    }
}

BOOL OnEraseBkgnd(HWND, HDC)
{
    return TRUE;  // the painting fills the whole box
}
}  // namespace

void Memo::OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (const Memo *memo = memoOf(hwnd))
        memo->paint(dc);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK Memo::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Memo::create(Container &parent, const char *, const layout::Memo &memo)
{
    static const ATOM registered = registerWindowClass(kMemoClass, &Memo::procedure);
    (void)registered;
    design_ = memo;
    parent.scaling().join(*this);
    const int dpi = dpi_ = parent.scaling().dpi();
    // The window text is the memo's text, as an edit box's is: where screen
    // readers and other accessibility tools read it.
    hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, kMemoClass, memo.text, WS_CHILD | WS_VISIBLE | WS_DISABLED,
                            0, 0, 0, 0, parent.handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    placeScaled(hwnd_, memo.bounds, dpi);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The classic sunken edge, not the visual style's flat line.
    SetWindowTheme(hwnd_, L"", L"");
    fitFont();
}

void Memo::rescale(int, int toDpi)
{
    dpi_ = toDpi;
    placeScaled(hwnd_, design_.bounds, toDpi);
    fitFont();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

RECT Memo::textArea() const
{
    RECT client;
    GetClientRect(hwnd_, &client);
    // The edge's width, from the outer rectangle to the client area.
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    POINT corner{outer.left, outer.top};
    ScreenToClient(hwnd_, &corner);
    const int inset = scaled(kTextInset, dpi_);
    return {inset + corner.x, inset + corner.y, client.right - inset - corner.x, client.bottom};
}

void Memo::fitFont()
{
    // Each line of the layout fits the box in the designed face. A face found
    // in its place that is wider would wrap lines and push the last ones out
    // of the box: measured, it is drawn narrower until every line fits again.
    const int width = textArea().right - textArea().left;
    int average = 0;
    for (;;) {
        font_ = createDesignFont(design_.font, dpi_, average);
        ScreenDc screen;
        Selection font(screen, font_.get());
        int widest = 0;
        forEachParagraph(design_.text, [&](std::wstring_view paragraph) {
            SIZE size{};
            GetTextExtentPoint32W(screen, paragraph.data(), int(paragraph.size()), &size);
            widest = std::max<int>(widest, size.cx);
            return true;
        });
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        if (widest <= width || metrics.tmAveCharWidth <= 1)
            return;
        average = std::min<int>(metrics.tmAveCharWidth - 1, MulDiv(metrics.tmAveCharWidth, width, widest));
    }
}

void Memo::paint(HDC dc) const
{
    RECT client;
    GetClientRect(hwnd_, &client);
    const OwnedBrush base(
        CreateSolidBrush(design_.disabledBase.set ? design_.disabledBase.rgb : GetSysColor(COLOR_BTNFACE)));
    FillRect(dc, &client, base.get());
    const RECT area = textArea();

    Selection font(dc, font_.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int pitch = design_.lineHeight > 0 ? scaled(design_.lineHeight, dpi_)
                                             : metrics.tmHeight + metrics.tmExternalLeading;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(dc, design_.disabledText.set ? design_.disabledText.rgb : GetSysColor(COLOR_GRAYTEXT));
    int top = area.top;
    auto draw = [&](std::wstring_view line) {
        ExtTextOutW(dc, area.left, top, ETO_CLIPPED, &client, line.data(), UINT(line.size()), nullptr);
        top += pitch;
    };
    forEachParagraph(design_.text, [&](std::wstring_view paragraph) {
        wrap(dc, paragraph, area.right - area.left, draw);
        return top < area.bottom;
    });
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}
