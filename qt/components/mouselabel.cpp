// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "mouselabel.h"

#include <QEvent>
#include "mousesink.h"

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
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void MouseLabel::setVisible(bool visible)
{
    hiddenOnPurpose_ = !visible;
    if (visible)
        fitIfPending();
    QLabel::setVisible(visible);
}

void MouseLabel::fitIfPending()
{
    // A size given since the fit was put off stands, as it would have after a fit at once.
    if (fitPending_ && !testAttribute(Qt::WA_Resized))
        resize(sizeHint());
    fitPending_ = false;
}

int MouseLabel::width() const
{
    fitPendingNow();
    return QLabel::width();
}

int MouseLabel::height() const
{
    fitPendingNow();
    return QLabel::height();
}

void MouseLabel::fitPendingNow() const
{
    // Reading the size is when the put-off measuring is due; the text does not change.
    if (fitPending_)
        const_cast<MouseLabel *>(this)->fitIfPending();
}

QSize MouseLabel::sizeHint() const
{
    const QSize text = QLabel::sizeHint();
    return {text.width(), qMax(text.height(), designHeight_)};
}

void MouseLabel::fitToText()
{
    // The first fit comes with the layout's first font or text, after its geometry.
    if (!designSeen_) {
        designSeen_ = true;
        if (testAttribute(Qt::WA_Resized))
            designHeight_ = height();
    }
    if (hiddenOnPurpose_) {
        fitPending_ = true;
        setAttribute(Qt::WA_Resized, false);  // set again by whoever sizes the label now
        return;
    }
    resize(sizeHint());
    fitPending_ = false;
}

bool MouseLabel::event(QEvent *event)
{
    return takeMouseButtonEvent(event) || QLabel::event(event);
}
