// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "enabletimer.h"
#include "formwindow.h"
#include "glyphbutton.h"
#include "hatchedshape.h"
#include "memo.h"
#include "mouselabel.h"
#include "windowedpanel.h"

// The game's one window. Its components are built from main.ui's layout and
// carry the names the rest of the program uses for them (and the page, as
// the ids of their elements); the handlers below are the whole of the game's
// behaviour, each wired to one event of one component.
class TfrmMain : public FormWindow
{
public:
    TfrmMain();

    HatchedShape TPaper;
    MouseLabel lblGuide;
    MouseLabel lblExit;
    WindowedPanel Panel1;
    MouseLabel Label1;
    MouseLabel Label2;
    MouseLabel Label3;
    GlyphButton btnStart;
    GlyphButton btnExit;
    Memo MemoGuidance;
    EnableTimer Timer1;

    void FormCreate(void *Sender);
    void TPaperMouseDown(void *Sender, MouseButton Button, unsigned Shift, int X, int Y);
    void Timer1Timer(void *Sender);
    void btnStartClick(void *Sender);
    void FormDblClick(void *Sender);
    void btnExitClick(void *Sender);

private:
    void coverScreen();
    void putExitHintBottomRight();
    void followScreen();
};

// The game's window, from its creation at start-up until the page goes.
extern TfrmMain *frmMain;

// Puts the target at a random place on frmMain, with its label just below it.
void PlaceTarget();
