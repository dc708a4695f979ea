// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QLabel>

// A text label that behaves like a piece of the window rather than a
// decoration: its background is opaque, it sizes itself to its text, and it
// takes every mouse press and double-click that lands on it. A plain QLabel
// lets presses fall through to whatever lies beneath, which would turn a
// click on a label into a click on the target or the window behind it.
//
// The box is never lower than the one the layout gives the label before its
// text first fits it: a face standing in for the designed one may have a
// shorter line, and the design's box is the designed face's line.
//
// A label hidden on purpose puts off measuring its text until it is shown:
// shaping a text and loading its face for a label nobody sees yet is start-up
// time spent for nothing.
class MouseLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit MouseLabel(QWidget *parent = nullptr);

    QString caption() const;
    // Sets the text and fits the label to it at once, so callers can read the
    // new size straight away (before the label is ever shown), unless the
    // label is hidden on purpose: then the fit waits for fitIfPending().
    void setCaption(const QString &caption);

    // Fits a label hidden on purpose to its text now, if that was put off.
    // Whoever places such a label by its size calls this first; showing the
    // label calls it too.
    void fitIfPending();

    // The label's size as its owner reads it: fitted to its text, also where
    // the fit was put off while the label was hidden.
    int width() const;
    int height() const;

    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitToText();
    void fitPendingNow() const;

    bool hiddenOnPurpose_ = false;
    bool designSeen_ = false;
    int designHeight_ = 0;
    bool fitPending_ = false;
};
