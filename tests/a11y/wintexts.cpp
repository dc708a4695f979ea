// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Reads the Windows build's windows the way accessibility tools do where a
// program gives them nothing more: by their window texts (WM_GETTEXT, what
// the system's proxies name a window by). Waits for the game's window, prints
// its tree of child windows with their classes and texts, and checks that the
// panel's text is the layout's name for it, the memo's text its lines, the
// buttons' their captions and the window's the layout's caption; and that
// the game's last announcement is the text of its announcer, a hidden static
// window (in an English prefix: the sentences' English sources).
//   wintexts.exe [TITLE]   TITLE heads the printed tree; "play" expects the
//                          target's place announced, "panel" the panel's return
//   wintexts.exe --frame   prints the frame Windows (here Wine) gives the
//                          window: left, right, top and bottom, in pixels
// Exit status 0 when every text is there, 1 when one is not, 2 without a window.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "layout.h"
#include "spoken.h"

namespace {
std::wstring textOf(HWND hwnd)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return L"(no answer)";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &copied);
    text.resize(copied);
    return text;
}

std::wstring classOf(HWND hwnd)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// UTF-8, with line breaks shown as \r and \n so that a text stays on one line.
std::string printable(const std::wstring &text)
{
    std::wstring escaped;
    for (const wchar_t c : text)
        escaped += c == L'\r' ? L"\\r" : c == L'\n' ? L"\\n" : std::wstring(1, c);
    const int size = WideCharToMultiByte(CP_UTF8, 0, escaped.data(), int(escaped.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, escaped.data(), int(escaped.size()), out.data(), size, nullptr, nullptr);
    return out;
}

void printTree(HWND hwnd, int depth)
{
    std::printf("%*s%s '%s'%s\n", 2 * depth, "", printable(classOf(hwnd)).c_str(), printable(textOf(hwnd)).c_str(),
                IsWindowVisible(hwnd) ? " (visible)" : "");
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        printTree(child, depth + 1);
}

struct Search {
    const wchar_t *className, *text;
    bool found = false;
};

BOOL CALLBACK match(HWND hwnd, LPARAM lParam)
{
    auto *search = reinterpret_cast<Search *>(lParam);
    if (classOf(hwnd) == search->className && textOf(hwnd) == search->text)
        search->found = true;
    return !search->found;
}

// The text of the first child window of that class.
std::wstring childText(HWND window, const wchar_t *className)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (classOf(child) == className)
            return textOf(child);
    return L"(none)";
}

std::wstring wide(const char *text)
{
    std::wstring out(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), int(out.size()));
    out.resize(out.size() - 1);
    return out;
}

// Whether the announcer's text is the sentence, its place (a "%1") told.
bool announced(HWND window, const char *sentence)
{
    const std::wstring text = childText(window, L"Static"), pattern = wide(sentence);
    const std::wstring::size_type mark = pattern.find(L"%1");
    const bool ok = mark == std::wstring::npos
        ? text == pattern
        : text.size() > pattern.size() && text.compare(0, mark, pattern, 0, mark) == 0
            && text.compare(text.size() - (pattern.size() - mark - 2), std::wstring::npos, pattern, mark + 2,
                            std::wstring::npos) == 0
            && text.find(L"% from the left, ") != std::wstring::npos;
    if (!ok)
        std::printf("FAIL: the announcer says '%s', not '%s'\n", printable(text).c_str(), sentence);
    return ok;
}

// Whether a child window of that class carries that text; says so if not.
bool hasChild(HWND window, const wchar_t *className, const wchar_t *text)
{
    Search search{className, text};
    if (*text)
        EnumChildWindows(window, &match, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        std::printf("FAIL: no %s window with the text '%s'\n", printable(className).c_str(),
                    printable(text).c_str());
    return search.found;
}
}  // namespace

int wmain(int argc, wchar_t *argv[])
{
    _setmode(_fileno(stdout), _O_BINARY);  // the lines end in \n alone, as on the test's side
    HWND window = nullptr;
    for (int tries = 0; !window && tries < 300; ++tries) {
        window = FindWindowW(L"TfrmMain", nullptr);
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::printf("FAIL: no TfrmMain window within 30 s\n");
        return 2;
    }
    if (argc > 1 && std::wstring(argv[1]) == L"--frame") {
        RECT outer, client;
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
        std::printf("%ld %ld %ld %ld\n", client.left - outer.left, outer.right - client.right, client.top - outer.top,
                    outer.bottom - client.bottom);
        return 0;
    }
    std::printf("--- %s\n", argc > 1 ? printable(argv[1]).c_str() : "windows");
    printTree(window, 0);
    bool ok = textOf(window) == layout::frmMain.caption;
    if (!ok)
        std::printf("FAIL: the window's text is not '%s'\n", printable(layout::frmMain.caption).c_str());
    ok &= hasChild(window, L"TPanel", layout::Panel1.accessible.name);
    ok &= hasChild(window, L"TMemo", layout::MemoGuidance.text);
    ok &= hasChild(window, L"Button", layout::btnStart.caption);
    ok &= hasChild(window, L"Button", layout::btnExit.caption);
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"play")
        ok &= announced(window, rules::kPlaySaid);
    else if (mode == L"panel")
        ok &= announced(window, rules::kPanelSaid);
    std::fflush(stdout);
    return ok ? 0 : 1;
}
