// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "mouselabel.h"

#include "cssvalues.h"
#include "designfonts.h"

void MouseLabel::create(const Element &parent, const char *name, const layout::Label &label)
{
    element_.create("div", name, &parent);
    element_.setClass("label", true);
    applyDesignFont(element_, label.font);
    if (label.text.set)
        element_.setStyle("color", cssColour(label.text.rgb));
    if (label.back.set)
        element_.setStyle("background-color", cssColour(label.back.rgb));
    element_.describe(label.accessible.name, label.accessible.description);
    move(label.bounds.left, label.bounds.top);
    setVisible(label.visible);
    setCaption(label.caption);
}

void MouseLabel::move(int left, int top)
{
    left_ = left;
    top_ = top;
    element_.move(left, top);
}

void MouseLabel::setCaption(const std::string &caption)
{
    caption_ = caption;
    element_.setText(caption);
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

void MouseLabel::measure() const
{
    if (measured_)
        return;
    width_ = element_.measuredWidth();
    height_ = element_.measuredHeight();
    measured_ = true;
}

void MouseLabel::setVisible(bool visible)
{
    visible_ = visible;
    element_.setInvisible(!visible);
}
