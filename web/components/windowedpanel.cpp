// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "windowedpanel.h"

#include <emscripten.h>

namespace {
// Ties the panel to its named page element, takes its size and first visibility from the layout,
// and drops the keyboard focus from inside it on hiding.
EM_JS(void, blur_inside, (int handle), {
    const panel = Module.elements[handle];
    if (panel.contains(document.activeElement))
        document.activeElement.blur();
});
}  // namespace

void WindowedPanel::create(const Container &, const char *name, const layout::Panel &panel)
{
    element_.take(name);
    element_.describe(panel.accessible.description);
    width_ = panel.bounds.width;
    height_ = panel.bounds.height;
    visible_ = panel.visible;
}

void WindowedPanel::setVisible(bool visible)
{
    visible_ = visible;
    // Blurs before hiding, while the page still reports the focused element; a focus outside the
    // panel stays put.
    if (!visible)
        blur_inside(element_.handle());
    element_.setHidden(!visible);
}
