// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <functional>

#include "formwindow.h"
#include "glue.h"
#include "ui_main.h"

// The game's one window, the same in every front end. Its components come
// from main.ui (Ui::TfrmMain: uic's for Qt, tools/layout.py's for the others)
// and carry the names the rest of the program uses for them; the handlers
// below are the whole of the game's behaviour, each wired to one event of one
// component. What each front end must give them is in docs/glue.md.
class TfrmMain : public FormWindow, public Ui::TfrmMain
{
public:
    TfrmMain();

    // Where the game reads the time of day and rings the bell; tests replace them.
    std::function<int()> timeOfDay = &msecsSinceMidnight;
    std::function<void()> beep = &systemBeep;

    void FormCreate(TObject *Sender);
    void TPaperMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Timer1Timer(TObject *Sender);
    void btnStartClick(TObject *Sender);
    void FormDblClick(TObject *Sender);
    void btnExitClick(TObject *Sender);

private:
    // Play-mode steps that more than one event takes.
    void coverScreen();
    void putExitHintBottomRight();
    // The screen changed under play mode (a monitor swapped, a laptop undocked).
    void followScreen();
};

// The game's window, from its creation at start-up until the program ends.
extern TfrmMain *frmMain;

// Puts the target at a random place on frmMain, with its label just below it.
void PlaceTarget();
