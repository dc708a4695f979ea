// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// What the game only says (announcements, the layout's accessible
// descriptions) in the player's language: the browser's language
// (navigator.language) picks one of the translations the Qt build's
// Linguist files hold (tools/spoken.py makes a table of them). English, the
// sources' language, and any language without a translation get the source.
// The texts the page shows are the design's and are never translated.
const char *translated(const char *source);
