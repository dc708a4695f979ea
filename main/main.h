// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QTime>
#include <functional>

#include "enabletimer.h"
#include "formwindow.h"
#include "ui_main.h"

// The game's one window. Its components come from main.ui and carry the names
// the rest of the program uses for them; the handlers below are the whole of
// the game's behaviour, each wired to one event of one component.
class TfrmMain : public FormWindow, public Ui::TfrmMain
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);

    EnableTimer *Timer1;

    // Where the game reads the time of day and rings the bell; tests replace them.
    std::function<QTime()> timeOfDay = &QTime::currentTime;
    std::function<void()> beep;

    void FormCreate(QObject *Sender);
    void TPaperMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Timer1Timer(QObject *Sender);
    void btnStartClick(QObject *Sender);
    void FormDblClick(QObject *Sender);
    void btnExitClick(QObject *Sender);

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
