// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// How the game's own components show themselves to screen readers. Qt knows
// its standard widgets, but takes the game's components for their nearest Qt
// class: the window for a filler that loses its name with its caption, the
// panel and the memo for frames (top-level windows, to a screen reader), the
// target for a nameless filler, and the memo's painted lines are not there
// at all. This says what each one is:
//   FormWindow     a window, named by its caption or, while the caption is
//                  empty, by the program's display name, as a task bar is
//   WindowedPanel  a grouping of controls
//   HatchedShape   a graphic: the target is hit with the pointer, so it offers
//                  no command that would hit it
//   Memo           a read-only, multi-line text box whose lines can be read
//   Announcer      a notification, presented when it shows
// Their names and descriptions are the layout's (accessibleName,
// accessibleDescription). Installed once, before the first window is built,
// together with ShownStates.
void installAccessibleInterfaces();
