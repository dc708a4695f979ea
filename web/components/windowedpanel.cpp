// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowedpanel.h"

#include <emscripten.h>

namespace {
EM_JS(void, blur_inside, (int handle), {
    const panel = Module.elements[handle];
    if (panel.contains(document.activeElement))
        document.activeElement.blur();
});
}  // namespace

void WindowedPanel::create(const Container &container, const char *name, const layout::Panel &panel)
{
    const Element &parent = container.client();
    element_.create("div", name, &parent);
    element_.setClass("panel", true);
    element_.setAttribute("role", "group");
    element_.describe(panel.accessible.name, panel.accessible.description);
    width_ = panel.bounds.width;
    height_ = panel.bounds.height;
    element_.setBounds(panel.bounds.left, panel.bounds.top, width_, height_);
    setVisible(panel.visible);
}

void WindowedPanel::setVisible(bool visible)
{
    visible_ = visible;
    if (!visible)
        blur_inside(element_.handle());
    element_.setHidden(!visible);
}
