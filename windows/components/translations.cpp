// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "translations.h"

#include <windows.h>

#include <cstring>

#include "translationtable.h"

namespace {

// The primary subtag of the user's interface language ("ja" of "ja-JP").
std::string userLanguage()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (!LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0))
        return "en";
    std::string code = utf8(name);
    // A name without a hyphen is kept whole: find returns npos, which substr takes as the rest.
    return code.substr(0, code.find('-'));
}

const spoken::Language *playerLanguage()
{
    // Looked up on the first call and then kept, so a later change of interface language has no
    // effect until the program restarts. Null means no entry has this code.
    static const spoken::Language *const language = [] {
        const std::string code = userLanguage();
        for (const spoken::Language &l : spoken::kLanguages)
            if (code == l.code)
                return &l;
        return static_cast<const spoken::Language *>(nullptr);
    }();
    return language;
}

}  // namespace

std::wstring translated(const char *source)
{
    // The whole source must match byte for byte; a text missing from the table falls through to
    // the source itself.
    if (const spoken::Language *language = playerLanguage())
        for (const spoken::Translation *t = language->begin; t != language->end; ++t)
            if (std::strcmp(t->source, source) == 0)
                return wide(t->text);
    return wide(source);
}

std::wstring wide(const std::string &text)
{
    // The first call only counts, the second fills. With an explicit length no terminator is
    // counted, and an empty text gives 0 and so an empty string.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}
