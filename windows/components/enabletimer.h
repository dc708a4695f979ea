// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <functional>

#include "container.h"
#include "layout.h"

// A repeating message-based timer driven by an enabled flag. Enabling a timer
// that is already enabled changes nothing: the pending tick is neither
// restarted nor postponed. SetTimer on a running timer restarts its count,
// which would let quick repeated enabling push the tick further away.
class EnableTimer
{
public:
    // A timer of the form the container belongs to, whose message loop
    // delivers the ticks, set up as the layout has it.
    void create(Container &owner, const char *name, const layout::Timer &timer);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int msec);

    std::function<void()> OnTimer;

private:
    void tick();

    HWND window_ = nullptr;
    UINT_PTR id_ = 0;
    int interval_ = 1000;
    bool enabled_ = false;
};
