// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "mouselabel.h"

#include <QEvent>
#include "mousesink.h"

// Keeps a plain-text label as large as its text by resizing it after a caption or font change, and
// offers events to takeMouseButtonEvent before QLabel sees them.
MouseLabel::MouseLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

QString MouseLabel::caption() const
{
    return text();
}

void MouseLabel::setCaption(const QString &caption)
{
    setText(caption);
    fitToText();
}

void MouseLabel::changeEvent(QEvent *event)
{
    // QLabel takes in the new font first, so that sizeHint() reflects it.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void MouseLabel::fitToText()
{
    resize(sizeHint());
}

bool MouseLabel::event(QEvent *event)
{
    return takeMouseButtonEvent(event) || QLabel::event(event);
}
