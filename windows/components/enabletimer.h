// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <functional>

// A repeating message-based timer driven by an enabled flag. Enabling a timer
// that is already enabled changes nothing: the pending tick is neither
// restarted nor postponed. SetTimer on a running timer restarts its count,
// which would let quick repeated enabling push the tick further away.
class EnableTimer
{
public:
    // The window whose message loop delivers the ticks, and the timer's id there.
    void attach(HWND window, UINT_PTR id);
    UINT_PTR id() const { return id_; }

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int Interval() const { return interval_; }
    void setInterval(int msec);

    std::function<void()> OnTimer;
    // Called by the window for each WM_TIMER with this timer's id.
    void tick();

private:
    HWND window_ = nullptr;
    UINT_PTR id_ = 0;
    int interval_ = 1000;
    bool enabled_ = false;
};
