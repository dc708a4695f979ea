// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// Puts what the game only says (announcements, the accessible descriptions
// of the layout) into the player's language: the translation for the
// system's user interface languages, compiled from translations/*.ts into
// the program. The texts the window shows are the design's in every
// language and are never translated. Installed once, before the window is
// built, whose layout reads its descriptions through the translator.
void installTranslations();
