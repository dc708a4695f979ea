// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include "hitcycle.h"
#include "placement.h"
#include "playfield.h"
#include "spoken.h"

// Runs the game as handlers wired to component events. Start turns the setup window into a
// borderless black field and places the target; a press on the target sounds the bell and starts
// Timer1, whose tick moves the target and stops the timer again. PlaceTarget works on frmMain
// rather than on a window passed to it, so frmMain must be set before these events can arrive.
TfrmMain *frmMain = nullptr;

namespace {
// What the placement rule works with, read from the window at the moment of use.
rules::Extent outerExtent(const TfrmMain *f)
{
    return {f->outerWidth(), f->outerHeight()};
}

rules::Extent targetExtent(const TfrmMain *f)
{
    return {f->TPaper->width(), f->TPaper->height()};
}

rules::Position targetPlace(const TfrmMain *f)
{
    return {f->TPaper->left(), f->TPaper->top()};
}
}  // namespace

TfrmMain::TfrmMain()
{
    setupUi(this);

    TPaper->OnMouseDown = [this](TMouseButton Button, TShiftState Shift, int X, int Y) {
        TPaperMouseDown(TPaper, Button, Shift, X, Y);
    };
    Timer1->OnTimer = [this] { Timer1Timer(Timer1); };
    btnStart->OnClick = [this] { btnStartClick(btnStart); };
    OnDblClick = [this] { FormDblClick(this); };
    btnExit->OnClick = [this] { btnExitClick(btnExit); };
    OnScreenChange = [this] { followScreen(); };

    FormCreate(this);
}

void TfrmMain::FormCreate(TObject *)
{
    Timer1->setEnabled(false);
}

void TfrmMain::TPaperMouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    beep();
    lblGuide->setCaption(rules::kHitCaption);
    announce(rules::kHitSaid);
    Timer1->setEnabled(true);
}

void TfrmMain::Timer1Timer(TObject *)
{
    // Moved first, as the announcement reads the new place.
    PlaceTarget();
    announce(rules::kMoveSaid, targetPlace(this), outerExtent(this), targetExtent(this));
    Timer1->setEnabled(false);
}

void TfrmMain::btnStartClick(TObject *)
{
    Panel1->setVisible(false);
    setColor(clBlack);
    setCaption("");
    // setOuterBounds takes the full-screen state only for a borderless window, and the exit hint
    // and the target are placed by the outer size, so the frame goes first, then the size changes,
    // then things are placed.
    setBorderless();
    coverScreen();
    setPointerHidden(true);
    MemoGuidance->setVisible(false);
    putExitHintBottomRight();
    lblExit->setVisible(true);
    PlaceTarget();
    announce(rules::kPlaySaid, targetPlace(this), outerExtent(this), targetExtent(this));
}

void TfrmMain::FormDblClick(TObject *)
{
    // The panel comes back over the playing field; the window stays borderless and the timer is
    // left as it was.
    Panel1->setVisible(true);
    announce(rules::kPanelSaid);
}

void TfrmMain::btnExitClick(TObject *)
{
    close();
}

void PlaceTarget()
{
    TfrmMain *f = frmMain;
    const auto [x, y] = rules::placeTarget(f->timeOfDay(), outerExtent(f), targetExtent(f));
    f->TPaper->move(x, y);
    // With y at 100 and a target 50 high, the label goes to 150.
    f->lblGuide->move(x, y + f->TPaper->height());
    f->lblGuide->setCaption(rules::kWaitingCaption);
    f->lblGuide->setVisible(true);
}

void TfrmMain::coverScreen()
{
    setOuterBounds(screenBounds());
}

void TfrmMain::putExitHintBottomRight()
{
    // On a field 1920 wide, a hint 100 wide starts at x 1820.
    lblExit->move(outerWidth() - lblExit->width(),
                  outerHeight() - lblExit->height() - scaled(rules::kExitHintGap));
}

void TfrmMain::followScreen()
{
    // The setup window stays where it is; play mode is the borderless window.
    if (!borderless())
        return;
    coverScreen();
    putExitHintBottomRight();
    // A target the new size cut off is placed anew; the timer goes on as it was.
    if (!rules::withinPlacementRange(targetPlace(this), outerExtent(this), targetExtent(this)))
        PlaceTarget();
}
