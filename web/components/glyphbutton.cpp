// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "glyphbutton.h"

// Binds the button to its named page element and forwards that element's click event to OnClick.
void GlyphButton::create(const Container &, const char *name, const layout::Button &button)
{
    element_.take(name);
    element_.describe(button.accessible.description);
    element_.listen("click", [](void *self, const Element::Event &) {
        auto *b = static_cast<GlyphButton *>(self);
        // An unassigned handler has a null call pointer, so calling it untested would crash.
        if (b->OnClick)
            b->OnClick();
    }, this);
}
