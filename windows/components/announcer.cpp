// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "announcer.h"

#include <oleauto.h>

#include "placewords.h"
#include "spoken.h"
#include "translations.h"

namespace {

// UI Automation's notification call and the provider it takes, from
// uiautomationcore.dll when the system has them (their declarations name
// COM types the program never touches: the provider passes through).
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IUnknown **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IUnknown *, int, int, BSTR, BSTR);
constexpr int kNotificationKindOther = 4;
constexpr int kNotificationProcessingAll = 2;

struct Automation {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

const Automation &automation()
{
    static const Automation found = [] {
        Automation a;
        if (HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            // Through void *, as any function GetProcAddress finds is of its own type.
            a.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void *>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
            a.raise = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void *>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
        }
        return a;
    }();
    return found;
}

}  // namespace

void Announcer::create(HWND window)
{
    // Not visible: it takes no room, no press and no Tab.
    hwnd_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, window, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
}

void Announcer::announce(const char *sentence)
{
    say(translated(sentence));
}

void Announcer::announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size)
{
    say(wide(rules::placeWords(utf8(translated(sentence)), utf8(translated(rules::kPlaceWords)), target, outer,
                               size)));
}

void Announcer::say(const std::wstring &text)
{
    SetWindowTextW(hwnd_, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_WINDOW, CHILDID_SELF);
    notify(text);
}

void Announcer::notify(const std::wstring &text)
{
    const Automation &uia = automation();
    if (!uia.hostProvider || !uia.raise)
        return;
    IUnknown *provider = nullptr;
    if (FAILED(uia.hostProvider(GetParent(hwnd_), &provider)) || !provider)
        return;
    BSTR display = SysAllocString(text.c_str());
    BSTR activity = SysAllocString(L"nocturo.announcement");
    uia.raise(provider, kNotificationKindOther, kNotificationProcessingAll, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    provider->Release();
}
