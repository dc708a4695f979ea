// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include <emscripten/html5.h>

#include <cstdint>
#include <ctime>

#include "beep.h"
#include "hitcycle.h"
#include "layout.h"
#include "placement.h"
#include "spoken.h"

TfrmMain *frmMain = nullptr;

namespace {
constexpr unsigned kPlayfieldColor = 0x000000;

// Milliseconds since midnight, local time, from the page's clock.
int msecsSinceMidnight()
{
    const double now = emscripten_date_now();
    const std::time_t seconds = std::time_t(now / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + int(std::int64_t(now) % 1000);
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
}  // namespace

TfrmMain::TfrmMain()
{
    createWindow("frmMain", layout::frmMain);

    // In the layout's creation order: a later element lies on top.
    TPaper.create(client(), "TPaper", layout::TPaper);
    lblGuide.create(client(), "lblGuide", layout::lblGuide);
    lblExit.create(client(), "lblExit", layout::lblExit);
    Panel1.create(client(), "Panel1", layout::Panel1);
    Label1.create(Panel1.element(), "Label1", layout::Label1);
    Label2.create(Panel1.element(), "Label2", layout::Label2);
    Label3.create(Panel1.element(), "Label3", layout::Label3);
    // Tab follows the page's order, which follows main.ui's tab order.
    static_assert(layout::btnStart.tabIndex < layout::btnExit.tabIndex);
    btnStart.create(Panel1.element(), "btnStart", layout::btnStart);
    btnExit.create(Panel1.element(), "btnExit", layout::btnExit);
    MemoGuidance.create(client(), "MemoGuidance", layout::MemoGuidance);
    addTimer(Timer1);
    Timer1.setInterval(rules::kHitPause);

    TPaper.OnMouseDown = [this](MouseButton button, unsigned keys, int x, int y) {
        TPaperMouseDown(&TPaper, button, keys, x, y);
    };
    Timer1.OnTimer = [this] { Timer1Timer(&Timer1); };
    btnStart.OnClick = [this] { btnStartClick(&btnStart); };
    OnDblClick = [this] { FormDblClick(this); };
    btnExit.OnClick = [this] { btnExitClick(&btnExit); };
    OnScreenChange = [this] { followScreen(); };

    FormCreate(this);
}

void TfrmMain::FormCreate(void *)
{
    Timer1.setEnabled(false);
}

void TfrmMain::TPaperMouseDown(void *, MouseButton, unsigned, int, int)
{
    beep();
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
    setCaption("");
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
    lblExit.move(outerWidth() - lblExit.width(), outerHeight() - lblExit.height() - rules::kExitHintGap);
}

void TfrmMain::followScreen()
{
    // The setup window stays as it is; play mode is the borderless window.
    if (!borderless())
        return;
    coverScreen();
    putExitHintBottomRight();
    // A target the new size cut off is placed anew; the timer goes on as it was.
    if (!rules::withinPlacementRange({TPaper.left(), TPaper.top()}, outerExtent(this), targetExtent(this)))
        PlaceTarget();
}
