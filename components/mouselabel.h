// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QLabel>

// A text label that behaves like a piece of the window rather than a
// decoration: its background is opaque, it sizes itself to its text, and it
// takes every mouse press and double-click that lands on it. A plain QLabel
// lets presses fall through to whatever lies beneath, which would turn a
// click on a label into a click on the target or the window behind it.
class MouseLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit MouseLabel(QWidget *parent = nullptr);

    QString caption() const;
    // Sets the text and fits the label to it at once, so callers can read the
    // new size straight away (before the label is ever shown).
    void setCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitToText();
};
