// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "container.h"
#include "element.h"
#include "layout.h"

// The control panel: a flat box in the system's button face colour that
// lies above every other element of the window (the layout has it windowed),
// holds its labels and buttons, takes presses and double-clicks on its bare
// surface (they do nothing) and shows the arrow pointer even where the
// window hides it. It is a group for screen readers. Hiding the panel takes
// the keyboard focus out of it, so a hidden button never answers a key.
class WindowedPanel : public Container
{
public:
    void create(const Container &parent, const char *name, const layout::Panel &panel);
    const Element &client() const override { return element_; }

    int width() const { return width_; }
    int height() const { return height_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);

private:
    Element element_;
    int width_ = 0, height_ = 0;
    bool visible_ = true;
};
