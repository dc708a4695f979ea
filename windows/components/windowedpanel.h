// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include "container.h"
#include "dpiscaling.h"
#include "drawnlayer.h"
#include "layout.h"

// A flat panel that is a child window of its own: it lies above every drawn
// element of its parent, takes presses and double-clicks on its bare surface
// (they do nothing), shows the arrow pointer, and paints the button face
// colour and its own drawn labels. Its buttons' notifications go on to the
// form, which routes them by id. Hiding the panel takes the keyboard
// focus out of it: Windows leaves the focus on a hidden button, which would
// still answer Space and Enter.
class WindowedPanel : public Container, public Scalable
{
public:
    void create(Container &parent, const char *name, const layout::Panel &panel);
    void rescale(int fromDpi, int toDpi) override;

    HWND handle() const override { return hwnd_; }
    DrawnLayer &drawn() override { return drawn_; }
    DpiScaling &scaling() override { return *scaling_; }
    ControlRouter &router() override { return *router_; }

    bool visible() const { return IsWindowVisible(hwnd_) != FALSE; }
    void setVisible(bool visible);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    layout::Panel design_{};
    DrawnLayer drawn_;
    DpiScaling *scaling_ = nullptr;
    ControlRouter *router_ = nullptr;
};
