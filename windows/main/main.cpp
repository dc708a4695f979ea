// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include "dpi.h"
#include "hitcycle.h"
#include "layout.h"
#include "placement.h"
#include "spoken.h"

TfrmMain *frmMain = nullptr;

namespace {
constexpr COLORREF kPlayfieldColor = RGB(0, 0, 0);

int msecsSinceMidnight()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((now.wHour * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds;
}

// What the placement rule works with, read from the window at the moment of use.
rules::Extent outerExtent(const TfrmMain *f)
{
    return {f->outerWidth(), f->outerHeight()};
}

rules::Extent targetExtent(const TfrmMain *f)
{
    return {f->TPaper.width(), f->TPaper.height()};
}

rules::Position targetPlace(const TfrmMain *f)
{
    return {f->TPaper.left(), f->TPaper.top()};
}

// Whether the target still lies where PlaceTarget could have put it.
bool targetWithinRanges()
{
    const TfrmMain *f = frmMain;
    return rules::withinPlacementRange({f->TPaper.left(), f->TPaper.top()}, outerExtent(f), targetExtent(f));
}
}  // namespace

TfrmMain::TfrmMain()
{
    createWindow(layout::frmMain);
    // In the layout's creation order: later drawn elements lie on top, and
    // the buttons' tab order is the order they are created in.
    static_assert(layout::btnStart.tabIndex < layout::btnExit.tabIndex);
    TPaper.create(*this, layout::TPaper);
    lblGuide.create(*this, layout::lblGuide);
    lblExit.create(*this, layout::lblExit);
    Panel1.create(*this, layout::Panel1);
    Label1.create(Panel1, layout::Label1);
    Label2.create(Panel1, layout::Label2);
    Label3.create(Panel1, layout::Label3);
    btnStart.create(Panel1, layout::btnStart);
    btnExit.create(Panel1, layout::btnExit);
    MemoGuidance.create(*this, layout::MemoGuidance);
    Timer1.create(*this);
    Timer1.setInterval(rules::kHitPause);

    TPaper.OnMouseDown = [this](MouseButton button, UINT keys, int x, int y) {
        TPaperMouseDown(&TPaper, button, keys, x, y);
    };
    Timer1.OnTimer = [this] { Timer1Timer(&Timer1); };
    btnStart.OnClick = [this] { btnStartClick(&btnStart); };
    btnExit.OnClick = [this] { btnExitClick(&btnExit); };
    OnDblClick = [this] { FormDblClick(this); };
    OnScreenChange = [this] { followScreen(); };

    FormCreate(this);
}

void TfrmMain::FormCreate(void *)
{
    Timer1.setEnabled(false);
}

void TfrmMain::TPaperMouseDown(void *, MouseButton, UINT, int, int)
{
    MessageBeep(MB_OK);
    lblGuide.setCaption(rules::kHitCaption);
    announce(rules::kHitSaid);
    Timer1.setEnabled(true);
}

void TfrmMain::Timer1Timer(void *)
{
    PlaceTarget();
    announce(rules::kMoveSaid, targetPlace(this), outerExtent(this), targetExtent(this));
    Timer1.setEnabled(false);
}

void TfrmMain::btnStartClick(void *)
{
    Panel1.setVisible(false);
    setColor(kPlayfieldColor);
    setCaption(L"");
    setBorderless();
    coverScreen();
    setPointerHidden(true);
    MemoGuidance.setVisible(false);
    putExitHintBottomRight();
    lblExit.setVisible(true);
    PlaceTarget();
    announce(rules::kPlaySaid, targetPlace(this), outerExtent(this), targetExtent(this));
}

void TfrmMain::FormDblClick(void *)
{
    Panel1.setVisible(true);
    announce(rules::kPanelSaid);
}

void TfrmMain::btnExitClick(void *)
{
    close();
}

void PlaceTarget()
{
    TfrmMain *f = frmMain;
    const auto [x, y] = rules::placeTarget(msecsSinceMidnight(), outerExtent(f), targetExtent(f));
    f->TPaper.move(x, y);
    f->lblGuide.move(x, y + f->TPaper.height());
    f->lblGuide.setCaption(rules::kWaitingCaption);
    f->lblGuide.setVisible(true);
}

void TfrmMain::coverScreen()
{
    setOuterBounds(screenBounds());
}

void TfrmMain::putExitHintBottomRight()
{
    lblExit.move(outerWidth() - lblExit.width(),
                 outerHeight() - lblExit.height() - scaled(rules::kExitHintGap, dpi()));
}

void TfrmMain::followScreen()
{
    // The setup window stays where it is; play mode is the borderless window.
    if (!borderless())
        return;
    coverScreen();
    putExitHintBottomRight();
    // A target the new size cut off is placed anew; the timer goes on as it was.
    if (!targetWithinRanges())
        PlaceTarget();
}
