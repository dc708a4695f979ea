// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QWidget>

#include "placement.h"

// Says a short text to the player's screen reader without showing anything:
// where the target is, "Hit!", that the panel is back.
//
// A screen reader speaks what has the focus and what a program announces;
// a label that changes its text while the focus is elsewhere goes unheard
// (Orca 43 drops name changes of labels). Qt 6.8 has an announcement event
// for this. Qt 6.4 has none, but a screen reader presents a notification
// that shows: so the announcer is an empty, unpainted widget with that role,
// taking no mouse, that shows itself anew with each text as its name.
//
// Texts come as the game's English sources (rules/spoken.h) and are said in
// the player's language, through the Qt build's translations.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Says the sentence.
    void announce(const char *sentence);
    // Says the sentence with the target's place put in, worded by the rule
    // all front ends share.
    void announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size);

private:
    void say(const QString &text);
};
