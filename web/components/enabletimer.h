// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "handler.h"
#include "layout.h"

class FormWindow;

// A repeating timer driven by an enabled flag, ticking through the page's
// event loop, so a tick never runs inside another handler. Enabling a timer
// that is already enabled changes nothing: the pending tick is neither
// restarted nor postponed (a fresh setInterval would start the count again,
// and quick repeated enabling would push the tick further away).
class EnableTimer
{
public:
    // A timer of the window, set up as the layout has it; it stops when the
    // window closes. (The name is the layout's; a timer has no element.)
    void create(FormWindow &owner, const char *name, const layout::Timer &timer);

    bool enabled() const { return interval_ != 0; }
    void setEnabled(bool enabled);
    int interval() const { return milliseconds_; }
    void setInterval(int milliseconds);

    Handler<void()> OnTimer;

private:
    static void tick(void *timer);

    friend class FormWindow;  // which stops its timers when it closes

    int milliseconds_ = 1000;
    long interval_ = 0;  // the page's id of the running interval, 0 while disabled
    EnableTimer *next_ = nullptr;  // the window's next timer
};
