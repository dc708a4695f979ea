// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "glyphbutton.h"

#include <string>

#include "cssvalues.h"
#include "designfonts.h"

namespace {
// The pictures of the strip are square, as high as the strip.
constexpr int kGlyphSize = 16;
}  // namespace

void GlyphButton::create(const Container &container, const char *name, const layout::Button &button)
{
    const Element &parent = container.client();
    element_.create("button", name, &parent);
    element_.setAttribute("type", "button");
    element_.setClass("button", true);
    applyDesignFont(element_, button.font);
    element_.describe(button.accessible.name, button.accessible.description);
    element_.setBounds(button.bounds.left, button.bounds.top, button.bounds.width, button.bounds.height);

    Element glyph;
    glyph.create("span", std::string(name) + "-glyph", &element_);
    glyph.setClass("glyph", true);
    glyph.setAttribute("aria-hidden", "true");
    const std::string strip = std::string("pictures/") + button.glyph;
    glyph.setStyle("background-image",
                   "image-set(url(\"" + strip + ".png\") 1x, url(\"" + strip + "@2x.png\") 2x)");
    glyph.setStyle("background-size", cssPixels(kGlyphSize * button.numGlyphs) + " " + cssPixels(kGlyphSize));
    Element caption;
    caption.create("span", std::string(name) + "-caption", &element_);
    caption.setText(button.caption);

    element_.listen("click", [this](const Element::Event &) {
        if (OnClick)
            OnClick();
    });
}
