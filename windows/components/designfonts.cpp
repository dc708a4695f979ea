// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "designfonts.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "dpi.h"

namespace {

// In order of preference: the face itself, its Latin name, the Japanese UI
// faces of later Windows versions, then the proportional Japanese faces a
// Linux system lends a Wine prefix (the ones the Linux build takes), so that
// a prefix set up for no Japanese at all still shows every text.
const wchar_t *const kJapaneseFaces[] = {L"ＭＳ Ｐゴシック", L"MS PGothic", L"Yu Gothic UI", L"Meiryo UI",
                                         L"MS UI Gothic", L"IPAPGothic", L"VL PGothic", L"Noto Sans CJK JP"};
const wchar_t *const kArialFaces[] = {L"Arial", L"Liberation Sans"};

// Only a proportional face stands in for the layout's proportional ones: Wine
// in a Japanese prefix answers for "ＭＳ Ｐゴシック" with a fixed-pitch Gothic,
// whose wider Latin letters and kana push the memo's lines past its width.
int CALLBACK noteFound(const LOGFONTW *, const TEXTMETRICW *metrics, DWORD, LPARAM found)
{
    // The flag's name says the opposite of what it means: set, the pitch varies.
    if (!(metrics->tmPitchAndFamily & TMPF_FIXED_PITCH))
        return 1;
    *reinterpret_cast<bool *>(found) = true;
    return 0;
}

bool installed(const wchar_t *face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    ScreenDc screen;
    EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

struct FaceFamily {
    const wchar_t *const *begin, *const *end;
};
const FaceFamily kFamilies[] = {{std::begin(kJapaneseFaces), std::end(kJapaneseFaces)},
                                {std::begin(kArialFaces), std::end(kArialFaces)}};

const wchar_t *installedFace(const wchar_t *wanted)
{
    for (const FaceFamily &family : kFamilies) {
        const bool ours = std::any_of(family.begin, family.end,
                                      [wanted](const wchar_t *face) { return std::wcscmp(face, wanted) == 0; });
        if (!ours)
            continue;
        const auto face = std::find_if(family.begin, family.end, installed);
        return face != family.end ? *face : wanted;
    }
    return wanted;
}

}  // namespace

OwnedFont createDesignFont(const layout::Font &font, int dpi, int averageWidth)
{
    return OwnedFont(CreateFontW(-scaled(font.pixelHeight, dpi), averageWidth, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                                 font.italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 installedFace(font.family)));
}
