// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowedpanel.h"

#include "hiddenfocusguard.h"
#include "mousesink.h"

// Builds a self-filling panel whose events pass a mouse-button filter before QFrame handles them.
WindowedPanel::WindowedPanel(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    new HiddenFocusGuard(this);
}

bool WindowedPanel::event(QEvent *event)
{
    // Order matters: a true result short-circuits, so QFrame::event never sees a taken event.
    return takeMouseButtonEvent(event) || QFrame::event(event);
}
