// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "translations.h"

#include <emscripten.h>

#include <cstring>

#include "translationtable.h"

namespace {

// Whether the browser's language is the one of the code ("ja" for "ja-JP").
EM_JS(int, browser_speaks, (const char *code), {
    return (navigator.language || 'en').split('-')[0].toLowerCase() === UTF8ToString(code) ? 1 : 0;
});

const spoken::Language *playerLanguage()
{
    static const spoken::Language *const language = [] {
        for (const spoken::Language &l : spoken::kLanguages)
            if (browser_speaks(l.code))
                return &l;
        return static_cast<const spoken::Language *>(nullptr);
    }();
    return language;
}

}  // namespace

const char *translated(const char *source)
{
    if (const spoken::Language *language = playerLanguage())
        for (const spoken::Translation *t = language->begin; t != language->end; ++t)
            if (std::strcmp(t->source, source) == 0)
                return t->text;
    return source;
}
