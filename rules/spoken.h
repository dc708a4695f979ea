// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// What the game says to a screen reader and never shows: the source texts,
// in English, that every front end hands its own translation mechanism (the
// Qt build's Linguist files, the page's and the Windows build's table made
// from them) before it speaks them. Where a sentence says "%1", the target's
// place goes in, worded by placeWords().
namespace rules {

// Play mode has begun: where the target is, and how to get out.
constexpr const char *kPlaySaid = "Playing. Target %1.";
// A press hit the target; the same word the guide label shows.
constexpr const char *kHitSaid = "Hit!";
// The target has jumped to a new place.
constexpr const char *kMoveSaid = "Target %1.";
// The control panel is back, and how its buttons are reached.
constexpr const char *kPanelSaid = "Control panel shown. Tab to Start or Exit.";
// The target's place: "%1" is how far across, "%2" how far down, in percent.
constexpr const char *kPlaceWords = "%1% from the left, %2% from the top";

}  // namespace rules
