// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "mouselabel.h"

#include <emscripten.h>

namespace {

// The page lays a text out by its advances, so the ink a slanted face's last
// glyph puts past its advance (the "!" of "Click Me!" in bold italic) would
// stick out of the label's box. A desktop label's box takes it in, a whole
// pixel of it, as its text engine puts ink on whole pixels: the right padding
// is that overhang, measured in the label's own font and rounded up (which
// gives Qt's 59, 23 and 59 pixels for "Click Me!", "Hit!" and "Click me!").
EM_JS(void, label_take_in_ink, (int handle), {
    const element = Module.elements[handle];
    const context = Module.inkContext || (Module.inkContext = document.createElement('canvas').getContext('2d'));
    context.font = getComputedStyle(element).font;
    const text = context.measureText(element.textContent);
    const overhang = text.actualBoundingBoxRight - text.width;
    element.style.paddingRight = (overhang > 0.01 ? Math.ceil(overhang) : 0) + 'px';
});

}  // namespace

void MouseLabel::create(const Container &, const char *name, const layout::Label &label)
{
    element_.take(name);
    element_.describe(label.accessible.description);
    slanted_ = label.font.italic;
    left_ = label.bounds.left;
    top_ = label.bounds.top;
    // The page holds the layout's caption already.
    visible_ = label.visible;
    inkPending_ = slanted_;
    if (visible_)
        takeInInk();
}

void MouseLabel::move(int left, int top)
{
    left_ = left;
    top_ = top;
    element_.move(left, top);
}

void MouseLabel::setCaption(const char *caption)
{
    element_.setText(caption);
    inkPending_ = slanted_;
    if (visible_)
        takeInInk();
    measured_ = false;
}

int MouseLabel::width() const
{
    measure();
    return width_;
}

int MouseLabel::height() const
{
    measure();
    return height_;
}

void MouseLabel::takeInInk() const
{
    // Measuring a text in a face takes a few milliseconds the first time: a
    // label nobody sees yet does it when it is shown or measured.
    if (inkPending_)
        label_take_in_ink(element_.handle());
    inkPending_ = false;
}

void MouseLabel::measure() const
{
    if (measured_)
        return;
    takeInInk();
    width_ = element_.measuredWidth();
    height_ = element_.measuredHeight();
    measured_ = true;
}

void MouseLabel::setVisible(bool visible)
{
    visible_ = visible;
    if (visible)
        takeInInk();
    element_.setInvisible(!visible);
}
