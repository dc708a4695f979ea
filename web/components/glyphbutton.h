// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "container.h"
#include "element.h"
#include "handler.h"
#include "layout.h"

// A push button with a picture left of its caption: the page's own
// <button>, so the focus, Tab, Space and Enter and screen readers work as on
// any page. The picture is cut from a strip of equally wide images, the
// first for the normal state and the second (if any) for the disabled one,
// and taken at twice the size where the screen has two or more device pixels
// per layout pixel (the page's stylesheet, from the layout).
class GlyphButton
{
public:
    void create(const Container &parent, const char *name, const layout::Button &button);
    Element &element() { return element_; }

    // A click, a press of Space or Enter while it has the focus.
    Handler<void()> OnClick;

private:
    Element element_;
};
