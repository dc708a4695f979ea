// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include "dpi.h"
#include "hitcycle.h"
#include "layout.h"
#include "placement.h"

TfrmMain *frmMain = nullptr;

namespace {
constexpr COLORREF kPlayfieldColor = RGB(0, 0, 0);
constexpr int kExitHintBottomGap = 10;
// Button ids, clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstButtonId = 100;

int msecsSinceMidnight()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((now.wHour * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds;
}
}  // namespace

TfrmMain::TfrmMain()
{
    createWindow(layout::frmMain);
    const int dpi = this->dpi();

    // In the layout's creation order: later drawn elements lie on top.
    TPaper.configure(layout::TPaper, dpi);
    drawn().add(TPaper);
    lblGuide.configure(layout::lblGuide, dpi);
    drawn().add(lblGuide);
    lblExit.configure(layout::lblExit, dpi);
    drawn().add(lblExit);
    Panel1.create(handle(), layout::Panel1, dpi);
    Label1.configure(layout::Label1, dpi);
    Panel1.drawn().add(Label1);
    Label2.configure(layout::Label2, dpi);
    Panel1.drawn().add(Label2);
    Label3.configure(layout::Label3, dpi);
    Panel1.drawn().add(Label3);
    // Tab follows the order of creation, which follows main.ui's tab order.
    static_assert(layout::btnStart.tabIndex < layout::btnExit.tabIndex);
    btnStart.create(Panel1.handle(), layout::btnStart, dpi, kFirstButtonId + layout::btnStart.tabIndex);
    btnExit.create(Panel1.handle(), layout::btnExit, dpi, kFirstButtonId + layout::btnExit.tabIndex);
    MemoGuidance.create(handle(), layout::MemoGuidance, dpi);
    addTimer(Timer1);
    Timer1.setInterval(rules::kHitPause);

    TPaper.OnMouseDown = [this](MouseButton button, UINT keys, int x, int y) {
        TPaperMouseDown(&TPaper, button, keys, x, y);
    };
    Timer1.OnTimer = [this] { Timer1Timer(&Timer1); };
    btnStart.OnClick = [this] { btnStartClick(&btnStart); };
    btnExit.OnClick = [this] { btnExitClick(&btnExit); };
    OnDblClick = [this] { FormDblClick(this); };

    FormCreate(this);
}

void TfrmMain::rescale(int fromDpi, int toDpi)
{
    TPaper.rescale(fromDpi, toDpi);
    lblGuide.rescale(fromDpi, toDpi);
    lblExit.rescale(fromDpi, toDpi);
    Panel1.rescale(fromDpi, toDpi);
    Label1.rescale(fromDpi, toDpi);
    Label2.rescale(fromDpi, toDpi);
    Label3.rescale(fromDpi, toDpi);
    btnStart.rescale(fromDpi, toDpi);
    btnExit.rescale(fromDpi, toDpi);
    MemoGuidance.rescale(fromDpi, toDpi);
}

void TfrmMain::FormCreate(void *)
{
    Timer1.setEnabled(false);
}

void PlaceTarget()
{
    TfrmMain *f = frmMain;
    const auto [x, y] = rules::placeTarget(msecsSinceMidnight(), {f->Width(), f->Height()},
                                           {f->TPaper.Width(), f->TPaper.Height()});
    f->TPaper.move(x, y);
    f->lblGuide.move(x, y + f->TPaper.Height());
    f->lblGuide.setCaption(L"Click Me!");
    f->lblGuide.setVisible(true);
}

void TfrmMain::TPaperMouseDown(void *, MouseButton, UINT, int, int)
{
    MessageBeep(MB_OK);
    lblGuide.setCaption(L"Hit!");
    Timer1.setEnabled(true);
}

void TfrmMain::Timer1Timer(void *)
{
    PlaceTarget();
    Timer1.setEnabled(false);
}

void TfrmMain::btnStartClick(void *)
{
    Panel1.setVisible(false);
    setColor(kPlayfieldColor);
    setCaption(L"");
    setBorderless();
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    setOuterBounds(screen);
    setPointerHidden(true);
    MemoGuidance.setVisible(false);
    lblExit.move(Width() - lblExit.Width(), Height() - lblExit.Height() - scaled(kExitHintBottomGap, dpi()));
    lblExit.setVisible(true);
    PlaceTarget();
}

void TfrmMain::FormDblClick(void *)
{
    Panel1.setVisible(true);
}

void TfrmMain::btnExitClick(void *)
{
    close();
}
