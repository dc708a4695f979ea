// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include "drawnlabel.h"
#include "enabletimer.h"
#include "formwindow.h"
#include "glyphbutton.h"
#include "hatchedshape.h"
#include "memo.h"
#include "windowedpanel.h"

// The game's one window. Its components are built from main.ui's layout and
// carry the names the rest of the program uses for them; the handlers below
// are the whole of the game's behaviour, each wired to one event of one
// component.
class TfrmMain : public FormWindow
{
public:
    TfrmMain();

    HatchedShape TPaper;
    DrawnLabel lblGuide;
    DrawnLabel lblExit;
    WindowedPanel Panel1;
    DrawnLabel Label1;
    DrawnLabel Label2;
    DrawnLabel Label3;
    GlyphButton btnStart;
    GlyphButton btnExit;
    Memo MemoGuidance;
    EnableTimer Timer1;

    void FormCreate(void *Sender);
    void TPaperMouseDown(void *Sender, MouseButton Button, UINT Shift, int X, int Y);
    void Timer1Timer(void *Sender);
    void btnStartClick(void *Sender);
    void FormDblClick(void *Sender);
    void btnExitClick(void *Sender);

private:
    // Play-mode steps that more than one handler takes.
    void coverScreen();
    void putExitHintBottomRight();
    // The screen changed its size: play mode follows it.
    void followScreen();
};

// The game's window, from its creation at start-up until the program ends.
extern TfrmMain *frmMain;

// Puts the target at a random place on frmMain, with its label just below it.
void PlaceTarget();
